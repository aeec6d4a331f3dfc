/*
 * Keeps a start-time text current by recomputing it from the shared display rule on a one-second
 * frame clock call. The clock source is static, so setClock() affects every ticker, and an empty
 * function means system time. m_ticker is -1 whenever no call is registered.
 */
#include "view/lobby/mtt/MttStartTicker.h"

#include "platform/FrameClock.h"
#include "view/lobby/LobbyListRules.h"

#include <QDateTime>

namespace felt {

namespace {
MttStartTicker::Clock& clockFn()
{
    static MttStartTicker::Clock c;
    return c;
}
} // namespace

void MttStartTicker::setClock(Clock c) { clockFn() = std::move(c); }
qint64 MttStartTicker::now() { return clockFn() ? clockFn()() : QDateTime::currentMSecsSinceEpoch(); }

MttStartTicker::MttStartTicker(QObject* parent)
    : QObject(parent)
{
}

MttStartTicker::~MttStartTicker() { stop(); }

void MttStartTicker::stop()
{
    if (m_ticker >= 0)
        FrameClock::instance()->cancel(m_ticker);
    m_ticker = -1;
}

void MttStartTicker::setStartDateTime(double ms)
{
    if (ms == m_start)
        return;
    m_start = ms;
    emit startDateTimeChanged();
    stop();
    tick();
    if (LobbyListRules::startDisplay(m_start, double(now())).ticking)
        m_ticker = FrameClock::instance()->repeatingCall(1.0, [this] { tick(); }, this);
    // The tick above ran before the call was registered, so this signal is what reports the new
    // ticking value.
    emit displayChanged();
}

void MttStartTicker::tick()
{
    const auto d = LobbyListRules::startDisplay(m_start, double(now()));
    const bool changed = d.text != m_text || d.clockShown != m_clock;
    m_text = d.text;
    m_clock = d.clockShown;
    // The start has passed: the call is cancelled, and one signal covers both the last text and
    // the end of ticking.
    if (!d.ticking && m_ticker >= 0) {
        stop();
        emit displayChanged();
        return;
    }
    if (changed)
        emit displayChanged();
}

} // namespace felt
