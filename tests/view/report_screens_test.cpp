// The room reports over loopback against the scripted server, through the real
// screen manager and root handlers: the hub's four tabs, rake and gold logs,
// tournament results, members, a member's detail and cashier history, and the
// ended room's view; reports of one room open side by side each keep to their
// own tournament or member. Each request is checked byte for byte, each screen
// photographed.
#include "view/privateRoom/agents/PRAgentsStatsScreen.h"
#include "view/RoomRoadFixture.h"
#include "view/PrintQString.h"

#include "Loc.h"
#include "constants/GameConstants.h"
#include "support/RealNames.h"
#include "support/ReportWire.h"
#include "view/league/leaderboard/League_GeneralLeaderboard.h"
#include "view/league/prizeSchedule/LeaguePrizeSchedule.h"
#include "view/league/results/LeagueResults.h"
#include "view/privateRoom/PrivateRoomOpeners.h"
#include "view/privateRoom/agents/PRAgentsScreen.h"
#include "view/privateRoom/cashout/PRCashoutDialog.h"
#include "view/privateRoom/cashout/PRCashoutHistory.h"
#include "view/privateRoom/cashoutHistoryHost/PRCashoutHistoryHost.h"
#include "view/privateRoom/reporting/bbjResults/PRReporting_ViewBBJResults.h"
#include "view/privateRoom/prFinishedView/PRFinishedView.h"
#include "view/privateRoom/reporting/PRReporting.h"
#include "view/privateRoom/reporting/payGoldForPlayers/PRHostPayForPlayerGoldLogs.h"
#include "view/privateRoom/reporting/playerCashierHistory/PRReporting_ViewPlayerCashierHistory.h"
#include "view/privateRoom/reporting/playerStats/PRReporting_PlayersStats.h"
#include "view/privateRoom/reporting/playerStatsDetail/PRReporting_ViewPlayerStatsDetail.h"
#include "view/privateRoom/reporting/rakeDetail/PRReporting_ViewRakeDetail.h"
#include "view/privateRoom/reporting/tourneyResults/PRReporting_ViewTourneyResults.h"

#include <QAccessible>
#include <QImage>

#include <functional>

using namespace felt;
using namespace felt::test;

namespace {

// The member every expected request starts with: the client signs in under this id, and the byte
// comparisons fail if the two differ.
constexpr qint32 ME = 7;
// The room most tests open. Neighbouring rooms are built as ROOM + 1 and ROOM + 2, while the
// expected tags spell 57 and 58 out, so a new value here has to be carried into those strings too.
constexpr qint32 ROOM = 57;
// Colour of amounts below zero. The row models return it as this text, compared letter for letter;
// the labels as drawn are compared as QColor.
const QString kRed = QStringLiteral("#D50000");
const QString kGreen = QStringLiteral("#2EB463");

// Adds what the report tests share on top of the road fixture: reading and tapping the rows of a
// list, following a link to the screen and request it should lead to, and waiting for a screen's
// state.
class ReportRoadTest : public RoomRoadTest {
protected:
    // The base is set up first, so nothing it does to the style can undo the flag set below it.
    void SetUp() override
    {
        RoomRoadTest::SetUp();
        // The report screens are tapped where they stand.
        style.scrollBeforeTap = false;
    }
    // The shown rows of a list, top first.
    QList<QQuickItem*> rowsOf(const QString& listName)
    {
        // The visible item of this name is a wrapper; the view holding the rows sits inside it as
        // listCmp. When nothing of that name is on show, shownRows is handed a null view.
        QQuickItem* list = visibleNamed(listName);
        return shownRows(list ? findIn(list, QStringLiteral("listCmp")) : nullptr);
    }
    // The index counts the rows on show, top first, not the rows of the model. A failed wait ends
    // this helper alone, as ASSERT returns from its own function, so the calling test goes on to
    // its next check.
    void tapRow(const QString& listName, int index)
    {
        QList<QQuickItem*> rows;
        // The list is read anew on each poll, so the row clicked comes from the last look and not
        // from one the view may have rebuilt since. Index 1 waits for at least two rows.
        ASSERT_TRUE(waitFor([&] { return (rows = rowsOf(listName)).size() > index; })) << listName.toStdString();
        click(rows[index]);
    }
    // Taps a control of the shown screen, scrolled into view: the screen it opens
    // has `tag` and asks with `request` (frame `id`). Its logic, or none.
    QObject* follow(const QString& control, const QString& tag, qint32 id, const QByteArray& request)
    {
        // Filled by the wait below, which keeps looking because the control may appear a little
        // after the panel that holds it.
        QQuickItem* item = nullptr;
        if (!waitFor([&] { return (item = visibleNamed(control)) != nullptr; })) {
            // ASSERT cannot be used in a function that returns a value, so the failure is recorded
            // by hand and null goes back; callers assert on the result.
            ADD_FAILURE() << "not shown: " << control.toStdString();
            return nullptr;
        }
        // Counted before the click, so that an earlier frame of the same kind cannot pass for the
        // new one. On a second visit to the agents in one test this is 1, and frame 2 is the one
        // compared.
        const int before = count(id);
        // SetUp turned off scrolling before taps, and the Host and Lobby panels can hold links
        // below the visible part, so it is done here.
        scrollIntoView(item);
        click(item);
        // Compared with no wait of its own: the new screen has to be current by the time the click
        // returns.
        EXPECT_EQ(sm->currentTag(), tag) << control.toStdString();
        EXPECT_EQ(last(id, before + 1), request) << control.toStdString();
        // Handed back as a plain QObject. Callers put it through qobject_cast, which gives null
        // for a screen of another class, so their assertion checks the type too.
        return ScreenManager::logicOf(sm->currentScreen());
    }
    // Works for any screen class with currentStateVesk(). A null screen is allowed: the condition
    // stays false until the wait runs out, and the test fails in its assertion instead of
    // crashing.
    template <class Screen>
    bool waitState(Screen* s, const QString& state)
    {
        return waitFor([&] { return s && s->currentStateVesk() == state; });
    }
};

// One summary serves both the hub and the ended room's view. Its values are picked to reach the
// edge cases of the formatting, and several tests rely on the row order and on the ids 301, 302,
// 401 and 402.
WireSummary hubSummary()
{
    WireSummary s;
    s.players = 8;
    s.chipsAdded = 25000;
    // A broken amount is shown with thousands separators and two decimals, 21250.5 as 21,250.50,
    // whereas a whole one such as the rake of 0 shows no decimals.
    s.chipsRemaining = 21250.5;
    s.rakeEarned = 0;
    // The second value is shown ungrouped: 1200 reads 1200, not 1,200 as a chip amount would.
    s.ringGames = { { GameConstants::HOLDEM_NO_LIMIT, 1200 }, { GameConstants::OMAHA_POT_LIMIT, 35 } };
    // The first jackpot has three names, joined into one cell as "ann, bob, cy"; the second has no
    // names, which has to read as None and not as an empty cell.
    s.bbjs = { { 401, 2500.5, QStringLiteral("Home Bad Beat"), { { 1, QStringLiteral("ann") }, { 2, QStringLiteral("bob") }, { 3, QStringLiteral("cy") } } },
               { 402, 800, QStringLiteral("Omaha Jackpot"), {} } };
    // The last value marks a ranked tournament. One row has it and one does not, so the medal is
    // checked both ways.
    s.tourneys = { { 301, GameConstants::T_TYPE____SNG__STANDARD, GameConstants::SIT_N_GO_HOLDEM_NO_LIMIT, QStringLiteral("Home Turbo"), {}, GameConstants::COMPLETED, true },
                   { 302, GameConstants::T_TYPE____MTT__REENTRY, GameConstants::TOURNAMENT_HOLDEM_NO_LIMIT, QStringLiteral("Sunday Major"), {}, GameConstants::REGISTERING, false } };
    return s;
}

} // namespace

