#include "view/helpers/labels/TickerLabel.h"

#include "customBootstrap/FPSUtil.h"
#include "platform/FrameClock.h"
#include "view/helpers/labels/Formats.h"

#include <cmath>

namespace felt {

TickerLabel::TickerLabel(QObject* parent)
    : QObject(parent)
{
}

TickerLabel::~TickerLabel() { stopTicking(); }

// The frame handler is held only while the shown amount climbs: a held one keeps the clock ticking.
void TickerLabel::startTicking()
{
    if (!m_frameHandler)
        m_frameHandler = FrameClock::instance()->addFrameHandler([this](double) { onFrame(); }, this);
}

void TickerLabel::stopTicking()
{
    if (m_frameHandler)
        FrameClock::instance()->cancel(m_frameHandler);
    m_frameHandler = 0;
}

void TickerLabel::setAmount(double amount)
{
    if (!std::isfinite(amount))
        amount = 0;
    m_amount = m_tickerAmount = amount;
    stopTicking();
    refresh();
}

void TickerLabel::setPostString(const QString& s)
{
    m_postString = s;
    refresh();
}

void TickerLabel::add(double amount)
{
    if (amount == 0 || !std::isfinite(amount))
        return;
    m_tickerAmount += amount;
    // At least one step, so a zero frame rate can't divide by zero.
    const double steps = std::max(1.0, FPSUtil::FPS * SECONDS_TO_COMPLETE / FRAMES_PER_TICK);
    const double rate = (m_tickerAmount - m_amount) / steps;
    m_rate = std::isfinite(rate) && rate > MIN_RATE ? rate : MIN_RATE;
    startTicking();
}

void TickerLabel::reset()
{
    m_amount = m_tickerAmount = 0;
    stopTicking();
    m_text.clear();
    emit textChanged();
}

void TickerLabel::onFrame()
{
    if (!(m_amount < m_tickerAmount)) {
        stopTicking();
        return;
    }
    ++m_framesPassed;
    if (m_framesPassed % FRAMES_PER_TICK != 0)
        return;
    const double next = m_amount + m_rate;
    // The last step lands exactly on the target despite rounding of the rate.
    m_amount = next >= m_tickerAmount - 1e-9 ? m_tickerAmount : next;
    refresh();
}

void TickerLabel::refresh()
{
    m_text = m_amount > 0 ? Formats::chips(m_amount, true) + QLatin1Char(' ') + m_postString
                          : QStringLiteral("0 ") + m_postString;
    emit textChanged();
}

} // namespace felt
