/*
 * Lets a call through only if the window has passed since the last accepted one, by a clock that
 * all instances share and that can be replaced.
 */
#include "view/helpers/textInput/EnterFilter.h"

#include <QElapsedTimer>

namespace felt {

namespace {
EnterFilter::Clock& clockRef()
{
    static EnterFilter::Clock clock;
    return clock;
}
} // namespace

EnterFilter::EnterFilter(QObject* parent)
    : QObject(parent)
{
}

void EnterFilter::setWindowMs(int ms)
{
    if (ms == m_windowMs)
        return;
    m_windowMs = ms;
    emit windowMsChanged();
}

bool EnterFilter::accept()
{
    const qint64 t = now();
    // With a window of 300, after an accept at 1000 a call at 1200 is refused and one at 1300
    // passes. Refused calls don't extend the wait.
    if (m_hasLast && t - m_last < m_windowMs)
        return false;
    m_hasLast = true;
    m_last = t;
    return true;
}

void EnterFilter::setClock(Clock clock)
{
    clockRef() = std::move(clock);
}

qint64 EnterFilter::now()
{
    if (clockRef())
        return clockRef()();
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer.elapsed();
}

} // namespace felt
