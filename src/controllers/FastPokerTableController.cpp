/*
 * Keeps one controller for a pool while its model moves from table to table. openTableController
 * finds or creates it, and the init_ methods re-target the model through openTable, which also
 * unbinds the screen. Later updates go to the model first and then to the screen, if one is bound.
 * closeGame and leave end the controller's work by detaching it before they raise their events.
 */
#include "controllers/FastPokerTableController.h"

#include "controllers/TableControllerFactory.h"
#include "controllers/TableEvents.h"
#include "controllers/TableRequests.h"
#include "interfaces/IFastPokerTableView.h"

#include <utility>

namespace felt {

FastPokerTableController::FastPokerTableController(const QString& IP_Port, qint32 roomTypeID, qint32 roomID,
                                                   qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID,
                                                   qint32 maxTablePlayers, qint32 numberOfCardsDealtIn,
                                                   const QString& name)
    : TableController(IP_Port, roomTypeID, roomID, gameTypeID, gameTourneyID, tableID, maxTablePlayers,
                      numberOfCardsDealtIn)
    , gameName(name)
{
}

std::shared_ptr<FastPokerTableController> FastPokerTableController::openTableController(
    const QString& IP_Port, qint32 roomTypeID, qint32 roomID, qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID,
    qint32 maxTablePlayers, qint32 numberOfCardsDealtIn, const QString& gameName)
{
    // For a match the other arguments go unused: the controller keeps the name, seat limit and
    // card count it was created with, and its table id changes later, through openTable or a
    // transition-out.
    if (auto existing = TableControllerFactory::getController(gameTypeID, gameTourneyID, -1)) {
        // Another server's notice never re-targets this server's pool.
        if (existing->getIP_Port() != IP_Port)
            return nullptr;
        return std::dynamic_pointer_cast<FastPokerTableController>(existing);
    }
    auto created = std::make_shared<FastPokerTableController>(IP_Port, roomTypeID, roomID, gameTypeID, gameTourneyID,
                                                              tableID, maxTablePlayers, numberOfCardsDealtIn,
                                                              gameName);
    TableControllerFactory::addController(created);
    return created;
}

IFastPokerTableView* FastPokerTableController::getFastPokerTableView() const
{
    return dynamic_cast<IFastPokerTableView*>(getTableView());
}

// Does nothing, so text logged through this controller is dropped.
void FastPokerTableController::log(const QString&) const { }

void FastPokerTableController::openTable(int state, qint32 tableID, qint32 heroSeat, const QString& nickname,
                                         const std::optional<QString>& avatar, double money)
{
    TableModel& m = *tableModel;
    // Unbound first, so the old table's screen isn't the one that gets the new table's updates. A
    // transition-in remembered for the former table is dropped as well.
    setTableView(nullptr);
    unboundTransitionIn = false;
    openTableState = state;
    heroNickname = nickname;
    heroAvatar = avatar;
    heroMoney = money;
    m.clearBoard();
    m.tableID = tableID;
    // A seat the model doesn't accept is stored as -1. The waiting and sitting-out states bring no
    // seat and skip this assignment.
    if (state == OPEN_TABLE_PLAY || state == OPEN_TABLE_RECONNECT)
        m.heroSeat = m.isSeatOrNone(heroSeat) ? heroSeat : -1;
    m.eventNumber = 0; // the new table's first numbered event carries 1
    m.isTableSyncedYet = false;
    forgetResyncRequest();
    // Only a play notice fills the hero's seat from its arguments; a reconnect sets the seat index
    // and leaves the seat's own fields alone.
    if (state == OPEN_TABLE_PLAY) {
        if (SeatModel* s = m.seatAt(m.heroSeat)) {
            s->money = money;
            s->nickname = nickname;
            s->avatar = avatar;
            s->isPlayerSeatedHere = true;
        }
    }
}

void FastPokerTableController::init_TablePlay(qint32 tableID, qint32 heroSeat, const QString& nickname,
                                              const std::optional<QString>& avatar, double money)
{
    openTable(OPEN_TABLE_PLAY, tableID, heroSeat, nickname, avatar, money);
}

void FastPokerTableController::init_TableReconnect(qint32 tableID, qint32 heroSeat, const QString& nickname,
                                                   const std::optional<QString>& avatar, double money)
{
    openTable(OPEN_TABLE_RECONNECT, tableID, heroSeat, nickname, avatar, money);
}

void FastPokerTableController::init_WaitingForPlayers(qint32 tableID, const QString& nickname,
                                                      const std::optional<QString>& avatar, double money)
{
    openTable(OPEN_TABLE_WAITING_FOR_PLAYERS, tableID, -1, nickname, avatar, money);
}

void FastPokerTableController::init_TableSittingOut(qint32 tableID, const QString& nickname,
                                                    const std::optional<QString>& avatar, double money)
{
    openTable(OPEN_TABLE_SITTING_OUT, tableID, -1, nickname, avatar, money);
}

void FastPokerTableController::fastPoker_fastFoldEnableDisable(bool enabled)
{
    // Without a hero seat the call is dropped, screen included, unlike controls_settings, which
    // still tells the screen.
    SeatModel* hero = tableModel->seatAt(tableModel->heroSeat);
    if (!hero)
        return;
    hero->isFastFoldEnabled = enabled;
    if (auto* v = getFastPokerTableView())
        v->controls_fastFoldEnabled(enabled);
}

void FastPokerTableController::fastPoker_initTransitionIn()
{
    if (auto* v = getFastPokerTableView())
        v->init_transitionIn();
    else
        unboundTransitionIn = true;
}

bool FastPokerTableController::takeUnboundTransitionIn()
{
    return std::exchange(unboundTransitionIn, false);
}

void FastPokerTableController::fastPoker_initTransitionOut(qint32 tableID)
{
    // The hero is leaving this table, so a transition-in not yet played must not reach a screen
    // bound later.
    unboundTransitionIn = false;
    tableModel->tableID = tableID;
    if (auto* v = getFastPokerTableView())
        v->init_transitionOut();
}

void FastPokerTableController::controls_settings(bool autoTopOff, bool secondSetting, bool sittingOut,
                                                 bool sitOutAfterHand)
{
    if (SeatModel* hero = tableModel->seatAt(tableModel->heroSeat)) {
        hero->isAutoTopOff = autoTopOff;
        // Stored inverted: sittingOut true makes isSittingIn false. secondSetting is passed to the
        // screen only and has no place in the model.
        hero->isSittingIn = !sittingOut;
        hero->isSittingOutAfterHand = sitOutAfterHand;
    }
    if (auto* v = getFastPokerTableView())
        v->controls_settings(autoTopOff, secondSetting, sittingOut, sitOutAfterHand);
}

void FastPokerTableController::closeGame()
{
    // Holds a reference until the method returns, since detach() may release the last other owner
    // while tableModel is still needed below. lock() gives null instead of throwing when no
    // shared_ptr owns the object.
    const auto self = weak_from_this().lock();
    detach();
    TableEvents::fastPokerCloseGame(*tableModel);
}

void FastPokerTableController::leave()
{
    const auto self = weak_from_this().lock();
    detach();
    const TableModel& m = *tableModel;
    // The step closeGame lacks: here the player leaves, so the server is told before the table
    // events go out.
    TableRequests::instance().fastPoker_leaveGame(m.IP_Port, m.gameTypeID, m.gameTourneyID);
    TableEvents::fastPokerCloseTableFromPlayer(m);
    TableEvents::notHerosTurnOnTable(m);
}

void FastPokerTableController::handNumbers(double current, double /*previous: the hero's own history counts*/)
{
    // The list isn't cleared on a table change, so the previous hand may come from another table.
    // After 101, 102 and 103 the size is 3 and index 1 gives 102. On the first call
    // handNumberPrevious keeps its value.
    handNumbersArray.append(current);
    if (handNumbersArray.size() >= 2)
        tableModel->handNumberPrevious = handNumbersArray[handNumbersArray.size() - 2];
    tableModel->handNumberCurrent = current;
    if (ITableView* v = getTableView())
        v->controls_handNumbers(tableModel->handNumberCurrent, tableModel->handNumberPrevious);
}

} // namespace felt
