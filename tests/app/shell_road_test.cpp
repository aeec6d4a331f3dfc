// The start-up road end to end, offscreen with the real QML: language chooser,
// location gate on a scripted location, connecting over loopback, home, login.
#include "AppRoadFixture.h"

#include "support/ScriptedGameServer.h"
#include "support/ServerListServer.h"

#include "Loc.h"
#include "PHPConstants.h"
#include "wire/WireReader.h"
#include "customBootstrap/BackgroundCleanupManager.h"
#include "customBootstrap/CustomBootstrap.h"
#include "dravik/gps/GPSManager.h"
#include "events/ConnectionEventDispatcher.h"
#include "constants/Move.h"
#include "events/LobbyEventDispatcher.h"
#include "models/LocalPlayer.h"
#include "network/GameServerNetwork.h"
#include "network/ServerConnection.h"
#include "network/ServerConnectionManager.h"
#include "network/Backoff.h"
#include "network/Timing.h"
#include "platform/AppLifecycle.h"
#include "platform/location/ScriptedLocationBackend.h"
#include "dravik/oneSignal/PushNotificationManager.h"
#include "platform/push/ScriptedPushBackend.h"
#include "util/LocalizationHelper.h"
#include "view/helpers/PopupManager.h"
#include "view/HomeScreen.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/localization/LanguageScreen.h"

#include <QSignalSpy>
#include <QTcpServer>

using namespace felt;
using felt::test::PayloadBuilder;
using felt::test::ScriptedGameServer;
using felt::test::alerts;
using felt::test::loggedInAs;
using felt::test::loginHash;
using felt::test::loginHashOf;
using felt::test::AppRoadTest;
using felt::test::press;
using felt::test::findIn;
using felt::test::topAlert;
using felt::test::ServerListServer;

namespace {

// The whole client in its window: scripted location, loopback servers.
class ShellRoad : public AppRoadTest {
protected:
    // The order matters: the server must be listening before its port can be put in the list, and
    // its greeting must be scripted before the root shows and the client can connect. If listen()
    // fails, the fatal failure makes gtest skip the test body.
    void SetUp() override
    {
        AppRoadTest::SetUp();
        ASSERT_TRUE(game.listen());
        listOneServer(7, "Felt 1", game.port());
        greetWithSalts(game);
        showRoot();
    }
    // Gives an empty string when the current screen has no status label, so a comparison fails
    // with a readable message instead of dereferencing null.
    QString status() const
    {
        QQuickItem* l = find("statusLabel");
        return l ? l->property("text").toString() : QString();
    }
    void passStartToHome() { startToHome(); }

