// The table screens end to end over loopback: a lobby row opens the ring screen,
// which attaches and asks for the table; the snapshot draws it; the hero joins
// through the buy-in dialog, is seated and plays a scripted hand to showdown
// through the bet panel. Screenshots of each step go to screenshots/.
#include "RoadHelpers.h"
#include "view/TableRoadFixture.h"

#include "Loc.h"
#include "view/HomeScreen.h"
#include "util/LocalizationHelper.h"
#include "events/ConnectionEventDispatcher.h"
#include "events/EventListener.h"
#include "events/LobbyEventDispatcher.h"
#include "models/LobbyRingGameTableModel.h"
#include "models/SeatModel.h"
#include "models/TableModel.h"
#include "network/ServerConnectionManager.h"
#include "sound/SoundManager.h"
#include "sound/SoundOutput.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/table/FastPokerTableView.h"
#include "view/table/RingGameTableView.h"
#include "view/table/PokerTableContainer.h"
#include "view/table/RootTableRouting.h"
#include "view/table/ScreenManagerTableHost.h"
#include "view/dialog/handHistory/HandHistory.h"
#include "view/table/chat/ChatExtraExpandedDialog.h"
#include "view/table/switcher/MultiTableWidget.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QQuickItem>
#include <QTest>

#include <functional>
#include <QtEndian>

using namespace felt;
using namespace felt::test;
using LED = LobbyEventDispatcher;

