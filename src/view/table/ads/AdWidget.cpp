/*
 * Counts down a pause and names the advertisement slot that fits its length. setup() picks the
 * slot once from the full duration and starts the timer; each tick() then rebuilds the text from
 * the stored lead until hide() ends the run. The slot stays as chosen while the time runs down.
 */
#include "view/table/ads/AdWidget.h"

#include "util/Utils.h"

#include <limits>

namespace felt {

const QList<AdWidget::Slot> AdWidget::ADS_AC = {
    { QStringLiteral("15 Second Ad"), 15, 29 },
    { QStringLiteral("30 Second Ad"), 30, 44 },
    { QStringLiteral("45 Second Ad"), 45, 59 },
    { QStringLiteral("60 Second Ad"), 60, 89 },
    { QStringLiteral("90 Second Ad"), 90, std::numeric_limits<double>::max() },
};

AdWidget::AdWidget(QObject* parent)
    : QObject(parent)
    , m_timer(this, [this] { tick(); })
{
}

void AdWidget::setup(const QString& lead, double ms)
{
    // Whole-second bounds against milliseconds: the gaps between rows match no slot.
    isAd = false;
    adSlotShown = NO_AD;
    for (const Slot& s : ADS_AC) {
        // 29500 ms falls between 29000 and 30000 and gets no ad, while 30000 ms gets the 30 second
        // one. The last row's maximum times 1000 becomes infinity, so that row has no upper end.
        if (s.timeMinSecs * 1000 <= ms && ms <= s.timeMaxSecs * 1000) {
            isAd = true;
            adSlotShown = s.label;
            break;
        }
    }
    m = lead;
    timeRemainingMS = ms;
    m_timer.start();
    // No tick runs first here, so the opening text shows the full time.
    message = m + QLatin1Char(' ') + Utils::durationInSentence(timeRemainingMS);
    m_visible = true;
    emit changed();
}

void AdWidget::hide()
{
    m_timer.stop();
    message.clear();
    m_visible = false;
    emit changed();
}

void AdWidget::tick()
{
    timeRemainingMS -= 1000;
    if (timeRemainingMS <= 0) {
        hide();
        return;
    }
    message = m + QLatin1Char(' ') + Utils::durationInSentence(timeRemainingMS);
    emit changed();
}

} // namespace felt
