/*
 * Works out the server's current time from one received value and a monotonic reading, and renews
 * the text every second after the first setup.
 */
#include "view/lobby/LobbyServerClock.h"

#include "platform/FrameClock.h"
#include "view/helpers/labels/DateTimeCounterWidget.h"

namespace felt {

namespace {
LobbyServerClock::Monotonic& monotonic()
{
    static LobbyServerClock::Monotonic m;
    return m;
}
qint64 monotonicNow()
{
    // A source set through setMonotonic replaces the timer. Set it before setup, since readings
    // from two sources can't be subtracted.
    if (monotonic())
        return monotonic()();
    static QElapsedTimer t = [] {
        QElapsedTimer e;
        e.start();
        return e;
    }();
    return t.elapsed();
}
} // namespace

void LobbyServerClock::setMonotonic(Monotonic m) { monotonic() = std::move(m); }

LobbyServerClock::LobbyServerClock(QObject* parent)
    : QObject(parent)
{
}

LobbyServerClock::~LobbyServerClock()
{
    if (m_tick >= 0)
        FrameClock::instance()->cancel(m_tick);
}

void LobbyServerClock::setup(double serverTimeMs)
{
    m_serverTimeAtReceipt = serverTimeMs;
    m_receivedAt = monotonicNow();
    m_set = true;
    refresh();
    // A later setup corrects the time but keeps the running tick.
    if (m_tick < 0)
        m_tick = FrameClock::instance()->repeatingCall(1.0, [this] { refresh(); }, this);
}

double LobbyServerClock::now() const
{
    // A time of 5000 received at reading 200 gives 6000 at reading 1200.
    return m_set ? m_serverTimeAtReceipt + double(monotonicNow() - m_receivedAt) : 0;
}

void LobbyServerClock::refresh()
{
    const QString t = m_set ? DateTimeWidget::dateText(now()) : QString();
    if (t == m_text)
        return;
    m_text = t;
    emit textChanged();
}

} // namespace felt