namespace {

// snapshot() defaults to this table id, while betMove() and options() write it unconditionally.
// Messages for the second ring table, 43, therefore have to pass the id explicitly or be built
// field by field.
constexpr qint32 TABLE = 42;

// One occupied seat as the tests write it; a seat that is not listed stays out of the snapshot.
// The money is in the wire's unit, so 50000 shows up as 500 on the felt.
struct SeatLine {
    qint32 seat;
    const char* nickname;
    double money; // hundredths
};

// A six-seat snapshot with the given players, no hand running.
QByteArray snapshot(qint32 eventNumber, const QList<SeatLine>& seats, qint32 heroSeat = -1, qint32 game = RING,
                     qint32 tourney = -1, qint32 tableID = TABLE)
{
    // The defaults describe an observer at a ring table: heroSeat -1 means nobody here is the
    // hero, and tourney -1 goes with RING. A fast-fold table passes FAST and puts its pool id in
    // the tourney field.
    SnapshotTable t;
    t.game = game;
    t.tourney = tourney;
    t.tableID = tableID;
    t.heroSeat = heroSeat;
    QList<SnapshotSeat> s;
    for (const SeatLine& l : seats)
        s.append({ l.seat, QString::fromLatin1(l.nickname), l.money });
    return tableSnapshot(eventNumber, t, s);
}

// Amounts are in hundredths and describe the seat after the move: chips is the seat's whole bet in
// this round, money what it has left. A hero who posted 200 and calls a raise to 600 is sent as
// chips 600 and money 14400, down from 14800.
PayloadBuilder betMove(qint32 n, qint32 seat, double chips, double money, double pot, double currentBet, qint32 sub,
                       const QList<double>& pots = {})
{
    PayloadBuilder p = numbered(Move::s_betMove, n, RING, -1, TABLE);
    // The number of pots goes out just before the pots themselves, so an empty list still writes a
    // 0. The fields are positional: changing their order or type here shifts everything the client
    // reads after them.
    p.i32(seat).f64(chips).f64(money).f64(0).f64(pot).f64(currentBet).i32(sub).i32(qint32(pots.size()));
    for (double pot : pots)
        p.f64(pot);
    return p;
}

// Builds the hero's move prompt for table TABLE, with amounts in hundredths. It goes through
// table() and carries no event number, so it can be slipped between numbered events without
// renumbering them.
PayloadBuilder options(bool canCall, bool canCheck, double call, double raiseMin, double raiseMax)
{
    PayloadBuilder p = table(Move::s_playerOptions, RING, -1, TABLE);
    // The amount to call is written twice, here and again after the raise range, so both places
    // have to follow the same parameter.
    p.i32(0).boolean(canCall).boolean(canCheck).boolean(false).f64(call).f64(0).f64(0).boolean(true);
    p.f64(raiseMin).f64(raiseMax).i32(15).f64(call).boolean(true).f64(30000);
    return p;
}

// Adds one lookup to the shared road. The search starts at the window's content item and is
// narrowed by the seat object, because several empty seats can show a join button at once.
class TableScreenRoad : public TableRoadTest {
protected:
    // The join button of a seat panel's look.
    QQuickItem* joinButtonOf(QObject* seat) const { return joinIn(scene.window->contentItem(), seat); }
};

// The server side is a fixed script: the numbered events run from 10 to 30 without a gap, and
// messages meant for the hero alone (dialog, own cards, options) carry no number. A new event in
// the middle means renumbering the ones after it.
TEST_F(TableScreenRoad, WatchJoinBuyInAndPlayAHandToShowdown)
{
    RingGameTableView* logic = openRingTable();
    ASSERT_TRUE(logic);
    ASSERT_TRUE(server.waitForMessage(Move::c_viewTable));
    // intAt() picks an integer field of the payload by position. The table id is at index 3 here;
    // further down the seat of a join is read at index 5 and the move code of c_doMove at index 6.
    EXPECT_EQ(intAt(server.messages(Move::c_viewTable)[0].payload, 3), TABLE);
    EXPECT_TRUE(logic->isAttached());
    // Sets the baseline for the reopening check below, where the count must still be 1.
    EXPECT_EQ(logic->viewRequests(), 1);
    ConnectingOverlay* overlay = logic->connectingOverlay();
    EXPECT_TRUE(overlay->isVisible());
    scene.save("table_1_observer_connecting");

    // The snapshot draws two players and fades the overlay out.
    server.sendPayload(0, snapshot(10, { { 2, "bob", 50000 }, { 4, "carol", 32050 } }));
    ASSERT_TRUE(waitFor([&] { return logic->tableModel()->isTableSyncedYet; }));
    // The sync flag can be set while the overlay is still fading, so its visibility is checked
    // after the scene has had time to finish the fade.
    settleFor(10, 0.6);
    EXPECT_FALSE(overlay->isVisible());
    Seat* bobSeat = logic->feltTable().seatAt(2);
    EXPECT_EQ(bobSeat->nickname(), QStringLiteral("bob"));
    // 50000 hundredths are 500. Only the start of the text is compared, which leaves decimals or a
    // currency sign after it free to change.
    EXPECT_TRUE(bobSeat->moneyText().startsWith(QLatin1String("500"))) << bobSeat->moneyText().toStdString();
    scene.save("table_2_snapshot");

    // Reopening the same table shows the same screen and asks nothing again.
    openRingTable();
    EXPECT_EQ(logic->viewRequests(), 1);
    EXPECT_EQ(server.messages(Move::c_viewTable).size(), 1);

    // Join seat 0: the server answers with the buy-in dialog.
    QQuickItem* join = joinButtonOf(logic->feltTable().seatAt(0));
    ASSERT_TRUE(join);
    scene.click(join);
    ASSERT_TRUE(server.waitForMessage(Move::c_ringGame_joinSeat));
    EXPECT_EQ(intAt(server.messages(Move::c_ringGame_joinSeat)[0].payload, 5), 0);
    // The dialog is opened by this message and not by the click: the click only sends the join
    // request, and nothing pops up until the server answers.
    PayloadBuilder populate = table(Move::s_ringGame_addChipsPopulateDialog, RING, -1, TABLE);
    populate.i32(0).f64(2000).f64(20000).f64(0).f64(0).f64(0).i32(0).boolean(true);
    send(populate);
    ASSERT_TRUE(waitFor([] { return PopupManager::instance()->count() > 0; }));
    QQuickItem* dialog = PopupManager::instance()->topPopUp();
    ASSERT_TRUE(dialog);
    auto* input = Scene::child(dialog, "addInput");
    ASSERT_TRUE(input);
    // The text is set as a property, not typed, so key handling plays no part here. Settling
    // afterwards lets the dialog take the new value in before its button is clicked.
    input->setProperty("text", QStringLiteral("150"));
    scene.settle();
    scene.save("table_3_buyin_dialog");
    scene.click(Scene::child(dialog, "okButton"));
    ASSERT_TRUE(server.waitForMessage(Move::c_ringGame_addChips));
    // By the time the chips request has reached the server, the dialog must have closed itself; no
    // server answer is needed for that.
    EXPECT_EQ(PopupManager::instance()->count(), 0);

    // Seated, sitting in.
    send(numbered(Move::s_seatJoin, 11, RING, -1, TABLE).i32(0).str("alice").i32(0).f64(150).boolean(true));
    send(numbered(Move::s_seatSitinSitout, 12, RING, -1, TABLE).i32(0).boolean(true).boolean(false));
    ASSERT_TRUE(waitFor([&] { return logic->tableModel()->heroSeat == 0; }));
    settleFor(20);
    // Read by name through the meta-object, the way QML reads it. A renamed property would give an
    // invalid value, which converts to false and fails here.
    EXPECT_TRUE(logic->property("heroSeated").toBool());
    scene.save("table_4_seated");

    // A hand: blinds, the hero's cards, the hero to act.
    PayloadBuilder cards = table(Move::s_dealPreflopYourCards, RING, -1, TABLE);
    // Addressed to seat 0 with two cards. The card list has four slots, and the two that this hand
    // does not use are filled with -1.
    cards.i32(0).i32(2);
    digests(cards, { 51, 38, -1, -1 }, 31);
    send(numbered(Move::s_startNewHand, 13, RING, -1, TABLE));
    send(numbered(Move::s_assignDB, 14, RING, -1, TABLE).i32(2));
    send(table(Move::s_dealerChatMessage_postSB, RING, -1, TABLE).str("carol"));
    // The amounts chain from move to move. Carol's 32050 less 100 leaves 31950 and a pot of 100;
    // the hero's 15000 less 200 leaves 14800 and a pot of 300; bob's raise to 600 leaves him 49400
    // and makes the pot 900.
    send(betMove(15, 4, 100, 31950, 100, 100, Move::s_betMove_postSB));
    send(betMove(16, 0, 200, 14800, 300, 200, Move::s_betMove_postBB));
    send(cards);
    // Two cards for three seats, followed by the seats themselves: 0, 2 and 4. This deals the
    // backs for everyone, while the hero's own faces came in the message before it.
    send(numbered(Move::s_dealPreflop, 17, RING, -1, TABLE).i32(2).i32(3).i32(0).i32(2).i32(4));
    send(betMove(18, 2, 600, 49400, 900, 600, Move::s_betMove_raise));
    send(numbered(Move::s_seatTurn, 19, RING, -1, TABLE).i32(0));
    // The hero has 200 in front and faces 600, so calling costs 400. The smallest raise is to
    // 1000, the 600 plus another 400, and the top is the 14800 he has left.
    send(options(true, false, 400, 1000, 14800));
    ASSERT_TRUE(waitFor([&] { return logic->betPanel()->showBetControls(); }));
    EXPECT_EQ(logic->betPanel()->currentStateVesk(), QStringLiteral("nlRaiseCallFold"));
    settleFor(20, 0.4);
    // This pointer is used again after the pot is awarded, so it relies on the model keeping the
    // same seat object for the whole hand.
    const SeatModel* hero = logic->tableModel()->seatAt(0);
    EXPECT_EQ(hero->card1, 51);
    // The hero's card lies face up while bob's shows its back. Bob's is checked again after the
    // showdown, when it must have turned.
    EXPECT_FALSE(logic->feltTable().playerCard(0, 0)->isFacedown());
    EXPECT_TRUE(logic->feltTable().playerCard(2, 0)->isFacedown());
    scene.save("table_5_hero_to_act");

    // The button is looked up inside the panel, and the panel inside the current screen, so an
    // item of the same name elsewhere in the window cannot be clicked by mistake.
    QQuickItem* panel = Scene::child(sm->currentScreen(), "betPanel");
    ASSERT_TRUE(panel);
    QQuickItem* call = Scene::child(panel, "callButton");
    ASSERT_TRUE(call->isVisible());
    scene.click(call);
    ASSERT_TRUE(server.waitForMessage(Move::c_doMove));
    const QByteArray move = server.messages(Move::c_doMove)[0].payload;
    EXPECT_EQ(intAt(move, 6), GameConstants::move_CALL);

    // The script plays on: the call, carol folds, the flop, checks, turn, river, showdown.
    send(betMove(20, 0, 600, 14400, 1300, 600, Move::s_betMove_call));
    send(numbered(Move::s_muckHand, 21, RING, -1, TABLE).i32(4));
    PayloadBuilder roundEnd = numbered(Move::s_bettingRoundEnd, 22, RING, -1, TABLE);
    // After the fold the pot is 600 from the hero, 600 from bob and carol's 100, which makes 1300.
    // It is listed as a single pot behind its count of 1, and the checks that follow repeat it in
    // their pots list.
    roundEnd.f64(1300).f64(0).i32(1).f64(1300);
    send(roundEnd);
    send(numbered(Move::s_dealFlop, 23, RING, -1, TABLE).i32(50).i32(37).i32(10));
    settleFor(50, 0.5);
    scene.save("table_6_flop");
    // A new round starts from nothing, so a check carries 0 for both the seat's bet and the
    // current bet, while money and pot stay as they were.
    send(betMove(24, 0, 0, 14400, 1300, 0, Move::s_betMove_check, { 1300 }));
    send(betMove(25, 2, 0, 49400, 1300, 0, Move::s_betMove_check, { 1300 }));
    send(numbered(Move::s_dealTurn, 26, RING, -1, TABLE).i32(3));
    send(numbered(Move::s_dealRiver, 27, RING, -1, TABLE).i32(20));
    send(numbered(Move::s_showdownStart, 28, RING, -1, TABLE));
    send(numbered(Move::s_exposeHand, 29, RING, -1, TABLE).i32(2).i32(11).i32(24).i32(-2).i32(-2));
    // The river, card 20, is the model's fifth board card. The exposed hand is sent after it, so
    // the settling below is what gives bob's cards time to turn over.
    ASSERT_TRUE(waitFor([&] { return logic->tableModel()->flopCard5 == 20; }));
    settleFor(50, 0.5);
    EXPECT_FALSE(logic->feltTable().playerCard(2, 0)->isFacedown());
    scene.save("table_7_showdown");

    // The 1300 pot on top of the hero's 14400 gives the 15700 sent as his new money. The model
    // holds whole units, hence the wait for 157.
    send(numbered(Move::s_awardPot, 30, RING, -1, TABLE).i32(0).i32(0).f64(1300).f64(15700));
    ASSERT_TRUE(waitFor([&] { return hero->money == 157; }));
    settleFor(20, 0.3);
    Chips* heroBet = logic->feltTable().betAt(0);
    EXPECT_TRUE(heroBet->isVisible());
    // The 13 is the pot that was won, now lying in front of the hero. His own last bet was 6, so a
    // bet left over from the preflop round would not pass.
    EXPECT_DOUBLE_EQ(heroBet->amount(), 13);
    scene.save("table_8_pot_awarded");
    // The list holds every kind of chat line, so the blind's line is searched for instead of being
    // expected at a fixed position.
    bool postSBLine = false;
    for (const auto& line : logic->chatBox()->longListCollection_all())
        postSBLine |= line->message == LocArg("dealerChatMessage_postSB", { "carol" });
    EXPECT_TRUE(postSBLine);
}

// The sounds are loaded when the first table opens (not at start-up), once.
TEST_F(TableScreenRoad, TheFirstTableLoadsTheSoundsOnce)
{
    auto sounds = std::make_shared<RecordingSoundOutput>();
    // The recording output has to be installed before any table opens, because opening the first
    // table is what triggers the loading. The second argument turns a sound's name into its URL:
    // "flop_dealing" becomes "qrc:/flop_dealing".
    SoundManager::installInstance(sounds, [](const QString& n) { return QUrl(QStringLiteral("qrc:/") + n); });
    SoundManager::isPlaySound = true;
    ASSERT_TRUE(sounds->prepared.isEmpty());
    ASSERT_TRUE(openRingTable(TABLE));
    EXPECT_TRUE(sounds->prepared.contains(QStringLiteral("flop_dealing")));
    EXPECT_TRUE(sounds->prepared.contains(QStringLiteral("your_turn2")));
    const qsizetype loaded = sounds->prepared.size();
    ASSERT_TRUE(openRingTable(43, QStringLiteral("Ruby 2/4")));
    // An unchanged count after a second, different table shows that the loading belongs to the
    // first opening and not to each screen.
    EXPECT_EQ(sounds->prepared.size(), loaded);
    // Both the flag and the installed instance are static and outlive this test, so they are put
    // back for the tests that run after it.
    SoundManager::isPlaySound = false;
    SoundManager::resetInstance();
}

// Both tables share one connection, and each has its own run of event numbers: 10 to 13 for table
// 42, 20 to 23 for table 43. Table 42's event 11 arrives after table 43's event 20 and must still
// be applied.
TEST_F(TableScreenRoad, TwoTablesAtOnceEachKeepsItsHandWhileHidden)
{
    RingGameTableView* first = openRingTable(TABLE, QStringLiteral("Emerald 1/2"));
    ASSERT_TRUE(server.waitForMessage(Move::c_viewTable));
    server.sendPayload(0, snapshot(10, { { 0, "dora", 20000 }, { 3, "eli", 30000 } }));
    ASSERT_TRUE(waitFor([&] { return first->tableModel()->isTableSyncedYet; }));

    RingGameTableView* second = openRingTable(43, QStringLiteral("Ruby 2/4"));
    ASSERT_TRUE(second);
    ASSERT_NE(first, second);
    // Waits for a count and not for the message kind, because the first table's view request is
    // already on record.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.messages(Move::c_viewTable).size() == 2; }, 5000));
    EXPECT_EQ(sm->tableCount(), 2);
    server.sendPayload(0, snapshot(20, { { 1, "finn", 40000 }, { 4, "gia", 50000 } }, -1, RING, -1, 43));
    ASSERT_TRUE(waitFor([&] { return second->tableModel()->isTableSyncedYet; }));

    // A hand starts on each; the first table is hidden behind the second.
    send(numbered(Move::s_startNewHand, 11, RING, -1, TABLE));
    send(numbered(Move::s_dealPreflop, 12, RING, -1, TABLE).i32(2).i32(2).i32(0).i32(3));
    send(numbered(Move::s_dealFlop, 13, RING, -1, TABLE).i32(1).i32(14).i32(27));
    send(numbered(Move::s_startNewHand, 21, RING, -1, 43));
    send(numbered(Move::s_dealPreflop, 22, RING, -1, 43).i32(2).i32(2).i32(1).i32(4));
    // Written out by hand because betMove() addresses table 42. Finn's 40000 less 800 leaves
    // 39200, the pot and the current bet are both 800, and the closing 0 is an empty pots list.
    PayloadBuilder raise = numbered(Move::s_betMove, 23, RING, -1, 43);
    raise.i32(1).f64(800).f64(39200).f64(0).f64(800).f64(800).i32(Move::s_betMove_raise).i32(0);
    send(raise);
    // Waits for the last event of each table: the third flop card on the hidden one, and the raise
    // on the shown one, where 800 hundredths become 8 in the model.
    ASSERT_TRUE(waitFor([&] { return first->tableModel()->flopCard3 == 27 && second->tableModel()->seats[1]->chips == 8; }));
    settleFor(20, 0.6);
    EXPECT_EQ(sm->currentScreen(), ScreenManager::instance()->currentScreen());
    EXPECT_EQ(ScreenManager::logicOf(sm->currentScreen()), second);
    scene.save("table_two_second_shown");
    // The hidden table drew its flop all the same.
    EXPECT_TRUE(first->feltTable().cc3()->isVisible());
    EXPECT_EQ(first->feltTable().cc3()->cardIndex(), 27);

    // Back to the first: the same screen, its hand as it stands, no new view request.
    openRingTable(TABLE);
    EXPECT_EQ(ScreenManager::logicOf(sm->currentScreen()), first);
    EXPECT_EQ(server.messages(Move::c_viewTable).size(), 2);
    scene.save("table_two_first_shown");
    // Switching screens must not disturb the table that has just been hidden; its raise is still
    // on the felt.
    EXPECT_DOUBLE_EQ(second->feltTable().betAt(1)->amount(), 8);

    // Leaving the shown table shows the other one.
    first->closeButton();
    settleFor(50);
    ASSERT_TRUE(server.waitForMessage(Move::c_ringGame_leaveTable));
    EXPECT_EQ(sm->tableCount(), 1);
    EXPECT_EQ(ScreenManager::logicOf(sm->currentScreen()), second);
}

// Here the server opens the screen, with no lobby row involved, and a single view then serves one
// pool table after another. Two kinds of seat number meet: the server's seat, which changes with
// the table, and the place on the felt, where the hero keeps one fixed spot.
TEST_F(TableScreenRoad, FastFoldPoolMovesTheHeroBetweenTables)
{
    constexpr qint32 POOL = 12;
    // Plays the server's part of seating the hero at one of the pool's tables. Table and hero seat
    // vary between calls; the pool id stays the same, and that lets the second call find the
    // screen of the first.
    auto openPlay = [&](qint32 tableID, qint32 heroSeat) {
        PayloadBuilder p(Move::s_fastPoker_openTablePlay);
        p.i32(1).i32(-1).i32(FAST).i32(POOL).i32(tableID).i32(6).i32(heroSeat).i32(2).str("Turbo Pool");
        p.str("alice").i32(0).f64(12000);
        server.sendPayload(0, p.payload());
    };
    openPlay(100, 3);
    // No screen exists until the message has been handled, so the current screen is tested for
    // null before its logic is asked for.
    ASSERT_TRUE(waitFor([&] { return sm->currentScreen() && ScreenManager::logicOf(sm->currentScreen()); }));
    settleFor(50);
    auto* pool = qobject_cast<FastPokerTableView*>(ScreenManager::logicOf(sm->currentScreen()));
    ASSERT_TRUE(pool);
    // The tag ends in the pool id, 12, and contains no table id. A move from table 100 to 101
    // therefore leaves it unchanged.
    EXPECT_EQ(pool->tag(), QStringLiteral("FastPokerTableView: 4 12"));
    // seatView() turns a server seat into a place on the felt. Seat 3 here and seat 1 on the next
    // table must both land on the hero's spot.
    EXPECT_EQ(pool->seatView(3), pool->heroSpot());
    // The pool's screen stands for any of its tables.
    EXPECT_EQ(pool->getTableID(), -1);
    EXPECT_TRUE(host.isTableExists(FAST, POOL, 100));

    server.sendPayload(0, snapshot(5, { { 3, "alice", 12000 }, { 0, "hank", 9000 }, { 5, "ivy", 7000 } }, 3, FAST,
                                   POOL, 100));
    ASSERT_TRUE(waitFor([&] { return pool->tableModel()->isTableSyncedYet; }));
    PayloadBuilder cards = table(Move::s_dealPreflopYourCards, FAST, POOL, 100);
    cards.i32(3).i32(2);
    digests(cards, { 8, 21, -1, -1 }, 31);
    send(numbered(Move::s_startNewHand, 6, FAST, POOL, 100));
    send(cards);
    send(numbered(Move::s_dealPreflop, 7, FAST, POOL, 100).i32(2).i32(3).i32(0).i32(3).i32(5));
    // The turn goes to hank in seat 0, not to the hero in seat 3: the fast fold is offered while
    // the hero is still waiting to act.
    send(numbered(Move::s_seatTurn, 8, FAST, POOL, 100).i32(0));
    send(table(Move::s_fastPoker_fastFoldEnableDisable, FAST, POOL, 100).boolean(true));
    ASSERT_TRUE(waitFor([&] { return pool->betPanel()->showFastFold(); }));
    settleFor(20, 0.6);
    // The felt is asked by place and not by server seat. The hero's cards are found through
    // heroSpot(), and hank's panel through seatView(0).
    EXPECT_FALSE(pool->feltTable().playerCard(pool->heroSpot(), 0)->isFacedown());
    EXPECT_EQ(pool->feltTable().seatAt(pool->seatView(0))->nickname(), QStringLiteral("hank"));
    scene.save("table_fast_1_fast_fold_offered");

    EXPECT_FALSE(Scene::child(sm->currentScreen(), "chatBox")->property("active").toBool()) << "a pool has no chat";
    scene.click(Scene::child(Scene::child(sm->currentScreen(), "betPanel"), "fastFoldButton"));
    ASSERT_TRUE(server.waitForMessage(Move::c_fastPoker_fastFold));

    // Off this table and onto the next one, where the hero sits in seat 1.
    server.sendPayload(0, PayloadBuilder(Move::s_fastPoker_initTransitionOut).i32(FAST).i32(POOL).payload());
    openPlay(101, 1);
    // The pointer taken at the first table is reused on purpose: the view stays, and its model
    // takes the new table id.
    ASSERT_TRUE(waitFor([&] { return pool->tableModel()->tableID == 101; }));
    settleFor(20);
    EXPECT_EQ(ScreenManager::logicOf(sm->currentScreen()), pool) << "one screen serves the pool";
    EXPECT_EQ(pool->seatView(1), pool->heroSpot());
    server.sendPayload(0, snapshot(40, { { 1, "alice", 12000 }, { 2, "jon", 5000 }, { 4, "kim", 6500 } }, 1, FAST,
                                   POOL, 101));
    ASSERT_TRUE(waitFor([&] { return pool->tableModel()->isTableSyncedYet; }));
    // The transition in is sent after the new table's snapshot has been applied, so the next table
    // already has its players when it comes into view.
    server.sendPayload(0, table(Move::s_fastPoker_initTransitionIn, FAST, POOL, 101).payload());
    settleFor(50, 0.3);
    EXPECT_EQ(pool->feltTable().seatAt(pool->seatView(2))->nickname(), QStringLiteral("jon"));
    scene.save("table_fast_2_next_table");
    EXPECT_EQ(sm->tableCount(), 1);
}

TEST_F(TableScreenRoad, ReturnFromTheBackgroundShowsTheOverlayAndAsksAgain)
{
    RingGameTableView* logic = openRingTable();
    ASSERT_TRUE(server.waitForMessage(Move::c_viewTable));
    server.sendPayload(0, snapshot(10, { { 2, "bob", 50000 } }));
    ASSERT_TRUE(waitFor([&] { return logic->tableModel()->isTableSyncedYet; }));
    settleFor(10, 0.6);
    ConnectingOverlay* overlay = logic->connectingOverlay();
    // The overlay has to be gone first, otherwise its being visible after the wake-up would prove
    // nothing.
    ASSERT_FALSE(overlay->isVisible());

    // A static call, with no table named. The checks right below do not wait, so the overlay must
    // be back at full opacity and the model marked unsynced by the time it returns.
    ScreenManagerTableHost::resyncTablesAfterWakeUp();
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_DOUBLE_EQ(overlay->alpha(), 1);
    EXPECT_FALSE(logic->tableModel()->isTableSyncedYet);
    ASSERT_TRUE(server.waitForMessage(Move::c_tableCheckIfClosed));
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.messages(Move::c_viewTable).size() == 2; }, 5000));

    // The new snapshot jumps from event 10 to 30. A snapshot replaces the whole state, so the
    // events missed in between are not needed.
    server.sendPayload(0, snapshot(30, { { 2, "bob", 50000 } }));
    ASSERT_TRUE(waitFor([&] { return logic->tableModel()->isTableSyncedYet; }));
    settleFor(10, 0.6);
    EXPECT_FALSE(overlay->isVisible());
}