    // A member rather than a local of SetUp, so it is still there when TearDown runs. gtest builds
    // a new fixture for each test, so connection indexes start at 0 every time.
    ScriptedGameServer game;
};

// Walks the whole road once and checks the order of the messages at two points: the introduction
// sent on connecting, and the queries sent after the login. The other tests take this road through
// a helper and look at one branch of it.
TEST_F(ShellRoad, StartToHomeThenLoginSendsThePerLoginQueries)
{
    // The gate's countdown and the location reports are read at exact times.
    useManualClock();
    EXPECT_EQ(tag(), "LanguageScreen");
    EXPECT_EQ(ScreenManager::instance()->spinnerCount(), 0);
    scene.save(QStringLiteral("road_1_language"));

    // Picking French switches the chooser's texts at once.
    auto* picker = find("picker");
    ASSERT_TRUE(picker);
    // Kept to be compared with the title after the switch, so the test doesn't depend on the
    // wording of either language.
    const QString englishTitle = find("titleLabel")->property("text").toString();
    QMetaObject::invokeMethod(ScreenManager::logicOf(ScreenManager::instance()->currentScreen()), "pick", Q_ARG(int, 4));
    settle();
    EXPECT_NE(find("titleLabel")->property("text").toString(), englishTitle);
    // Goes back to entry 0 before confirming, because the language stored by the OK button is
    // expected to be English below.
    QMetaObject::invokeMethod(ScreenManager::logicOf(ScreenManager::instance()->currentScreen()), "pick", Q_ARG(int, 0));
    settle();
    scene.click(find("okButton"));
    settle();
    EXPECT_TRUE(LanguageScreen::IS_SET);
    EXPECT_EQ(LocalPlayer::language_get().value_or(QString()), "English");
    ASSERT_EQ(tag(), "GPSPermissionCheckScreen");

    // Two whole seconds plus 0.05 s to spare, so the second tick of the countdown has passed and
    // the third hasn't; the label then reads 8.
    advance(2.05);
    EXPECT_EQ(status(), LocArg("STARTING_LOCATION_UPDATES_X", { "8" }));
    scene.save(QStringLiteral("road_2_location_countdown"));
    // The first coordinate comes back at the end of this test, read out of the location report the
    // server receives.
    location.sendFix(48.85, 2.35);
    settle();
    ASSERT_TRUE(waitFor([&] { return tag() == "HomeScreen"; }));
    scene.save(QStringLiteral("road_3_home_logged_out"));

    // The introduction went out on the connection.
    ASSERT_TRUE(game.waitForMessage(13005));
    QList<qint32> ids;
    // Location reports (138) follow the clock and could land between the other messages, so they
    // are left out of the order check, as are the welcome frame and message 8.
    for (const auto& f : game.frames())
        if (!f.welcome && f.messageId() != 8 && f.messageId() != 138)
            ids << f.messageId();
    const QList<qint32> intro{ 133, 59, 37, 47, 48, 49, 13005 };
    // Only the first seven are compared, since more messages may have followed by now. With fewer
    // than seven, mid() returns a shorter list and the check fails without reading past the end.
    EXPECT_EQ(ids.mid(0, 7), intro);
    EXPECT_EQ(find("loggedOutGroup")->isVisible(), true);

    // Login from the dialog with the hash the server expects.
    game.setAutoReply([this](int c, const ScriptedGameServer::Frame& f) {
        // The reply depends on the hash: the right one gets the logged-in message for user 42, any
        // other gets message 4. A client that hashes differently therefore never gets its login,
        // and the wait for isLoggedIn below fails.
        if (f.messageId() == 1) {
            if (loginHashOf(f) == loginHash("anna", "secret"))
                game.sendPayload(c, loggedInAs(42, "Anna"));
            else
                game.sendPayload(c, PayloadBuilder(4).payload());
        }
    });
    scene.click(find("loginGroup"));
    QQuickItem* dialog = PopupManager::instance()->topPopUp();
    // An ASSERT inside a helper only returns from that helper; the wrapper makes its failure end
    // this test too.
    ASSERT_NO_FATAL_FAILURE(fillLogIn(dialog, "anna", "secret"));
    scene.save(QStringLiteral("road_4_login_dialog"));
    scene.click(dialog->findChild<QQuickItem*>("loginButton"));
    ASSERT_TRUE(waitFor([] { return LocalPlayer::isLoggedIn; }));
    // This is the last of the queries expected after the login, so once it is here the ones sent
    // before it on the same connection are here as well, and the list below can be compared.
    ASSERT_TRUE(game.waitForMessage(10113));
    advance(0.2);
    EXPECT_EQ(PopupManager::instance()->count(), 0);
    // The stored name is the one typed, in lower case, while the label below shows the name the
    // server sent, "Anna".
    EXPECT_EQ(LocalPlayer::username, "anna");
    EXPECT_EQ(find("loggedInGroup")->isVisible(), true);
    EXPECT_EQ(find("loggedInGroup")->property("text").toString(), LocArg("LoggedInAsX", { "Anna" }));
    ids.clear();
    // The same filter as before, now without the login request (1) as well. The introduction fills
    // indexes 0 to 6, so the messages after it start at index 7.
    for (const auto& f : game.frames())
        if (!f.welcome && f.messageId() != 138 && f.messageId() != 1 && f.messageId() != 8)
            ids << f.messageId();
    // The home header's shutdown widget asked for the status once home showed.
    EXPECT_EQ(ids.mid(7, 6), (QList<qint32>{ 128, 36, 98, 20, 97, 10113 }));
    scene.save(QStringLiteral("road_5_home_logged_in"));

    // Location reports go out every 3 seconds.
    game.clearFrames();
    // Just past one 3-second interval. The frames were cleared first, so the report found next was
    // sent after the login and carries the user's id.
    advance(3.1);
    ASSERT_TRUE(game.waitForMessage(138));
    const auto gps = game.messages(138).last();
    felt::WireReader in(gps.payload);
    // Fields must be read in the order they were written. The first int is skipped; after it come
    // the user id from the login (42), a flag, and the first coordinate given to sendFix.
    in.readInt();
    EXPECT_EQ(in.readInt(), 42);
    EXPECT_EQ(in.readBool(), true);
    EXPECT_DOUBLE_EQ(in.readDouble(), 48.85);

    // The drawer shows the logged-in header.
    QMetaObject::invokeMethod(root->property("drawerMenu").value<QObject*>(), "show");
    // Real time for the drawer to slide in before its picture is taken.
    QTest::qWait(350);
    scene.save(QStringLiteral("road_6_drawer"));
}

// Losing the only server of a running session must leave nothing behind: no connection, no entry
// in the server list, and the player back at the gate. The alert is not modal, so it doesn't block
// the gate under it.
TEST_F(ShellRoad, ServerLostWhileRunningTearsDownToTheGateWithAnAlert)
{
    passStartToHome();
    // drop(0) addresses a connection by its index, so the server must have accepted it first.
    ASSERT_TRUE(game.waitForConnections(1));
    game.drop(0);
    ASSERT_TRUE(waitFor([&] { return tag() == "GPSPermissionCheckScreen"; }));
    EXPECT_EQ(ServerConnectionManager::getConnections().size(), 0);
    EXPECT_TRUE(GameServerNetwork::GameServers.isEmpty());
    QQuickItem* alert = PopupManager::instance()->topPopUp();
    ASSERT_TRUE(alert);
    EXPECT_FALSE(PopupManager::instance()->isModal(alert));
    scene.save(QStringLiteral("side_server_lost"));
}

TEST_F(ShellRoad, AServerThatFailsSoonAfterEachGreetingIsTriedAfterGrowingPausesUnderOneAlert)
{
    // Two clocks are at work here: this one drives the pauses between connection attempts, in
    // milliseconds, while advance() takes seconds and drives the location reports that open the
    // gate.
    ManualTiming timing;
    Timing::setSource(&timing);
    // With the random part fixed at 0 the pauses are exactly 2000, 4000 and 8000 ms and can be
    // checked to the millisecond.
    Backoff::setRandom([] { return 0.0; });
    passStartToHome();
    const QString lost = Loc(QStringLiteral("ConnectionLost")) + ": " + Loc(QStringLiteral("ConnectionLostMessage"));
    // Lost right after its greeting, the server brings the client back through
    // the gate and the list; its next attempt waits a longer pause each time.
    const auto loseItAndStartOver = [&](int pause) {
        // Connections are numbered in the order they arrive, so the newest is count - 1: index 0
        // in the first round, index 1 in the second. The count includes dropped ones, which is why
        // before + 1 means a new attempt.
        const int before = game.connectionCount();
        game.drop(before - 1);
        ASSERT_TRUE(waitFor([&] { return tag() == "GPSPermissionCheckScreen"; }));
        location.sendFix(48.85, 2.35);
        advance(3.1); // the next location report passes the gate
        ASSERT_TRUE(waitFor([&] {
            // value(0) gives null while the list is still empty, so the wait goes on until a
            // connection exists and has its retry scheduled. Moving the clock before that would
            // not count towards the pause.
            ServerConnection* c = ServerConnectionManager::getConnections().value(0);
            return c && c->isRetryPending();
        })) << tag().toStdString() << " " << ServerConnectionManager::getConnections().size() << " "
            << list.requests().size();
        // Stops one millisecond short of the pause, at 1999 of 2000 in the first round; the single
        // millisecond added below must then bring the attempt.
        timing.advance(pause - 1);
        // That no attempt came can only be shown by giving one real time to arrive over loopback.
        QTest::qWait(100);
        EXPECT_EQ(game.connectionCount(), before) << "tried again before " << pause << " ms";
        timing.advance(1);
        ASSERT_TRUE(game.waitForConnections(before + 1));
        ASSERT_TRUE(waitFor([&] { return tag() == "HomeScreen"; }));
    };
    loseItAndStartOver(2000);
    EXPECT_EQ(alerts(), QStringList({ lost }));
    loseItAndStartOver(4000);
    EXPECT_EQ(alerts(), QStringList({ lost })) << "the outage's one alert, still up";
    // Closed by the player, it doesn't come back while the outage lasts.
    press(topAlert(), 0);
    settle();
    loseItAndStartOver(8000);
    EXPECT_TRUE(alerts().isEmpty());
    // The random source and the time source are global and would carry over into the next test.
    // The connections are reset before the time source is taken away, because the source is a
    // local of this test and ends with it.
    Backoff::setRandom({});
    ServerConnectionManager::reset();
    Timing::setSource(nullptr);
}

TEST_F(ShellRoad, MaintenanceReloadsEveryTenSecondsAndReturnsToTheGate)
{
    ServerListServer::Notices n;
    n.downForMaintenanceMessage = "Back soon: new tables are being installed.";
    // Set before the gate is passed, so the first list the client loads already reports the
    // maintenance.
    list.setJson(ServerListServer::networkJson(false, {}, n));
    ASSERT_NO_FATAL_FAILURE(passLanguageAndLocation(false));
    ASSERT_TRUE(waitFor([&] { return tag() == "DownForMaintenanceScreen"; }));
    ASSERT_TRUE(list.waitForRequests(2));
    // Counted only after the second request, so that the loads made on the way to this screen
    // aren't taken for the periodic reload.
    const int before = list.requests().size();
    settle();
    scene.save(QStringLiteral("side_maintenance"));
    // Half of the ten-second interval: no reload may happen yet. The 5.2 s added below bring the
    // total to 10.2 s, just past it.
    advance(5);
    QTest::qWait(100);
    EXPECT_EQ(list.requests().size(), before);
    // Replaced before the interval ends, so the next reload is the one that finds the server
    // running again.
    list.setJson(ServerListServer::networkJson(true, { { 7, "Felt 1", "127.0.0.1", int(game.port()), "RUNNING" } }));
    advance(5.2);
    // The gate may be passed at once and the client may already be connecting or home when the tag
    // is read, so each screen from the gate onwards counts as having left maintenance.
    ASSERT_TRUE(waitFor([&] { return tag() == "GPSPermissionCheckScreen" || tag() == "ConnectingScreen" || tag() == "HomeScreen"; }));
}

TEST_F(ShellRoad, VersionMismatchEndsOnTheUpdateScreen)
{
    // Scripted while the client is still at the language chooser, so it is in place before the
    // first connection. The last of the three strings, 9.9.9, is the one the update screen is
    // expected to show.
    game.setAutoReply([this](int c, const ScriptedGameServer::Frame& f) {
        if (f.welcome)
            game.sendPayload(c, PayloadBuilder(1).i32(1).str("a").str("b").str("9.9.9").payload());
    });
    ASSERT_NO_FATAL_FAILURE(passLanguageAndLocation(false));
    ASSERT_TRUE(waitFor([&] { return tag() == "UpdateGameRequiredScreen"; }));
    EXPECT_EQ(find("newVersion")->property("value").toString(), "9.9.9");
    scene.save(QStringLiteral("side_update_required"));
}

// Taking the permission away while home is showing has the same result as losing the server: the
// connections go, the gate returns and a pop-up is up.
TEST_F(ShellRoad, LocationLostTearsDownToTheGate)
{
    passStartToHome();
    location.changeAuthorisation(LocationBackend::Authorisation::Denied);
    ASSERT_TRUE(waitFor([&] { return tag() == "GPSPermissionCheckScreen"; }));
    EXPECT_EQ(ServerConnectionManager::getConnections().size(), 0);
    ASSERT_TRUE(PopupManager::instance()->topPopUp());
}

TEST_F(ShellRoad, LogoutWithCodeOneShowsTheAlertOnHome)
{
    passStartToHome();
    ASSERT_TRUE(game.waitForConnections(1));
    // Sent without a login request before it. The client takes the logged-in message as it comes,
    // which spares this test the dialog.
    game.sendPayload(0, loggedInAs(42, "Anna"));
    ASSERT_TRUE(waitFor([] { return LocalPlayer::isLoggedIn; }));
    // Message 6 carries the user id and then the code, here 1. Unlike a lost server it ends only
    // the login: home stays in front, with a single pop-up over it.
    game.sendPayload(0, PayloadBuilder(6).i32(42).i32(1).payload());
    ASSERT_TRUE(waitFor([] { return !LocalPlayer::isLoggedIn; }));
    settle();
    EXPECT_EQ(tag(), "HomeScreen");
    EXPECT_EQ(PopupManager::instance()->count(), 1);
    scene.save(QStringLiteral("side_logged_out_elsewhere"));
}

TEST_F(ShellRoad, WakeUpWithConnectionQueriesAndWithoutTearsDown)
{
    // Desktop mode is switched off before the road begins, since the test then sends the app to
    // the background and back as on a phone.
    AppLifecycle::instance()->setDesktop(false);
    passStartToHome();
    ASSERT_TRUE(game.waitForMessage(13005));
    // Message 133 was already sent with the introduction; without clearing, the wait for it below
    // would be met by the old one.
    game.clearFrames();
    AppLifecycle::instance()->simulateDeactivate();
    AppLifecycle::instance()->simulateActivate();
    ASSERT_TRUE(game.waitForMessage(128));
    EXPECT_TRUE(game.messages(36).isEmpty()); // not logged in
    advance(1.2);
    ASSERT_TRUE(game.waitForMessage(133));
    // Created before the drop so that it sees the screens from then on. The gate can be left again
    // quickly, and comparing only the current tag could miss it.
    const felt::test::ShownScreens shown;
    game.drop(0);
    ASSERT_TRUE(waitFor([&] { return shown.has("GPSPermissionCheckScreen"); })) << "screen " << tag().toStdString();
}

TEST_F(ShellRoad, PushSetUpOnHomeAndTagsOnLogin)
{
    ScriptedPushBackend push;
    // Must be set, and the backend installed, before home is built, because the prompt is raised
    // when home completes.
    push.status = PushAuthorisation::DENIED;
    PushNotificationManager::setBackend(&push);
    passStartToHome();
    settle(); // the home screen completes at the next turn of the event loop
    // Denied: the new home screen asks the root for the settings prompt.
    const auto prompts = PopupManager::instance()->popUpsOfType(QStringLiteral("NotificationsAreOff_iOSDialogView"));
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_TRUE(PopupManager::instance()->isModal(prompts.first()));
    scene.save(QStringLiteral("side_notifications_off"));
    // Cleared so that the modal prompt isn't left over the screen while the login and the tagging
    // are checked.
    PopupManager::instance()->removeAllPopUps();

    ASSERT_TRUE(game.waitForConnections(1));
    game.sendPayload(0, loggedInAs(42, "Anna"));
    ASSERT_TRUE(waitFor([] { return LocalPlayer::isLoggedIn; }));
    ASSERT_TRUE(game.waitForMessage(10113));
    // The server answers the flag query; the root tags it.
    game.sendPayload(0, PayloadBuilder(10096).boolean(true).payload());
    // One tag comes from the login and one from the answer to the flag query. The comparison below
    // covers their order too, so user_id has to be first.
    ASSERT_TRUE(waitFor([&] { return push.tags.size() >= 2; }));
    PushNotificationManager::setBackend(nullptr);
    const QList<QPair<QString, QString>> expected{ { "user_id", "42" }, { "hasCreatedPRLeague", "TRUE" } };
    EXPECT_EQ(push.tags, expected);
}

} // namespace

