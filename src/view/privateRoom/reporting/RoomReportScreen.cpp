/*
 * Opens the reports that the hub and the ended room's view have in common. Each handler builds the
 * target's screen config from the room, its name and, where needed, the viewer's role or a
 * record's id, and passes it to openScreen(). Tapped rows are resolved through m_summary, so they
 * work on the summary last filled in.
 */
#include "view/privateRoom/reporting/RoomReportScreen.h"

#include "constants/GameConstants.h"
#include "privateRoom/PrivateRoomReportingModel.h"
#include "view/league/leaderboard/League_GeneralLeaderboard.h"
#include "view/privateRoom/agents/PRAgentsScreen.h"
#include "view/privateRoom/cashoutHistoryHost/PRCashoutHistoryHost.h"
#include "view/privateRoom/reporting/bbjResults/PRReporting_ViewBBJResults.h"
#include "view/privateRoom/reporting/playerStats/PRReporting_PlayersStats.h"
#include "view/privateRoom/reporting/rakeDetail/PRReporting_ViewRakeDetail.h"
#include "view/privateRoom/reporting/tourneyResults/PRReporting_ViewTourneyResults.h"

namespace felt {

// The derived screen supplies the starting role. It feeds isHost() and rights(), and so decides
// which links are visible.
RoomReportScreen::RoomReportScreen(int roleID, QObject* parent)
    : PanelScreen(parent)
    , m_roleID(roleID)
{
}

bool RoomReportScreen::isLeague() const { return roomTypeID() == GameConstants::ROOM_TYPE____LEAGUE; }

QString RoomReportScreen::roomOrLeague() const { return GameConstants::getRoomTypeIDString(roomTypeID()); }

void RoomReportScreen::tourneyStatsList_triggered(int row)
{
    // A row without a record, such as -1 or one past the end, opens nothing.
    if (const auto t = m_summary.tourneyAt(row))
        openScreen(PRReporting_ViewTourneyResults::screenConfig(roomTypeID(), roomID(), m_roomName, t->id));
}

void RoomReportScreen::bbjsList_triggered(int row)
{
    if (const auto j = m_summary.bbjAt(row))
        openScreen(PRReporting_ViewBBJResults::screenConfig(roomTypeID(), roomID(), m_roomName, j->id));
}

void RoomReportScreen::rakeDetailGameButton_triggeredHandler()
{
    openScreen(PRReporting_ViewRakeDetail::screenConfig(roomTypeID(), roomID()));
}

void RoomReportScreen::playersButton_triggeredHandler()
{
    // The name comes first here and last in the cashout call below. Room type and room id are both
    // plain ints, so swapping them would still compile.
    openScreen(PRReporting_PlayersStats::screenConfig(m_roomName, roomTypeID(), roomID()));
}

void RoomReportScreen::cashoutRequestsButton_triggeredHandler()
{
    openScreen(PRCashoutHistoryHost::screenConfig(roomTypeID(), roomID(), m_roomName));
}

void RoomReportScreen::ringGameRankingsButton_triggeredHandler()
{
    openScreen(League_RingGameLeaderboard::screenConfig(roomID(), m_roomName));
}

void RoomReportScreen::openAgents()
{
    // The role travels along, so the agents screen knows whether host or sub-host opened it.
    openScreen(PRAgentsScreen::screenConfig(roomTypeID(), roomID(), m_roomName, m_roleID));
}

} // namespace felt
