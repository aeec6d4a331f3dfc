// Tournament and fast-fold table controllers.
#include "TableTestSupport.h"

#include "constants/GameConstants.h"
#include "controllers/FastPokerTableController.h"
#include "controllers/TableControllerFactory.h"
#include "controllers/TournamentTableController.h"
#include "models/TableClock.h"

#include <gtest/gtest.h>

using namespace felt;
using felt::test::BusRecorder;
using felt::test::RecordingRequests;
using felt::test::RecordingTableView;

namespace {

// Calls the tournament and fast-fold controllers directly, with no server, and reads the outcome
// from the table model, the calls recorded by a fake screen, the recorded outgoing requests and
// the recorded bus events. The controller list and the clock are static, so the fixture clears
// both around each test. The pool tests obtain their controller through the factory-style open
// call and then move it between tables with the init_ calls. Those calls unbind the screen, so a
// test that wants to see later screen calls has to bind it again.
constexpr int SNG = GameConstants::SIT_N_GO_HOLDEM_NO_LIMIT;
constexpr int FAST = GameConstants::FAST_HOLDEM_NO_LIMIT;
constexpr int POOL = 500;

class SpecialControllers : public ::testing::Test {
protected:
    void SetUp() override
    {
        TableControllerFactory::clear();
        // The clock reads the member at each call, so adding to it moves time forward. The lambda
        // holds this fixture's address, which is why TearDown replaces it.
        TableClock::set([this] { return now; });
    }
    void TearDown() override
    {
        TableControllerFactory::clear();
        TableClock::set({});
    }
    // Opens the pool, or returns the controller already open for it. The default table -1 means no
    // table yet, and the result is null when the pool is already held for another server.
    std::shared_ptr<FastPokerTableController> pool(qint32 table = -1, const QString& ip = "f:1")
    {
        return FastPokerTableController::openTableController(ip, 1, -1, FAST, POOL, table, 6, 2, "Pool");
    }
    // In milliseconds.
    double now = 2'000'000;
    // Records for the whole test, so a test with two halves clears the list in between.
    RecordingRequests requests;
};

// ----- Tournament tables -----

TEST_F(SpecialControllers, TournamentJoinSitsThePlayerIn)
{
    // The same join with the same arguments goes to a tournament and a ring table; only the
    // tournament one marks the player as sitting in.
    TournamentTableController t("s:1", 1, -1, SNG, 9, 1, 6, 2);
    t.seatJoin(2, "p", std::nullopt, 1500, false);
    EXPECT_TRUE(t.getTableModel()->seats[2]->isSittingIn);
    TableController ring("s:1", 1, -1, 1, -1, 1, 6, 2);
    ring.seatJoin(2, "p", std::nullopt, 1500, false);
    EXPECT_FALSE(ring.getTableModel()->seats[2]->isSittingIn);
}

TEST_F(SpecialControllers, TournamentNoticesReachOnlyABoundTournamentScreen)
{
    auto t = std::make_shared<TournamentTableController>("s:1", 1, -1, SNG, 9, 1, 6, 2);
    t->showBreakingMessage(300000); // unbound: shown nowhere, not stored
    RecordingTableView view;
    t->setTableView(&view);
    t->showWaitingForStartTourneyMessage(60000);
    t->hideWaitingForStartTourneyMessage();
    t->showWaitingForRebalanceMessage();
    t->hideWaitingForRebalanceMessage();
    t->showHandForHandMessage();
    t->hideHandForHandMessage();
    t->showWaitingForHandForHandMessage();
    t->hideWaitingForHandForHandMessage();
    t->hideBreakingMessage();
    t->blindsToIncreaseIn60Seconds();
    // The list starts after the breaking message, which shows that binding a screen does not
    // replay earlier notices.
    EXPECT_EQ(view.calls, (QStringList{"showWaitingForStartTourneyMessage(60000)", "hideWaitingForStartTourneyMessage",
                                       "showWaitingForRebalanceMessage", "hideWaitingForRebalanceMessage",
                                       "showHandForHandMessage", "hideHandForHandMessage",
                                       "showWaitingForHandForHandMessage", "hideWaitingForHandForHandMessage",
                                       "hideBreakingMessage", "blindsToIncreaseIn60Seconds"}));

    t->setTableView(nullptr);
    t->ad_Show(1000); // unbound: the model still changes
    EXPECT_TRUE(t->getTableModel()->ads_isAdsBeingShown);
    // Still the ten calls listed above, so the unbound ad_Show never reached the old screen.
    EXPECT_EQ(view.calls.size(), 10);
}

TEST_F(SpecialControllers, BetweenHandsCountdownLivesInTheModel)
{
    TournamentTableController t("s:1", 1, -1, SNG, 9, 1, 6, 2);
    t.ad_Show(8000);
    now += 3000;
    // 8000 ms were set and 3000 have passed, leaving 5000.
    EXPECT_EQ(t.getTableModel()->getRemainingTimeBeforeNextHandMS(), 5000);
    now += 6000;
    // 9000 ms have passed in total, which would give -1000; the result stops at 0.
    EXPECT_EQ(t.getTableModel()->getRemainingTimeBeforeNextHandMS(), 0);
    t.ad_Show(8000);
    t.ad_Hide();
    EXPECT_FALSE(t.getTableModel()->ads_isAdsBeingShown);
    // Hiding ends the countdown at once, although the clock has not moved since 8000 ms were set.
    EXPECT_EQ(t.getTableModel()->getRemainingTimeBeforeNextHandMS(), 0);
}

TEST_F(SpecialControllers, MergedEntriesAndTimedOutHero)
{
    auto t = std::make_shared<TournamentTableController>("s:1", 1, -1, SNG, 9, 1, 6, 2);
    RecordingTableView view;
    t->setTableView(&view);
    t->seatJoin(3, "Zed", std::nullopt, 100, false);
    // Drops the join call so that the indexes below start at the merge.
    view.calls.clear();
    t->multiEntry_mergeSeatsTable(3, 100, 200, 300);
    EXPECT_EQ(t->getTableModel()->seats[3]->money, 300);
    // The screen hears of the merged seat first and then gets the dealer's chat line.
    ASSERT_EQ(view.calls.size(), 2);
    EXPECT_EQ(view.calls[0], "multiEntry_mergeSeatsTable(3)");
    EXPECT_TRUE(view.calls[1].startsWith("chat_dealerStrong("));
    // The six seats are numbered 0 to 5, so 6 is the first index past the end.
    t->multiEntry_mergeSeatsTable(6, 1, 1, 1); // not a seat of this table
    t->timeoutSoFolding_showImBack(3);
    EXPECT_TRUE(t->getTableModel()->seats[3]->isTourneyTimedOutSoFolding);
    EXPECT_EQ(view.calls.last(), "controls_timeoutSoFolding_showImBack");
    // Two calls from the merge and one from the timeout; the merge at seat 6 added none.
    EXPECT_EQ(view.calls.size(), 3);
}

TEST_F(SpecialControllers, TournamentLeaveSendsItsOwnRequest)
{
    BusRecorder bus;
    auto t = std::make_shared<TournamentTableController>("s:1", 2, 8, SNG, 9, 1, 6, 2);
    // The local pointer keeps the controller alive when leave() takes it off the list.
    TableControllerFactory::addController(t);
    t->leave();
    EXPECT_TRUE(TableControllerFactory::getList().isEmpty());
    // The request names the server, game type, tournament and table, while the bus event below
    // starts with the lobby pair 2,8 in place of the server address.
    EXPECT_EQ(requests.sent, QStringList{QString("t_leaveTable(s:1,%1,9,1)").arg(SNG)});
    EXPECT_EQ(bus.events, QStringList{QString("CLOSE_TABLE_FROM_PLAYER(2,8,%1,9,1)").arg(SNG)});
}

// ----- Fast-fold pools -----

TEST_F(SpecialControllers, OnePoolControllerEvenWithoutATransitionOut)
{
    auto first = pool(42);
    first->init_TablePlay(42, 1, "hero", std::nullopt, 25);
    // Table 43 opens while the controller still holds 42: the same controller.
    auto again = pool(43);
    // The lookup goes by game type and pool, not by table number, so asking for 43 finds the
    // controller that still holds 42.
    EXPECT_EQ(again, first);
    again->init_TablePlay(43, 4, "hero", std::nullopt, 25);
    EXPECT_EQ(TableControllerFactory::getList().size(), 1);
    EXPECT_EQ(first->getTableID(), 43);
    // Another server's notice for the same pool re-targets nothing.
    EXPECT_EQ(pool(44, "other:2"), nullptr);
    // The refused call leaves the existing controller on its own table.
    EXPECT_EQ(first->getTableID(), 43);
}

TEST_F(SpecialControllers, OpenTablePlayStartsAFreshTable)
{
    auto c = pool();
    RecordingTableView view;
    c->setTableView(&view);
    // This reference is read after each init_ call below, so the controller has to reset its model
    // in place rather than replace it.
    auto& m = *c->getTableModel();
    // Leftovers from an earlier table, set so that the reset has something to clear.
    m.eventNumber = 77;
    m.isTableSyncedYet = true;
    m.seats[0]->isPlayerSeatedHere = true;
    c->init_TablePlay(17, 2, "hero", QString("h.png"), 25.5);
    EXPECT_EQ(c->getTableView(), nullptr); // the screen rebinds by itself
    EXPECT_EQ(c->getOpenTableState(), FastPokerTableController::OPEN_TABLE_PLAY);
    EXPECT_EQ(m.tableID, 17);
    EXPECT_EQ(m.heroSeat, 2);
    EXPECT_EQ(m.eventNumber, 0);
    EXPECT_FALSE(m.isTableSyncedYet);
    EXPECT_FALSE(m.seats[0]->isPlayerSeatedHere);
    EXPECT_EQ(*m.seats[2]->nickname, "hero");
    EXPECT_EQ(m.seats[2]->money, 25.5);
    // With the event number back at 0, message 1 is the next in sequence and is accepted.
    EXPECT_TRUE(c->eventNumberStuff(FAST, POOL, 17, 1));

    // A reconnect records which seat is the hero's but leaves that seat empty, where
    // init_TablePlay fills it in.
    c->init_TableReconnect(18, 3, "hero", std::nullopt, 20);
    EXPECT_EQ(m.heroSeat, 3);
    EXPECT_FALSE(m.seats[3]->isPlayerSeatedHere); // filled by the snapshot
    c->init_WaitingForPlayers(-1, "hero", std::nullopt, 20);
    EXPECT_EQ(m.heroSeat, -1);
    EXPECT_EQ(m.tableID, -1);
    // With no seat to hold them, the hero's name and money are kept on the controller.
    EXPECT_EQ(*c->getHeroNickname(), "hero");
    EXPECT_EQ(c->getHeroMoney(), 20);
    c->init_TableSittingOut(-1, "hero", std::nullopt, 19);
    EXPECT_EQ(c->getOpenTableState(), FastPokerTableController::OPEN_TABLE_SITTING_OUT);
    c->init_TablePlay(20, 9, "hero", std::nullopt, 19); // a hero seat the table doesn't have
    EXPECT_EQ(m.heroSeat, -1);
}

TEST_F(SpecialControllers, OldTablesMessagesAfterTransitionOutAreDroppedWithoutAResync)
{
    auto c = pool();
    c->init_TablePlay(42, 1, "hero", std::nullopt, 25);
    RecordingTableView view;
    c->setTableView(&view);
    c->fastPoker_initTransitionOut(-1);
    EXPECT_EQ(c->getTableID(), -1);
    // The transition keeps the screen bound, unlike the init_ calls that open a table.
    EXPECT_EQ(view.calls, QStringList{"init_transitionOut"});
    EXPECT_EQ(TableControllerFactory::getController(FAST, POOL, 42), c); // still found
    // Message 1 would follow on from event number 0, so it is turned away for its table: the
    // controller holds -1, not 42. No request goes out, since a snapshot of a table the hero has
    // left would be of no use.
    EXPECT_FALSE(c->eventNumberStuff(FAST, POOL, 42, 1));
    EXPECT_TRUE(requests.sent.isEmpty());
    c->fastPoker_initTransitionIn();
    EXPECT_EQ(view.calls.last(), "init_transitionIn");
}

TEST_F(SpecialControllers, HandNumbersFollowTheHerosOwnHistory)
{
    auto c = pool();
    RecordingTableView view;
    c->setTableView(&view);
    c->handNumbers(500, 1);
    // The second argument, 1, is not taken as the previous hand; with no hand played yet the
    // previous number is 0.
    EXPECT_EQ(c->getTableModel()->handNumberPrevious, 0);
    c->init_TablePlay(2, 0, "h", std::nullopt, 1);
    c->handNumbers(731, 2);
    c->init_TablePlay(3, 0, "h", std::nullopt, 1);
    // Opening table 3 unbound the screen, so it is bound again to see the next call.
    c->setTableView(&view);
    c->handNumbers(902, 3);
    EXPECT_EQ(c->getTableModel()->handNumberCurrent, 902);
    EXPECT_EQ(c->getTableModel()->handNumberPrevious, 731);
    // The call passed 902 and 3, but the screen gets 902 and 731: the previous number is the last
    // hand the hero had at table 2, and it survives the move.
    EXPECT_EQ(view.calls.last(), "controls_handNumbers(902,731)");
}

TEST_F(SpecialControllers, FastFoldAndSettingsTouchOnlyASeatedHero)
{
    auto c = pool();
    RecordingTableView view;
    c->init_WaitingForPlayers(-1, "h", std::nullopt, 1);
    c->setTableView(&view);
    c->fastPoker_fastFoldEnableDisable(true);
    // The hero has no seat here, so the switch has nothing to act on and the screen is not told.
    EXPECT_TRUE(view.calls.isEmpty());
    c->controls_settings(true, true, true, false); // the screen hears it even unseated
    EXPECT_EQ(view.calls, QStringList{"controls_settings(1,1,1,0)"});

    c->init_TablePlay(5, 1, "h", std::nullopt, 1);
    c->setTableView(&view);
    auto& hero = *c->getTableModel()->seats[1];
    // Starts as true so that the settings call can be seen turning it off.
    hero.isSittingIn = true;
    c->controls_settings(true, false, true, true);
    EXPECT_TRUE(hero.isAutoTopOff);
    EXPECT_FALSE(hero.isSittingIn);
    EXPECT_TRUE(hero.isSittingOutAfterHand);
    c->fastPoker_fastFoldEnableDisable(true);
    EXPECT_TRUE(hero.isFastFoldEnabled);
    EXPECT_EQ(view.calls.last(), "controls_fastFoldEnabled(1)");
}

TEST_F(SpecialControllers, LeavingAndClosingThePool)
{
    BusRecorder bus;
    auto c = pool();
    c->init_TablePlay(42, 1, "hero", std::nullopt, 25);
    c->leave();
    EXPECT_TRUE(TableControllerFactory::getList().isEmpty());
    EXPECT_EQ(requests.sent, QStringList{QString("fastPoker_leaveGame(f:1,%1,%2)").arg(FAST).arg(POOL)});
    // Both events still carry table 42, with the close event ahead of the turn event.
    EXPECT_EQ(bus.events, (QStringList{QString("FAST_POKER_CLOSE_TABLE_FROM_PLAYER(1,-1,%1,%2,42)").arg(FAST).arg(POOL),
                                       QString("NOT_HEROS_TURN_ON_TABLE(%1,%2,42)").arg(FAST).arg(POOL)}));

    bus.events.clear();
    requests.sent.clear();
    auto d = pool();
    d->init_TablePlay(43, 1, "hero", std::nullopt, 25);
    // Closing the game, in contrast to leaving it, sends nothing to the server, and its event
    // carries table -1 although the controller was on 43.
    d->closeGame();
    EXPECT_TRUE(TableControllerFactory::getList().isEmpty());
    EXPECT_TRUE(requests.sent.isEmpty());
    EXPECT_EQ(bus.events, QStringList{QString("FAST_POKER_CLOSE_GAME(1,-1,%1,%2,-1)").arg(FAST).arg(POOL)});
}

} // namespace