TEST_F(ShellRoad, PublicLobbyButtonOpensTheLobbyAndKeepsIt)
{
    passStartToHome();
    scene.click(find("publicLobbyButton"));
    settle();
    ASSERT_TRUE(waitFor([&] { return tag() == "PublicLobbyScreen"; }));
    // Kept to compare identity: the same pointer on the second visit means that the screen was
    // reused with its state and not built again.
    QQuickItem* lobby = ScreenManager::instance()->currentScreen();
    scene.save(QStringLiteral("road_public_lobby"));

    // Back home and in again: the kept lobby comes back, not a new one.
    ScreenManager::instance()->open(HomeScreen::screenConfig());
    settle();
    ASSERT_EQ(tag(), "HomeScreen");
    scene.click(find("publicLobbyButton"));
    settle();
    ASSERT_EQ(tag(), "PublicLobbyScreen");
    EXPECT_EQ(ScreenManager::instance()->currentScreen(), lobby);
}

TEST_F(ShellRoad, ServerDialogsPopTheirTextAsPlainText)
{
    passStartToHome();
    ASSERT_TRUE(game.waitForConnections(1));
    // A function and not a stored list, since each wait has to look at the pop-ups open at that
    // moment.
    const auto lobbyDialogs = [] { return PopupManager::instance()->popUpsOfType(QStringLiteral("LobbyDialogView")); };
    // Contains markup on purpose: if the tags were stripped or changed on the way to the dialog,
    // the comparison with the message's text would fail.
    const QString text = QStringLiteral("Tables close at <b>midnight</b>");
    game.sendPayload(0, PayloadBuilder(10).str(text).payload());
    ASSERT_TRUE(waitFor([&] { return lobbyDialogs().size() == 1; }));
    QQuickItem* message = lobbyDialogs().first()->findChild<QQuickItem*>(QStringLiteral("message"));
    ASSERT_TRUE(message);
    EXPECT_EQ(message->property("text").toString(), text);
    game.sendPayload(0, PayloadBuilder(9).str(QStringLiteral("Restart soon")).payload());
    // Message 9 opens the same kind of dialog as message 10, and the count of two shows that it is
    // added to the first and doesn't replace it.
    ASSERT_TRUE(waitFor([&] { return lobbyDialogs().size() == 2; }));
    settle();
    scene.save(QStringLiteral("side_server_dialogs"));
}

