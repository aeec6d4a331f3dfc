#pragma once

// The client's start-up road as a player walks it: a fresh client state, the
// server list on loopback naming one game server, the language chooser, the
// location gate on a scripted location, home, and the login dialog. One set of
// steps for every test that starts the whole client, whatever window shows it.
#include "support/ScriptedGameServer.h"
#include "support/ServerListServer.h"

#include "PHPConstants.h"
#include "controllers/LobbyFactory.h"
#include "controllers/TableControllerFactory.h"
#include "customBootstrap/BackgroundCleanupManager.h"
#include "dravik/gps/GPSManager.h"
#include "models/JoinedTournaments.h"
#include "models/LocalPlayer.h"
#include "network/GameServerNetwork.h"
#include "network/ServerConnectionManager.h"
#include "platform/AppLifecycle.h"
#include "platform/FrameClock.h"
#include "platform/location/ScriptedLocationBackend.h"
#include "sound/SoundManager.h"
#include "util/Utils.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/localization/LanguageScreen.h"
#include "wire/WireReader.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace felt::test {

// The client's state as a fresh start finds it, on the manual frame clock,
// with the scripted location as its source and its clock going with the frames.
inline void startClientFresh(ScriptedLocationBackend& location)
{
    LocalPlayer::reset();
    JoinedTournaments::clear();
    ServerConnectionManager::reset();
    GameServerNetwork::reset();
    TableControllerFactory::clear();
    LobbyFactory::clearAll();
    GPSManager::resetForTesting();
    LanguageScreen::IS_SET = false;
    FrameClock::instance()->setManual(true);
    FrameClock::instance()->reset();
    GPSManager::setBackend(&location);
    GPSManager::setNow([] { return 1.7e12 + FrameClock::instance()->time() * 1000; });
}

// What a client leaves behind once its screens and root are gone.
inline void releaseClient()
{
    ServerConnectionManager::reset();
    TableControllerFactory::clear();
    LobbyFactory::clearAll();
    GPSManager::resetForTesting();
    BackgroundCleanupManager::instance().resetForTesting();
    AppLifecycle::instance()->setDesktop(true);
    FrameClock::instance()->reset();
    LocalPlayer::reset();
    SoundManager::isPlaySound = true;
}

// Waits in real time for cond, at most ms; each turn runs the events, then `turn`.
// Between turns the thread sleeps until an event comes, 2 ms at the most (a
// look may wait on time alone): spinning took a whole core from the tests
// beside it, most of it polling idle sockets.
inline bool waitInRealTime(const std::function<bool()>& cond, int ms, const std::function<void()>& turn)
{
    QElapsedTimer t;
    t.start();
    QTimer wake;
    wake.start(2);
    while (!cond() && t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        turn();
    }
    return cond();
}

// The shown screen's tag, empty before the screen manager starts.
inline QString currentTag() { return ScreenManager::instance() ? ScreenManager::instance()->currentTag() : QString(); }

// The screens shown from its making on. A teardown's location gate passes at
// once on the fix it still holds when its next report falls due, so it can be
// gone again before a test's next look; this sees it all the same.
class ShownScreens {
public:
    ShownScreens()
        : m_spy(ScreenManager::instance(), &ScreenManager::screenShown)
    {
    }
    bool has(const QString& tag) const
    {
        return std::any_of(m_spy.cbegin(), m_spy.cend(), [&](const QList<QVariant>& s) { return s.at(0).toString() == tag; });
    }

private:
    QSignalSpy m_spy;
};

// A named object of the shown screen.
inline QQuickItem* onCurrentScreen(const char* name)
{
    QQuickItem* s = ScreenManager::instance() ? ScreenManager::instance()->currentScreen() : nullptr;
    return s ? s->findChild<QQuickItem*>(QString::fromLatin1(name)) : nullptr;
}

// The hash a login carries for the salts "s1" and "s2" of greetWithSalts().
inline QString loginHash(const QString& user, const QString& password)
{
    return Utils::sha1(QStringLiteral("s1") + user + QStringLiteral("s2") + Utils::sha1(password));
}

// The hash of a login message as the server reads it.
inline QString loginHashOf(const ScriptedGameServer::Frame& login)
{
    WireReader in(login.payload);
    in.readInt();
    in.readInt();
    return in.readString();
}

// The server's answer to an accepted login.
inline QByteArray loggedInAs(qint32 playerID, const QString& nickname)
{
    return PayloadBuilder(3).i32(playerID).str(nickname).payload();
}

// The ground of a test that starts the whole client: its location and server
// list, the network waited for in real time, and the start-up steps. A fixture
// gives the window (taps and settling) and what it leaves behind.
class StartAndLogInTest : public ::testing::Test {
protected:
    void SetUp() override { startClientFresh(location); }
    void TearDown() override { releaseClient(); }

