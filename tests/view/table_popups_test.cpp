// The pop-ups of the table screens: the show-hand prompt's answer on the wire,
// the table settings dialog and what the ring and fast-fold screens send from
// it, the connecting overlay's fade and touch rules and the message dialog's
// automatic close. Over loopback against the scripted game server, with the
// real QML looks.
#include "view/TableRoadFixture.h"

#include "Loc.h"
#include "events/LobbyEventDispatcher.h"
#include "models/LobbyRingGameTableModel.h"
#include "models/SeatModel.h"
#include "models/TableModel.h"
#include "network/ServerConnectionManager.h"
#include "sound/SoundManager.h"
#include "view/HomeScreen.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/network/NetworkHelper.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/table/ConnectingOverlay.h"
#include "view/table/FastPokerTableView.h"
#include "view/table/RingGameTableView.h"
#include "view/table/RootTableRouting.h"
#include "view/table/ScreenManagerTableHost.h"
#include "view/table/ShowWinningHandRequestDialog.h"
#include "view/table/TableDialog.h"
#include "view/table/TableSettingsDialog.h"

#include <QPointer>
#include <QQuickItem>
#include <QTest>
#include <QtEndian>

#include <cstring>
#include <functional>
#include <optional>

using namespace felt;
using namespace felt::test;
using LED = LobbyEventDispatcher;

