#pragma once

// The whole client as main() starts it, on a scene: the root view, a scripted
// location, the server list on loopback. The ground of the app road tests.
#include "view/RoadHelpers.h"
#include "view/ViewHarness.h"

#include "support/ServerListServer.h"

#include "controllers/LobbyFactory.h"
#include "controllers/TableControllerFactory.h"
#include "customBootstrap/BackgroundCleanupManager.h"
#include "customBootstrap/CustomBootstrap.h"
#include "dravik/gps/GPSManager.h"
#include "models/JoinedTournaments.h"
#include "models/LocalPlayer.h"
#include "network/GameServerNetwork.h"
#include "network/ServerConnectionManager.h"
#include "platform/AppLifecycle.h"
#include "platform/FrameClock.h"
#include "platform/location/ScriptedLocationBackend.h"
#include "sound/SoundManager.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/localization/LanguageScreen.h"

#include <QElapsedTimer>
#include <QQuickItem>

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
inline bool waitInRealTime(const std::function<bool()>& cond, int ms, const std::function<void()>& turn)
{
    QElapsedTimer t;
    t.start();
    while (!cond() && t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        turn();
    }
    return cond();
}

// The shown screen's tag, empty before the screen manager starts.
inline QString currentTag() { return ScreenManager::instance() ? ScreenManager::instance()->currentTag() : QString(); }

// A named object of the shown screen.
inline QQuickItem* onCurrentScreen(const char* name)
{
    QQuickItem* s = ScreenManager::instance() ? ScreenManager::instance()->currentScreen() : nullptr;
    return s ? s->findChild<QQuickItem*>(QString::fromLatin1(name)) : nullptr;
}

class AppRoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        startClientFresh(location);
        CustomBootstrap::connectLifecycle();
    }
    void TearDown() override
    {
        PopupManager::instance()->removeAllPopUps();
        if (ScreenManager::instance())
            ScreenManager::destroyInstance();
        delete root;
        root = nullptr;
        releaseClient();
    }
    // The server list, on loopback, naming one game server.
    void listOneServer(int id, const char* name, quint16 port)
    {
        ASSERT_TRUE(list.listen());
        qputenv("FELT_SERVER_LIST_URL", list.listUrl().toUtf8());
        list.setJson(ServerListServer::networkJson(true, { { id, name, "127.0.0.1", int(port), "RUNNING" } }));
    }
    // The root container as main() shows it.
    void showRoot()
    {
        root = scene.make(QStringLiteral("VeskBriselView { anchors.fill: parent }"));
        ASSERT_TRUE(root);
        settle();
    }

    void settle(int turns = 3)
    {
        for (int i = 0; i < turns; ++i)
            scene.settle();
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
    // The logic of the shown screen.
    template <class Logic>
    Logic* current() const
    {
        return qobject_cast<Logic*>(ScreenManager::logicOf(ScreenManager::instance()->currentScreen()));
    }
    // The language chooser's OK, then the location gate passed with a fix.
    void passLanguageAndLocation(bool checkLocationGate = true)
    {
        ASSERT_EQ(tag(), "LanguageScreen");
        scene.click(find("okButton"));
        settle();
        if (checkLocationGate) {
            ASSERT_EQ(tag(), "GPSPermissionCheckScreen");
        }
        advance(1.5);
        location.sendFix(48.85, 2.35);
        settle();
    }
    // Fills the login dialog and taps its login button.
    void logInOn(QQuickItem* dialog, const QString& user, const QString& password)
    {
        ASSERT_TRUE(dialog);
        dialog->findChild<QQuickItem*>("usernameInput")->setProperty("text", user);
        dialog->findChild<QQuickItem*>("passwordInput")->setProperty("text", password);
        settle();
        scene.click(dialog->findChild<QQuickItem*>("loginButton"));
    }

    Scene scene { PHONE_PORTRAIT };
    ScriptedLocationBackend location;
    ServerListServer list;
    QQuickItem* root = nullptr;
};

} // namespace felt::test