TEST_F(ShellRoad, BadDeadAndSilentEntriesBesideAGoodServerStillLeadToHomeAndALogin)
{
    ManualTiming timing;
    Timing::setSource(&timing);
    ScriptedGameServer silent; // takes the connection and never greets
    ASSERT_TRUE(silent.listen());
    // Finds a port that refuses connections: the system hands out a free one, its number is kept,
    // and closing the socket leaves nobody listening there.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const quint16 dead = probe.serverPort();
    probe.close();
    // Three entries can't be servers: a port above 65535, an address with an unclosed bracket, and
    // an address that is an array instead of a string. That leaves ids 1, 5 and 7, the three
    // expected below. The arg() calls fill %1, %2 and %3 in that order.
    list.setJson(QStringLiteral(R"({"GameServerNetwork":{"isAcceptingConnections":1},"GameServers":[
        {"id":1,"name":"dead","IP":"127.0.0.1","port":%1,"state":"RUNNING"},
        {"id":2,"name":"bad port","IP":"127.0.0.1","port":99999999,"state":"RUNNING"},
        {"id":3,"name":"bad address","IP":"[::1","port":9003,"state":"RUNNING"},
        {"id":4,"name":"array","IP":["127.0.0.1"],"port":9004,"state":"RUNNING"},
        {"id":5,"name":"silent","IP":"127.0.0.1","port":%2,"state":"RUNNING"},
        {"id":7,"name":"Felt 1","IP":"127.0.0.1","port":%3,"state":"RUNNING"}]})")
                     .arg(dead)
                     .arg(silent.port())
                     .arg(game.port())
                     .toUtf8());
    passStartToHome();
    EXPECT_EQ(GameServerNetwork::GameServers.size(), 3) << "the entries that can't be servers are skipped";
    settle();
    // One server that answers is enough: the refused connection to the dead one must not raise the
    // alert that belongs to a lost session.
    EXPECT_EQ(PopupManager::instance()->count(), 0) << "no connection-lost alert";

    game.setAutoReply([this](int c, const ScriptedGameServer::Frame& f) {
        if (f.messageId() == 1)
            game.sendPayload(c, loggedInAs(42, "Anna"));
    });
    ASSERT_NO_FATAL_FAILURE(logInFromHome("anna", "secret"));
    ASSERT_TRUE(waitFor([] { return LocalPlayer::isLoggedIn; }));

    // The silent server is given up at its greeting deadline and the dead one keeps
    // being retried; neither tears the good session down.
    ASSERT_TRUE(silent.waitForConnections(1));
    // Twelve steps of one second instead of one jump of 12000 ms: the events handled between steps
    // can start new timers, such as the pause after a failed attempt, and later steps then let
    // those run out too.
    for (int i = 0; i < 12; ++i) {
        timing.advance(1000);
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(silent.waitForDisconnected(0));
    settle();
    EXPECT_EQ(tag(), "HomeScreen");
    EXPECT_TRUE(LocalPlayer::isLoggedIn);
    // All three connections are kept, and only the good one counts as connected.
    EXPECT_EQ(ServerConnectionManager::getConnectedConnections(), 1);
    EXPECT_EQ(ServerConnectionManager::getConnections().size(), 3);
    // Index 0 still being open shows that the session is on its first connection and wasn't
    // dropped and made again.
    EXPECT_TRUE(game.isOpen(0));
    EXPECT_TRUE(silent.waitForConnections(2)) << "tried again after its pause";
    ServerConnectionManager::reset();
    Timing::setSource(nullptr);
}

