#pragma once

// The whole client as main() starts it: the window of Main.qml loaded by
// loadClientWindow, with its bootstrap, splash and root, a scripted location and
// the server list on loopback. The ground of the app road tests.
#include "support/StartAndLogInFixture.h"
#include "view/RoadHelpers.h"
#include "view/ViewHarness.h"

#include "constants/Move.h"
#include "customBootstrap/ClientWindow.h"
#include "platform/FrameClock.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/SecretStore.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/screenManager/ScreenManager.h"

#include <QEventLoop>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

namespace felt::test {

// The client's own window, driven with the scene's helpers (taps, frames,
// pictures). It is loaded when the test has set the client's state up; a size
// given before that is the device's screen, the window's size from its start
// (a phone's, unless the test says otherwise; startAtItsOwnSize() leaves the
// size to the window, as on a desktop).
class ClientScene : public Scene {
public:
    ClientScene() : Scene(NoWindow {}) {}
    ~ClientScene() { close(); }

    void open()
    {
        engine.setInitialProperties(m_startSize.isEmpty() ? QVariantMap()
                                                          : QVariantMap { { QStringLiteral("width"), m_startSize.width() },
                                                              { QStringLiteral("height"), m_startSize.height() } });
        loadClientWindow(engine);
        window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
        if (!window) {
            ADD_FAILURE() << "Main.qml made no window";
            return;
        }
        stage = window->contentItem();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    void close()
    {
        delete window;
        window = nullptr;
        stage = nullptr;
    }
    void resize(QSize size)
    {
        if (window)
            Scene::resize(size);
        else
            m_startSize = size;
    }
    void startAtItsOwnSize() { m_startSize = QSize(); }

    // A key as a device sends it, through the platform's key path to the
    // window: press, then release. True when something in the client took the
    // press: a key that nobody takes travels up to the window's root item, and
    // on a phone a back press that nobody takes closes the app.
    bool pressKey(Qt::Key key)
    {
        struct Watch : QObject {
            Qt::Key key;
            bool reachedTheRoot = false;
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == key)
                    reachedTheRoot = true;
                return false;
            }
        } watch;
        watch.key = key;
        window->contentItem()->installEventFilter(&watch);
        QTest::keyClick(window, key);
        window->contentItem()->removeEventFilter(&watch);
        settle();
        return !watch.reachedTheRoot;
    }
    // A desktop's Escape; a phone's back and menu keys.
    bool pressEscape() { return pressKey(Qt::Key_Escape); }
    bool pressBack() { return pressKey(Qt::Key_Back); }
    bool pressMenu() { return pressKey(Qt::Key_Menu); }

private:
    QSize m_startSize = PHONE_PORTRAIT;
};

class AppRoadTest : public StartAndLogInTest {
protected:
    void SetUp() override
    {
        StartAndLogInTest::SetUp();
        // The frame clock runs as main() runs it, in real time; settle() and
        // advance() only bring frames sooner. A test that jumps over long timed
        // behaviour puts it on the manual clock (useManualClock) and says why.
        FrameClock::instance()->setManual(false);
        // Stores as a first run finds them: the bootstrap's remember-me read
        // answers at once, with nothing.
        LocalPlayer::setStorage(&plainStore, &secretStore);
    }
    void TearDown() override
    {
        PopupManager::instance()->removeAllPopUps();
        if (ScreenManager::instance())
            ScreenManager::destroyInstance();
        scene.close();
        root = nullptr;
        StartAndLogInTest::TearDown();
    }
    // The client's window as main() loads it, once its first screen shows.
    void showRoot()
    {
        scene.open();
        ASSERT_TRUE(scene.window);
        ASSERT_TRUE(waitFor([] { return !currentTag().isEmpty(); })) << "no first screen";
        root = ScreenManager::instance()->screenLayoutGroup()->parentItem();
        ASSERT_TRUE(root);
        settle();
    }
    // Frames only as the test makes them: for a test that jumps over long timed
    // behaviour, or whose server plays faster than the client's animations.
    static void useManualClock() { FrameClock::instance()->setManual(true); }

    // While the network is waited for, the real clock makes its own frames: the
    // wait sleeps in an event loop, as the app's exec() does (a loop that only
    // polls would starve the clock's timer while the window keeps drawing).
    void waitTurn() override
    {
        if (FrameClock::instance()->isManual()) {
            StartAndLogInTest::waitTurn();
            return;
        }
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // Types into a field as a person does: a tap puts the cursor in it, what it
    // held is selected and typed over, key by key.
    void typeInto(QQuickItem* input, const QString& text)
    {
        ASSERT_TRUE(input);
        scene.window->grabWindow();
        scene.click(input);
        ASSERT_TRUE(waitFor([&] { return input->hasActiveFocus(); })) << input->objectName().toStdString();
        QTest::keySequence(scene.window, QKeySequence::SelectAll);
        for (const QChar ch : text) {
            // A key names an ASCII letter, digit or sign; any other character comes as text alone.
            const Qt::Key key = ch.unicode() < 0x80 ? Qt::Key(ch.toUpper().unicode()) : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Click, scene.window, key, QString(ch), Qt::NoModifier);
        }
        settle();
    }
    void tapItem(QQuickItem* item) override { scene.click(item); }
    void settleOnce() override { scene.settle(); }
    // The logic of the shown screen.
    template <class Logic>
    Logic* current() const
    {
        return qobject_cast<Logic*>(ScreenManager::logicOf(ScreenManager::instance()->currentScreen()));
    }

    MemoryKeyValueStore plainStore;
    MemorySecretStore secretStore;
    ClientScene scene;
    // The root container, as Main.qml's loader made it.
    QQuickItem* root = nullptr;
};

// The client as main() starts it, logged in as "anna" to a scripted game
// server that answers the login with the nickname and hands its other
// messages to `rest`; no other message is answered unless `rest` does.
class ScriptedLoginRoad : public AppRoadTest {
protected:
    void startLoggedIn(const QString& nickname, std::function<void(int, const ScriptedGameServer::Frame&)> rest = {})
    {
        SoundManager::isPlaySound = false;
        ASSERT_TRUE(game.listen());
        listOneServer(7, "Felt 1", game.port());
        greetWithSalts(game, [this, nickname, rest = std::move(rest)](int c, const ScriptedGameServer::Frame& f) {
            if (f.messageId() == Move::c_login)
                game.sendPayload(c, loggedInAs(42, nickname));
            else if (rest)
                rest(c, f);
        });
        showRoot();
        ASSERT_NO_FATAL_FAILURE(startToHome());
        ASSERT_NO_FATAL_FAILURE(logInFromHome(QStringLiteral("anna"), QStringLiteral("secret")));
        ASSERT_TRUE(waitFor([] { return LocalPlayer::isLoggedIn; }));
        PopupManager::instance()->removeAllPopUps();
    }

    ScriptedGameServer game;
};

} // namespace felt::test
