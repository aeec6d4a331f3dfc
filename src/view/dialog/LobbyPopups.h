#pragma once

#include "view/helpers/screenManager/ScreenConfig.h"

#include <QString>

namespace felt {

class ServerConnection;
struct LobbyTourneyGridRowModel;

// How the lobby lists open their pop-ups and screens, shared with the room lobbies.
namespace LobbyPopups {

// The detail dialogs of a long press: set up, then added as a centred modal pop-up.
QQuickItem* openRingGameLongPressDialog(int roomTypeID, int roomID, int gameTypeID, int tableID,
    const QString& tableName, bool isHost);
QQuickItem* openSNGLongPressDialog(const LobbyTourneyGridRowModel& row, bool isHost);
QQuickItem* openMTTLongPressDialog(const LobbyTourneyGridRowModel& row, bool isHost);

// Requests of the lobby lists and detail dialogs on a chosen connection.
void fastPoker_joinGamePopulateDialogRequest(ServerConnection* c, int gameTypeID, int gameID);
void privateRoom_shutdown_ringGame(ServerConnection* c, int roomTypeID, int roomID, int tableID);
void privateRoom_shutdown_SNG(ServerConnection* c, int roomTypeID, int roomID, int tournamentID);
void privateRoom_shutdown_MTT(ServerConnection* c, int roomTypeID, int roomID, int tournamentID);

ScreenConfigPtr handHistoryForPeriodConfig(int roomTypeID, int roomID, const QString& roomName);
ScreenConfigPtr leaderboardConfig(bool isCurrentMonth);

} // namespace LobbyPopups

} // namespace felt