TEST_F(ShellRoad, AFailingListIsLoadedAgainAfterGrowingPausesUntilAServerGreets)
{
    // Minutes of pauses, each checked to within 0.3 s.
    useManualClock();
    Backoff::setRandom([] { return 0.0; });
    // Failing before the gate is passed, so the very first load already starts the pauses.
    list.setStatus(500);
    ASSERT_NO_FATAL_FAILURE(passLanguageAndLocation(false));
    ASSERT_TRUE(waitFor([&] { return tag() == "ConnectingScreen"; }));
    // Looks up the current screen on each call, so that a wait keeps reading the live text even if
    // the screen is replaced.
    const auto message = [] {
        return ScreenManager::logicOf(ScreenManager::instance()->currentScreen())->property("message").toString();
    };
    const QString error = Loc(QStringLiteral("ErrorLoadingGameServerList"));
    // The load made on reaching the connecting screen counts as the first request.
    int requests = 1;
    // Each pause doubles the one before, from 3 up to 48 s; the next would be 96 s but is held at
    // 60, and the second 60 shows that it stays there.
    for (double pause : { 3.0, 6.0, 12.0, 24.0, 48.0, 60.0, 60.0 }) {
        SCOPED_TRACE(pause);
        ASSERT_TRUE(list.waitForRequests(requests));
        // The error text shows that the failure has been handled. Advancing before that would
        // start measuring too early and put the checks below out of step.
        ASSERT_TRUE(waitFor([&] { return message() == error; }));
        // With a pause of 3 s the clock stops at 2.7 s, where no new request may have come, and
        // then goes on to 3.1 s, where the next one is due.
        advance(pause - 0.3);
        QTest::qWait(50);
        EXPECT_EQ(list.requests().size(), requests) << "loaded again too early";
        advance(0.4);
        ++requests;
    }
    // The list comes back: its server greets, home opens and the pauses start over.
    ASSERT_TRUE(list.waitForRequests(requests));
    ASSERT_TRUE(waitFor([&] { return message() == error; }));
    list.setStatus(200);
    advance(60.1);
    ASSERT_TRUE(waitFor([&] { return tag() == "HomeScreen"; }));
    // A greeting clears the count of failures, so a later outage starts again from the shortest
    // pause and not from 60 s.
    EXPECT_EQ(GameServerNetwork::reloadBackoff().failures(), 0);
    Backoff::setRandom({});
}

