/*
 * Drives RootTableRouting through the static lobby event dispatcher and checks which screens it
 * asks its host to open, close or bring up next. A test fills a response object and dispatches it;
 * the handlers registered by the fixture turn it into calls on RecordingHost, which writes them to
 * a log in call order. Several tests compare the whole log, so the order of operations counts as
 * much as their content. Controllers live in the global TableControllerFactory, so it is emptied
 * around each test, and routing has to be registered before the first dispatch.
 */
#include "constants/GameConstants.h"
#include "controllers/TableController.h"
#include "controllers/TableControllerFactory.h"
#include "controllers/TournamentTableController.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/CloseTableFromAdminResponse.h"
#include "events/responses/CloseTableFromPlayerResponse.h"
#include "events/responses/FastPoker_OpenTableResponse.h"
#include "events/responses/FastPoker_addChipsPopulateDialogReplyResponse.h"
#include "events/responses/FastPoker_addChipsSuccessResponse.h"
#include "events/responses/FastPoker_insufficentFundsResponse.h"
#include "events/responses/FastPoker_joinGamePopulateDialogReplyResponse.h"
#include "events/responses/ReconnectRingGameTableResponse.h"
#include "events/responses/ReconnectTourneynSitnGoTableResponse.h"
#include "events/responses/RingGame_AddChips_InsufficientFundsResponse.h"
#include "events/responses/RingGame_AddChips_PopulateDialogResponse.h"
#include "events/responses/RingGame_Join_InsufficientFundsResponse.h"
#include "events/responses/T_MoveToTableResponse.h"
#include "events/responses/T_MultiEntryMergeSeatsPlayerSpecificResponse.h"
#include "events/responses/T_ViewTableResponse.h"
#include "models/LobbyRingGameTableModel.h"
#include "models/SlotLotto_GameModel.h"
#include "models/TableModel.h"
#include "util/LocalizationHelper.h"
#include "view/table/RootTableRouting.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace felt;
using LED = LobbyEventDispatcher;

namespace {

// Records every screen operation as one line of text.
class RecordingHost : public TableScreenHost {
public:
    // Shared by all recording methods, so it shows the order between different kinds of calls. The
    // queries below leave no line. Tests that loop over cases clear it at the start of each round.
    QStringList log;
    // Kept apart from openTags so that a test can state how many tables are left without opening
    // them.
    int tables = 0;
    // Set only by tests; opening a screen does not change it.
    bool tableOnTop = false;
    QStringList openTags;
    // The callback is stored instead of run, so a test can play the user's answer later. A new
    // question replaces the callback of the one before.
    std::function<void(bool)> lastYesNo;

