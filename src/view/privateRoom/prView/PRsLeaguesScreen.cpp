/*
 * Asks the server for the player's rooms and leagues, keeps the reply, and turns it into rows for
 * QML. creationComplete() starts load(), and the answer arrives later as a lobby event, at the
 * handler that initialize() binds. When a room closes, its row is dropped without a new request.
 * rows() and rowTapped() both read m_rooms, so a row index means the same thing in QML and here.
 */
#include "view/privateRoom/prView/PRsLeaguesScreen.h"

#include "constants/GameConstants.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/PrivateRoomResponses.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/network/NetworkHelper.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/privateRoom/dialogs/PRViewInvites.h"
#include "view/privateRoom/finished/PRsLeaguesFinishedScreen.h"

#include <QVariantMap>

namespace felt {

PRsLeaguesScreen::PRsLeaguesScreen(QObject* parent)
    : RoomScreen(parent)
{
}

PRsLeaguesScreen::~PRsLeaguesScreen() { dispose(); }

ScreenConfigPtr PRsLeaguesScreen::screenConfig()
{
    return std::make_shared<ScreenConfig>(QStringLiteral("PRsLeaguesScreenView"), getTag(), getGroupName(), true);
}

void PRsLeaguesScreen::initialize()
{
    listenOnBuses();
    bindTyped<std::shared_ptr<PrivateRooms_GetList_Response>>(LobbyEventDispatcher::PRIVATE_ROOM_GET_LIST_BOTH,
        [this](const std::shared_ptr<PrivateRooms_GetList_Response>& r) {
            // The event carries a shared pointer while the handler takes a reference, so a null
            // reply has to stop here.
            if (r)
                lobbyEvent_PRIVATE_ROOM_GET_LIST_BOTH(*r);
        });
    bindTyped<qint32>(LobbyEventDispatcher::PRIVATE_ROOM_ROOM_CLOSED,
        [this](qint32 id) { lobbyEvent_PRIVATE_ROOM_ROOM_CLOSED(id); });
}

void PRsLeaguesScreen::creationComplete()
{
    RoomScreen::creationComplete();
    load();
}

void PRsLeaguesScreen::dispose()
{
    // The destructor calls this too, so a screen already disposed of must not unbind a second
    // time.
    if (isDisposed())
        return;
    unbind(LobbyEventDispatcher::PRIVATE_ROOM_GET_LIST_BOTH);
    unbind(LobbyEventDispatcher::PRIVATE_ROOM_ROOM_CLOSED);
    RoomScreen::dispose();
}

void PRsLeaguesScreen::load()
{
    setCurrentStateVesk(QStringLiteral("loading"));
    ServerConnection* c = NetworkHelper::loggedInConnection();
    if (!c)
        return;
    MessageDispatcher::privateRooms_getList_both(c->nio, c->playerID);
}

void PRsLeaguesScreen::lobbyEvent_PRIVATE_ROOM_GET_LIST_BOTH(const PrivateRooms_GetList_Response& r)
{
    m_inviteCode = r.inviteCode;
    m_rooms.clear();
    // Entries without a room are dropped on the way in. The close handler, rows() and rowTapped()
    // rely on that and dereference row->room unchecked.
    for (const auto& row : r.rooms)
        if (row && row->room)
            m_rooms.append(row);
    m_roomsNum = int(m_rooms.size());
    m_invitesUnread = r.invitesUnread;
    emit listChanged();
    // The state changes last, so a view that switches to its loaded look finds the new rows
    // already announced.
    setCurrentStateVesk(QStringLiteral("loaded"));
}

void PRsLeaguesScreen::lobbyEvent_PRIVATE_ROOM_ROOM_CLOSED(qint32 roomID)
{
    const auto before = m_rooms.size();
    m_rooms.removeIf([roomID](const auto& row) { return row->room->roomID == roomID; });
    // A close is announced for any room, not just those listed. With rooms 3 and 9 held, closing 7
    // leaves the size at 2 and the view is not told to rebuild.
    if (m_rooms.size() != before)
        emit listChanged();
}

QVariantList PRsLeaguesScreen::rows() const
{
    QVariantList out;
    for (const auto& row : m_rooms)
        out.append(QVariantMap{ { QStringLiteral("roomID"), QString::number(row->room->roomID) },
            { QStringLiteral("type"), GameConstants::getRoomTypeIDString(row->room->roomTypeID) },
            { QStringLiteral("roomName"), row->room->roomName },
            { QStringLiteral("hostOrPlayer"), row->hostOrPlayer } });
    return out;
}

void PRsLeaguesScreen::rowTapped(int row)
{
    // The index comes from QML, and the list may have shrunk since the row was drawn.
    if (row < 0 || row >= m_rooms.size())
        return;
    LobbyEventDispatcher::dispatch_VIEW_PRIVATE_ROOM_VIEW(m_rooms[row]->room);
}

void PRsLeaguesScreen::openCreate()
{
    PopupManager::instance()->pop(QStringLiteral("CreatePRLeagueChooseDialogView"), {}, true, true);
}

void PRsLeaguesScreen::openInvites()
{
    if (ScreenManager* sm = ScreenManager::instance())
        sm->open(PRViewInvites::screenConfig());
}

void PRsLeaguesScreen::openFinished()
{
    if (ScreenManager* sm = ScreenManager::instance())
        sm->open(PRsLeaguesFinishedScreen::screenConfig());
}

} // namespace felt