// Counts the login requests raised while it is alive. The binding is made before the object is
// registered, and the destructor takes it off the dispatcher, which would otherwise keep a pointer
// to a local variable of a finished test.
struct LoginRequiredCounter : EventListener {
    LoginRequiredCounter()
    {
        bindSimple(ConnectionEventDispatcher::LOGIN_REQUIRED, [this] { ++count; });
        ConnectionEventDispatcher::addListener(this);
    }
    ~LoginRequiredCounter() override { ConnectionEventDispatcher::removeListener(this); }
    int count = 0;
};

// Each prompt of the controller puts the screen's bet panel in its state, and
// the state's button sends the hero's answer on the table's connection.
TEST_F(TableScreenRoad, HeroPromptsDriveTheBetPanelAndItsButtonsAnswer)
{
    RingGameTableView* logic = openRingTable();
    ASSERT_TRUE(server.waitForMessage(Move::c_viewTable));
    server.sendPayload(0, snapshot(10, { { 0, "alice", 15000 }, { 2, "bob", 50000 } }, 0));
    ASSERT_TRUE(waitFor([&] { return logic->tableModel()->isTableSyncedYet; }));
    settleFor(10, 0.6);
    // The cases below write straight into this model and then call the controller's prompt method,
    // skipping the network. Amounts are therefore in the model's whole units: 148 here is what
    // 14800 is in a message.
    TableModel& m = *logic->tableModel();
    ASSERT_EQ(m.heroSeat, 0);
    ASSERT_TRUE(m.seatAt(0)->isSittingIn);
    BetPanel* panel = logic->betPanel();
    EXPECT_EQ(panel->currentStateVesk(), QStringLiteral("none")) << "a seated, sitting-in hero waits for a prompt";
    QQuickItem* panelView = Scene::child(sm->currentScreen(), "betPanel");

    // One row of the table: prompt sets the model up and calls the controller, and state is the
    // panel state expected from it. When button is null, the fields after it are not looked at.
    struct Case {
        const char* name;
        std::function<void()> prompt;
        const char* state;
        const char* button; // clicked in the panel's look; null: none
        qint32 sent;        // message the click sends; -1: none
        qint32 move;        // its move code, for c_doMove
    };
    // The order matters. The last two cases make the hero sit out and then leave, and the prompts
    // before them need him seated and sitting in.
    const QList<Case> cases {
        { "nl raise, call or fold", [&] {
             // Options are reset at the start of a case, because the flags set by an earlier one
             // would otherwise still be on and could select a different state.
             m.moveOptions = {};
             m.moveOptions.isShowNLControls = m.moveOptions.canCall = m.moveOptions.canRaise = true;
             m.moveOptions.callAmount = 4;
             m.moveOptions.raiseMin = 10;
             m.moveOptions.raiseMax = 148;
             m.pot = 9;
             m.seatsTurn = 0;
             logic->controls_gamePlay(0, 15);
         }, "nlRaiseCallFold", "raiseToButton", Move::c_doMove, GameConstants::move_RAISE },
        { "limit check, bet or fold", [&] {
             // With isShowNLControls left false by the reset, the panel takes its limit form. The
             // equal minimum and maximum of 2 leave a single bet size.
             m.moveOptions = {};
             m.moveOptions.canCheck = m.moveOptions.canBet = true;
             m.moveOptions.betMin = m.moveOptions.betMax = 2;
             logic->controls_gamePlay(0, 15);
         }, "limitBetCheckFold", "checkButton", Move::c_doMove, GameConstants::move_CHECK },
        { "post the big blind", [&] {
             m.blindOptions = {};
             m.blindOptions.amount = 2;
             m.blindOptions.postBB = true;
             logic->controls_postBlindsRequest(10);
         }, "postBB", "postYesButton", Move::c_doMove, GameConstants::move_POST_BB },
        { "show the losing hand", [&] { logic->controls_showLosingHand(5); }, "showLosingHand",
          "showLosingHandButton", Move::c_doMove, GameConstants::move_SHOW_LOSING_HAND },
        { "premoves", [&] { logic->controls_premoveOptionsVesk(0, true, true, false); }, "preaction", nullptr, -1, 0 },
        { "dealer's choice", [&] { logic->controls_dealersChoice_prompt(10); }, "dealersChoice", nullptr, -1, 0 },
        { "hero sits out", [&] {
             // The model is changed before the controller is called, as the panel's state is
             // worked out from the model at that moment. The next case clears heroSeat first for
             // the same reason.
             m.seatAt(0)->isSittingIn = false;
             logic->seat_sitInSitOut(0);
         }, "imBack", "imBackButton", Move::c_ringGame_sitinSitOut, 0 },
        { "hero leaves the seat", [&] {
             m.heroSeat = -1;
             logic->seat_heroExit(0);
         }, "none", nullptr, -1, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.prompt();
        scene.grab(); // lays the panel's rows out
        EXPECT_EQ(panel->currentStateVesk(), QString::fromLatin1(c.state));
        if (!c.button)
            continue;
        QQuickItem* button = Scene::child(panelView, c.button);
        ASSERT_TRUE(button);
        EXPECT_TRUE(button->isVisible());
        // Several cases send c_doMove, so messages of that kind may already be there. The count is
        // taken after the prompt and just before the click, and exactly one more has to arrive.
        const qsizetype before = server.messages(c.sent).size();
        scene.click(button);
        ASSERT_TRUE(QTest::qWaitFor([&] { return server.messages(c.sent).size() == before + 1; }, 5000));
        // The move code is compared for c_doMove alone; the sit-in request is identified by its
        // message kind.
        if (c.sent == Move::c_doMove) {
            EXPECT_EQ(intAt(server.messages(c.sent).last().payload, 6), c.move);
        }
    }
    // The premoves and the prompt put the sizing controls away again.
    EXPECT_FALSE(panel->betPanelNLControls()->controlsVisible());
    // The last case took the hero out of his seat, so the buttons meant for a seated player must
    // be hidden by now.
    EXPECT_FALSE(Scene::child(sm->currentScreen(), "addChipsButton")->isVisible());
    EXPECT_FALSE(Scene::child(sm->currentScreen(), "tableSettingsButton")->isVisible());
}

// Player, observer and dealer lines land in the chat box with their own
// colours; a tap on the box opens the expanded chat over the screen.
TEST_F(TableScreenRoad, ChatLinesReachTheBoxAndItsTapExpandsIt)
{
    RingGameTableView* logic = openRingTable();
    ASSERT_TRUE(server.waitForMessage(Move::c_viewTable));
    server.sendPayload(0, snapshot(10, { { 0, "alice", 15000 }, { 2, "bob", 50000 }, { 4, "carol", 32050 } }, 0));
    ASSERT_TRUE(waitFor([&] { return logic->tableModel()->isTableSyncedYet; }));
    ChatExtra* chat = logic->chatBox();
    ASSERT_TRUE(chat);
    EXPECT_EQ(chat->tableID(), TABLE);
    EXPECT_TRUE(chat->isLoggedIn());

    // A hand with the hero to act, and some table talk meanwhile.
    PayloadBuilder cards = table(Move::s_dealPreflopYourCards, RING, -1, TABLE);
    cards.i32(0).i32(2);
    digests(cards, { 12, 25, -1, -1 }, 31);
    send(numbered(Move::s_startNewHand, 11, RING, -1, TABLE));
    send(numbered(Move::s_assignDB, 12, RING, -1, TABLE).i32(4));
    send(table(Move::s_dealerChatMessage_postSB, RING, -1, TABLE).str("bob"));
    send(betMove(13, 2, 100, 49900, 100, 100, Move::s_betMove_postSB));
    send(betMove(14, 4, 200, 31850, 300, 200, Move::s_betMove_postBB));
    send(cards);
    send(numbered(Move::s_dealPreflop, 15, RING, -1, TABLE).i32(2).i32(3).i32(0).i32(2).i32(4));
    // Three lines of talk, in the order player, observer, player, which the colour checks below
    // rely on. With the blind's dealer line before them the full list comes to four.
    send(numbered(Move::s_playerChatMessage, 16, RING, -1, TABLE).str("carol").str("good luck all"));
    send(numbered(Move::s_observerChatMessage, 17, RING, -1, TABLE).str("zed").str("nice table"));
    send(numbered(Move::s_playerChatMessage, 18, RING, -1, TABLE).str("bob").str("ty, you too"));
    send(numbered(Move::s_seatTurn, 19, RING, -1, TABLE).i32(0));
    send(options(true, false, 200, 400, 15000));
    // The wait accepts four lines or more, and the exact count is asserted later, so an extra line
    // shows up as a clear failure and not as a timeout.
    ASSERT_TRUE(waitFor([&] { return logic->betPanel()->showBetControls() && chat->longListCollection_all().size() >= 4; }));
    settleFor(300, 0.6);

    // The observer's line is in this list as well, whatever its name suggests: of the four lines,
    // the dealer's is the one left out.
    const auto& players = chat->shortListCollection_playerOnly();
    ASSERT_EQ(players.size(), 3);
    // The message carries only the nickname. The colour comes from the seat where that player
    // sits, 4 for carol and 2 for bob.
    EXPECT_EQ(players[0]->colorNickname, ChatExtra::seatColor(4)) << "a player line takes its seat's colour";
    EXPECT_EQ(players[1]->colorNickname, ChatExtra::OBSERVER_COLOR);
    EXPECT_EQ(players[2]->colorNickname, ChatExtra::seatColor(2));
    const auto& all = chat->longListCollection_all();
    ASSERT_EQ(all.size(), 4);
    EXPECT_EQ(all[0]->message, LocArg("dealerChatMessage_postSB", { "bob" }));
    EXPECT_EQ(all[0]->colorMessage, ChatExtra::DEALER_COLOR);
    // The box shows the player lines until the dealer's are switched on.
    QQuickItem* box = Scene::child(sm->currentScreen(), "chatBox");
    // The box wraps the actual chat look in its item property, so the logic is reached in two
    // steps: the loaded item, then that item's chat.
    EXPECT_EQ(box->property("item").value<QQuickItem*>()->property("chat").value<ChatExtra*>(), chat);
    EXPECT_EQ(chat->shownLines().size(), 3);
    scene.save("table_chat_hero_to_act");

    scene.click(box);
    const auto dialogs = PopupManager::instance()->popUpsOfType(QStringLiteral("ChatExtraExpandedDialogView"));
    ASSERT_EQ(dialogs.size(), 1);
    QQuickItem* dialog = dialogs[0];
    // The dialog is sized from the window: in one of 960 by 600 it would be 640 wide and 480 high.
    EXPECT_DOUBLE_EQ(dialog->width(), scene.window->width() / 1.5);
    EXPECT_DOUBLE_EQ(dialog->height(), scene.window->height() / 1.25);
    auto* expanded = dialog->property("logic").value<ChatExtraExpandedDialog*>();
    ASSERT_TRUE(expanded);
    EXPECT_EQ(expanded->tableID(), TABLE);
    // The expanded dialog starts with the same selection as the box, three lines without the
    // dealer's.
    EXPECT_EQ(expanded->lines().size(), 3);
    settleFor(300);
    scene.save("table_chat_expanded");
    // Raises the dialog's own close request by name, and the popup manager has to answer it by
    // removing the dialog.
    QMetaObject::invokeMethod(dialog, "closeRequested");
    scene.settle();
    EXPECT_EQ(PopupManager::instance()->count(), 0);
}

TEST_F(TableScreenRoad, PreviousHandLabelOpensThatHandsHistoryWhenLoggedIn)
{
    RingGameTableView* logic = openRingTable();
    ASSERT_TRUE(server.waitForMessage(Move::c_viewTable));
    server.sendPayload(0, snapshot(10, { { 2, "bob", 50000 } }));
    ASSERT_TRUE(waitFor([&] { return logic->tableModel()->isTableSyncedYet; }));
    settleFor(10, 0.6);
    // The numbers are put into the model directly, and the controller call then refreshes the
    // header. No hand has to be played for the label to appear.
    logic->tableModel()->handNumberCurrent = 5002;
    logic->tableModel()->handNumberPrevious = 5001;
    logic->controls_handNumbers(0, 0);
    scene.settle();
    QQuickItem* label = Scene::child(sm->currentScreen(), "handNumberPrevious");
    ASSERT_TRUE(label->isVisible());
    // On a phone's 360-wide stage the link ends before the switcher's badges.
    scene.window->resize(360, 640);
    settleFor(5);
    QQuickItem* switcher = Scene::child(sm->currentScreen(), "multiTableWidget");
    ASSERT_TRUE(switcher);
    // Compares the label's right edge with the switcher's left edge, both in scene coordinates
    // because the two items have different parents to measure from.
    EXPECT_LE(label->mapToScene(QPointF(label->width(), 0)).x(), switcher->mapToScene(QPointF(0, 0)).x());
    // A label squeezed to nothing would pass the comparison above, so it must also have some
    // width.
    EXPECT_GT(label->width(), 0);
    scene.save("table_header_phone");
    scene.window->resize(960, 600);
    settleFor(5);

    LoginRequiredCounter logins;
    // The login state is static and read at the moment of the click. The same label first raises a
    // login request and leaves the table in place, and after the login opens the history.
    LocalPlayer::isLoggedIn = false;
    scene.click(label);
    EXPECT_EQ(logins.count, 1);
    EXPECT_EQ(ScreenManager::logicOf(sm->currentScreen()), logic) << "the table stays";

    LocalPlayer::isLoggedIn = true;
    scene.click(label);
    settleFor(20);
    auto* history = qobject_cast<HandHistory*>(ScreenManager::logicOf(sm->currentScreen()));
    ASSERT_TRUE(history);
    // The history must be that of hand 5001, the previous one, and not of 5002, the current one.
    // The login count stays at 1, so the second click asked for nothing.
    EXPECT_EQ(history->tag(), HandHistory::getTag(5001));
    EXPECT_EQ(logins.count, 1);
}

// The badges of real table screens name their tables (their accessible names
// and the renderers read the screens' own names), and a tap on one brings its
// table's existing screen to the front.
TEST_F(TableScreenRoad, SwitcherMarksItsOwnTableAndABadgeReopensTheOther)
{
    // Accessibility is normally switched on by an assistive client. None is running here, so it is
    // activated by hand before the screens are made and their names are queried.
    QAccessible::setActive(true);
    RingGameTableView* first = openRingTable(TABLE, QStringLiteral("Emerald Lounge 1/2"));
    RingGameTableView* second = openRingTable(43, QStringLiteral("Ruby Lounge 2/4"));
    ASSERT_TRUE(first && second && first != second);
    MultiTableWidget* switcher = second->multiTableWidget();
    EXPECT_EQ(switcher->property("tableID").toInt(), 43);
    // Entries follow the order of opening, so the first table is entry 0 in both switchers. Only
    // the host mark differs: entry 1 on the second table's screen, entry 0 on the first's.
    ASSERT_EQ(switcher->entries().size(), 2);
    EXPECT_FALSE(switcher->entries()[0]->isHost());
    EXPECT_TRUE(switcher->entries()[1]->isHost()) << "the badges made before view know their host";
    EXPECT_TRUE(first->multiTableWidget()->entries()[0]->isHost());
    EXPECT_EQ(switcher->entries()[0]->tableName(), QStringLiteral("Emerald Lounge 1/2"));
    EXPECT_EQ(switcher->entries()[1]->tableName(), QStringLiteral("Ruby Lounge 2/4"));

    QList<QQuickItem*> badges;
    // The search covers the current screen alone, because the hidden first table has a switcher
    // with badges of its own.
    collectVisible(sm->currentScreen(), QStringLiteral("switcherBadge"), badges);
    ASSERT_EQ(badges.size(), 2);
    const QStringList names = { QStringLiteral("Emerald Lounge 1/2"), QStringLiteral("Ruby Lounge 2/4") };
    for (int i = 0; i < 2; ++i) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(badges[i]);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->text(QAccessible::Name), LocArg("Access_SwitchToTableX", { names[i] })) << i;
    }

    scene.grab();
    scene.click(badges[0]);
    settleFor(20);
    EXPECT_EQ(ScreenManager::logicOf(sm->currentScreen()), first);
    EXPECT_EQ(server.messages(Move::c_viewTable).size(), 2) << "reopening asks nothing again";
}

} // namespace