    // Each request is logged, but a tag counts as one screen: opening "RingGameTableView: 1 -1 7"
    // twice gives two lines and one table.
    void openTableScreen(const TableScreenSpec& s, bool reuse) override
    {
        log << QStringLiteral("open %1 reuse=%2 name=%3").arg(s.tag).arg(reuse).arg(s.tableName);
        if (!openTags.contains(s.tag)) {
            openTags << s.tag;
            ++tables;
        }
    }
    void closeScreen(const QString& tag, const QString& group) override
    {
        log << QStringLiteral("close %1 group=%2").arg(tag, group);
        // removeAll returns how many entries it took out. Tags are unique here, so that is 0 or 1,
        // and closing a tag that was never opened leaves the count as it was.
        if (openTags.removeAll(tag))
            --tables;
    }
    void openGroup(const QStringList& groups, const QString& fallback) override
    {
        log << QStringLiteral("group %1 else %2").arg(groups.join(QLatin1Char('+')), fallback);
    }
    void openLobbyScreen() override { log << QStringLiteral("lobby"); }
    int tableScreenCount() const override { return tables; }
    bool isTableTopView() const override { return tableOnTop; }
    // The table number plays no part: a fast-fold game has one screen, found by game type and
    // tourney. Tables 30 and 31 of game 12 therefore both count as existing once
    // "FastPokerTableView: 4 12" is open.
    bool isTableExists(qint32 g, qint32 t, qint32 tab) const override
    {
        Q_UNUSED(tab);
        return openTags.contains(RootTableRouting::fastPokerTag(g, t));
    }
    void alert(const QString& message, const QString& title) override
    {
        log << QStringLiteral("alert [%1] %2").arg(title, message);
    }
    void alertYesNo(const QString& message, const QString& title, std::function<void(bool)> cb) override
    {
        log << QStringLiteral("yesno [%1] %2").arg(title, message);
        lastYesNo = std::move(cb);
    }
    void showDialog(const QString& className, const QVariantList& args) override
    {
        // Arguments are flattened to text, so their order and values are checked but not their
        // variant types: the number 1 and the string "1" look alike, and a bool reads true or
        // false.
        QStringList parts;
        for (const QVariant& v : args)
            parts << v.toString();
        log << QStringLiteral("dialog %1(%2)").arg(className, parts.join(QLatin1Char(',')));
    }
};

// The test framework builds a new fixture object for each test, so host and routing start fresh,
// while the factory and the event buses outlive a single test.
class RoutingTest : public ::testing::Test {
protected:
    // Runs once for the suite. The refusal tests compare finished message texts, so localisation
    // is initialised before any of them.
    static void SetUpTestSuite() { LocalizationHelper::init(); }
    void SetUp() override
    {
        // Tests check the exact number of controllers, so ones left behind by earlier tests in the
        // same process would spoil the count.
        TableControllerFactory::clear();
        // The dispatchers are static and know nothing of this object; without registration no
        // event would reach the host.
        routing.registerOnBuses();
    }
    void TearDown() override { TableControllerFactory::clear(); }

    // A lobby row where only room type and table vary. It sets no tourney, and the expected tags
    // show -1 in that place.
    static std::shared_ptr<LobbyRingGameTableModel> ringRow(qint32 room, qint32 table)
    {
        auto r = std::make_shared<LobbyRingGameTableModel>();
        r->IP_Port = QStringLiteral("127.0.0.1:9000");
        r->roomTypeID = room;
        r->roomID = 5;
        r->gameTypeID = GameConstants::HOLDEM_NO_LIMIT;
        r->tableID = table;
        r->maxTablePlayers = 6;
        r->setTableName(QStringLiteral("Table %1").arg(table));
        return r;
    }
    // Room ID is always 5 here; the other four values decide the tag, the group and the next
    // screen.
    static std::shared_ptr<CloseTableFromPlayerResponse> closing(qint32 room, qint32 game, qint32 tourney, qint32 table)
    {
        return std::make_shared<CloseTableFromPlayerResponse>(room, 5, game, tourney, table);
    }

