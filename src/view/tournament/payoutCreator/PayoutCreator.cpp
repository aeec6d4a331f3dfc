/*
 * Leads the user through two popup states, placementsGroup for the count and percentagesGroup for
 * the shares. Either setup or the next button ends in enterPercentages, which builds the rows;
 * after that each slider or decimals change reruns recalculate over the same rows.
 * PayoutCreatorMath does the arithmetic and the checks, while this class keeps the state and emits
 * rowsChanged for the list and changed for the rest.
 */
#include "view/tournament/payoutCreator/PayoutCreator.h"

#include "Loc.h"
#include "privateRoom/RoomRules.h"
#include "util/Utils.h"
#include "view/helpers/PopupManager.h"

#include <QVariant>

#include <algorithm>

namespace felt {

PayoutCreator::PayoutCreator(QObject* parent)
    : PopupLogic(parent)
{
    // The state a popup stays in when setup gets -1 places.
    setCurrentStateVesk(QStringLiteral("placementsGroup"));
}

PayoutCreator* PayoutCreator::pop(int roomTypeID, int numPlacements)
{
    PopupManager* pm = PopupManager::instance();
    QQuickItem* item = pm ? pm->createItem(QStringLiteral("PayoutCreatorView")) : nullptr;
    // A non-null item also proves that pm is not null, which addPopUp below relies on.
    if (!item)
        return nullptr;
    auto* logic = qobject_cast<PayoutCreator*>(item->property("logic").value<QObject*>());
    if (logic)
        logic->setup(roomTypeID, -1, numPlacements);
    pm->addPopUp(item, true, true);
    return logic;
}

void PayoutCreator::popForPayoutText(int roomTypeID, QObject* owner, std::function<void(const QString&)> take)
{
    if (PayoutCreator* creator = pop(roomTypeID, -1))
        connect(creator, &PayoutCreator::submitted, owner, [take = std::move(take)](const QList<double>& percentages) {
            take(RoomRules::joinPercentages(percentages));
        });
}

void PayoutCreator::setup(int roomTypeID, int roomID, int numPlacements)
{
    m_roomTypeID = roomTypeID;
    m_roomID = roomID;
    m_numPlacements = numPlacements;
    if (numPlacements != -1) {
        // A caller that gives the count keeps it within 2 to 100.
        m_backVisible = false;
        enterPercentages(numPlacements);
    }
    emit changed();
}

void PayoutCreator::setPlacementsText(const QString& t)
{
    if (t == m_placementsText)
        return;
    m_placementsText = t;
    emit changed();
}

void PayoutCreator::nextButton_triggeredHandler()
{
    const int n = PayoutCreatorMath::readPlaces(m_placementsText);
    // A negative result means the text was not accepted; the earlier count and rows stay as they
    // were.
    if (n < 0) {
        m_placementsError = Loc(QStringLiteral("PayoutCreatorPlacementsMinMax"));
        emit changed();
        return;
    }
    m_placementsError.clear();
    m_numPlacements = n;
    enterPercentages(n);
    emit changed();
}

void PayoutCreator::backButton_triggeredHandler()
{
    // Count and rows are kept, but pressing next again builds the rows anew.
    setCurrentStateVesk(QStringLiteral("placementsGroup"));
}

void PayoutCreator::enterPercentages(int n)
{
    m_rows = PayoutCreatorMath::makeRows(n);
    m_sliderMax = PayoutCreatorMath::sliderMax(n);
    // The steepness carries over to a new count if it fits: with a maximum of 120, 150 becomes 120
    // and 25 stays. The decimals go back to 2 each time.
    if (m_slider > m_sliderMax)
        m_slider = m_sliderMax;
    m_fixed = 2;
    m_submitError.clear();
    recalculate();
    setCurrentStateVesk(QStringLiteral("percentagesGroup"));
}

void PayoutCreator::recalculate()
{
    // Slider and decimals can be set before a count is known; there is nothing to work out yet.
    if (m_rows.isEmpty() || m_numPlacements == -1)
        return;
    PayoutCreatorMath::recalculate(m_rows, m_slider, m_fixed);
    emit rowsChanged();
}

void PayoutCreator::setSliderValue(double v)
{
    // Written as !(v >= 0) so that NaN is turned away along with negative numbers.
    if (v == m_slider || !(v >= 0))
        return;
    m_slider = std::min(v, m_sliderMax);
    m_submitError.clear();
    recalculate();
    emit changed();
}

void PayoutCreator::setFixed(int d)
{
    // Clamped before the comparison, so asking for 7 while at 4 changes nothing.
    d = std::clamp(d, 0, 4);
    if (d == m_fixed)
        return;
    m_fixed = d;
    m_submitError.clear();
    recalculate();
    emit changed();
}

QVariantList PayoutCreator::rows() const
{
    // A share of 25 gets a width of 70 * 25 / 100 = 17.5; a negative share is drawn with width 0.
    QVariantList out;
    for (const PayoutCreatorModel& r : m_rows)
        out.append(QVariantMap{
            { QStringLiteral("placementLabel"), Utils::getPlacementString(r.placement) },
            { QStringLiteral("percentageLabel"), Utils::shownNumber(r.percentage) + QLatin1Char('%') },
            { QStringLiteral("squareWidth"), std::max(0.0, TOTAL_PERCENTAGE_WIDTH * r.percentage / 100) },
        });
    return out;
}

void PayoutCreator::submitButton_triggeredHandler()
{
    const PayoutCreatorMath::Submission s = PayoutCreatorMath::submit(m_rows);
    // On an error the popup stays open with the text shown, and nothing is submitted.
    if (!s.errorKey.isEmpty()) {
        m_submitError = Loc(s.errorKey);
        emit changed();
        return;
    }
    QList<double> shares;
    for (const PayoutCreatorModel& r : s.rows)
        shares << r.percentage;
    // Sent before close, so a directly connected receiver has the list before the popup starts
    // closing.
    emit submitted(shares);
    close();
}

} // namespace felt
