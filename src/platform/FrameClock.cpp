/*
 * Runs timed calls and frame handlers from one map of entries, driven by a single QTimer or, in
 * manual mode, by advance(). Both roads end in tick, which moves the clock on, runs what is due
 * and lets updateTicker choose the next wake-up. Changes to the entries, the pause flag or the
 * mode go through updateTicker as well, so the timer runs only when there is something to wait
 * for. Time is kept in whole microseconds.
 */
#include "platform/FrameClock.h"

#include "platform/AppLifecycle.h"

#include <QCoreApplication>
#include <cmath>
#include <vector>

namespace felt {

namespace {
qint64 toUs(double seconds)
{
    // Negative, infinite and NaN delays become 0, which means due at the next tick; llround has no
    // defined result for the latter two.
    if (!std::isfinite(seconds) || seconds < 0)
        return 0;
    return qint64(std::llround(seconds * 1e6));
}
} // namespace

FrameClock* FrameClock::instance()
{
    static FrameClock* self = new FrameClock;
    return self;
}

FrameClock::FrameClock()
{
    m_ticker.setInterval(FRAME_MS);
    m_ticker.setTimerType(Qt::PreciseTimer);
    connect(&m_ticker, &QTimer::timeout, this, [this] {
        const qint64 us = m_wall.nsecsElapsed() / 1000;
        // Restarted before tick, so nowUs() called from a callback counts only the time since this
        // tick.
        m_wall.restart();
        tick(us);
    });
    connect(AppLifecycle::instance(), &AppLifecycle::activeChanged, this,
        [this](bool active) { active ? resume() : pause(); });
    // activeChanged reports changes only, so the state at construction has to be read once.
    m_paused = !AppLifecycle::instance()->isActive();
}

int FrameClock::add(Entry entry)
{
    entry.createdFrame = m_frame;
    const int id = m_nextId++;
    m_entries.emplace(id, std::move(entry));
    updateTicker();
    return id;
}

int FrameClock::delayedCall(double seconds, Call fn, QObject* context)
{
    Entry e;
    e.kind = Kind::Delayed;
    e.dueUs = nowUs() + toUs(seconds);
    // A destroyed context leaves the QPointer null, just like no context at all; this flag tells
    // the two apart in tick.
    e.hasContext = context != nullptr;
    e.context = context;
    e.call = std::move(fn);
    return add(std::move(e));
}

int FrameClock::repeatingCall(double seconds, Call fn, QObject* context)
{
    Entry e;
    e.kind = Kind::Repeating;
    e.intervalUs = toUs(seconds);
    e.dueUs = nowUs() + e.intervalUs;
    e.hasContext = context != nullptr;
    e.context = context;
    e.call = std::move(fn);
    return add(std::move(e));
}

int FrameClock::addFrameHandler(FrameHandler fn, QObject* context)
{
    Entry e;
    e.kind = Kind::Frame;
    e.hasContext = context != nullptr;
    e.context = context;
    e.handler = std::move(fn);
    return add(std::move(e));
}

void FrameClock::cancel(int id)
{
    m_entries.erase(id);
    updateTicker();
}

void FrameClock::pause()
{
    m_paused = true;
    updateTicker();
}

void FrameClock::resume()
{
    m_paused = false;
    updateTicker();
}

void FrameClock::setManual(bool manual)
{
    m_manual = manual;
    updateTicker();
}

void FrameClock::reset()
{
    m_entries.clear();
    updateTicker();
}

void FrameClock::advance(double seconds)
{
    if (m_paused)
        return;
    tick(toUs(seconds));
}

void FrameClock::advanceFrames(int frames, double secondsPerFrame)
{
    for (int i = 0; i < frames; ++i)
        advance(secondsPerFrame);
}

qint64 FrameClock::nowUs() const
{
    // While the timer sleeps, m_timeUs is as old as the last tick; without the elapsed part a new
    // call would come due too early.
    return m_ticker.isActive() ? m_timeUs + m_wall.nsecsElapsed() / 1000 : m_timeUs;
}

void FrameClock::updateTicker()
{
    const bool run = !m_manual && !m_paused && !m_entries.empty();
    if (!run) {
        if (m_ticker.isActive())
            m_ticker.stop();
        return;
    }
    // A frame handler needs every frame; delayed and repeating calls alone let
    // the clock sleep until the first of them is due.
    qint64 firstDueUs = -1;
    for (const auto& [id, e] : m_entries) {
        if (e.kind == Kind::Frame) {
            firstDueUs = -1;
            break;
        }
        if (firstDueUs < 0 || e.dueUs < firstDueUs)
            firstDueUs = e.dueUs;
    }
    // Rounded up to whole milliseconds so the timer does not wake before the call is due: 50200 us
    // left gives 51 ms. Anything shorter than a frame waits a full frame.
    const qint64 waitMs = firstDueUs < 0 ? FRAME_MS : std::max<qint64>(FRAME_MS, (firstDueUs - nowUs() + 999) / 1000);
    // Capped at a day to fit an int; a later call just causes an extra wake-up, after which the
    // wait is worked out again.
    const int interval = int(std::min<qint64>(waitMs, 24 * 3600 * 1000));
    // Restarting with an unchanged interval would push the pending tick back each time an entry is
    // added.
    if (m_ticker.isActive() && m_ticker.interval() == interval)
        return;
    if (m_ticker.isActive()) {
        // The time slept so far is clock time; the next tick measures from here,
        // so a frame after a sleep has a frame's length.
        m_timeUs += m_wall.nsecsElapsed() / 1000;
    }
    m_wall.start();
    m_ticker.start(interval);
}

void FrameClock::tick(qint64 dtUs)
{
    ++m_frame;
    m_timeUs += dtUs;
    const double dt = double(dtUs) / 1e6;

    // Entries added while this frame runs wait for the next frame.
    std::vector<int> ids;
    ids.reserve(m_entries.size());
    for (const auto& [id, e] : m_entries)
        ids.push_back(id);

    for (int id : ids) {
        // Looked up anew for each id, since an earlier callback in this frame may have cancelled
        // it or reset the clock.
        auto it = m_entries.find(id);
        if (it == m_entries.end())
            continue;
        Entry& e = it->second;
        // An entry added after frame 5 carries 5 and may first run in frame 6.
        if (e.createdFrame >= m_frame)
            continue;
        if (e.hasContext && !e.context) {
            m_entries.erase(it);
            continue;
        }
        switch (e.kind) {
        case Kind::Frame: {
            // Run from a copy: a handler that cancels itself erases the entry, and with it the
            // function being executed.
            FrameHandler h = e.handler;
            h(dt);
            break;
        }
        case Kind::Delayed:
            if (e.dueUs <= m_timeUs) {
                // Moved out and erased before the call, so isScheduled() is already false inside
                // it and the callback may freely change the map.
                Call c = std::move(e.call);
                m_entries.erase(it);
                c();
            }
            break;
        case Kind::Repeating:
            if (e.dueUs <= m_timeUs) {
                // Stepping from the old due time keeps the rhythm: with a 100 ms interval, due at
                // 100 and ticked at 105, the next is 200. Ticked at 350 instead, 200 has passed
                // too, so missed runs are dropped and the next is 450. The minimum of 1 us moves a
                // zero interval forward, giving one run per tick.
                e.dueUs += std::max<qint64>(e.intervalUs, 1);
                if (e.dueUs <= m_timeUs)
                    e.dueUs = m_timeUs + std::max<qint64>(e.intervalUs, 1);
                // The due time is set before this and the call copied, because e may be gone once
                // the callback returns.
                Call c = e.call;
                c();
            }
            break;
        }
    }
    // A tick after a sleep (no frame handler held) is no frame: the frame-rate meter is not fed with it.
    if (!m_ticker.isActive() || m_ticker.interval() <= FRAME_MS)
        emit frame(dt);
    updateTicker();
}

} // namespace felt
