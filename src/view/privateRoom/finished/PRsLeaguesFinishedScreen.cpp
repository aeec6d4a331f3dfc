#include "view/privateRoom/finished/PRsLeaguesFinishedScreen.h"

#include "constants/GameConstants.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/PrivateRoomResponses.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "view/helpers/network/NetworkHelper.h"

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
    return { ScreenConfigGroupNames::PRIVATE_ROOMS_AND_LEAGUES, ScreenConfigGroupNames::PRIVATE_ROOMS,
        ScreenConfigGroupNames::LEAGUES };
}

void PRsLeaguesFinishedScreen::initialize()
{
    listenOnBuses();
    bindTyped<std::shared_ptr<PrivateRooms_ViewFinished_Response>>(
        LobbyEventDispatcher::PRIVATE_ROOM_VIEW_FINISHED_LIST_BOTH,
        [this](const std::shared_ptr<PrivateRooms_ViewFinished_Response>& r) {
            if (!r)
                return;
            m_rooms.clear();
            for (const auto& row : r->rooms)
                if (row && row->room)
                    m_rooms.append(row);
            m_noRecords = m_rooms.isEmpty();
            emit listChanged();
            setCurrentStateVesk(QStringLiteral("loaded"));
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
    unbind(LobbyEventDispatcher::PRIVATE_ROOM_VIEW_FINISHED_LIST_BOTH);
    RoomScreen::dispose();
}

void PRsLeaguesFinishedScreen::load()
{
    setCurrentStateVesk(QStringLiteral("loading"));
    if (ServerConnection* c = NetworkHelper::loggedInConnection())
        MessageDispatcher::privateRooms_viewFinished_list_both(c->nio, c->playerID);
}

QVariantList PRsLeaguesFinishedScreen::rows() const
{
    QVariantList out;
    for (const auto& row : m_rooms)
        out.append(QVariantMap{ { QStringLiteral("roomID"), QString::number(row->roomID()) },
            { QStringLiteral("type"), GameConstants::getRoomTypeIDString(row->room->roomTypeID) },
            { QStringLiteral("roomName"), row->roomName() }, { QStringLiteral("hostOrPlayer"), row->hostOrPlayer },
            { QStringLiteral("dateEnded"), row->dateEndedString() } });
    return out;
}

void PRsLeaguesFinishedScreen::rowTapped(int row)
{
    if (row >= 0 && row < m_rooms.size())
        LobbyEventDispatcher::dispatch_VIEW_PRIVATE_ROOM_VIEW(m_rooms[row]->room);
}

} // namespace felt
