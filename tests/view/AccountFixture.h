#pragma once

#include "PrintQString.h"
#include "ViewHarness.h"

#include "constants/Move.h"
#include "events/ConnectionEventDispatcher.h"
#include "models/LocalPlayer.h"
#include "network/ServerConnection.h"
#include "network/ServerConnectionManager.h"
#include "network/WireReader.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/SecretStore.h"
#include "support/ScriptedGameServer.h"
#include "support/ServerListServer.h"
#include "view/HomeScreen.h"
#include "view/VeskBrisel.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/screenManager/ScreenManager.h"

#include <QDesktopServices>

namespace felt::test {

// Finds a visible item by object name below root.
inline QQuickItem* findVisible(QQuickItem* root, const QString& name)
{
    if (!root || !root->isVisible())
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem* c : root->childItems())
        if (QQuickItem* f = findVisible(c, name))
            return f;
    return nullptr;
}

inline void collectVisible(QQuickItem* root, const QString& name, QList<QQuickItem*>& out)
{
    if (!root || !root->isVisible())
        return;
    if (root->objectName() == name)
        out << root;
    for (QQuickItem* c : root->childItems())
        collectVisible(c, name, out);
}

// A connected game server, the web forms' server, the root container and
// the real screen manager and pop-up manager.
class AccountFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        LocalPlayer::reset();
        LocalPlayer::setStorage(&plain, &secrets);
        ASSERT_TRUE(web.listen());
        qputenv("FELT_PHP_URL", web.phpUrl().toUtf8());
        ASSERT_TRUE(server.listen());
        connection = new ServerConnection(server.addressKey(), "test", ServerConnection::LOGIN_TYPE_MOBILE_DEV, "1.0");
        ServerConnectionManager::add(connection);
        connection->connect();
        ASSERT_TRUE(server.waitForConnections(1));
        server.sendPayload(0, PayloadBuilder(Move::s_connected).i32(77).str("s1").str("s2").str("1.0").payload());
        ASSERT_TRUE(QTest::qWaitFor([this] { return connection->isConnected; }, 5000));
        ScreenManager::destroyInstance();
        sm = ScreenManager::create(scene.stage, HomeScreen::screenConfig());
        root.initialize();
        server.clearFrames();
    }
    void TearDown() override
    {
        PopupManager::instance()->removeAllPopUps();
        if (sm)
            sm->clearEverything();
        ScreenManager::destroyInstance();
        ServerConnectionManager::reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        LocalPlayer::reset();
        qunsetenv("FELT_PHP_URL");
    }
    void logIn(const QString& user = QStringLiteral("player1"), const QString& password = QStringLiteral("secret+1"))
    {
        connection->isLoggedIn = true;
        connection->playerID = 77;
        LocalPlayer::isLoggedIn = true;
        LocalPlayer::username = user;
        LocalPlayer::password = password;
    }
    template <class F>
    bool waitFor(F f, int ms = 5000)
    {
        return QTest::qWaitFor([&] { scene.settle(); return f(); }, ms);
    }
    // Renders a frame, so pop-ups and screens just made are laid out before a click.
    void render() { (void)scene.grab(); }
    void settleFor(int ms)
    {
        QTest::qWait(ms);
        scene.settle();
    }
    template <class Logic>
    Logic* current()
    {
        scene.settle();
        return sm->currentScreen() ? qobject_cast<Logic*>(ScreenManager::logicOf(sm->currentScreen())) : nullptr;
    }
    // The alerts on the pop-up layer, bottom to top, as "title: message".
    QStringList alerts() const
    {
        QStringList out;
        for (QQuickItem* p : PopupManager::instance()->popUps())
            if (p->property("buttonLabels").isValid())
                out << p->property("title").toString() + QStringLiteral(": ") + p->property("message").toString();
        return out;
    }
    int popupsOf(const char* type) const { return int(PopupManager::instance()->popUpsOfType(QString::fromLatin1(type)).size()); }
    static void press(QQuickItem* alert, int button) { QMetaObject::invokeMethod(alert, "buttonTriggered", Q_ARG(int, button)); }
    QQuickItem* topAlert() const
    {
        QQuickItem* top = PopupManager::instance()->topPopUp();
        return top && top->property("buttonLabels").isValid() ? top : nullptr;
    }
    static WireReader fieldsOf(const ScriptedGameServer::Frame& f)
    {
        WireReader r(f.payload);
        r.readInt();
        return r;
    }
    void type(QQuickItem* field, const QString& text)
    {
        QQuickItem* input = field->property("textInput").value<QQuickItem*>();
        (input ? input : field)->setProperty("text", text);
        scene.settle();
    }

    MemoryKeyValueStore plain;
    MemorySecretStore secrets;
    Scene scene { 400, 720 };
    ScriptedGameServer server;
    ServerListServer web;
    ServerConnection* connection = nullptr;
    ScreenManager* sm = nullptr;
    VeskBrisel root;
};

} // namespace felt::test
