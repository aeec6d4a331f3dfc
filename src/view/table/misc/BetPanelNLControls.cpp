/*
 * Keeps a slider value on a grid of steps between two limits and reports each change to the bet
 * panel. setupNLControls clears the old range, loads the new one and sends the starting value;
 * later moves pass through setSliderValue, which snaps before it compares and reports. The button
 * handlers only forward to the panel, and without a panel they do nothing.
 */
#include "view/table/misc/BetPanelNLControls.h"

#include "constants/GameConstants.h"
#include "util/Utils.h"
#include "view/table/misc/BetPanel.h"

#include <cmath>

namespace felt {

BetPanelNLControls::BetPanelNLControls(QObject* parent)
    : QObject(parent)
{
}

bool BetPanelNLControls::isSizingState(const QString& s)
{
    return s == QLatin1String("nlBetCheckFold") || s == QLatin1String("nlBetCheckFoldextra")
        || s == QLatin1String("nlRaiseCallFold") || s == QLatin1String("nlRaiseCheckFold");
}

void BetPanelNLControls::setCurrentStateVesk(const QString& state)
{
    m_state = state;
    m_visible = isSizingState(state);
    emit stateChanged();
}

double BetPanelNLControls::snap(double v) const
{
    // NaN would fail both comparisons below and end up as the value. Positive infinity also gives
    // the minimum here, not the maximum.
    if (!std::isfinite(v))
        return m_min;
    if (v <= m_min)
        return m_min;
    if (v >= m_max)
        return m_max;
    // A step of 0 means no grid, and leaving here also avoids dividing by it.
    if (m_step <= 0)
        return v;
    // Steps are counted from the minimum, not from zero: with minimum 2.5 and step 1, an input of
    // 5.3 is 2.8 steps, rounds to 3 and gives 5.5. The next line removes floating-point residue
    // beyond two decimals.
    double s = m_min + std::round((v - m_min) / m_step) * m_step;
    s = std::round(s * 100.0) / 100.0;
    // Rounding can pass a maximum that lies off the grid: with minimum 2, maximum 10.6 and step 1,
    // 10.55 becomes 11 and is cut to 10.6.
    return s > m_max ? m_max : s;
}

void BetPanelNLControls::setSliderValue(double value)
{
    const double v = snap(value);
    const bool changed = v != m_value;
    m_value = v;
    if (changed) {
        emit sliderChanged();
        if (betPanel)
            betPanel->updateSliderInput(m_value);
    }
}

void BetPanelNLControls::setFIXED(double fixed)
{
    // Changes only the step; the current value is snapped to it on the next setSliderValue.
    m_step = fixed == 0 ? 1 : 0.01;
    emit sliderChanged();
}

void BetPanelNLControls::setTwoXPotButtonVisible(bool visible)
{
    m_twoXVisible = visible;
    emit buttonsChanged();
}

void BetPanelNLControls::setupNLControls(int gameTypeID, double, double minimum, double maximum, double fixed,
    bool showTimebank, double timeBankSecs, bool potEnabled, bool halfPotEnabled, bool twoXPotEnabled)
{
    m_minBetText = Utils::numberText(minimum);
    m_timeBankSecs = timeBankSecs;
    m_pot = potEnabled;
    m_halfPot = halfPotEnabled;
    m_twoXPot = twoXPotEnabled;
    const bool chips = GameConstants::isTournamentStructure(gameTypeID) || GameConstants::isSitnGoStructure(gameTypeID);
    // Tournament and sit and go games step by 1 whatever fixed says.
    const double step = (chips || fixed == 0) ? 1 : 0.01;
    // With the range at zero, snap returns 0 for any input, so the slider drops to 0 and the panel
    // hears of it if the value was different.
    m_min = m_max = m_step = 0;
    setSliderValue(0);
    m_min = minimum;
    // A maximum below the minimum is raised to it, which leaves a range of one value.
    m_max = std::max(minimum, maximum);
    m_step = step;
    emit sliderChanged();
    setSliderValue(minimum);
    // A slider already at the minimum reports nothing; the panel still takes it.
    if (betPanel)
        betPanel->updateSliderInput(m_value);
    m_timebank = showTimebank;
    emit buttonsChanged();
}

void BetPanelNLControls::minusClicked()
{
    if (betPanel)
        betPanel->minusClicked();
}

void BetPanelNLControls::plusClicked()
{
    if (betPanel)
        betPanel->plusClicked();
}

void BetPanelNLControls::halfPotClicked()
{
    if (betPanel && m_halfPot)
        betPanel->betHalfPot();
}

void BetPanelNLControls::potClicked()
{
    if (betPanel && m_pot)
        betPanel->betPot();
}

void BetPanelNLControls::twoXPotClicked()
{
    if (betPanel && m_twoXPot)
        betPanel->betTwoTimesPot();
}

void BetPanelNLControls::timebankClicked()
{
    if (betPanel && m_timebank)
        betPanel->timebank();
}

} // namespace felt
