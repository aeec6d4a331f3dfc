// Table screens under the conditions players met at the tables, through the
// real screens, canvas, pop-up manager and loopback servers: cards across a
// redraw and across hands, the device's keys, requests without the table's
// connection, the return from the background with tables on two servers, a
// resize to an upright window and the switcher coming back to the front.
#include "view/TableRoadFixture.h"

#include "Loc.h"
#include "events/EventBundles.h"
#include "events/EventListener.h"
#include "models/SeatModel.h"
#include "models/TableModel.h"
#include "view/dialog/BuyInDialogLogic.h"
#include "view/table/FastPokerTableView.h"
#include "view/table/TableConfig.h"
#include "view/table/switcher/MultiTableWidget.h"

#include <QtEndian>

using namespace felt;
using namespace felt::test;
using LED = LobbyEventDispatcher;

namespace {

// Typed qint32 on purpose: the wake-up test puts this next to qint32(77) in a braced list of
// std::pair, and that list compiles only if both pairs deduce to the same type.
constexpr qint32 TABLE = 42;

// The checks expect exactly 1 after a failed request, so the tests empty the pop-up manager
// between requests; a dialog left over from the previous step would spoil the next count.
int networkErrors() { return popupsOf("NetworkErrorDialog"); }

class TableConditions : public TableRoadTest {
protected:
    // A snapshot of table 42 with bob in seat 2 and, when seated, the hero in 0.
    void syncRing(RingGameTableView* v, qint32 n, qint32 heroSeat = -1)
    {
        // Pass 0 or -1 as heroSeat: 0 also adds alice's seat, in front of bob so that the seats
        // stay in ascending order. Another number would reach the snapshot as the hero's seat with
        // no such seat in the list.
        QList<SnapshotSeat> seats{ { 2, QStringLiteral("bob"), 50000 } };
        if (heroSeat == 0)
            seats.prepend({ 0, QStringLiteral("alice"), 15000 });
        SnapshotTable t;
        t.heroSeat = heroSeat;
        server.sendPayload(0, tableSnapshot(n, t, seats));
        // The wait proves something only while the flag is still false, so this helper is for a
        // table that has just been opened. A failing ASSERT here returns from the helper, not from
        // the test that called it.
        ASSERT_TRUE(waitFor([&] { return v->tableModel()->isTableSyncedYet; }));
        settleFor(10, 0.6);
    }
    // A second game server, connected and greeted.
    void connectSecondServer()
    {
        // Call this before opening a table on the second server. It listens first because the
        // connection is built from its address key, and the greeting goes out once the socket is
        // accepted, since the last wait is for isConnected.
        ASSERT_TRUE(second.listen());
        secondConnection = new ServerConnection(second.addressKey(), "second", ServerConnection::LOGIN_TYPE_MOBILE_DEV,
                                                "1.0");
        ServerConnectionManager::add(secondConnection);
        secondConnection->connect();
        ASSERT_TRUE(second.waitForConnections(1));
        second.sendPayload(0, PayloadBuilder(Move::s_connected).i32(9).str("s1").str("s2").str("1.0").payload());
        ASSERT_TRUE(QTest::qWaitFor([this] { return secondConnection->isConnected; }, 5000));
    }
    // Opens the table the way the lobby does, by dispatching a row that carries the server's
    // address, so the table belongs to that server and not to the fixture's first one. Gives null
    // when the front screen is not a ring table, so callers must check the result.
    RingGameTableView* openRingOn(const QString& ipPort, qint32 tableID)
    {
        auto row = std::make_shared<LobbyRingGameTableModel>();
        row->IP_Port = ipPort;
        row->roomTypeID = 1;
        row->roomID = -1;
        row->gameTypeID = RING;
        row->tableID = tableID;
        row->maxTablePlayers = 6;
        row->setTableName(QStringLiteral("Table %1").arg(tableID));
        LED::dispatch_LOBBY_VIEW_RING_GAME_TABLE_AS_OBSERVER(row);
        settleFor(50);
        return qobject_cast<RingGameTableView*>(ScreenManager::logicOf(sm->currentScreen()));
    }
    void dropTableServer()
    {
        server.drop(0);
        // The root may retire the connection once it is lost.
        const QPointer<ServerConnection> lost(connection);
        // Waits for the client to notice the loss, not just for the server to close. The QPointer
        // turns null if the connection object is deleted meanwhile, which counts as lost too; a
        // raw pointer would dangle here.
        ASSERT_TRUE(QTest::qWaitFor([&lost] { return !lost || !lost->isConnected; }, 5000));
    }

