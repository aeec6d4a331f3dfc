/*
 * Deals, animates and highlights the cards of one lottery row. CardGroup::setCards splits a text
 * into five slots, gives the slots in use their faces and starts the fades and slides. Each card
 * then advances both tweens through a single frame handler, which is cancelled once neither is
 * running. A row owns five card objects throughout, and a three-card row shows the middle three.
 */
#include "view/lobby/slotLotto/row/CardGroup.h"

#include "constants/CardConstants.h"
#include "platform/FrameClock.h"
#include "view/lobby/slotLotto/misc/SlotLottoRules.h"
#include "view/lobby/slotLotto/misc/SlotLotto_Constants.h"

#include <QEasingCurve>

namespace felt {

SlotLotto_Card::SlotLotto_Card(QObject* parent)
    : Card(parent)
{
    isDropshadow(false);
    setVisible(false);
}

// The frame handler's lambda holds this card, so it must be cancelled before the card is gone.
SlotLotto_Card::~SlotLotto_Card() { stopTweens(); }

void SlotLotto_Card::setFaceupFromString(const QString& code, double h)
{
    const int index = CardConstants::getIndex(code);
    if (index < 0)
        return;
    setFaceupFromIndex(index);
    // Keeps the 92 to 132 proportion: a row height of 96 gives a width of about 66.9.
    setSize(CARD_WIDTH__SLOT_LOTTO * h / CARD_HEIGHT__SLOT_LOTTO, h);
}

void SlotLotto_Card::setCardAndFadeIn(const QString& code, double rowHeight)
{
    // Set before the face, so the new card does not show at full strength ahead of its first fade
    // frame.
    setAlpha(0);
    setFaceupFromString(code, rowHeight);
    m_fadeElapsed = 0;
    // Fade and slide share one handler; a second one would call frame twice per tick and double
    // the speed.
    if (!m_frameHandler)
        m_frameHandler = FrameClock::instance()->addFrameHandler([this](double s) { frame(s); }, this);
}

void SlotLotto_Card::highlightIfIncludes(const QString& text)
{
    if (isFacedown() || cardIndex() < 0)
        return;
    if (SlotLottoRules::cardTextIncludes(text, CardConstants::getString(cardIndex())))
        highlight(true);
}

// Starts from the card's current position, so a caller that wants another start must move the card
// first.
void SlotLotto_Card::slideTo(double toX, double toY, double delaySeconds)
{
    m_fromX = x();
    m_fromY = y();
    m_toX = toX;
    m_toY = toY;
    m_slideDelay = delaySeconds;
    m_slideElapsed = 0;
    if (!m_frameHandler)
        m_frameHandler = FrameClock::instance()->addFrameHandler([this](double s) { frame(s); }, this);
}

void SlotLotto_Card::stopTweens()
{
    if (m_frameHandler)
        FrameClock::instance()->cancel(m_frameHandler);
    m_frameHandler = 0;
    // -1 marks a tween as idle; 0 or more means running.
    m_fadeElapsed = -1;
    m_slideElapsed = -1;
}

void SlotLotto_Card::frame(double seconds)
{
    static const QEasingCurve ease(QEasingCurve::InOutQuad);
    if (m_fadeElapsed >= 0) {
        m_fadeElapsed += seconds;
        const double p = std::min(1.0, m_fadeElapsed / FADE_SECONDS);
        setAlpha(ease.valueForProgress(p));
        if (p >= 1)
            m_fadeElapsed = -1;
    }
    if (m_slideElapsed >= 0) {
        m_slideElapsed += seconds;
        // The clamp holds the card at its start during the delay. With a delay of 0.125, an
        // elapsed 0.1 gives 0, 0.25 gives 0.5 and 0.375 ends the slide.
        const double p = std::clamp((m_slideElapsed - m_slideDelay) / SLIDE_SECONDS, 0.0, 1.0);
        const double e = ease.valueForProgress(p);
        move(m_fromX + (m_toX - m_fromX) * e, m_fromY + (m_toY - m_fromY) * e);
        if (p >= 1)
            m_slideElapsed = -1;
    }
    if (m_fadeElapsed < 0 && m_slideElapsed < 0)
        stopTweens();
}

CardGroup::CardGroup(QObject* parent)
    : QObject(parent)
{
    for (auto& c : m_cards)
        c = new SlotLotto_Card(this);
}

QList<QObject*> CardGroup::cardObjects() const
{
    QList<QObject*> list;
    for (auto* c : m_cards)
        list.append(c);
    return list;
}

void CardGroup::setup(qint32 lineNumber)
{
    m_lineNumber = lineNumber;
    m_isMatch = lineNumber == SlotLotto_Constants::MATCH_LINE;
    emit changed();
}

void CardGroup::setGroupWidth(double w)
{
    if (w == m_width)
        return;
    m_width = w;
    emit changed();
}

void CardGroup::setGroupHeight(double h)
{
    if (h == m_height)
        return;
    m_height = h;
    emit changed();
}

void CardGroup::setCards(const QString& text)
{
    // Only hides the row; faces, highlights and the three-or-five setting stay.
    if (text.isEmpty()) {
        m_cardsVisible = false;
        emit changed();
        return;
    }
    const auto cardSlots = SlotLottoRules::splitCards(text);
    m_cardsVisible = true;
    m_is5Cards = cardSlots.is5Cards;
    for (auto* c : m_cards)
        c->setVisible(false);
    for (int k = 0; k < 5; ++k) {
        // Slots count from 0 here, so a three-card row uses 1, 2 and 3, and its outer two stay
        // hidden.
        if (cardSlots.is5Cards || (k >= 1 && k <= 3)) {
            m_cards[std::size_t(k)]->setCardAndFadeIn(cardSlots.codes[std::size_t(k)], m_height);
            m_cards[std::size_t(k)]->setVisible(true);
        }
    }
    // Card sizes and positions are worked out from the group's size at the time of the deal, so
    // width and height should be set before it.
    const double w = SlotLotto_Card::CARD_WIDTH__SLOT_LOTTO * m_height / SlotLotto_Card::CARD_HEIGHT__SLOT_LOTTO;
    const auto xs = SlotLottoRules::slotPositions(m_width, w);
    // Every card starts on the middle one and slides out: the inner pair, then the outer one.
    for (int k = 0; k < 5; ++k)
        m_cards[std::size_t(k)]->move(xs[2], 0);
    m_cards[1]->slideTo(xs[1], 0, 0);
    m_cards[3]->slideTo(xs[3], 0, 0);
    // The outer pair waits half of the 0.25 slide time, so it leaves when the inner pair is
    // halfway through.
    m_cards[0]->slideTo(xs[0], 0, 0.125);
    m_cards[4]->slideTo(xs[4], 0, 0.125);
    emit changed();
}

void CardGroup::resetCards()
{
    m_cardsVisible = false;
    // Highlights have to be cleared here because highlightIfIncludes only switches them on.
    for (auto* c : m_cards)
        c->highlight(false);
    emit changed();
}

void CardGroup::highlightMatchCards(const QString& text)
{
    // Skips the outer slots of a three-card row, which may still hold faces from an earlier
    // five-card deal.
    for (int k = 0; k < 5; ++k)
        if (m_is5Cards || (k >= 1 && k <= 3))
            m_cards[std::size_t(k)]->highlightIfIncludes(text);
}

QStringList CardGroup::shownCodes() const
{
    QStringList codes;
    if (!m_cardsVisible)
        return codes;
    for (auto* c : m_cards)
        if (c->isVisible() && !c->isFacedown())
            codes.append(c->code());
    return codes;
}

QList<int> CardGroup::highlightedSlots() const
{
    QList<int> cardSlots;
    for (int k = 0; k < 5; ++k)
        if (m_cards[std::size_t(k)]->isHighlight())
            cardSlots.append(k + 1);
    return cardSlots;
}

} // namespace felt
