/*
 * Sets up the report hub of one room: its tabs, its tag, its request and where the reply goes.
 * setup() stores the room name and role, sendRequest() asks for the summary, and the bound reply
 * fills m_summary, from which the lists and totals are read. The buttons that open reports are
 * mostly inherited; the league ranking is opened here.
 */
#include "view/privateRoom/reporting/PRReporting.h"

#include "Loc.h"
#include "events/responses/PrivateRoomReportingResponses.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "view/league/leaderboard/League_GeneralLeaderboard.h"

namespace felt {

// The role is -1 until setup() gives the real one. Role 0 is the host, so a hub not yet set up
// never passes for the host's.
PRReporting::PRReporting(QObject* parent)
    : RoomReportScreen(-1, parent)
{
    // The two lists run in parallel: the label "Ring" belongs to "ringGamesGroup", "Host" to
    // "hostOptionsGroup". A tab added or moved in one must be added or moved in the other.
    setTabs({ QStringLiteral("Ring"), QStringLiteral("Tourneys"), QStringLiteral("BBJs"), QStringLiteral("Host") },
        { QStringLiteral("ringGamesGroup"), QStringLiteral("tourneysGroup"), QStringLiteral("bbjsGroup"),
            QStringLiteral("hostOptionsGroup") });
}

QString PRReporting::getTag(int roomTypeID, int roomID)
{
    return QStringLiteral("PRReporting roomTypeID: %1 roomID: %2").arg(roomTypeID).arg(roomID);
}

ScreenConfigPtr PRReporting::screenConfig(const QString& roomName, int roomTypeID, int roomID, int roleID)
{
    return makeConfig<PRReporting>(QStringLiteral("PRReportingView"), getTag(roomTypeID, roomID),
        getGroupName(roomTypeID), roomName, roomTypeID, roomID, roleID);
}

QString PRReporting::title() const { return Loc(QStringLiteral("Reporting")); }

void PRReporting::setup(const QString& roomName, int roomTypeID, int roomID, int roleID)
{
    // Name and role are stored before setRoom(), so anything that reacts to the room change reads
    // the new values.
    m_roomName = roomName;
    m_roleID = roleID;
    setRoom(roomTypeID, roomID);
}

void PRReporting::bindReplies()
{
    // The model may be null; fill() takes that as a summary with nothing in it.
    bindRoomReply<PRIVATE_ROOM_REPORTING_response>(LobbyEventDispatcher::PRIVATE_ROOM_REPORTING,
        [this](const PRIVATE_ROOM_REPORTING_response& r) { m_summary.fill(r.model.get()); });
}

void PRReporting::sendRequest(ServerConnection* c)
{
    MessageDispatcher::privateRoom_reporting(c->nio, c->playerID, roomTypeID(), roomID());
}

// The standings' host flag is the hub's own: the host's alone, not a sub-host's.
void PRReporting::leagueRankingButton_triggeredHandler()
{
    openScreen(League_GeneralLeaderboard::screenConfig(roomID(), m_roomName, isHost()));
}

} // namespace felt