    // Idle until connectSecondServer() runs; the tests that need one server leave it and the null
    // pointer below alone.
    ScriptedGameServer second;
    ServerConnection* secondConnection = nullptr;
};

TEST_F(TableConditions, AHiddenCardOfAShownHandLiesFaceDownNotWithAnEarlierFace)
{
    RingGameTableView* v = openRingTable();
    ASSERT_TRUE(v);
    ASSERT_TRUE(server.waitForMessage(Move::c_viewTable));
    syncRing(v, 10);
    Card* first = v->feltTable().playerCard(2, 0);
    Card* second = v->feltTable().playerCard(2, 1);

    // A hand in which bob shows both cards.
    send(numbered(Move::s_startNewHand, 11, RING, -1, TABLE));
    // One seat is dealt in, seat 2. The deal in the hero's test lists two seats, 0 and 2, in the
    // same layout.
    send(numbered(Move::s_dealPreflop, 12, RING, -1, TABLE).i32(2).i32(1).i32(2));
    send(numbered(Move::s_exposeHand, 13, RING, -1, TABLE).i32(2).i32(10).i32(11).i32(-2).i32(-2));
    ASSERT_TRUE(waitFor([&] { return v->tableModel()->seatAt(2)->card2 == 11; }));
    settleFor(10, 0.5);
    // Makes sure the second card really carries an old face, 11. Without that, the face-down check
    // at the end would pass even if nothing had been cleared between the hands.
    ASSERT_EQ(second->cardIndex(), 11);

    // The next hand he shows one card only: the other is no card anyone knows.
    send(numbered(Move::s_startNewHand, 14, RING, -1, TABLE));
    send(numbered(Move::s_dealPreflop, 15, RING, -1, TABLE).i32(2).i32(1).i32(2));
    // The same message as in the first hand, but with -1 where 11 stood: bob shows 12 and keeps
    // the other card hidden.
    send(numbered(Move::s_exposeHand, 16, RING, -1, TABLE).i32(2).i32(12).i32(-1).i32(-2).i32(-2));
    // Waits on the first card, whose change from 10 to 12 shows that the second exposure has
    // arrived. The hidden card is what the test judges, so it can't serve as the signal.
    ASSERT_TRUE(waitFor([&] { return v->tableModel()->seatAt(2)->card1 == 12; }));
    settleFor(10, 0.5);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(first->isFacedown());
    EXPECT_EQ(first->cardIndex(), 12);
    EXPECT_TRUE(second->isVisible());
    EXPECT_TRUE(second->isFacedown()) << "still showing card " << second->cardIndex();
}

TEST_F(TableConditions, AFullRedrawDuringTheDealStillTurnsTheHerosCardsUp)
{
    RingGameTableView* v = openRingTable();
    ASSERT_TRUE(server.waitForMessage(Move::c_viewTable));
    syncRing(v, 10, 0);
    // The hero's own cards go out between the start of the hand and the public deal, so the faces
    // are known before the deal starts. This message takes no sequence number; the numbered ones
    // run on from 11 to 12 around it.
    PayloadBuilder cards = table(Move::s_dealPreflopYourCards, RING, -1, TABLE);
    cards.i32(0).i32(2);
    digests(cards, { 51, 38, -1, -1 }, 31);
    send(numbered(Move::s_startNewHand, 11, RING, -1, TABLE));
    send(cards);
    send(numbered(Move::s_dealPreflop, 12, RING, -1, TABLE).i32(2).i32(2).i32(0).i32(2));
    // Waits on the model and not on the drawn cards. Settling the scene here would let the deal
    // finish, and the redraw would no longer interrupt it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return v->tableModel()->seatAt(0)->isHasCards; }, 5000));
    // The deal is in flight (0.2 s at the default speed) when the table is redrawn.
    v->renderView();
    settleFor(10, 0.5);
    Card* c1 = v->feltTable().playerCard(0, 0);
    Card* c2 = v->feltTable().playerCard(0, 1);
    EXPECT_TRUE(c1->isVisible() && c2->isVisible());
    EXPECT_FALSE(c1->isFacedown());
    EXPECT_FALSE(c2->isFacedown());
    EXPECT_EQ(c1->cardIndex(), 51);
    EXPECT_EQ(c2->cardIndex(), 38);
    // Bob's cards, dealt face down, stay face down.
    EXPECT_TRUE(v->feltTable().playerCard(2, 0)->isFacedown());
}

// Stands in for the root: it counts the key events and runs the action that comes with Back,
// without which the screen would not leave. The destructor unregisters it, because the object
// lives on the test's stack and the dispatcher would otherwise keep a pointer to a dead listener.
struct KeyBus : EventListener {
    KeyBus()
    {
        bindTyped<BackAction>(LED::BACK_BUTTON_PRESSED, [this](const BackAction& a) {
            ++back;
            if (a)
                a(); // the root runs it while the side drawer is closed
        });
        bindSimple(LED::MENU_HARD_BUTTON_PRESSED, [this] { ++menu; });
        LED::addListener(this);
    }
    ~KeyBus() override { LED::removeListener(this); }
    int back = 0;
    int menu = 0;
};

TEST_F(TableConditions, BackMenuAndSearchKeysReachTheRingAndPoolScreens)
{
    KeyBus bus;
    RingGameTableView* ring = openRingTable();
    ASSERT_TRUE(server.waitForMessage(Move::c_viewTable));
    syncRing(ring, 10);

    QTest::keyClick(scene.window, Qt::Key_Menu);
    QTest::keyClick(scene.window, Qt::Key_Search);
    EXPECT_EQ(bus.menu, 1);
    EXPECT_EQ(bus.back, 0) << "search does nothing";
    // Back leaves as the close button does: watching only, at once.
    QTest::keyClick(scene.window, Qt::Key_Back);
    // The counters are never reset, so the later checks expect 2 for the second Back and the
    // second Menu.
    EXPECT_EQ(bus.back, 1);
    ASSERT_TRUE(server.waitForMessage(Move::c_ringGame_leaveTable));
    // The ring table has to be gone before the pool opens, so that the next Back reaches the pool
    // alone.
    ASSERT_TRUE(waitFor([&] { return sm->tableCount() == 0; }));

    // The pool asks before it leaves.
    PayloadBuilder p(Move::s_fastPoker_openTablePlay);
    p.i32(1).i32(-1).i32(FAST).i32(12).i32(100).i32(6).i32(3).i32(2).str("Turbo Pool").str("alice").i32(0).f64(12000);
    send(p);
    // The pool screen appears some time after the message. Until then the cast gives null, and
    // after that the screen may still be building, so the wait also asks for finished creation and
    // a state that is set.
    ASSERT_TRUE(waitFor([&] {
        auto* pool = qobject_cast<FastPokerTableView*>(ScreenManager::logicOf(sm->currentScreen()));
        return pool && pool->isCreationCompleted() && !pool->containerState().isEmpty();
    }));
    settleFor(20);
    QTest::keyClick(scene.window, Qt::Key_Back);
    EXPECT_EQ(bus.back, 2);
    // One pop-up, the question, and the pool is still there behind it. The Menu key below is still
    // counted while that question is open.
    ASSERT_EQ(PopupManager::instance()->count(), 1);
    EXPECT_EQ(PopupManager::instance()->topPopUp()->property("message").toString(), Loc(QStringLiteral("ConfirmLeave")));
    QTest::keyClick(scene.window, Qt::Key_Menu);
    EXPECT_EQ(bus.menu, 2);
}

TEST_F(TableConditions, MoneyRequestsWithoutTheTablesConnectionShowTheNetworkErrorAndKeepTheEntry)
{
    RingGameTableView* v = openRingTable();
    ASSERT_TRUE(server.waitForMessage(Move::c_viewTable));
    syncRing(v, 10);
    // The buy-in dialog of a join, then the connection goes.
    v->joinSeat(0);
    ASSERT_TRUE(server.waitForMessage(Move::c_ringGame_joinSeat));
    PayloadBuilder populate = table(Move::s_ringGame_addChipsPopulateDialog, RING, -1, TABLE);
    populate.i32(0).f64(2000).f64(20000).f64(0).f64(0).f64(0).i32(0).boolean(true);
    send(populate);
    ASSERT_TRUE(waitFor([] { return PopupManager::instance()->count() > 0; }));
    QQuickItem* dialog = PopupManager::instance()->topPopUp();
    QQuickItem* input = Scene::child(dialog, "addInput");
    ASSERT_TRUE(input);
    input->setProperty("text", QStringLiteral("150"));
    scene.settle();
    // Dropped only after the dialog is open and filled in, so that OK is the first step to meet
    // the dead connection and the typed 150 has something to survive.
    dropTableServer();

    scene.click(Scene::child(dialog, "okButton"));
    EXPECT_EQ(networkErrors(), 1);
    EXPECT_TRUE(PopupManager::instance()->isPopUp(dialog)) << "the buy-in dialog stays open";
    EXPECT_EQ(input->property("text").toString(), QStringLiteral("150"));
    PopupManager::instance()->removeAllPopUps();

    // Joining, adding chips and the settings: each shows the error instead of nothing.
    v->joinSeat(1);
    EXPECT_EQ(networkErrors(), 1);
    PopupManager::instance()->removeAllPopUps();
    // With the server gone no snapshot can seat the hero, so the model is edited by hand to give
    // the add-chips and settings buttons a seated player.
    v->tableModel()->heroSeat = 0;
    v->tableModel()->seatAt(0)->isPlayerSeatedHere = true;
    v->addChipsButton();
    EXPECT_EQ(networkErrors(), 1);
    PopupManager::instance()->removeAllPopUps();

    v->tableSettingsButton();
    QQuickItem* settings = PopupManager::instance()->topPopUp();
    ASSERT_TRUE(settings);
    scene.settle();
    scene.click(Scene::child(settings, "leaveAfterHandCheckbox"));
    scene.click(Scene::child(settings, "okButton"));
    EXPECT_EQ(networkErrors(), 1);
    EXPECT_TRUE(PopupManager::instance()->isPopUp(settings)) << "the settings stay open";
    // The dialog and the model must differ here: the tick stays, so the player can press OK again,
    // while the seat keeps its old value because no server has heard of the change.
    EXPECT_TRUE(Scene::child(settings, "leaveAfterHandCheckbox")->property("checked").toBool());
    EXPECT_FALSE(v->tableModel()->seatAt(0)->isLeaveAfterHand) << "nothing is stored for a request not sent";
    PopupManager::instance()->removeAllPopUps();

    // A table opened on a server that is gone: the view request can't go either.
    openRingTable(43, QStringLiteral("Ruby 1/2"));
    EXPECT_EQ(networkErrors(), 1);
}

// The three amount dialogs: OK sends one message however often it is tapped,
// and none at all, with the network-error dialog, once the server is gone.
TEST_F(TableConditions, AmountDialogsSendOnceAndNeverWithoutTheirServer)
{
    const QString ip = server.addressKey();
    // Holds a factory instead of a dialog because each phase needs a fresh one: a dialog that has
    // already sent answers true to a further OK without sending, which would hide the failure the
    // second loop looks for.
    struct Case {
        const char* name;
        std::function<std::unique_ptr<BuyInDialogLogic>()> make;
        qint32 message;
    };
    // The limits are passed in a different order: 20, 200 for the ring dialog but 200, 20 for the
    // two fast-fold ones. The 150 entered below lies between them in each case.
    const QList<Case> cases{
        { "ring add chips",
          [&] {
              auto d = std::make_unique<RingGameAddChipsDialog>();
              d->setup(ip, RING, -1, TABLE, 0, 20, 200, 0, 0, 0, false);
              return std::unique_ptr<BuyInDialogLogic>(std::move(d));
          },
          Move::c_ringGame_addChips },
        { "fast-fold join",
          [&] {
              auto d = std::make_unique<FastPokerJoinGameDialog>();
              d->setup(ip, FAST, 12, QStringLiteral("Turbo Pool"), 200, 20, 0, 0, false);
              return std::unique_ptr<BuyInDialogLogic>(std::move(d));
          },
          Move::c_fastPoker_joinGame },
        { "fast-fold add chips",
          [&] {
              auto d = std::make_unique<FastPokerAddChipsDialog>();
              d->setup(ip, FAST, 12, QStringLiteral("Turbo Pool"), 200, 20, false, 0, 0, 0, false);
              return std::unique_ptr<BuyInDialogLogic>(std::move(d));
          },
          Move::c_fastPoker_addChips },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto dialog = c.make();
        // True tells the caller that the dialog may close. The second tap gets true as well, and
        // the message count below shows that it sent nothing.
        EXPECT_TRUE(dialog->ok(QStringLiteral("150"), false, true));
        EXPECT_TRUE(dialog->ok(QStringLiteral("150"), false, true)) << "a double tap closes without a second send";
        ASSERT_TRUE(server.waitForMessage(c.message));
        // Waiting for the first message is not enough, as a duplicate could still be on its way;
        // the pause gives it time to arrive before the count.
        settleFor(50);
        EXPECT_EQ(server.messages(c.message).size(), 1);
    }
    dropTableServer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto dialog = c.make();
        EXPECT_FALSE(dialog->ok(QStringLiteral("150"), false, true));
        EXPECT_EQ(networkErrors(), 1);
        // The failure must come from the connection alone: false keeps the dialog open, yet no
        // error is put against the amount.
        EXPECT_TRUE(dialog->errorString().isEmpty()) << "the amount itself is fine";
        PopupManager::instance()->removeAllPopUps();
    }
}