TEST_F(ShellRoad, HomeAndTheLobbyHeaderEachAskTheShutdownStatusOnceAndShowTheWarning)
{
    passStartToHome();
    ASSERT_TRUE(game.waitForMessage(Move::c_scheduledShutdown_status));
    // Real time and clock time both pass, so that a second request, were there one, would have
    // arrived before the count is checked.
    QTest::qWait(300);
    advance(0.5);
    EXPECT_EQ(game.messages(Move::c_scheduledShutdown_status).size(), 1) << "home's widget was added once";
    // Home's header shows the warning, its title moved aside for it, and drops it again.
    QQuickItem* homeWidget = find("shutdownWidget");
    ASSERT_TRUE(homeWidget);
    EXPECT_FALSE(homeWidget->isVisible());
    game.sendPayload(0, PayloadBuilder(Move::s_scheduledShutdown_status).boolean(true).payload());
    ASSERT_TRUE(waitFor([&] { return homeWidget->isVisible(); })) << "home's header never showed the warning";
    settle();
    QQuickItem* homeTitle = find("titleLabel");
    ASSERT_TRUE(homeTitle);
    // The title's left edge must be at or beyond the widget's right edge. Both are mapped to scene
    // coordinates because their own x values are relative to their parents.
    EXPECT_GE(homeTitle->mapToScene(QPointF(0, 0)).x(), homeWidget->mapToScene(QPointF(homeWidget->width(), 0)).x());
    scene.save(QStringLiteral("road_home_shutdown_warning"));
    game.sendPayload(0, PayloadBuilder(Move::s_scheduledShutdown_status).boolean(false).payload());
    ASSERT_TRUE(waitFor([&] { return !homeWidget->isVisible(); }));

    // Starts the count from zero, so that the single request expected next is the lobby header's
    // and not the one home already sent.
    game.clearFrames();
    scene.click(find("publicLobbyButton"));
    ASSERT_TRUE(waitFor([&] { return tag() == "PublicLobbyScreen"; }));
    ASSERT_TRUE(game.waitForMessage(Move::c_scheduledShutdown_status));
    QTest::qWait(300);
    advance(0.5);
    EXPECT_EQ(game.messages(Move::c_scheduledShutdown_status).size(), 1);
    // Looked up anew, since the lobby's header has its own widget. It has to be hidden at first,
    // the last status sent being false.
    QQuickItem* widget = find("shutdownWidget");
    ASSERT_TRUE(widget);
    EXPECT_FALSE(widget->isVisible());
    game.sendPayload(0, PayloadBuilder(Move::s_scheduledShutdown_status).boolean(true).payload());
    ASSERT_TRUE(waitFor([&] { return widget->isVisible(); }));
    settle();
    // The title moves aside for the warning.
    QQuickItem* title = find("titleLabel");
    EXPECT_GE(title->mapToScene(QPointF(0, 0)).x(), widget->mapToScene(QPointF(widget->width(), 0)).x());
    scene.save(QStringLiteral("road_lobby_shutdown_warning"));
}

