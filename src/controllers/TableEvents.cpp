#include "controllers/TableEvents.h"

#include "events/LobbyEventDispatcher.h"
#include "events/responses/CloseTableFromAdminResponse.h"
#include "events/responses/CloseTableFromPlayerResponse.h"
#include "events/responses/HeroCardsSetResponse.h"
#include "models/TableModel.h"

#include <memory>

namespace felt::TableEvents {

namespace {
void toTable(const QString& event, const std::shared_ptr<GameIDResponse>& ids)
{
    LobbyEventDispatcher::dispatchGameSpecificEvent(event, EventPayload(ids), ids->gameTypeID, ids->gameTourneyID,
                                                    ids->tableID);
}

std::shared_ptr<GameIDResponse> idsOf(const TableModel& m)
{
    return std::make_shared<GameIDResponse>(m.gameTypeID, m.gameTourneyID, m.tableID);
}

std::shared_ptr<CloseTableFromPlayerResponse> closeRecord(const TableModel& m, qint32 tableID)
{
    return std::make_shared<CloseTableFromPlayerResponse>(m.roomTypeID, m.roomID, m.gameTypeID, m.gameTourneyID,
                                                          tableID);
}
} // namespace

void heroCardsSet(const TableModel& m, qint32 card1, qint32 card2, qint32 card3, qint32 card4)
{
    auto record = std::make_shared<HeroCardsSetResponse>(m.gameTypeID, m.gameTourneyID, m.tableID, card1, card2,
                                                         card3, card4);
    LobbyEventDispatcher::dispatchGameSpecificEvent(QStringLiteral("HERO_CARDS_SET"), EventPayload(record),
                                                    m.gameTypeID, m.gameTourneyID, m.tableID);
}

void turnOnTable(const TableModel& m)
{
    const bool herosTurn = m.heroSeat != -1 && m.seatsTurn == m.heroSeat;
    toTable(herosTurn ? QStringLiteral("HEROS_TURN_ON_TABLE") : QStringLiteral("NOT_HEROS_TURN_ON_TABLE"), idsOf(m));
}

void notHerosTurnOnTable(const TableModel& m)
{
    toTable(QStringLiteral("NOT_HEROS_TURN_ON_TABLE"), idsOf(m));
}

void closeTableFromPlayer(const TableModel& m)
{
    auto record = closeRecord(m, m.tableID);
    LobbyEventDispatcher::dispatchGameSpecificEvent(QStringLiteral("CLOSE_TABLE_FROM_PLAYER"), EventPayload(record),
                                                    record->gameTypeID, record->gameTourneyID, record->tableID);
}

void closeTableFromAdmin(const TableModel& m, bool isShowDialogCloseMessage)
{
    auto record = std::make_shared<CloseTableFromAdminResponse>(m.roomTypeID, m.roomID, m.gameTypeID, m.gameTourneyID,
                                                                m.tableID, isShowDialogCloseMessage);
    LobbyEventDispatcher::dispatchEvent(QStringLiteral("CLOSE_TABLE_FROM_ADMIN"), EventPayload(record));
}

void fastPokerCloseTableFromPlayer(const TableModel& m)
{
    LobbyEventDispatcher::dispatchEvent(QStringLiteral("FAST_POKER_CLOSE_TABLE_FROM_PLAYER"),
                                        EventPayload(closeRecord(m, m.tableID)));
}

void fastPokerCloseGame(const TableModel& m)
{
    LobbyEventDispatcher::dispatchEvent(QStringLiteral("FAST_POKER_CLOSE_GAME"), EventPayload(closeRecord(m, -1)));
}

} // namespace felt::TableEvents
