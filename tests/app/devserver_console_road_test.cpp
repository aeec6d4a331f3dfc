// What the dev server's console makes happen, seen through the whole client as
// scripts/run shows it: a shutdown announced (the header's icon, its dialog, and
// a room tournament refused for starting into it), and the rooms' own limits on
// the games a host adds.
#include "DevServerRoadFixture.h"

#include "Loc.h"
#include "constants/LobbyDialogMessage.h"
#include "util/Utils.h"
#include "view/dialog/LobbyDialog.h"
#include "view/dialog/dailyBonus/DailyBonusDialog.h"
#include "view/dialog/tournament/RegisterUnregisterDialog.h"
#include "view/lobby/sng/SNGLongPressDialog.h"
#include "view/lobby/store/InsufficientGoldDialog.h"
#include "models/LocalPlayer.h"
#include "network/ServerConnectionManager.h"
#include "view/misc/scheduledShutdown/ScheduledShutdownDialog.h"
#include "view/privateRoom/dialogs/create/PRAddRingGame.h"
#include "view/privateRoom/dialogs/create/TourneyForm.h"

#include <QDateTime>
#include <QQuickItem>

using namespace felt;
using namespace felt::test;

namespace {

class DevConsoleRoad : public DevServerRoad {
protected:
    // The text of the newest server message pop-up.
    QString lobbyDialogText()
    {
        auto* d = popupWhen<LobbyDialog>([](LobbyDialog* d) { return !d->message().isEmpty(); });
        return d ? d->message() : QString();
    }
    // The host's add form of that kind, loaded, from its tool.
    template <class Form>
    Form* openForm(PRLobbyScreen* lobby, const char* tool, const char* formTag, const char* loadedState)
    {
        lobby->runTool(QString::fromLatin1(tool));
        if (!waitFor([&] { return tag() == QLatin1String(formTag); }))
            return nullptr;
        Form* form = current<Form>();
        if (!form || !waitFor([&] { return form->currentStateVesk() == QLatin1String(loadedState); }))
            return nullptr;
        return form;
    }
};

// "shutdown 30": the lobby's header shows the update icon at once, its dialog the
// announced time and downtime; a room tournament set to start in 45 minutes is
// refused with that dialog, one in 2 hours is added.
TEST_F(DevConsoleRoad, AnAnnouncedShutdownShowsItsIconItsDialogAndRefusesATournamentStartingIntoIt)
{
    PRLobbyScreen* lobby = nullptr;
    ASSERT_NO_FATAL_FAILURE(openHostedRoom(lobby));
    EXPECT_FALSE(visibleIn(ScreenManager::instance()->currentScreen(), QStringLiteral("shutdownWidget")));
    const double before = double(QDateTime::currentMSecsSinceEpoch());
    EXPECT_TRUE(game.command(QStringLiteral("shutdown 30")).startsWith("a shutdown is announced"));
    ASSERT_GE(game.shutdownAt(), before + 30 * 60e3);

    QQuickItem* icon = nullptr;
    ASSERT_TRUE(waitFor([&] { return (icon = visibleIn(ScreenManager::instance()->currentScreen(), QStringLiteral("shutdownWidget"))); }));
    scene.click(icon);
    auto* dialog = popupWhen<ScheduledShutdownDialog>([](ScheduledShutdownDialog* d) { return d->currentStateVesk() == "loaded"; });
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isShutdownScheduled());
    EXPECT_EQ(dialog->shutdownStartsString(), Utils::getLocaleDateString(game.shutdownAt()));
    EXPECT_EQ(dialog->maintenanceEstimateString().trimmed(), QStringLiteral("30 mins")); // 15 minutes down, 15 of maintenance
    settle();
    scene.save(QStringLiteral("devserver_console_1_shutdown_dialog"));
    PopupManager::instance()->removeAllPopUps();
    settle();

