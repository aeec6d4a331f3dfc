#include "sound/SoundOutput.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLibrary>

namespace felt {

DeviceSoundOutput::DeviceSoundOutput() = default;
DeviceSoundOutput::~DeviceSoundOutput() = default;

SoundOutput* DeviceSoundOutput::device()
{
    if (m_tried)
        return m_device.get();
    m_tried = true;
    using Make = SoundOutput* (*)();
    // Beside the program; in a build tree, where the build puts it.
    for (const QString& dir : { QCoreApplication::applicationDirPath(), QStringLiteral(FELT_SOUND_LIBRARY_DIR) }) {
        QLibrary library(dir + QStringLiteral("/felt_sound_effects"));
        if (auto make = reinterpret_cast<Make>(library.resolve("felt_make_sound_output"))) {
            m_device.reset(make());
            return m_device.get();
        }
    }
    qDebug() << "Sound: the device's audio did not load; sounds stay silent";
    return nullptr;
}

void DeviceSoundOutput::prepare(const QString& name, const QUrl& source)
{
    if (SoundOutput* out = device())
        out->prepare(name, source);
}

void DeviceSoundOutput::play(const QString& name, const QUrl& source, double volume)
{
    if (SoundOutput* out = device())
        out->play(name, source, volume);
}

} // namespace felt
