/*
 * Turns lobby events into private-room screens, pop-ups and requests. Entering a room takes two
 * steps: enterRoom opens a waiting screen and sends the view request, then a lobby or finished
 * event opens the screen that shows the room. The handlers keep no state between events; what they
 * need comes from the event's record and from the ScreenManager looked up at that moment.
 */
#include "view/privateRoom/PrivateRoomOpeners.h"

#include "Loc.h"
#include "constants/GameConstants.h"
#include "events/EventListener.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/PrivateRoomReportingResponses.h"
#include "events/responses/PrivateRoomResponses.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "privateRoom/PRAddChipsDialogHelperModel.h"
#include "util/Utils.h"
#include "view/helpers/UIHelper.h"
#include "view/helpers/network/NetworkHelper.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/privateRoom/chipsAdd/RoomChipsDialog.h"
#include "view/privateRoom/connecting/ConnectingPrivateRoom.h"
#include "view/privateRoom/dialogs/PRViewInvites.h"
#include "view/privateRoom/lobby/PRLobbyScreen.h"
#include "view/privateRoom/prFinishedView/PRFinishedView.h"
#include "view/privateRoom/prView/PRsLeaguesScreen.h"

#include <QLoggingCategory>

namespace felt {

namespace {
// With the threshold at warning, the debug lines below stay silent unless logging rules enable
// this category.
Q_LOGGING_CATEGORY(lcRoomRoad, "felt.view.privateRoom", QtWarningMsg)

void enterRoom(const std::shared_ptr<PrivateRoomModel>& room)
{
    // Each check in this function comes before the waiting screen opens, so an event that fails
    // one leaves the shown screen as it was.
    ScreenManager* sm = ScreenManager::instance();
    if (!room || !sm)
        return;
    // Only rooms and leagues have a group to open in.
    if (room->roomTypeID != GameConstants::ROOM_TYPE____PRIVATE_ROOM
        && room->roomTypeID != GameConstants::ROOM_TYPE____LEAGUE) {
        // The type is tested here as well as in openLobby, because a waiting screen opened for
        // another type would have no lobby to lead to.
        qCDebug(lcRoomRoad) << "no room screens for room type" << room->roomTypeID;
        return;
    }
    // Fetched before opening the screen: without a connection no request could be sent, and the
    // waiting screen would wait for nothing.
    ServerConnection* c = NetworkHelper::loggedInConnection();
    if (!c)
        return;
    // The waiting screen listens before the request can be answered.
    sm->open(ConnectingPrivateRoom::screenConfig(room->roomTypeID, room->roomID, room->roomName));
    // Type and ID go together, the same pair the waiting screen was given, so the screen and the
    // request speak of the same room.
    MessageDispatcher::privateRooms_view(c->nio, c->playerID, room->roomTypeID, room->roomID);
}

// The reply's own room type picks the screen, not the type that was asked for, so this works
// without knowing which request led here.
void openLobby(const std::shared_ptr<PRIVATE_ROOM_VIEW_LOBBY_Response>& r)
{
    ScreenManager* sm = ScreenManager::instance();
    if (!r || !r->room || !sm)
        return;
    switch (r->room->roomTypeID) {
    case GameConstants::ROOM_TYPE____PRIVATE_ROOM: sm->open(PRLobbyScreen::screenConfig(r)); break;
    case GameConstants::ROOM_TYPE____LEAGUE: sm->open(LeagueLobbyScreen::screenConfig(r)); break;
    // Nothing is opened or closed here, so the current screen stays.
    default: qCDebug(lcRoomRoad) << "no lobby for room type" << r->room->roomTypeID;
    }
}

// The shared rooms-and-leagues group is always searched along with the given one. For LEAGUES the
// search covers LEAGUES and PRIVATE_ROOMS_AND_LEAGUES, so an open private-room screen is not
// brought forward; the combined list is the fallback.
void openGroup(const QString& group)
{
    if (ScreenManager* sm = ScreenManager::instance())
        sm->openGroup({ group, ScreenConfigGroupNames::PRIVATE_ROOMS_AND_LEAGUES }, PRsLeaguesScreen::screenConfig());
}
} // namespace

void bindPrivateRoomOpeners(EventListener& root)
{
    using LED = LobbyEventDispatcher;
    root.bindTyped<std::shared_ptr<PrivateRoomModel>>(LED::VIEW_PRIVATE_ROOM_VIEW, enterRoom);
    root.bindTyped<std::shared_ptr<PRIVATE_ROOM_VIEW_LOBBY_Response>>(LED::PRIVATE_ROOM_VIEW_LOBBY, openLobby);
    root.bindTyped<std::shared_ptr<PRIVATE_ROOM_VIEW_FINISHED_Response>>(LED::PRIVATE_ROOM_VIEW_FINISHED,
        [](const std::shared_ptr<PRIVATE_ROOM_VIEW_FINISHED_Response>& r) {
            // A kept view of that room comes to the front; it refills itself from the reply.
            ScreenManager* sm = ScreenManager::instance();
            ScreenConfigPtr config = PRFinishedView::screenConfig(r);
            // A config without a group has nowhere to open, so it is treated like no config at
            // all.
            if (!config || config->groupName.isEmpty() || !sm) {
                // The handler also gets here with an empty reply, hence the -1 in place of a room
                // ID.
                qCDebug(lcRoomRoad) << "no finished view for room" << (r ? r->roomID() : -1);
                return;
            }
            sm->open(config);
        });
    // These two events carry no record, so the group is fixed by which event fired.
    root.bindSimple(LED::VIEW_PRIVATE_ROOMS_VIEW, [] { openGroup(ScreenConfigGroupNames::PRIVATE_ROOMS); });
    root.bindSimple(LED::VIEW_LEAGUES_VIEW, [] { openGroup(ScreenConfigGroupNames::LEAGUES); });
    root.bindTyped<std::shared_ptr<PrivateRooms_invitedNotification_Response>>(LED::PRIVATE_ROOM_INVITED_NOTIFICATION,
        [](const std::shared_ptr<PrivateRooms_invitedNotification_Response>& r) {
            // The message below needs the room's type and name, so an invitation without a room
            // shows no alert.
            if (!r || !r->room)
                return;
            UIHelper::alert_YesNoCustomButtons(LocArg(QStringLiteral("PRIVATE_ROOM_INVITED_NOTIFICATION"),
                                                   { GameConstants::getRoomTypeIDString(r->room->roomTypeID),
                                                       r->room->roomName }),
                Loc(QStringLiteral("Invite")),
                [](bool yes) {
                    // Looked up when the player answers, not when the alert opens, since any time
                    // may pass in between. An answer of no opens nothing.
                    if (ScreenManager* sm = ScreenManager::instance(); yes && sm)
                        sm->open(PRViewInvites::screenConfig());
                },
                Loc(QStringLiteral("ViewInvites")), Loc(QStringLiteral("Close")));
        });
    // A shortage of gold is told by the store's insufficient-gold notice.
    // The add-chips popup of the asking viewer's role.
    root.bindTyped<std::shared_ptr<PRAddChipsDialogHelperModel>>(LED::PRIVATE_ROOM_ADD_CHIPS_DIALOG_POP,
        [](const std::shared_ptr<PRAddChipsDialogHelperModel>& m) {
            // The role passed on is the one in the model, so whoever dispatches the event must
            // fill in the asking viewer's role.
            if (m)
                openAddChipsDialog(m->roomTypeID, m->roomID, m->nickname, m->addPlayerID, m->roleID);
        });
}

} // namespace felt
