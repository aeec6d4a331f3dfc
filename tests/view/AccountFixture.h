/*
 * Runs account screens against in-memory stores and a local web server, with login state written
 * straight into the connection and LocalPlayer. SetUp points the player and the FELT_PHP_URL
 * variable at these before the base fixture starts, and TearDown undoes the process-wide state.
 */
#pragma once

#include "PrintQString.h"
#include "ScreensFixture.h"

#include "constants/Move.h"
#include "events/ConnectionEventDispatcher.h"
#include "models/LocalPlayer.h"
#include "network/ServerConnection.h"
#include "network/ServerConnectionManager.h"
#include "wire/WireReader.h"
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

// A connected game server, the web forms' server, the root container and
// the real screen manager and pop-up manager.
class AccountFixture : public ScreensTest {
protected:
    AccountFixture() { knowsPlayerID = false; }
    void SetUp() override
    {
        LocalPlayer::reset();
        LocalPlayer::setStorage(&plain, &secrets);
        ASSERT_TRUE(web.listen());
        qputenv("FELT_PHP_URL", web.phpUrl().toUtf8());
        ScreensTest::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so without this
        // check root would initialize on a half-built fixture.
        if (HasFatalFailure())
            return;
        root.initialize();
        server.clearFrames();
    }
    void TearDown() override
    {
        ScreensTest::TearDown();
        // Objects released with deleteLater wait for an event loop; flushing them here destroys
        // them while the fixture's members still exist.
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
    // Renders a frame, so pop-ups and screens just made are laid out before a click.
    void render() { (void)scene.grab(); }
    void type(QQuickItem* field, const QString& text)
    {
        // A field without a textInput property yields null here, so the text goes to the field
        // itself. No key events are sent.
        QQuickItem* input = field->property("textInput").value<QQuickItem*>();
        (input ? input : field)->setProperty("text", text);
        scene.settle();
    }

    // Members are destroyed in reverse order, so root goes before the server and stores.
    MemoryKeyValueStore plain;
    MemorySecretStore secrets;
    ServerListServer web;
    VeskBrisel root;
};

} // namespace felt::test