TEST_F(TableConditions, ReturnFromTheBackgroundAsksEachTablesOwnServer)
{
    connectSecondServer();
    RingGameTableView* first = openRingTable();
    ASSERT_TRUE(server.waitForMessage(Move::c_viewTable));
    syncRing(first, 10);
    RingGameTableView* other = openRingOn(second.addressKey(), 77);
    ASSERT_TRUE(other && other != first);
    ASSERT_TRUE(second.waitForMessage(Move::c_viewTable));
    SnapshotTable t;
    t.tableID = 77;
    second.sendPayload(0, tableSnapshot(3, t, { { 1, QStringLiteral("zed"), 8000 } }));
    ASSERT_TRUE(waitFor([&] { return other->tableModel()->isTableSyncedYet; }));
    settleFor(10, 0.6);
    // Opening the tables already sent a c_viewTable to each server. Left in place, those would
    // satisfy the waits below at once and make the counts 2 instead of 1.
    server.clearFrames();
    second.clearFrames();

    ScreenManagerTableHost::resyncTablesAfterWakeUp();
    ASSERT_TRUE(second.waitForMessage(Move::c_tableCheckIfClosed));
    ASSERT_TRUE(second.waitForMessage(Move::c_viewTable));
    ASSERT_TRUE(server.waitForMessage(Move::c_viewTable));
    settleFor(50);
    for (auto [srv, tableID] : { std::pair{ &server, TABLE }, std::pair{ &second, qint32(77) } }) {
        ASSERT_EQ(srv->messages(Move::c_tableCheckIfClosed).size(), 1) << tableID;
        ASSERT_EQ(srv->messages(Move::c_viewTable).size(), 1) << tableID;
        // The table's id sits at position 4 in the closed-check message but at position 3 in the
        // view request, so the two indexes are not interchangeable.
        EXPECT_EQ(intAt(srv->messages(Move::c_tableCheckIfClosed)[0].payload, 4), tableID);
        EXPECT_EQ(intAt(srv->messages(Move::c_viewTable)[0].payload, 3), tableID);
    }
    // The second server's snapshot is taken: its table's overlay goes.
    second.sendPayload(0, tableSnapshot(20, t, { { 1, QStringLiteral("zed"), 8000 } }));
    ASSERT_TRUE(waitFor([&] { return other->tableModel()->isTableSyncedYet; }));
    settleFor(10, 0.6);
    EXPECT_FALSE(other->connectingOverlay()->isVisible());

    // With the first server gone, the second still asks.
    dropTableServer();
    second.clearFrames();
    ScreenManagerTableHost::resyncTablesAfterWakeUp();
    ASSERT_TRUE(second.waitForMessage(Move::c_viewTable));
    EXPECT_EQ(intAt(second.messages(Move::c_viewTable)[0].payload, 3), 77);
    // The first table has had no snapshot since the wake-up, so its overlay stays up, while the
    // second table's request goes out regardless of the lost server.
    EXPECT_TRUE(first->connectingOverlay()->isVisible());
}

