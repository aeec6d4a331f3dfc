/*
 * Turns a table model's identity into a freshly allocated response and hands it to one of
 * LobbyEventDispatcher's dispatch functions. Two private helpers build the payloads that several
 * events share: a short one with game type, tourney and table, and a longer one that adds the
 * room. Nothing is kept between calls, and the model is only read.
 */
#include "controllers/TableEvents.h"

#include "events/LobbyEventDispatcher.h"
#include "events/responses/CloseTableFromAdminResponse.h"
#include "events/responses/CloseTableFromPlayerResponse.h"
#include "events/responses/HeroCardsSetResponse.h"
#include "models/TableModel.h"

#include <memory>

namespace felt::TableEvents {

namespace {
std::shared_ptr<GameIDResponse> idsOf(const TableModel& m)
{
    return std::make_shared<GameIDResponse>(m.gameTypeID, m.gameTourneyID, m.tableID);
}

// The table ID is a parameter and not read from the model, because fastPokerCloseGame puts -1 in
// its place.
std::shared_ptr<CloseTableFromPlayerResponse> closeRecord(const TableModel& m, qint32 tableID)
{
    return std::make_shared<CloseTableFromPlayerResponse>(m.roomTypeID, m.roomID, m.gameTypeID, m.gameTourneyID,
                                                          tableID);
}
} // namespace

void heroCardsSet(const TableModel& m, qint32 card1, qint32 card2, qint32 card3, qint32 card4)
{
    LobbyEventDispatcher::dispatchGameSpecificEvent_HERO_CARDS_SET(std::make_shared<HeroCardsSetResponse>(
        m.gameTypeID, m.gameTourneyID, m.tableID, card1, card2, card3, card4));
}

void turnOnTable(const TableModel& m)
{
    // Without the -1 test, a heroSeat of -1 would match a seatsTurn of -1 and raise the hero's
    // event. With both at 3 the hero's event goes out; with both at -1, the other one.
    if (m.heroSeat != -1 && m.seatsTurn == m.heroSeat)
        LobbyEventDispatcher::dispatchGameSpecificEvent_HEROS_TURN_ON_TABLE(idsOf(m));
    else
        LobbyEventDispatcher::dispatchGameSpecificEvent_NOT_HEROS_TURN_ON_TABLE(idsOf(m));
}

void notHerosTurnOnTable(const TableModel& m)
{
    LobbyEventDispatcher::dispatchGameSpecificEvent_NOT_HEROS_TURN_ON_TABLE(idsOf(m));
}

void closeTableFromPlayer(const TableModel& m)
{
    LobbyEventDispatcher::dispatchGameSpecificEvent_CLOSE_TABLE_FROM_PLAYER(closeRecord(m, m.tableID));
}

void closeTableFromAdmin(const TableModel& m, bool isShowDialogCloseMessage)
{
    LobbyEventDispatcher::dispatch_CLOSE_TABLE_FROM_ADMIN(std::make_shared<CloseTableFromAdminResponse>(
        m.roomTypeID, m.roomID, m.gameTypeID, m.gameTourneyID, m.tableID, isShowDialogCloseMessage));
}

void fastPokerCloseTableFromPlayer(const TableModel& m)
{
    LobbyEventDispatcher::dispatch_FAST_POKER_CLOSE_TABLE_FROM_PLAYER(closeRecord(m, m.tableID));
}

void fastPokerCloseGame(const TableModel& m)
{
    LobbyEventDispatcher::dispatch_FAST_POKER_CLOSE_GAME(closeRecord(m, -1));
}

} // namespace felt::TableEvents