TEST_F(ReportRoadTest, HubFillsItsTabsKeepsTheChosenTabAndOpensTheReports)
{
    sm->open(PRReporting::screenConfig(QStringLiteral("Friday game"), 2, ROOM, GameConstants::ROOM_ROLE_HOST));
    // Gives the screen time to open and its request time to cross the loopback before either is
    // looked at.
    settleFor(50);
    auto* hub = current<PRReporting>();
    ASSERT_TRUE(hub);
    // The tag is the screen's identity: type and room are in it, and opening the same pair again
    // at the end of this test finds this screen instead of making a new one.
    EXPECT_EQ(sm->currentTag(), QStringLiteral("PRReporting roomTypeID: 2 roomID: 57"));
    EXPECT_EQ(last(Move::c_privateRoom_reporting), expected(Move::c_privateRoom_reporting, { ME, 2, ROOM }));
    // The tabs are hidden until a summary has come, so no panel can be chosen before there is
    // something to show in it.
    EXPECT_FALSE(visibleNamed(QStringLiteral("tabBar")));

    // Another room's summary is not this hub's.
    server.sendPayload(0, reportingPayload(2, ROOM + 1, hubSummary()));
    // A fixed pause, not a wait for a condition: "still loading" is true from the start, and a
    // wait on it would pass before the foreign reply had been handled.
    settleFor(50);
    EXPECT_EQ(hub->currentStateVesk(), QStringLiteral("loading"));
    server.sendPayload(0, reportingPayload(2, ROOM, hubSummary()));
    // With no tab chosen yet, the first summary lands on the ring games.
    ASSERT_TRUE(waitState(hub, QStringLiteral("ringGamesGroup")));
    ASSERT_TRUE(visibleNamed(QStringLiteral("tabBar")));
    EXPECT_EQ(rowsOf(QStringLiteral("ringGameStatsList")).size(), 2);
    // Cells are addressed by row, then column: this is the game's name in the first row, and the
    // next check reads the count beside it.
    EXPECT_EQ(hub->summary()->ringGameStats()->text(0, 0), QStringLiteral("No Limit Holdem"));
    EXPECT_EQ(hub->summary()->ringGameStats()->text(0, 1), QStringLiteral("1200"));
    shoot(QStringLiteral("report_hub_ring"));

    tap(QStringLiteral("tab_Tourneys"));
    // Read straight after the tap: changing tabs shows another panel of the summary already held,
    // with no loading in between.
    EXPECT_EQ(hub->currentStateVesk(), QStringLiteral("tourneysGroup"));
    // The ranked tournament wears the medal; the other does not.
    const QList<QQuickItem*> tourneyRows = rowsOf(QStringLiteral("tourneyStatsList"));
    ASSERT_EQ(tourneyRows.size(), 2);
    // The icon exists in both rows and differs only in being visible, so the lookup also yields an
    // item for the unranked row.
    EXPECT_TRUE(findIn(tourneyRows[0], QStringLiteral("medalIcon"))->isVisible());
    EXPECT_FALSE(findIn(tourneyRows[1], QStringLiteral("medalIcon"))->isVisible());
    shoot(QStringLiteral("report_hub_tourneys"));

    tap(QStringLiteral("tab_BBJs"));
    // The first jackpot's 2500.5 in the amount column; the names are in the column after it.
    EXPECT_EQ(hub->summary()->bbjs()->text(0, 2), QStringLiteral("2,500.50"));
    EXPECT_EQ(hub->summary()->bbjs()->text(0, 3), QStringLiteral("ann, bob, cy"));
    EXPECT_EQ(hub->summary()->bbjs()->text(1, 3), Loc(QStringLiteral("None")));
    // A refresh on the BBJs tab comes back on it, with the new list.
    tap(QStringLiteral("refreshIcon"));
    // The tap itself puts the hub back to loading, before the server has answered.
    EXPECT_EQ(hub->currentStateVesk(), QStringLiteral("loading"));
    EXPECT_FALSE(visibleNamed(QStringLiteral("tabBar")));
    // The same summary with the jackpots taken out, so a hub that kept its old list would still
    // show two rows.
    WireSummary emptied = hubSummary();
    emptied.bbjs.clear();
    server.sendPayload(0, reportingPayload(2, ROOM, emptied));
    // The first load came up on the ring games; this one has to return to the tab the refresh was
    // tapped on.
    ASSERT_TRUE(waitState(hub, QStringLiteral("bbjsGroup")));
    EXPECT_TRUE(hub->summary()->isNoRecords_bbjs());
    EXPECT_TRUE(visibleNamed(QStringLiteral("noRecords")));
    shoot(QStringLiteral("report_hub_bbjs_empty"));

    tap(QStringLiteral("tab_Host"));
    // The second summary cleared the jackpots alone, so the Host figures are still those of
    // hubSummary().
    EXPECT_EQ(visibleNamed(QStringLiteral("chipsRemainingField"))->property("value").toString(), QStringLiteral("21,250.50"));
    EXPECT_EQ(visibleNamed(QStringLiteral("rakeEarnedField"))->property("value").toString(), QStringLiteral("0"));
    shoot(QStringLiteral("report_hub_host"));

    // Rake detail from the Host tab; closing it comes back to the hub.
    tap(QStringLiteral("rakeDetailGameButton"));
    auto* rake = current<PRReporting_ViewRakeDetail>();
    ASSERT_TRUE(rake);
    EXPECT_EQ(last(Move::c_privateRooms_reporting_viewRakeDetail),
              expected(Move::c_privateRooms_reporting_viewRakeDetail, { ME, 2, ROOM }));
    // The middle value is the tournament type: 1 reads as SNG, while 99 is unknown and has to give
    // an empty cell rather than a stray text. The rows are expected in the order they are sent.
    server.sendPayload(0, rakeDetailPayload(2, ROOM, { { GameConstants::HOLDEM_NO_LIMIT, -1, 2500.5 },
                                                       { GameConstants::OMAHA_POT_LIMIT, 99, 20 },
                                                       { GameConstants::HOLDEM_NO_LIMIT, 1, 0 } }));
    ASSERT_TRUE(waitState(rake, QStringLiteral("state1")));
    ASSERT_EQ(rake->rows().count(), 3);
    EXPECT_EQ(rake->rows().text(0, 2), QStringLiteral("2,500.50"));
    EXPECT_EQ(rake->rows().text(1, 1), QString()) << "no such tournament type";
    EXPECT_EQ(rake->rows().text(1, 2), QStringLiteral("20"));
    EXPECT_EQ(rake->rows().text(2, 1), QStringLiteral("SNG"));
    EXPECT_EQ(rake->rows().text(2, 2), QStringLiteral("0"));
    shoot(QStringLiteral("report_rake_detail"));
    tap(QStringLiteral("closeIcon"));
    // The pointer is compared, not just the class: the hub stayed alive under the rake detail and
    // was not built anew.
    EXPECT_EQ(current<PRReporting>(), hub);

    // Opened again while kept: shown as it was, nothing asked.
    const int asked = count(Move::c_privateRoom_reporting);
    // The same type and room give the same tag, so the manager goes back to the kept hub instead
    // of loading another one.
    sm->open(PRReporting::screenConfig(QStringLiteral("Friday game"), 2, ROOM, GameConstants::ROOM_ROLE_HOST));
    // Without this pause a wrongly sent request might not have arrived yet, and the unchanged
    // count below would prove nothing.
    settleFor(50);
    EXPECT_EQ(count(Move::c_privateRoom_reporting), asked);
    // Still on the Host tab, which was chosen before the rake detail was opened.
    EXPECT_EQ(hub->currentStateVesk(), QStringLiteral("hostOptionsGroup"));
}

TEST_F(ReportRoadTest, GoldLogListsThePaymentsInTheirOrder)
{
    // Another room type and id than the hub tests use, so that the frame and the tag are seen to
    // follow the arguments.
    sm->open(PRHostPayForPlayerGoldLogs::screenConfig(3, 17));
    settleFor(50);
    auto* log = current<PRHostPayForPlayerGoldLogs>();
    ASSERT_TRUE(log);
    EXPECT_EQ(sm->currentTag(), QStringLiteral("PRHostPayForPlayerGoldLogs roomTypeID: 3 roomID: 17"));
    EXPECT_EQ(last(Move::c_privateroom_host_pay_for_player_gold_log_viewAll),
              expected(Move::c_privateroom_host_pay_for_player_gold_log_viewAll, { ME, 3, 17 }));
    // An empty log comes first, so the test covers both the "no records" notice and its
    // disappearance once payments arrive.
    server.sendPayload(0, goldLogPayload(3, 17, ME, {}));
    ASSERT_TRUE(waitState(log, QStringLiteral("state1")));
    EXPECT_TRUE(log->isNoRecords());
    // Asks again through the method itself; the refresh icon is not involved here.
    log->load();
    server.sendPayload(0, goldLogPayload(3, 17, ME, { { 21, QStringLiteral("zed"), 1234.5 }, { 20, QStringLiteral("amy"), 10 } }));
    // Waits for the rows and not for state1, which the empty answer had already reached and which
    // would not tell the two replies apart.
    ASSERT_TRUE(waitFor([&] { return log->rows().count() == 2; }));
    EXPECT_FALSE(log->isNoRecords());
    EXPECT_FALSE(visibleNamed(QStringLiteral("noRecords")));
    // zed stays first although amy comes before him by name and by number: the log keeps the
    // reply's order and does not sort.
    EXPECT_EQ(log->rows().text(0, 0), QStringLiteral("zed"));
    EXPECT_EQ(log->rows().text(0, 1), QStringLiteral("1,234.50"));
    shoot(QStringLiteral("report_gold_log"));
}

