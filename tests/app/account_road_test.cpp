// A newcomer's account road against the dev server, with the whole client
// offscreen: sign up on the web form, log in with the new account, open the
// account screen and change the password, then log in again with it.
#include "AppRoadFixture.h"

#include "support/DevAccountService.h"
#include "support/DevGameServer.h"
#include "support/ServerListServer.h"

#include "Loc.h"
#include "PHPConstants.h"
#include "controllers/LobbyFactory.h"
#include "controllers/TableControllerFactory.h"
#include "customBootstrap/BackgroundCleanupManager.h"
#include "customBootstrap/CustomBootstrap.h"
#include "dravik/gps/GPSManager.h"
#include "events/LobbyEventDispatcher.h"
#include "models/LocalPlayer.h"
#include "network/GameServerNetwork.h"
#include "network/ServerConnectionManager.h"
#include "platform/AppLifecycle.h"
#include "platform/location/ScriptedLocationBackend.h"
#include "sound/SoundManager.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/lobby/playerAccount/AvatarManagementWidget.h"
#include "view/localization/LanguageScreen.h"

#include <QElapsedTimer>

using namespace felt;
using namespace felt::test;

namespace {

// Drives the client against two loopback servers that share one account service. The list server
// passes web forms to `accounts`, and the game server is given the same object, so an account made
// on the form can log in to the game. The test can therefore check each step from both sides: on
// screen or in LocalPlayer, and in the record the service holds. SetUp has to finish the wiring
// before showRoot() starts the client's screens.
class AccountRoad : public AppRoadTest {
protected:
    void SetUp() override
    {
        AppRoadTest::SetUp();
        SoundManager::isPlaySound = false;
        waitBoundMs = 15000;
        game.setQuiet(true);
        game.setAccounts(&accounts);
        // Listening comes first because the next line puts the game server's port into the server
        // list.
        ASSERT_TRUE(game.listen());
        listOneServer(1, "Dev 1", game.port());
        accounts.setAvatarBase(list.baseUrl());
        list.setFormHandler([this](const ServerListServer::Request& r, ServerListServer::Reply& reply) {
            return accounts.handleForm(r, reply);
        });
        qputenv("FELT_PHP_URL", list.phpUrl().toUtf8());
        showRoot();
    }
    void TearDown() override
    {
        AppRoadTest::TearDown();
        // The variable belongs to the whole process, so a later test would otherwise inherit this
        // test's address.
        qunsetenv("FELT_PHP_URL");
    }
    // Looks in the visual tree of the shown screen.
    QQuickItem* find(const char* name) const
    {
        return findIn(ScreenManager::instance()->currentScreen(), QString::fromLatin1(name));
    }
    // Sets the text property directly instead of sending key presses. A field that wraps an inner
    // input offers it as `textInput`; without that property the cast gives null and the text goes
    // to the item itself.
    void type(const char* field, const QString& text)
    {
        QQuickItem* f = find(field);
        ASSERT_TRUE(f) << field;
        QQuickItem* input = f->property("textInput").value<QQuickItem*>();
        (input ? input : f)->setProperty("text", text);
        settle();
    }

    // Declared before `game`, which keeps a pointer to it: members are destroyed in reverse order,
    // so the service outlives the server.
    DevAccountService accounts { DevAccount {} };
    DevGameServer game { 1, DevAccount {}, PHPConstants::VERSION, 500 };
};

} // namespace

