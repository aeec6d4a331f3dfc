/*
 * Passes prepare and play on to an output that a separately loaded library makes; both go through
 * device(), which tries the load on its first call and then keeps returning that result, null
 * meaning the sound is dropped.
 */
#include "sound/SoundOutput.h"

#include "platform/ProgramModules.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSoundOutput, "felt.sound")

namespace felt {

DeviceSoundOutput::DeviceSoundOutput() = default;
DeviceSoundOutput::~DeviceSoundOutput() = default;

SoundOutput* DeviceSoundOutput::device()
{
    if (m_tried)
        return m_device.get();
    // Set before the attempt, so a failed load is not repeated at each sound.
    m_tried = true;
    using Make = SoundOutput* (*)();
    const auto make = reinterpret_cast<Make>(
        ProgramModules::resolve(QStringLiteral("felt_sound_effects"), "felt_make_sound_output"));
    if (make) {
        m_device.reset(make());
        return m_device.get();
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