    // A tap as a person makes it on the fixture's window.
    virtual void tapItem(QQuickItem* item) = 0;
    // One turn of the window's events.
    virtual void settleOnce() { QCoreApplication::processEvents(); }
    void settle(int turns = 3)
    {
        for (int i = 0; i < turns; ++i)
            settleOnce();
    }

    // The server list, on loopback, naming one game server.
    void listOneServer(int id, const char* name, quint16 port)
    {
        ASSERT_TRUE(list.listen());
        qputenv("FELT_SERVER_LIST_URL", list.listUrl().toUtf8());
        list.setJson(ServerListServer::networkJson(true, { { id, name, "127.0.0.1", int(port), "RUNNING" } }));
    }
    // The game server greets each connection with the login salts "s1" and
    // "s2" and this version; `rest` hears the other messages.
    static void greetWithSalts(ScriptedGameServer& game,
        std::function<void(int, const ScriptedGameServer::Frame&)> rest = {})
    {
        game.setAutoReply([&game, rest](int c, const ScriptedGameServer::Frame& f) {
            if (f.welcome)
                game.sendPayload(c, PayloadBuilder(1).i32(500 + c).str("s1").str("s2").str(PHPConstants::VERSION).payload());
            else if (rest)
                rest(c, f);
        });
    }

    // Moves the frame clock in steps of 0.1 s, delivering what each step sets off.
    void advance(double seconds)
    {
        for (double t = 0; t < seconds; t += 0.1) {
            FrameClock::instance()->advance(0.1);
            QCoreApplication::processEvents();
        }
        settle();
    }
    // Waits for the network in real time. The frame clock only runs
    // zero-length frames meanwhile (deferred calls still run): moving it with
    // each spin would make its time depend on the machine's load, and a slow
    // run would age the location fix past its 35 s. A fixture whose screens
    // animate while it waits runs frames in waitTurn().
    bool waitFor(const std::function<bool()>& cond, int ms = -1)
    {
        return waitInRealTime(cond, ms < 0 ? waitBoundMs : ms, [this] { waitTurn(); });
    }
    virtual void waitTurn() { FrameClock::instance()->advance(0); }
    int waitBoundMs = 20000;

    QString tag() const { return currentTag(); }
    QQuickItem* find(const char* name) const { return onCurrentScreen(name); }

    // The language chooser's OK, then the location gate passed with a fix.
    void passLanguageAndLocation(bool checkLocationGate = true)
    {
        ASSERT_EQ(tag(), "LanguageScreen");
        tapItem(find("okButton"));
        settle();
        if (checkLocationGate) {
            ASSERT_EQ(tag(), "GPSPermissionCheckScreen");
        }
        passLocationGate();
    }
    // The location gate, waiting for its first fix, gets one.
    void passLocationGate()
    {
        advance(1.5);
        location.sendFix(48.85, 2.35);
        settle();
    }
    // From the chooser to home, connected to a game server that greeted.
    void startToHome(bool checkLocationGate = true)
    {
        ASSERT_NO_FATAL_FAILURE(passLanguageAndLocation(checkLocationGate));
        ASSERT_TRUE(waitFor([&] { return tag() == "HomeScreen"; }));
    }

    // The newest login dialog on show, if any.
    static QQuickItem* loginDialog()
    {
        QQuickItem* dialog = nullptr;
        for (QQuickItem* p : PopupManager::instance()->popUps())
            if (p->findChild<QQuickItem*>(QStringLiteral("loginButton")))
                dialog = p;
        return dialog;
    }
    // Types the account into the login dialog.
    void fillLogIn(QQuickItem* dialog, const QString& user, const QString& password)
    {
        ASSERT_TRUE(dialog);
        dialog->findChild<QQuickItem*>("usernameInput")->setProperty("text", user);
        dialog->findChild<QQuickItem*>("passwordInput")->setProperty("text", password);
        settle();
    }
    // Fills the login dialog and taps its login button.
    void logInOn(QQuickItem* dialog, const QString& user, const QString& password)
    {
        ASSERT_NO_FATAL_FAILURE(fillLogIn(dialog, user, password));
        tapItem(dialog->findChild<QQuickItem*>("loginButton"));
    }
    // Home's login control, and the dialog it opens filled and sent.
    void logInFromHome(const QString& user, const QString& password)
    {
        tapItem(find("loginGroup"));
        logInOn(PopupManager::instance()->topPopUp(), user, password);
    }

    ScriptedLocationBackend location;
    ServerListServer list;
};

} // namespace felt::test
