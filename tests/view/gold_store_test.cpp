/*
 * Plays gold purchases through the store screens for Google Play and the App Store, with a
 * scripted store on one side and a scripted game server on the other. The server lists packages,
 * the store supplies prices, and the screen shows those known to both. A paid purchase is reported
 * to the server and kept until the server answers, so that a lost connection leads to a new report
 * at the next login. The tests queue a store outcome, tap a row, then read the frames the server
 * received. Service and reports are shared instances, so the fixture resets them around each test.
 */
#include "AccountFixture.h"

#include "Loc.h"
#include "events/ConnectionEventDispatcher.h"
#include "events/responses/LoggedInResponse.h"
#include "platform/billing/ScriptedBilling.h"
#include "platform/billing/UnconfirmedPurchases.h"
#include "util/Utils.h"
#include "view/lobby/LobbyScreen.h"
#include "view/lobby/store/GetMoreGoldAndroid.h"
#include "view/lobby/store/GetMoreGoldIOS.h"
#include "view/lobby/store/PurchaseReports.h"

using namespace felt;
using namespace felt::billing;
using namespace felt::test;

namespace {

// Shared base of the Android and Apple tests: it installs the scripted store and holds the helpers
// that open the screen, read its rows and decode the reports.
class GoldStore : public AccountFixture {
protected:
    void SetUp() override
    {
        AccountFixture::SetUp();
        // The service is given a pointer to a member of this fixture, so TearDown must withdraw it
        // before the fixture is destroyed.
        BillingService::setInstance(&store);
        PurchaseReports::instance().reset();
        // Deliberately unsorted, and with gold.unknown, which the server does not list. The prices
        // are ready-made texts that the rows show unchanged.
        store.catalogue = { { "gold.big", "€ 19,99" }, { "gold.small", "€ 0,99" }, { "gold.mid", "€ 4,99" },
            { "gold.unknown", "€ 1,00" } };
    }
    void TearDown() override
    {
        AccountFixture::TearDown();
        BillingService::setInstance(nullptr);
        PurchaseReports::instance().reset();
    }
    // Counts the frames of one message id received since the last clearFrames.
    int sent(qint32 id) { return int(server.messages(id).size()); }
    // The lobby's get-gold button, the product list of the server, the store's rows.
    GetMoreGoldAndroid* openStore()
    {
        logIn();
        sm->open(LobbyScreen::screenConfig(true));
        EXPECT_TRUE(waitFor([&] { auto* l = current<LobbyScreen>(); return l && l->currentStateVesk() == "mainGroup"; }));
        render();
        scene.click(visibleIn(sm->currentScreen(), QStringLiteral("getMoreGoldButton")));
        auto* screen = current<GetMoreGoldAndroid>();
        // A fatal ASSERT cannot be used in a function that returns a value, so the check is an
        // EXPECT followed by an early return of null. Callers then ASSERT on the result.
        EXPECT_TRUE(screen);
        if (!screen)
            return nullptr;
        // The reply is sent only once the request has arrived, which keeps the exchange in its
        // real order.
        EXPECT_TRUE(waitFor([&] { return sent(Move::c_monetization_android_loadProducts) == 1; }));
        PayloadBuilder b(Move::s_monetization_android_loadProducts);
        // The fourth text is the key that the screen later hands to the store's set-up.
        b.str("rh1").str("key").str("rh2").str("app-key-1");
        // This is the number of packages that follow, so it has to change together with the lines
        // below. Each carries an id, product, gold amount, price and two texts.
        b.i32(4);
        b.i32(1).str("gold.mid").f64(500).f64(4.99).str("Bag").str("");
        b.i32(2).str("gold.small").f64(50).f64(0.99).str("Pouch").str("");
        b.i32(3).str("gold.big").f64(2500).f64(19.99).str("Chest").str("");
        b.i32(4).str("gold.gone").f64(10).f64(0.5).str("Old").str(""); // the store does not sell it
        server.sendPayload(0, b.compressedPayload());
        EXPECT_TRUE(waitFor([&] { return screen->currentStateVesk() == "loaded"; }));
        render();
        return screen;
    }
    // Gives one "gold price" text per visible row in the order found, so that a comparison checks
    // both content and sorting.
    QStringList rowTexts()
    {
        QList<QQuickItem*> rows;
        collectVisible(sm->currentScreen(), QStringLiteral("productRow"), rows);
        QStringList out;
        for (QQuickItem* r : rows)
            out << r->property("goldText").toString() + " " + r->property("priceText").toString();
        return out;
    }
    // The index refers to the sorted rows on view: 0 is gold.small, 1 gold.mid and 2 gold.big.
    void tapRow(int i)
    {
        QList<QQuickItem*> rows;
        collectVisible(sm->currentScreen(), QStringLiteral("productRow"), rows);
        // This ASSERT leaves only tapRow; the calling test goes on and fails at its next wait.
        ASSERT_GT(rows.size(), i);
        scene.click(rows[i]);
    }
    // The ten fields of a fulfilment or cancellation report.
    QStringList reportFields(const ScriptedGameServer::Frame& f)
    {
        WireReader r = fieldsOf(f);
        QStringList out;
        // The leading integer is checked here and is not part of the returned list.
        EXPECT_EQ(r.readInt(), 77);
        for (int i = 0; i < 9; ++i)
            out << r.readString();
        // The time is sent as a double and turned into a text without decimals, so that it can be
        // compared along with the other nine fields.
        out << QString::number(r.readDouble(), 'f', 0);
        return out;
    }
    // Derives the expected report from the transaction id, whose number also appears in the
    // signature, the receipt and the time. For "tx-1" these are sig-1, receipt-1 and
    // 1767000000001. The order matches reportFields, so the state is at index 8.
    QStringList expectedFields(const QString& tx, const QString& product, const QString& state, const QString& error = {},
        const QString& code = {})
    {
        const int n = tx.mid(3).toInt();
        return { product, "", error, code, QStringLiteral("{\"productId\":\"%1\",\"orderId\":\"%2\"}").arg(product, tx),
            "sig-" + QString::number(n), tx, "receipt-" + QString::number(n), state, QString::number(1767000000000.0 + n, 'f', 0) };
    }
    // The server's verdict on one report: the success flag, an error text on refusal, and the
    // amount that the confirmation alert shows.
    void fulfilReply(bool ok, double dollars)
    {
        server.sendPayload(0, PayloadBuilder(Move::s_monetization_android_transaction_fulfill).boolean(ok).str("")
            .str(ok ? "" : "ERROR_SIGNATURE").f64(dollars).payload());
    }
    // Number of purchases still waiting for the server's answer.
    int kept() { return PurchaseReports::instance().kept().count(); }