namespace {

// Runs the table pop-ups in a real QML scene against the scripted server, clicking their items and
// reading the frames that result. A test usually opens a table screen, sends a snapshot and waits
// until the model is synchronised before it touches a pop-up, because the prompts and the settings
// need a seated hero. Time-outs and fades advance through runClock or the manual FrameClock, while
// socket traffic needs real waiting. Received frames pile up over a whole test, so the expected
// counts are running totals.
constexpr qint32 TABLE = 42;
// Fills the second table id of a fast-fold snapshot, where a ring table has -1.
constexpr qint32 POOL = 12;

// The amount of a c_doMove: id, three table ids, player, seat, move, then the double.
double moveAmount(const QByteArray& payload)
{
    // Seven four-byte fields come first, so the double starts at byte 28.
    const quint64 bits = qFromBigEndian<quint64>(payload.constData() + 28);
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

// These messages carry their on/off value in the final byte; an empty payload counts as off.
bool lastFlag(const QByteArray& payload) { return !payload.isEmpty() && payload.back() == 1; }

// A six-seat snapshot; the hero (if any) sits at heroSeat and is sitting in.
QByteArray snapshot(qint32 eventNumber, const QList<std::pair<qint32, const char*>>& seats, qint32 heroSeat,
                    qint32 game = RING, qint32 tourney = -1, qint32 tableID = TABLE)
{
    SnapshotTable t;
    t.game = game;
    t.tourney = tourney;
    t.tableID = tableID;
    t.heroSeat = heroSeat;
    return tableSnapshot(eventNumber, t, seatsWith(20000, seats));
}

// Adds a logged-in connection and a ready ring table to the base fixture.
class TablePopups : public TableRoadTest {
protected:
    void SetUp() override
    {
        // The base must run first, since the connection used on the next line comes from it.
        TableRoadTest::SetUp();
        connection->isLoggedIn = true;
    }

    // The ring table, synchronised, with the hero in seat 0 holding the ace and king of spades.
    RingGameTableView* openSeatedRingTable()
    {
        RingGameTableView* logic = openRingTable(TABLE);
        // Returns null when a step fails, so callers assert the result before using it.
        if (!logic || !server.waitForMessage(Move::c_viewTable))
            return nullptr;
        server.sendPayload(0, snapshot(10, { { 0, "alice" }, { 2, "bob" }, { 4, "carol" } }, 0));
        // The snapshot arrives over a socket, so the model is polled before the seats are touched.
        if (!waitFor([&] { return logic->tableModel()->isTableSyncedYet; }))
            return nullptr;
        // Longer than the connecting overlay's half-second fade, so the overlay is gone before
        // anything is clicked or captured.
        runClock(0.6);
        SeatModel* hero = logic->tableModel()->seatAt(0);
        // The cards are written straight into the model, so renderView has to follow before the
        // screen can show them.
        hero->card1 = 51;
        hero->card2 = 50;
        logic->renderView();
        return logic;
    }

    QList<qint32> settingsMessagesInOrder(const QList<qint32>& ids) const
    {
        QList<qint32> order;
        // Walks all frames in order of arrival; asking the server for one id at a time would lose
        // the order between different ids.
        for (const auto& f : server.frames())
            if (ids.contains(f.messageId()))
                order << f.messageId();
        return order;
    }
};

// ----- Show-hand prompt -----

TEST_F(TablePopups, RingPromptAnswersEachSelectionScaledOnTheWire)
{
    RingGameTableView* logic = openSeatedRingTable();
    ASSERT_TRUE(logic);
    QQuickItem* screen = sm->currentScreen();

    enum Action { Show, Close, Cancel, TimeOut };
    struct Case {
        const char* name;
        QList<int> toggles;
        Action action;
        // The amount is a 9 followed by one digit per card place, 1 if marked, and is multiplied
        // by 100 on a ring table. Both cards marked give 91100 and so 9110000; with the second
        // unmarked it is 91000 and so 9100000. Closing, cancelling and timing out give 90000 and
        // so 9000000.
        double wire;
    } cases[] = {
        { "both marked", {}, Show, 9110000 },
        { "second unmarked", { 1 }, Show, 9100000 },
        { "first unmarked", { 0 }, Show, 9010000 },
        { "all unmarked is the same as closing", { 0, 1 }, Show, 9000000 },
        { "a card tapped twice is marked again", { 1, 1 }, Show, 9110000 },
        { "close icon", {}, Close, 9000000 },
        { "cancel label", {}, Cancel, 9000000 },
        { "unmark then let the time run out", { 1 }, TimeOut, 9000000 },
    };
    // Counts the answers expected so far, because the server keeps the moves of earlier rows.
    int answers = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The number at the end is the time allowed, in seconds; the time-out row depends on it.
        send(table(Move::s_showWinningHandRequest, RING, -1, TABLE).f64(10));
        ASSERT_TRUE(waitFor([&] { return logic->showWinningHandPrompts().size() == 1; }));
        QQuickItem* prompt = logic->showWinningHandPrompts().first();
        EXPECT_EQ(prompt->parentItem(), screen) << "a child of the screen, not a pop-up";
        EXPECT_EQ(PopupManager::instance()->count(), 0);
        auto* p = prompt->property("logic").value<ShowWinningHandRequestDialog*>();
        // Index 51 is the hero's first card, as set in openSeatedRingTable.
        EXPECT_EQ(p->c1()->cardIndex(), 51);
        EXPECT_TRUE(p->c1()->isHighlight());
        EXPECT_FALSE(Scene::child(prompt, "c3")->isVisible()) << "two-card game: c3 and c4 hidden";
        if (answers == 0)
            scene.save("popups_show_hand_prompt");
        // Cards start marked, so one tap unmarks and a second tap marks again.
        for (int t : c.toggles)
            scene.click(Scene::child(prompt, t == 0 ? "c1" : "c2"));
        // The prompt deletes itself after the answer, so only a guarded pointer may be looked at
        // afterwards.
        QPointer<QQuickItem> alive(prompt);
        switch (c.action) {
        case Show: scene.click(Scene::child(prompt, "showButton")); break;
        case Close: scene.click(Scene::child(prompt, "closeIcon")); break;
        case Cancel: scene.click(Scene::child(prompt, "cancelButton")); break;
        case TimeOut:
            // Stops at 9 of the 10 seconds to show that nothing is sent early; the next 1.1
            // seconds carry the clock past the limit.
            runClock(9);
            EXPECT_EQ(server.messages(Move::c_doMove).size(), answers) << "nothing before the time is up";
            runClock(1.1);
            break;
        }
        ++answers;
        ASSERT_TRUE(QTest::qWaitFor([&] { return server.messages(Move::c_doMove).size() == answers; }, 5000));
        const QByteArray move = server.messages(Move::c_doMove).back().payload;
        // intAt counts four-byte fields, not bytes: the message id is 0, the table ids are 1 to 3,
        // the player is 4, the seat 5 and the move 6.
        EXPECT_EQ(intAt(move, 5), 0) << "hero seat";
        EXPECT_EQ(intAt(move, 6), GameConstants::move_SHOW_WINNING_HAND);
        EXPECT_DOUBLE_EQ(moveAmount(move), c.wire);
        EXPECT_TRUE(waitFor([&] { return alive.isNull(); })) << "the prompt disposes itself";
    }

    // Two requests give two prompts, each with its own time-out.
    send(table(Move::s_showWinningHandRequest, RING, -1, TABLE).f64(3));
    send(table(Move::s_showWinningHandRequest, RING, -1, TABLE).f64(6));
    ASSERT_TRUE(waitFor([&] { return logic->showWinningHandPrompts().size() == 2; }));
    // Past the first prompt's 3 seconds but not the second's 6. The first one answers by itself
    // here, which is the extra move counted at the end of the test.
    runClock(3.2);
    EXPECT_EQ(logic->showWinningHandPrompts().size(), 1);

    // The screen goes away with a prompt open: its time-out never answers.
    logic->leaveGame();
    ASSERT_TRUE(server.waitForMessage(Move::c_ringGame_leaveTable));
    // The open prompt had 2.8 seconds left, so 4 seconds would have set off its time-out if
    // leaving had not ended it.
    runClock(4);
    QTest::qWait(50);
    // The one added is the 3-second prompt's own answer; the prompt that closed with the screen
    // adds nothing.
    EXPECT_EQ(server.messages(Move::c_doMove).size(), answers + 1);
}

TEST_F(TablePopups, NoPromptWhileTheHeroIsNotSeated)
{
    RingGameTableView* logic = openSeatedRingTable();
    ASSERT_TRUE(logic);
    logic->tableModel()->heroSeat = -1;
    // Called directly, so the seat check is tested inside the view and not in the message
    // handling.
    logic->showWinningHandRequest(5);
    EXPECT_TRUE(logic->showWinningHandPrompts().isEmpty());
}

TEST_F(TablePopups, FourCardSitAndGoAnswerIsUnscaledAndNoConnectionSendsNothing)
{
    // Builds a prompt alone in the scene, without a table screen, so game, table ids and seat come
    // only from the setup call.
    auto makePrompt = [&](qint32 game, double seconds) {
        QQuickItem* look = scene.make(QStringLiteral("ShowWinningHandRequestDialogView {}"));
        auto* p = look->property("logic").value<ShowWinningHandRequestDialog*>();
        // 60 is no card: face down, but marked and counted like the others.
        p->setup(game, 77, 5, 3, 12, 25, 38, 60, seconds, 4);
        scene.settle();
        // Hands back both the QML item, which is clicked and found by name, and the logic object
        // behind it.
        return std::pair{ look, p };
    };

    auto [look, p] = makePrompt(SNG, 10);
    EXPECT_TRUE(Scene::child(look, "c4")->isVisible());
    EXPECT_TRUE(p->c4()->isFacedown());
    EXPECT_TRUE(p->c4()->isHighlight());
    scene.save("popups_show_hand_four_cards");
    scene.click(Scene::child(look, "showButton"));
    ASSERT_TRUE(server.waitForMessage(Move::c_doMove));
    QByteArray move = server.messages(Move::c_doMove).back().payload;
    EXPECT_EQ(intAt(move, 1), SNG);
    EXPECT_EQ(intAt(move, 2), 77);
    EXPECT_EQ(intAt(move, 4), 7) << "the connection's player id";
    EXPECT_EQ(intAt(move, 5), 3);
    // A 9 and four marked cards, with the face-down one counted as well. A sit-and-go amount is
    // not multiplied by 100.
    EXPECT_DOUBLE_EQ(moveAmount(move), 91111);

    // Logged out: the answer closes the prompt and sends nothing.
    connection->isLoggedIn = false;
    auto [quiet, q] = makePrompt(SNG, 10);
    QPointer<QQuickItem> alive(quiet);
    // Unmarking a card first shows that the prompt still reacts to taps while logged out.
    scene.click(Scene::child(quiet, "c3"));
    EXPECT_FALSE(q->c3()->isHighlight()) << "a tap unmarks";
    // The click below may delete the logic object, so it is watched through a guarded pointer; the
    // type is taken from q because the binding has no spelled-out type.
    const QPointer<std::remove_pointer_t<decltype(q)>> answered(q);
    scene.click(Scene::child(quiet, "showButton"));
    // The answer may close and delete the prompt at once.
    EXPECT_TRUE(!answered || answered->isAnswered());
    EXPECT_TRUE(waitFor([&] { return alive.isNull(); }));
    // The next answer is the second message on the wire: the first sent nothing.
    connection->isLoggedIn = true;
    auto [last, l] = makePrompt(SNG, 1);
    Q_UNUSED(l);
    // With the first card unmarked, the show button would send 90111; the time-out must send 90000
    // instead.
    scene.click(Scene::child(last, "c1"));
    runClock(1.1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.messages(Move::c_doMove).size() == 2; }, 5000));
    // Gives a surplus message time to arrive before the exact count is checked.
    QTest::qWait(30);
    ASSERT_EQ(server.messages(Move::c_doMove).size(), 2);
    EXPECT_DOUBLE_EQ(moveAmount(server.messages(Move::c_doMove).back().payload), 90000)
        << "the time-out answers as closing, whatever was marked";
}