// A phone held upright: the bet panel shrinks to the window and the chat box
// moves above it, so no control runs off the screen's edge.
namespace {

// Maps the whole rectangle and not just its corner, so the result includes the scaling of the
// parents: an item 100 wide inside a panel drawn at half size gives 50.
QRectF sizeRectOnScene(const QQuickItem* i) { return i->mapRectToScene(QRectF(0, 0, i->width(), i->height())); }

} // namespace

TEST_F(TableScreenRoad, UprightPhoneKeepsEveryBetControlOnScreen)
{
    RingGameTableView* logic = openRingTable();
    ASSERT_TRUE(server.waitForMessage(Move::c_viewTable));
    server.sendPayload(0, snapshot(10, { { 0, "alice", 15000 }, { 2, "bob", 50000 } }, 0));
    ASSERT_TRUE(waitFor([&] { return logic->tableModel()->isTableSyncedYet; }));
    TableModel& m = *logic->tableModel();
    m.moveOptions = {};
    m.moveOptions.isShowNLControls = m.moveOptions.canCall = m.moveOptions.canRaise = true;
    m.moveOptions.callAmount = 4;
    m.moveOptions.raiseMin = 10;
    m.moveOptions.raiseMax = 148;
    m.seatsTurn = 0;
    logic->controls_gamePlay(0, 15);
    // The window shrinks after the prompt is up, so the layout has to adapt while the decision is
    // open.
    scene.window->resize(360, 640);
    settleFor(10, 0.6);
    scene.grab();

    QQuickItem* screen = sm->currentScreen();
    QQuickItem* panel = Scene::child(screen, "betPanel");
    QQuickItem* chat = Scene::child(screen, "chatBox");
    ASSERT_TRUE(panel && chat);
    const QRectF window(0, 0, 360, 640);
    for (const char* name : { "foldButton", "callButton", "raiseToButton" }) {
        QQuickItem* b = Scene::child(panel, name);
        ASSERT_TRUE(b && b->isVisible()) << name;
        // Measured in scene coordinates, since the button's own width and height do not change
        // when the panel around it is scaled down.
        const QRectF r = b->mapRectToScene(QRectF(0, 0, b->width(), b->height()));
        EXPECT_TRUE(window.contains(r)) << name << " at " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    }
    const QRectF chatRect = chat->mapRectToScene(QRectF(0, 0, chat->width(), chat->height()));
    const QRectF panelRect = panel->mapRectToScene(QRectF(0, 0, panel->width(), panel->height()));
    // The box has to take most of the 360 units of width; moving it above the panel must not leave
    // it as a narrow strip.
    EXPECT_GT(chatRect.width(), 300);
    EXPECT_LE(chatRect.bottom(), panelRect.top() + 1) << "the chat box sits above the panel";
    scene.save(QStringLiteral("table_upright_phone"));

    // Clicking fold on the shrunk panel sends a fold, not another move.
    scene.click(Scene::child(panel, "foldButton"));
    ASSERT_TRUE(server.waitForMessage(Move::c_doMove));
    EXPECT_EQ(intAt(server.messages(Move::c_doMove).last().payload, 6), GameConstants::move_FOLD);
}