    ScriptedBilling store;
};

TEST_F(GoldStore, RowsJoinTheServersPackagesWithTheStoresProductsSmallestFirst)
{
    auto* screen = openStore();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(store.calls.contains("setup:googlePlay:app-key-1"));
    // The store is asked for all four of the server's products, in the server's order, including
    // the one it does not sell.
    EXPECT_TRUE(store.calls.contains("query:gold.mid,gold.small,gold.big,gold.gone"));
    // Only products known to both sides become rows, which drops gold.gone and gold.unknown. The
    // gold amount comes from the server and the price text from the store, and sorting by amount
    // puts 50 before 500 and 2,500.
    EXPECT_EQ(rowTexts(), QStringList({ "50 € 0,99", "500 € 4,99", "2,500 € 19,99" }));
    scene.save(QStringLiteral("gold_store_rows"));
    // A second product list queries the store again without a new set-up.
    const int setups = int(store.calls.filter("setup:").size());
    sm->currentScreen()->property("logic").value<GetMoreGoldAndroid*>()->load();
    ASSERT_TRUE(waitFor([&] { return sent(Move::c_monetization_android_loadProducts) == 2; }));
    EXPECT_EQ(store.calls.filter("setup:").size(), setups);
}

// One scripted store outcome together with the number of fulfilment and cancellation reports the
// server should receive for it.
struct FlowCase {
    const char* name;
    ScriptedBilling::Outcome outcome;
    int ownedBefore; // purchases already owned at the store
    int fulfils, cancels;
};

TEST_F(GoldStore, PurchaseOutcomesAndWhatTheServerIsTold)
{
    using O = ScriptedBilling::Outcome;
    // A paid purchase is fulfilled, while a cancelled or refunded state and a general failure are
    // reported as cancelled. A deferred purchase and a user's own cancellation send nothing.
    // "Already owned" instead reports each purchase the store still holds, hence two fulfilments
    // for two owned.
    const QList<FlowCase> cases = {
        { "purchased", O { O::Purchased, TxState::Purchased, FailCode::Other, {} }, 0, 1, 0 },
        { "deferred", O { O::Deferred, TxState::Deferred, FailCode::Other, {} }, 0, 0, 0 },
        { "cancelled state", O { O::State, TxState::Cancelled, FailCode::Other, {} }, 0, 0, 1 },
        { "refunded state", O { O::State, TxState::Refunded, FailCode::Other, {} }, 0, 0, 1 },
        { "user cancelled", O { O::Failed, TxState::Failed, FailCode::UserCancelled, {} }, 0, 0, 0 },
        { "response cancelled", O { O::Failed, TxState::Failed, FailCode::ResponseCancelled, {} }, 0, 0, 0 },
        { "other failure", O { O::Failed, TxState::Failed, FailCode::Other, "declined" }, 0, 0, 1 },
        { "already owned", O { O::Failed, TxState::Failed, FailCode::ItemAlreadyOwned, {} }, 2, 2, 0 },
    };
    auto* screen = openStore();
    ASSERT_TRUE(screen);
    for (const FlowCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The same screen serves all the cases, so the frames and the owned purchases are cleared
        // to make the counts start from zero.
        server.clearFrames();
        store.owned.clear();
        for (int i = 0; i < c.ownedBefore; ++i)
            store.owned << store.purchaseOf("gold.mid", TxState::Purchased);
        // Copied before the tap, so that the expected ids do not depend on what the flow does to
        // the store's own list.
        const QList<Purchase> owned = store.owned;
        // The outcome has to be queued before the tap, because the tap starts the purchase that
        // uses it.
        store.outcomes.enqueue(c.outcome);
        tapRow(1);
        ASSERT_TRUE(waitFor([&] { return screen->currentStateVesk() == "loaded"; }));
        EXPECT_EQ(store.requests.last().productId, "gold.mid");
        EXPECT_EQ(store.requests.last().accountId, GetMoreGoldAndroid::createHashFromUsername());
        // On Android the account id is a 40-character hash of the user name; the Apple tests
        // further down expect the plain name.
        EXPECT_EQ(store.requests.last().accountId.size(), 40);
        // Reports go one at a time: each reply lets the next one out.
        for (int i = 0; i < c.fulfils; ++i) {
            ASSERT_TRUE(waitFor([&] { return sent(Move::c_monetization_android_transaction_fulfill) == i + 1; }));
            // Waiting a little longer gives a second report time to turn up too early, which the
            // next line would then catch.
            settleFor(50);
            EXPECT_EQ(sent(Move::c_monetization_android_transaction_fulfill), i + 1);
            // Purchases owned beforehand are reported in the store's order. Otherwise the one just
            // bought is the last the store consumed.
            const Purchase& p = c.ownedBefore ? owned[i] : store.consumed.last();
            EXPECT_EQ(reportFields(server.messages(Move::c_monetization_android_transaction_fulfill)[i]),
                expectedFields(p.transactionId, "gold.mid", "purchased"));
            // With two owned purchases this reads 2 before the first reply and 1 before the
            // second, then drops to 0.
            EXPECT_EQ(kept(), c.fulfils - i) << "kept until the server answers";
            fulfilReply(true, 1234.5);
            ASSERT_TRUE(waitFor([&] { return kept() == c.fulfils - i - 1; }));
        }
        // Gives late reports time to arrive, which matters most for the outcomes that should send
        // none.
        settleFor(50);
        EXPECT_EQ(sent(Move::c_monetization_android_transaction_fulfill), c.fulfils);
        EXPECT_EQ(sent(Move::c_monetization_android_transaction_cancel), c.cancels);
        if (c.cancels) {
            const auto fields = reportFields(server.messages(Move::c_monetization_android_transaction_cancel)[0]);
            // A purchase that reached the cancelled or refunded state is reported under that name,
            // and a failed request as "failed".
            EXPECT_EQ(fields[8], c.outcome.kind == O::State ? stateName(c.outcome.state) : QStringLiteral("failed"));
        }
        if (c.fulfils) {
            EXPECT_EQ(alerts().last(), Loc("Monetize_Confirmation") + ": " + LocArg("Monetize_IAPConfirmationX", { "1,234.50" }));
        }
        // Popups are closed before the next case taps a row of the list beneath them.
        PopupManager::instance()->removeAllPopUps();
        scene.settle();
    }
}

TEST_F(GoldStore, APaidPurchaseLostWithTheConnectionIsReportedAtTheNextLogin)
{
    auto* screen = openStore();
    ASSERT_TRUE(screen);
    // No outcome is queued, and the scripted store then completes the purchase.
    tapRow(2);
    ASSERT_TRUE(waitFor([&] { return sent(Move::c_monetization_android_transaction_fulfill) == 1; }));
    // Saved for comparison, as the second report must match it field by field.
    const QStringList first = reportFields(server.messages(Move::c_monetization_android_transaction_fulfill)[0]);
    EXPECT_EQ(first[0], "gold.big");
    // The server has the report but has not answered, so the purchase still counts as unconfirmed.
    EXPECT_EQ(kept(), 1);
    // Its receipt and signature are in protected storage, never in plain storage.
    EXPECT_EQ(UnconfirmedPurchases::parse(secrets.values().value(UnconfirmedPurchases::STORAGE_KEY)).size(), 1);
    EXPECT_FALSE(plain.contains(UnconfirmedPurchases::STORAGE_KEY));

    // The connection goes before the reply; the store screen is gone too.
    sm->clearEverything();
    // The screen was cleared before the disconnect, so the repeated report cannot come from it;
    // the kept purchases have to supply it.
    ConnectionEventDispatcher::dispatch_DISCONNECTED_FROM_A_GAME_SERVER(server.addressKey());
    // Removes the first report, so that a count of 1 below means the repeated one.
    server.clearFrames();
    ConnectionEventDispatcher::dispatch_LOGGED_IN(std::make_shared<LoggedInResponse>());
    ASSERT_TRUE(waitFor([&] { return sent(Move::c_monetization_android_transaction_fulfill) == 1; }));
    EXPECT_EQ(reportFields(server.messages(Move::c_monetization_android_transaction_fulfill)[0]), first);
    // A second connection logging in while it is out sends it no second time.
    ConnectionEventDispatcher::dispatch_LOGGED_IN(std::make_shared<LoggedInResponse>());
    // Time for a duplicate to arrive, since its absence cannot be waited for directly.
    settleFor(50);
    EXPECT_EQ(sent(Move::c_monetization_android_transaction_fulfill), 1);

    // The reply is a refusal. It ends the purchase just as a success would, but with an error
    // alert.
    fulfilReply(false, 0); // any verdict retires it
    ASSERT_TRUE(waitFor([&] { return kept() == 0; }));
    EXPECT_EQ(alerts().last(), Loc("Error") + ": " + Loc("Monetize_ErrorWithPurchase"));
    // Another disconnect and login show that an answered purchase is not sent again: the count
    // stays at 1.
    ConnectionEventDispatcher::dispatch_DISCONNECTED_FROM_A_GAME_SERVER(server.addressKey());
    ConnectionEventDispatcher::dispatch_LOGGED_IN(std::make_shared<LoggedInResponse>());
    settleFor(50);
    EXPECT_EQ(sent(Move::c_monetization_android_transaction_fulfill), 1);
}

TEST_F(GoldStore, AnInvalidRequestReturnsToTheListWithAnAlert)
{
    auto* screen = openStore();
    ASSERT_TRUE(screen);
    // Makes the scripted store turn the request down before a purchase starts.
    store.requestValid = false;
    tapRow(0);
    // Checked without waiting: the refusal is handled within the tap itself.
    EXPECT_EQ(screen->currentStateVesk(), "loaded");
    EXPECT_EQ(alerts(), QStringList({ Loc("Error") + ": " + Loc("Monetize_ErrorWithPurchase") }));
    // The store logs a "buy:" entry when a purchase starts, so its absence shows that the request
    // stopped earlier.
    EXPECT_FALSE(store.calls.contains("buy:gold.small"));
}

TEST_F(GoldStore, ADesktopWithoutBillingSaysSoAndCloses)
{
    BillingService::setInstance(nullptr); // the build's own: a desktop has no store
    logIn();
    sm->open(LobbyScreen::screenConfig(true));
    ASSERT_TRUE(waitFor([&] { auto* l = current<LobbyScreen>(); return l && l->currentStateVesk() == "mainGroup"; }));
    render();
    scene.click(visibleIn(sm->currentScreen(), QStringLiteral("getMoreGoldButton")));
    ASSERT_TRUE(current<GetMoreGoldAndroid>());
    ASSERT_TRUE(waitFor([&] { return sent(Move::c_monetization_android_loadProducts) == 1; }));
    // The list is empty, and the alert about purchases must still appear, followed by the return
    // to the lobby.
    PayloadBuilder b(Move::s_monetization_android_loadProducts);
    b.str("").str("").str("").str("k").i32(0);
    server.sendPayload(0, b.compressedPayload());
    ASSERT_TRUE(waitFor([&] { return !alerts().isEmpty(); }));
    EXPECT_EQ(alerts(), QStringList({ Loc("Error") + ": Sorry, this device is not authorised to make purchases." }));
    EXPECT_TRUE(waitFor([&] { return current<LobbyScreen>() != nullptr; }));
    EXPECT_GE(sent(Move::c_miniStats), 1) << "closing refreshes the balances";
}

TEST_F(GoldStore, PaidPurchasesTheStoreStillHoldsAreTakenUpWhenItIsSetUp)
{
    // The left part of a << chain is evaluated first, so gold.small takes the first transaction
    // number, tx-1. gold.big is still in the purchasing state.
    store.owned << store.purchaseOf("gold.small", TxState::Purchased) << store.purchaseOf("gold.big", TxState::Purchasing);
    auto* screen = openStore();
    ASSERT_TRUE(screen);
    // No row was tapped: the report comes from the store's set-up alone.
    ASSERT_TRUE(waitFor([&] { return sent(Move::c_monetization_android_transaction_fulfill) == 1; }));
    EXPECT_EQ(reportFields(server.messages(Move::c_monetization_android_transaction_fulfill)[0]),
        expectedFields("tx-1", "gold.small", "purchased"));
    // The unfinished purchase must not be consumed, since it has not been paid.
    EXPECT_EQ(store.consumed.size(), 1) << "only the paid one";
}

// The App Store: opened as an Apple device's lobby opens it.
class AppleGoldStore : public GoldStore {
protected:
    // Hides the base version and opens the Apple screen directly by its configuration instead of
    // going through the lobby button.
    GetMoreGoldIOS* openStore()
    {
        logIn();
        sm->open(GetMoreGoldIOS::screenConfig());
        auto* screen = current<GetMoreGoldIOS>();
        EXPECT_TRUE(screen);
        if (!screen)
            return nullptr;
        EXPECT_TRUE(waitFor([&] { return sent(Move::c_monetization_ios_loadProducts) == 1; }));
        PayloadBuilder b(Move::s_monetization_ios_loadProducts);
        // One text fewer than in the Android reply: there is no app key, which is why the set-up
        // entry checked later ends after the colon.
        b.str("rh1").str("key").str("rh2");
        b.i32(3);
        b.i32(1).str("gold.mid").f64(500).f64(4.99).str("Bag").str("");
        b.i32(2).str("gold.small").f64(50).f64(0.99).str("Pouch").str("");
        b.i32(3).str("gold.big").f64(2500).f64(19.99).str("Chest").str("");
        server.sendPayload(0, b.compressedPayload());
        EXPECT_TRUE(waitFor([&] { return screen->currentStateVesk() == "loaded"; }));
        render();
        return screen;
    }
    // Collects the receipts of the fulfilment frames received so far. Unlike the ten Android
    // fields, a frame holds just the receipt after the leading integer, and nothing may remain
    // after it.
    QStringList receipts()
    {
        QStringList out;
        for (const auto& f : server.messages(Move::c_monetization_ios_transaction_fulfill)) {
            WireReader r = fieldsOf(f);
            EXPECT_EQ(r.readInt(), 77);
            out << r.readString();
            EXPECT_EQ(r.remaining(), 0) << "the receipt alone";
        }
        return out;
    }
    // Hides the Android version, as this reply has one text fewer between the flag and the amount.
    void fulfilReply(bool ok, double dollars)
    {
        server.sendPayload(0, PayloadBuilder(Move::s_monetization_ios_transaction_fulfill).boolean(ok)
            .str(ok ? "" : "ERROR_FULFILLED_ALREADY").f64(dollars).payload());
    }
};

TEST_F(AppleGoldStore, RowsJoinAndSortAndThePlayerNameIsTheAccountId)
{
    auto* screen = openStore();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(store.calls.contains("setup:appleIap:")) << "no key for the App Store";
    EXPECT_TRUE(store.calls.contains("query:gold.mid,gold.small,gold.big"));
    EXPECT_EQ(rowTexts(), QStringList({ "50 € 0,99", "500 € 4,99", "2,500 € 19,99" }));
    scene.save(QStringLiteral("gold_store_ios_rows"));
    // A deferred outcome leaves the purchase open, so the second tap below meets one that is still
    // pending.
    store.outcomes.enqueue({ ScriptedBilling::Outcome::Deferred, TxState::Deferred, FailCode::Other, {} });
    tapRow(2);
    EXPECT_EQ(screen->currentStateVesk(), "loaded") << "the list stays on view while a purchase runs";
    ASSERT_EQ(store.requests.size(), 1);
    EXPECT_EQ(store.requests[0].productId, "gold.big");
    EXPECT_EQ(store.requests[0].quantity, 1);
    EXPECT_EQ(store.requests[0].accountId, "player1");
    store.requestValid = false; // a purchase of that product still pending
    tapRow(2);
    // The refused second tap adds no request, and the list stays on view.
    EXPECT_EQ(store.requests.size(), 1);
    EXPECT_EQ(screen->currentStateVesk(), "loaded");
}

TEST_F(AppleGoldStore, PurchaseOutcomesAreFinishedAndOnlyPaidOnesReported)
{
    using O = ScriptedBilling::Outcome;
    // finishes counts transactions closed at the store, receipts the reports to the server.
    // Cancelled and refunded states and a general failure are finished without a report, while a
    // deferred purchase and a user's cancellation are neither finished nor reported. Two owned
    // purchases are both finished and reported.
    const struct {
        const char* name;
        O outcome;
        int ownedBefore;
        int finishes, receipts;
    } cases[] = {
        { "purchased", { O::Purchased, TxState::Purchased, FailCode::Other, {} }, 0, 1, 1 },
        { "deferred", { O::Deferred, TxState::Deferred, FailCode::Other, {} }, 0, 0, 0 },
        { "cancelled state", { O::State, TxState::Cancelled, FailCode::Other, {} }, 0, 1, 0 },
        { "refunded state", { O::State, TxState::Refunded, FailCode::Other, {} }, 0, 1, 0 },
        { "other failure", { O::Failed, TxState::Failed, FailCode::Other, "declined" }, 0, 1, 0 },
        { "user cancelled", { O::Failed, TxState::Failed, FailCode::UserCancelled, {} }, 0, 0, 0 },
        { "already owned", { O::Failed, TxState::Failed, FailCode::ItemAlreadyOwned, {} }, 2, 2, 2 },
    };
    auto* screen = openStore();
    ASSERT_TRUE(screen);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.clearFrames();
        // Cleared for each case, because the finishes are counted from zero and last() must refer
        // to the purchase just made.
        store.finished.clear();
        store.owned.clear();
        for (int i = 0; i < c.ownedBefore; ++i)
            store.owned << store.purchaseOf("gold.mid", TxState::Purchased);
        const QList<Purchase> owned = store.owned;
        store.outcomes.enqueue(c.outcome);
        tapRow(1);
        for (int i = 0; i < c.receipts; ++i) {
            ASSERT_TRUE(waitFor([&] { return receipts().size() == i + 1; }));
            settleFor(50);
            EXPECT_EQ(receipts().size(), i + 1) << "one report at a time";
            // Owned purchases are expected in the store's order; a new one is the last that the
            // store finished.
            const QString expected = c.ownedBefore ? owned[i].transactionReceipt : store.finished.last().transactionReceipt;
            EXPECT_EQ(receipts()[i], expected);
            EXPECT_EQ(kept(), c.receipts - i);
            fulfilReply(true, 99.5);
            // The reply retires one kept purchase, and the next report goes out only after that.
            ASSERT_TRUE(waitFor([&] { return kept() == c.receipts - i - 1; }));
        }
        settleFor(50);
        EXPECT_EQ(store.finished.size(), c.finishes);
        EXPECT_EQ(receipts().size(), c.receipts);
        EXPECT_TRUE(server.messages(Move::c_monetization_android_transaction_cancel).empty()) << "no cancel report on iOS";
        EXPECT_EQ(screen->currentStateVesk(), "loaded");
        PopupManager::instance()->removeAllPopUps();
        scene.settle();
    }

