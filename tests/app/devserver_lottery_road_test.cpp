// The lottery's money and the host's delete as scripts/run shows them, tapped
// through the whole client against the dev game server: chips put on a game
// come from the account, stay on it over a lost connection (the reconnect
// reopens the game) and are back on the account after leaving, and the host
// shuts his game down from its payout table.
#include "DevServerRoadFixture.h"

#include "Loc.h"
#include "controllers/LobbyFactory.h"
#include "events/EventListener.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/SLOT_LOTTO_CASHOUT_Response.h"
#include "models/SlotLotto_GameModel.h"
#include "view/lobby/LobbyScreen.h"
#include "view/lobby/slotLotto/SlotLottoTableView.h"
#include "view/lobby/slotLotto/dialogs/SlotLotto_AddCurrencyDialog.h"
#include "view/lobby/slotLotto/dialogs/SlotLotto_LongPressDialog.h"

using namespace felt;
using namespace felt::test;

namespace {

class DevServerLotteryRoad : public DevServerRoad {
protected:
    QQuickItem* screenItem(const char* name) const
    {
        return ScreenManager::instance()->currentScreen()->property(name).value<QQuickItem*>();
    }
    // The public lobby, its balances in and its Main tab shown.
    LobbyScreen* openPublicLobby()
    {
        scene.click(find("publicLobbyButton"));
        LobbyScreen* lobby = nullptr;
        EXPECT_TRUE(waitFor([&] {
            lobby = current<LobbyScreen>();
            return lobby && lobby->isMiniStatsLoaded();
        }));
        return lobby;
    }
    QString chipsOnTheMainTab()
    {
        tapNamed(QStringLiteral("tab_Main"));
        scene.window->grabWindow();
        return textOf(visibleIn(ScreenManager::instance()->currentScreen(), QStringLiteral("balance_Chips")));
    }
    // A lottery game of the lobby's Lottery tab, opened by its row, once its amount is in.
    SlotLottoTableView* openGame(LobbyScreen* lobby, const QString& name)
    {
        tapNamed(QStringLiteral("tab_Lottery"));
        const auto& rows = LobbyFactory::getLobby(1, -1)->slotLotto.rows();
        int row = -1;
        for (int i = 0; i < lobby->slotLottoGames()->count(); ++i)
            if (const auto r = rows.value(lobby->slotLottoGames()->sourceRowOf(i)); r && r->tableName == name)
                row = i;
        EXPECT_GE(row, 0) << name.toStdString();
        lobby->slotLottoTapped(row);
        SlotLottoTableView* view = nullptr;
        EXPECT_TRUE(waitFor([&] {
            view = current<SlotLottoTableView>();
            return view && (view->currentStateVesk() == "NO_CURRENCY" || view->currentStateVesk() == "ENTER_WAGERS");
        }));
        return view;
    }
    // The add-currency dialog from the header's icon: what the account has, then the amount typed.
    double addToTheGame(const QString& amount)
    {
        scene.click(screenItem("addCurrencyIcon"));
        QQuickItem* dialog = nullptr;
        auto* logic = popupWhen<SlotLotto_AddCurrencyDialog>([](auto* d) { return d->isLoaded(); }, &dialog);
        if (!logic || !dialog)
            return -1;
        const double available = logic->maxAddAmount();
        dialog->property("addInput").value<QQuickItem*>()->setProperty("text", amount);
        scene.window->grabWindow();
        scene.click(dialog->property("okButton").value<QQuickItem*>());
        return available;
    }
    // The host adds "Home Lines" from the Host tab; games: how many the room had.
    void addAGame(PRLobbyScreen* lobby, int& games)
    {
        ASSERT_TRUE(waitFor([&] { return lobby->currentStateVesk() == "lobbyGroup"; }));
        games = lobby->slotLottoGamesNum();
        tapNamed(QStringLiteral("tab_Host"));
        tapNamed(QStringLiteral("host_addSlotLotto"));
        ASSERT_TRUE(waitFor([&] { return tag() == "PRAddSlotLottoGame 2 1001"; }));
        QObject* form = ScreenManager::logicOf(ScreenManager::instance()->currentScreen());
        ASSERT_TRUE(waitFor([&] { return form->property("currentStateVesk").toString() == "loaded"; }));
        for (const auto& [name, text] :
            { std::pair { "tableNameInput", "Home Lines" }, { "minBetInput", "1" }, { "maxBetInput", "50" } })
            find(name)->setProperty("text", QString::fromLatin1(text));
        ASSERT_TRUE(QMetaObject::invokeMethod(form, "add"));
        ASSERT_TRUE(waitFor([&] { return tag() == "PRLobbyScreen: 2|1001" && lobby->slotLottoGamesNum() == games + 1; }));
        PopupManager::instance()->removeAllPopUps();
    }
    // The host's payout table open: he is told he is the host; its delete confirmed.
    void deleteFromThePayouts(PRLobbyScreen* lobby, int games)
    {
        QQuickItem* dialog = nullptr;
        auto* payouts = popupWhen<SlotLotto_LongPressDialog>([](auto* d) { return d->currentStateVesk() == "loaded"; }, &dialog);
        ASSERT_TRUE(payouts && dialog);
        EXPECT_TRUE(payouts->isHost());
        QQuickItem* remove = dialog->property("deleteIcon").value<QQuickItem*>();
        ASSERT_TRUE(remove && remove->isVisible());
        scene.window->grabWindow();
        scene.save(QStringLiteral("devserver_lottery_3_host_payouts"));
        scene.click(remove);
        ASSERT_TRUE(waitFor([] { return !alerts().isEmpty(); }));
        EXPECT_EQ(alerts().first(), Loc("DeleteGame") + ": " + Loc("ConfirmShutdownAndDeleteSlotLottoGame"));
        press(topAlert(), 0);
        // The room's Lottery tab loses the game.
        ASSERT_TRUE(waitFor([&] { return lobby->slotLottoGamesNum() == games; }));
        EXPECT_EQ(felt::test::popupsOf("SlotLotto_LongPressDialogView"), 0);
    }
    // The connection lost: the alert, the location gate again, and home, where the
    // client logs the new connection in with the account it still holds.
    void loseTheConnectionAndLogInAgain()
    {
        const felt::test::ShownScreens shown;
        game.dropConnections();
        ASSERT_TRUE(waitFor([&] { return shown.has("GPSPermissionCheckScreen"); }));
        ASSERT_TRUE(waitFor([] { return !alerts().isEmpty(); }));
        EXPECT_EQ(alerts().first(), Loc("ConnectionLost") + ": " + Loc("ConnectionLostMessage"));
        PopupManager::instance()->removeAllPopUps();
        passLocationGate();
        ASSERT_TRUE(waitFor([&] { return shown.has("HomeScreen"); }));
        ASSERT_TRUE(waitFor([] { return ServerConnectionManager::getAnyLoggedInConnection() != nullptr; }));
        PopupManager::instance()->removeAllPopUps();
        settle();
    }
};

TEST_F(DevServerLotteryRoad, AGameLeftHasItsChipsBackOnTheAccountAndALostConnectionComesBackToIt)
{
    startAndLogIn();
    LobbyScreen* lobby = openPublicLobby();
    ASSERT_TRUE(lobby);
    EXPECT_EQ(chipsOnTheMainTab(), "5,000");

    // 100 of the account's 5,000 chips onto the game.
    SlotLottoTableView* view = openGame(lobby, QStringLiteral("Lucky Five"));
    ASSERT_TRUE(view);
    EXPECT_EQ(view->currentStateVesk(), "NO_CURRENCY");
    EXPECT_DOUBLE_EQ(addToTheGame(QStringLiteral("100")), 5000);
    ASSERT_TRUE(waitFor([&] { return view->currentStateVesk() == "ENTER_WAGERS"; }));
    scene.save(QStringLiteral("devserver_lottery_1_chips_on_the_game"));

    // The connection goes with the chips on the game: they wait there, and at
    // the reconnect the server returns him to the game, where he can draw on.
    ASSERT_NO_FATAL_FAILURE(loseTheConnectionAndLogInAgain());
    ASSERT_TRUE(waitFor([&] {
        view = current<SlotLottoTableView>();
        return view && view->currentStateVesk() == "ENTER_WAGERS";
    }));
    EXPECT_EQ(view->getTableName(), "Lucky Five");
    settle();
    scene.save(QStringLiteral("devserver_lottery_1_game_back_at_the_reconnect"));

    // Leaving cashes out: the server says so and the account has its chips again.
    EXPECT_DOUBLE_EQ(addToTheGame(QStringLiteral("50")), 4900);
    ASSERT_TRUE(waitFor([&] { return view->currentStateVesk() == "ENTER_WAGERS"; }));
    std::shared_ptr<SLOT_LOTTO_CASHOUT_Response> cashout;
    EventListener heard;
    heard.bindTyped<std::shared_ptr<SLOT_LOTTO_CASHOUT_Response>>(LobbyEventDispatcher::SLOT_LOTTO_CASHOUT,
        [&](const std::shared_ptr<SLOT_LOTTO_CASHOUT_Response>& r) { cashout = r; });
    LobbyEventDispatcher::addListener(&heard);
    // A desktop's Escape asks what the close X asks; No keeps the game.
    ASSERT_TRUE(scene.pressEscape()) << "the game screen took no key";
    ASSERT_TRUE(waitFor([] { return topAlert() != nullptr; }));
    press(topAlert(), 1);
    ASSERT_TRUE(waitFor([] { return topAlert() == nullptr; }));
    EXPECT_EQ(current<SlotLottoTableView>(), view);
    scene.click(screenItem("closeIcon"));
    ASSERT_TRUE(waitFor([] { return topAlert() != nullptr; }));
    press(topAlert(), 0);
    ASSERT_TRUE(waitFor([&] { return cashout != nullptr; }));
    LobbyEventDispatcher::removeListener(&heard);
    EXPECT_EQ(cashout->roomTypeID, 1);
    EXPECT_EQ(cashout->slotLottoGameID, 501);
    // Back where the reconnect left him (home): the lobby's Main tab says the chips are back.
    ASSERT_TRUE(waitFor([&] { return current<SlotLottoTableView>() == nullptr; }));
    if (!current<LobbyScreen>()) {
        ASSERT_TRUE(openPublicLobby());
    }
    EXPECT_TRUE(waitFor([&] { return chipsOnTheMainTab() == "5,000"; }));
    scene.save(QStringLiteral("devserver_lottery_2_chips_back"));
}

// The host's game in his room: its payout table (the game screen's payout
// button) tells him he is the host and offers to shut the game down.
TEST_F(DevServerLotteryRoad, TheHostDeletesHisGameFromItsPayoutTable)
{
    PRLobbyScreen* lobby = nullptr;
    ASSERT_NO_FATAL_FAILURE(openHostedRoom(lobby));
    ASSERT_TRUE(waitFor([&] { return lobby->currentStateVesk() == "lobbyGroup"; }));
    int games = 0;
    ASSERT_NO_FATAL_FAILURE(addAGame(lobby, games));

    tapNamed(QStringLiteral("tab_Lottery"));
    lobby->slotLottoTapped(games);
    SlotLottoTableView* view = nullptr;
    ASSERT_TRUE(waitFor([&] {
        view = current<SlotLottoTableView>();
        return view && view->currentStateVesk() == "NO_CURRENCY";
    }));
    EXPECT_EQ(view->getTableName(), "Home Lines");
    scene.click(screenItem("payoutInfoButton"));
    ASSERT_NO_FATAL_FAILURE(deleteFromThePayouts(lobby, games));
}

// The same from a long press on the game's row in the room lobby.
TEST_F(DevServerLotteryRoad, TheHostDeletesHisGameFromItsRowsLongPress)
{
    PRLobbyScreen* lobby = nullptr;
    ASSERT_NO_FATAL_FAILURE(openHostedRoom(lobby));
    int games = 0;
    ASSERT_NO_FATAL_FAILURE(addAGame(lobby, games));
    tapNamed(QStringLiteral("tab_Lottery"));
    QQuickItem* row = nullptr;
    ASSERT_TRUE(waitFor([&] {
        QList<QQuickItem*> names;
        felt::test::collectVisible(ScreenManager::instance()->currentScreen(), QStringLiteral("tableName"), names);
        for (QQuickItem* n : names)
            if (textOf(n) == "Home Lines")
                row = n;
        return row != nullptr;
    }));
    scene.window->grabWindow();
    scene.longPress(row);
    settle();
    EXPECT_FALSE(current<SlotLottoTableView>()) << "a long press opens no game";
    ASSERT_NO_FATAL_FAILURE(deleteFromThePayouts(lobby, games));
}

} // namespace