// The felt is shown as one picture of itself, taken again at its new size
// after the window turns from a phone's to a tablet's and back: the picture
// matches the felt's size and the cloth shows where it lies.
TEST_F(TableScreenRoad, TheFeltIsOnePictureAtEachSize)
{
    RingGameTableView* logic = openRingTable();
    ASSERT_TRUE(server.waitForMessage(Move::c_viewTable));
    server.sendPayload(0, snapshot(10, { { 2, "bob", 50000 } }));
    ASSERT_TRUE(waitFor([&] { return logic->tableModel()->isTableSyncedYet; }));
    for (const QSize size : { QSize(640, 360), QSize(1280, 800), QSize(360, 640) }) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        scene.window->resize(size);
        settleFor(10, 0.3);
        auto* picture = sm->currentScreen()->findChild<QQuickItem*>(QStringLiteral("feltPicture"));
        ASSERT_TRUE(picture);
        // The picture is retaken some time after the resize, and grabbing inside the wait keeps
        // frames being drawn until then. Its implicit size is that of the image, its width and
        // height those of the layout; the demand for more than 100 rules out two empty sizes that
        // happen to match.
        ASSERT_TRUE(waitFor([&] {
            scene.grab();
            return picture->isVisible() && picture->implicitWidth() == picture->width()
                && picture->implicitHeight() == picture->height() && picture->width() > 100;
        }));
        const QImage shown = scene.grab();
        // A third of the way in, on the middle line: the cloth, clear of the banner's letters.
        const QPointF at = picture->mapToScene(QPointF(picture->width() * 0.3, picture->height() / 2));
        const QColor cloth = shown.pixelColor(at.toPoint());
        // The check is for a clear lead of green and not for an exact colour. A cloth of (20, 90,
        // 50) passes, as 90 is above 60 and above 70, while black, white or grey has equal
        // channels and fails.
        EXPECT_GT(cloth.green(), cloth.red() + 40) << cloth.name().toStdString();
        EXPECT_GT(cloth.green(), cloth.blue() + 20) << cloth.name().toStdString();
    }
}

