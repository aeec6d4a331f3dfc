#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QUrl>

#include <memory>
#include <vector>

class QSoundEffect;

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

// The device's audio through QSoundEffect. One QSoundEffect plays one sound at
// a time and restarts it on play(), so each sound gets a small pool that is
// used in turn: quick repeats overlap, and only the oldest of a burst is cut.
class SoundEffectOutput : public SoundOutput {
public:
    static constexpr int POOL_SIZE = 3;

    SoundEffectOutput();
    ~SoundEffectOutput() override;

    void prepare(const QString& name, const QUrl& source) override;
    void play(const QString& name, const QUrl& source, double volume) override;

    // The pool of one sound, and the index the next playback takes.
    QList<QSoundEffect*> pool(const QUrl& source) const;
    int nextIndex(const QUrl& source) const;

private:
    struct Pool {
        std::vector<std::unique_ptr<QSoundEffect>> effects;
        int next = 0;
    };
    Pool& poolFor(const QUrl& source);
    QHash<QUrl, std::shared_ptr<Pool>> m_pools;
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
