// The lottery screen over loopback: opened by the root from a lobby row,
// playing draws against the scripted server with the frames checked, adding
// currency, the payout dialog and leaving; screenshots of the board.
#include "view/LayoutRules.h"
#include "view/TableRoadFixture.h"

#include "support/DevLottery.h"
#include "constants/Move.h"
#include "models/SlotLotto_GameModel.h"
#include "network/MessageDispatcher.h"
#include "controllers/LobbyFactory.h"
#include "view/lobby/LobbyScreen.h"
#include "view/lobby/slotLotto/SlotLottoTableView.h"
#include "view/lobby/slotLotto/dialogs/SlotLotto_AddCurrencyDialog.h"
#include "view/lobby/slotLotto/dialogs/SlotLotto_LongPressDialog.h"

namespace felt::test {

namespace {

using Game = DevLottery::Game;
using Line = DevLottery::Line;

// The usual table: bets from 1 to 5, five-card, in room type 1 with room id -1. The draw checks
// pass 2 and 57 to get a private room instead.
Game game501(qint32 roomTypeID = 1, qint32 roomID = -1)
{
    return Game { 501, roomTypeID, roomID, QStringLiteral("Lucky Five"), 0, 0, true, 1, 5, {} };
}

// Drives the lottery screen as a player would, with clicks and keys on the real scene, while each
// server reply is sent by the test at a chosen moment.
class SlotLottoRoadTest : public TableRoadTest {
protected:
    void SetUp() override
    {
        TableRoadTest::SetUp();
        connection->isLoggedIn = true;
    }