TEST_F(ReportRoadTest, TwoTournamentResultsOfOneRoomEachKeepTheirOwn)
{
    // Chosen to differ from the plain tournament wherever the screen makes a choice: entries above
    // entrants, a guarantee, ranking and a points table.
    WireTourneyResults ranked;
    ranked.tournamentID = 301;
    ranked.name = QStringLiteral("Home Turbo");
    // 10 entrants with 14 entries are shown as both numbers. The plain tournament has 10 of each
    // and shows a single 10.
    ranked.entrants = 10;
    ranked.entries = 14;
    ranked.prizePool = 1500;
    // A guarantee is added to the prize pool in brackets: 1500 and 1000 give "1,500 (1,000
    // Guaranteed)". The plain tournament sets none and shows just 1,500.
    ranked.guaranteed = 1000;
    ranked.buyins = { { 50, 5 } };
    // Sent as 2, 1, 3, so that the placement list can only come out right if the screen sorts it.
    ranked.results = { { 2, QStringLiteral("bob"), 2, { { 0, 77, 2 } } },
                       { 1, QStringLiteral("ann"), 1, { { 150, -1, 1 }, { 0, 78, 1 } } },
                       { 3, QStringLiteral("cy"), 3, {} } };
    ranked.isRanked = true;
    // Ranked but without knockout points: the label has to stay hidden until the value becomes 5
    // further down.
    ranked.knockoutPoints = 0;
    ranked.points = { { 1, 100 }, { 2, 60 } };
    // Leaves its guarantee, results, ranking and points unset, which makes it the unranked
    // tournament with an empty placement list.
    WireTourneyResults plain;
    plain.tournamentID = 302;
    plain.name = QStringLiteral("Sunday Major");
    plain.entrants = 10;
    plain.entries = 10;
    plain.prizePool = 1500;
    plain.offlineBuyin = QStringLiteral("20 at the door");

    // Both screens open before either is answered. Their tags differ in the tournament id, which
    // keeps the second from replacing or reusing the first.
    sm->open(PRReporting_ViewTourneyResults::screenConfig(2, ROOM, QStringLiteral("Friday game"), 301));
    settleFor(50);
    auto* a = current<PRReporting_ViewTourneyResults>();
    sm->open(PRReporting_ViewTourneyResults::screenConfig(2, ROOM, QStringLiteral("Friday game"), 302));
    settleFor(50);
    auto* b = current<PRReporting_ViewTourneyResults>();
    // Two distinct screens are the base of what follows: if the second open had reused the first,
    // the checks on a and b would read one object.
    ASSERT_TRUE(a && b && a != b);
    EXPECT_EQ(sm->currentTag(), QStringLiteral("PRReporting_ViewTourneyResults roomTypeID: 2 roomID: 57 tournamentID: 302"));
    // The second frame of this kind is the one compared; the first was sent for tournament 301.
    EXPECT_EQ(last(Move::c_privateRooms_reporting_viewTourneyResults, 2),
              expected(Move::c_privateRooms_reporting_viewTourneyResults, { ME, 2, ROOM, 302 }));

    // Answers the covered screen first. It has to fill although b lies on top of it.
    server.sendPayload(0, tourneyResultsPayload(2, ROOM, ranked));
    ASSERT_TRUE(waitState(a, QStringLiteral("infoGroup")));
    // Both screens get the same kind of reply, so b is given time to take this one by mistake
    // before its state is read.
    settleFor(30);
    EXPECT_EQ(b->currentStateVesk(), QStringLiteral("loading")) << "another tournament's results";
    server.sendPayload(0, tourneyResultsPayload(2, ROOM, plain));
    ASSERT_TRUE(waitState(b, QStringLiteral("infoGroup")));
    EXPECT_EQ(a->name(), QStringLiteral("Home Turbo"));
    EXPECT_EQ(b->name(), QStringLiteral("Sunday Major"));

    // The unranked one: two tabs, no ranked marker or knockout points, the offline buy-in shown.
    EXPECT_EQ(b->tabLabels(), QStringList({ QStringLiteral("Info"), QStringLiteral("Placement") }));
    EXPECT_EQ(b->entrantsEntriesString(), QStringLiteral("10"));
    EXPECT_EQ(b->prizePoolString(), QStringLiteral("1,500"));
    // b is on top here, so these lookups by name see its labels and not those of a, which is
    // already filled as a ranked tournament.
    EXPECT_FALSE(visibleNamed(QStringLiteral("rankedGameWidget")));
    EXPECT_FALSE(visibleNamed(QStringLiteral("knockoutPointsLabel")));
    QQuickItem* offline = visibleNamed(QStringLiteral("offlineBuyinAmountLabel"));
    ASSERT_TRUE(offline);
    // An item can be visible and still have no height, in which case nobody would see the text.
    EXPECT_GT(offline->height(), 0) << "shown is laid out";
    shoot(QStringLiteral("report_tourney_results_info"));
    tap(QStringLiteral("tab_Placement"));
    EXPECT_TRUE(b->isNoRecords_resultsEntries());

    tap(QStringLiteral("closeIcon"));
    // Closing b uncovers a, filled while it was hidden and not asked for again.
    ASSERT_EQ(current<PRReporting_ViewTourneyResults>(), a);
    EXPECT_EQ(a->tabLabels(), QStringList({ QStringLiteral("Info"), QStringLiteral("Placement"), QStringLiteral("League Points") }));
    EXPECT_EQ(a->entrantsEntriesString(),
              LocArg(QStringLiteral("entrantsEntriesString"), { QStringLiteral("10"), QStringLiteral("14") }));
    EXPECT_EQ(a->prizePoolString(), QStringLiteral("1,500 (1,000 ") + Loc(QStringLiteral("Guaranteed")) + QStringLiteral(")"));
    EXPECT_TRUE(visibleNamed(QStringLiteral("rankedGameWidget")));
    EXPECT_FALSE(visibleNamed(QStringLiteral("knockoutPointsLabel"))) << "no knockout points";
    EXPECT_FALSE(visibleNamed(QStringLiteral("offlineBuyinAmountLabel")));
    tap(QStringLiteral("tab_Placement"));
    // Sorted by placement: ann won a share of 150 and a ticket, cy nothing.
    ASSERT_EQ(a->resultsEntries()->count(), 3);
    EXPECT_EQ(a->resultsEntries()->text(0, 0), QStringLiteral("1"));
    // ann's first prize is 150 with -1 for no ticket; her second is 0 with ticket 78. An amount of
    // 0 is left out, so the cell reads "150, " and then the ticket text.
    EXPECT_EQ(a->resultsEntries()->text(0, 2),
              QStringLiteral("150, ") + LocArg(QStringLiteral("PrizeWon_SatelliteTicket"), { QStringLiteral("78") }));
    EXPECT_EQ(a->resultsEntries()->text(2, 2), QString());
    shoot(QStringLiteral("report_tourney_results_placement"));

    // Reloaded on Placement: back on Placement. With knockout points the field shows.
    tap(QStringLiteral("refreshIcon"));
    // The same record with one value changed, so the knockout label is the one thing that should
    // look different after the reload.
    ranked.knockoutPoints = 5;
    server.sendPayload(0, tourneyResultsPayload(2, ROOM, ranked));
    ASSERT_TRUE(waitState(a, QStringLiteral("placementGroup")));
    tap(QStringLiteral("tab_League Points"));
    // Row 1, column 1 of the points table: second place is worth 60.
    EXPECT_EQ(a->pointsPerPlacement()->text(1, 1), QStringLiteral("60"));
    shoot(QStringLiteral("report_tourney_results_points"));
    tap(QStringLiteral("tab_Info"));
    ASSERT_TRUE(visibleNamed(QStringLiteral("knockoutPointsLabel")));
    // As with the offline buy-in, the label must take up room and not merely be marked visible.
    EXPECT_GT(visibleNamed(QStringLiteral("knockoutPointsLabel"))->height(), 0);

    // The same tournament turning unranked: two tabs, the unranked bar's own tab.
    ranked.isRanked = false;
    // League Points is chosen on purpose: it is the tab that the next reply takes away.
    tap(QStringLiteral("tab_League Points"));
    tap(QStringLiteral("refreshIcon"));
    server.sendPayload(0, tourneyResultsPayload(2, ROOM, ranked));
    // The chosen tab would normally be restored, but an unranked tournament has no League Points,
    // so the screen has to fall back to Info instead of a panel without a tab.
    ASSERT_TRUE(waitState(a, QStringLiteral("infoGroup")));
    EXPECT_EQ(a->tabLabels().size(), 2);
}