TEST_F(ShellRoad, TheBackKeyOnHomeAndTheDrawersLobbyEntryOpenThePublicLobby)
{
    passStartToHome();
    // The back key opens the lobby directly, even with the drawer showing.
    auto* drawer = root->property("drawerMenu").value<QQuickItem*>();
    ASSERT_TRUE(drawer);
    ASSERT_TRUE(scene.pressMenu());
    ASSERT_TRUE(waitFor([&] { return drawer->isVisible(); }));
    ASSERT_TRUE(scene.pressBack());
    ASSERT_TRUE(waitFor([&] { return tag() == "PublicLobbyScreen"; }));
    // On home the back key goes straight to the lobby and leaves the drawer out; closing the
    // drawer first is what the lobby does with the same key.
    EXPECT_TRUE(drawer->isVisible());
    QQuickItem* lobby = ScreenManager::instance()->currentScreen();

    // From home again, the drawer's entry brings the kept lobby back.
    ScreenManager::instance()->open(HomeScreen::screenConfig());
    settle();
    ASSERT_EQ(tag(), "HomeScreen");
    QMetaObject::invokeMethod(drawer, "show");
    // The entry is clicked by its position, so the drawer needs time to finish sliding in before
    // it is looked up and hit.
    QTest::qWait(350);
    settle();
    // A depth-first search that returns the first match. It follows childItems(), the visual tree,
    // whereas findChild() follows QObject parents, which can differ for items made in QML. It is a
    // std::function so that it can call itself.
    std::function<QQuickItem*(QQuickItem*)> byName = [&](QQuickItem* at) -> QQuickItem* {
        if (at->objectName() == QLatin1String("PublicLobbyGroup"))
            return at;
        for (QQuickItem* c : at->childItems())
            if (QQuickItem* f = byName(c))
                return f;
        return nullptr;
    };
    QQuickItem* entry = byName(drawer);
    ASSERT_TRUE(entry);
    scene.click(entry);
    settle();
    EXPECT_EQ(tag(), "PublicLobbyScreen");
    EXPECT_EQ(ScreenManager::instance()->currentScreen(), lobby);
}

// The keys work from the start, before any field was ever tapped, and on each
// screen the player comes to: a desktop's Escape and a phone's back key open
// the lobby from home and close it again; on the lobby the menu key shows the
// drawer and the next back hides it and leaves the lobby in front.
TEST_F(ShellRoad, TheKeysGoBackOnEachScreenFromTheStartAndCloseTheDrawerFirst)
{
    passStartToHome();
    auto* drawer = root->property("drawerMenu").value<QQuickItem*>();
    ASSERT_TRUE(drawer);
    // Each round starts and ends on home, so the second key is tried from the same state as the
    // first.
    for (const auto& [key, name] : { std::pair { Qt::Key_Escape, "Escape" }, std::pair { Qt::Key_Back, "back" } }) {
        SCOPED_TRACE(name);
        ASSERT_EQ(tag(), "HomeScreen");
        ASSERT_TRUE(scene.pressKey(key)) << "home took no key";
        ASSERT_TRUE(waitFor([&] { return tag() == "PublicLobbyScreen"; }));
        ASSERT_TRUE(scene.pressMenu()) << "the lobby took no menu key";
        // Waits until the drawer is fully out and not merely visible, so the next key meets a
        // drawer at rest.
        ASSERT_TRUE(waitFor([&] { return drawer->isVisible() && drawer->property("slide").toDouble() == 1; }));
        ASSERT_TRUE(scene.pressKey(key));
        ASSERT_TRUE(waitFor([&] { return !drawer->isVisible(); })) << "the drawer stayed";
        EXPECT_EQ(tag(), "PublicLobbyScreen");
        ASSERT_TRUE(scene.pressKey(key)) << "the lobby took no key";
        ASSERT_TRUE(waitFor([&] { return tag() == "HomeScreen"; }));
    }
}

