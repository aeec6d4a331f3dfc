#pragma once

#include "sound/SoundOutput.h"

#include <QHash>
#include <QList>

#include <memory>
#include <vector>

class QSoundEffect;

namespace felt {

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

} // namespace felt

// What the client resolves when it loads this library.
extern "C" Q_DECL_EXPORT felt::SoundOutput* felt_make_sound_output();