TEST_F(ReportRoadTest, MembersTheirDetailAndCashierHistoryKeepToTheirMember)
{
    // Three members, one for each sign of the net. ann: 60 + 40 = 100 in chips, 50 withdrawn, 200
    // added, so -50. bob: 1000 against 1000 added, so 0. cy: 1000.5 plus 1234 withdrawn, so
    // 2,234.50. The last two values name the member's agent, -1 for none: bob's is 11, ann.
    const QList<WireMember> members = {
        { 11, QStringLiteral("ann"), 1, 60, 40, 200, 50, 3, -1, QString() },
        { 12, QStringLiteral("bob"), 1, 600, 400, 1000, 0, 1, 11, QStringLiteral("ann") },
        { 13, QStringLiteral("cy"), 1, 1000.5, 0, 0, 1234, 2, -1, QString() },
    };
    sm->open(PRReporting_PlayersStats::screenConfig(QStringLiteral("Friday game"), 2, ROOM));
    settleFor(50);
    auto* stats = current<PRReporting_PlayersStats>();
    ASSERT_TRUE(stats);
    EXPECT_EQ(last(Move::c_privateRooms_reporting_playersStats),
              expected(Move::c_privateRooms_reporting_playersStats, { ME, 2, ROOM }));
    server.sendPayload(0, playersStatsPayload(2, ROOM, members));
    // state1 is the list of members and state2 the panel of one member, both on the same screen.
    ASSERT_TRUE(waitState(stats, QStringLiteral("state1")));
    // Net: withdrawn + total - added.
    EXPECT_EQ(stats->rows().text(0, 2), QStringLiteral("-50"));
    EXPECT_EQ(stats->rows().color(0, 2), kRed);
    EXPECT_EQ(stats->rows().text(1, 2), QStringLiteral("0"));
    EXPECT_EQ(stats->rows().text(2, 2), QStringLiteral("2,234.50"));
    EXPECT_EQ(stats->rows().color(2, 2), kGreen);
    // As drawn: each row's labels, the net in its sign's colour, and the row
    // named by its texts for assistive technology.
    QList<QQuickItem*> shown;
    // The model is full before the view has made its rows, so the drawn rows are waited for on
    // their own.
    ASSERT_TRUE(waitFor([&] { return (shown = rowsOf(QStringLiteral("membersList"))).size() == 3; }));
    struct Drawn {
        QString name;
        QStringList texts;
        QList<QColor> colors;
    };
    // QColor made from a plain RGB number is opaque, so 0xEEEEEE equals the colour of a fully
    // opaque label. bob's net of 0 has this neutral colour, neither red nor green.
    const QList<Drawn> drawn = {
        { QStringLiteral("ann 100 -50"), { QStringLiteral("ann"), QStringLiteral("100"), QStringLiteral("-50") },
            { QColor(0xEEEEEE), QColor(0xEEEEEE), QColor(kRed) } },
        { QStringLiteral("bob 1,000 0"), { QStringLiteral("bob"), QStringLiteral("1,000"), QStringLiteral("0") },
            { QColor(0xEEEEEE), QColor(0xEEEEEE), QColor(0xEEEEEE) } },
        { QStringLiteral("cy 1,000.50 2,234.50"), { QStringLiteral("cy"), QStringLiteral("1,000.50"), QStringLiteral("2,234.50") },
            { QColor(0xEEEEEE), QColor(0xEEEEEE), QColor(kGreen) } },
    };
    for (int i = 0; i < drawn.size(); ++i) {
        QStringList texts;
        QList<QColor> colors;
        // Held in a std::function because a lambda cannot call itself by name. It goes depth first
        // in child order, and the expected texts are listed in that order.
        const std::function<void(QQuickItem*)> read = [&](QQuickItem* item) {
            // A hidden item ends the walk for its whole subtree, so labels that are not drawn do
            // not enter the comparison.
            if (!item->isVisible())
                return;
            // Matched by class name through the meta-object, since the header of this class is
            // private to Qt Quick. Types derived from it match as well.
            if (item->inherits("QQuickText")) {
                texts << item->property("text").toString();
                colors << item->property("color").value<QColor>();
            }
            for (QQuickItem* child : item->childItems())
                read(child);
        };
        read(shown[i]);
        EXPECT_EQ(texts, drawn[i].texts) << i;
        EXPECT_EQ(colors, drawn[i].colors) << i;
        // The interface is asked for on the row itself: a screen reader should meet one name, the
        // row's texts joined by blanks, such as "ann 100 -50".
        QAccessibleInterface* named = QAccessible::queryAccessibleInterface(shown[i]);
        ASSERT_TRUE(named);
        EXPECT_EQ(named->text(QAccessible::Name), drawn[i].name) << i;
    }
    shoot(QStringLiteral("report_members"));

    tapRow(QStringLiteral("membersList"), 0);
    EXPECT_EQ(stats->currentStateVesk(), QStringLiteral("state2"));
    // This tells whether the member shown has an agent, not whether he is one: ann is bob's agent
    // and still gives false, while bob gives true below.
    EXPECT_FALSE(stats->isAgent());
    EXPECT_EQ(stats->selected().value("agentLabel").toString(), Loc(QStringLiteral("None")));
    EXPECT_FALSE(visibleNamed(QStringLiteral("agentButton"))) << "no agent, no agent statistics";
    shoot(QStringLiteral("report_member_state2"));
    // Opened on the whole room, the back control returns to the list.
    tap(QStringLiteral("state1BackButton"));
    EXPECT_EQ(stats->currentStateVesk(), QStringLiteral("state1"));
    tapRow(QStringLiteral("membersList"), 1);
    EXPECT_TRUE(stats->isAgent());
    // bob's agent opens that agent's statistics.
    tap(QStringLiteral("agentButton"));
    auto* agent = current<PRAgentsStatsScreen>();
    ASSERT_TRUE(agent);
    EXPECT_EQ(sm->currentTag(), QStringLiteral("PRAgentsStatsScreen roomTypeID: 2 roomID: 57"));
    // The tag above carries the type and room but no agent, so the agent has to be checked on the
    // screen itself.
    EXPECT_EQ(agent->agentID(), 11);
    tap(QStringLiteral("closeIcon"));
    // Coming back finds the same members screen, with bob still selected; the next taps on his
    // buttons depend on it.
    ASSERT_EQ(current<PRReporting_PlayersStats>(), stats);

    // bob's detail and ann's detail open side by side; each takes only its member's record.
    tap(QStringLiteral("statsDetailButton"));
    auto* bob = current<PRReporting_ViewPlayerStatsDetail>();
    ASSERT_TRUE(bob);
    // Here the member is part of the tag, which is what lets two members of one room have a screen
    // each.
    EXPECT_EQ(sm->currentTag(), QStringLiteral("PRReporting_ViewPlayerStatsDetail roomTypeID: 2 roomID: 57 playerIDForResults: 12"));
    EXPECT_EQ(last(Move::c_privateRooms_reporting_viewRakePlayerDetail),
              expected(Move::c_privateRooms_reporting_viewRakePlayerDetail, { ME, 2, ROOM, 12 }));
    // Opened directly and not by tapping, because the members screen underneath is on bob.
    sm->open(PRReporting_ViewPlayerStatsDetail::screenConfig(QStringLiteral("Friday game"), 2, ROOM, 11, QStringLiteral("ann")));
    settleFor(50);
    auto* ann = current<PRReporting_ViewPlayerStatsDetail>();
    ASSERT_TRUE(ann && ann != bob);
    // Times are in milliseconds: t0 + 500 ends half a second later, t0 + 3600e3 an hour later.
    const double t0 = 1.7e12;
    // The first session went in with 150 and came out with 100, a net of -50; the second is 100
    // against 100, a net of 0. It also lasts just half a second, which leaves its duration cell
    // empty.
    server.sendPayload(0, playerDetailPayload(2, ROOM, 12,
                                              { { GameConstants::HOLDEM_NO_LIMIT, 150, 100, t0, t0 + 500, 12 },
                                                { GameConstants::OMAHA_POT_LIMIT, 100, 100, t0, t0 + 3600e3, 40 } },
                                              { { 301, 1, GameConstants::SIT_N_GO_HOLDEM_NO_LIMIT, 4, 2, QStringLiteral("Home Turbo"), {} } }));
    ASSERT_TRUE(waitState(bob, QStringLiteral("ringGamesGroup")));
    settleFor(30);
    EXPECT_EQ(ann->currentStateVesk(), QStringLiteral("loading")) << "bob's sessions are not ann's";
    EXPECT_EQ(bob->ringGameSessions()->text(0, 3), QString()) << "under a second";
    EXPECT_EQ(bob->ringGameSessions()->text(0, 4), QStringLiteral("-50"));
    EXPECT_EQ(bob->ringGameSessions()->color(0, 4), kRed);
    EXPECT_EQ(bob->ringGameSessions()->text(1, 4), QStringLiteral("0"));
    // The reply names ann but brings neither sessions nor tournaments: the screen still has to
    // leave loading and keep both of its tabs.
    server.sendPayload(0, playerDetailPayload(2, ROOM, 11, {}, {}));
    ASSERT_TRUE(waitState(ann, QStringLiteral("ringGamesGroup")));
    EXPECT_TRUE(ann->isNoRecords_ringGameSessions());
    EXPECT_TRUE(ann->isNoRecords_tourneys());
    EXPECT_EQ(ann->tabLabels().size(), 2);
    shoot(QStringLiteral("report_member_detail_empty"));
    tap(QStringLiteral("closeIcon"));
    // Closing ann's detail uncovers bob's, which was opened before it and filled while covered.
    ASSERT_EQ(current<PRReporting_ViewPlayerStatsDetail>(), bob);
    tap(QStringLiteral("tab_Tournaments"));
    shoot(QStringLiteral("report_member_detail_tourneys"));
    // An entry opens its tournament's results.
    tapRow(QStringLiteral("tourneyList"), 0);
    ASSERT_TRUE(current<PRReporting_ViewTourneyResults>());
    // The id comes from the tapped entry, the one tournament in bob's reply.
    EXPECT_EQ(current<PRReporting_ViewTourneyResults>()->tournamentID(), 301);
    // Two screens are closed in turn: the tournament's results, then bob's detail.
    tap(QStringLiteral("closeIcon"));
    tap(QStringLiteral("closeIcon"));
    ASSERT_EQ(current<PRReporting_PlayersStats>(), stats);

    // Cashier histories of two members of one room are two screens.
    tap(QStringLiteral("cashierHistoryButton"));
    // Opened from the members screen, where bob is still selected, hence member 12 in the request.
    auto* bobCash = current<PRReporting_ViewPlayerCashierHistory>();
    ASSERT_TRUE(bobCash);
    EXPECT_EQ(last(Move::c_privateRooms_reporting_playerCashierHistory2),
              expected(Move::c_privateRooms_reporting_playerCashierHistory2, { ME, 2, ROOM, 12 }));
    sm->open(PRReporting_ViewPlayerCashierHistory::screenConfig(QStringLiteral("Friday game"), 2, ROOM, 11, QStringLiteral("ann")));
    settleFor(50);
    auto* annCash = current<PRReporting_ViewPlayerCashierHistory>();
    ASSERT_TRUE(annCash && annCash != bobCash);
    // The value after the time is the kind of transfer: 0 counts for bob and is green, 1 counts
    // against him and is shown as -200 in red, and 2 is a transfer to another member, whose name
    // goes into the text.
    server.sendPayload(0, cashierHistoryPayload(2, ROOM, { { 12, 500, t0, 0 }, { 12, 200, t0, 1 }, { 12, 100, t0, 2, -1, QString(), 11, QStringLiteral("ann") } }));
    ASSERT_TRUE(waitState(bobCash, QStringLiteral("state1")));
    settleFor(30);
    EXPECT_EQ(annCash->currentStateVesk(), QStringLiteral("loading")) << "bob's transfers are not ann's";
    EXPECT_EQ(bobCash->rows().text(0, 2), QStringLiteral("500"));
    EXPECT_EQ(bobCash->rows().color(0, 2), kGreen);
    EXPECT_EQ(bobCash->rows().text(1, 2), QStringLiteral("-200"));
    EXPECT_EQ(bobCash->rows().color(1, 2), kRed);
    EXPECT_EQ(bobCash->rows().text(2, 1), LocArg(QStringLiteral("HostToPlayerTransferType_SH_Transfer_TO"), { QStringLiteral("ann") }));
    // An empty list has no row that could tell whose it is. The screen that is still waiting takes
    // it, which is ann's; bob's has had its answer and must keep its three rows.
    server.sendPayload(0, cashierHistoryPayload(2, ROOM, {}));
    ASSERT_TRUE(waitState(annCash, QStringLiteral("state1")));
    EXPECT_TRUE(annCash->isNoRecords());
    EXPECT_EQ(bobCash->rows().count(), 3) << "no longer asked: an empty list is not bob's";
    tap(QStringLiteral("closeIcon"));
    // ann's history has just been closed, so the photograph shows bob's three transfers.
    shoot(QStringLiteral("report_cashier_history"));
}

