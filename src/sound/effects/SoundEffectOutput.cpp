/*
 * Plays each sound through a ring of QSoundEffect objects kept per source URL, which prepare, or
 * else the first play, creates and loads.
 */
#include "sound/effects/SoundEffectOutput.h"

#include <QSoundEffect>

namespace felt {

SoundEffectOutput::SoundEffectOutput() = default;
SoundEffectOutput::~SoundEffectOutput() = default;

SoundEffectOutput::Pool& SoundEffectOutput::poolFor(const QUrl& source)
{
    // The hash may move its entries as it grows, but each Pool sits on the heap, so the reference
    // returned stays good.
    std::shared_ptr<Pool>& pool = m_pools[source];
    if (!pool) {
        pool = std::make_shared<Pool>();
        for (int i = 0; i < POOL_SIZE; ++i) {
            auto effect = std::make_unique<QSoundEffect>();
            effect->setSource(source);
            pool->effects.push_back(std::move(effect));
        }
    }
    return *pool;
}

void SoundEffectOutput::prepare(const QString&, const QUrl& source)
{
    poolFor(source);
}

void SoundEffectOutput::play(const QString&, const QUrl& source, double volume)
{
    Pool& pool = poolFor(source);
    QSoundEffect* effect = pool.effects[pool.next].get();
    // With three effects the index runs 0, 1, 2, 0: a fourth quick play takes the first effect
    // again.
    pool.next = (pool.next + 1) % POOL_SIZE;
    effect->stop();
    effect->setLoopCount(1);
    effect->setVolume(float(volume));
    effect->play();
}

QList<QSoundEffect*> SoundEffectOutput::pool(const QUrl& source) const
{
    QList<QSoundEffect*> out;
    // value() adds no entry for an unknown source, as operator[] would.
    if (const auto pool = m_pools.value(source)) {
        for (const auto& e : pool->effects)
            out.append(e.get());
    }
    return out;
}

int SoundEffectOutput::nextIndex(const QUrl& source) const
{
    const auto pool = m_pools.value(source);
    return pool ? pool->next : 0;
}

} // namespace felt

felt::SoundOutput* felt_make_sound_output()
{
    return new felt::SoundEffectOutput();
}
