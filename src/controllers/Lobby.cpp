/*
 * Passes each call on to the five game lists of one room, which are emptied or refreshed in place.
 */
#include "controllers/Lobby.h"

namespace felt {

Lobby::Lobby(qint32 roomTypeID, qint32 roomID)
    : roomTypeID(roomTypeID)
    , roomID(roomID)
{
}

bool Lobby::isMe(qint32 type, qint32 id) const
{
    return roomTypeID == type && roomID == id;
}

void Lobby::remove(const QString& IP_Port)
{
    ring.removeTables(IP_Port);
    fast.removeGames(IP_Port);
    sng.removeTourneys(IP_Port);
    mtt.removeTourneys(IP_Port);
    // LobbyFactory::remove reaches every lobby, so this list is emptied even where the lost server
    // had no rows.
    slotLotto.removeAll();
}

void Lobby::clearAll()
{
    ring.clear();
    fast.clear();
    sng.clear();
    mtt.clear();
    slotLotto.removeAll();
}

void Lobby::updateText()
{
    ring.updateText();
    fast.updateText();
    sng.updateText();
    mtt.updateText();
    slotLotto.updateText();
}

} // namespace felt