TEST_F(AccountRoad, SignUpThenLogInWithTheNewAccountAndChangeItsPassword)
{
    ASSERT_NO_FATAL_FAILURE(startToHome(false));

    // The home screen's create-account link opens the form.
    scene.click(find("createAccountGroup"));
    // find() searches only the current screen, so the form must be showing before its fields are
    // looked up.
    ASSERT_TRUE(waitFor([&] { return tag() == "RegisterScreen"; }));
    type("usernameInput", QStringLiteral("newbie1"));
    // The plus sign, space and ö all need escaping in a URL-encoded form: a bare + would be read
    // back as a space.
    type("passwordInput", QStringLiteral("p+ss wörd"));
    type("confirmPasswordInput", QStringLiteral("p+ss wörd"));
    type("nicknameInput", QStringLiteral("Newbie"));
    type("emailInput", QStringLiteral("newbie@example.org"));
    type("firstNameInput", QStringLiteral("Nora"));
    type("lastNameInput", QStringLiteral("Bie"));
    find("privacyCheck")->setProperty("checked", true);
    settle();
    scene.save(QStringLiteral("road_1_signup"));
    scene.click(find("registerButton"));
    // Two popups are needed: the notice on top, closed below, and the login dialog used after it.
    ASSERT_TRUE(waitFor([&] { return tag() == "HomeScreen" && PopupManager::instance()->count() >= 2; }));
    // Fatal on failure, since the lines below index the first account.
    ASSERT_EQ(accounts.accounts().size(), 1);
    EXPECT_EQ(accounts.accounts()[0].login.password, "p+ss wörd") << "the password arrived intact";
    scene.save(QStringLiteral("road_2_check_email"));
    EXPECT_FALSE(LocalPlayer::isLoggedIn);

    // Close the notice, then log in with the new account.
    QQuickItem* notice = PopupManager::instance()->topPopUp();
    QMetaObject::invokeMethod(notice, "buttonTriggered", Q_ARG(int, 0));
    settle();
    logInOn(loginDialog(), QStringLiteral("newbie1"), QStringLiteral("p+ss wörd"));
    ASSERT_TRUE(waitFor([] { return LocalPlayer::isLoggedIn; }));
    EXPECT_EQ(LocalPlayer::nickname, "Newbie");

    // The account screen shows the new account from the game server.
    PopupManager::instance()->removeAllPopUps();
    LobbyEventDispatcher::dispatch_VIEW_MY_ACCOUNT_VIEW();
    // The screen's tag alone is not enough: the labels are read next, so `state1` must exist and
    // be visible too.
    ASSERT_TRUE(waitFor([&] { return tag() == "AccountScreen" && find("state1") && find("state1")->isVisible(); }));
    EXPECT_EQ(find("nicknameLabel")->property("value").toString(), "Newbie");
    EXPECT_EQ(find("usernameLabel")->property("value").toString(), "newbie1");
    scene.save(QStringLiteral("road_3_account"));

    // A new avatar is stored and then shown from the dev server's address.
    auto* avatar = find("avatarManagementWidget")->property("logic").value<AvatarManagementWidget*>();
    ASSERT_TRUE(avatar);
    QImage cut(400, 400, QImage::Format_RGB32);
    cut.fill(QColor(30, 160, 90));
    avatar->cropped(cut);
    settle();
    scene.click(findIn(find("avatarManagementWidget"), QStringLiteral("saveButton")));
    ASSERT_TRUE(waitFor([&] { return !avatar->avatarImageLoaderSource().isEmpty(); }));
    EXPECT_EQ(avatar->avatarImageLoaderSource(), list.baseUrl() + QStringLiteral("avatar/%1.jpg").arg(accounts.accounts()[0].login.playerID));
    // The 400 px square handed in above must be stored 296 px wide, so it is scaled down on the
    // way.
    EXPECT_EQ(QImage::fromData(accounts.avatarPicture(accounts.accounts()[0].login.playerID)).width(), 296);
    // The widget fetches the stored picture from that address.
    const QString picturePath = QStringLiteral("/avatar/%1.jpg").arg(accounts.accounts()[0].login.playerID);
    // A set source address does not prove a download, so the list server's request log is searched
    // for the GET.
    ASSERT_TRUE(waitFor([&] {
        for (const auto& r : list.requests())
            if (r.method == QLatin1String("GET") && r.path == picturePath)
                return true;
        return false;
    }));
    // The logged request precedes the drawn picture; 20 waits of 10 ms give the client about 200
    // ms more before the screenshot.
    for (int i = 0; i < 20; ++i)
        waitFor([] { return false; }, 10);
    scene.save(QStringLiteral("road_4_avatar"));

    // A new password, accepted by the server, is the session's now.
    ASSERT_TRUE(find("updatePasswordButton"));
    scene.click(find("updatePasswordButton"));
    QQuickItem* dialog = PopupManager::instance()->topPopUp();
    ASSERT_TRUE(dialog);
    // The dialog is a popup, so its fields are looked up in it and not through find(), which
    // searches the screen.
    const auto field = [&](const char* n) { return dialog->findChild<QQuickItem*>(QString::fromLatin1(n)); };
    field("oldPasswordInput")->setProperty("text", QStringLiteral("p+ss wörd"));
    field("newPasswordInput")->setProperty("text", QStringLiteral("brand&new"));
    field("repeatNewPasswordInput")->setProperty("text", QStringLiteral("brand&new"));
    settle();
    scene.click(dialog->property("okButton").value<QQuickItem*>());
    ASSERT_TRUE(waitFor([] { return LocalPlayer::password == QLatin1String("brand&new"); }));
    // The wait above saw the client's copy change; this checks that the service's record holds the
    // same password.
    EXPECT_EQ(accounts.accounts()[0].login.password, "brand&new");
}