    auto* mtt = openForm<PRAddMTT>(lobby, "host_addTournament", "PRAddMTT 2 1001", "mainState");
    ASSERT_TRUE(mtt);
    mtt->setField("t_nameInput", "Dev Late Major");
    mtt->setField("t_descInput", "Deep stacks");
    mtt->setField("buyInInput", "20");
    mtt->setField("startHourInput", 0);
    mtt->setField("startMinInput", TourneyForm::START_TOURNAMENT_MIN_AC().indexOf(45));
    mtt->addButton_triggeredHandler();
    ASSERT_TRUE(popupWhen<ScheduledShutdownDialog>([](ScheduledShutdownDialog* d) { return d->isShutdownScheduled(); }));
    EXPECT_EQ(tag(), "PRAddMTT 2 1001") << "the form stays, for another start";
    EXPECT_EQ(mtt->currentStateVesk(), "mainState");
    settle();
    scene.save(QStringLiteral("devserver_console_2_tournament_into_the_shutdown"));
    PopupManager::instance()->removeAllPopUps();
    mtt->setField("startHourInput", 2);
    mtt->addButton_triggeredHandler();
    ASSERT_TRUE(waitFor([&] { return tag() == "PRLobbyScreen: 2|1001"; }));
    PopupManager::instance()->removeAllPopUps();

    // Taken back: the icon goes.
    game.command(QStringLiteral("shutdown off"));
    ASSERT_TRUE(waitFor([&] { return !visibleIn(ScreenManager::instance()->currentScreen(), QStringLiteral("shutdownWidget")); }));
}

// What the rooms take from a host: no tournament fee above its buy-in, at most
// four ring tables in a room; beyond, the form says why.
TEST_F(DevConsoleRoad, TheRoomsLimitsOnNewGamesAreRefusedWithTheirReasons)
{
    PRLobbyScreen* lobby = nullptr;
    ASSERT_NO_FATAL_FAILURE(openHostedRoom(lobby));

    auto* sng = openForm<PRAddSNG>(lobby, "host_addSNG", "PRAddSNG 2 1001", "mainState");
    ASSERT_TRUE(sng);
    sng->setField("t_nameInput", "Dev Dear Turbo");
    sng->setField("t_descInput", "Too dear");
    sng->setField("buyInInput", "5");
    sng->setField("maxPlayersInput", "6");
    sng->setField("payoutListInput", "65, 35");
    sng->setField("feeInput", "6");
    sng->addButton_triggeredHandler();
    EXPECT_EQ(lobbyDialogText(), LobbyDialogMessage::getMessage(LobbyDialogMessage::createTourney__constraint__buyinFee));
    EXPECT_EQ(tag(), "PRAddSNG 2 1001");
    settle();
    scene.save(QStringLiteral("devserver_console_3_sng_refused"));
    PopupManager::instance()->removeAllPopUps();
    sng->close();
    ASSERT_TRUE(waitFor([&] { return tag() == "PRLobbyScreen: 2|1001"; }));

    auto* mtt = openForm<PRAddMTT>(lobby, "host_addTournament", "PRAddMTT 2 1001", "mainState");
    ASSERT_TRUE(mtt);
    mtt->setField("t_nameInput", "Dev Dear Major");
    mtt->setField("t_descInput", "Too dear");
    mtt->setField("buyInInput", "20");
    mtt->setField("feeInput", "25");
    mtt->addButton_triggeredHandler();
    EXPECT_EQ(lobbyDialogText(), LobbyDialogMessage::getMessage(LobbyDialogMessage::createTourney__constraint__buyinFeeMTT));
    PopupManager::instance()->removeAllPopUps();
    mtt->close();
    ASSERT_TRUE(waitFor([&] { return tag() == "PRLobbyScreen: 2|1001"; }));

    // The Home Game has one table: three more are taken, the fifth is refused.
    ASSERT_TRUE(waitFor([&] { return lobby->tablesNum() == 1; }));
    for (int n = 2; n <= 5; ++n) {
        auto* form = openForm<PRAddRingGame>(lobby, "host_addRingGame", "PRAddRingGame 2 1001", "scrollerCon");
        ASSERT_TRUE(form);
        find("tableNameInput")->setProperty("text", QStringLiteral("Dev Table %1").arg(n));
        find("smallBlindInput")->setProperty("text", QStringLiteral("1"));
        find("bigBlindInput")->setProperty("text", QStringLiteral("2"));
        settle();
        form->add();
        if (n < 5) {
            ASSERT_TRUE(waitFor([&] { return tag() == "PRLobbyScreen: 2|1001" && lobby->tablesNum() == n; }));
            PopupManager::instance()->removeAllPopUps();
            continue;
        }
        EXPECT_EQ(lobbyDialogText(), LobbyDialogMessage::getMessage(LobbyDialogMessage::createRingGame__constraint_maxTables_PrivateRoom));
        EXPECT_EQ(tag(), "PRAddRingGame 2 1001");
        settle();
        scene.save(QStringLiteral("devserver_console_4_fifth_table_refused"));
    }
    EXPECT_EQ(lobby->tablesNum(), 4);
}

} // namespace