// The hero's decision stays whole on the stage while the window takes every
// shape it may: the phones' and tablets' either way up, a desktop window made
// smaller than any phone or square, left to right and right to left. The
// window changes under an open decision, as a turned device or a dragged
// window changes it; the fold is then tapped where it is drawn.
TEST_F(TableScreenRoad, TheBetPanelStaysOnTheStageAtEverySize)
{
    RingGameTableView* logic = openRingTable(TABLE, QStringLiteral("Emerald Lounge 0.50/1"));
    ASSERT_TRUE(server.waitForMessage(Move::c_viewTable));
    server.sendPayload(0, snapshot(10, { { 0, "Alessandrina", 15000 }, { 2, "Bartholomews", 50000 } }, 0));
    ASSERT_TRUE(waitFor([&] { return logic->tableModel()->isTableSyncedYet; }));
    TableModel& m = *logic->tableModel();
    m.moveOptions = {};
    m.moveOptions.isShowNLControls = m.moveOptions.canCall = m.moveOptions.canRaise = true;
    m.moveOptions.callAmount = 4;
    m.moveOptions.raiseMin = 10;
    m.moveOptions.raiseMax = 148;
    m.seatsTurn = 0;
    // The prompt is raised once and then has to survive all twelve sizes in both languages; the
    // loops never raise it again.
    logic->controls_gamePlay(0, 15);

    const QSize sizes[] = { { 640, 360 }, { 915, 412 }, { 360, 640 }, { 412, 915 }, { 800, 1280 }, { 1280, 800 },
        { 320, 480 }, { 480, 320 }, { 600, 600 }, { 1024, 600 }, { 240, 200 }, { 200, 320 } };
    // The language is global to the program, so the one in force is remembered here and set back
    // after the loops.
    const QString before = LocalizationHelper::language();
    for (const char* language : { "English", "Arabic" }) {
        LocalizationHelper::setLanguage(QString::fromLatin1(language));
        for (const QSize size : sizes) {
            SCOPED_TRACE(testing::Message() << language << " " << size.width() << "x" << size.height());
            scene.window->resize(size);
            settleFor(10, 0.3);
            scene.grab();
            const QRectF stage(QPointF(0, 0), QSizeF(size));
            QQuickItem* panel = Scene::child(sm->currentScreen(), "betPanel");
            ASSERT_TRUE(panel && panel->isVisible());
            QQuickItem* sizing = Scene::child(panel, "nlControls");
            ASSERT_TRUE(sizing && sizing->isVisible());
            // Half a unit of slack on every side absorbs the rounding of scaled positions. The
            // sizing controls are measured apart from the buttons, so a failure names the part
            // that left the stage.
            EXPECT_TRUE(stage.adjusted(-0.5, -0.5, 0.5, 0.5).contains(sizeRectOnScene(sizing))) << "the sizing controls";
            for (const char* name : { "foldButton", "callButton", "raiseToButton" }) {
                QQuickItem* b = Scene::child(panel, name);
                ASSERT_TRUE(b && b->isVisible()) << name;
                const QRectF r = sizeRectOnScene(b);
                EXPECT_TRUE(stage.adjusted(-0.5, -0.5, 0.5, 0.5).contains(r))
                    << name << " at " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
            }
        }
    }
    scene.save(QStringLiteral("table_bet_panel_smallest_window"));
    // The window keeps its last size, 200 by 320, while the language changes back, so the fold
    // below is clicked on a panel laid out again in the first language.
    LocalizationHelper::setLanguage(before);
    settleFor(10, 0.3);

    // A fold tapped on the panel of the smallest window is the fold.
    scene.click(Scene::child(Scene::child(sm->currentScreen(), "betPanel"), "foldButton"));
    ASSERT_TRUE(server.waitForMessage(Move::c_doMove));
    EXPECT_EQ(intAt(server.messages(Move::c_doMove).last().payload, 6), GameConstants::move_FOLD);
}