// ----- Table settings -----

TEST_F(TablePopups, SettingsDialogHandsBackTheBoxesOnlyOnOk)
{
    // Holds the last values handed back, while calls tells a fresh callback from an old result.
    std::optional<TableSettingsValues> got;
    int calls = 0;
    auto record = [&](const TableSettingsValues& v) {
        got = v;
        ++calls;
        return true;
    };
    auto boxes = [](QQuickItem* d) {
        QList<bool> states;
        for (const char* name : { "leaveAfterHandCheckbox", "sitOutAfterHandCheckbox", "waitForBBCheckbox",
                                  "autoPostBlindsCheckbox", "autoTopOffCheckbox", "muckLosingHandCheckbox",
                                  "showWinningHandCheckbox", "isDealerChatCheckbox" })
            states << (Scene::child(d, name)->isVisible() && Scene::child(d, name)->property("checked").toBool());
        return states;
    };

    // Ring: eight boxes as given; a toggled box comes back toggled. On a
    // tablet held sideways the dialog has its design size.
    scene.resize(TABLET_LANDSCAPE);
    // The eight arguments follow the order of the names in the lambda above, so the expected list
    // simply repeats them.
    QQuickItem* d = TableSettingsDialog::pop(true, false, true, false, true, false, true, true, record);
    ASSERT_TRUE(d);
    scene.settle();
    EXPECT_EQ(d->width(), 400);
    EXPECT_EQ(d->height(), 250);
    EXPECT_TRUE(PopupManager::instance()->isModal(d));
    EXPECT_EQ(boxes(d), (QList<bool>{ true, false, true, false, true, false, true, true }));
    // Only the second and eighth boxes are clicked, so these two come back reversed and the other
    // six as given.
    scene.click(Scene::child(d, "sitOutAfterHandCheckbox"));
    scene.click(Scene::child(d, "isDealerChatCheckbox"));
    scene.click(Scene::child(d, "okButton"));
    ASSERT_EQ(calls, 1);
    EXPECT_TRUE(got->isLeaveAfterHand);
    EXPECT_TRUE(got->isSitOutAfterHand);
    EXPECT_TRUE(got->isWaitForBB);
    EXPECT_FALSE(got->isAutoPostBlinds);
    EXPECT_TRUE(got->isAutoTopOff);
    EXPECT_FALSE(got->isMuckLosingHand);
    EXPECT_TRUE(got->isShowWinningHand);
    EXPECT_FALSE(got->isDealerChat);
    EXPECT_EQ(PopupManager::instance()->count(), 0);

    // Fast-fold: five boxes in places 1, 2, 5, 6, 7; false in 3, 4 and 8.
    got.reset();
    d = TableSettingsDialog::popFastPoker(true, true, true, true, true, record);
    scene.settle();
    EXPECT_FALSE(Scene::child(d, "waitForBBCheckbox")->isVisible());
    EXPECT_FALSE(Scene::child(d, "autoPostBlindsCheckbox")->isVisible());
    EXPECT_FALSE(Scene::child(d, "isDealerChatCheckbox")->isVisible());
    EXPECT_EQ(boxes(d), (QList<bool>{ true, true, false, false, true, true, true, false }));
    scene.click(Scene::child(d, "okButton"));
    ASSERT_EQ(calls, 2);
    EXPECT_TRUE(got->isLeaveAfterHand && got->isSitOutAfterHand && got->isAutoTopOff && got->isMuckLosingHand
                && got->isShowWinningHand);
    // The fast-fold dialog has no boxes for these three, so they must come back false and not
    // undefined.
    EXPECT_FALSE(got->isWaitForBB || got->isAutoPostBlinds || got->isDealerChat);

    // Cancel calls nothing back.
    d = TableSettingsDialog::pop(false, false, false, false, false, false, false, false, record);
    scene.settle();
    scene.click(Scene::child(d, "cancelButton"));
    // The count is still 2, from the two OK clicks before.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(PopupManager::instance()->count(), 0);
}

