/*
 * Runs a single timed question: setup stores the values, starts the clock and lays out the cards,
 * taps change the marks, and each way of answering ends in showButton_clickHandler. The marks on
 * the four cards are the only record of the selection, and selectionValue reads them at the moment
 * the move is sent. Once m_answered is set, by an answer or by dispose, taps and further answers
 * are ignored.
 */
#include "view/table/ShowWinningHandRequestDialog.h"

#include "constants/GameConstants.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "network/ServerConnectionManager.h"
#include "platform/FrameClock.h"

#include <QPointer>
#include <QQuickItem>

namespace felt {

ShowWinningHandRequestDialog::ShowWinningHandRequestDialog(QObject* parent)
    : QObject(parent)
{
    for (Card& c : m_cards)
        c.setFacedown();
}

ShowWinningHandRequestDialog::~ShowWinningHandRequestDialog() { cancelTimeOut(); }

void ShowWinningHandRequestDialog::setup(qint32 g, qint32 t, qint32 b, qint32 seat, qint32 k1, qint32 k2, qint32 k3,
                                         qint32 k4, double secs, qint32 dealt)
{
    gameTypeID = g;
    gameTourneyID = t;
    tableID = b;
    heroSeat = seat;
    card1 = k1;
    card2 = k2;
    card3 = k3;
    card4 = k4;
    timeSecs = secs;
    numberOfCardsDealtIn = dealt;
    cancelTimeOut();
    // Bound to this prompt: a prompt destroyed with its screen never answers.
    QPointer<ShowWinningHandRequestDialog> self(this);
    m_timeOut = FrameClock::instance()->delayedCall(
        secs,
        [self] {
            if (!self)
                return;
            // Cleared first because this call has already fired, which leaves cancelTimeOut
            // nothing to cancel when the answer runs it.
            self->m_timeOut = 0;
            self->closeIcon_clickHandler();
        },
        this);
    layoutCards();
    emit setupChanged();
}

void ShowWinningHandRequestDialog::layoutCards()
{
    const qint32 values[4] = { card1, card2, card3, card4 };
    // Any count other than four shows two cards. The hidden ones are unmarked too, so they add
    // nothing: untouched, the prompt answers 91100 for two cards and 91111 for four.
    const int shown = isFourCards() ? 4 : 2;
    for (int i = 0; i < 4; ++i) {
        Card& c = m_cards[i];
        c.move(0, 0);
        // A value outside 0..51 stays face down but is marked all the same.
        c.showValue(values[i]);
        c.setVisible(i < shown);
        c.highlight(i < shown);
    }
}

void ShowWinningHandRequestDialog::toggleCard(int index)
{
    if (Card* c = card(index); c && !m_answered)
        c->highlight(!c->isHighlight());
}

int ShowWinningHandRequestDialog::selectionValue() const
{
    // Each card owns one decimal digit, so no two selections share a value. First and third marked
    // give 90000 + 1000 + 10 = 91010.
    return ANSWER_NONE + (m_cards[0].isHighlight() ? 1000 : 0) + (m_cards[1].isHighlight() ? 100 : 0)
        + (m_cards[2].isHighlight() ? 10 : 0) + (m_cards[3].isHighlight() ? 1 : 0);
}

void ShowWinningHandRequestDialog::cancelTimeOut()
{
    if (m_timeOut)
        FrameClock::instance()->cancel(m_timeOut);
    m_timeOut = 0;
}

void ShowWinningHandRequestDialog::showButton_clickHandler()
{
    if (m_answered)
        return;
    cancelTimeOut();
    // Set before the move and the signal, so a handler that calls back in cannot answer twice. The
    // prompt also counts as answered and closes when no logged-in connection exists to take the
    // move.
    m_answered = true;
    // Any logged-in server takes the answer, not only the table's own.
    if (ServerConnection* c = ServerConnectionManager::getAnyLoggedInConnection())
        MessageDispatcher::doMove(c->nio, gameTypeID, gameTourneyID, tableID, heroSeat,
                                  GameConstants::move_SHOW_WINNING_HAND, selectionValue(), c->playerID);
    emit answered();
    removeLook();
}

void ShowWinningHandRequestDialog::closeIcon_clickHandler()
{
    if (m_answered)
        return;
    for (Card& c : m_cards)
        c.highlight(false);
    showButton_clickHandler();
}

void ShowWinningHandRequestDialog::dispose()
{
    // Unlike an answer, this neither sends a move nor emits answered, and it leaves the look where
    // it is.
    cancelTimeOut();
    m_answered = true;
}

void ShowWinningHandRequestDialog::removeLook()
{
    // The look holds this logic: out of its parent, then gone with it.
    if (auto* look = qobject_cast<QQuickItem*>(parent())) {
        look->setVisible(false);
        look->setParentItem(nullptr);
        // Deletion waits for the event loop, because a click handler belonging to the look may
        // still be running at this point.
        look->deleteLater();
    }
}

} // namespace felt
