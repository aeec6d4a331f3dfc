// The store as scripts/run shows it, tapped through the whole client against the
// dev game server: the public lobby's Main tab shows the account's balances and
// its three buttons, chips bought with gold show in the new balance, a ruby
// cash-out joins its history, and the gold store says a desktop can't buy.
#include "DevServerRoadFixture.h"

#include "Loc.h"
#include "models/RubyCashoutHistoryModel.h"
#include "platform/billing/BillingService.h"
#include "view/lobby/LobbyScreen.h"
#include "view/lobby/store/BuyPlayMoneyWithGoldDialog.h"
#include "view/lobby/store/GetMoreGoldAndroid.h"
#include "view/lobby/store/RubyCashoutHistory.h"
#include "view/lobby/store/RubyCashoutRequestDialog.h"
#include "view/lobby/store/RubyScreen.h"

using namespace felt;
using namespace felt::test;

namespace {

class DevServerStoreRoad : public DevServerRoad {
protected:
    // Logged in, the public lobby: the balances bring its Main tab, which is tapped.
    LobbyScreen* openMainTab()
    {
        startAndLogIn();
        scene.click(find("publicLobbyButton"));
        LobbyScreen* lobby = nullptr;
        EXPECT_TRUE(waitFor([&] {
            lobby = current<LobbyScreen>();
            return lobby && lobby->isMiniStatsLoaded();
        }));
        scene.window->grabWindow(); // a frame lays the new tab out
        if (QQuickItem* main = visibleIn(ScreenManager::instance()->currentScreen(), QStringLiteral("tab_Main")))
            scene.click(main);
        EXPECT_TRUE(lobby && waitFor([&] { return lobby->currentStateVesk() == "mainGroup"; }));
        scene.window->grabWindow();
        return lobby;
    }
    QString balance(const char* currency) const
    {
        return textOf(visibleIn(ScreenManager::instance()->currentScreen(), QStringLiteral("balance_") + currency));
    }
    // A control of a dialog: its own, or the base's by its alias (OK, Cancel, close X).
    void tap(QQuickItem* root, const char* name)
    {
        QQuickItem* item = visibleIn(root, QString::fromLatin1(name));
        if (!item)
            item = root->property(name).value<QQuickItem*>();
        ASSERT_TRUE(item) << name;
        scene.window->grabWindow();
        scene.click(item);
    }
};

TEST_F(DevServerStoreRoad, ChipsBoughtWithGoldShowInTheLobbysNewBalance)
{
    LobbyScreen* lobby = openMainTab();
    ASSERT_TRUE(lobby);
    EXPECT_EQ(balance("Chips"), "5,000");
    EXPECT_EQ(balance("Gold"), "100");
    EXPECT_EQ(balance("Rubies"), "180");
    for (const char* button : { "getMoreGoldButton", "getMoreChipsButton", "getMoreRubiesButton" })
        EXPECT_TRUE(visibleIn(ScreenManager::instance()->currentScreen(), QString::fromLatin1(button))) << button;
    scene.save(QStringLiteral("devserver_store_1_main_tab"));

    tap(ScreenManager::instance()->currentScreen(), "getMoreChipsButton");
    QQuickItem* dialog = nullptr;
    auto* buy = popupWhen<BuyPlayMoneyWithGoldDialog>([](auto* d) { return d->view() == "buy"; }, &dialog);
    ASSERT_TRUE(buy && dialog);
    // The rate and the gold of the account: 1,000 chips a gold, 100 gold.
    EXPECT_DOUBLE_EQ(buy->goldAvailable(), 100);
    EXPECT_DOUBLE_EQ(buy->playMoney(), 1000);
    visibleIn(dialog, QStringLiteral("buyPlayMoneyInput"))->setProperty("text", QStringLiteral("2000"));
    tap(dialog, "confirmButton");
    ASSERT_EQ(buy->view(), "confirm");
    scene.save(QStringLiteral("devserver_store_2_chips_confirm"));
    tap(dialog, "okButton");
    ASSERT_TRUE(waitFor([] { return !alerts().isEmpty(); }));
    EXPECT_EQ(alerts(), QStringList({ Loc("Success") + ": " + LocArg("BuyChipsWithGoldErrorSuccess", { "2,000" }) }));
    // The purchase's balance refresh reaches the lobby.
    ASSERT_TRUE(waitFor([&] { return balance("Chips") == "7,000" && balance("Gold") == "98"; }));
    press(topAlert(), 0);
    settle();
    scene.save(QStringLiteral("devserver_store_3_new_balance"));
}

TEST_F(DevServerStoreRoad, ARubyCashoutAndItsHistory)
{
    ASSERT_TRUE(openMainTab());
    tap(ScreenManager::instance()->currentScreen(), "getMoreRubiesButton");
    ASSERT_TRUE(waitFor([&] { return current<RubyScreen>(); }));
    tap(ScreenManager::instance()->currentScreen(), "requestCashoutButton");
    QQuickItem* dialog = nullptr;
    auto* cashout = popupWhen<RubyCashoutRequestDialog>([](auto* d) { return d->currentStateVesk() == "loaded"; }, &dialog);
    ASSERT_TRUE(cashout && dialog);
    EXPECT_DOUBLE_EQ(cashout->availableRubies(), 180);
    EXPECT_DOUBLE_EQ(cashout->minCashoutConstraint(), 50);
    visibleIn(dialog, QStringLiteral("amountInput"))->setProperty("text", QStringLiteral("60"));
    visibleIn(dialog, QStringLiteral("emailInput"))->setProperty("text", QStringLiteral("anna@example.org"));
    tap(dialog, "cashoutButton");
    ASSERT_TRUE(waitFor([&] { return cashout->currentStateVesk() == "response"; }));
    EXPECT_EQ(cashout->responseMessage(), Loc("RubiesCashoutResponse__Success"));
    scene.save(QStringLiteral("devserver_store_4_ruby_cashout"));
    PopupManager::instance()->removeAllPopUps();
    settle();

    // The history: the new request pending on top of the two settled ones.
    tap(ScreenManager::instance()->currentScreen(), "cashoutHistoryButton");
    RubyCashoutHistory* history = nullptr;
    ASSERT_TRUE(waitFor([&] {
        history = current<RubyCashoutHistory>();
        return history && history->currentStateVesk() == "state1" && history->listCollection()->count() == 3;
    }));
    std::shared_ptr<RubyCashoutHistoryModel> newest;
    for (int i = 0; i < history->listCollection()->count(); ++i)
        if (const auto r = history->listCollection()->at(i); !newest || r->requestDate > newest->requestDate)
            newest = r;
    ASSERT_TRUE(newest);
    EXPECT_DOUBLE_EQ(newest->amount, 60);
    EXPECT_EQ(newest->approvalDate, 0);
    EXPECT_EQ(newest->denyDate, 0);
    EXPECT_EQ(newest->contactInfo, "anna@example.org");
    scene.window->grabWindow();
    scene.save(QStringLiteral("devserver_store_5_ruby_history"));
}

TEST_F(DevServerStoreRoad, TheGoldStoreSaysADesktopCannotBuy)
{
    billing::BillingService::setInstance(nullptr); // the build's own: a desktop has no store
    ASSERT_TRUE(openMainTab());
    tap(ScreenManager::instance()->currentScreen(), "getMoreGoldButton");
    ASSERT_TRUE(waitFor([] { return !alerts().isEmpty(); }));
    EXPECT_EQ(alerts(), QStringList({ Loc("Error") + ": Sorry, this device is not authorised to make purchases." }));
    scene.save(QStringLiteral("devserver_store_6_gold_not_supported"));
    // The store closes back to the lobby, whose balances are asked for again.
    ASSERT_TRUE(waitFor([&] { return current<LobbyScreen>() != nullptr; }));
    press(topAlert(), 0);
    settle();
    EXPECT_EQ(balance("Gold"), "100");
}

} // namespace