    // Opens the game by the event a lobby row raises, not by calling the screen manager. The row
    // carries the ids and the name; limits and amounts are left out, as they come with the view
    // reply. The result is null when another screen is on top, so callers assert it.
    SlotLottoTableView* open(const Game& g = game501())
    {
        auto row = std::make_shared<SlotLotto_GameModel>();
        row->tableID = g.tableID;
        row->roomTypeID = g.roomTypeID;
        row->roomID = g.roomID;
        row->tableName = g.tableName;
        LobbyEventDispatcher::dispatch_LOBBY_VIEW_SLOT_LOTTO_GAME(row);
        settleFor(50);
        return qobject_cast<SlotLottoTableView*>(ScreenManager::logicOf(sm->currentScreen()));
    }
    // Reads an item that the screen exposes as a property. A name it does not have gives null.
    QQuickItem* screenItem(const char* name) const
    {
        return sm->currentScreen()->property(name).value<QQuickItem*>();
    }
    // The search goes through the line first, because the lines' fields share one object name and
    // a search over the whole screen could not tell them apart.
    QQuickItem* betInput(int line) const { return findIn(find(QStringLiteral("line%1").arg(line)), QStringLiteral("enterBetInput")); }
    // Keys go in one at a time, so the field's input rule runs after each of them. Text already in
    // the field is not cleared first.
    void typeBet(int line, const QString& text)
    {
        QQuickItem* input = betInput(line);
        ASSERT_TRUE(input);
        scene.click(input);
        for (QChar ch : text)
            QTest::keyClick(scene.window, ch.toLatin1());
        scene.settle();
    }
    QQuickItem* topAlert() const { return PopupManager::instance()->topPopUp(); }
};

} // namespace

// One full draw from opening to count-up. The table holds 10, the bets are 2.50 and 1.23, and the
// wins are 7.50, so the ticker has to pass through 6.27 and end on 13.77.
TEST_F(SlotLottoRoadTest, PlaysADrawWithTheExactFramesAndCountsTheWinsUp)
{
    SlotLottoTableView* view = open();
    ASSERT_TRUE(view);
    // The tag and the view request carry 37 where the game has room type 1; the wager request
    // further down carries 1.
    EXPECT_EQ(sm->currentTag(), QStringLiteral("SlotLottoTableView: 37 -1 501"));
    // Opening the same game again keeps the one screen and its one view request.
    open();
    ASSERT_TRUE(server.waitForMessage(Move::c_slot_lotto_viewTable));
    // Time for a second view request to arrive, if opening the game twice had caused one, before
    // the requests are counted.
    settleFor(50);
    EXPECT_EQ(server.messages(Move::c_slot_lotto_viewTable).size(), 1);
    EXPECT_EQ(lastSoFar(Move::c_slot_lotto_viewTable),
              PayloadBuilder(Move::c_slot_lotto_viewTable).i32(7).i32(37).i32(-1).i32(501).payload());
    EXPECT_EQ(view->currentStateVesk(), QStringLiteral("LOADING_INIT"));
    EXPECT_EQ(sm->tableCount(), 1);

    server.sendPayload(0, DevLottery::viewTablePayload(10, game501()));
    ASSERT_TRUE(waitFor([&] { return view->currentStateVesk() == QLatin1String("ENTER_WAGERS"); }));
    runClock(0.6);
    EXPECT_EQ(view->betMinMaxText(),
              LocArg(QStringLiteral("BetMin/MaxXtoXCurrency"), { "1", "5", GameConstants::getCurrencyIDString(0) }));
    EXPECT_EQ(view->game()->currencyTicker()->text(), QStringLiteral("10 ") + GameConstants::getCurrencyIDString(0));

    // On the phone's stage, upright, line 1's bet field is big enough for a
    // finger and its prompt readable; board and buttons lie on the stage.
    QQuickItem* field = betInput(1);
    ASSERT_TRUE(field);
    // Mapped to scene coordinates, so scaling by parent items counts and the size is the one on
    // the stage, not the one in the field's own layout.
    const QRectF box = field->mapRectToScene(QRectF(0, 0, field->width(), field->height()));
    EXPECT_GE(box.width(), 48);
    EXPECT_GE(box.height(), 24);
    QQuickItem* prompt = nullptr;
    // The prompt is recognised by its text among the field's direct children. Matching the type by
    // name avoids the need for Qt Quick's private headers.
    for (QQuickItem* c : field->childItems())
        if (c->inherits("QQuickText") && c->property("text").toString() == Loc(QStringLiteral("SlotLottoEnterBet")))
            prompt = c;
    ASSERT_TRUE(prompt) << "the prompt shows while the field is empty";
    EXPECT_GE(LayoutRules::drawnTextSize(prompt), 11);
    const QRectF stage(0, 0, 360, 640);
    // The whole rectangle of each part has to lie inside the stage, so a board that sticks out at
    // one edge fails.
    for (const char* name : { "game", "buttonsLayoutGroup" }) {
        QQuickItem* part = find(QString::fromLatin1(name));
        ASSERT_TRUE(part) << name;
        EXPECT_TRUE(stage.contains(part->mapRectToScene(QRectF(0, 0, part->width(), part->height())))) << name;
    }

    typeBet(1, QStringLiteral("2.5"));
    typeBet(3, QStringLiteral("1.2.3"));
    // The field keeps what is typed; no figure is made of it. Typed over, the bet is 1.23.
    EXPECT_EQ(view->game()->getLine(3)->betText(), QStringLiteral("1.2.3"));
    EXPECT_EQ(view->game()->getLine(3)->getBet(), 0);
    scene.click(betInput(3));
    // With everything selected, the first key replaces the old text. Without this the digits would
    // be added to "1.2.3".
    QTest::keySequence(scene.window, QKeySequence::SelectAll);
    for (char ch : { '1', '.', '2', '3' })
        QTest::keyClick(scene.window, ch);
    scene.settle();
    EXPECT_EQ(view->game()->getLine(3)->betText(), QStringLiteral("1.23"));
    scene.save(QStringLiteral("slot_lotto_before"));

    scene.click(screenItem("drawButton"));
    ASSERT_TRUE(server.waitForMessage(Move::c_slot_lotto_wager_request));
    // The table's ids are followed by the number of lines and then by a line number and an amount
    // for each. Empty lines are sent as 0, so the count is 5 although two bets were made.
    PayloadBuilder wager(Move::c_slot_lotto_wager_request);
    wager.i32(7).i32(1).i32(-1).i32(501).i32(5);
    for (const auto& [line, amount] : QList<QPair<int, double>> { { 1, 2.5 }, { 2, 0 }, { 3, 1.23 }, { 4, 0 }, { 5, 0 } })
        wager.i32(line).money(amount);
    EXPECT_EQ(lastSoFar(Move::c_slot_lotto_wager_request), wager.payload());
    // From the click to the reply the draw button is off and the spinner on, so a second click
    // cannot send another wager.
    EXPECT_EQ(view->currentStateVesk(), QStringLiteral("LOADING_WAGER_MADE"));
    EXPECT_FALSE(view->drawEnabled());
    EXPECT_TRUE(view->spinnerVisible());

    // Line 1 wins 5 on the match cards and 2.5 as hand bonus; line 3 loses; the others were not wagered.
    const QList<Line> lines = {
        { 1, 0, 2.5, QStringLiteral("AhKdQc9s2h"), QStringLiteral("SlotLottoMatch2"), QStringLiteral("SlotLottoBonusPair"), 5, 2.5, QStringLiteral("AhKd") },
        { 2, 3, 0, QStringLiteral("3c4c5c6c8d"), QString(), QString(), 0, 0, QString() },
        { 3, 0, 1.23, QStringLiteral("7h8h9hTdJd"), QString(), QString(), 0, 0, QString() },
        { 4, 3, 0, QStringLiteral("2s3s4s5s7s"), QString(), QString(), 1, 0, QStringLiteral("2s") },
        { 5, 3, 0, QStringLiteral("6d7d8dTsJs"), QString(), QString(), 0, 0, QString() },
    };
    server.sendPayload(0, DevLottery::wagerPayload(game501(), 0, 77, 10 - 3.73 + 7.5, 7.5,
                                                   QStringLiteral("AhKd2sQsJh"), lines));
    ASSERT_TRUE(waitFor([&] { return view->currentStateVesk() == QLatin1String("REPLY_PROCESS"); }));
    // The board starts from the amount after the bets, 13.77 - 7.5, so that the wins can be
    // counted up once the lines are revealed.
    EXPECT_DOUBLE_EQ(view->game()->currencyTicker()->shownAmount(), 6.27); // before the wins
    EXPECT_EQ(view->slotLottoHandID, 77);
    runClock(1.45 + 0.5);
    scene.save(QStringLiteral("slot_lotto_mid_draw"));
    EXPECT_EQ(view->game()->getLine(1)->matchText(), QStringLiteral("5"));
    EXPECT_EQ(view->currentStateVesk(), QStringLiteral("REPLY_PROCESS"));

    // All five lines are revealed here, which takes 5.2 seconds. With 1.95 gone, another 6.3
    // brings the clock to 8.25, about three seconds past the end, enough for the count-up to reach
    // its target.
    runClock(3.1 + 3.2);
    EXPECT_EQ(view->currentStateVesk(), QStringLiteral("HAND_COMPLETED"));
    EXPECT_TRUE(view->drawEnabled());
    EXPECT_DOUBLE_EQ(view->game()->currencyTicker()->shownAmount(), 13.77);
    EXPECT_EQ(view->game()->getLine(1)->handBonusText(), QStringLiteral("2.50"));
    EXPECT_EQ(view->game()->getLine(1)->betText(), QStringLiteral("2.5")); // the bets stay
    scene.save(QStringLiteral("slot_lotto_after_win"));
}

// Follows a draw through two checks made before sending and two refusals from the server. Code 3
// leaves the player at the table to change the bets; code 2 ends the game.
TEST_F(SlotLottoRoadTest, DrawChecksAndRepliesThatEndOrKeepTheGame)
{
    const Game room = game501(2, 57);
    SlotLottoTableView* view = open(room);
    ASSERT_TRUE(view);
    ASSERT_TRUE(server.waitForMessage(Move::c_slot_lotto_viewTable));
    server.sendPayload(0, DevLottery::viewTablePayload(20, room));
    ASSERT_TRUE(waitFor([&] { return view->currentStateVesk() == QLatin1String("ENTER_WAGERS"); }));

    // Five empty lines: the callout, nothing sent.
    scene.click(screenItem("drawButton"));
    EXPECT_EQ(view->game()->calloutText(), Loc(QStringLiteral("EnterBetToStart")));
    EXPECT_EQ(view->game()->calloutLine(), 1);
    // Every line above the amount: the callout with the minimum and the amount.
    view->game()->setBets(50);
    scene.click(screenItem("drawButton"));
    // The bets of 50 also break the limit of 5, but the check against the table's amount comes
    // first, so the text names 20 as the upper figure.
    EXPECT_EQ(view->game()->calloutText(), LocArg(QStringLiteral("Validate_WagerAmount_Error"), { "1", "20" }));
    EXPECT_TRUE(view->drawEnabled());
    // Neither of the two clicks so far has sent a wager.
    EXPECT_TRUE(server.messages(Move::c_slot_lotto_wager_request).isEmpty());

    // Code 3: the alert, and the bets and buttons usable again.
    scene.click(screenItem("betMaxButton"));
    EXPECT_EQ(view->game()->getLine(2)->betText(), QStringLiteral("5"));
    // Five bets of 5 make 25, more than the 20 at the table. Each line is within its limits, so
    // the draw is sent and the refusal is left to the server.
    scene.click(screenItem("drawButton"));
    ASSERT_TRUE(server.waitForMessage(Move::c_slot_lotto_wager_request));
    server.sendPayload(0, DevLottery::wagerPayload(room, 3, 0, 20, 0, QString(), {}));
    ASSERT_TRUE(waitFor([&] { return view->currentStateVesk() == QLatin1String("ENTER_WAGERS"); }));
    ASSERT_TRUE(topAlert());
    // This alert names the table's limits, 1 and 5, unlike the callout above, which used the
    // amount of 20.
    EXPECT_EQ(topAlert()->property("message").toString(),
              LocArg(QStringLiteral("Validate_WagerAmount_Error"), { "1", "5" }));
    // The controls were locked when the wager went out, so the refusal has to unlock them again,
    // with the bets still in the fields.
    EXPECT_TRUE(view->drawEnabled());
    EXPECT_TRUE(view->betButtonsEnabled());
    EXPECT_TRUE(view->game()->getLine(1)->inputEnabled());
    EXPECT_EQ(view->game()->getLine(1)->betText(), QStringLiteral("5"));
    // Clears the first alert, so the one awaited further down can only be the new one.
    PopupManager::instance()->removeAllPopUps();

    // Code 2 in a private room: the fixed alert, a cash-out and the screen gone.
    scene.click(screenItem("drawButton"));
    // The first wager is still in the server's list, so the second is recognised by the count.
    ASSERT_TRUE(waitFor([&] { return server.messages(Move::c_slot_lotto_wager_request).size() == 2; }));
    server.sendPayload(0, DevLottery::wagerPayload(room, 2, 0, 20, 0, QString(), {}));
    // The client cashes out by itself here; no button is pressed after the reply.
    ASSERT_TRUE(server.waitForMessage(Move::c_slot_lotto_cashout));
    EXPECT_EQ(lastSoFar(Move::c_slot_lotto_cashout),
              PayloadBuilder(Move::c_slot_lotto_cashout).i32(7).i32(2).i32(57).i32(501).payload());
    ASSERT_TRUE(waitFor([&] { return topAlert() != nullptr; }));
    EXPECT_EQ(topAlert()->property("message").toString(), QStringLiteral("The game is not live."));
    EXPECT_EQ(topAlert()->property("title").toString(), QStringLiteral("Error"));
    EXPECT_EQ(sm->tableCount(), 0);
    EXPECT_NE(sm->currentTag(), QStringLiteral("SlotLottoTableView: 37 -1 501"));
    // A reply after the close reaches nothing.
    server.sendPayload(0, DevLottery::addCurrencyPayload(room, 3));
    // No check follows: the late reply is handled during this time, and the test passes if that
    // does no harm with the screen gone.
    settleFor(50);
}

// A line passes on the limits alone: with 20 at the table, bets of 30 and 10
// within limits 1 to 100 are sent, and the server decides on the funds.
TEST_F(SlotLottoRoadTest, BetsWithinTheLimitsAreSentWhateverTheTableAmount)
{
    // The maximum is raised to 100 so that a bet of 30 passes the limits while still being more
    // than the 20 at the table.
    Game wide = game501();
    wide.maxBet = 100;
    SlotLottoTableView* view = open(wide);
    ASSERT_TRUE(view);
    ASSERT_TRUE(server.waitForMessage(Move::c_slot_lotto_viewTable));
    server.sendPayload(0, DevLottery::viewTablePayload(20, wide));
    ASSERT_TRUE(waitFor([&] { return view->currentStateVesk() == QLatin1String("ENTER_WAGERS"); }));
    runClock(0.6);

    typeBet(1, QStringLiteral("30"));
    typeBet(2, QStringLiteral("10"));
    scene.click(screenItem("drawButton"));
    ASSERT_TRUE(server.waitForMessage(Move::c_slot_lotto_wager_request));
    PayloadBuilder wager(Move::c_slot_lotto_wager_request);
    wager.i32(7).i32(1).i32(-1).i32(501).i32(5);
    for (const auto& [line, amount] : QList<QPair<int, double>> { { 1, 30 }, { 2, 10 }, { 3, 0 }, { 4, 0 }, { 5, 0 } })
        wager.i32(line).money(amount);
    EXPECT_EQ(lastSoFar(Move::c_slot_lotto_wager_request), wager.payload());
    EXPECT_TRUE(view->game()->calloutText().isEmpty());
}

// First a player with nothing at the table adds 12.5 through the callout, then a second addition
// arrives in the middle of a draw and must not disturb the count-up.
TEST_F(SlotLottoRoadTest, AddingCurrencyFromTheCalloutAndDuringADraw)
{
    SlotLottoTableView* view = open();
    ASSERT_TRUE(view);
    ASSERT_TRUE(server.waitForMessage(Move::c_slot_lotto_viewTable));
    // An amount of 0 is below the minimum bet, so the screen goes to NO_CURRENCY instead of wager
    // entry.
    server.sendPayload(0, DevLottery::viewTablePayload(0, game501()));
    ASSERT_TRUE(waitFor([&] { return view->currentStateVesk() == QLatin1String("NO_CURRENCY"); }));
    runClock(0.6);
    EXPECT_EQ(view->game()->calloutKind(), QStringLiteral("addCurrency"));
    scene.save(QStringLiteral("slot_lotto_no_currency"));

    scene.click(find(QStringLiteral("calloutAddButton")));
    QQuickItem* dialog = PopupManager::instance()->topPopUp();
    ASSERT_TRUE(dialog);
    ASSERT_EQ(dialog->objectName(), QStringLiteral("SlotLotto_AddCurrencyDialog"));
    // The dialog asks for its figures when it opens and is not ready until the reply has come, so
    // the limits are read after isLoaded.
    ASSERT_TRUE(server.waitForMessage(Move::c_slot_lotto_addCurrencyPopulateDialog));
    EXPECT_EQ(lastSoFar(Move::c_slot_lotto_addCurrencyPopulateDialog),
              PayloadBuilder(Move::c_slot_lotto_addCurrencyPopulateDialog).i32(7).i32(1).i32(-1).i32(501).payload());
    server.sendPayload(0, DevLottery::populatePayload(game501(), 25.5));
    auto* logic = qobject_cast<SlotLotto_AddCurrencyDialog*>(dialog->property("logic").value<QObject*>());
    ASSERT_TRUE(waitFor([&] { return logic->isLoaded(); }));
    // The slider starts at the minimum of 0.01, and the 25.5 from the reply is the most that may
    // be added.
    EXPECT_DOUBLE_EQ(logic->minAddAmount(), 0.01);
    EXPECT_DOUBLE_EQ(logic->maxAddAmount(), 25.5);
    EXPECT_DOUBLE_EQ(logic->sliderValue(), 0.01);
    scene.save(QStringLiteral("slot_lotto_add_currency"));

    // One case for each way to fail: below the minimum, above the maximum by a hundredth, and no
    // number. They share one error text, and the request count further down shows that none of
    // them was sent.
    for (const char* refused : { "0", "25.51", "." }) {
        EXPECT_FALSE(logic->ok(QString::fromLatin1(refused))) << refused;
        EXPECT_EQ(logic->errorString(), LocArg(QStringLiteral("PleaseEnterValidateAmount"), { "0.01", "25.5" }));
    }
    QQuickItem* input = dialog->property("addInput").value<QQuickItem*>();
    input->setProperty("text", QStringLiteral("12.5"));
    // Calls the dialog's own ok without an argument, which takes the text from the input; the
    // calls above passed the text to the logic directly.
    QMetaObject::invokeMethod(dialog, "ok");
    ASSERT_TRUE(server.waitForMessage(Move::c_slot_lotto_addCurrency));
    EXPECT_EQ(lastSoFar(Move::c_slot_lotto_addCurrency),
              PayloadBuilder(Move::c_slot_lotto_addCurrency).i32(7).i32(1).i32(-1).i32(501).money(12.5).payload());
    settleFor(20);
    // The dialog closes once the request is out. The server's reply is not sent until after this
    // check.
    EXPECT_FALSE(PopupManager::instance()->isPopUp(dialog));
    EXPECT_EQ(server.messages(Move::c_slot_lotto_addCurrency).size(), 1);

    server.sendPayload(0, DevLottery::addCurrencyPayload(game501(), 12.5));
    // The new amount covers the minimum bet, and the reply alone moves the screen on to wager
    // entry.
    ASSERT_TRUE(waitFor([&] { return view->currentStateVesk() == QLatin1String("ENTER_WAGERS"); }));
    EXPECT_DOUBLE_EQ(view->game()->currencyTicker()->shownAmount(), 12.5);

    // An addition during a draw: the count-up ends on the draw's amount, then the server's shows.
    view->game()->setBets(5);
    scene.click(screenItem("drawButton"));
    ASSERT_TRUE(server.waitForMessage(Move::c_slot_lotto_wager_request));
    QList<Line> lines;
    for (int n = 1; n <= 5; ++n)
        lines.append({ n, n <= 2 ? 0 : 2, 5, QStringLiteral("AhKd2c3s4h"), QString(), QString(), n == 1 ? 10.0 : 0.0, 0, QString() });
    // 12.5 less 10 in accepted bets plus 10 won is 12.5 again. Taking the win off gives the 2.5
    // the ticker shows while the draw runs.
    server.sendPayload(0, DevLottery::wagerPayload(game501(), 0, 78, 12.5, 10, QStringLiteral("AhQs2s3c4d"), lines));
    ASSERT_TRUE(waitFor([&] { return view->currentStateVesk() == QLatin1String("REPLY_PROCESS"); }));
    // An addition of 20 to the 12.5, arriving while the draw is still running.
    server.sendPayload(0, DevLottery::addCurrencyPayload(game501(), 32.5));
    ASSERT_TRUE(waitFor([&] { return view->currency > 30; })) << view->currency;
    EXPECT_DOUBLE_EQ(view->currency, 32.5);
    // The view already holds 32.5, but the ticker keeps the draw's figure, since jumping now would
    // spoil the count-up from 2.5.
    EXPECT_DOUBLE_EQ(view->game()->currencyTicker()->shownAmount(), 2.5);
    // Two revealed lines end the draw after 1.45 + 1.5 = 2.95 seconds; the 0.1 is a margin.
    runClock(1.45 + 2 * 0.75 + 0.1);
    EXPECT_EQ(view->currentStateVesk(), QStringLiteral("HAND_COMPLETED"));
    // Time for the count-up to run out. After it the ticker must show the server's 32.5 and not
    // stay on the draw's 12.5.
    runClock(3.5);
    EXPECT_DOUBLE_EQ(view->game()->currencyTicker()->shownAmount(), 32.5);
}

// Covers the payout dialog, both answers to the question on leaving, and a draw attempted without
// a login.
TEST_F(SlotLottoRoadTest, PayoutDialogLeavingAndTheConnectionGuard)
{
    SlotLottoTableView* view = open();
    ASSERT_TRUE(view);
    ASSERT_TRUE(server.waitForMessage(Move::c_slot_lotto_viewTable));
    server.sendPayload(0, DevLottery::viewTablePayload(10, game501()));
    ASSERT_TRUE(waitFor([&] { return view->currentStateVesk() == QLatin1String("ENTER_WAGERS"); }));

    scene.click(screenItem("payoutInfoButton"));
    QQuickItem* dialog = PopupManager::instance()->topPopUp();
    ASSERT_TRUE(dialog);
    ASSERT_EQ(dialog->objectName(), QStringLiteral("SlotLotto_LongPressDialog"));
    ASSERT_TRUE(server.waitForMessage(Move::c_slot_lotto_longPress));
    EXPECT_EQ(lastSoFar(Move::c_slot_lotto_longPress),
              PayloadBuilder(Move::c_slot_lotto_longPress).i32(7).i32(1).i32(-1).i32(501).payload());
    auto* logic = qobject_cast<SlotLotto_LongPressDialog*>(dialog->property("logic").value<QObject*>());
    // A reply about another game of the room is not this dialog's.
    Game other = game501();
    // Same room, other table. The dialog has to compare the table id too, or it would take this
    // reply as its own.
    other.tableID = 502;
    server.sendPayload(0, DevLottery::longPressPayload(other, true, { { "X", 9 } }, {}));
    // A reply that must be ignored gives nothing to wait for, so the events get a fixed time
    // before the state is read.
    settleFor(50);
    EXPECT_EQ(logic->currentStateVesk(), QStringLiteral("loading"));
    server.sendPayload(0, DevLottery::longPressPayload(game501(), false, { { "SlotLottoBonusPair", 1500 } },
                                                       { { "SlotLottoMatch5", 1000 }, { "SlotLottoMatch4", 40 } }));
    ASSERT_TRUE(waitFor([&] { return logic->currentStateVesk() == QLatin1String("loaded"); }));
    EXPECT_FALSE(dialog->property("deleteIcon").value<QQuickItem*>()->isVisible());
    // The hand bonus payouts are listed first, one entry here; the match button switches to the
    // other list, with two.
    ASSERT_EQ(logic->payoutList().size(), 1);
    EXPECT_EQ(logic->payoutList()[0].toMap().value("payoutString").toString(), QStringLiteral("1,500x"));
    scene.click(dialog->property("matchButton").value<QQuickItem*>());
    ASSERT_EQ(logic->payoutList().size(), 2);
    scene.save(QStringLiteral("slot_lotto_payouts"));
    // On the phone's stage the dialog and its close X lie on the stage, and a tap on the X closes it.
    EXPECT_TRUE(QRectF(0, 0, 360, 640).contains(QRectF(dialog->x(), dialog->y(), dialog->width(), dialog->height())));
    tapCloseOf(dialog);
    EXPECT_EQ(PopupManager::instance()->count(), 0);

    // Leaving answered No: nothing is sent.
    scene.click(screenItem("closeIcon"));
    ASSERT_TRUE(topAlert());
    // The buttons are answered by index: 1 is No and, at the end of the test, 0 is Yes.
    QMetaObject::invokeMethod(topAlert(), "buttonTriggered", Q_ARG(int, 1));
    settleFor(50);
    EXPECT_TRUE(server.messages(Move::c_slot_lotto_cashout).isEmpty());
    // The table is still open after the No.
    EXPECT_EQ(sm->tableCount(), 1);

    // Without a logged-in connection a draw stays in wager entry with the guard's dialog.
    connection->isLoggedIn = false;
    // Valid bets are entered first, so that the missing login is the one thing that can hold the
    // draw back.
    view->game()->setBets(1);
    scene.click(screenItem("drawButton"));
    EXPECT_EQ(view->currentStateVesk(), QStringLiteral("ENTER_WAGERS"));
    EXPECT_TRUE(view->drawEnabled());
    EXPECT_TRUE(view->game()->getLine(1)->inputEnabled());
    EXPECT_TRUE(PopupManager::instance()->topPopUp());
    // The login is restored and the guard's dialog removed, so that the next top alert is the
    // question on leaving and the cash-out can be sent.
    connection->isLoggedIn = true;
    PopupManager::instance()->removeAllPopUps();

    // Yes: the cash-out and the screen closed.
    scene.click(screenItem("closeIcon"));
    QMetaObject::invokeMethod(topAlert(), "buttonTriggered", Q_ARG(int, 0));
    ASSERT_TRUE(server.waitForMessage(Move::c_slot_lotto_cashout));
    settleFor(50);
    EXPECT_EQ(sm->tableCount(), 0);
}

// The same rows answer two gestures, and each must do its own job alone: a long press shows the
// payouts without opening the game, and a tap opens it.
TEST_F(SlotLottoRoadTest, LobbyRowsOpenThePayoutsOnALongPressAndTheGameOnATap)
{
    LobbyFactory::createNewLobby(1, -1);
    sm->open(LobbyScreen::screenConfig());
    settleFor(50);
    Game gold = game501();
    gold.currencyID = 1;
    // Differs from the first game in currency, card count and limits, so each of the texts and
    // colours read below has a row that would show a mix-up.
    Game ruby { 502, 1, -1, QStringLiteral("Ruby three"), 0, 4, false, 1, 1, {} };
    server.sendPayload(0, DevLottery::listPayload(1, -1, { gold, ruby }));
    auto* lobby = qobject_cast<LobbyScreen*>(ScreenManager::logicOf(sm->currentScreen()));
    ASSERT_TRUE(lobby);
    ASSERT_TRUE(waitFor([&] { return lobby->slotLottoGamesNum() == 2; }));
    scene.click(find(QStringLiteral("tab_Lottery")));
    QQuickItem* group = find(QStringLiteral("slotLottoGamesGroup"));
    ASSERT_TRUE(group);
    QQuickItem* list = group->property("list").value<QQuickItem*>();
    ASSERT_TRUE(list);
    QList<QQuickItem*> rows;
    // The rows are collected anew on each try, since they may appear after the tab is shown. The
    // filter on a positive tableID drops other children of the list's content item, for which a
    // missing property reads as 0.
    waitFor([&] {
        rows.clear();
        for (QQuickItem* c : list->property("contentItem").value<QQuickItem*>()->childItems())
            if (c->isVisible() && c->property("tableID").toInt() > 0)
                rows.append(c);
        return rows.size() == 2;
    });
    // By game id: the list keeps its own sort order.
    std::sort(rows.begin(), rows.end(),
              [](QQuickItem* a, QQuickItem* b) { return a->property("tableID").toInt() < b->property("tableID").toInt(); });
    // The wait above does not stop the test when it runs out of time; this does, before the rows
    // are indexed.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0]->property("color").value<QColor>(), QColor(0xFFC400));
    EXPECT_EQ(rows[1]->property("color").value<QColor>(), QColor(0xFF0000));
    EXPECT_EQ(findIn(rows[1], QStringLiteral("gameTypeText"))->property("text").toString(), QStringLiteral("3-Card Game"));
    // Equal limits are shown as one figure, different ones as a range.
    EXPECT_EQ(findIn(rows[1], QStringLiteral("stakesText"))->property("text").toString(), QStringLiteral("1"));
    EXPECT_EQ(findIn(rows[0], QStringLiteral("stakesText"))->property("text").toString(), QStringLiteral("1 - 5"));
    scene.save(QStringLiteral("slot_lotto_lobby_rows"));

    // A long press: the payouts of that game, and neither the game nor a selection.
    scene.longPress(rows[0]);
    settleFor(30);
    QQuickItem* dialog = PopupManager::instance()->topPopUp();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->objectName(), QStringLiteral("SlotLotto_LongPressDialog"));
    ASSERT_TRUE(server.waitForMessage(Move::c_slot_lotto_longPress));
    // A press that also counted as a tap would have opened the table or selected the row.
    EXPECT_EQ(sm->tableCount(), 0);
    EXPECT_FALSE(rows[0]->property("isSelected").toBool());
    PopupManager::instance()->removeAllPopUps();

    // A tap: the root opens the game's screen, which asks for the game.
    scene.click(rows[1]);
    settleFor(50);
    // The tag ends in 502, the game of the row that was tapped, after the long press on 501 before
    // it.
    EXPECT_EQ(sm->currentTag(), QStringLiteral("SlotLottoTableView: 37 -1 502"));
    ASSERT_TRUE(server.waitForMessage(Move::c_slot_lotto_viewTable));
    EXPECT_EQ(lastSoFar(Move::c_slot_lotto_viewTable),
              PayloadBuilder(Move::c_slot_lotto_viewTable).i32(7).i32(37).i32(-1).i32(502).payload());
}

} // namespace felt::test
