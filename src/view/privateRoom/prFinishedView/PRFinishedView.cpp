/*
 * Shows a room or league that has ended: its summary, its tabs by role, and buttons that open
 * cashout, history and league screens for it. The first reply, through setup, and later ones,
 * through the handler bound in bindReplies, both end in apply, which copies the reply into
 * members, picks the tabs again and emits setupChanged. The button handlers work from those
 * copies, so they depend on apply having run.
 */
#include "view/privateRoom/prFinishedView/PRFinishedView.h"

#include "events/responses/PrivateRoomReportingResponses.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "privateRoom/ReportRows.h"
#include "util/Utils.h"
#include "view/dialog/LobbyPopups.h"
#include "view/league/leaderboard/League_GeneralLeaderboard.h"
#include "view/league/prizeSchedule/LeaguePrizeSchedule.h"
#include "view/league/results/LeagueResults.h"
#include "view/privateRoom/cashout/PRCashoutDialog.h"
#include "view/privateRoom/cashout/PRCashoutHistory.h"
#include "view/privateRoom/reporting/payGoldForPlayers/PRHostPayForPlayerGoldLogs.h"

namespace felt {

namespace {
// Labels and groups pair up by index, so the two lists must keep the same order and length. Host
// stays last because useTabsOfRole drops it by cutting the end.
const QStringList kLabels = { QStringLiteral("Lobby"), QStringLiteral("Ring"), QStringLiteral("Tourneys"),
    QStringLiteral("BBJs"), QStringLiteral("Host") };
const QStringList kGroups = { QStringLiteral("lobbyGroup"), QStringLiteral("ringGamesGroup"),
    QStringLiteral("tourneysGroup"), QStringLiteral("bbjsGroup"), QStringLiteral("hostOptionsGroup") };
} // namespace

PRFinishedView::PRFinishedView(QObject* parent)
    : RoomReportScreen(1, parent)
{
    // Gives the screen a tab set before any reply has been applied; apply chooses again later.
    useTabsOfRole();
}

// Type and ID both go into the tag, so room 42 of type 2 and room 42 of type 3 get different tags.
QString PRFinishedView::getTag(int roomTypeID, int roomID)
{
    return QStringLiteral("PRFinishedView roomTypeID: %1 roomID: %2").arg(roomTypeID).arg(roomID);
}

// Yields null for a reply without a room, so callers must expect no config.
ScreenConfigPtr PRFinishedView::screenConfig(const std::shared_ptr<PRIVATE_ROOM_VIEW_FINISHED_Response>& response)
{
    if (!response || !response->privateRoomFinishedListModel || !response->privateRoomFinishedListModel->room)
        return nullptr;
    return makeConfig<PRFinishedView>(QStringLiteral("PRFinishedViewView"),
        getTag(response->roomTypeID(), response->roomID()), getGroupName(response->roomTypeID()), response);
}

QStringList PRFinishedView::closeGroups() const
{
    return { groupName(), ScreenConfigGroupNames::PRIVATE_ROOMS_AND_LEAGUES };
}

void PRFinishedView::useTabsOfRole()
{
    // A host or sub-host gets all five tabs; others get the first four, which leaves out Host.
    const int n = isHostOrSubHost() ? 5 : 4;
    setTabs(kLabels.mid(0, n), kGroups.mid(0, n));
}

void PRFinishedView::setup(const std::shared_ptr<PRIVATE_ROOM_VIEW_FINISHED_Response>& response)
{
    if (response)
        apply(*response);
}

// A reply without a room changes nothing, so what was shown before stays.
void PRFinishedView::apply(const PRIVATE_ROOM_VIEW_FINISHED_Response& response)
{
    if (!response.privateRoomFinishedListModel || !response.privateRoomFinishedListModel->room)
        return;
    const PrivateRoomFinishedListModel& finished = *response.privateRoomFinishedListModel;
    const PrivateRoomModel& room = *finished.room;
    m_roomName = room.roomName;
    m_roleID = finished.roleID;
    m_chips = Utils::formatChipsFIXED(response.chips, true);
    m_created = room.dateCreatedString;
    m_ended = room.dateEndedString;
    m_runTime = ReportRows::runTimeString(room.dateCreated, room.dateEnded);
    m_leaguePot = Utils::formatChipsFIXED(room.leaguePot, true);
    // Cleared first because apply runs again on each refresh and would otherwise append the same
    // prizes twice. Null entries are skipped.
    m_prizeSchedule.clear();
    for (const auto& p : room.leaguePayoutList)
        if (p)
            m_prizeSchedule.append(*p);
    // Must be read before the title is set below. The title always holds at least the colon, so it
    // is empty only until the first apply.
    const bool firstSetup = m_title.isEmpty();
    setRoom(room.roomTypeID, room.roomID);
    // The header keeps the title it was built with.
    if (firstSetup)
        m_title = roomOrLeague() + QStringLiteral(": ") + m_roomName;
    m_summary.fill(response.privateRoomReportingModel.get());
    // Runs after the reply's role is stored, as the role may have changed since the tabs were last
    // set.
    useTabsOfRole();
    emit setupChanged();
}

void PRFinishedView::bindReplies()
{
    using R = PRIVATE_ROOM_VIEW_FINISHED_Response;
    // The pointers are tested before the room ID is compared, so a reply without a room, or for
    // another room, never reaches apply.
    bindReply<R>(
        LobbyEventDispatcher::PRIVATE_ROOM_VIEW_FINISHED,
        [this](const R& r) { return r.privateRoomFinishedListModel && r.privateRoomFinishedListModel->room && isThisRoom(r.roomID()); },
        [this](const R& r) { apply(r); });
}

void PRFinishedView::sendRequest(ServerConnection* c)
{
    MessageDispatcher::privateRoom_viewFinished(c->nio, c->playerID, roomTypeID(), roomID());
}

void PRFinishedView::requestCashoutButton_triggeredHandler()
{
    PRCashoutDialog::pop(roomTypeID(), roomID(), m_roomName);
}

void PRFinishedView::cashoutHistoryButton_triggeredHandler()
{
    openScreen(PRCashoutHistory::screenConfig(roomTypeID(), roomID(), m_roomName));
}

// Host and sub-host of the ended league both see the standings as its host.
void PRFinishedView::leagueRankingButton_triggeredHandler()
{
    openScreen(League_GeneralLeaderboard::screenConfig(roomID(), m_roomName, isHostOrSubHost()));
}

void PRFinishedView::leaguePrizeScheduleButton_triggeredHandler()
{
    // Passes the list gathered by apply, with no request made here.
    openScreen(LeaguePrizeSchedule::screenConfig(roomID(), m_prizeSchedule));
}

void PRFinishedView::leagueResultsButton_triggeredHandler()
{
    openScreen(LeagueResults::screenConfig(roomID()));
}

void PRFinishedView::handHistoriesButton_triggeredHandler()
{
    openScreen(LobbyPopups::handHistoryForPeriodConfig(roomTypeID(), roomID(), m_roomName));
}

void PRFinishedView::payGoldForPlayersLogsButton_triggeredHandler()
{
    openScreen(PRHostPayForPlayerGoldLogs::screenConfig(roomTypeID(), roomID()));
}

} // namespace felt
