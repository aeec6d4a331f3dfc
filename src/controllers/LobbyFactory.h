#pragma once

#include "controllers/Lobby.h"

#include <QHash>
#include <QList>
#include <QString>

#include <memory>

namespace felt {

// The process-wide registry of lobbies, one per room, keyed "<roomTypeID>:<roomID>".
// A screen may keep its lobby (shared) after the registry forgets it; it then holds
// lists that nothing fills any more.
class LobbyFactory {
public:
    LobbyFactory() = delete;

    static QString key(qint32 roomTypeID, qint32 roomID);

    // The room's lobby, created empty on first use.
    static std::shared_ptr<Lobby> createNewLobby(qint32 roomTypeID, qint32 roomID);
    // The room's lobby or null; never creates one.
    static std::shared_ptr<Lobby> getLobby(qint32 roomTypeID, qint32 roomID);
    static void removeLobby(qint32 roomTypeID, qint32 roomID);

    // A game server is gone: Lobby::remove on every lobby, in creation order.
    static void remove(const QString& IP_Port);
    // Empties every lobby, then forgets them all.
    static void clearAll();
    static void updateText();

    // The lobbies in creation order.
    static QList<std::shared_ptr<Lobby>> list();

    // Points the connection layer at this registry: a lost server's rows leave every
    // lobby, and a logout empties the joined tournaments.
    static void installNetworkHooks();
};

} // namespace felt
