// The lobby's tools: one table of what each control is called, which tab shows
// it, who has it and what it does; the join-request badge; closing and renewing.
#include "view/privateRoom/lobby/PRLobbyScreen.h"

#include "Loc.h"
#include "PHPConstants.h"
#include "constants/GameConstants.h"
#include "controllers/Lobby.h"
#include "models/LobbyRingGameTableModel.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "util/Utils.h"
#include "view/dialog/LobbyPopups.h"
#include "view/helpers/UIHelper.h"
#include "view/helpers/network/NetworkHelper.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/league/leaderboard/League_GeneralLeaderboard.h"
#include "view/league/leaguePot/LeaguePotScreen.h"
#include "view/league/prizeSchedule/LeaguePrizeSchedule.h"
#include "view/privateRoom/agents/PRAgentsScreen.h"
#include "view/privateRoom/bootBan/BanBootPlayersViewPlayers.h"
#include "view/privateRoom/cashout/PRCashoutDialog.h"
#include "view/privateRoom/cashout/PRCashoutHistory.h"
#include "view/privateRoom/cashoutHistoryHost/PRCashoutHistoryHost.h"
#include "view/privateRoom/dialogs/PRHostBBJs.h"
#include "view/privateRoom/dialogs/PRPayForPlayers.h"
#include "view/privateRoom/dialogs/RoomMemberScreens.h"
#include "view/privateRoom/dialogs/RoomSettingsDialogs.h"
#include "view/privateRoom/dialogs/create/PRAddRingGame.h"
#include "view/privateRoom/dialogs/create/TourneyForm.h"
#include "view/privateRoom/dialogs/create/slotLotto/PRAddSlotLottoGame.h"
#include "view/privateRoom/dialogs/invite/PRInvite.h"
#include "view/privateRoom/findPlayer/FindPlayer.h"
#include "view/privateRoom/invitesFromSearch/host/HostInvitesFromSearchView.h"
#include "view/privateRoom/reporting/PRReporting.h"
#include "view/privateRoom/reporting/payGoldForPlayers/PRHostPayForPlayerGoldLogs.h"
#include "view/privateRoom/reporting/slotLotto/SlotLottoReporting_Main.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QVariantMap>

