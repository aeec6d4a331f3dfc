/*
 * Keeps one table's model in step with its server and passes the changes on to the view and to
 * listeners of table events. Numbered messages go through a gap check; a gap marks the table
 * unsynced and asks for a snapshot. A snapshot is applied in a fixed order: table fields, the
 * seats it lists, a reset of the other seats, then the synced mark and a redraw. Closing drops the
 * view and the registry entry first and only then tells the server or the listeners.
 */
#include "controllers/TableController.h"

#include "constants/GameConstants.h"
#include "controllers/TableControllerFactory.h"
#include "controllers/TableEvents.h"
#include "controllers/TableRequests.h"
#include "interfaces/ITableView.h"
#include "models/TableClock.h"
#include "network/ServerConnectionManager.h"

namespace felt {

TableController::TableController(const QString& IP_Port, qint32 roomTypeID, qint32 roomID, qint32 gameTypeID,
                                 qint32 gameTourneyID, qint32 tableID, qint32 maxTablePlayers,
                                 qint32 numberOfCardsDealtIn)
    : tableModel(std::make_shared<TableModel>(IP_Port, roomTypeID, roomID, gameTypeID, gameTourneyID, tableID,
                                              maxTablePlayers, numberOfCardsDealtIn))
{
}

TableController::~TableController() = default;

void TableController::setTableView(ITableView* view)
{
    // Keeps the view's handle, not the raw pointer; passing null lets go of the view.
    m_tableView = view ? view->weakHandle() : nullptr;
}

ITableView* TableController::getTableView() const
{
    // Null both when no view was set and when the handle itself now holds null, so callers must
    // check each time.
    return m_tableView ? *m_tableView : nullptr;
}

ServerConnection* TableController::getServerConnection() const
{
    // Looked up by address on every call, so no connection pointer is held here that could go
    // stale.
    return ServerConnectionManager::getConnection(tableModel->IP_Port);
}

void TableController::log(const QString&) const { }

// All three ids must agree; the sync and event methods use this to ignore messages meant for
// another table.
bool TableController::idsMatch(qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID) const
{
    const TableModel& m = *tableModel;
    return m.gameTypeID == gameTypeID && m.gameTourneyID == gameTourneyID && m.tableID == tableID;
}

// May release the last reference to this controller, so a caller that touches members afterwards
// must hold its own, as leave() does.
void TableController::detach()
{
    setTableView(nullptr);
    TableControllerFactory::deleteController(this);
}

void TableController::leave()
{
    const auto self = weak_from_this().lock(); // the registry may have held the last reference
    detach();
    const TableModel& m = *tableModel;
    // Sent after detach(), so by the time listeners hear of the close this controller has no view;
    // the ids are still readable because self keeps the model alive.
    TableRequests::instance().ringGame_leaveTable(m.IP_Port, m.gameTypeID, m.gameTourneyID, m.tableID);
    TableEvents::closeTableFromPlayer(m);
}

void TableController::closeTableFromAdmin(bool isShowDialogCloseMessage)
{
    // Holds the controller through detach() and both events, which read its model. Unlike leave(),
    // no leave request goes to the server.
    const auto self = weak_from_this().lock();
    detach();
    TableEvents::closeTableFromAdmin(*tableModel, isShowDialogCloseMessage);
    TableEvents::notHerosTurnOnTable(*tableModel);
}

bool TableController::eventNumberStuff(qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID, qint32 eventNumber)
{
    if (!idsMatch(gameTypeID, gameTourneyID, tableID))
        return false;
    TableModel& m = *tableModel;
    // Numbers run up to EVENT_NUMBER_MAX and then wrap to 0. With 41 stored, 42 is accepted; 44 is
    // refused and 41 stays stored, so 45 is refused too until a snapshot sets a new number.
    const int expected = m.eventNumber == TableModel::EVENT_NUMBER_MAX ? 0 : m.eventNumber + 1;
    if (eventNumber == expected) {
        m.eventNumber = eventNumber;
        return true;
    }
    // The message is dropped; the snapshot that answers replaces the whole state.
    // A burst of messages behind one gap asks once: each request costs the server
    // a whole snapshot. An unanswered request is repeated after a while.
    m.isTableSyncedYet = false;
    const double now = TableClock::nowMs();
    // A negative time means no request is pending. If the clock has gone back behind the stored
    // time, the wait is ignored and a new request goes out at once; otherwise it could block for
    // as long as the clock was set back.
    if (m_resyncRequestedAtMs >= 0 && now >= m_resyncRequestedAtMs && now - m_resyncRequestedAtMs < RESYNC_RETRY_MS)
        return false;
    m_resyncRequestedAtMs = now;
    TableRequests::instance().sync(m.IP_Port, m.gameTypeID, m.gameTourneyID, m.tableID);
    return false;
}

void TableController::syncTableStuff(qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID, qint32 eventNumber,
                                     qint32 seatsTurn, qint32 dealerButtonSeat, qint32 bigBlindSeat,
                                     qint32 smallBlindSeat, qint32 flopCard1, qint32 flopCard2, qint32 flopCard3,
                                     qint32 flopCard4, qint32 flopCard5, double pot, double rake, double currentBet,
                                     qint32 heroSeat, const QList<double>& pots, double handNumberCurrent,
                                     double handNumberPrevious, bool isAdsBeingShown, double msUntilNextHand,
                                     qint32 dealersChoiceGameTypeID)
{
    if (!idsMatch(gameTypeID, gameTourneyID, tableID))
        return;
    TableModel& m = *tableModel;
    // A seat number the model doesn't accept is stored as -1, so later code never has to deal with
    // a seat outside the table.
    const auto seatOrNone = [&m](qint32 seat) { return m.isSeatOrNone(seat) ? seat : -1; };
    // Numbering restarts from the snapshot: the next message accepted is the one after this
    // number.
    m.eventNumber = eventNumber;
    m.seatsTurn = seatOrNone(seatsTurn);
    m.dealerButtonSeat = seatOrNone(dealerButtonSeat);
    m.bigBlindSeat = seatOrNone(bigBlindSeat);
    m.smallBlindSeat = seatOrNone(smallBlindSeat);
    m.flopCard1 = TableModel::boardCard(flopCard1);
    m.flopCard2 = TableModel::boardCard(flopCard2);
    m.flopCard3 = TableModel::boardCard(flopCard3);
    m.flopCard4 = TableModel::boardCard(flopCard4);
    m.flopCard5 = TableModel::boardCard(flopCard5);
    m.pot = pot;
    m.rake = rake;
    m.currentBet = currentBet;
    // Must be set before the seats are synced, because syncSeatStuff compares each seat with it to
    // announce the hero's cards.
    m.heroSeat = seatOrNone(heroSeat);
    m.pots = pots;
    m.handNumberCurrent = handNumberCurrent;
    m.handNumberPrevious = handNumberPrevious;
    m.ads_isAdsBeingShown = isAdsBeingShown;
    // The server sends a remaining time; it's stored as a moment on the local clock. At 10000 ms
    // with 5000 ms left, the next hand begins at 15000.
    m.ads_timeWhenNextHandBegins = TableClock::nowMs() + msUntilNextHand;
    // In dealer's choice the number of cards follows the game now chosen, and syncSeatStuff reads
    // it afterwards. Other tables keep the number they have.
    if (GameConstants::isDealersChoice(m.gameTypeID)) {
        m.dealersChoice_gameTypeID = dealersChoiceGameTypeID;
        m.numberOfCardsDealtIn = GameConstants::getNumCardsToDeal(dealersChoiceGameTypeID);
    } else {
        m.dealersChoice_gameTypeID = -1;
    }
    if (view())
        TableEvents::turnOnTable(m);
}

void TableController::syncSeatStuff(qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID, qint32 seatNumber,
                                    const QString& nickname, double money, double chips, qint32 card1, qint32 card2,
                                    qint32 card3, qint32 card4, qint32 allIn, const std::optional<QString>& avatar,
                                    qint32 /*unused*/, bool isSittingIn, bool isLeaveAfterHand,
                                    bool isSittingOutAfterHand, bool isWaitForBB, bool isAutoPostBlinds,
                                    bool isMuckLosingHand, bool isAutoTopOff, bool isShowWinningHand)
{
    TableModel& m = *tableModel;
    // seatAt gives null for a seat it can't supply; such a record is dropped before any field
    // changes.
    SeatModel* s = m.seatAt(seatNumber);
    if (!s || !idsMatch(gameTypeID, gameTourneyID, tableID))
        return;
    s->money = money;
    s->chips = chips;
    s->nickname = nickname;
    s->isPlayerSeatedHere = true;
    s->isAllIn = allIn != 0;
    s->card1 = TableModel::holeCard(card1);
    s->card2 = TableModel::holeCard(card2);
    s->card3 = TableModel::holeCard(card3);
    s->card4 = TableModel::holeCard(card4);
    // The card flags follow the first two cards only; a mixed pair leaves them.
    if (s->card1 == -1 && s->card2 == -1) {
        // Two cards of -1 stand for a hand that is held but not shown; two of -2, in the next
        // branch, for no hand.
        s->isHasCards = true;
        s->isCardsExposed = false;
    } else if (s->card1 == -2 && s->card2 == -2) {
        s->isHasCards = false;
        s->isCardsExposed = false;
    } else if (TableModel::isCardValue(s->card1) && TableModel::isCardValue(s->card2)) {
        s->isHasCards = true;
        s->isCardsExposed = true;
    }
    s->isHeroFoldedCards = false;
    s->avatar = avatar;
    // A snapshot carries no last action, so only all-in can be restored and any earlier action is
    // cleared.
    s->actionID = s->isAllIn ? SeatModel::action_ALLIN : SeatModel::action_NONE;
    s->isSittingIn = isSittingIn;
    s->isLeaveAfterHand = isLeaveAfterHand;
    s->isSittingOutAfterHand = isSittingOutAfterHand;
    s->isWaitForBB = isWaitForBB;
    s->isAutoPostBlinds = isAutoPostBlinds;
    s->isMuckLosingHand = isMuckLosingHand;
    s->isAutoTopOff = isAutoTopOff;
    s->isShowWinningHand = isShowWinningHand;
    if (seatNumber == m.heroSeat) {
        // The last two cards are passed on only when four are dealt; otherwise listeners get -1
        // for both.
        if (m.numberOfCardsDealtIn == 4)
            TableEvents::heroCardsSet(m, s->card1, s->card2, s->card3, s->card4);
        else
            TableEvents::heroCardsSet(m, s->card1, s->card2, -1, -1);
    }
}

void TableController::syncSeatStuff_ClearSeats(qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID,
                                               const QList<std::shared_ptr<SeatModel>>& seatsNotListed)
{
    if (!idsMatch(gameTypeID, gameTourneyID, tableID))
        return;
    // Null entries are seats the snapshot did list, and they're left alone.
    for (const auto& seat : seatsNotListed) {
        if (seat)
            seat->resetSeat();
    }
}

void TableController::tableSyncedNow()
{
    // Clears the pending request, so the next gap asks at once and doesn't wait out
    // RESYNC_RETRY_MS.
    m_resyncRequestedAtMs = -1;
    tableModel->isTableSyncedYet = true;
    // Every snapshot replaces the model, so the screen draws it even when the
    // table was in sync: otherwise it would show a state the model no longer has.
    if (ITableView* v = view())
        v->renderView();
}

void TableController::applySync(const SyncTableRecord& t, const QList<SyncSeatRecord>& seats)
{
    const auto self = weak_from_this().lock(); // listeners of the events below may close the table
    syncTableStuff(t.gameTypeID, t.gameTourneyID, t.tableID, t.eventNumber, t.seatsTurn, t.dealerButtonSeat,
                   t.bigBlindSeat, t.smallBlindSeat, t.flopCard1, t.flopCard2, t.flopCard3, t.flopCard4,
                   t.flopCard5, t.pot, t.rake, t.currentBet, t.heroSeat, t.pots, t.handNumberCurrent,
                   t.handNumberPrevious, t.isAdsBeingShown, t.msUntilNextHand, t.dealersChoiceGameTypeID);
    // A copy of the list that shares its seat objects: clearing an entry leaves the model's list
    // whole, while resetting a seat through it changes the model's own seat.
    QList<std::shared_ptr<SeatModel>> working = tableModel->seats;
    for (const SyncSeatRecord& r : seats) {
        // Checked before the working list is touched: a seat outside the table is skipped.
        if (!tableModel->isSeatIndex(r.seatNumber))
            continue;
        syncSeatStuff(t.gameTypeID, t.gameTourneyID, t.tableID, r.seatNumber, r.nickname, r.money, r.chips, r.card1,
                      r.card2, r.card3, r.card4, r.allIn, r.avatar, r.unused, r.isSittingIn, r.isLeaveAfterHand,
                      r.isSittingOutAfterHand, r.isWaitForBB, r.isAutoPostBlinds, r.isMuckLosingHand, r.isAutoTopOff,
                      r.isShowWinningHand);
        // Crosses the seat off. With seats 0 to 5 and records for 1 and 4, the entries left to
        // reset are 0, 2, 3 and 5.
        working[r.seatNumber] = nullptr;
    }
    syncSeatStuff_ClearSeats(t.gameTypeID, t.gameTourneyID, t.tableID, working);
    // Comes last, so the view is drawn from the finished state and not halfway through the seats.
    tableSyncedNow();
}

} // namespace felt
