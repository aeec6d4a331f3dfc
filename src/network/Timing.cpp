/*
 * Gives the network code its timers and its clock through one replaceable source. With no source
 * set, a timer wraps QTimer and the time is the system's. A ManualTiming source keeps its own
 * clock instead, and its timers only record a deadline: nothing fires until advance() walks those
 * deadlines and emits timeout() itself.
 */
#include "network/Timing.h"

#include <QDateTime>
#include <QTimer>

#include <limits>

namespace felt {

namespace {

class SystemTimer : public Timer {
public:
    explicit SystemTimer(QObject* parent)
        : Timer(parent)
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, this, &Timer::timeout);
    }
    void start(int intervalMs) override { m_timer.start(intervalMs); }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }
    void setSingleShot(bool singleShot) override { m_timer.setSingleShot(singleShot); }

private:
    QTimer m_timer;
};

TimingSource* g_source = nullptr;

} // namespace

Timer* Timing::createTimer(QObject* parent)
{
    if (g_source)
        return g_source->createTimer(parent);
    return new SystemTimer(parent);
}

qint64 Timing::nowMs()
{
    return g_source ? g_source->nowMs() : QDateTime::currentMSecsSinceEpoch();
}

// Timers created earlier keep working as they were made; only later calls see the change.
void Timing::setSource(TimingSource* source)
{
    g_source = source;
}

class ManualTiming::ManualTimer : public Timer {
public:
    ManualTimer(ManualTiming* owner, QObject* parent)
        : Timer(parent)
        , m_owner(owner)
    {
    }
    void start(int intervalMs) override
    {
        m_interval = qMax(0, intervalMs);
        m_deadline = m_owner->m_now + m_interval;
        // Each start takes a new number, so timers due at the same millisecond fire in the order
        // they were armed.
        m_order = ++m_owner->m_sequence;
        m_active = true;
    }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }
    void setSingleShot(bool singleShot) override { m_singleShot = singleShot; }

    ManualTiming* m_owner;
    qint64 m_interval = 0;
    qint64 m_deadline = 0;
    quint64 m_order = 0;
    bool m_active = false;
    bool m_singleShot = false;
};

ManualTiming::ManualTiming(qint64 startMs)
    : m_now(startMs)
{
}

ManualTiming::~ManualTiming() = default;

Timer* ManualTiming::createTimer(QObject* parent)
{
    auto* t = new ManualTimer(this, parent);
    m_timers.append(t);
    return t;
}

int ManualTiming::activeTimers() const
{
    int n = 0;
    // A deleted timer stays in the list as a null pointer until advance() removes it.
    for (const auto& t : m_timers)
        n += (t && t->m_active) ? 1 : 0;
    return n;
}

void ManualTiming::advance(qint64 ms)
{
    const qint64 target = m_now + ms;
    for (;;) {
        // The search starts afresh each round, since a timeout handler may start, stop or delete
        // timers.
        m_timers.removeIf([](const QPointer<ManualTimer>& t) { return t.isNull(); });
        ManualTimer* next = nullptr;
        for (const auto& t : m_timers) {
            if (!t->m_active || t->m_deadline > target)
                continue;
            if (!next || t->m_deadline < next->m_deadline
                || (t->m_deadline == next->m_deadline && t->m_order < next->m_order))
                next = t;
        }
        if (!next)
            break;
        m_now = next->m_deadline;
        if (next->m_singleShot) {
            // Cleared before the signal, so a handler that restarts the timer leaves it active.
            next->m_active = false;
        } else {
            // A repeating timer of 0 ms steps by 1 ms, or this loop would never end. One of 40 ms,
            // just started, fires at 40 and 80 in advance(100) and is left due at 120.
            next->m_deadline = m_now + qMax<qint64>(1, next->m_interval);
            next->m_order = ++m_sequence;
        }
        emit next->timeout();
    }
    m_now = target;
}

} // namespace felt
