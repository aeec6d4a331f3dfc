/*
 * Runs the lobby's gold, chips and ruby dialogs by tapping their own controls, with the test
 * playing the server, and checks both what the player reads and what goes out. The flow is the
 * same throughout: a tap opens a dialog or screen, the test waits until the query has been
 * counted, sends a hand-built reply and waits for the state that reply should bring. Popups live
 * in the shared PopupManager and sent messages pile up in the server, so loops clear the popups
 * between cases and counts are taken relative to an earlier value or after a reset. The ruby tests
 * build on the chips fixture and reuse its login, tap and count helpers.
 */
#include "AccountFixture.h"

#include "Loc.h"
#include "events/LobbyEventDispatcher.h"
#include "util/Utils.h"
#include "view/lobby/LobbyScreen.h"
#include "view/lobby/store/BuyPlayMoneyWithGoldDialog.h"
#include "view/lobby/store/GetMoreGoldAndroid.h"
#include "view/lobby/store/InsufficientGoldDialog.h"
#include "view/lobby/store/RubyCashoutHistory.h"
#include "view/lobby/store/RubyCashoutRequestDialog.h"
#include "view/lobby/store/RubyScreen.h"

#include <cmath>

using namespace felt;
using namespace felt::test;
using LED = LobbyEventDispatcher;

