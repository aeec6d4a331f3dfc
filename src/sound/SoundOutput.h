#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QUrl>

#include <memory>
#include <vector>

namespace felt {

// Where the sound manager's playbacks go.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Called once per sound before the first playback, so playback starts without a load.
    virtual void prepare(const QString& name, const QUrl& source) = 0;
    // Starts one playback from the beginning; earlier ones of the same sound go on.
    virtual void play(const QString& name, const QUrl& source, double volume) = 0;
};

// The device's audio. Its library (and the audio libraries under it) loads on
// the first prepare or play, which the first table or lottery draw makes: loaded
// at start-up they cost over a megabyte resident and their load time before the
// first frame. Without the library the sounds are silent.
class DeviceSoundOutput : public SoundOutput {
public:
    DeviceSoundOutput();
    ~DeviceSoundOutput() override;

    void prepare(const QString& name, const QUrl& source) override;
    void play(const QString& name, const QUrl& source, double volume) override;

    // Whether the device's audio has loaded.
    bool isLoaded() const { return m_device != nullptr; }

private:
    SoundOutput* device();
    std::unique_ptr<SoundOutput> m_device;
    bool m_tried = false;
};

// Keeps every playback for tests.
class RecordingSoundOutput : public SoundOutput {
public:
    struct Playback {
        QString name;
        QUrl source;
        double volume;
    };
    void prepare(const QString& name, const QUrl&) override { prepared.append(name); }
    void play(const QString& name, const QUrl& source, double volume) override
    {
        playbacks.append({name, source, volume});
    }
    QStringList names() const
    {
        QStringList out;
        for (const Playback& p : playbacks)
            out.append(p.name);
        return out;
    }

    QStringList prepared;
    QList<Playback> playbacks;
};

} // namespace felt