TEST_F(TablePopups, RingSettingsSendSevenMessagesInOrderEveryTime)
{
    RingGameTableView* logic = openSeatedRingTable();
    ASSERT_TRUE(logic);
    SeatModel* hero = logic->tableModel()->seatAt(0);
    hero->isSittingIn = false; // sitting out: the sit-out box opens ticked
    // Left false so that the ticked sit-out box can come only from isSittingIn being false.
    hero->isSittingOutAfterHand = false;
    hero->isMuckLosingHand = true;
    // Serves both as the filter for received frames and as the expected order, so its sequence
    // matters.
    const QList<qint32> ids{ Move::c_ringGame_leaveAfterHand, Move::c_ringGame_sitinSitOutAfterHand,
                             Move::c_waitForBB,               Move::c_autoPostBlinds,
                             Move::c_ringGame_autoTopOff,     Move::c_ringGame_muckLosingHand,
                             Move::c_ringGame_showWinningHand };

    QQuickItem* button = Scene::child(sm->currentScreen(), "tableSettingsButton");
    ASSERT_TRUE(button && button->isVisible());
    scene.grab(); // lays the header's row out again now that the seat buttons show
    scene.click(button);
    QQuickItem* d = PopupManager::instance()->topPopUp();
    ASSERT_TRUE(d);
    scene.settle();
    EXPECT_TRUE(Scene::child(d, "sitOutAfterHandCheckbox")->property("checked").toBool());
    EXPECT_TRUE(Scene::child(d, "muckLosingHandCheckbox")->property("checked").toBool());
    scene.save("popups_table_settings");
    scene.click(Scene::child(d, "autoTopOffCheckbox"));
    scene.click(Scene::child(d, "isDealerChatCheckbox"));
    scene.click(Scene::child(d, "okButton"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return settingsMessagesInOrder(ids).size() == 7; }, 5000));
    EXPECT_EQ(settingsMessagesInOrder(ids), ids);
    // Nobody clicked the sit-out box: it opened ticked because the hero was sitting out, and OK
    // sends what it shows.
    EXPECT_TRUE(lastFlag(server.messages(Move::c_ringGame_sitinSitOutAfterHand).back().payload));
    EXPECT_TRUE(lastFlag(server.messages(Move::c_ringGame_autoTopOff).back().payload));
    EXPECT_FALSE(lastFlag(server.messages(Move::c_waitForBB).back().payload));
    // The test sends no reply, so the model was updated by the OK itself.
    EXPECT_TRUE(hero->isAutoTopOff);
    EXPECT_TRUE(hero->isSittingOutAfterHand);
    EXPECT_TRUE(logic->chatBox()->isDealerChat()) << "a local choice of the chat box";

    // Nothing changed: all seven again. Cancel: nothing at all.
    logic->tableSettingsButton();
    scene.settle();
    scene.click(Scene::child(PopupManager::instance()->topPopUp(), "okButton"));
    // The total covers the whole test: seven from the first OK and seven more now, though no box
    // was changed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return settingsMessagesInOrder(ids).size() == 14; }, 5000));
    EXPECT_EQ(settingsMessagesInOrder(ids).mid(7), ids);
    logic->tableSettingsButton();
    scene.settle();
    scene.click(Scene::child(PopupManager::instance()->topPopUp(), "cancelButton"));
    // Leaves time for a wrongly sent message to show up before the count is read again.
    QTest::qWait(50);
    EXPECT_EQ(settingsMessagesInOrder(ids).size(), 14);
    EXPECT_TRUE(logic->chatBox()->isDealerChat());

    // Without a seat the button does nothing.
    logic->tableModel()->heroSeat = -1;
    logic->tableSettingsButton();
    EXPECT_EQ(PopupManager::instance()->count(), 0);
}