    // Declared before routing, which keeps a pointer to it: members are built in this order and
    // destroyed in reverse, so the host outlives its user.
    RecordingHost host;
    RootTableRouting routing { &host };
};

// Both views reach the host, while the second finds the controller made by the first. The tag ends
// in game type, tourney and table, here 1, -1 and 7, and the same three values are the key of a
// controller.
TEST_F(RoutingTest, ViewingRingRowsCreatesOneControllerAndOpensTheScreen)
{
    LED::dispatch_LOBBY_VIEW_RING_GAME_TABLE_AS_OBSERVER(ringRow(1, 7));
    LED::dispatch_LOBBY_VIEW_RING_GAME_TABLE_AS_OBSERVER(ringRow(1, 7));
    EXPECT_EQ(host.log,
              QStringList({ "open RingGameTableView: 1 -1 7 reuse=1 name=Table 7",
                            "open RingGameTableView: 1 -1 7 reuse=1 name=Table 7" }));
    // Stops the test on a wrong size, since front() on an empty list is undefined.
    ASSERT_EQ(TableControllerFactory::getList().size(), 1);
    const auto& model = TableControllerFactory::getList().front()->getTableModel();
    EXPECT_EQ(model->maxTablePlayers, 6);
    // The row carries no card count; 2 follows from the Hold'em game type, just as Omaha gives 4
    // in the reconnect test.
    EXPECT_EQ(model->numberOfCardsDealtIn, 2);
    EXPECT_EQ(model->IP_Port, QStringLiteral("127.0.0.1:9000"));
}

TEST_F(RoutingTest, ReconnectsReuseOnlyWhenNoTableIsOnTop)
{
    // The reuse flag is the opposite of tableOnTop, for ring games and sit-and-gos alike.
    struct Case {
        bool tableOnTop;
        const char* expected;
    } cases[] = { { false, "reuse=1" }, { true, "reuse=0" } };
    for (const Case& c : cases) {
        host.log.clear();
        host.tableOnTop = c.tableOnTop;
        auto ring = std::make_shared<ReconnectRingGameTableResponse>(1, 5, 8, 2, -1, QStringLiteral("R8"),
                                                                     QStringLiteral("h:1"), 9,
                                                                     GameConstants::OMAHA_POT_LIMIT, -1);
        LED::dispatch_VIEW_RECONNECT_RING_GAME_TABLE(ring);
        auto t = std::make_shared<ReconnectTourneynSitnGoTableResponse>();
        t->roomTypeID = 1;
        t->gameTypeID = GameConstants::SIT_N_GO_HOLDEM_NO_LIMIT;
        t->gameTourneyID = 40;
        t->tableID = 2;
        t->maxTablePlayers = 9;
        t->tableName = QStringLiteral("S2");
        LED::dispatch_T_RECONNECT_TABLE(t);
        ASSERT_EQ(host.log.size(), 2);
        EXPECT_TRUE(host.log[0].contains(QLatin1String(c.expected))) << host.log[0].toStdString();
        // The prefix pins the tag to game type 13, tourney 40 and table 2, so the tournament
        // screen class is checked along with the reuse flag.
        EXPECT_TRUE(host.log[1].startsWith(QLatin1String("open SitnGoTourneyTableView: 13 40 2")));
        EXPECT_TRUE(host.log[1].contains(QLatin1String(c.expected)));
    }
    // The loop reconnects the same two tables twice, which must leave two controllers and not
    // four.
    ASSERT_EQ(TableControllerFactory::getList().size(), 2);
    EXPECT_EQ(TableControllerFactory::getController(GameConstants::OMAHA_POT_LIMIT, -1, 8)
                  ->getTableModel()->numberOfCardsDealtIn,
              4);
    // The cast gives null both for a missing controller and for one of the plain class, so this
    // checks that it exists and that it is the tournament kind.
    EXPECT_TRUE(std::dynamic_pointer_cast<TournamentTableController>(
        TableControllerFactory::getController(GameConstants::SIT_N_GO_HOLDEM_NO_LIMIT, 40, 2)));
}

// The closing rule: which tag closes and which screen shows next.
TEST_F(RoutingTest, ClosingRuleTable)
{
    // Two choices are made for a close. The room type picks the group of the closed tag: 1 gives
    // PUBLIC_LOBBY, 2 PRIVATE_ROOMS, 3 LEAGUES. The number of tables left picks the next screen: a
    // league table closed with one left brings up "group TABLE", and with none left it goes to the
    // league groups, both with PRsLeaguesScreen as the fallback.
    struct Case {
        const char* name;
        qint32 room;
        qint32 game;
        qint32 tourney;
        qint32 table;
        int tablesLeft; // table screens still open after the close
        QStringList expected;
    } cases[] = {
        { "ring, public, last table", 1, GameConstants::HOLDEM_NO_LIMIT, -1, 7, 0,
          { "close RingGameTableView: 1 -1 7 group=PUBLIC_LOBBY", "lobby" } },
        { "ring, public, another table open", 1, GameConstants::HOLDEM_NO_LIMIT, -1, 7, 1,
          { "close RingGameTableView: 1 -1 7 group=PUBLIC_LOBBY", "group TABLE else LobbyScreen" } },
        { "ring, private room, last table", 2, GameConstants::HOLDEM_LIMIT, -1, 3, 0,
          { "close RingGameTableView: 0 -1 3 group=PRIVATE_ROOMS",
            "group PRIVATE_ROOMS+PRIVATE_ROOMS_AND_LEAGUES else PRsLeaguesScreen" } },
        { "league, another table open", 3, GameConstants::HOLDEM_LIMIT, -1, 3, 1,
          { "close RingGameTableView: 0 -1 3 group=LEAGUES", "group TABLE else PRsLeaguesScreen" } },
        { "league, last table", 3, GameConstants::HOLDEM_LIMIT, -1, 3, 0,
          { "close RingGameTableView: 0 -1 3 group=LEAGUES",
            "group LEAGUES+PRIVATE_ROOMS_AND_LEAGUES else PRsLeaguesScreen" } },
        { "fast-fold game closes its one screen whatever the table", 1, GameConstants::FAST_HOLDEM_NO_LIMIT, 12, -1,
          0, { "close FastPokerTableView: 4 12 group=PUBLIC_LOBBY", "lobby" } },
        { "tournament", 1, GameConstants::TOURNAMENT_HOLDEM_NO_LIMIT, 77, 4, 0,
          { "close SitnGoTourneyTableView: 19 77 4 group=PUBLIC_LOBBY", "lobby" } },
        { "lottery closes nothing but still picks the next screen", 1, GameConstants::SLOT_LOTTO, -1, 1, 0,
          { "lobby" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.log.clear();
        // Nothing is opened in this test, so the close finds no tag to remove and the routing
        // reads exactly this number when it picks the next screen.
        host.tables = c.tablesLeft;
        // No screen or controller exists for these tables, yet the close line is still expected:
        // the routing passes the close on without looking for either.
        LED::dispatchGameSpecificEvent_CLOSE_TABLE_FROM_PLAYER(closing(c.room, c.game, c.tourney, c.table));
        EXPECT_EQ(host.log, c.expected);
    }
}

TEST_F(RoutingTest, EveryCloseEventFollowsTheRuleAndLeavesControllers)
{
    // This is the controller of the very ring table closed next. It must still be there at the
    // end, because closing a screen is separate from removing its controller.
    TableControllerFactory::addController(std::make_shared<TableController>(
        QStringLiteral("h:1"), 1, 5, GameConstants::HOLDEM_NO_LIMIT, -1, 7, 6, 2));
    LED::dispatch_CLOSE_TABLE_FROM_ADMIN(
        std::make_shared<CloseTableFromAdminResponse>(1, 5, GameConstants::HOLDEM_NO_LIMIT, -1, 7, true));
    LED::dispatch_FAST_POKER_CLOSE_GAME(closing(1, GameConstants::FAST_HOLDEM_NO_LIMIT, 12, -1));
    // Table 30 closes the same screen as -1 did above, as the fast-fold tag has no table part.
    LED::dispatch_FAST_POKER_CLOSE_TABLE_FROM_PLAYER(closing(1, GameConstants::FAST_HOLDEM_NO_LIMIT, 12, 30));
    // No screen was opened, so the count stays at 0 and each close is followed by the lobby.
    EXPECT_EQ(host.log,
              QStringList({ "close RingGameTableView: 1 -1 7 group=PUBLIC_LOBBY", "lobby",
                            "close FastPokerTableView: 4 12 group=PUBLIC_LOBBY", "lobby",
                            "close FastPokerTableView: 4 12 group=PUBLIC_LOBBY", "lobby" }));
    EXPECT_EQ(TableControllerFactory::getList().size(), 1);
}

// Follows one tournament entry from table 4 to 9 by a move, then to 11 by a merge. Each step drops
// the old table's controller and adds one for the new table.
TEST_F(RoutingTest, MoveAndMergeReplaceTheOldTournamentTable)
{
    const qint32 game = GameConstants::TOURNAMENT_HOLDEM_NO_LIMIT;
    auto view = std::make_shared<T_ViewTableResponse>();
    view->IP_Port = QStringLiteral("h:1");
    view->roomTypeID = 1;
    view->gameTypeID = game;
    view->gameTourneyID = 77;
    view->tableID = 4;
    view->playersPerTable = 9;
    view->tableName = QStringLiteral("T4");
    // Opens the screen of table 4, raising the host's count to 1, so that the move has something
    // to replace.
    LED::dispatch_T_VIEW_TABLE(view);

    // The constructor takes the table being left, 4; the destination goes into moveToTableID.
    auto move = std::make_shared<T_MoveToTableResponse>(1, 5, game, 77, 4);
    move->IP_Port = QStringLiteral("h:1");
    move->moveToTableID = 9;
    move->playersPerTable = 9;
    move->tableName = QStringLiteral("T9");
    LED::dispatch_T_MOVE_TO_TABLE(move);
    EXPECT_FALSE(TableControllerFactory::getController(game, 77, 4));
    ASSERT_TRUE(TableControllerFactory::getController(game, 77, 9));

    auto merge = std::make_shared<T_MultiEntryMergeSeatsPlayerSpecificResponse>();
    merge->IP_Port = QStringLiteral("h:1");
    merge->roomTypeID = 1;
    merge->gameTypeID = game;
    merge->gameTourneyID = 77;
    // A merge names the table being left in oldTableID. With tableID at -1, a close that used
    // tableID would miss the screen of table 9.
    merge->tableID = -1;
    merge->oldTableID = 9;
    merge->moveToTableID = 11;
    // Differs from the 9 seats of the earlier tables, so the last check proves that the new
    // controller took its size from the merge.
    merge->playersPerTable = 6;
    merge->tableName = QStringLiteral("T11");
    LED::dispatchGameSpecificEvent_T_MULTIENTRY_MERGE_SEATS(merge);

    // The host's count runs 1, 0, 1, 0, 1. The move goes straight from close to open, while the
    // merge picks a next screen in between; with no table left at that moment, the lobby comes up
    // before table 11.
    EXPECT_EQ(host.log, QStringList({
                            "open SitnGoTourneyTableView: 19 77 4 reuse=1 name=T4",
                            "close SitnGoTourneyTableView: 19 77 4 group=PUBLIC_LOBBY",
                            "open SitnGoTourneyTableView: 19 77 9 reuse=1 name=T9",
                            "close SitnGoTourneyTableView: 19 77 9 group=PUBLIC_LOBBY",
                            "lobby",
                            "open SitnGoTourneyTableView: 19 77 11 reuse=1 name=T11",
                        }));
    EXPECT_FALSE(TableControllerFactory::getController(game, 77, 9));
    ASSERT_TRUE(TableControllerFactory::getController(game, 77, 11));
    EXPECT_EQ(TableControllerFactory::getController(game, 77, 11)->getTableModel()->maxTablePlayers, 6);
}

// Unlike the ring rows, where a repeated view sends a second open request, a repeated fast-fold
// open must stay silent.
TEST_F(RoutingTest, FastPokerOpenTableOpensOnlyWhenThePoolHasNoScreen)
{
    auto open = std::make_shared<FastPoker_OpenTableResponse>();
    open->roomTypeID = 1;
    open->gameTypeID = GameConstants::FAST_HOLDEM_NO_LIMIT;
    open->gameTourneyID = 12;
    open->tableID = 30;
    open->gameName = QStringLiteral("Zoom 1/2");
    LED::dispatch_FAST_POKER_OPEN_TABLE(open);
    // Another table of the same pool: tag "4 12" is open since the first dispatch, so table 31
    // already has its screen.
    open->tableID = 31;
    LED::dispatch_FAST_POKER_OPEN_TABLE(open);
    EXPECT_EQ(host.log, QStringList({ "open FastPokerTableView: 4 12 reuse=1 name=Zoom 1/2" }));
}

TEST_F(RoutingTest, PopulateRepliesOpenDialogsWithFieldsInSetupOrder)
{
    // The dialog takes its arguments in another order than the response: the address comes first,
    // 3 moves ahead of 10 and 200, and the 9 is not passed on.
    LED::dispatchGameSpecific_RING_GAME_ADD_CHIPS_POPULATE_DIALOG_REPLY(
        std::make_shared<RingGame_AddChips_PopulateDialogResponse>(1, -1, 7, QStringLiteral("h:1"), 10, 200, 3, 0.5,
                                                                   0.25, 9, 2, true));
    // Here 300 comes before 20, and the table number -1, the 400 and the 3 are left out.
    auto join = std::make_shared<FastPoker_joinGamePopulateDialogReplyResponse>(
        4, 12, -1, 20, 400, 300, QStringLiteral("Pool"), QStringLiteral("h:2"), 1, 2, 3, false);
    LED::dispatchGameSpecificEvent_FAST_POKER_JOIN_GAME_POPULATE_DIALOG_REPLY(join);
    // The upper limit 95 goes ahead of the lower limit 5. The two zeros and the final false in the
    // expected line match no value set here.
    auto add = std::make_shared<FastPoker_addChipsPopulateDialogReplyResponse>();
    add->gameTypeID = 4;
    add->gameTourneyID = 12;
    add->tableID = -1;
    add->minAddAmount = 5;
    add->maxAddAmount = 95;
    add->isSittingOut = true;
    add->gameName = QStringLiteral("Pool");
    add->IP_Port = QStringLiteral("h:2");
    add->currencyTypeID = 1;
    LED::dispatchGameSpecificEvent_FAST_POKER_ADD_CHIPS_POPULATE_DIALOG_REPLY(add);
    EXPECT_EQ(host.log, QStringList({
                            "dialog RingGameAddChipsDialog(h:1,1,-1,7,3,10,200,0.5,0.25,2,true)",
                            "dialog FastPokerJoinGameDialog(h:2,4,12,Pool,300,20,1,2,false)",
                            "dialog FastPokerAddChipsDialog(h:2,4,12,Pool,95,5,true,0,0,1,false)",
                        }));
}

TEST_F(RoutingTest, RefusalsShowTheirAlerts)
{
    // Serves the three refusals whose messages contain no values, so its numbers never show up in
    // the log.
    auto id = std::make_shared<GameIDResponse>(1, -1, 7);
    // This message groups thousands and drops needless decimals: 1234.5 becomes 1,234.50, and 200
    // stays 200.
    LED::dispatchGameSpecificEvent_RING_GAME_JOIN_INSUFFICIENT_FUNDS(
        std::make_shared<RingGame_Join_InsufficientFundsResponse>(1, -1, 7, 200, 1234.5));
    // Same amounts, other format: the balance reads 1234.50 without a separator, and the 200 is
    // not mentioned. The fast-fold refusal below formats its balance the same way.
    LED::dispatchGameSpecificEvent_RING_GAME_ADD_CHIPS_INSUFFICIENT_FUNDS(
        std::make_shared<RingGame_AddChips_InsufficientFundsResponse>(1, -1, 7, 200, 1234.5));
    LED::dispatchGameSpecificEvent_FAST_POKER_INSUFFICIENT_FUNDS(
        std::make_shared<FastPoker_insufficentFundsResponse>(4, 12, -1, 1234.5, 0, 0));
    LED::dispatchGameSpecificEvent_RING_GAME_JOIN_TABLE_FULL(id);
    LED::dispatchGameSpecificEvent_FAST_POKER_JOIN_MULTIPLE_IPs(id);
    LED::dispatchGameSpecificEvent_FAST_POKER_ADD_CHIPS_SUCCESS(
        std::make_shared<FastPoker_addChipsSuccessResponse>(4, 12, -1, 10, true));
    LED::dispatchGameSpecificEvent_FAST_POKER_JOIN_GAME_CLOSING(id);
    // The checks below index the log, so a missing alert has to stop the test here.
    ASSERT_EQ(host.log.size(), 7);
    EXPECT_EQ(host.log[0],
              "alert [Error Joining Table] You have 1,234.50 available; this table needs at least 200 to join.");
    EXPECT_EQ(host.log[1], "alert [Error] You do not have enough funds. You have 1234.50 available.");
    EXPECT_EQ(host.log[2], "alert [Error] You don't have enough chips to join this game. Available: 1234.50");
    EXPECT_EQ(host.log[3], "alert [Error Joining Table] This table is full.");
    EXPECT_EQ(host.log[4],
              "alert [Error] You are already playing at this table from another computer on the same network.");
    EXPECT_EQ(host.log[5], "alert [Add Chips] Your chips will be added after the current hand.");
    EXPECT_EQ(host.log[6], "alert [Join] This game is closing. Please choose another game.");
}

// The first question is left unanswered, and that must not hold back the second.
TEST_F(RoutingTest, YourTurnWithoutTableAsksEachTimeAndSendsNothingWithoutConnection)
{
    LED::dispatch_YOUR_TURN_BUT_NO_TABLE_OPEN();
    LED::dispatch_YOUR_TURN_BUT_NO_TABLE_OPEN();
    ASSERT_EQ(host.log.size(), 2);
    EXPECT_EQ(host.log[0], host.log[1]);
    EXPECT_TRUE(host.log[0].startsWith(QLatin1String("yesno [Your Turn] ")));
    // Calling an empty std::function throws, so the callback has to be there before it is run.
    ASSERT_TRUE(host.lastYesNo);
    host.lastYesNo(true); // no connection: nothing sent, nothing thrown
}

} // namespace

TEST_F(RoutingTest, LotteryEventsOpenTheLotteryScreenWithoutAController)
{
    using Dispatch = void (*)(const std::shared_ptr<SlotLotto_GameModel>&);
    // Viewing from the lobby and reconnecting share one signature, so plain function pointers let
    // the same checks cover both.
    const struct {
        Dispatch dispatch;
        const char* expected;
    } cases[] = {
        { &LED::dispatch_LOBBY_VIEW_SLOT_LOTTO_GAME, "open SlotLottoTableView: 37 -1 12 reuse=1 name=Lucky" },
        { &LED::dispatch_SLOT_LOTTO_GAME_RECONNECT_TABLE, "open SlotLottoTableView: 37 -1 12 reuse=1 name=Lucky" },
    };
    for (const auto& c : cases) {
        host.log.clear();
        // Game type and tourney are left unset, yet the tag must read 37 and -1.
        auto game = std::make_shared<SlotLotto_GameModel>();
        game->roomTypeID = 2;
        game->roomID = 57;
        game->tableID = 12;
        game->tableName = QStringLiteral("Lucky");
        c.dispatch(game);
        EXPECT_EQ(host.log, QStringList({ c.expected }));
    }
    // Ring and tournament screens get a controller; the lottery screen runs without one.
    EXPECT_TRUE(TableControllerFactory::getList().empty());
    // Builds the spec directly to check fields that the recorded line leaves out. TABLE is the
    // same group that the closing rule brings forward while another table is open.
    const TableScreenSpec spec = RootTableRouting::slotLottoScreen(2, 57, 37, -1, 12, QStringLiteral("Lucky"));
    EXPECT_TRUE(spec.isLoginRequired);
    EXPECT_EQ(spec.groupName, QStringLiteral("TABLE"));
    EXPECT_EQ(spec.className, QStringLiteral("SlotLottoTableView"));
}