TEST_F(TableConditions, TheFeltFitsTheWindowAgainAfterAResizeToUpright)
{
    RingGameTableView* v = openRingTable();
    ASSERT_TRUE(server.waitForMessage(Move::c_viewTable));
    QList<SnapshotSeat> seats;
    for (int s = 0; s < 6; ++s)
        seats << SnapshotSeat{ s, QStringLiteral("player%1").arg(s), 10000.0 + 1000 * s };
    server.sendPayload(0, tableSnapshot(10, {}, seats));
    ASSERT_TRUE(waitFor([&] { return v->tableModel()->isTableSyncedYet; }));
    settleFor(10, 0.6);

    QQuickItem* felt = Scene::child(sm->currentScreen(), "felt");
    ASSERT_TRUE(felt);
    // Reads the felt's size anew on each call, so the same checks serve each window shape.
    auto expectFits = [&](const char* what) {
        SCOPED_TRACE(what);
        const double w = felt->width(), h = felt->height();
        // The table is 892 by 485 units and keeps 10 pixels free in each direction; the tighter
        // side decides. A felt of 360 by 640 gives min(350/892, 630/485) = min(0.39, 1.30), so the
        // width rules and the scale is about 0.39.
        EXPECT_DOUBLE_EQ(v->feltTable().scale(), std::min((w - 10) / 892, (h - 10) / 485));
        auto* inner = felt->property("internalTableContainer").value<QQuickItem*>();
        const QRectF area = inner->mapRectToScene(QRectF(0, 0, 892, 485));
        EXPECT_GE(area.left(), -0.5);
        EXPECT_LE(area.right(), scene.window->width() + 0.5);
        // The leftmost seat panel (position 7, at x 0) is on screen.
        const QPointF seat7 = inner->mapToScene(QPointF(0, 229));
        EXPECT_GE(seat7.x(), -0.5);
    };
    expectFits("landscape");
    scene.window->resize(360, 640);
    settleFor(20);
    expectFits("upright");
    scene.save(QStringLiteral("table_resized_upright"));
    // Growing back matters as much as shrinking: a scale that could only get smaller would pass
    // the upright check and fail here.
    scene.window->resize(1280, 720);
    settleFor(20);
    expectFits("wide again");
}

TEST_F(TableConditions, ASwitcherBroughtBackToTheFrontShowsOnlyWithOtherTablesOpen)
{
    RingGameTableView* first = openRingTable();
    ASSERT_TRUE(server.waitForMessage(Move::c_viewTable));
    RingGameTableView* other = openRingTable(43, QStringLiteral("Ruby 1/2"));
    ASSERT_TRUE(other && other != first);
    settleFor(20);
    EXPECT_TRUE(other->multiTableWidget()->shown());

    // Leaving the second table brings the first to the front: one table, no switcher.
    other->closeButton();
    ASSERT_TRUE(waitFor([&] { return ScreenManager::logicOf(sm->currentScreen()) == first; }));
    settleFor(20);
    EXPECT_EQ(sm->tableCount(), 1);
    EXPECT_FALSE(first->multiTableWidget()->shown());
}

} // namespace