TEST_F(TablePopups, FastFoldSettingsSendFiveAndSeatsShowAsTheHandGoes)
{
    // Kept in a variable because the same message is sent a second time further down.
    PayloadBuilder open(Move::s_fastPoker_openTablePlay);
    open.i32(1).i32(-1).i32(FAST).i32(POOL).i32(100).i32(6).i32(3).i32(2).str("Turbo Pool");
    open.str("alice").i32(0).f64(12000);
    server.sendPayload(0, open.payload());
    ASSERT_TRUE(waitFor([&] { return sm->currentScreen() && ScreenManager::logicOf(sm->currentScreen()); }));
    QTest::qWait(50);
    scene.settle();
    auto* pool = qobject_cast<FastPokerTableView*>(ScreenManager::logicOf(sm->currentScreen()));
    ASSERT_TRUE(pool);
    // The ids FAST, POOL and 100 repeat those of the opening message, and the hero sits in seat 3.
    server.sendPayload(0, snapshot(5, { { 3, "alice" }, { 0, "hank" }, { 5, "ivy" } }, 3, FAST, POOL, 100));
    ASSERT_TRUE(waitFor([&] { return pool->tableModel()->isTableSyncedYet; }));
    scene.settle();

    // A table entered in play shows only the hero until the hand reveals the others.
    Seat* hank = pool->feltTable().seatAt(pool->seatView(0));
    EXPECT_FALSE(pool->isRenderSeatsVisible());
    EXPECT_FALSE(hank->isVisible());
    EXPECT_TRUE(pool->feltTable().seatAt(pool->heroSpot())->isVisible());
    pool->tableModel()->seatAt(0)->isFolded = true;
    // The end of the hand turns the other seats on; the folded one shows at reduced alpha, not
    // hidden.
    pool->game_endHand();
    EXPECT_TRUE(hank->isVisible());
    EXPECT_DOUBLE_EQ(hank->alpha(), 0.3) << "folded";
    pool->tableModel()->seatAt(0)->isFolded = false;
    pool->renderView();
    EXPECT_DOUBLE_EQ(hank->alpha(), 1);

    // The transition-in turns the seats on after its fade, not before.
    server.sendPayload(0, open.payload());
    ASSERT_TRUE(waitFor([&] { return !pool->isRenderSeatsVisible(); }));
    pool->init_transitionIn();
    // Half of the 0.2 seconds run here, so the redraw falls inside the fade.
    runClock(0.1);
    pool->renderView();
    EXPECT_FALSE(hank->isVisible()) << "a redraw during the fade hides them again";
    runClock(0.1);
    EXPECT_TRUE(pool->isRenderSeatsVisible());

    // Settings: five messages, sit in is the negation of sit out after hand.
    SeatModel* hero = pool->tableModel()->seatAt(3);
    hero->isAutoTopOff = true;
    hero->isSittingIn = true;
    hero->isSittingOutAfterHand = false;
    pool->tableSettingsButton();
    QQuickItem* d = PopupManager::instance()->topPopUp();
    ASSERT_TRUE(d);
    scene.settle();
    EXPECT_FALSE(Scene::child(d, "waitForBBCheckbox")->isVisible());
    scene.save("popups_fast_settings");
    // Turns sit out on. The fast-fold message carries sit in, so the flag on the wire is false,
    // the reverse of the ring message.
    scene.click(Scene::child(d, "sitOutAfterHandCheckbox"));
    scene.click(Scene::child(d, "okButton"));
    const QList<qint32> ids{ Move::c_fastPoker_leaveAfterGame, Move::c_fastPoker_sitinSitOut,
                             Move::c_fastPoker_autoTopOff, Move::c_fastPoker_muckLosingHand,
                             Move::c_fastPoker_showWinningHand };
    ASSERT_TRUE(QTest::qWaitFor([&] { return settingsMessagesInOrder(ids).size() == 5; }, 5000));
    EXPECT_EQ(settingsMessagesInOrder(ids), ids);
    EXPECT_FALSE(lastFlag(server.messages(Move::c_fastPoker_sitinSitOut).back().payload)) << "sit out = not sit in";
    EXPECT_TRUE(lastFlag(server.messages(Move::c_fastPoker_autoTopOff).back().payload));
    EXPECT_TRUE(hero->isSittingOutAfterHand);

    // The add-chips request carries the hero's auto top-off flag.
    pool->addChipsButton();
    ASSERT_TRUE(server.waitForMessage(Move::c_fastPoker_addChipsPopulateDialog));
    EXPECT_TRUE(lastFlag(server.messages(Move::c_fastPoker_addChipsPopulateDialog).back().payload));
}

