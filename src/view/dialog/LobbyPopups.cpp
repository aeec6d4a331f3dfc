/*
 * Opens the lobby's long-press dialogs through one shared template and forwards lobby requests on
 * a connection that the caller picks. The template fixes the order for the three dialogs: create
 * the view, find its logic, set it up, add it, then tell it that it is complete. The request
 * functions take both the socket and the player from the same connection, so a request goes out as
 * the player of that connection.
 */
#include "view/dialog/LobbyPopups.h"

#include "view/dialog/handHistory/HandHistoryForPeriod.h"
#include "view/lobby/leaderboard/LeaderboardView.h"

#include "models/LobbyTourneyGridRowModel.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "view/helpers/PopupManager.h"
#include "view/lobby/mtt/MTTLongPressDialog.h"
#include "view/lobby/ring/RingGameLongPressDialog.h"
#include "view/lobby/sng/SNGLongPressDialog.h"

namespace felt::LobbyPopups {

namespace {
// A pop-up view whose behaviour is its `logic`; set up before it is added.
template <class Logic, class Setup>
QQuickItem* open(const QString& typeName, Setup setup)
{
    PopupManager* pm = PopupManager::instance();
    QQuickItem* item = pm->createItem(typeName);
    if (!item)
        return nullptr;
    auto* logic = qobject_cast<Logic*>(item->property("logic").value<QObject*>());
    // A view whose `logic` is absent or of another type can't be set up, so it is discarded before
    // it reaches the pop-up layer and the caller gets null, just as when creation fails.
    if (!logic) {
        item->deleteLater();
        return nullptr;
    }
    // Setup comes before addPopUp, so the view already holds its values when it joins the display.
    // A setup that needs the pop-up to be on display belongs in creationComplete instead.
    setup(*logic);
    pm->addPopUp(item, true, true);
    logic->creationComplete();
    return item;
}
} // namespace

QQuickItem* openRingGameLongPressDialog(int roomTypeID, int roomID, int gameTypeID, int tableID,
    const QString& tableName, bool isHost)
{
    // Capturing by reference works because open calls the lambda before it returns; a deferred
    // call would find these parameters gone.
    return open<RingGameLongPressDialog>(QStringLiteral("RingGameLongPressDialogView"),
        [&](RingGameLongPressDialog& d) { d.setup(roomTypeID, roomID, gameTypeID, tableID, tableName, isHost); });
}

QQuickItem* openSNGLongPressDialog(const LobbyTourneyGridRowModel& r, bool isHost)
{
    // The row is read inside this call, field by field, and open keeps no reference to it.
    return open<SNGLongPressDialog>(QStringLiteral("SNGLongPressDialogView"), [&](SNGLongPressDialog& d) {
        d.setup(r.tournamentTypeID, r.tournamentID, r.roomTypeID, r.roomID, r.gameTypeID, r.tournamentState,
            r.tournamentName, r.IP_Port, r.entranceTypesString(), isHost);
    });
}

QQuickItem* openMTTLongPressDialog(const LobbyTourneyGridRowModel& r, bool isHost)
{
    return open<MTTLongPressDialog>(QStringLiteral("MTTLongPressDialogView"), [&](MTTLongPressDialog& d) {
        d.setup(r.tournamentTypeID, r.tournamentID, r.roomTypeID, r.roomID, r.gameTypeID, r.tournamentState,
            r.tournamentName, r.IP_Port, r.entranceTypesString(), isHost);
    });
}

void fastPoker_joinGamePopulateDialogRequest(ServerConnection* c, int gameTypeID, int gameID)
{
    // A null connection drops the request, and the void return gives the caller no sign of it. The
    // three shutdown requests below do the same.
    if (c)
        MessageDispatcher::fastPoker_joinGamePopulateDialogRequest(c->nio, c->playerID, gameTypeID, gameID);
}

void privateRoom_shutdown_ringGame(ServerConnection* c, int roomTypeID, int roomID, int tableID)
{
    if (c)
        MessageDispatcher::privateRoom_shutdown_ringGame(c->nio, c->playerID, roomTypeID, roomID, tableID);
}

void privateRoom_shutdown_SNG(ServerConnection* c, int roomTypeID, int roomID, int tournamentID)
{
    if (c)
        MessageDispatcher::privateRoom_shutdown_SNG(c->nio, c->playerID, roomTypeID, roomID, tournamentID);
}

void privateRoom_shutdown_MTT(ServerConnection* c, int roomTypeID, int roomID, int tournamentID)
{
    if (c)
        MessageDispatcher::privateRoom_shutdown_MTT(c->nio, c->playerID, roomTypeID, roomID, tournamentID);
}

ScreenConfigPtr handHistoryForPeriodConfig(int roomTypeID, int roomID, const QString& roomName)
{
    return HandHistoryForPeriod::screenConfig(roomTypeID, roomID, roomName);
}

ScreenConfigPtr leaderboardConfig(bool isCurrentMonth) { return LeaderboardView::screenConfig(isCurrentMonth); }

} // namespace felt::LobbyPopups