namespace felt {

namespace {
// Warnings and above pass by default, so the debug line in runTool stays silent until a logging
// rule turns this category's debug output on.
Q_LOGGING_CATEGORY(lcRoomTools, "felt.view.privateRoom", QtWarningMsg)

bool anyone(const RoomRights&) { return true; }
// The one test behind the ring game, sit-and-go and tournament add buttons of both the list tabs
// and the Host tab, so a button and its twin appear and vanish together.
bool addsGames(const RoomRights& r) { return r.canAddGames; }
// Needs the role's right and the constant at once: with SLOT_LOTTO_VISIBLE false, a viewer who may
// add games still gets neither lottery button.
bool addsLottery(const RoomRights& r) { return r.canAddGames && PHPConstants::SLOT_LOTTO_VISIBLE; }
} // namespace

// In the order each tab shows them. A list tab's add button does what the Host
// tab's button of that kind does.
const QList<PRLobbyScreen::Tool>& PRLobbyScreen::toolTable()
{
    using S = PRLobbyScreen;
    using R = const RoomRights&;
    // The lambdas captured nothing to stay convertible to the plain function pointers in Tool. The
    // table is shared by all lobbies, so each action must take the room's state from the screen it
    // is handed, at the moment it runs.
    const auto addRingGame = [](S& s) { s.openScreen(PRAddRingGame::screenConfig(s.m_ipPort, s.roomTypeID(), s.m_roomID, s.m_roomName)); };
    const auto addSNG = [](S& s) { s.openScreen(PRAddSNG::screenConfig(s.m_ipPort, s.roomTypeID(), s.m_roomID, s.m_roomName)); };
    const auto addMTT = [](S& s) { s.openScreen(PRAddMTT::screenConfig(s.m_ipPort, s.roomTypeID(), s.m_roomID, s.m_roomName)); };
    const auto addSlotLotto = [](S& s) {
        s.openScreen(PRAddSlotLottoGame::screenConfig(s.m_ipPort, s.roomTypeID(), s.m_roomID, s.m_roomName));
    };
    // Shared by the Main and Host member buttons; openMembers picks the screen from the rights, so
    // neither row has to.
    const auto members = [](S& s) { s.openMembers(); };
    // Built once, on the first call, and the same for each room. Nothing about a viewer is stored
    // here: rights are tested through the granted pointers at each rebuild and each run. Names
    // must be unique, because runTool stops at the first match, while caption keys may repeat, as
    // AddRingGame does for ringGamesAddButton and host_addRingGame.
    static const QList<Tool> tools = {
        // Main: a league's standings first, its earlier seasons last.
        { "leaguePrizeScheduleButton", "LeaguePrizeSchedule", "Main", [](R r) { return r.showLeagueStandings; },
            [](S& s) { s.openScreen(LeaguePrizeSchedule::screenConfig(s.m_roomID, s.m_leaguePayoutList)); } },
        { "leagueRankingButton", "LeagueStandingButton", "Main", [](R r) { return r.showLeagueStandings; },
            [](S& s) {
                // The leaderboard's host view follows its own right, leaderboardAsHost, and not
                // the showLeagueStandings right that grants the button.
                s.openScreen(League_GeneralLeaderboard::screenConfig(s.m_roomID, s.m_roomName, s.m_rights.leaderboardAsHost));
            } },
        { "ringGameRankingsButton", "LeagueRingGameRankings", "Main", [](R r) { return r.showLeagueStandings; },
            [](S& s) { s.openScreen(League_RingGameLeaderboard::screenConfig(s.m_roomID, s.m_roomName)); } },
        { "requestCashoutButton", "RequestCashout", "Main", anyone,
            [](S& s) { PRCashoutDialog::pop(s.roomTypeID(), s.m_roomID, s.m_roomName); } },
        { "cashoutHistoryButton", "CashoutHistory", "Main", anyone,
            [](S& s) { s.openScreen(PRCashoutHistory::screenConfig(s.roomTypeID(), s.m_roomID, s.m_roomName)); } },
        { "viewPlayersButton", "Members", "Main", anyone, members },
        { "handHistoriesButton", "HandHistory", "Main", anyone,
            [](S& s) {
                s.openScreen(LobbyPopups::handHistoryForPeriodConfig(
                    s.roomTypeID(), s.m_roomID, GameConstants::getRoomTypeIDString(s.roomTypeID())));
            } },
        { "leaguesPreviousSeasonsButton", "PreviousSeasons", "Main", [](R r) { return r.roomTypeID == 3; },
            [](S& s) {
                popRoomSetting(QStringLiteral("LeaguePreviousSeasonsDialogView"), s.roomTypeID(), s.m_roomID, s.m_roomName,
                    QString());
            } },
        // The list tabs' add buttons.
        { "ringGamesAddButton", "AddRingGame", "Tables", addsGames, addRingGame },
        { "sngsAddButton", "AddSNG", "SNGs", addsGames, addSNG },
        { "mttsAddButton", "AddMTT", "MTTs", addsGames, addMTT },
        { "slotLottoGamesAddButton", "AddSlotLotto", "Lottery", addsLottery, addSlotLotto },
        // Host.
        { "chipsButton", "Chips", "Host", [](R r) { return r.canViewChips; },
            [](S& s) {
                s.openScreen(PRViewPlayerChips::screenConfig(s.roomTypeID(), s.m_roomID, s.m_roomName, s.m_ipPort, s.m_roleID));
            } },
        { "playersButton", "Members", "Host", [](R r) { return r.membersAsHost; }, members },
        { "findPlayerButton", "FindPlayer", "Host", [](R r) { return r.canFindMembers; },
            [](S& s) { s.openScreen(FindPlayer::screenConfig(s.roomTypeID(), s.m_roomID, s.m_roomName, s.m_ipPort, s.m_roleID)); } },
        { "payForPlayersButton", "HostPaysAccounts", "Host", [](R r) { return r.canPayForPlayers; },
            [](S& s) { s.openScreen(PRPayForPlayers::screenConfig(s.roomTypeID(), s.m_roomID, s.m_roomName, s.m_ipPort)); } },
        { "payGoldForPlayersButton", "HostPaysGold", "Host", [](R r) { return r.showHostTab; },
            [](S& s) { s.popSetting(QStringLiteral("PayGoldForPlayersDialogView")); } },
        { "payGoldForPlayersLogsButton", "PayGoldforPlayersLogs", "Host", [](R r) { return r.canViewGoldLog; },
            [](S& s) { s.openScreen(PRHostPayForPlayerGoldLogs::screenConfig(s.roomTypeID(), s.m_roomID)); } },
        { "invitesFromSearchButton", "InvitesFromSearch", "Host", [](R r) { return r.canAnswerJoinRequests; },
            [](S& s) { s.openScreen(HostInvitesFromSearchView::screenConfig(s.roomTypeID(), s.m_roomID)); } },
        { "invitePlayerButton", "InvitePlayer", "Host", [](R r) { return r.canInvite; },
            [](S& s) { s.openScreen(PRInvite::screenConfig(s.roomTypeID(), s.m_roomID, s.m_roomName, s.m_ipPort)); } },
        { "cashOutRequestsButton", "CashoutRequests", "Host", [](R r) { return r.canSettleCashouts; },
            [](S& s) { s.openScreen(PRCashoutHistoryHost::screenConfig(s.roomTypeID(), s.m_roomID, s.m_roomName)); } },
        { "agentsButton", "Agents", "Host", [](R r) { return r.showAgents; },
            [](S& s) { s.openScreen(PRAgentsScreen::screenConfig(s.roomTypeID(), s.m_roomID, s.m_roomName, s.m_roleID)); } },
        { "host_addRingGame", "AddRingGame", "Host", addsGames, addRingGame },
        { "host_addSNG", "AddSNG", "Host", addsGames, addSNG },
        { "host_addTournament", "AddMTT", "Host", addsGames, addMTT },
        { "host_addSlotLotto", "AddSlotLotto", "Host", addsLottery, addSlotLotto },
        { "bbjButton", "BadBeatJackpots", "Host", addsGames,
            [](S& s) { s.openScreen(PRHostBBJs::screenConfig(s.roomTypeID(), s.m_roomID, s.m_roomName, s.m_ipPort)); } },
        { "extendRoomTimeButton", "ExtendRoom", "Host", [](R r) { return r.showExtendRoomTime; },
            [](S& s) { s.popSetting(QStringLiteral("ExtendPrivateRoomDialogView")); } },
        { "leaguePotButton", "LeaguePotPayout", "Host", [](R r) { return r.canEditLeaguePot; },
            [](S& s) { s.openScreen(LeaguePotScreen::screenConfig(s.m_roomID)); } },
        { "renewLeagueButton", "RenewLeague", "Host", [](R r) { return r.canRenewLeague; }, [](S& s) { s.renewLeague(); } },
        { "appearsInSearchButton", "AppearsInSearch", "Host", [](R r) { return r.showHostTab; },
            [](S& s) { s.popSetting(QStringLiteral("PRHostIsSearchDialogView")); } },
        { "host_reportsButton", "ReportsTool", "Host", [](R r) { return r.canViewReports; },
            [](S& s) { s.openScreen(PRReporting::screenConfig(s.m_roomName, s.roomTypeID(), s.m_roomID, s.m_rights.roleID)); } },
        { "host_reportsSlotLottoButton", "LotteryReports", "Host", [](R r) { return r.canViewLotteryReports; },
            [](S& s) { s.openScreen(SlotLottoReporting_Main::screenConfig(s.m_roomName, s.roomTypeID(), s.m_roomID)); } },
        { "host_banBootPlayersButton", "BanBootPlayers", "Host", [](R r) { return r.canBanMembers; },
            [](S& s) { s.openScreen(BanBootPlayersViewPlayers::screenConfig(s.roomTypeID(), s.m_roomID)); } },
        { "closeRoomButton", "CloseRoom", "Host", [](R r) { return r.canCloseRoom; }, [](S& s) { s.closeRoom(); } },
    };
    return tools;
}

// Filters the table by m_rights into name, caption key and tab for QML, keeping the table's order.
// It reads the rights as they stand, so it has to run after they change. With each right off and a
// room type other than 3, four entries remain, all on Main: cashout request, cashout history,
// members and hand history.
void PRLobbyScreen::rebuildTools()
{
    QVariantList out;
    for (const Tool& t : toolTable())
        if (t.granted(m_rights))
            out.append(QVariantMap { { QStringLiteral("name"), QString::fromLatin1(t.name) },
                { QStringLiteral("key"), QString::fromLatin1(t.key) }, { QStringLiteral("tab"), QString::fromLatin1(t.tab) } });
    // Lists and maps compare by content, so a refresh that leaves the viewer's tools as they were
    // emits nothing, and what is bound to the property is not rebuilt for no change.
    if (out == m_tools)
        return;
    // Stored before the signal, since a directly connected handler reads tools() while the emit is
    // still running and would otherwise get the old list.
    m_tools = out;
    emit toolsChanged();
}

// Looks the name up in the full table, not in m_tools, and tests the right again against the
// current m_rights. A tap from a control drawn before the rights changed is thus judged by the new
// rights.
void PRLobbyScreen::runTool(const QString& name)
{
    for (const Tool& t : toolTable()) {
        if (name != QLatin1String(t.name))
            continue;
        // A control the role does not have is not run, whoever calls.
        if (t.granted(m_rights))
            t.run(*this);
        // Leaves after the match whether or not the tool ran. A refused tool therefore ends
        // quietly, and the line after the loop is reached only by a name the table lacks.
        return;
    }
    // An unknown name does nothing but log, so a control renamed in QML and not in the table shows
    // up here as a button without effect.
    qCDebug(lcRoomTools) << "no tool" << name;
}

// Two rights are in play: the badge is visible by showJoinRequestBadge and a count above 0, but
// the tap is judged by canAnswerJoinRequests, which grants the button of this name. Going through
// runTool keeps that second test in one place.
void PRLobbyScreen::invitesFromSearchNotificationWidget_touchHandler()
{
    // The badge opens what the join-requests button opens, for those who answer requests.
    runTool(QStringLiteral("invitesFromSearchButton"));
}

// Does nothing when there is no screen manager. The config is handed on as it is, without a null
// test here.
void PRLobbyScreen::openScreen(const ScreenConfigPtr& config)
{
    if (ScreenManager* sm = ScreenManager::instance())
        sm->open(config);
}

// Reached from two tools. playersButton is granted only with membersAsHost and so gets the host
// screen; viewPlayersButton is granted to anyone and can lead to either one.
void PRLobbyScreen::openMembers()
{
    if (m_rights.membersAsHost)
        openScreen(PRViewPlayersAsHost::screenConfig(roomTypeID(), m_roomID, m_roomName, m_ipPort, m_roleID));
    else
        openScreen(PRViewPlayers::screenConfig(roomTypeID(), m_roomID, m_roomName, m_ipPort));
}

// For settings dialogs that differ only by name: the room's type, ID, name and server address are
// filled in from this screen.
void PRLobbyScreen::popSetting(const QString& dialog)
{
    popRoomSetting(dialog, roomTypeID(), m_roomID, m_roomName, m_ipPort);
}

// Makes no rights test of its own; it relies on runTool having checked canCloseRoom first, so a
// new caller must do the same.
void PRLobbyScreen::closeRoom()
{
    // The question key is virtual: a league lobby asks ConfirmCloseLeague and sends room type 3
    // through this same code, with no branch for it here.
    askThenSend(Loc(closeQuestionKey()), Loc(QStringLiteral("Close")), [](PRLobbyScreen& s, ServerConnection* c) {
        MessageDispatcher::privateRooms_closeRoom(c->nio, c->playerID, s.roomTypeID(), s.m_roomID);
    });
}

void PRLobbyScreen::renewLeague()
{
    // The price is named only when there is one: at 0 the plain ConfirmRenewLeague question is
    // asked, at 500 the formatted amount is put into ConfirmRenewLeagueWithGold.
    const QString text = m_goldCreateRoom > 0
        ? LocArg(QStringLiteral("ConfirmRenewLeagueWithGold"), { Utils::formatChipsFIXED(m_goldCreateRoom, true) })
        : Loc(QStringLiteral("ConfirmRenewLeague"));
    // The price serves the question alone; the message carries just the player and the room ID.
    askThenSend(text, Loc(QStringLiteral("RenewLeague")), [](PRLobbyScreen& s, ServerConnection* c) {
        MessageDispatcher::leagues_renewPayFor(c->nio, c->playerID, s.m_roomID);
    });
}

// Called straight from a table row and not through runTool, so it has to test the right to close
// tables itself before asking anything.
void PRLobbyScreen::closeRingGameTableTapped(int row)
{
    // Without a lobby, or when the row yields no table, the call ends without a question.
    const auto table = lobby() ? ringGames()->rowOf(lobby()->ring, row) : nullptr;
    if (!table || !canCloseRingTables())
        return;
    // The IDs are copied out before the question. The list may change while the dialog is open,
    // and the same row could then hold another table; the copies keep the answer tied to the table
    // that was named.
    const qint32 gameTypeID = table->gameTypeID;
    const qint32 tableID = table->tableID;
    askThenSend(LocArg(QStringLiteral("ConfirmCloseRingGameTable"), { table->tableName() }), Loc(QStringLiteral("CloseTable")),
        [gameTypeID, tableID](PRLobbyScreen& s, ServerConnection* c) {
            MessageDispatcher::privateRooms_closeRingGameTable(c->nio, c->playerID, gameTypeID, s.roomTypeID(), s.m_roomID, tableID);
        });
}

// The common path of closing a room, closing a table and renewing a league. It returns at once;
// the send function is kept inside the dialog's callback and runs later, on Yes only.
void PRLobbyScreen::askThenSend(const QString& question, const QString& title,
    std::function<void(PRLobbyScreen&, ServerConnection*)> send)
{
    // The screen may be destroyed while the question is open. QPointer then turns null and the
    // answer is dropped, where a captured this would dangle.
    QPointer<PRLobbyScreen> self(this);
    // The connection is looked up inside the callback, after the answer, so one that dropped or
    // came back while the dialog was open is seen in its present state.
    UIHelper::alert_YesNo(question, title, [self, send = std::move(send)](bool yes) {
        if (!yes || !self)
            return;
        // Only on a live connection to the room's server; otherwise the player is told.
        ServerConnection* c = self->roomConnection();
        if (!c) {
            NetworkHelper::showNetworkError();
            return;
        }
        // The screen and connection are passed in for this call, so senders need not capture
        // either and can't hold on to one that has gone.
        send(*self, c);
    });
}

} // namespace felt