    // A failure carrying two purchases finishes the first only.
    store.finished.clear();
    // Two failed purchases with different transaction ids, so that the check can tell which one
    // was finished.
    const Purchase a = store.purchaseOf("gold.mid", TxState::Failed);
    const Purchase b = store.purchaseOf("gold.big", TxState::Failed);
    // The signal is emitted directly, because a tap would start a purchase of a single product.
    emit store.purchaseFailed(FailCode::Other, "x", { a, b });
    settleFor(20);
    ASSERT_EQ(store.finished.size(), 1);
    EXPECT_EQ(store.finished[0].transactionId, a.transactionId);
}

TEST_F(AppleGoldStore, AReceiptLostWithTheConnectionIsReportedAtTheNextLogin)
{
    auto* screen = openStore();
    ASSERT_TRUE(screen);
    tapRow(0);
    ASSERT_TRUE(waitFor([&] { return receipts().size() == 1; }));
    const QString receipt = receipts()[0];
    // The transaction is closed at the store before the server has confirmed it, so the kept
    // receipt is what the next login reports from.
    EXPECT_EQ(store.finished.size(), 1) << "finished at the store";
    EXPECT_EQ(kept(), 1);
    sm->clearEverything();
    ConnectionEventDispatcher::dispatch_DISCONNECTED_FROM_A_GAME_SERVER(server.addressKey());
    server.clearFrames();
    ConnectionEventDispatcher::dispatch_LOGGED_IN(std::make_shared<LoggedInResponse>());
    ASSERT_TRUE(waitFor([&] { return receipts().size() == 1; }));
    // The very same receipt must go out again, so that the server can recognise the purchase.
    EXPECT_EQ(receipts()[0], receipt);
    // As on Android, a refusal also retires the purchase and shows the error alert.
    fulfilReply(false, 0);
    ASSERT_TRUE(waitFor([&] { return kept() == 0; }));
    EXPECT_EQ(alerts().last(), Loc("Error") + ": " + Loc("Monetize_ErrorWithPurchase"));
}

} // namespace