// A field of a pop-up takes the keys while the player types in it; once the
// pop-up is closed they reach the screen again.
TEST_F(ShellRoad, TheKeysReachTheScreenAgainOnceAPopUpTypedInIsClosed)
{
    passStartToHome();
    for (const auto& [key, name] : { std::pair { Qt::Key_Escape, "Escape" }, std::pair { Qt::Key_Back, "back" } }) {
        SCOPED_TRACE(name);
        ASSERT_EQ(tag(), "HomeScreen");
        scene.click(find("loginGroup"));
        ASSERT_TRUE(waitFor([] { return loginDialog() != nullptr; }));
        QQuickItem* dialog = loginDialog();
        QQuickItem* user = dialog->findChild<QQuickItem*>(QStringLiteral("usernameInput"));
        ASSERT_TRUE(user);
        scene.click(user);
        // The keys go to the window and not to the field, so they land wherever the focus is. The
        // text arriving in the field proves that it had the focus, which makes the key press after
        // closing a real check of its return.
        for (char c : { 'a', 'n', 'n' })
            QTest::keyClick(scene.window, c);
        ASSERT_TRUE(waitFor([&] { return user->property("text").toString() == QLatin1String("ann"); }))
            << "the field took no keys";
        ASSERT_NO_FATAL_FAILURE(scene.tapCloseOf(dialog));
        ASSERT_TRUE(scene.pressKey(key)) << "home took no key after the dialog";
        ASSERT_TRUE(waitFor([&] { return tag() == "PublicLobbyScreen"; }));
        ASSERT_TRUE(scene.pressKey(key));
        ASSERT_TRUE(waitFor([&] { return tag() == "HomeScreen"; }));
    }
}

// A modal pop-up takes the key first, a desktop's Escape as a phone's back:
// home stays under it, and only the next press opens the lobby.
TEST_F(ShellRoad, TheKeysCloseAModalPopUpBeforeTheScreenUnderIt)
{
    passStartToHome();
    auto* drawer = root->property("drawerMenu").value<QQuickItem*>();
    ASSERT_TRUE(drawer);
    for (const auto& [key, name] : { std::pair { Qt::Key_Escape, "Escape" }, std::pair { Qt::Key_Back, "back" } }) {
        SCOPED_TRACE(name);
        ASSERT_EQ(tag(), "HomeScreen");
        // The drawer's Settings entry, as the player opens it.
        ASSERT_TRUE(scene.pressMenu());
        ASSERT_TRUE(waitFor([&] { return drawer->isVisible() && drawer->property("slide").toDouble() == 1; }));
        QQuickItem* entry = findIn(drawer, QStringLiteral("SettingsGroup"));
        ASSERT_TRUE(entry);
        scene.click(entry);
        // Closing may delete the dialog. QPointer turns null in that case, so the wait after the
        // key can accept either a deleted dialog or one that is no longer a pop-up.
        QPointer<QQuickItem> settings;
        ASSERT_TRUE(waitFor([&] {
            settings = PopupManager::instance()->popUpsOfType(QStringLiteral("SettingsDialogView")).value(0);
            // The drawer must be gone too, or the key meant for the dialog could be taken by the
            // drawer.
            return settings && !drawer->isVisible();
        }));
        ASSERT_TRUE(scene.pressKey(key));
        ASSERT_TRUE(waitFor([&] { return !settings || !PopupManager::instance()->isPopUp(settings); }));
        // Leaves time for a key that got through to the screen below to open the lobby, which the
        // check of the tag would then show.
        QTest::qWait(100);
        settle();
        EXPECT_EQ(tag(), "HomeScreen") << "the key reached the screen under the pop-up";
        ASSERT_TRUE(scene.pressKey(key));
        ASSERT_TRUE(waitFor([&] { return tag() == "PublicLobbyScreen"; }));
        ScreenManager::instance()->open(HomeScreen::screenConfig());
        ASSERT_TRUE(waitFor([&] { return tag() == "HomeScreen"; }));
    }
}

TEST_F(ShellRoad, FindAHomeGameWhileLoggedOutAsksForTheLogin)
{
    passStartToHome();
    auto loginShown = [] { return loginDialog() != nullptr; };
    // Makes sure that no login dialog is open beforehand, so the one found after the click was
    // brought up by it.
    ASSERT_FALSE(loginShown());
    scene.click(find("findHomeGame"));
    settle();
    EXPECT_TRUE(waitFor(loginShown, 2000));
    EXPECT_EQ(tag(), "HomeScreen");
}
