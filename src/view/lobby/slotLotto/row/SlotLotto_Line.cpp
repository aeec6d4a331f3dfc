/*
 * Holds one wager line's bet text, win texts, overlay and highlight, and drives its card row. Bets
 * set by code and typed bets both pass through setBetText, so one input rule shapes them. The bet
 * text has its own signal, and the line's other changes share stateChanged.
 */
#include "view/lobby/slotLotto/row/SlotLotto_Line.h"

#include "util/Utils.h"
#include "view/lobby/slotLotto/misc/SlotLottoRules.h"

namespace felt {

SlotLotto_Line::SlotLotto_Line(QObject* parent)
    : QObject(parent)
    , m_cards(new CardGroup(this))
{
}

void SlotLotto_Line::setup(qint32 lineNumber)
{
    m_lineNumber = lineNumber;
    m_cards->setup(lineNumber);
}

// Keeps the bet text, highlight and input switch, which have their own calls.
void SlotLotto_Line::reset()
{
    resetMatchWinnings();
    resetHandBonusWinnings();
    m_cards->reset();
    errorOverlayShow(false);
}

void SlotLotto_Line::setBet(double amount) { setBetText(Utils::numberText(amount)); }

double SlotLotto_Line::getBet() const
{
    // Turns cents into whole units: 250 gives 2.5, and a text without a value gives 0.
    return double(SlotLottoRules::betCents(m_betText).value_or(0)) / 100;
}

void SlotLotto_Line::setBetText(const QString& text)
{
    // Empty text bypasses the rule, so the bet can be cleared.
    const QString ruled = text.isEmpty() ? text : SlotLottoRules::betInputRule(text);
    if (ruled == m_betText) {
        // The input still shows what was typed: tell it to show the rule's text.
        if (ruled != text)
            emit betChanged();
        return;
    }
    m_betText = ruled;
    emit betChanged();
}

void SlotLotto_Line::highlight(bool on)
{
    if (on == m_highlighted)
        return;
    m_highlighted = on;
    emit stateChanged();
}

void SlotLotto_Line::setMatchWinnings(double amount)
{
    m_matchText = Utils::formatChipsFIXED(amount, true);
    emit stateChanged();
}

void SlotLotto_Line::setHandBonusWinnings(double amount)
{
    m_handBonusText = Utils::formatChipsFIXED(amount, true);
    emit stateChanged();
}

void SlotLotto_Line::resetMatchWinnings()
{
    m_matchText.clear();
    emit stateChanged();
}

void SlotLotto_Line::resetHandBonusWinnings()
{
    m_handBonusText.clear();
    emit stateChanged();
}

void SlotLotto_Line::errorOverlayShow(bool on, const QString& text)
{
    m_isErrorOverlay = on;
    // Replaced on hiding too, so an old error text does not return with a later overlay.
    m_errorString = text;
    emit stateChanged();
}

void SlotLotto_Line::betInputsEnable(bool on)
{
    if (on == m_inputEnabled)
        return;
    m_inputEnabled = on;
    emit stateChanged();
}

} // namespace felt
