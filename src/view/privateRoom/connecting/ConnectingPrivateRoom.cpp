/*
 * Shows a waiting title for a room and listens for the two replies, lobby view and finished view,
 * that can end the wait. Both handlers take the room id out of their reply and pass it to
 * replyFor, which ignores other rooms and chooses how to close. The callback in screenConfig gives
 * the screen its identity through setup(); the title, the tag and the matching of replies all rest
 * on it.
 */
#include "view/privateRoom/connecting/ConnectingPrivateRoom.h"

#include "Loc.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/PrivateRoomReportingResponses.h"
#include "events/responses/PrivateRoomResponses.h"
#include "view/helpers/screenManager/ScreenManager.h"

namespace felt {

ConnectingPrivateRoom::ConnectingPrivateRoom(QObject* parent)
    : RoomScreen(parent)
{
}

// Called here because a virtual call from a base destructor would no longer reach this class's
// dispose(), and its two unbinds would be skipped.
ConnectingPrivateRoom::~ConnectingPrivateRoom() { dispose(); }

QString ConnectingPrivateRoom::getTag(int roomTypeID, int roomID)
{
    return QStringLiteral("ConnectingPrivateRoom roomTypeID: %1 roomID: %2").arg(roomTypeID).arg(roomID);
}

QString ConnectingPrivateRoom::getGroupName(int roomTypeID) { return ScreenConfigGroupNames::getRoomTypeID(roomTypeID); }

ScreenConfigPtr ConnectingPrivateRoom::screenConfig(int roomTypeID, int roomID, const QString& roomName)
{
    return std::make_shared<ScreenConfig>(QStringLiteral("ConnectingPrivateRoomView"), getTag(roomTypeID, roomID),
        getGroupName(roomTypeID), false, [roomTypeID, roomID, roomName](QQuickItem* screen) {
            if (auto* logic = qobject_cast<ConnectingPrivateRoom*>(ScreenManager::logicOf(screen)))
                logic->setup(roomTypeID, roomID, roomName);
        });
}

void ConnectingPrivateRoom::setup(int roomTypeID, int roomID, const QString& roomName)
{
    m_roomTypeID = roomTypeID;
    m_roomID = roomID;
    m_roomName = roomName;
    emit setupChanged();
}

QString ConnectingPrivateRoom::title() const { return LocArg(QStringLiteral("ConnectingToX"), { m_roomName }); }

void ConnectingPrivateRoom::initialize()
{
    listenOnBuses();
    bindTyped<std::shared_ptr<PRIVATE_ROOM_VIEW_LOBBY_Response>>(LobbyEventDispatcher::PRIVATE_ROOM_VIEW_LOBBY,
        [this](const std::shared_ptr<PRIVATE_ROOM_VIEW_LOBBY_Response>& r) {
            // A reply without a room has no id to compare, so it is ignored and the screen goes on
            // waiting.
            if (r && r->room)
                replyFor(r->room->roomID);
        });
    bindTyped<std::shared_ptr<PRIVATE_ROOM_VIEW_FINISHED_Response>>(LobbyEventDispatcher::PRIVATE_ROOM_VIEW_FINISHED,
        [this](const std::shared_ptr<PRIVATE_ROOM_VIEW_FINISHED_Response>& r) {
            if (r && r->privateRoomFinishedListModel)
                replyFor(r->privateRoomFinishedListModel->roomID());
        });
}

// The room type is not compared: a room id names one room.
void ConnectingPrivateRoom::replyFor(qint32 roomID)
{
    if (roomID != m_roomID)
        return;
    // The reply's screen is in front now; when none could open, the group's
    // previous screen (else home) comes forward instead of an empty display.
    ScreenManager* sm = ScreenManager::instance();
    // If this view is still the current screen, nothing has opened over it and close() is used.
    // With another screen in front, or with no manager, it goes quietly.
    if (sm && sm->currentScreen() == view())
        close();
    else
        closeQuietly();
}

void ConnectingPrivateRoom::dispose()
{
    // An explicit dispose is followed by the destructor's call; this guard ends the second one
    // before anything is unbound again.
    if (isDisposed())
        return;
    unbind(LobbyEventDispatcher::PRIVATE_ROOM_VIEW_LOBBY);
    unbind(LobbyEventDispatcher::PRIVATE_ROOM_VIEW_FINISHED);
    RoomScreen::dispose();
}

} // namespace felt