// With one table open the header gives its name all the room up to the icons:
// the name is drawn whole, at its own size, on a phone either way up; the
// switcher's room is taken only once it shows.
TEST_F(TableScreenRoad, TheHeaderKeepsTheWholeNameWhileItHasRoom)
{
    const QString name = QStringLiteral("Rush 0.25/0.50 Table 7");
    openRingTable(TABLE, name);
    for (const QSize size : { PHONE_PORTRAIT, PHONE_LANDSCAPE }) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        scene.resize(size);
        settleFor(10);
        scene.grab();
        QQuickItem* title = findIn(sm->currentScreen(), QStringLiteral("tableNameLabel"));
        ASSERT_TRUE(title && title->isVisible());
        EXPECT_EQ(title->property("text").toString(), name);
        // Three ways of squeezing the name are ruled out in turn: cutting it short, wrapping it,
        // and shrinking its font. The last leaves the text whole on one line, so it shows only
        // when the painted width falls below the natural one.
        EXPECT_FALSE(title->property("truncated").toBool());
        EXPECT_EQ(title->property("lineCount").toInt(), 1);
        EXPECT_GE(title->property("contentWidth").toDouble(), title->property("implicitWidth").toDouble() - 0.5)
            << "drawn at its own size";
    }
    scene.save(QStringLiteral("table_header_whole_name"));
}