namespace {

class Store : public AccountFixture {
protected:
    // Counts what the server has received with this id since the last clearFrames. Without a reset
    // the number keeps growing through a test, so callers compare it with a count taken before the
    // action.
    int sent(qint32 id) { return int(server.messages(id).size()); }
    QQuickItem* top() const { return PopupManager::instance()->topPopUp(); }
    // Logs in before the lobby is opened and returns once the lobby has reached its main group,
    // where the buttons that the tests tap next are found. The checks here are EXPECTs, so a
    // failure is recorded but the calling test carries on.
    void openLobby()
    {
        logIn();
        sm->open(LobbyScreen::screenConfig(true));
        EXPECT_TRUE(waitFor([&] { auto* l = current<LobbyScreen>(); return l && l->currentStateVesk() == "mainGroup"; }));
        render();
    }
    // Looks for a visible item of this name first and falls back to a property of the root. The
    // ASSERT leaves only this helper when nothing is found: the calling test goes on without the
    // click, and its later checks fail too.
    void tap(QQuickItem* root, const char* name)
    {
        QQuickItem* item = visibleIn(root, QString::fromLatin1(name));
        if (!item) // a dialog's own controls by their alias (the header's close X)
            item = root->property(name).value<QQuickItem*>();
        ASSERT_TRUE(item) << name;
        render();
        scene.click(item);
    }
    // The chips dialog from the lobby's button, answered with this rate.
    QQuickItem* openChips(double goldAvailable, double playMoney, double gold)
    {
        // The count is taken before the tap because earlier dialogs in the same test may have sent
        // this query already. Waiting for exactly one more proves that this tap asked, and keeps
        // the reply from going out ahead of its question.
        const int before = sent(Move::c_buyPlayMoneyForGold_Query);
        tap(sm->currentScreen(), "getMoreChipsButton");
        EXPECT_TRUE(waitFor([&] { return sent(Move::c_buyPlayMoneyForGold_Query) == before + 1; }));
        // The reply gives the player's gold and then the rate: playMoney chips cost gold. With 5,
        // 1000 and 1, the player can buy at most 5000 chips.
        server.sendPayload(0, PayloadBuilder(Move::s_buyPlayMoneyForGold_Query).money(goldAvailable).money(playMoney)
            .money(gold).payload());
        QQuickItem* d = nullptr;
        // The dialog is looked up again on each poll and its view is read only once it exists. If
        // it never appears the helper returns null, so callers have to check the result before
        // using it.
        EXPECT_TRUE(waitFor([&] {
            d = PopupManager::instance()->popUpsOfType(QStringLiteral("BuyPlayMoneyWithGoldDialogView")).value(0);
            return d && chips(d)->view() == "buy";
        }));
        render();
        return d;
    }
    // Gets the C++ object behind the QML item, which holds the view name and the limits. The item
    // must not be null.
    static BuyPlayMoneyWithGoldDialog* chips(QQuickItem* d) { return d->property("logic").value<BuyPlayMoneyWithGoldDialog*>(); }
    // The input has to be visible in the dialog's current view, since the result of the lookup is
    // used directly.
    QString inputError(QQuickItem* d, const char* input)
    {
        return visibleIn(d, QString::fromLatin1(input))->property("errorString").toString();
    }
    // Reads the player id and then the price from each recorded message. Returning the whole list
    // lets one comparison check the price and the number of purchases together: a second purchase
    // would show up as a second entry.
    std::vector<double> hundredthsSent(qint32 id)
    {
        std::vector<double> out;
        for (const auto& f : server.messages(id)) {
            WireReader r = fieldsOf(f);
            EXPECT_EQ(r.readInt(), 77) << "the player id leads";
            out.push_back(r.readDouble());
        }
        return out;
    }
};

// One amount typed against one rate. playMoney is also the smallest amount on sale, and the
// largest is goldAvailable * playMoney / gold.
struct ChipsCase {
    double goldAvailable, playMoney, gold;
    const char* typed;
    const char* error; // key, or "" when the amount passes
    // The number expected inside the error text, with thousands grouped: the minimum for the first
    // error, the typed amount for the second. Typing 5001 against a limit of 5000 therefore
    // expects "5,001".
    const char* x1;
    double hundredths; // the gold price on the wire
};

// Covers both bounds, input that is not a number and rates that leave nothing to buy. The price is
// typed * gold / playMoney in hundredths with the rest cut off: 1500 chips at 3 gold per 1000 cost
// 4.5 gold, sent as 450, while 1001 chips come to 300.3 and are sent as 300. With 0.5 gold the
// limit is 500, below the minimum of 1000, so even the minimum is refused as too much.
TEST_F(Store, ChipsForGoldAmountRulesAndThePriceOnTheWire)
{
    const QList<ChipsCase> cases = {
        { 5, 1000, 1, "999", "BuyChipsWithGoldError1", "1,000", 0 },
        { 5, 1000, 1, "1000", "", "", 100 }, // the bound is inclusive
        { 5, 1000, 1, "2500", "", "", 250 },
        { 5, 1000, 1, "5000", "", "", 500 },
        { 5, 1000, 1, "5001", "BuyChipsWithGoldError2", "5,001", 0 },
        { 10, 1000, 3, "1500", "", "", 450 },
        { 10, 1000, 3, "1001", "", "", 300 }, // 3.003 gold travels as 300 hundredths
        { 5, 1000, 1, "", "BuyChipsWithGoldError1", "1,000", 0 },
        { 5, 1000, 1, ".", "BuyChipsWithGoldError1", "1,000", 0 }, // no number
        { 5, 1000, 1, "1 000", "BuyChipsWithGoldError1", "1,000", 0 },
        { 0.5, 1000, 1, "1000", "BuyChipsWithGoldError2", "1,000", 0 }, // max below min
        { 0, 1000, 1, "1000", "BuyChipsWithGoldError2", "1,000", 0 }, // no gold at all
        { 5, 1000, 0, "1000", "BuyChipsWithGoldError2", "1,000", 0 }, // a rate without gold sells nothing
    };
    openLobby();
    for (const ChipsCase& c : cases) {
        SCOPED_TRACE(std::string("typed '") + c.typed + "' with " + std::to_string(c.goldAvailable) + " gold");
        // Starts the counts at zero for this case, which the exact checks below rely on: no
        // purchase at all after an error, or a list with a single price.
        server.clearFrames();
        QQuickItem* d = openChips(c.goldAvailable, c.playMoney, c.gold);
        ASSERT_TRUE(d);
        auto* logic = chips(d);
        EXPECT_DOUBLE_EQ(logic->minAddAmount(), c.playMoney);
        type(visibleIn(d, QStringLiteral("buyPlayMoneyInput")), QString::fromLatin1(c.typed));
        tap(d, "confirmButton");
        // Looks at the first character of the key, so the empty string selects the branch where
        // the amount passes.
        if (*c.error) {
            EXPECT_EQ(logic->view(), "buy");
            EXPECT_EQ(inputError(d, "buyPlayMoneyInput"), LocArg(QString::fromLatin1(c.error), { QString::fromLatin1(c.x1) }));
            EXPECT_EQ(sent(Move::c_buyPlayMoneyForGold_Buy), 0);
        } else {
            ASSERT_EQ(logic->view(), "confirm");
            EXPECT_TRUE(visibleIn(d, QStringLiteral("confirmView")));
            // A double tap on OK spends once.
            QQuickItem* ok = d->property("okButton").value<QQuickItem*>();
            // The button is fetched once and clicked twice through the same pointer. A fresh
            // lookup for the second click could fail if the first had already changed the view.
            ASSERT_TRUE(ok && ok->isVisible());
            render();
            scene.click(ok);
            scene.click(ok);
            ASSERT_TRUE(waitFor([&] { return sent(Move::c_buyPlayMoneyForGold_Buy) >= 1; }));
            // The wait above ends at the first purchase. This pause gives a wrongly sent second
            // one time to arrive before the list is compared.
            settleFor(100);
            EXPECT_EQ(hundredthsSent(Move::c_buyPlayMoneyForGold_Buy), std::vector<double>({ c.hundredths }));
        }
        // openChips takes the first dialog of its type, so one left over from this case would be
        // picked up by the next.
        PopupManager::instance()->removeAllPopUps();
        scene.settle();
    }
}

// Follows one dialog through a refusal and then an accepted purchase, to show that the typed
// amount and the rate survive the refusal.
TEST_F(Store, ChipsPurchaseVerdicts)
{
    openLobby();
    QQuickItem* d = openChips(5, 1000, 1);
    ASSERT_TRUE(d);
    scene.save(QStringLiteral("chips_for_gold_buy"));
    auto* logic = chips(d);
    type(visibleIn(d, QStringLiteral("buyPlayMoneyInput")), QStringLiteral("2500"));
    tap(d, "confirmButton");
    scene.save(QStringLiteral("chips_for_gold_confirm"));
    // Back and Confirm again.
    tap(d, "backButton");
    EXPECT_EQ(logic->view(), "buy");
    tap(d, "confirmButton");
    tap(d, "okButton");
    ASSERT_TRUE(waitFor([&] { return sent(Move::c_buyPlayMoneyForGold_Buy) == 1; }));

    // Refused: the buy view again, the amount still typed, checked against the first reply.
    server.sendPayload(0, PayloadBuilder(Move::s_buyPlayMoneyForGold_Buy).boolean(false).money(1.5).money(0).money(0).payload());
    ASSERT_TRUE(waitFor([&] { return logic->view() == "buy"; }));
    // The gold amount in the text is the 1.5 from the refusal, not the 5 from the first query.
    EXPECT_EQ(alerts(), QStringList({ Loc("Error") + ": " + LocArg("BuyChipsWithGoldError3", { "1.5" }) }));
    EXPECT_EQ(visibleIn(d, QStringLiteral("buyPlayMoneyInput"))->property("text").toString(), "2500");
    render();
    // The alert is answered before the dialog underneath is used again.
    press(topAlert(), 0);
    scene.settle();
    // The refusal carried 1.5, 0 and 0. Had these replaced the stored 5, 1000 and 1, the amount
    // would now fail the check; against the old values 2500 chips cost 2.5 of 5 gold and pass.
    tap(d, "confirmButton");
    EXPECT_EQ(logic->view(), "confirm") << "the purchase reply changes no stored value";
    tap(d, "okButton");
    ASSERT_TRUE(waitFor([&] { return sent(Move::c_buyPlayMoneyForGold_Buy) == 2; }));

    // Accepted: the alert, a balance refresh, then the dialog goes and the alert stays.
    const int miniStats = sent(Move::c_miniStats);
    server.sendPayload(0, PayloadBuilder(Move::s_buyPlayMoneyForGold_Buy).boolean(true).money(2.5).money(2.5).money(2500).payload());
    ASSERT_TRUE(waitFor([&] { return !alerts().isEmpty(); }));
    // The chips in the text come from the last field of the reply, 2500, shown with grouping.
    EXPECT_EQ(alerts(), QStringList({ Loc("Success") + ": " + LocArg("BuyChipsWithGoldErrorSuccess", { "2,500" }) }));
    // Compared with the count taken before the verdict was sent, so earlier balance requests do
    // not satisfy the wait.
    ASSERT_TRUE(waitFor([&] { return sent(Move::c_miniStats) == miniStats + 1; }));
    ASSERT_TRUE(waitFor([&] { return popupsOf("BuyPlayMoneyWithGoldDialogView") == 0; }));
    EXPECT_EQ(alerts().size(), 1);
    scene.save(QStringLiteral("chips_for_gold_success"));
}

// openChips cannot be used here, as it waits for a query that must not be sent.
TEST_F(Store, ChipsDialogWithoutALoginSendsNothingAndCancelCloses)
{
    openLobby();
    // Both flags are cleared only after the lobby is open, because its button is needed to reach
    // the dialog. The connection and the player keep separate flags.
    connection->isLoggedIn = false;
    LocalPlayer::isLoggedIn = false;
    tap(sm->currentScreen(), "getMoreChipsButton");
    QQuickItem* d = PopupManager::instance()->popUpsOfType(QStringLiteral("BuyPlayMoneyWithGoldDialogView")).value(0);
    ASSERT_TRUE(d);
    // Gives a wrongly sent query time to arrive; without the pause the zero count could pass too
    // early.
    settleFor(100);
    EXPECT_EQ(sent(Move::c_buyPlayMoneyForGold_Query), 0);
    EXPECT_EQ(chips(d)->view(), "loading");
    EXPECT_EQ(popupsOf("LoginDialogView"), 1) << "the guard asks for a login";
    // The loading look keeps its way out.
    tap(d, "cancelButton");
    EXPECT_TRUE(waitFor([&] { return popupsOf("BuyPlayMoneyWithGoldDialogView") == 0; }));
}

// A message and the notice it should open. The two amounts change places on the way: the second
// money field of the message fills x1 and the first fills x2, so money(12.5).money(3) is expected
// as "3" and "12.5".
struct NoticeCase {
    qint32 message;
    QByteArray fields;
    const char* key;
    const char* x1;
    const char* x2;
};

TEST_F(Store, EachRefusalForGoldOpensItsOwnNotice)
{
    logIn();
    // Two of the messages carry five integers ahead of the amounts. None of them appears in the
    // expected texts, but they must be there or the amounts would be read from the wrong place.
    const auto ids = [](PayloadBuilder b) { return b.i32(1).i32(2).i32(3).i32(4).i32(5); };
    const QList<NoticeCase> cases = {
        { Move::s_goldInsufficient, ids(PayloadBuilder(Move::s_goldInsufficient)).money(1).money(0.5).money(0).payload(),
            "InsufficientGoldPlayHand", "0.5", "1" },
        { Move::s_goldInsufficientTourney, ids(PayloadBuilder(Move::s_goldInsufficientTourney)).money(25).money(1000).payload(),
            "InsufficientGoldTourney", "1,000", "25" }, // grouped as every count
        { Move::s_goldInsufficientToCreatePrivateRoom,
            PayloadBuilder(Move::s_goldInsufficientToCreatePrivateRoom).money(12.5).money(3).payload(),
            "GoldInsufficient_CreatePrivateRoom", "3", "12.5" },
        { Move::s_goldInsufficientToJoinPrivateRoom,
            PayloadBuilder(Move::s_goldInsufficientToJoinPrivateRoom).money(2).money(1.25).payload(),
            "GoldInsufficient_JoinPrivateRoomLeague", "1.25", "2" },
        { Move::s_goldInsufficientToExtendPrivateRoom,
            PayloadBuilder(Move::s_goldInsufficientToExtendPrivateRoom).money(40).money(0).payload(),
            "GoldInsufficient_ExtendPrivateRoom", "0", "40" },
    };
    // All five go out with no notice closed in between, so the count of 5 also shows that a new
    // notice neither replaces nor merges with an open one.
    for (const NoticeCase& c : cases)
        server.sendPayload(0, c.fields);
    ASSERT_TRUE(waitFor([&] { return popupsOf("InsufficientGoldDialogView") == 5; }));
    const QList<QQuickItem*> notices = PopupManager::instance()->popUpsOfType(QStringLiteral("InsufficientGoldDialogView"));
    // Pairs notices with cases by index, which depends on the list keeping the order in which the
    // messages were sent.
    for (int i = 0; i < cases.size(); ++i)
        EXPECT_EQ(notices[i]->property("logic").value<InsufficientGoldDialog*>()->message(),
            LocArg(QString::fromLatin1(cases[i].key), { QString::fromLatin1(cases[i].x1), QString::fromLatin1(cases[i].x2) }))
            << cases[i].key;
    render();
    scene.save(QStringLiteral("insufficient_gold_notice"));

    // The close X closes the top one and leaves the others.
    tap(notices.last(), "closeIcon");
    EXPECT_EQ(popupsOf("InsufficientGoldDialogView"), 4);
    // The store button: the notice goes first, then a debug build opens the
    // Android store; a release build on a desktop has no store and says so.
    render();
    // Index 3 is the top notice now that the last one, index 4, has been closed.
    tap(notices[3], "getMoreGoldButton");
#ifdef QT_NO_DEBUG
    ASSERT_TRUE(waitFor([&] { return popupsOf("InsufficientGoldDialogView") == 3 && PopupManager::instance()->topPopUp(); }));
    QQuickItem* alert = PopupManager::instance()->topPopUp();
    EXPECT_EQ(alert->property("message").toString(), QStringLiteral("Unknown OS type."));
    EXPECT_EQ(alert->property("title").toString(), QStringLiteral("ERROR"));
    EXPECT_FALSE(current<GetMoreGoldAndroid>());
#else
    // Checked without waiting, so the notice has to be closed and the store screen shown by the
    // time the tap returns.
    EXPECT_EQ(popupsOf("InsufficientGoldDialogView"), 3);
    EXPECT_TRUE(current<GetMoreGoldAndroid>());
#endif
}

// The ruby cash-out dialog from the rubies screen, which the lobby opens.
class Rubies : public Store {
protected:
    // Opens the dialog, answers its query and returns its logic once it has left "loading". The
    // login and the way to the rubies screen are skipped when that screen is already current, so a
    // test may call this repeatedly. It also sets dialog, which responseText and fill use.
    RubyCashoutRequestDialog* openCashout(double available, double table, double minimum)
    {
        if (!current<RubyScreen>()) {
            openLobby();
            tap(sm->currentScreen(), "getMoreRubiesButton");
        }
        EXPECT_TRUE(current<RubyScreen>());
        const int before = sent(Move::c_rubies_cashout_query);
        tap(sm->currentScreen(), "requestCashoutButton");
        EXPECT_TRUE(waitFor([&] { return sent(Move::c_rubies_cashout_query) == before + 1; }));
        // Takes the first dialog of this type, so a test has to remove the previous one before it
        // calls openCashout again.
        dialog = PopupManager::instance()->popUpsOfType(QStringLiteral("RubyCashoutRequestDialogView")).value(0);
        EXPECT_TRUE(dialog);
        auto* logic = dialog->property("logic").value<RubyCashoutRequestDialog*>();
        // Has to be checked before the reply is sent, as the reply ends this state.
        EXPECT_EQ(logic->currentStateVesk(), "loading");
        server.sendPayload(0, PayloadBuilder(Move::s_rubies_cashout_query).money(available).money(table).money(minimum).payload());
        // Waits for any other state rather than a named one, because the amounts decide between
        // "response" and "loaded".
        EXPECT_TRUE(waitFor([&] { return logic->currentStateVesk() != "loading"; }));
        render();
        return logic;
    }
    QString responseText() { return visibleIn(dialog, QStringLiteral("responseLabel"))->property("text").toString(); }
    // Called repeatedly on one open form, so typing has to replace what the last call left in the
    // fields.
    void fill(const QString& amount, const QString& email)
    {
        type(visibleIn(dialog, QStringLiteral("amountInput")), amount);
        type(visibleIn(dialog, QStringLiteral("emailInput")), email);
    }
    // Set by openCashout and valid only while that dialog is open; after removeAllPopUps it must
    // not be used until the next openCashout.
    QQuickItem* dialog = nullptr;
};

// Nothing available gives the no-chips text, even with 3 on the table. 49.99 against a minimum of
// 50 gives the minimum text, and exactly 50 opens the form, so the bound is inclusive.
TEST_F(Rubies, QueryRepliesChooseTheFirstView)
{
    auto* logic = openCashout(0, 3, 50);
    EXPECT_EQ(logic->currentStateVesk(), "response");
    EXPECT_EQ(responseText(), Loc("RubiesCashoutResponse_NoChips"));
    EXPECT_FALSE(visibleIn(dialog, QStringLiteral("amountInput")));
    EXPECT_FALSE(visibleIn(dialog, QStringLiteral("backButton")));
    PopupManager::instance()->removeAllPopUps();

    logic = openCashout(49.99, 0, 50);
    EXPECT_EQ(responseText(), LocArg("RubiesCashoutResponse__Fail_minCashoutConstraint", { "50", "49.99" }));
    PopupManager::instance()->removeAllPopUps();

    logic = openCashout(50, 0, 50);
    EXPECT_EQ(logic->currentStateVesk(), "loaded");
    EXPECT_TRUE(visibleIn(dialog, QStringLiteral("amountInput")));
    scene.save(QStringLiteral("ruby_cashout_form"));
    // The close X leaves a short moment later.
    tap(dialog, "closeIcon");
    EXPECT_TRUE(waitFor([&] { return popupsOf("RubyCashoutRequestDialogView") == 0; }));
    EXPECT_EQ(sent(Move::c_rubies_cashout), 0);
}

// The checks run from the amount (missing, not above zero, below the minimum) to the address, and
// the first failure is the one shown. The case "0" without an address breaks several rules at once
// and must report the zero.
TEST_F(Rubies, CashoutFormChecksInOrder)
{
    struct Case {
        const char* amount;
        const char* email;
        const char* field;
        QString error;
    };
    auto* logic = openCashout(120, 4, 50);
    // The text names the minimum and the available balance from the query reply, not the amount
    // typed.
    const QString minimum = LocArg("RubiesCashoutResponse__Fail_minCashoutConstraint", { "50", "120" });
    const QList<Case> cases = {
        { "", "a@b.c", "amountInput", Loc("AmountFieldRequired") },
        { "0", "", "amountInput", Loc("AmountGreaterThan0") }, // before the minimum and the address
        { ".", "a@b.c", "amountInput", Loc("AmountGreaterThan0") }, // no number
        { "49.5", "a@b.c", "amountInput", minimum },
        { "50", "", "emailInput", Loc("PleaseFillOutAllFields") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        fill(QString::fromLatin1(c.amount), QString::fromLatin1(c.email));
        tap(dialog, "cashoutButton");
        EXPECT_EQ(logic->currentStateVesk(), "loaded");
        EXPECT_EQ(inputError(dialog, c.field), c.error);
    }
    // Nothing resets the counts in this test, so zero covers all the refused attempts above and
    // makes the later count of 1 exact.
    EXPECT_EQ(sent(Move::c_rubies_cashout), 0);
    scene.save(QStringLiteral("ruby_cashout_error"));

    // 50 passes and travels as 5000 hundredths with the address as typed; a double tap sends once.
    fill(QStringLiteral("50"), QStringLiteral("not really an address"));
    // Held for both clicks, since the first one moves the dialog to "loading", where a new lookup
    // may no longer find the button.
    QQuickItem* button = visibleIn(dialog, QStringLiteral("cashoutButton"));
    scene.click(button);
    scene.click(button);
    ASSERT_TRUE(waitFor([&] { return sent(Move::c_rubies_cashout) == 1; }));
    settleFor(100);
    ASSERT_EQ(sent(Move::c_rubies_cashout), 1);
    WireReader r = fieldsOf(server.messages(Move::c_rubies_cashout)[0]);
    EXPECT_EQ(r.readInt(), 77);
    EXPECT_EQ(r.readDouble(), 5000);
    EXPECT_EQ(r.readString(), "not really an address");
    // No verdict is sent in this test, so the dialog stays in its waiting state.
    EXPECT_EQ(logic->currentStateVesk(), "loading");
}

// Shows where the numbers in the texts come from. The minimum text uses 50 and 120 from the query
// reply, while the insufficient text uses the 7.25 from the verdict itself. Only the minimum
// refusal offers a way back to the form.
TEST_F(Rubies, CashoutVerdicts)
{
    struct Case {
        bool success, belowMinimum, insufficient;
        QString text;
        bool back;
    };
    const QList<Case> cases = {
        { false, true, false, LocArg("RubiesCashoutResponse__Fail_minCashoutConstraint", { "50", "120" }), true },
        { false, false, true, LocArg("RubiesCashoutResponse__Fail_insufficient", { "7.25" }), false },
        { true, false, false, Loc("RubiesCashoutResponse__Success"), false },
        // A refusal without a reason is not reported as a success.
        { false, false, false, Loc("RubiesCashoutResponse__Fail"), false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        auto* logic = openCashout(120, 4, 50);
        fill(QStringLiteral("60"), QStringLiteral("me@example.org"));
        // The cases share one server record, so each request is measured against the count before
        // its own tap.
        const int before = sent(Move::c_rubies_cashout);
        tap(dialog, "cashoutButton");
        ASSERT_TRUE(waitFor([&] { return sent(Move::c_rubies_cashout) == before + 1; }));
        // Taken before the verdict goes out, so that the balance poll it causes is not already
        // included.
        const int polls = sent(Move::c_miniStats);
        server.sendPayload(0, PayloadBuilder(Move::s_rubies_cashout).money(7.25).money(4).money(60).boolean(c.success)
            .boolean(c.belowMinimum).boolean(c.insufficient).payload());
        ASSERT_TRUE(waitFor([&] { return logic->currentStateVesk() == "response"; }));
        render();
        EXPECT_EQ(responseText(), c.text);
        // The lookup gives null for a button that is not visible, which turns into false here.
        EXPECT_EQ(bool(visibleIn(dialog, QStringLiteral("backButton"))), c.back);
        if (c.back) {
            // The lobby polls the balance once, and Back returns to the form as typed.
            EXPECT_TRUE(waitFor([&] { return sent(Move::c_miniStats) == polls + 1; }, 3000));
            scene.save(QStringLiteral("ruby_cashout_refused"));
            tap(dialog, "backButton");
            EXPECT_EQ(logic->currentStateVesk(), "loaded");
            EXPECT_EQ(visibleIn(dialog, QStringLiteral("amountInput"))->property("text").toString(), "60");
            EXPECT_EQ(visibleIn(dialog, QStringLiteral("emailInput"))->property("text").toString(), "me@example.org");
        }
        // Clears the way for the next openCashout. The rubies screen stays current, so the next
        // case does not log in again.
        PopupManager::instance()->removeAllPopUps();
        scene.settle();
    }
}

// Builds the compressed reply: the row count, then for each row an id counted up from 1, the
// player id, the amount, three times, a name and an address. The times are milliseconds for
// requested, approved and denied, with 0 for a step that has not happened. An empty list gives
// just the count 0.
QByteArray historyReply(const QList<std::tuple<double, double, double, double>>& rows)
{
    PayloadBuilder b(Move::s_ruby_cashout_history);
    b.i32(qint32(rows.size()));
    qint32 id = 1;
    for (const auto& [amount, requested, approved, denied] : rows)
        b.i32(id++).i32(77).money(amount).f64(requested).f64(approved).f64(denied).str("Lucky7").str("me@example.org");
    return b.compressedPayload();
}

// Loads the history twice, first empty and then with three rows, to check the notice, the order
// and how a row's state and date are derived from its three times.
TEST_F(Rubies, HistoryShowsEachRequestInServerOrder)
{
    openLobby();
    tap(sm->currentScreen(), "getMoreRubiesButton");
    ASSERT_TRUE(current<RubyScreen>());
    scene.save(QStringLiteral("ruby_screen"));
    tap(sm->currentScreen(), "cashoutHistoryButton");
    auto* history = current<RubyCashoutHistory>();
    ASSERT_TRUE(history);
    ASSERT_TRUE(waitFor([&] { return sent(Move::c_ruby_cashout_history) == 1; }));
    server.sendPayload(0, historyReply({}));
    // An empty list and a filled one both end in "state1", so the state only tells that loading is
    // over. The notice is what tells them apart.
    ASSERT_TRUE(waitFor([&] { return history->currentStateVesk() == "state1"; }));
    EXPECT_TRUE(visibleIn(sm->currentScreen(), QStringLiteral("noRecords")));

    // A refresh that brings rows hides the notice; the rows keep the server's order.
    tap(sm->currentScreen(), "refreshIcon");
    // Confirms that the old "state1" is gone. Otherwise the wait for it after the second reply
    // could succeed before the rows had arrived.
    EXPECT_EQ(history->currentStateVesk(), "loading");
    ASSERT_TRUE(waitFor([&] { return sent(Move::c_ruby_cashout_history) == 2; }));
    const double t1 = 1764633600000.0, t2 = 1765000000000.0, t3 = 1766000000000.0;
    // The first row has all three times set, the second only the request, the third a request and
    // an approval, so each falls into a different state.
    server.sendPayload(0, historyReply({ { 1234.5, t1, t2, t3 }, { 1000, t1, 0, 0 }, { 60, t1, t2, 0 } }));
    ASSERT_TRUE(waitFor([&] { return history->currentStateVesk() == "state1"; }));
    render();
    EXPECT_FALSE(visibleIn(sm->currentScreen(), QStringLiteral("noRecords")));
    QList<QQuickItem*> rows;
    collectVisible(sm->currentScreen(), QStringLiteral("historyRow"), rows);
    ASSERT_EQ(rows.size(), 3);
    // Gathers the texts and the badge colour of a row into one list, so a mismatch prints the
    // whole row. QColor::name gives the colour as lower-case #rrggbb.
    const auto cells = [](QQuickItem* row) {
        return QStringList({ visibleIn(row, QStringLiteral("stateLabel"))->property("text").toString(),
            visibleIn(row, QStringLiteral("amountLabel"))->property("text").toString(),
            visibleIn(row, QStringLiteral("dateLabel"))->property("text").toString(),
            visibleIn(row, QStringLiteral("stateBadge"))->property("color").value<QColor>().name() });
    };
    // A denial outranks an approval, and the date shown belongs to the state that won: t3 here, t1
    // for the pending row and t2 for the approved one. An amount with a fraction gets two
    // decimals, 1234.5 as "1,234.50", while a whole one has none.
    EXPECT_EQ(cells(rows[0]), QStringList({ Loc("DENIED"), "1,234.50", Utils::getLocaleDateString(t3), "#d50000" }));
    EXPECT_EQ(cells(rows[1]), QStringList({ Loc("PENDING"), "1,000", Utils::getLocaleDateString(t1), "#2419b2" }));
    EXPECT_EQ(cells(rows[2]), QStringList({ Loc("APPROVED"), "60", Utils::getLocaleDateString(t2), "#2eb463" }));
    scene.save(QStringLiteral("ruby_cashout_history"));

    // The close X shows the screen of the group opened before.
    tap(sm->currentScreen(), "closeIcon");
    EXPECT_TRUE(current<RubyScreen>());
}

} // namespace