// A room of 50,000 members with 12-letter nicknames and avatars (5.8 MB
// inflated): the whole report comes in one reply through the decoder and shows,
// from the first member to the last.
TEST_F(ReportRoadTest, FiftyThousandMembersShowFromTheFirstToTheLast)
{
    QList<WireMember> members;
    members.reserve(50000);
    // Member i has id 100000 + i and i chips, so the amount in a row tells which member it shows:
    // the last one has 49,999.
    for (int i = 0; i < 50000; ++i)
        members.append({ 100000 + i, realNickname(i), 1, double(i), 0, 0, 0, 0, -1, QString(), realAvatar(i) });
    sm->open(PRReporting_PlayersStats::screenConfig(QStringLiteral("Friday game"), 2, ROOM));
    settleFor(50);
    auto* stats = current<PRReporting_PlayersStats>();
    ASSERT_TRUE(stats);
    server.sendPayload(0, playersStatsPayload(2, ROOM, members));
    ASSERT_TRUE(waitState(stats, QStringLiteral("state1")));
    // The model must hold the full report, though the view makes rows for just a part of it.
    EXPECT_EQ(stats->rows().count(), 50000);
    EXPECT_FALSE(stats->isNoRecords());

    // A drawn row's texts: nickname, chips total, net.
    const auto texts = [](QQuickItem* row) {
        QStringList out;
        // Starts from the children, so the row itself is not read. A hidden child is passed over
        // together with what it contains.
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            for (QQuickItem* child : item->childItems()) {
                if (!child->isVisible())
                    continue;
                // Takes any item that has a text, not just labels, so a wrapper and the label
                // inside it may both report the same string.
                if (!child->property("text").toString().isEmpty())
                    out << child->property("text").toString();
                walk(child);
            }
        };
        walk(row);
        // Drops those repeats. It also folds a total and a net that are equal into one entry,
        // which does no harm because the caller merely asks whether the amount is there.
        out.removeDuplicates();
        return out;
    };
    // Nickname and amount must be found in the same row; two rows that each have one of them do
    // not count.
    const auto drawn = [&](const QString& nickname, const QString& amount) {
        // Draws a frame before looking, so the rows read belong to the current scroll position and
        // not to the one before the jump.
        scene.grab();
        for (QQuickItem* row : rowsOf(QStringLiteral("membersList"))) {
            const QStringList t = texts(row);
            if (t.contains(nickname) && t.contains(amount))
                return true;
        }
        return false;
    };
    // The first member has 0 chips and a net of 0.
    ASSERT_TRUE(waitFor([&] { return drawn(realNickname(0), QStringLiteral("0")); }));
    QQuickItem* list = findIn(visibleNamed(QStringLiteral("membersList")), QStringLiteral("listCmp"));
    ASSERT_TRUE(list);
    // A method of the QML list view, reached by name through the meta-object. It jumps straight to
    // the end instead of scrolling through 50,000 rows.
    QMetaObject::invokeMethod(list, "positionViewAtEnd");
    // The last member: 49,999 chips, and as much net (nothing added or withdrawn).
    ASSERT_TRUE(waitFor([&] { return drawn(realNickname(49999), QStringLiteral("49,999")); }));
    shoot(QStringLiteral("report_members_50000_last"));
}

