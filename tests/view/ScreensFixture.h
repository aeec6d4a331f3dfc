#pragma once

// A client greeted over loopback by one scripted game server, with the real
// screen manager and pop-up manager on the scene: the ground of the screen
// tests that need no table road.
#include "support/LoopbackClient.h"
#include "view/RoadHelpers.h"
#include "view/ViewHarness.h"

#include "models/LocalPlayer.h"
#include "view/HomeScreen.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/screenManager/ScreenManager.h"

namespace felt::test {

class ScreensTest : public ::testing::Test {
protected:
    // The player id the server greets with, and whether the connection knows
    // it before any login.
    virtual qint32 greetedPlayerID() const { return 77; }
    bool knowsPlayerID = true;

    void SetUp() override
    {
        ASSERT_TRUE(server.listen());
        connection = connectGreeted(server, greetedPlayerID());
        ASSERT_TRUE(connection);
        if (knowsPlayerID)
            connection->playerID = greetedPlayerID();
        beforeScreens();
        ScreenManager::destroyInstance();
        sm = ScreenManager::create(scene.stage, HomeScreen::screenConfig());
    }
    void TearDown() override
    {
        PopupManager::instance()->removeAllPopUps();
        if (sm)
            sm->clearEverything();
        afterScreensCleared();
        ScreenManager::destroyInstance();
        ServerConnectionManager::reset();
        LocalPlayer::isLoggedIn = false;
    }
    // What a fixture does once connected, before the screen manager starts
    // (a player logged in already, say), and once its screens are cleared,
    // before the screen manager goes.
    virtual void beforeScreens() {}
    virtual void afterScreensCleared() {}

    template <class F>
    bool waitFor(F&& f, int ms = 5000) { return scene.waitFor(f, ms); }
    void settleFor(int ms)
    {
        QTest::qWait(ms);
        scene.settle();
    }
    // The logic of the screen in front, once the scene has settled.
    template <class Logic>
    Logic* current()
    {
        scene.settle();
        return sm->currentScreen() ? qobject_cast<Logic*>(ScreenManager::logicOf(sm->currentScreen())) : nullptr;
    }
    int count(qint32 id) const { return int(server.messages(id).size()); }
    bool waitCount(qint32 id, int n)
    {
        return waitFor([&] { return count(id) >= n; });
    }

    Scene scene { PHONE_PORTRAIT };
    ScriptedGameServer server;
    ServerConnection* connection = nullptr;
    ScreenManager* sm = nullptr;
};

} // namespace felt::test