// ----- Connecting overlay -----

TEST(ConnectingOverlayFade, EasesOutOnceAtATimeAndShowStopsIt)
{
    FrameClock* clock = FrameClock::instance();
    // With a manual clock only advance() moves time, so the alpha at a given moment can be worked
    // out exactly.
    clock->setManual(true);
    ConnectingOverlay o;
    o.show();
    ASSERT_TRUE(o.isVisible());
    o.fadeOut();
    clock->advance(0.25);
    EXPECT_NEAR(o.alpha(), 0.25, 1e-9) << "quadratic ease-out: 1 - t(2 - t) at half time";
    // A second fade restarts from the alpha reached and runs its own 0.5 s.
    o.fadeOut();
    // At 0.9 of the second fade the factor is 1 - 0.9 × 1.1 = 0.01, and 0.25 × 0.01 leaves 0.0025:
    // barely there, but still visible.
    clock->advance(0.45);
    EXPECT_TRUE(o.isVisible());
    EXPECT_GT(o.alpha(), 0);
    clock->advance(0.05);
    EXPECT_FALSE(o.isVisible());
    EXPECT_DOUBLE_EQ(o.alpha(), 0);

    // show() during a fade: visible at 1 until the next fade, however long.
    o.show();
    o.fadeOut(1.0);
    clock->advance(0.3);
    o.show();
    // Well past the end of the one-second fade, so a fade that show() had failed to stop would
    // have hidden the overlay by now.
    clock->advance(2);
    EXPECT_TRUE(o.isVisible());
    EXPECT_DOUBLE_EQ(o.alpha(), 1);
    EXPECT_FALSE(o.isFading());

    // Setting alpha and visibility without show() leaves the fade running: its end hides.
    o.fadeOut();
    clock->advance(0.1);
    o.setAlphaAndVisible(1, true);
    // Together with the 0.1 above this passes the half second, so the old fade ends and hides the
    // overlay despite the alpha just set.
    clock->advance(0.5);
    EXPECT_FALSE(o.isVisible());
}