// A reply the decoder refuses, cut short or past what a message may make, ends
// the screen's wait: the error alert with the service-error text over the list,
// the way out still there, and refresh asks again until a good reply shows.
TEST_F(ReportRoadTest, ARefusedReplyEndsInTheErrorAlertAndRefreshAsksAgain)
{
    // Builds n members with 500 chips each, used for both refused replies and for the good one at
    // the end.
    const auto membersOf = [](int n) {
        QList<WireMember> members;
        members.reserve(n);
        for (int i = 0; i < n; ++i)
            members.append({ 100000 + i, realNickname(i), 1, 500, 0, 0, 0, 0, -1, QString(), realAvatar(i) });
        return members;
    };
    QByteArray cut = playersStatsPayload(2, ROOM, membersOf(40));
    {
        // The same rows, announced as one more than they are.
        QByteArray body = Worker::uncompress(cut);
        // The type and room take four bytes each, so the count begins at byte 8. Changed from 40
        // to 41, big-endian as on the wire, it makes the decoder look for a row beyond the end of
        // the body.
        qToBigEndian<qint32>(41, body.data() + 8);
        // Packed again under its own move, so the frame inflates without trouble and fails where
        // the rows are read.
        cut = PayloadBuilder(Move::s_privateRooms_reporting_playersStats).raw(body).compressedPayload();
    }
    const struct {
        const char* name;
        QByteArray reply;
    } refused[] = {
        { "cut short", cut },
        // 120,000 members with names and avatars: more than one message may make.
        { "past the budget", playersStatsPayload(2, ROOM, membersOf(120000)) },
    };
    sm->open(PRReporting_PlayersStats::screenConfig(QStringLiteral("Friday game"), 2, ROOM));
    settleFor(50);
    auto* stats = current<PRReporting_PlayersStats>();
    ASSERT_TRUE(stats);
    // The alert's title and message, joined as alerts() reports them.
    const QString error = Loc(QStringLiteral("Error")) + QStringLiteral(": ") + Loc(QStringLiteral("WebServiceErrorMessage"));
    // Each round needs a screen that is waiting: the first finds the one just opened, the second
    // the one refreshed at the end of the first. The last refresh leaves it loading for the checks
    // after the loop.
    for (const auto& r : refused) {
        // Names the case in the output, since both run through the same lines.
        SCOPED_TRACE(r.name);
        ASSERT_EQ(stats->currentStateVesk(), QStringLiteral("loading"));
        // Taken before the refused reply, so the count after the refresh also shows that the
        // screen did not ask again on its own.
        const int asked = count(Move::c_privateRooms_reporting_playersStats);
        server.sendPayload(0, r.reply);
        ASSERT_TRUE(waitFor([&] { return topAlert() != nullptr; }));
        // Exactly one alert: a second one for the same reply would make the list longer.
        EXPECT_EQ(alerts(), QStringList { error });
        EXPECT_EQ(stats->currentStateVesk(), QStringLiteral("state1")) << "no longer loading";
        EXPECT_EQ(stats->rows().count(), 0);
        EXPECT_TRUE(visibleNamed(QStringLiteral("closeIcon"))) << "the way out";
        shoot(QStringLiteral("report_members_refused"));
        // The button is found by the alert's own first label, so the test does not depend on its
        // wording or language.
        QQuickItem* ok = buttonIn(topAlert(), topAlert()->property("buttonLabels").toStringList().value(0));
        ASSERT_TRUE(ok);
        click(ok);
        // The alert has to be gone before the tap, as it lies over the screen with the refresh
        // icon.
        ASSERT_TRUE(waitFor([] { return !topAlert(); }));
        tap(QStringLiteral("refreshIcon"));
        EXPECT_EQ(count(Move::c_privateRooms_reporting_playersStats), asked + 1);
        EXPECT_EQ(last(Move::c_privateRooms_reporting_playersStats),
            expected(Move::c_privateRooms_reporting_playersStats, { ME, 2, ROOM }));
    }
    // A refused reply of another kind is not this screen's to end.
    server.sendPayload(0, PayloadBuilder(Move::s_privateRooms_reporting_viewRakeDetail).i32(2).i32(ROOM).i32(5).compressedPayload());
    // That rake detail announces five rows and carries none, so it is refused too. Nothing should
    // happen on this screen, hence a fixed pause rather than a wait.
    settleFor(50);
    EXPECT_FALSE(topAlert());
    EXPECT_EQ(stats->currentStateVesk(), QStringLiteral("loading"));
    // The request of the last refresh is still open, and a good reply has to satisfy it even after
    // the foreign failure in between.
    server.sendPayload(0, playersStatsPayload(2, ROOM, membersOf(3)));
    ASSERT_TRUE(waitState(stats, QStringLiteral("state1")));
    EXPECT_EQ(stats->rows().count(), 3);
    EXPECT_EQ(stats->rows().text(2, 0), realNickname(2));
    EXPECT_FALSE(topAlert());
}

TEST_F(ReportRoadTest, OpenedOnOneMemberShowsThatMemberAndBackCloses)
{
    // Two rows share id 12, so the test can tell which of them a search by member picks.
    const QList<WireMember> members = {
        { 11, QStringLiteral("ann"), 1, 60, 40, 200, 50, 3, -1, QString() },
        { 12, QStringLiteral("bob"), 1, 600, 400, 1000, 0, 1, 11, QStringLiteral("ann") },
        { 12, QStringLiteral("bob twin"), 1, 0, 0, 0, 0, 0, -1, QString() },
    };
    // The extra argument names the member to show first; the earlier members test leaves it out
    // and starts on the list.
    sm->open(PRReporting_PlayersStats::screenConfig(QStringLiteral("Friday game"), 2, ROOM, 12));
    settleFor(50);
    auto* stats = current<PRReporting_PlayersStats>();
    ASSERT_TRUE(stats);
    // An empty list shows the list, whoever was asked for.
    server.sendPayload(0, playersStatsPayload(2, ROOM, {}));
    ASSERT_TRUE(waitState(stats, QStringLiteral("state1")));
    EXPECT_TRUE(stats->isNoRecords());
    // The member asked for must outlive the empty answer: this second load has to find bob without
    // being told again.
    stats->load();
    server.sendPayload(0, playersStatsPayload(2, ROOM, members));
    // Goes straight to the member's panel, with no tap on a row.
    ASSERT_TRUE(waitState(stats, QStringLiteral("state2")));
    EXPECT_EQ(stats->selected().value("nickname").toString(), QStringLiteral("bob")) << "the first of two rows";
    // Opened again on another member while kept: that member's detail.
    sm->open(PRReporting_PlayersStats::screenConfig(QStringLiteral("Friday game"), 2, ROOM, 11));
    // No reply is sent for this opening: ann is taken from the rows the screen already holds.
    settleFor(30);
    EXPECT_EQ(stats->selected().value("nickname").toString(), QStringLiteral("ann"));
    EXPECT_EQ(stats->currentStateVesk(), QStringLiteral("state2"));
    tap(QStringLiteral("state1BackButton"));
    // On the screen opened without a member, the same control led back to the list. The pointer is
    // just compared and not read, as its screen has been closed.
    EXPECT_NE(current<PRReporting_PlayersStats>(), stats) << "opened on a member, back closes";
}

TEST_F(ReportRoadTest, EndedRoomOpensFromItsReplyWithTheTabsOfTheRole)
{
    WireRoom room;
    room.roomTypeID = 3;
    room.roomID = 31;
    room.roomName = QStringLiteral("Summer League");
    // The room is given the scripted server's own address, the one the client is connected to.
    room.ipPort = server.addressKey();
    room.dateCreated = 1.7e12;
    // One day, two hours and five seconds. The minutes are zero and are left out, so the run time
    // reads "1 day 2 hrs 5 secs".
    room.dateEnded = room.dateCreated + 24 * 3600e3 + 2 * 3600e3 + 5000;
    room.leaguePot = 1234.5;
    room.payouts = { { 1, 50 }, { 2, 50 } };
    // Home goes underneath first, so the closes at the end of the test have a screen to come back
    // to.
    sm->open(HomeScreen::screenConfig());
    // Sent without a request from the view: the reply itself makes the screen open, already
    // filled.
    server.sendPayload(0, viewFinishedPayload(room, GameConstants::ROOM_ROLE_PLAYER, 0, hubSummary()));
    ASSERT_TRUE(waitFor([&] { return current<PRFinishedView>() != nullptr; }));
    auto* view = current<PRFinishedView>();
    EXPECT_EQ(sm->currentTag(), QStringLiteral("PRFinishedView roomTypeID: 3 roomID: 31"));
    EXPECT_EQ(count(Move::c_privateRoom_viewFinished), 0) << "its content came with it";
    ASSERT_TRUE(waitState(view, QStringLiteral("lobbyGroup")));
    EXPECT_EQ(view->tabLabels().size(), 4) << "a player has no Host tab";
    EXPECT_EQ(view->title(), Loc(QStringLiteral("ROOM_TYPE____LEAGUE")) + QStringLiteral(": Summer League"));
    EXPECT_EQ(view->chipsString(), QStringLiteral("0"));
    EXPECT_EQ(view->leaguePotString(), QStringLiteral("1,234.50"));
    EXPECT_EQ(view->runTimeString(), QStringLiteral("1 ") + Loc(QStringLiteral("day")) + QStringLiteral(" 2 ")
                                         + Loc(QStringLiteral("hrs")) + QStringLiteral(" 5 ") + Loc(QStringLiteral("secs")));
    EXPECT_EQ(view->prizeScheduleList().size(), 2);
    shoot(QStringLiteral("report_finished_lobby"));

    // Refreshed on BBJs. Another ended room's reply opens that room's view over
    // this one and leaves this one as it was; its own reply brings it back, refilled.
    tap(QStringLiteral("tab_BBJs"));
    tap(QStringLiteral("refreshIcon"));
    // Unlike the opening, a refresh does ask the server, with the room's type and id.
    EXPECT_EQ(last(Move::c_privateRoom_viewFinished), expected(Move::c_privateRoom_viewFinished, { ME, 3, 31 }));
    // Another id and another amount of chips, 5, so that anything spilling over from it would show
    // in the first view.
    WireRoom other = room;
    other.roomID = 32;
    server.sendPayload(0, viewFinishedPayload(other, GameConstants::ROOM_ROLE_HOST, 5, hubSummary()));
    ASSERT_TRUE(waitFor([&] { return current<PRFinishedView>() && current<PRFinishedView>() != view; }));
    EXPECT_EQ(current<PRFinishedView>()->roomID(), 32);
    // The reply was for room 32, so the refresh of room 31 is still waiting, although a view of
    // the same class has just been filled.
    EXPECT_EQ(view->currentStateVesk(), QStringLiteral("loading"));
    EXPECT_EQ(view->chipsString(), QStringLiteral("0"));
    // Zero stands for no end date, which leaves the run time empty instead of counting from it.
    room.dateEnded = 0;
    // The viewer comes back as a sub-host with 2,500.50 chips: role, tabs and amounts have to
    // follow the new reply, not the first one.
    server.sendPayload(0, viewFinishedPayload(room, GameConstants::ROOM_ROLE_SUB_HOST, 2500.5, hubSummary()));
    ASSERT_TRUE(waitState(view, QStringLiteral("bbjsGroup")));
    // The view was covered by room 32, so its reply must bring it to the front as well as fill it.
    ASSERT_TRUE(waitFor([&] { return current<PRFinishedView>() == view; }));
    // The four tabs of the player and the Host tab.
    EXPECT_EQ(view->tabLabels().size(), 5);
    EXPECT_EQ(view->chipsString(), QStringLiteral("2,500.50"));
    EXPECT_EQ(view->runTimeString(), QString()) << "no end date";
    EXPECT_EQ(view->title(), Loc(QStringLiteral("ROOM_TYPE____LEAGUE")) + QStringLiteral(": Summer League"));
    tap(QStringLiteral("tab_Host"));
    shoot(QStringLiteral("report_finished_host"));
    tap(QStringLiteral("payGoldForPlayersLogsButton"));
    ASSERT_TRUE(current<PRHostPayForPlayerGoldLogs>());
    // Each close returns to the most recently opened screen left in the groups, then home.
    tap(QStringLiteral("closeIcon"));
    // The openings were 31, 32 and then the gold log. Room 31 was merely brought back, which does
    // not count as opening, so 32 comes first although the log was opened from 31.
    EXPECT_EQ(sm->currentTag(), QStringLiteral("PRFinishedView roomTypeID: 3 roomID: 32"));
    tap(QStringLiteral("closeIcon"));
    EXPECT_EQ(current<PRFinishedView>(), view);
    tap(QStringLiteral("closeIcon"));
    EXPECT_EQ(sm->currentTag(), HomeScreen::getTag());
}

