#include "sound/SoundOutput.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSoundOutput, "felt.sound")

namespace felt {

namespace {
QString& extraDirectory()
{
    static QString dir;
    return dir;
}
} // namespace

void DeviceSoundOutput::setLibraryDirectory(const QString& dir) { extraDirectory() = dir; }

DeviceSoundOutput::DeviceSoundOutput() = default;
DeviceSoundOutput::~DeviceSoundOutput() = default;

SoundOutput* DeviceSoundOutput::device()
{
    if (m_tried)
        return m_device.get();
    m_tried = true;
    using Make = SoundOutput* (*)();
    // Beside the program only (and where a test run says), never a path built in.
    QStringList dirs { QCoreApplication::applicationDirPath() };
    if (!extraDirectory().isEmpty())
        dirs << extraDirectory();
    for (const QString& dir : dirs) {
        QLibrary library(dir + QStringLiteral("/felt_sound_effects"));
        if (auto make = reinterpret_cast<Make>(library.resolve("felt_make_sound_output"))) {
            m_device.reset(make());
            return m_device.get();
        }
    }
    qCDebug(lcSoundOutput) << "The device's audio did not load; sounds stay silent";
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