TEST_F(TablePopups, OverlayLetsAClickThroughToAJoinButton)
{
    // Built by hand in place of a lobby row; the address is what ties it to the scripted server.
    auto row = std::make_shared<LobbyRingGameTableModel>();
    row->IP_Port = server.addressKey();
    row->roomTypeID = 1;
    row->gameTypeID = RING;
    row->tableID = TABLE;
    row->maxTablePlayers = 6;
    row->setTableName(QStringLiteral("Emerald 1/2"));
    LED::dispatch_LOBBY_VIEW_RING_GAME_TABLE_AS_OBSERVER(row);
    QTest::qWait(50);
    scene.settle();
    auto* logic = qobject_cast<RingGameTableView*>(ScreenManager::logicOf(sm->currentScreen()));
    ASSERT_TRUE(logic);
    ASSERT_TRUE(server.waitForMessage(Move::c_viewTable));
    // No hero is seated, and seat 0 is empty, so it can offer its join button.
    server.sendPayload(0, snapshot(10, { { 2, "bob" } }, -1));
    ASSERT_TRUE(waitFor([&] { return logic->tableModel()->isTableSyncedYet; }));
    runClock(0.6);
    // The overlay must have faded once already, so that the one shown next is known to come from
    // the call below.
    ASSERT_FALSE(logic->connectingOverlay()->isVisible());

    logic->showConnectingOverlay();
    scene.settle();
    QQuickItem* overlayView = Scene::child(sm->currentScreen(), "overlay");
    ASSERT_TRUE(overlayView && overlayView->isVisible());
    Seat* seat0 = logic->feltTable().seatAt(0);
    QQuickItem* join = nullptr;
    // Searches the item tree for the view whose seat property is seat 0 and returns its visible
    // child labelled JOIN. Matching the seat matters because other empty seats may carry the same
    // label. It is a std::function so that it can call itself.
    std::function<QQuickItem*(QQuickItem*)> findJoin = [&](QQuickItem* item) -> QQuickItem* {
        if (item->property("seat").value<QObject*>() == seat0)
            for (QQuickItem* child : item->childItems())
                if (child->isVisible() && child->property("text").toString() == Loc(QStringLiteral("JOIN")))
                    return child;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = findJoin(child))
                return found;
        return nullptr;
    };
    join = findJoin(scene.window->contentItem());
    ASSERT_TRUE(join);
    const QPointF at = join->mapToScene(QPointF(join->width() / 2, join->height() / 2));
    // Without this check the click could succeed merely because the overlay does not reach the
    // button.
    ASSERT_TRUE(overlayView->contains(overlayView->mapFromScene(at))) << "the button lies under the overlay";
    scene.save("popups_overlay_over_table");
    // The click goes through the scene at the button's place, so the overlay has its chance to
    // take it; the join message proves that it did not.
    scene.click(join);
    ASSERT_TRUE(server.waitForMessage(Move::c_ringGame_joinSeat));
}