// The hub's links, each with the hub's own league: a jackpot row opens its
// results; the Host tab the cash-out requests, the agents and the two standings,
// whose host flag is the host's alone. A private room's hub has no standings.
TEST_F(ReportRoadTest, HubLinksOpenJackpotResultsCashoutsAgentsAndStandings)
{
    using M = Move;
    sm->open(PRReporting::screenConfig(QStringLiteral("Summer League"), 3, ROOM, GameConstants::ROOM_ROLE_HOST));
    settleFor(50);
    auto* hub = current<PRReporting>();
    ASSERT_TRUE(hub);
    server.sendPayload(0, reportingPayload(3, ROOM, hubSummary()));
    ASSERT_TRUE(waitState(hub, QStringLiteral("ringGamesGroup")));

    tap(QStringLiteral("tab_BBJs"));
    shoot(QStringLiteral("report_hub_bbjs_rows"));
    // The second row is the jackpot 402, the one without names, so the id must come from the row
    // tapped and not from the first in the list.
    tapRow(QStringLiteral("bbjsList"), 1);
    auto* bbj = current<PRReporting_ViewBBJResults>();
    ASSERT_TRUE(bbj);
    EXPECT_EQ(sm->currentTag(), QStringLiteral("PRReporting_ViewBBJResults bbjID: 402"));
    // The name is not in the reply or the tag; the hub hands it on when it opens the results.
    EXPECT_EQ(bbj->roomName(), QStringLiteral("Summer League"));
    EXPECT_EQ(last(M::c_privateRooms_reporting_viewBBJ), expected(M::c_privateRooms_reporting_viewBBJ, { ME, 3, ROOM, 402 }));
    tap(QStringLiteral("closeIcon"));
    EXPECT_EQ(current<PRReporting>(), hub);

    tap(QStringLiteral("tab_Host"));
    shoot(QStringLiteral("report_hub_host_league"));
    // The tag has type and room, but this request carries the room alone, as do those for the two
    // standings below.
    auto* requests = follow(QStringLiteral("cashoutRequestsButton"), QStringLiteral("PRCashoutHistoryHost roomTypeID: 3 roomID: 57"),
        M::c_privateRooms_cashout_history_host, expected(M::c_privateRooms_cashout_history_host, { ME, ROOM }));
    ASSERT_TRUE(qobject_cast<PRCashoutHistoryHost*>(requests));
    EXPECT_EQ(qobject_cast<PRCashoutHistoryHost*>(requests)->roomName(), QStringLiteral("Summer League"));
    tap(QStringLiteral("closeIcon"));
    auto* agents = qobject_cast<PRAgentsScreen*>(follow(QStringLiteral("agentStatsButton"), QStringLiteral("AgentScreen: roomTypeID: 3 roomID:57"),
        M::c_privateRooms_agents_viewAll, expected(M::c_privateRooms_agents_viewAll, { ME, 3, ROOM })));
    ASSERT_TRUE(agents);
    // The hub passes its viewer's role on, and the agents screen decides by it whether to show the
    // host options.
    EXPECT_EQ(agents->roleID(), GameConstants::ROOM_ROLE_HOST);
    EXPECT_TRUE(agents->isHostOptionsVisible());
    tap(QStringLiteral("closeIcon"));
    auto* points = qobject_cast<League_GeneralLeaderboard*>(follow(QStringLiteral("leagueRankingButton"), QStringLiteral("League_GeneralLeaderboard 57"),
        M::c_leagues_getGeneralLeaderboard, expected(M::c_leagues_getGeneralLeaderboard, { ME, ROOM })));
    ASSERT_TRUE(points);
    EXPECT_TRUE(points->isHost());
    tap(QStringLiteral("closeIcon"));
    ASSERT_TRUE(qobject_cast<League_RingGameLeaderboard*>(follow(QStringLiteral("ringGameRankingsButton"), QStringLiteral("League_RingGameLeaderboard 57"),
        M::c_leagues_getRingGameLeaderboard, expected(M::c_leagues_getRingGameLeaderboard, { ME, ROOM }))));
    tap(QStringLiteral("closeIcon"));
    EXPECT_EQ(current<PRReporting>(), hub);

    // A sub-host's hub of another league: the agents without their host options,
    // the standings without the host flag.
    sm->open(PRReporting::screenConfig(QStringLiteral("Winter League"), 3, ROOM + 1, GameConstants::ROOM_ROLE_SUB_HOST));
    // The first hub is still open. This league's id is one higher, so it gets a hub and a tag of
    // its own.
    settleFor(50);
    auto* sub = current<PRReporting>();
    ASSERT_TRUE(sub && sub != hub);
    server.sendPayload(0, reportingPayload(3, ROOM + 1, hubSummary()));
    ASSERT_TRUE(waitState(sub, QStringLiteral("ringGamesGroup")));
    tap(QStringLiteral("tab_Host"));
    // The second visit to the agents in this test: follow() counts the earlier frame and compares
    // the one sent for room 58.
    agents = qobject_cast<PRAgentsScreen*>(follow(QStringLiteral("agentStatsButton"), QStringLiteral("AgentScreen: roomTypeID: 3 roomID:58"),
        M::c_privateRooms_agents_viewAll, expected(M::c_privateRooms_agents_viewAll, { ME, 3, ROOM + 1 })));
    ASSERT_TRUE(agents);
    EXPECT_FALSE(agents->isHostOptionsVisible());
    tap(QStringLiteral("closeIcon"));
    points = qobject_cast<League_GeneralLeaderboard*>(follow(QStringLiteral("leagueRankingButton"), QStringLiteral("League_GeneralLeaderboard 58"),
        M::c_leagues_getGeneralLeaderboard, expected(M::c_leagues_getGeneralLeaderboard, { ME, ROOM + 1 })));
    ASSERT_TRUE(points);
    EXPECT_FALSE(points->isHost()) << "the hub's host flag is the host's alone";
    tap(QStringLiteral("closeIcon"));

    sm->open(PRReporting::screenConfig(QStringLiteral("Friday game"), 2, ROOM + 2, GameConstants::ROOM_ROLE_HOST));
    settleFor(50);
    server.sendPayload(0, reportingPayload(2, ROOM + 2, hubSummary()));
    ASSERT_TRUE(waitState(current<PRReporting>(), QStringLiteral("ringGamesGroup")));
    tap(QStringLiteral("tab_Host"));
    // The cash-out button being there proves that the Host panel is on show, so the two absences
    // after it mean that the links are left out and not that the panel failed to appear.
    EXPECT_TRUE(visibleNamed(QStringLiteral("cashoutRequestsButton")));
    EXPECT_FALSE(visibleNamed(QStringLiteral("leagueRankingButton")));
    EXPECT_FALSE(visibleNamed(QStringLiteral("ringGameRankingsButton")));
}

