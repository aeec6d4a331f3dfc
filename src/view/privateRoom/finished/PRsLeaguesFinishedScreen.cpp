/*
 * Shows lists of ended rooms in two variants that share one flow. The base screen binds its list
 * event, requests the list once it is created, keeps the usable rows of the reply and dispatches a
 * tapped room to be viewed. PRsFinished changes the event, the request, the reply filter and the
 * final state, and limits the list to one room type.
 */
#include "view/privateRoom/finished/PRsLeaguesFinishedScreen.h"

#include "constants/GameConstants.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/PrivateRoomResponses.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "view/helpers/network/NetworkHelper.h"
#include "view/helpers/screenManager/ScreenManager.h"

#include <QVariantMap>

namespace felt {

PRsLeaguesFinishedScreen::PRsLeaguesFinishedScreen(QObject* parent)
    : RoomScreen(parent)
{
}

PRsLeaguesFinishedScreen::~PRsLeaguesFinishedScreen() { dispose(); }

ScreenConfigPtr PRsLeaguesFinishedScreen::screenConfig()
{
    return std::make_shared<ScreenConfig>(
        QStringLiteral("PRsLeaguesFinishedScreenView"), getTag(), getGroupName(), true);
}

QStringList PRsLeaguesFinishedScreen::closeGroups() const
{
    // The combined list spans rooms and leagues, so it names their separate groups besides the
    // shared one.
    return { ScreenConfigGroupNames::PRIVATE_ROOMS_AND_LEAGUES, ScreenConfigGroupNames::PRIVATE_ROOMS,
        ScreenConfigGroupNames::LEAGUES };
}

void PRsLeaguesFinishedScreen::initialize()
{
    listenOnBuses();
    bindTyped<std::shared_ptr<PrivateRooms_ViewFinished_Response>>(
        listEvent(),
        [this](const std::shared_ptr<PrivateRooms_ViewFinished_Response>& r) {
            // The base accepts any reply of its event; PRsFinished refuses those for another room
            // type.
            if (!r || !accepts(*r))
                return;
            m_rooms.clear();
            for (const auto& row : r->rooms)
                if (row && row->room)
                    m_rooms.append(row);
            // Set before the signal, because rows and isNoRecords are both read again on it.
            m_noRecords = m_rooms.isEmpty();
            emit listChanged();
            setCurrentStateVesk(loadedState());
        });
}

void PRsLeaguesFinishedScreen::creationComplete()
{
    RoomScreen::creationComplete();
    load();
}

void PRsLeaguesFinishedScreen::dispose()
{
    if (isDisposed())
        return;
    unbind(listEvent());
    RoomScreen::dispose();
}

void PRsLeaguesFinishedScreen::load()
{
    setCurrentStateVesk(QStringLiteral("loading"));
    if (ServerConnection* c = NetworkHelper::loggedInConnection())
        sendRequest(c);
}

QString PRsLeaguesFinishedScreen::listEvent() const { return LobbyEventDispatcher::PRIVATE_ROOM_VIEW_FINISHED_LIST_BOTH; }

void PRsLeaguesFinishedScreen::sendRequest(ServerConnection* c)
{
    MessageDispatcher::privateRooms_viewFinished_list_both(c->nio, c->playerID);
}

PRsFinished::PRsFinished(QObject* parent)
    : PRsLeaguesFinishedScreen(parent)
{
    // Fills the label for the default type, so the object is consistent before the screen callback
    // supplies the real one.
    setup(m_roomTypeID);
}

ScreenConfigPtr PRsFinished::screenConfig(int roomTypeID)
{
    // The tag holds the type, so lists of different room types have different tags.
    return std::make_shared<ScreenConfig>(QStringLiteral("PRsFinishedView"), getTag(roomTypeID),
        getGroupName(roomTypeID), true, [roomTypeID](QQuickItem* screen) {
            if (auto* logic = qobject_cast<PRsFinished*>(ScreenManager::logicOf(screen)))
                logic->setup(roomTypeID);
        });
}

void PRsFinished::setup(int roomTypeID)
{
    m_roomTypeID = roomTypeID;
    m_roomOrLeague = GameConstants::getRoomTypeIDString(roomTypeID);
    // The type and its label use the list signal as their notifier, so the view reads the rows
    // again too.
    emit listChanged();
}

bool PRsFinished::accepts(const PrivateRooms_ViewFinished_Response& r) const { return r.roomTypeID == m_roomTypeID; }

QString PRsFinished::listEvent() const { return LobbyEventDispatcher::PRIVATE_ROOM_VIEW_FINISHED_LIST; }

void PRsFinished::sendRequest(ServerConnection* c)
{
    MessageDispatcher::privateRooms_viewFinished_list(c->nio, c->playerID, m_roomTypeID);
}

QVariantList PRsLeaguesFinishedScreen::rows() const
{
    QVariantList out;
    // The type is named on each row because the combined list can mix several.
    for (const auto& row : m_rooms)
        out.append(QVariantMap{ { QStringLiteral("roomID"), QString::number(row->roomID()) },
            { QStringLiteral("type"), GameConstants::getRoomTypeIDString(row->room->roomTypeID) },
            { QStringLiteral("roomName"), row->roomName() }, { QStringLiteral("hostOrPlayer"), row->hostOrPlayer },
            { QStringLiteral("dateEnded"), row->dateEndedString() } });
    return out;
}

void PRsLeaguesFinishedScreen::rowTapped(int row)
{
    // An index outside the current list does nothing.
    if (row >= 0 && row < m_rooms.size())
        LobbyEventDispatcher::dispatch_VIEW_PRIVATE_ROOM_VIEW(m_rooms[row]->room);
}

} // namespace felt
