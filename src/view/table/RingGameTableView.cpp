/*
 * Handles what the player does at one cash-game table: taking a seat, adding chips, changing
 * settings and leaving. Each action reads the table model first and gives up quietly without one;
 * the actions that send then need the table's connection, and show the network error when there is
 * none. Requests go out through MessageDispatcher and nothing here waits for a reply. Dialog
 * answers come back later through callbacks that hold a QPointer to the view, since the screen may
 * be gone by then.
 */
#include "view/table/RingGameTableView.h"

#include "Loc.h"
#include "controllers/TableController.h"
#include "events/ConnectionEventDispatcher.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/CloseTableFromPlayerResponse.h"
#include "models/LocalPlayer.h"
#include "models/SeatModel.h"
#include "models/TableModel.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "view/helpers/UIHelper.h"
#include "view/helpers/network/NetworkHelper.h"
#include "view/table/RootTableRouting.h"
#include "view/table/ScreenManagerTableHost.h"
#include "view/table/TableSettingsDialog.h"

#include <QPointer>

namespace felt {

RingGameTableView::RingGameTableView(QObject* parent)
    : TableScreenLogic(parent)
{
    enableJackpotViews();
}

// Shares its string with the screen spec built by ringScreen, so the screen is opened and closed
// under one tag. Building it separately here could leave a table that closeScreen can't find.
QString RingGameTableView::getTag(qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID)
{
    return RootTableRouting::ringTag(gameTypeID, gameTourneyID, tableID);
}

ScreenConfigPtr RingGameTableView::screenConfig(qint32 roomTypeID, qint32 roomID, qint32 gameTypeID,
                                                qint32 gameTourneyID, qint32 tableID, const QString& tableName)
{
    return ScreenManagerTableHost::configOf(
        RootTableRouting::ringScreen(roomTypeID, roomID, gameTypeID, gameTourneyID, tableID, tableName));
}

QString RingGameTableView::tag() const { return getTag(getGameTypeID(), getGameTourneyID(), getTableID()); }

// The checks run from the cheapest to the most specific: no model does nothing, a guest is sent to
// log in, and only a logged-in player without a connection sees the network error.
void RingGameTableView::joinSeat(int seatView)
{
    const auto& m = tableModel();
    if (!m)
        return;
    if (!LocalPlayer::isLoggedIn) {
        ConnectionEventDispatcher::dispatch_LOGIN_REQUIRED();
        return;
    }
    ServerConnection* c = tableConnection();
    if (!c) {
        NetworkHelper::showNetworkError();
        return;
    }
    // A negative seat is sent as 0: -1 becomes 0, while 3 stays 3. There is no upper limit here.
    MessageDispatcher::ringGame_joinSeat(c->nio, c->playerID, m->gameTypeID, m->gameTourneyID, m->tableID,
                                         qMax(0, seatView));
}

// Only asks for the limits: the add-chips dialog is opened by the routing when the populate reply
// arrives. A heroSeat of -1 means the hero has no seat, so nothing is asked.
void RingGameTableView::addChipsButton()
{
    const auto& m = tableModel();
    if (!m || m->heroSeat == -1)
        return;
    ServerConnection* c = tableConnection();
    if (!c) {
        NetworkHelper::showNetworkError();
        return;
    }
    MessageDispatcher::ringGame_addChipsPopulateDialog(c->nio, m->gameTypeID, m->gameTourneyID, m->tableID,
                                                       c->playerID, m->heroSeat);
}

void RingGameTableView::tableSettingsButton()
{
    const auto& m = tableModel();
    const SeatModel* hero = m ? m->seatAt(m->heroSeat) : nullptr;
    if (!hero)
        return;
    QPointer<RingGameTableView> self(this);
    // A hero who already sits out sees the sit-out choice ticked, even if the flag itself is
    // false. Confirming without a change then stores and sends true. With no chat box the dealer
    // chat choice starts as false.
    TableSettingsDialog::pop(hero->isLeaveAfterHand, hero->isSittingOutAfterHand || !hero->isSittingIn,
                             hero->isWaitForBB, hero->isAutoPostBlinds, hero->isAutoTopOff, hero->isMuckLosingHand,
                             hero->isShowWinningHand, chatBox() && chatBox()->isDealerChat(), [self](const TableSettingsValues& v) {
                                 // True lets the dialog close. A destroyed or disposed view
                                 // answers true without applying anything; the null test has to
                                 // come first, because isDisposed is called through the pointer.
                                 return !self || self->isDisposed() || self->applyTableSettings(v);
                             });
}

// The connection is checked before anything is changed, so a failed attempt leaves the chat box
// and the hero's flags as they were. A missing model returns true, as there is no table left to
// set.
bool RingGameTableView::applyTableSettings(const TableSettingsValues& v)
{
    const auto& m = tableModel();
    if (!m)
        return true;
    ServerConnection* c = tableConnection();
    if (!c) {
        // Nothing is applied: the dialog stays open with the player's choices.
        NetworkHelper::showNetworkError();
        return false;
    }
    // The dealer's lines in the chat box: a local choice, never sent.
    if (ChatExtra* box = chatBox())
        box->setIsDealerChat(v.isDealerChat);
    // A hero who left while the dialog was open sends with seat -1 and keeps no flags.
    if (SeatModel* hero = m->seatAt(m->heroSeat)) {
        // The local flags are set without waiting for the server, so reopening the dialog shows
        // these choices.
        hero->isLeaveAfterHand = v.isLeaveAfterHand;
        hero->isSittingOutAfterHand = v.isSitOutAfterHand;
        hero->isWaitForBB = v.isWaitForBB;
        hero->isAutoPostBlinds = v.isAutoPostBlinds;
        hero->isAutoTopOff = v.isAutoTopOff;
        hero->isMuckLosingHand = v.isMuckLosingHand;
        hero->isShowWinningHand = v.isShowWinningHand;
    }
    const qint32 g = m->gameTypeID, t = m->gameTourneyID, b = m->tableID, seat = m->heroSeat;
    // All seven every time, changed or not.
    MessageDispatcher::ringGame_leaveAfterHand(c->nio, c->playerID, g, t, b, seat, v.isLeaveAfterHand);
    MessageDispatcher::ringGame_sitinSitOutAfterHand(c->nio, c->playerID, g, t, b, seat, v.isSitOutAfterHand);
    MessageDispatcher::waitForBB(c->nio, c->playerID, g, t, b, seat, v.isWaitForBB);
    MessageDispatcher::autoPostBlinds(c->nio, c->playerID, g, t, b, seat, v.isAutoPostBlinds);
    MessageDispatcher::ringGame_autoTopOff(c->nio, c->playerID, g, t, b, seat, v.isAutoTopOff);
    MessageDispatcher::ringGame_muckLosingHand(c->nio, c->playerID, g, t, b, seat, v.isMuckLosingHand);
    MessageDispatcher::ringGame_showWinningHand(c->nio, c->playerID, g, t, b, seat, v.isShowWinningHand);
    return true;
}

// Asks first only when the hero is sitting in; a watcher or a hero sitting out leaves at once.
void RingGameTableView::closeButton()
{
    const auto& m = tableModel();
    const SeatModel* hero = m ? m->seatAt(m->heroSeat) : nullptr;
    if (hero && hero->isSittingIn) {
        QPointer<RingGameTableView> self(this);
        // Only a hero who holds cards is told he is playing the hand.
        const QString question = hero->isHasCards ? QStringLiteral("ConfirmLeaveInHand") : QStringLiteral("ConfirmLeave");
        UIHelper::alert_YesNo(Loc(question), Loc(QStringLiteral("CloseTable")),
                              [self](bool yes) {
                                  // The model may have changed while the question was open, so the
                                  // callback keeps no hero pointer and leaveGame reads the model
                                  // again.
                                  if (yes && self)
                                      self->leaveGame();
                              });
        return;
    }
    leaveGame();
}

// With a controller, leaving is its job. Without one the close event is dispatched directly, which
// the routing answers by closing this table's screen.
void RingGameTableView::leaveGame()
{
    const auto& m = tableModel();
    if (!m)
        return;
    if (auto c = controller()) {
        c->leave();
        return;
    }
    LobbyEventDispatcher::dispatchGameSpecificEvent_CLOSE_TABLE_FROM_PLAYER(std::make_shared<CloseTableFromPlayerResponse>(
        m->roomTypeID, m->roomID, m->gameTypeID, m->gameTourneyID, m->tableID));
}

} // namespace felt