// The ended league's links, each with its own league: a player's Lobby panel
// asks to cash out what is left, shows his cash-out history and the league's
// standings, prize schedule and results, and its jackpot rows their results; a
// sub-host's Host panel adds the cash-out requests and the agents, and sees the
// standings as a host. An ended private room has no league links.
TEST_F(ReportRoadTest, EndedRoomLinksOpenCashoutsStandingsPrizeScheduleResultsAndAgents)
{
    using M = Move;
    WireRoom room;
    room.roomTypeID = 3;
    room.roomID = 31;
    room.roomName = QStringLiteral("Summer League");
    room.ipPort = server.addressKey();
    room.dateEnded = room.dateCreated + 3600e3;
    room.leaguePot = 1234.5;
    // Three places with shares that differ, so the schedule's first and last rows can be told
    // apart: 1st with 50%, 3rd with 20%.
    room.payouts = { { 1, 50 }, { 2, 30 }, { 3, 20 } };
    sm->open(HomeScreen::screenConfig());
    server.sendPayload(0, viewFinishedPayload(room, GameConstants::ROOM_ROLE_PLAYER, 250, hubSummary()));
    ASSERT_TRUE(waitFor([&] { return current<PRFinishedView>() != nullptr; }));
    auto* view = current<PRFinishedView>();
    ASSERT_TRUE(waitState(view, QStringLiteral("lobbyGroup")));

    tap(QStringLiteral("requestCashoutButton"));
    // The cash-out dialog is a popup and not a screen: the current tag stays as it is, so follow()
    // cannot be used and the popup manager is asked instead.
    QQuickItem* popup = PopupManager::instance()->topPopUp();
    ASSERT_TRUE(popup);
    auto* cashout = logicOf<PRCashoutDialog>(popup);
    ASSERT_TRUE(cashout);
    EXPECT_EQ(cashout->roomID(), 31);
    EXPECT_EQ(cashout->roomName(), QStringLiteral("Summer League"));
    EXPECT_EQ(last(M::c_privateRooms_cashout_query), expected(M::c_privateRooms_cashout_query, { ME, 31 }));
    // The dialog's close icon has its own name; plain closeIcon belongs to the screen beneath, and
    // tapping that would close the ended room.
    tap(QStringLiteral("cashoutCloseIcon"));
    EXPECT_FALSE(PopupManager::instance()->topPopUp());
    EXPECT_EQ(current<PRFinishedView>(), view);

    auto* history = qobject_cast<PRCashoutHistory*>(follow(QStringLiteral("cashoutHistoryButton"), QStringLiteral("PRCashoutHistory roomTypeID: 3 roomID: 31"),
        M::c_privateRooms_cashout_history, expected(M::c_privateRooms_cashout_history, { ME, 31 })));
    ASSERT_TRUE(history);
    // The name is handed over by the ended room's view, as the history has not been answered here.
    EXPECT_EQ(history->roomName(), QStringLiteral("Summer League"));
    tap(QStringLiteral("closeIcon"));
    auto* points = qobject_cast<League_GeneralLeaderboard*>(follow(QStringLiteral("leagueRankingButton"), QStringLiteral("League_GeneralLeaderboard 31"),
        M::c_leagues_getGeneralLeaderboard, expected(M::c_leagues_getGeneralLeaderboard, { ME, 31 })));
    ASSERT_TRUE(points);
    EXPECT_FALSE(points->isHost()) << "a player";
    tap(QStringLiteral("closeIcon"));
    ASSERT_TRUE(qobject_cast<League_RingGameLeaderboard*>(follow(QStringLiteral("ringGameRankingsButton"), QStringLiteral("League_RingGameLeaderboard 31"),
        M::c_leagues_getRingGameLeaderboard, expected(M::c_leagues_getRingGameLeaderboard, { ME, 31 }))));
    tap(QStringLiteral("closeIcon"));
    ASSERT_TRUE(qobject_cast<LeagueResults*>(follow(QStringLiteral("leagueResultsButton"), QStringLiteral("LeagueResults: roomID: 31"),
        M::c_leagues_getResults, expected(M::c_leagues_getResults, { ME, 31 }))));
    tap(QStringLiteral("closeIcon"));
    // The schedule asks nothing: it shows the ended league's own list.
    QQuickItem* scheduleButton = visibleNamed(QStringLiteral("leaguePrizeScheduleButton"));
    // Done by hand because follow() waits for a request, and this link sends none.
    ASSERT_TRUE(scheduleButton);
    scrollIntoView(scheduleButton);
    scene.click(scheduleButton);
    settleFor(30);
    auto* schedule = current<LeaguePrizeSchedule>();
    ASSERT_TRUE(schedule);
    EXPECT_EQ(sm->currentTag(), QStringLiteral("LeaguePrizeSchedule 31"));
    // The rows come from the payouts in the room's own reply, one for each place.
    ASSERT_EQ(schedule->rows().count(), 3);
    EXPECT_EQ(schedule->rows().text(0, 0), QStringLiteral("1st"));
    EXPECT_EQ(schedule->rows().text(0, 1), QStringLiteral("50%"));
    EXPECT_EQ(schedule->rows().text(2, 0), QStringLiteral("3rd"));
    EXPECT_EQ(schedule->rows().text(2, 1), QStringLiteral("20%"));
    shoot(QStringLiteral("report_finished_prize_schedule"));
    tap(QStringLiteral("closeIcon"));
    EXPECT_EQ(current<PRFinishedView>(), view);

    tap(QStringLiteral("tab_BBJs"));
    tapRow(QStringLiteral("bbjsList"), 0);
    // The first row this time, jackpot 401. Its request names the ended room's type and id, 3 and
    // 31.
    ASSERT_TRUE(current<PRReporting_ViewBBJResults>());
    EXPECT_EQ(sm->currentTag(), QStringLiteral("PRReporting_ViewBBJResults bbjID: 401"));
    EXPECT_EQ(last(M::c_privateRooms_reporting_viewBBJ), expected(M::c_privateRooms_reporting_viewBBJ, { ME, 3, 31, 401 }));
    tap(QStringLiteral("closeIcon"));
    EXPECT_EQ(current<PRFinishedView>(), view);

    // A sub-host of another ended league.
    WireRoom staffed = room;
    // A different id gives a second view beside the player's, which stays open with its own role.
    staffed.roomID = 32;
    server.sendPayload(0, viewFinishedPayload(staffed, GameConstants::ROOM_ROLE_SUB_HOST, 0, hubSummary()));
    ASSERT_TRUE(waitFor([&] { return current<PRFinishedView>() && current<PRFinishedView>() != view; }));
    ASSERT_TRUE(waitState(current<PRFinishedView>(), QStringLiteral("lobbyGroup")));
    // The rule differs from the hub's: there a sub-host opens the standings without the host flag,
    // while from an ended league he opens them with it.
    points = qobject_cast<League_GeneralLeaderboard*>(follow(QStringLiteral("leagueRankingButton"), QStringLiteral("League_GeneralLeaderboard 32"),
        M::c_leagues_getGeneralLeaderboard, expected(M::c_leagues_getGeneralLeaderboard, { ME, 32 })));
    ASSERT_TRUE(points);
    EXPECT_TRUE(points->isHost()) << "a sub-host of the ended league";
    tap(QStringLiteral("closeIcon"));
    tap(QStringLiteral("tab_Host"));
    shoot(QStringLiteral("report_finished_host_links"));
    ASSERT_TRUE(qobject_cast<PRCashoutHistoryHost*>(follow(QStringLiteral("cashoutRequestsButton"), QStringLiteral("PRCashoutHistoryHost roomTypeID: 3 roomID: 32"),
        M::c_privateRooms_cashout_history_host, expected(M::c_privateRooms_cashout_history_host, { ME, 32 }))));
    tap(QStringLiteral("closeIcon"));
    // The same screen the hub opens, but the button has another name here.
    auto* agents = qobject_cast<PRAgentsScreen*>(follow(QStringLiteral("agentsButton"), QStringLiteral("AgentScreen: roomTypeID: 3 roomID:32"),
        M::c_privateRooms_agents_viewAll, expected(M::c_privateRooms_agents_viewAll, { ME, 3, 32 })));
    ASSERT_TRUE(agents);
    EXPECT_EQ(agents->roleID(), GameConstants::ROOM_ROLE_SUB_HOST);
    tap(QStringLiteral("closeIcon"));

    // An ended private room: the viewer's cash-out links, no league ones.
    WireRoom home = room;
    // The same room turned into a private one. The payouts go as well, since they belong to a
    // league's prizes.
    home.roomTypeID = 2;
    home.roomID = 33;
    home.payouts.clear();
    server.sendPayload(0, viewFinishedPayload(home, GameConstants::ROOM_ROLE_HOST, 0, hubSummary()));
    // Waits for the id, because a view of this class, that of room 32, is already current and
    // would satisfy a check of the class alone.
    ASSERT_TRUE(waitFor([&] { return current<PRFinishedView>() && current<PRFinishedView>()->roomID() == 33; }));
    ASSERT_TRUE(waitState(current<PRFinishedView>(), QStringLiteral("lobbyGroup")));
    // These two links being visible shows that the Lobby panel has been drawn, without which the
    // four absences below would prove nothing.
    EXPECT_TRUE(visibleNamed(QStringLiteral("requestCashoutButton")));
    EXPECT_TRUE(visibleNamed(QStringLiteral("cashoutHistoryButton")));
    for (const char* name : { "leagueRankingButton", "ringGameRankingsButton", "leaguePrizeScheduleButton", "leagueResultsButton" })
        EXPECT_FALSE(visibleNamed(QString::fromLatin1(name))) << name;
}