// ----- Message dialog -----

TEST_F(TablePopups, TableDialogClosesItselfUnlessOkCameFirst)
{
    // Guarded because the dialog goes away by itself once its 5 seconds are over.
    QPointer<QQuickItem> d = TableDialog::pop(true, QStringLiteral("The table is closing. Please join another."), 5);
    ASSERT_TRUE(d);
    scene.settle();
    EXPECT_TRUE(Scene::child(d, "okButton")->isVisible());
    EXPECT_FALSE(Scene::child(d, "headerLayoutGroup")->isVisible());
    scene.save("popups_table_dialog");
    // Checked at 4.9 and then at 5.1 seconds, on either side of the limit.
    runClock(4.9);
    EXPECT_TRUE(PopupManager::instance()->isPopUp(d));
    runClock(0.2);
    EXPECT_FALSE(PopupManager::instance()->isPopUp(d));

    // OK first: closed once, the timer stopped with the disposal.
    QPointer<QQuickItem> ok = TableDialog::pop(true, QStringLiteral("Hello."), 5);
    auto* logic = ok->property("logic").value<TableDialog*>();
    scene.settle();
    // Makes sure a timer was running at all, or the check that it closes nothing later would prove
    // little.
    EXPECT_TRUE(logic->isTimerRunning());
    scene.click(Scene::child(ok, "okButton"));
    EXPECT_FALSE(PopupManager::instance()->isPopUp(ok));
    QPointer<QQuickItem> other = TableDialog::pop(false, QStringLiteral("Still here."), 0);
    // Runs past the 5 seconds of the dialog closed by OK. Its timer, if still alive, could have
    // closed the new one by now.
    runClock(6);
    EXPECT_TRUE(PopupManager::instance()->isPopUp(other)) << "no duration: stays, and the old timer closed nothing";
    EXPECT_FALSE(Scene::child(other, "okButton")->isVisible());
}

} // namespace

// On the 360-wide stage of a phone held upright the dialog fits, boxes and all.
TEST(TableSettingsOnAPhone, DialogFitsTheStage)
{
    // Makes its own small scene instead of using the TablePopups fixture, since no server or table
    // is needed.
    felt::test::Scene phone{ 360, 640 };
    QQuickItem* d = TableSettingsDialog::pop(true, false, true, false, true, false, true, true,
        [](const TableSettingsValues&) { return true; });
    ASSERT_TRUE(d);
    phone.settle();
    const QRectF layer(0, 0, 360, 640);
    // Mapped into scene coordinates so that position and any scaling count. At its design width of
    // 400 the dialog would not fit into 360.
    const QRectF box = d->mapRectToScene(QRectF(0, 0, d->width(), d->height()));
    EXPECT_TRUE(layer.contains(box)) << box.x() << " " << box.width();
    for (const char* name : { "leaveAfterHandCheckbox", "sitOutAfterHandCheckbox", "isDealerChatCheckbox", "okButton" }) {
        QQuickItem* c = Scene::child(d, name);
        ASSERT_TRUE(c) << name;
        // The boxes are compared with the dialog's mapped area, so content spilling over its edge
        // is caught even when the dialog itself fits.
        EXPECT_TRUE(box.contains(c->mapRectToScene(QRectF(0, 0, c->width(), c->height())))) << name;
    }
    phone.save(QStringLiteral("table_settings_phone"));
    // PopupManager is shared by the whole process, so the dialog is removed before its scene goes
    // away.
    PopupManager::instance()->removeAllPopUps();
}