// The show-losing-hand question stays inside the panel's own room: on the
// stage of a phone held upright, and clear of the chat box on a tablet.
TEST_F(TableScreenRoad, TheShowLosingHandQuestionKeepsToThePanel)
{
    RingGameTableView* logic = openRingTable();
    ASSERT_TRUE(server.waitForMessage(Move::c_viewTable));
    server.sendPayload(0, snapshot(10, { { 0, "alice", 15000 }, { 2, "bob", 50000 } }, 0));
    ASSERT_TRUE(waitFor([&] { return logic->tableModel()->isTableSyncedYet; }));
    for (const QSize size : { PHONE_PORTRAIT, TABLET_LANDSCAPE }) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        scene.resize(size);
        // Raised again after each resize, so the question is laid out for the size being tested.
        logic->controls_showLosingHand(5);
        settleFor(10, 0.3);
        scene.grab();
        QQuickItem* panel = Scene::child(sm->currentScreen(), "betPanel");
        QQuickItem* question = findIn(panel, QStringLiteral("showLosingHandLabel"));
        ASSERT_TRUE(question && question->isVisible());
        const QRectF q = sceneRect(question);
        EXPECT_TRUE(QRectF(QPointF(0, 0), QSizeF(size)).contains(q)) << q.x() << "," << q.y() << " " << q.width();
        // Checked in scene coordinates, as the question sits inside the panel and the chat box
        // outside it. Overlapping the chat is as much a failure as leaving the window.
        EXPECT_FALSE(q.intersects(sceneRect(Scene::child(sm->currentScreen(), "chatBox"))));
        for (const char* button : { "showLosingHandButton", "muckLosingHandButton" })
            EXPECT_FALSE(q.intersects(sceneRect(Scene::child(panel, button)))) << button;
        scene.save(QStringLiteral("table_show_losing_hand_%1x%2").arg(size.width()).arg(size.height()));
    }
}

// The expanded chat on a phone: its input shows its whole prompt beside (or
// above) the send button, both inside the dialog.
TEST_F(TableScreenRoad, TheExpandedChatShowsItsWholePromptOnAPhone)
{
    RingGameTableView* logic = openRingTable();
    ASSERT_TRUE(server.waitForMessage(Move::c_viewTable));
    server.sendPayload(0, snapshot(10, { { 2, "bob", 50000 } }));
    ASSERT_TRUE(waitFor([&] { return logic->tableModel()->isTableSyncedYet; }));
    for (const QSize size : { PHONE_PORTRAIT, PHONE_LANDSCAPE }) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        scene.resize(size);
        settleFor(10);
        QQuickItem* dialog = logic->openExpandedChat();
        // Opened through the controller and not by a tap on the box, and after the resize, so the
        // dialog takes its size from the phone's window.
        ASSERT_TRUE(dialog);
        settleFor(10);
        QQuickItem* input = findIn(dialog, QStringLiteral("chatInput"));
        QQuickItem* send = findIn(dialog, QStringLiteral("sendButton"));
        ASSERT_TRUE(input && send);
        const QString prompt = input->property("placeholderText").toString();
        EXPECT_EQ(prompt, Loc(QStringLiteral("ChatPrompt")));
        // The prompt is measured in the input's own font and then needs both paddings on top. A
        // prompt of 180 with 10 on each side wants an input at least 200 wide.
        const double promptWidth = QFontMetricsF(input->property("font").value<QFont>()).horizontalAdvance(prompt);
        EXPECT_GE(input->width(), promptWidth + input->property("leftPadding").toDouble()
                + input->property("rightPadding").toDouble());
        const QRectF d = sceneRect(dialog);
        EXPECT_TRUE(d.contains(sceneRect(input)));
        EXPECT_TRUE(d.contains(sceneRect(send)));
        // Holds for either arrangement, side by side or one above the other, because it asks only
        // that the two rectangles do not overlap.
        EXPECT_FALSE(sceneRect(input).intersects(sceneRect(send)));
        scene.save(QStringLiteral("table_chat_expanded_%1x%2").arg(size.width()).arg(size.height()));
        // The dialog is removed before the next size, so the following round opens a new one and
        // does not measure the old.
        PopupManager::instance()->removeAllPopUps();
    }
}
