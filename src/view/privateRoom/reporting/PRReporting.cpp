#include "view/privateRoom/reporting/PRReporting.h"

#include "Loc.h"
#include "constants/GameConstants.h"
#include "events/responses/PrivateRoomReportingResponses.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "view/league/leaderboard/League_GeneralLeaderboard.h"
#include "view/privateRoom/agents/PRAgentsScreen.h"
#include "view/privateRoom/cashoutHistoryHost/PRCashoutHistoryHost.h"
#include "view/privateRoom/reporting/bbjResults/PRReporting_ViewBBJResults.h"
#include "view/privateRoom/reporting/playerStats/PRReporting_PlayersStats.h"
#include "view/privateRoom/reporting/rakeDetail/PRReporting_ViewRakeDetail.h"
#include "view/privateRoom/reporting/tourneyResults/PRReporting_ViewTourneyResults.h"

namespace felt {

PRReporting::PRReporting(QObject* parent)
    : PanelScreen(parent)
{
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
    m_roomName = roomName;
    m_roleID = roleID;
    setRoom(roomTypeID, roomID);
}

bool PRReporting::isLeague() const { return roomTypeID() == GameConstants::ROOM_TYPE____LEAGUE; }

QString PRReporting::roomOrLeague() const { return GameConstants::getRoomTypeIDString(roomTypeID()); }

void PRReporting::bindReplies()
{
    bindReply<PRIVATE_ROOM_REPORTING_response>(
        LobbyEventDispatcher::PRIVATE_ROOM_REPORTING,
        [this](const PRIVATE_ROOM_REPORTING_response& r) { return isThisRoom(r.roomID); },
        [this](const PRIVATE_ROOM_REPORTING_response& r) { m_summary.fill(r.model.get()); });
}

void PRReporting::sendRequest(ServerConnection* c)
{
    MessageDispatcher::privateRoom_reporting(c->nio, c->playerID, roomTypeID(), roomID());
}

void PRReporting::tourneyStatsList_triggered(int row)
{
    const auto t = m_summary.tourneyAt(row);
    if (t)
        openScreen(PRReporting_ViewTourneyResults::screenConfig(roomTypeID(), roomID(), m_roomName, t->id));
}

void PRReporting::bbjsList_triggered(int row)
{
    const auto j = m_summary.bbjAt(row);
    if (j)
        openScreen(PRReporting_ViewBBJResults::screenConfig(roomTypeID(), roomID(), m_roomName, j->id));
}

void PRReporting::rakeDetailGameButton_triggeredHandler()
{
    openScreen(PRReporting_ViewRakeDetail::screenConfig(roomTypeID(), roomID()));
}

void PRReporting::playersButton_triggeredHandler()
{
    openScreen(PRReporting_PlayersStats::screenConfig(m_roomName, roomTypeID(), roomID()));
}

void PRReporting::cashoutRequestsButton_triggeredHandler()
{
    openScreen(PRCashoutHistoryHost::screenConfig(roomTypeID(), roomID(), m_roomName));
}

void PRReporting::agentStatsButton_triggeredHandler()
{
    openScreen(PRAgentsScreen::screenConfig(roomTypeID(), roomID(), m_roomName, m_roleID));
}

void PRReporting::ringGameRankingsButton_triggeredHandler()
{
    openScreen(League_RingGameLeaderboard::screenConfig(roomID(), m_roomName));
}

// The standings' host flag is the hub's own: the host's alone, not a sub-host's.
void PRReporting::leagueRankingButton_triggeredHandler()
{
    openScreen(League_GeneralLeaderboard::screenConfig(roomID(), m_roomName, isHost()));
}

} // namespace felt