namespace {

// The daily bonus is paid at the dev server's first login of the day.
class DevBonusRoad : public DevConsoleRoad {
protected:
    void SetUp() override
    {
        DevConsoleRoad::SetUp();
        game.accounts().setDailyBonusAtLogin(true);
    }
    double& wallet(bool gold) { return gold ? game.accounts().wallets().of(account.playerID).gold : game.accounts().wallets().of(account.playerID).chips; }
};

// The day's first login brings the daily bonus, shown in its pop-up and paid
// into the account; the day's next login brings none, the console's "bonus" one more.
TEST_F(DevBonusRoad, TheDaysFirstLoginPaysTheDailyBonus)
{
    ASSERT_NO_FATAL_FAILURE(startToHome(false));
    ASSERT_NO_FATAL_FAILURE(logInFromHome(account.user, account.password));
    auto* bonus = popupWhen<DailyBonusDialog>([](DailyBonusDialog* d) { return !d->rewards().isEmpty(); });
    ASSERT_TRUE(bonus);
    QStringList lines;
    for (const QVariant& r : bonus->rewards())
        lines << r.toMap().value("currencyString").toString();
    EXPECT_EQ(lines, (QStringList { LocArg("ChipsX", { "500" }), LocArg("GoldX", { "1" }) }));
    EXPECT_DOUBLE_EQ(wallet(false), 5000 + 500);
    EXPECT_DOUBLE_EQ(wallet(true), 100 + 1);
    settle();
    scene.save(QStringLiteral("devserver_console_5_daily_bonus"));
    PopupManager::instance()->removeAllPopUps();

    // Logged out (as the drawer's confirmed logout does) and in again the same day: nothing more.
    ServerConnectionManager::logOutAllConnections();
    ASSERT_TRUE(waitFor([&] { return !LocalPlayer::isLoggedIn && tag() == "HomeScreen"; }));
    PopupManager::instance()->removeAllPopUps();
    settle();
    ASSERT_NO_FATAL_FAILURE(logInFromHome(account.user, account.password));
    ASSERT_TRUE(waitFor([] { return LocalPlayer::isLoggedIn; }));
    waitFor([] { return false; }, 1000);
    EXPECT_FALSE(newestPopup<DailyBonusDialog>());
    EXPECT_DOUBLE_EQ(wallet(false), 5500);

    EXPECT_TRUE(game.command(QStringLiteral("bonus")).startsWith("the daily bonus is paid"));
    ASSERT_TRUE(popupWhen<DailyBonusDialog>([](DailyBonusDialog* d) { return !d->rewards().isEmpty(); }));
    EXPECT_DOUBLE_EQ(wallet(false), 6000);
}

// A room tournament's entry costs the room's gold (2 in the Home Game): with
// one gold left ("gold 1"), registering brings the insufficient-gold notice.
TEST_F(DevConsoleRoad, ARoomTournamentEntryShortOfGoldBringsTheNotice)
{
    PRLobbyScreen* lobby = nullptr;
    ASSERT_NO_FATAL_FAILURE(openHostedRoom(lobby));
    EXPECT_EQ(game.command(QStringLiteral("gold 1")), "the account holds 1 gold");
    ASSERT_TRUE(waitFor([&] { return lobby->sngsNum() == 1; }));
    lobby->sngLongPressed(0);
    auto* detail = popupWhen<SNGLongPressDialog>([](SNGLongPressDialog* d) { return d->currentStateVesk() == "loaded"; });
    ASSERT_TRUE(detail);
    detail->registerClicked();
    auto* entry = popupWhen<RegisterUnregisterDialog>([](RegisterUnregisterDialog* d) { return d->registerVisible(); });
    ASSERT_TRUE(entry);
    QQuickItem* view = nullptr;
    ASSERT_TRUE(popupWhen<RegisterUnregisterDialog>([](RegisterUnregisterDialog*) { return true; }, &view));
    tapNamed(QStringLiteral("registerButton"), view);
    auto* notice = popupWhen<InsufficientGoldDialog>([](InsufficientGoldDialog* d) { return !d->message().isEmpty(); });
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->message(), LocArg("InsufficientGoldTourney", { "1", "2" }));
    EXPECT_DOUBLE_EQ(game.accounts().wallets().of(account.playerID).gold, 1);
    settle();
    scene.save(QStringLiteral("devserver_console_6_tournament_short_of_gold"));
}

} // namespace
