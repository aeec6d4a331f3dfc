// The account screen with its avatar, password and settings dialogs, the
// player's tickets, and the controls and root events that open them: real
// screens, pop-up manager and root container over loopback connections.
#include "AccountFixture.h"

#include "Loc.h"
#include "events/LobbyEventDispatcher.h"
#include "sound/SoundManager.h"
#include "util/Utils.h"
#include "view/account/LoginDialog.h"
#include "view/account/RegisterScreen.h"
#include "view/drawer/Drawer.h"
#include "dravik/oneSignal/PushNotificationManager.h"
#include "platform/photo/PhotoSource.h"
#include "platform/push/ScriptedPushBackend.h"
#include "view/helpers/Theme.h"
#include "view/helpers/imageSelector/CameraImageSelector.h"
#include "view/helpers/imageSelector/FilePhotoSource.h"
#include "view/helpers/imageSelector/ImageSelectRoundPortion.h"
#include "view/lobby/LobbyScreen.h"
#include "view/lobby/playerAccount/AccountScreen.h"
#include "view/lobby/playerAccount/AvatarManagementWidget.h"
#include "view/lobby/playerAccount/ChangePasswordDialog.h"
#include "view/lobby/playerAccount/MySatelliteTicketsScreen.h"
#include "view/localization/LanguageScreen.h"
#include "view/tournament/satellite/SatelliteTicketForPlayerView.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QImageReader>

using namespace felt;
using namespace felt::test;
using LED = LobbyEventDispatcher;

namespace {

// Uploading and deleting post to the same path. The field "option" tells them apart: "2" comes
// with a picture, "0" deletes it.
const QString kAvatarPath = QStringLiteral("/poker/php/updateAvatar.php");

struct Ticket {
    // The kind points to a definition sent in the same reply. A ticket may have a kind without
    // one, and the tickets test uses that.
    qint32 id, kind;
    bool used;
    // A time as Utils::getLocaleDateString takes it. 0 stands for no date and is shown as an empty
    // text.
    double created;
};

// An account reply; kinds lists the ticket definitions sent with it.
QByteArray accountReply(const QString& nickname, const QString& username, const QString& avatar,
    const QList<Ticket>& tickets = {}, const QList<qint32>& kinds = {})
{
    // The fields carry no names, so the order and the types written here are the agreement with
    // the client that reads them. A change in one place shifts everything after it.
    PayloadBuilder p(Move::s_getMyAccount);
    p.str(nickname).str(username).str(avatar);
    p.i32(1).i32(0).money(1500).money(0);
    // The count goes ahead of the entries and is 0 for an empty list, in which case no entry
    // follows.
    p.i32(qint32(tickets.size()));
    for (const Ticket& t : tickets)
        p.i32(t.id).i32(t.kind).i32(77).boolean(t.used).f64(t.created).f64(0).str("").i32(1).i32(-1);
    p.i32(qint32(kinds.size()));
    // Each definition is built from its number: kind 3 is named "Seat 3". The flag is true for odd
    // kinds, so 3 shows as exchangeable and 4 does not. The first of the two times is the one
    // shown as the expiry.
    for (qint32 k : kinds)
        p.i32(k).i32(1).i32(-1).f64(1767225600000.0).f64(1761955200000.0).str("").str("")
            .str(QStringLiteral("Seat %1").arg(k)).str("").boolean(k % 2 == 1).i32(1).money(5);
    return p.payload();
}

// Logs in, opens the account screen and answers its query through the loopback server. The tests
// then act on the visible items and count the messages and posts that reach the server.
class Account : public AccountFixture {
protected:
    // Logs in first, because the event opens the login dialog for a player who is logged out.
    // Gives a null pointer if another screen is current.
    AccountScreen* openAccount()
    {
        logIn();
        LED::dispatch_VIEW_MY_ACCOUNT_VIEW();
        return current<AccountScreen>();
    }
    // Logged in, the account screen open and showing the server's account
    // (Lucky7, player1, no avatar).
    void openAccountWithItsReply(AccountScreen*& a)
    {
        // Handed back through a parameter because the fatal ASSERT macros need a function
        // returning void. A failure here ends this helper only, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        a = openAccount();
        ASSERT_TRUE(a);
        server.sendPayload(0, accountReply("Lucky7", "player1", ""));
        // The reply is handled by the event loop some time after it is sent. Reading labels or the
        // widget before this state would be too early.
        ASSERT_TRUE(waitFor([&] { return a->currentStateVesk() == "state1"; }));
    }
    QQuickItem* item(const char* name) { return visibleIn(sm->currentScreen(), QString::fromLatin1(name)); }
    // Returns the C++ object behind the visible item, or null when the current screen does not
    // show one.
    AvatarManagementWidget* widget()
    {
        QQuickItem* w = item("avatarManagementWidget");
        return w ? w->property("logic").value<AvatarManagementWidget*>() : nullptr;
    }
    // Counts from the last clearFrames, or from the start of the test, so later checks expect
    // running totals such as 1 and then 2.
    int sent(qint32 id) { return int(server.messages(id).size()); }
};

} // namespace

TEST_F(Account, OpensOnlyWhenLoggedInAndShowsTheAccountReply)
{
    LED::dispatch_VIEW_MY_ACCOUNT_VIEW();
    scene.settle();
    EXPECT_EQ(popupsOf("LoginDialogView"), 1) << "logged out: the login dialog instead";
    EXPECT_NE(sm->currentTag(), AccountScreen::getTag());
    // The login dialog from the first step would otherwise stay above the account screen.
    PopupManager::instance()->removeAllPopUps();

    AccountScreen* a = openAccount();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->groupName(), "ACCOUNT");
    EXPECT_EQ(a->currentStateVesk(), "loading");
    // Opening the screen sends the query by itself; nothing has to be clicked.
    ASSERT_TRUE(waitFor([&] { return sent(Move::c_getMyAccount) == 1; }));
    EXPECT_EQ(fieldsOf(server.messages(Move::c_getMyAccount)[0]).readInt(), 77);

    server.sendPayload(0, accountReply("Lucky7", "player1", ""));
    ASSERT_TRUE(waitFor([&] { return a->currentStateVesk() == "state1"; }));
    EXPECT_EQ(item("nicknameLabel")->property("value").toString(), "Lucky7");
    EXPECT_EQ(item("usernameLabel")->property("value").toString(), "player1");
    ASSERT_TRUE(widget());
    // An empty avatar address in the reply means the default picture. It can be added to but not
    // deleted, so the add icon shows and the delete control does not.
    EXPECT_TRUE(widget()->isDefaultAvatar());
    EXPECT_TRUE(widget()->isAddIconVisible());
    EXPECT_FALSE(widget()->isResetButton());
    scene.save(QStringLiteral("account_screen_default_avatar"));

    // Refresh asks again; a stored picture shows with its delete control.
    scene.click(item("refreshIcon"));
    EXPECT_EQ(a->currentStateVesk(), "loading");
    // The total after the first query on opening and the second from the refresh icon.
    ASSERT_TRUE(waitFor([&] { return sent(Move::c_getMyAccount) == 2; }));
    const QString picture = QStringLiteral("https://cdn.example.org/a/77.jpg");
    server.sendPayload(0, accountReply("Lucky7", "player1", picture));
    ASSERT_TRUE(waitFor([&] { return a->currentStateVesk() == "state1"; }));
    EXPECT_EQ(widget()->avatarImageLoaderSource(), picture);
    EXPECT_FALSE(widget()->isAddIconVisible());
    EXPECT_TRUE(widget()->isResetButton());
    // Anything but https (or http to loopback) counts as no picture.
    for (const char* bad : { "http://cdn.example.org/a.jpg", "file:///etc/passwd", "qrc:/x.png", "javascript:1" }) {
        // Given to the widget directly, without a server reply. The widget still shows a real
        // picture before the first of these, so falling back to the default is a visible change.
        widget()->setAvatar(QString::fromLatin1(bad));
        EXPECT_TRUE(widget()->isDefaultAvatar()) << bad;
    }

    // Closing shows the home screen: no other screen is in the group.
    scene.click(item("closeIcon"));
    EXPECT_EQ(sm->currentTag(), HomeScreen::getTag());
}

// Goes through the buttons of one account screen. Each case expects either a pop-up or a change of
// screen, and the field for the other is left empty.
TEST_F(Account, EachButtonOpensItsDialogOrScreen)
{
    AccountScreen* a = nullptr;
    ASSERT_NO_FATAL_FAILURE(openAccountWithItsReply(a));
    struct Case {
        const char* button;
        const char* popup; // a pop-up type, or none
        QString screen; // the screen shown after, or none
    } cases[] = {
        { "updatePasswordButton", "ChangePasswordDialogView", {} },
        { "settingsButton", "SettingsDialogView", {} },
        { "tableSettingsButton", "TableBlindSettingsDialogView", {} },
        { "satelliteTicketsButton", nullptr, MySatelliteTicketsScreen::getTag() },
        { "updateLanguageButton", nullptr, LanguageScreen::getTag() },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        PopupManager::instance()->removeAllPopUps();
        // The last two buttons lead to other screens, so every round comes back to the account
        // screen before it looks for its button.
        sm->open(AccountScreen::screenConfig());
        render();
        QQuickItem* b = item(c.button);
        ASSERT_TRUE(b);
        // A caption beginning with a square bracket is taken as a text without a translation.
        EXPECT_FALSE(b->property("text").toString().startsWith(QLatin1Char('['))) << "a translated caption";
        // One picture of the screen is enough, so it is saved in the first round only.
        if (QLatin1String(c.button) == QLatin1String("updatePasswordButton"))
            scene.save(QStringLiteral("account_screen_buttons"));
        scene.click(b);
        if (c.popup) {
            EXPECT_EQ(popupsOf(c.popup), 1);
        }
        if (!c.screen.isEmpty()) {
            EXPECT_EQ(sm->currentTag(), c.screen);
        }
    }
}

// Needs no screen or server: the rules are static functions, tested with sizes, times and pictures
// made here.
TEST(AvatarRules, ScalingNamesAndTheUploadForm)
{
    struct Size {
        // Width and height before and after. A longer side above 1000 is brought down to 1000:
        // 4000 by 3000 becomes 1000 by 750. Otherwise a shorter side under 500 is brought up to
        // 500: 400 by 300 becomes 666 by 500, the fraction dropped. The upper limit goes first, so
        // 1200 by 400 ends at 1000 by 333. Enlarging may pass 1000, as 1000 by 400 gives 1250 by
        // 500.
        int w, h, ew, eh;
    } sizes[] = { { 4000, 3000, 1000, 750 }, { 400, 300, 666, 500 }, { 800, 600, 800, 600 }, { 1200, 400, 1000, 333 },
        { 1000, 400, 1250, 500 } };
    for (const Size& s : sizes) {
        QImage photo(s.w, s.h, QImage::Format_RGB32);
        photo.fill(Qt::darkGreen);
        const QImage scaled = CameraImageSelector::scaleBitmap(
            Picture { photo, false }, AvatarManagementWidget::preScaleFactor(s.w, s.h));
        EXPECT_EQ(scaled.size(), QSize(s.ew, s.eh)) << s.w << "x" << s.h;
    }
    QImage cut(592, 592, QImage::Format_RGB32);
    cut.fill(Qt::red);
    // The final width is 296, and the height follows in proportion.
    EXPECT_EQ(AvatarManagementWidget::prepare(cut).size(), QSize(296, 296));

    // Sunday 9 March 2025, 09:05:07 local time.
    EXPECT_EQ(AvatarManagementWidget::tempFileName(QDateTime(QDate(2025, 3, 9), QTime(9, 5, 7))), "IMG202520957");
    // The parts are year, month counted from 0, day of the week with Sunday as 0, hour, minute and
    // second, none of them padded. December is 11, this Tuesday is 2, then come 23, 59 and 0. The
    // day of the month does not appear.
    EXPECT_EQ(AvatarManagementWidget::tempFileName(QDateTime(QDate(2024, 12, 31), QTime(23, 59, 0))), "IMG20241122359" "0");
    // With a path the name is its last part and the number is not used. The next line has no path,
    // and there the number makes the name.
    EXPECT_EQ(AvatarManagementWidget::fileNameFor(QStringLiteral("/home/me/Pictures/cat.png"), 5), "cat.png");
    EXPECT_EQ(AvatarManagementWidget::fileNameFor(QString(), 1741511107000), "FileName1741511107000.jpg");

    const QImage prepared = AvatarManagementWidget::prepare(cut);
    // The form is a list of pairs and is read by position below: index 3 is the picture and index
    // 6 its size.
    const auto form = AvatarManagementWidget::uploadForm("u", "p", prepared, "cat.png", QDateTime(QDate(2025, 3, 9), QTime(9, 5, 7)));
    QStringList names;
    for (const auto& [k, v] : form)
        names << k;
    EXPECT_EQ(names, QStringList({ "option", "username", "password", "contents", "tempFile", "fileName", "fileSize" }));
    const QByteArray jpeg = QByteArray::fromBase64(form[3].second.toLatin1());
    // The size counts the bytes of the JPEG itself, not the longer Base64 text that is sent.
    EXPECT_EQ(form[6].second, QString::number(jpeg.size()));
    // Holds because encoding the same picture twice gives the same bytes.
    EXPECT_EQ(jpeg, AvatarManagementWidget::jpeg(prepared));
    QBuffer buf;
    buf.setData(jpeg);
    QImageReader reader(&buf);
    // The reader goes by the content, so this shows that the bytes really are a JPEG, whatever the
    // file name says: here it ends in png.
    EXPECT_EQ(reader.format(), "jpeg");
    EXPECT_EQ(reader.read().width(), 296);
    const auto del = AvatarManagementWidget::deleteForm("u", "p");
    ASSERT_EQ(del.size(), 3);
    EXPECT_EQ(del[0].second, "0");
}

// Follows one widget through crop, save and delete. Success makes the screen query the account
// again; a refusal or a failure keeps the preview so that the player can try once more.
TEST_F(Account, AvatarUploadAndDeleteTellTheServersAndReloadTheAccount)
{
    AccountScreen* a = nullptr;
    ASSERT_NO_FATAL_FAILURE(openAccountWithItsReply(a));
    AvatarManagementWidget* w = widget();
    ASSERT_TRUE(w);

    // A picked and cropped picture is a preview with its save control.
    QImage cut(592, 600, QImage::Format_RGB32);
    cut.fill(QColor(40, 120, 200));
    // Takes the place of the picker and the crop dialog, which have a test of their own.
    w->cropped(cut);
    scene.settle();
    EXPECT_TRUE(w->isSaveButton());
    EXPECT_TRUE(w->isResetButton());
    EXPECT_FALSE(w->isAddIconVisible());
    EXPECT_EQ(w->finalResizedBitmapData().width(), 296);
    scene.save(QStringLiteral("account_avatar_preview"));

    struct Case {
        const char* name;
        QByteArray reply;
        int status;
        QStringList alerts;
        // 1 wherever the upload got an answer with status 200, even a refusal or a body that is
        // not JSON. Only the HTTP 500 case expects 0.
        int told; // c_avatarWasUpdated sent
        // Only a success asks for the account again.
        bool reloads;
    } cases[] = {
        { "success as 1", R"({"success":1})", 200, {}, 1, true },
        { "refused, code 2", R"({"success":false,"errorCode":2})", 200,
            { Loc(QStringLiteral("Error")) + ": " + Loc(QStringLiteral("AvatarUpdateError2")) }, 1, false },
        { "refused, code 3", R"({"success":false,"errorCode":3})", 200, {}, 1, false },
        // An answer, but not JSON: the servers are told all the same.
        { "not JSON", "<html>busy</html>", 200, { Loc(QStringLiteral("Error")) + ": " + Loc(QStringLiteral("ErrorUpdating")) }, 1,
            false },
        { "HTTP 500", "", 500, { Loc(QStringLiteral("Error")) + ": " + Loc(QStringLiteral("ErrorUpdating")) }, 0, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PopupManager::instance()->removeAllPopUps();
        // sent() counts from here, so each case compares its own messages.
        server.clearFrames();
        web.clearRequests();
        web.setFormReply(kAvatarPath, { c.status, c.reply });
        // Saving hides the save control, so every round needs a new crop to bring it back.
        w->cropped(cut);
        scene.click(visibleIn(sm->currentScreen(), QStringLiteral("saveButton")));
        EXPECT_EQ(w->currentStateVesk(), "loading");
        EXPECT_FALSE(w->isSaveButton());
        // There are two ways to finish: a refusal or failure returns to "loaded", while a success
        // goes on to query the account, which this loop leaves unanswered.
        ASSERT_TRUE(waitFor([&] { return w->currentStateVesk() == "loaded" || sent(Move::c_getMyAccount) > 0; }));
        settleFor(50);
        ASSERT_EQ(web.posts(kAvatarPath).size(), 1);
        const auto& post = web.posts(kAvatarPath)[0];
        EXPECT_EQ(post.formValue("option"), "2");
        EXPECT_EQ(post.formValue("username"), "player1");
        // In a form body a bare plus sign means a blank, so this also checks that the password is
        // encoded properly.
        EXPECT_EQ(post.formValue("password"), "secret+1");
        EXPECT_TRUE(post.formValue("tempFile").startsWith(QLatin1String("IMG")));
        QImage sentImage;
        EXPECT_TRUE(sentImage.loadFromData(QByteArray::fromBase64(post.formValue("contents").toLatin1()), "JPG"));
        // The crop was 592 by 600; halved to the final width of 296 it is 300 high.
        EXPECT_EQ(sentImage.size(), QSize(296, 300));
        EXPECT_EQ(alerts(), c.alerts);
        EXPECT_EQ(sent(Move::c_avatarWasUpdated), c.told);
        EXPECT_EQ(sent(Move::c_getMyAccount), c.reloads ? 1 : 0);
        if (!c.reloads) {
            EXPECT_TRUE(w->hasPreview()) << "the preview stays";
        }
    }

    // Delete: "no" sends nothing; "yes" sends the delete form.
    PopupManager::instance()->removeAllPopUps();
    // Gives the widget a stored picture, which the delete control needs, and drops the preview
    // left by the last case.
    server.sendPayload(0, accountReply("Lucky7", "player1", "https://cdn.example.org/77.jpg"));
    ASSERT_TRUE(waitFor([&] { return w->isResetButton() && !w->hasPreview(); }));
    web.clearRequests();
    scene.click(visibleIn(sm->currentScreen(), QStringLiteral("resetButton")));
    ASSERT_TRUE(topAlert());
    EXPECT_EQ(alerts(), QStringList({ Loc(QStringLiteral("Avatar")) + ": " + Loc(QStringLiteral("DeleteYourAvatar?")) }));
    // Button 1 is "no" and button 0 is "yes".
    press(topAlert(), 1);
    settleFor(50);
    EXPECT_TRUE(web.posts(kAvatarPath).isEmpty());
    EXPECT_EQ(w->currentStateVesk(), "loaded");
    web.setFormReply(kAvatarPath, { 200, R"({"success":true})" });
    scene.click(visibleIn(sm->currentScreen(), QStringLiteral("resetButton")));
    press(topAlert(), 0);
    // The form is read right afterwards, so it must have arrived first.
    ASSERT_TRUE(web.waitForRequests(1));
    const auto del = web.posts(kAvatarPath)[0];
    EXPECT_EQ(del.formValue("option"), "0");
    EXPECT_FALSE(del.hasFormValue("contents"));
    // The last case of the table ended without a query, so the count is still 0 before the
    // deletion and 1 after it.
    ASSERT_TRUE(waitFor([&] { return sent(Move::c_getMyAccount) == 1; }));
    // The default picture comes back with the new account reply, whose avatar address is empty.
    server.sendPayload(0, accountReply("Lucky7", "player1", ""));
    ASSERT_TRUE(waitFor([&] { return w->isDefaultAvatar() && w->currentStateVesk() == "loaded"; }));
}

// In the table above a refused upload is still reported to the servers. Here the screen is gone
// when the refusal arrives, so neither that message nor an alert may appear.
TEST_F(Account, AvatarAnswerAfterTheScreenClosedIsSkipped)
{
    AccountScreen* a = nullptr;
    ASSERT_NO_FATAL_FAILURE(openAccountWithItsReply(a));
    web.setFormReply(kAvatarPath, { 200, R"({"success":false,"errorCode":1})" });
    web.setDelayMs(200);
    QImage cut(300, 300, QImage::Format_RGB32);
    cut.fill(Qt::yellow);
    widget()->cropped(cut);
    widget()->save();
    // The upload has to be on its way before the screen is closed, or there would be no late
    // answer to skip.
    ASSERT_TRUE(web.waitForRequests(1));
    a->close();
    sm->clearEverything();
    // Objects released with deleteLater are destroyed now. Without this the screen could still
    // exist when the answer comes, and the test would prove less.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Twice the server's delay, so the answer has arrived within it.
    settleFor(400);
    EXPECT_TRUE(alerts().isEmpty());
    EXPECT_EQ(sent(Move::c_avatarWasUpdated), 0);
}

TEST_F(Account, PasswordChangeChecksInOrderAndKeepsTheNewPassword)
{
    logIn(QStringLiteral("player1"), QStringLiteral("old-pass"));
    // Fills in and stores the remembered login, so that the end of the test can show that a
    // changed password reaches this record too.
    LocalPlayer::rememberMe_username = QStringLiteral("player1");
    LocalPlayer::rememberMe_password = QStringLiteral("old-pass");
    LocalPlayer::rememberMe_isRemember = true;
    LocalPlayer::rememberMe_create();
    QQuickItem* d = PopupManager::instance()->pop(QStringLiteral("ChangePasswordDialogView"));
    ASSERT_TRUE(d);
    render();
    QQuickItem* ok = d->property("okButton").value<QQuickItem*>();
    // The message belongs to the input inside each field, reached through textInput. The dialog is
    // captured by reference, so the lambda follows d when it is assigned again.
    const auto callout = [&](const char* field) {
        return visibleIn(d, QString::fromLatin1(field))->property("textInput").value<QQuickItem*>()->property("errorString").toString();
    };
    scene.click(ok);
    EXPECT_EQ(callout("oldPasswordInput"), Loc(QStringLiteral("OldPasswordRequired")));
    EXPECT_EQ(callout("newPasswordInput"), "") << "the checks stop at the first failure";
    type(visibleIn(d, "oldPasswordInput"), QStringLiteral("old-pass"));
    type(visibleIn(d, "newPasswordInput"), QStringLiteral("NewPass"));
    // Old and new password are filled in now, so the check moves on to the empty repetition.
    scene.click(ok);
    EXPECT_EQ(callout("repeatNewPasswordInput"), Loc(QStringLiteral("RepeatNewPasswordRequired")));
    // Differs from "NewPass" in its capitals only, which must count as different.
    type(visibleIn(d, "repeatNewPasswordInput"), QStringLiteral("newpass"));
    scene.click(ok);
    EXPECT_EQ(alerts(), QStringList({ Loc(QStringLiteral("Error")) + ": " + Loc(QStringLiteral("NewPasswordsShouldMatch")) }));
    settleFor(30);
    EXPECT_EQ(sent(Move::c_account_passwordChange), 0);
    PopupManager::instance()->removeAllPopUps();

    d = PopupManager::instance()->pop(QStringLiteral("ChangePasswordDialogView"));
    render();
    // The new dialog has its own button; the pointer from the first one must not be clicked.
    ok = d->property("okButton").value<QQuickItem*>();
    type(visibleIn(d, "oldPasswordInput"), QStringLiteral("wrong"));
    type(visibleIn(d, "newPasswordInput"), QStringLiteral("New+Pass 1"));
    type(visibleIn(d, "repeatNewPasswordInput"), QStringLiteral("New+Pass 1"));
    scene.click(ok);
    scene.click(ok); // a double tap sends once
    ASSERT_TRUE(waitFor([&] { return sent(Move::c_account_passwordChange) == 1; }));
    // A second message from the double tap would arrive within this time.
    settleFor(30);
    EXPECT_EQ(sent(Move::c_account_passwordChange), 1);
    // Read in the order sent: the number, the old password, the new one and its repetition. The
    // plus sign and the blank must arrive unchanged.
    WireReader r = fieldsOf(server.messages(Move::c_account_passwordChange)[0]);
    EXPECT_EQ(r.readInt(), 77);
    EXPECT_EQ(r.readString(), "wrong");
    EXPECT_EQ(r.readString(), "New+Pass 1");
    EXPECT_EQ(r.readString(), "New+Pass 1");
    server.sendPayload(0, PayloadBuilder(Move::s_account_passwordChange).boolean(false).i32(2).payload());
    ASSERT_TRUE(waitFor([&] { return !alerts().isEmpty(); }));
    EXPECT_EQ(alerts(), QStringList({ Loc(QStringLiteral("PasswordChange")) + ": " + Loc(QStringLiteral("ERROR_MESSAGE____OLD_PASS_DOESNT_MATCH")) }));
    EXPECT_FALSE(d->property("isLoading").toBool());
    // A refusal leaves the stored password as it was.
    EXPECT_EQ(LocalPlayer::password, "old-pass");
    // Takes away the alert alone. The dialog must stay, because the next attempt is made in it.
    PopupManager::instance()->removePopUp(topAlert());

    // Only the old password is typed again: the other two fields have kept their text.
    type(visibleIn(d, "oldPasswordInput"), QStringLiteral("old-pass"));
    scene.click(ok);
    ASSERT_TRUE(waitFor([&] { return sent(Move::c_account_passwordChange) == 2; }));
    server.sendPayload(0, PayloadBuilder(Move::s_account_passwordChange).boolean(true).i32(0).payload());
    ASSERT_TRUE(waitFor([&] { return popupsOf("ChangePasswordDialogView") == 0; }));
    EXPECT_EQ(alerts(), QStringList({ Loc(QStringLiteral("PasswordChange")) + ": " + Loc(QStringLiteral("Success!")) }));
    // The password in memory changes on the server's consent, not when the form is sent.
    EXPECT_EQ(LocalPlayer::password, "New+Pass 1");
    ASSERT_TRUE(LocalPlayer::rememberMe_get());
    EXPECT_EQ(LocalPlayer::rememberMe_get()->password, "New+Pass 1") << "the stored record follows the change";
    EXPECT_EQ(LocalPlayer::rememberMe_get()->username, "player1");
}

TEST_F(Account, SoundSwitchAppliesAtOnceAndIsSavedOnOneLoggedInServer)
{
    QQuickItem* d = PopupManager::instance()->pop(QStringLiteral("SettingsDialogView"));
    ASSERT_TRUE(d);
    render();
    QQuickItem* check = visibleIn(d, QStringLiteral("soundCheck"));
    // The steps below count on the sound being on at the start, since each click just flips it.
    ASSERT_TRUE(check && check->property("checked").toBool());
    scene.click(check); // logged out: the device only
    EXPECT_FALSE(LocalPlayer::sound);
    EXPECT_FALSE(SoundManager::isPlaySound);
    settleFor(30);
    EXPECT_EQ(sent(Move::c_saveSettings), 0);

    logIn();
    // The sound was switched off while logged out, so this click turns it on and sends 1. The next
    // one turns it off and sends 0.
    scene.click(check);
    ASSERT_TRUE(waitFor([&] { return sent(Move::c_saveSettings) == 1; }));
    scene.click(check);
    ASSERT_TRUE(waitFor([&] { return sent(Move::c_saveSettings) == 2; }));
    WireReader on = fieldsOf(server.messages(Move::c_saveSettings)[0]);
    WireReader off = fieldsOf(server.messages(Move::c_saveSettings)[1]);
    EXPECT_EQ(on.readInt(), 77);
    EXPECT_EQ(on.readInt(), 1);
    // Skips the leading number, so that the next read is the switch.
    off.readInt();
    EXPECT_EQ(off.readInt(), 0);
    EXPECT_FALSE(SoundManager::isPlaySound);
    scene.save(QStringLiteral("settings_dialog"));
    scene.click(visibleIn(d, QStringLiteral("okButton")));
    EXPECT_EQ(popupsOf("SettingsDialogView"), 0);
    // Both flags are static and outlive the test, so they are set back for the tests that follow.
    LocalPlayer::sound = true;
    SoundManager::isPlaySound = true;
}

TEST_F(Account, TicketsListTheReplyInOrderAndOpenTheTappedTicket)
{
    logIn();
    // The lobby is opened first so that it lies beneath the tickets when they are closed later.
    sm->open(LobbyScreen::screenConfig());
    LED::dispatch_VIEW_MY_SATELLITE_TICKETS_VIEW();
    auto* t = current<MySatelliteTicketsScreen>();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->groupName(), "PUBLIC_LOBBY");
    ASSERT_TRUE(waitFor([&] { return sent(Move::c_getMyAccount) == 1; }));
    // Three cases in one reply: a used ticket with a definition, an unused one without a creation
    // time, and one of kind 9, which has no definition.
    server.sendPayload(0, accountReply("Lucky7", "player1", "",
        { { 91, 3, true, 1764633600000.0 }, { 92, 4, false, 0 }, { 93, 9, false, 1764633600000.0 } }, { 3, 4 }));
    ASSERT_TRUE(waitFor([&] { return t->currentStateVesk() == "ticketsGroup"; }));
    QList<QQuickItem*> rows;
    collectVisible(sm->currentScreen(), QStringLiteral("ticketRow"), rows);
    ASSERT_EQ(rows.size(), 3);
    const auto texts = [](QQuickItem* row) {
        QStringList out;
        // ticketIDLabel shows the kind and not the ticket's own id: ticket 91 appears as "3".
        for (const char* n : { "ticketIDLabel", "nameLabel", "exchangeableLabel", "createdLabel", "expiresLabel" })
            out << visibleIn(row, QString::fromLatin1(n))->property("text").toString();
        return out;
    };
    const QString expires = Utils::getLocaleDateString(1767225600000.0);
    const QString created = Utils::getLocaleDateString(1764633600000.0);
    // Whether a ticket can be exchanged is said in the shown language.
    EXPECT_EQ(texts(rows[0]), QStringList({ "3", "Seat 3", Loc("Yes"), created, expires }));
    // Kind 4 is even and so not exchangeable.
    EXPECT_EQ(texts(rows[1]), QStringList({ "4", "Seat 4", Loc("No"), "", expires })) << "a time of 0 is no date";
    // Name and expiry come from the definition and stay empty without one. The creation time comes
    // with the ticket itself and is still shown.
    EXPECT_EQ(texts(rows[2]), QStringList({ "9", "", Loc("No"), created, "" })) << "no definition in the reply";
    // Used tickets are drawn in a darker grey than those still open.
    EXPECT_EQ(rows[0]->property("textColor").value<QColor>(), QColor(0x999999));
    EXPECT_EQ(rows[1]->property("textColor").value<QColor>(), QColor(0xEEEEEE));
    scene.save(QStringLiteral("my_satellite_tickets"));

    // Another screen's query refreshes this one too.
    sm->open(AccountScreen::screenConfig());
    // This query comes from the account screen. The reply to it must reach the tickets screen too,
    // although that is no longer the current one.
    ASSERT_TRUE(waitFor([&] { return sent(Move::c_getMyAccount) == 2; }));
    server.sendPayload(0, accountReply("Lucky7", "player1", "", {}, {}));
    ASSERT_TRUE(waitFor([&] { return t->ticketsList()->count() == 0; }));
    server.sendPayload(0, accountReply("Lucky7", "player1", "", { { 95, 9, true, 0 } }, {}));
    ASSERT_TRUE(waitFor([&] { return t->ticketsList()->count() == 1; }));

    // A tapped row opens its ticket; closing the tickets leads to the lobby, not the account.
    LED::dispatch_VIEW_MY_SATELLITE_TICKETS_VIEW();
    // The event brings back the tickets screen that is already there instead of building a second
    // one.
    ASSERT_EQ(current<MySatelliteTicketsScreen>(), t);
    // The items found earlier belong to rows that have since been replaced, so the list is
    // collected afresh.
    rows.clear();
    collectVisible(sm->currentScreen(), QStringLiteral("ticketRow"), rows);
    ASSERT_EQ(rows.size(), 1);
    scene.click(rows[0]);
    auto* mine = current<SatelliteTicketForPlayerView>();
    ASSERT_TRUE(mine);
    // The tag holds the ticket's own id, 95, not its kind, 9, so two tickets of one kind stay
    // apart.
    EXPECT_TRUE(mine->tag().contains(QLatin1String("playerTicketID: 95")));
    sm->open(MySatelliteTicketsScreen::screenConfig());
    scene.click(visibleIn(sm->currentScreen(), QStringLiteral("closeIcon")));
    EXPECT_NE(sm->currentTag(), AccountScreen::getTag());
    EXPECT_NE(sm->currentTag(), MySatelliteTicketsScreen::getTag());
}

// Lists every road as an action with the screen or pop-up it must lead to, and starts each one
// from the home screen with no pop-up open.
TEST_F(Account, ControlsAndRootEventsOpenTheAccountScreens)
{
    logIn();
    LocalPlayer::isConnected = true;
    QQuickItem* drawer = scene.make(QStringLiteral("DrawerView { z: 100 }"));
    ASSERT_TRUE(drawer);
    // Beside the screen group and above it, as in the root.
    drawer->setParentItem(scene.window->contentItem());
    auto* drawerLogic = drawer->property("logic").value<Drawer*>();
    // Account and Settings are reached here as a logged-in player sees them, with the drawer
    // expanded.
    drawerLogic->setLoggedInUI();
    drawerLogic->toggleExpanded();
    QMetaObject::invokeMethod(drawer, "show");
    settleFor(400);

    struct Road {
        const char* name;
        // Actions may refer to the drawer and the scene by reference, since they run while this
        // test's local variables still exist.
        std::function<void()> act;
        QString screen; // the tag shown after, or none
        const char* popup; // a pop-up type shown after, or none
    } roads[] = {
        { "event: my account", [] { LED::dispatch_VIEW_MY_ACCOUNT_VIEW(); }, AccountScreen::getTag(), nullptr },
        { "event: my tickets", [] { LED::dispatch_VIEW_MY_SATELLITE_TICKETS_VIEW(); }, MySatelliteTicketsScreen::getTag(), nullptr },
        { "drawer: Account", [&] { scene.click(visibleIn(drawer, QStringLiteral("AccountGroup"))); }, AccountScreen::getTag(), nullptr },
        { "drawer: Settings", [&] { scene.click(visibleIn(drawer, QStringLiteral("SettingsGroup"))); }, {}, "SettingsDialogView" },
        { "login dialog: join", [&] {
             QQuickItem* l = LoginDialog::pop();
             render();
             scene.click(visibleIn(l, QStringLiteral("joinLabel")));
         }, RegisterScreen::getTag(), nullptr },
        { "login dialog: forgot password", [&] {
             QQuickItem* l = LoginDialog::pop();
             render();
             scene.click(visibleIn(l, QStringLiteral("forgotPassword")));
         }, {}, "ForgotPasswordDialogView" },
        { "lobby: satellite tickets", [&] {
             sm->open(LobbyScreen::screenConfig());
             auto* lobby = current<LobbyScreen>();
             QQuickItem* button = nullptr;
             // The button sits on one of the lobby's tabs, so the tabs are tried in turn until it
             // is visible. Without a lobby, or after ten tries, the button stays null and the
             // assertion below reports it.
             for (int i = 0; lobby && i < 10 && !button; ++i) {
                 lobby->tabBar_changeHandler(i);
                 scene.settle();
                 button = visibleIn(sm->currentScreen(), QStringLiteral("satelliteTicketsButton"));
             }
             // Leaves only this lambda when it fails. The loop below still goes on to check the
             // screen.
             ASSERT_TRUE(button);
             scene.click(button);
         }, MySatelliteTicketsScreen::getTag(), nullptr },
    };
    for (const Road& r : roads) {
        SCOPED_TRACE(r.name);
        PopupManager::instance()->removeAllPopUps();
        // Without this a road could seem to work because the road before it had already opened the
        // same screen.
        sm->open(HomeScreen::screenConfig());
        // The road's name decides whether the drawer is shown, so an entry that clicks in the
        // drawer must have a name starting with "drawer".
        if (QString::fromLatin1(r.name).startsWith(QLatin1String("drawer"))) {
            QMetaObject::invokeMethod(drawer, "show");
            for (int i = 0; i < 60; ++i)
                settleFor(10);
            scene.save(QStringLiteral("drawer_account_entries"));
        } else {
            // The drawer lies above the screens and could take the clicks meant for them.
            drawer->setVisible(false);
        }
        r.act();
        scene.settle();
        if (!r.screen.isEmpty()) {
            EXPECT_EQ(sm->currentTag(), r.screen);
        }
        if (r.popup) {
            EXPECT_EQ(popupsOf(r.popup), 1);
        }
    }
}

TEST_F(Account, PickingAPhotoPreScalesCropsToTheFinalWidthAndNamesTheFile)
{
    AccountScreen* a = nullptr;
    ASSERT_NO_FATAL_FAILURE(openAccountWithItsReply(a));
    AvatarManagementWidget* w = widget();
    ASSERT_TRUE(w);

    QImage photo(4000, 3000, QImage::Format_RGB32);
    photo.fill(QColor(200, 60, 60));
    QByteArray png;
    // Writes the encoded picture straight into png, which the photo source then hands out as the
    // chosen file.
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    photo.save(&buf, "PNG");
    ScriptedPhotoSource library;
    library.chosenItem = QStringLiteral("/home/me/Pictures/holiday.png");
    library.bytes = png;
    // Replaces the source for the whole process with a local object, so it has to be reset before
    // the test ends.
    CameraImageSelector::setDefaultSource(&library);

    // Cancelling the crop changes nothing.
    scene.click(visibleIn(sm->currentScreen(), QStringLiteral("seatPanel_avatar_Chrome")));
    ASSERT_TRUE(waitFor([&] { return popupsOf("ImageSelectRoundPortionView") == 1; }));
    auto* crop = qobject_cast<ImageSelectRoundPortion*>(PopupManager::instance()->popUpsOfType("ImageSelectRoundPortionView")[0]);
    ASSERT_TRUE(crop);
    EXPECT_EQ(crop->source().size(), QSize(1000, 750)) << "the longer side is brought down to 1000";
    scene.save(QStringLiteral("account_avatar_crop"));
    // The widget must look as it did before the picture was chosen: default avatar, no save
    // control.
    crop->cancel();
    scene.settle();
    EXPECT_TRUE(w->isDefaultAvatar());
    EXPECT_FALSE(w->isSaveButton());

    // The second way in: the first attempt tapped the avatar itself, this one the add icon.
    scene.click(visibleIn(sm->currentScreen(), QStringLiteral("addIcon")));
    ASSERT_TRUE(waitFor([&] { return popupsOf("ImageSelectRoundPortionView") == 1; }));
    crop = qobject_cast<ImageSelectRoundPortion*>(PopupManager::instance()->popUpsOfType("ImageSelectRoundPortionView")[0]);
    ASSERT_TRUE(crop);
    crop->ok();
    ASSERT_TRUE(waitFor([&] { return w->isSaveButton(); }));
    EXPECT_EQ(w->finalResizedBitmapData().width(), 296);
    // The last part of the path the source reported, as fileNameFor gives it.
    EXPECT_EQ(w->fileName(), "holiday.png");
    EXPECT_TRUE(w->hasPreview());

    // A library error is an alert and nothing else.
    library.bytes = "not a picture";
    scene.click(visibleIn(sm->currentScreen(), QStringLiteral("seatPanel_avatar_Chrome")));
    ASSERT_TRUE(waitFor([&] { return !alerts().isEmpty(); }));
    EXPECT_EQ(alerts(), QStringList({ Loc(QStringLiteral("Error")) + ": " + Loc(QStringLiteral("CameraImageSelector.ERROR_LOADING_IMAGE")) }));
    EXPECT_FALSE(PopupManager::instance()->isModal(topAlert()));
    // The picture chosen before stays ready to be saved, although the new one could not be read.
    EXPECT_TRUE(w->isSaveButton());
    CameraImageSelector::setDefaultSource(nullptr);
}

// The desktop's file dialog is the app's own dark pop-up with a title: it
// opens in the pictures folder, lists folders and pictures only, enters a
// folder on a tap, goes up again, and a tapped picture goes on to the crop.
// Its X chooses nothing; where it can't load, tapping the avatar shows the
// loading error instead.
TEST_F(Account, TheFileDialogBrowsesFoldersChoosesAPictureOrSaysItCannotBeLoaded)
{
    AccountScreen* a = nullptr;
    ASSERT_NO_FATAL_FAILURE(openAccountWithItsReply(a));
    PhotoSource* files = CameraImageSelector::defaultSource();
    // Without a source set by a test the default is the file dialog. The other photo test has to
    // reset its own source for this to hold.
    ASSERT_TRUE(qobject_cast<FilePhotoSource*>(files));
    // Looks the dialog up on every call, because it is closed and opened again several times.
    // value(0) gives a null pointer when none is open.
    auto dialog = [&]() -> QQuickItem* { return PopupManager::instance()->popUpsOfType(QStringLiteral("PictureFileDialogView")).value(0); };

    // The pictures folder, where there is one; never the process's own folder.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    EXPECT_EQ(FilePhotoSource::startFolder(), QFileInfo(pictures).isDir() ? pictures : QDir::homePath());
    scene.click(visibleIn(sm->currentScreen(), QStringLiteral("seatPanel_avatar_Chrome")));
    ASSERT_TRUE(waitFor([&] { return dialog() && dialog()->isVisible(); }));
    EXPECT_TRUE(PopupManager::instance()->isModal(dialog()));
    EXPECT_EQ(dialog()->property("title").toString(), QStringLiteral("Choose a picture"));
    EXPECT_EQ(dialog()->property("folder").toUrl(), QUrl::fromLocalFile(FilePhotoSource::startFolder()));
    EXPECT_EQ(dialog()->property("color").value<QColor>(), Theme::instance()->dialogBackground());
    const auto* kinds = visibleIn(dialog(), QStringLiteral("fileKindsLabel"));
    ASSERT_TRUE(kinds);
    EXPECT_EQ(kinds->property("text").toString(), QStringLiteral("Pictures: PNG, JPEG, BMP, GIF, WebP"));
    EXPECT_FALSE(kinds->property("truncated").toBool());
    scene.save(QStringLiteral("account_file_dialog"));
    // Closing without a choice must not count as an error, hence no alert afterwards.
    scene.click(dialog()->property("closeIcon").value<QQuickItem*>());
    ASSERT_TRUE(waitFor([&] { return !dialog(); }));
    EXPECT_TRUE(alerts().isEmpty());

    // A folder holding a folder, a picture and a text file.
    QTemporaryDir place;
    // The folder and its contents are removed when the object goes out of scope.
    ASSERT_TRUE(place.isValid());
    ASSERT_TRUE(QDir(place.path()).mkdir(QStringLiteral("Holidays")));
    QImage photo(400, 300, QImage::Format_RGB32);
    photo.fill(QColor(60, 120, 200));
    ASSERT_TRUE(photo.save(place.filePath(QStringLiteral("Holidays/beach.png"))));
    QFile notes(place.filePath(QStringLiteral("notes.txt")));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("not a picture");
    notes.close();

    scene.click(visibleIn(sm->currentScreen(), QStringLiteral("seatPanel_avatar_Chrome")));
    ASSERT_TRUE(waitFor([&] { return dialog() && dialog()->isVisible(); }));
    // Set directly, so that the listing does not depend on what the machine's own pictures folder
    // holds.
    dialog()->setProperty("folder", QUrl::fromLocalFile(place.path()));
    // Collects the names in the first eight rows and skips rows that are missing. The text file
    // would appear here if the dialog did not filter by type.
    auto rows = [&] {
        QStringList names;
        for (int i = 0; i < 8; ++i)
            if (QQuickItem* r = visibleIn(dialog(), QStringLiteral("fileRow%1").arg(i)))
                names.append(r->property("fileName").toString());
        return names;
    };
    // The new folder's listing may take a moment, so the rows are polled until they match instead
    // of being read once.
    ASSERT_TRUE(waitFor([&] { return rows() == QStringList({ QStringLiteral("Holidays") }); })) << rows().join(',').toStdString();
    scene.click(visibleIn(dialog(), QStringLiteral("fileRow0")));
    ASSERT_TRUE(waitFor([&] { return rows() == QStringList({ QStringLiteral("beach.png") }); })) << rows().join(',').toStdString();
    scene.click(visibleIn(dialog(), QStringLiteral("parentFolderButton")));
    ASSERT_TRUE(waitFor([&] { return rows() == QStringList({ QStringLiteral("Holidays") }); })) << rows().join(',').toStdString();
    // Enters the folder a second time, so going up must have left the list working.
    scene.click(visibleIn(dialog(), QStringLiteral("fileRow0")));
    ASSERT_TRUE(waitFor([&] { return rows() == QStringList({ QStringLiteral("beach.png") }); }));
    scene.click(visibleIn(dialog(), QStringLiteral("fileRow0")));
    ASSERT_TRUE(waitFor([&] { return popupsOf("ImageSelectRoundPortionView") == 1; }));
    // The file dialog gives way to the crop and does not stay open beneath it.
    EXPECT_FALSE(dialog());
    auto* crop = qobject_cast<ImageSelectRoundPortion*>(PopupManager::instance()->popUpsOfType("ImageSelectRoundPortionView")[0]);
    ASSERT_TRUE(crop);
    // The chosen picture itself, brought to the crop's size.
    const QImage shown = crop->source();
    ASSERT_FALSE(shown.isNull());
    // The scaled size is in whole pixels: 400 by 300 becomes 666 by 500, a ratio of 1.332 instead
    // of 1.333, so a small difference is allowed.
    EXPECT_NEAR(double(shown.width()) / shown.height(), 4.0 / 3.0, 0.01);
    // The picture has one flat colour, which neither PNG nor scaling changes, so the middle pixel
    // identifies it.
    EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(60, 120, 200));
    crop->cancel();
    scene.settle();
    EXPECT_TRUE(alerts().isEmpty());

    // The list is static and is handed out by reference. A copy is kept to restore it at the end.
    const QStringList before = FilePhotoSource::requiredImports();
    // A module that does not exist makes the dialog impossible to load, so the tap has to end in
    // the alert.
    FilePhotoSource::requiredImports() = { QStringLiteral("Felt.NoSuchModule") };
    scene.click(visibleIn(sm->currentScreen(), QStringLiteral("seatPanel_avatar_Chrome")));
    ASSERT_TRUE(waitFor([&] { return !alerts().isEmpty(); }));
    EXPECT_EQ(alerts(), QStringList({ Loc(QStringLiteral("Error")) + ": " + Loc(QStringLiteral("CameraImageSelector.ERROR_LOADING_IMAGE")) }));
    EXPECT_FALSE(dialog());
    FilePhotoSource::requiredImports() = before;
}

TEST_F(Account, GuardsOfTheAccountDialogsShowTheirDialogAndSendNothing)
{
    // Connected but logged out: the login dialog.
    QQuickItem* d = PopupManager::instance()->pop(QStringLiteral("ChangePasswordDialogView"));
    render();
    // All three fields get the same text, which satisfies the local checks, so only the guard can
    // stop the message.
    for (const char* f : { "oldPasswordInput", "newPasswordInput", "repeatNewPasswordInput" })
        type(visibleIn(d, f), QStringLiteral("same"));
    scene.click(d->property("okButton").value<QQuickItem*>());
    EXPECT_EQ(popupsOf("LoginDialogView"), 1);
    EXPECT_FALSE(d->property("isLoading").toBool()) << "the dialog keeps its content";

    // No connection at all: the network-error dialog.
    PopupManager::instance()->removeAllPopUps();
    logIn();
    // Only the flag is cleared. The player stays logged in, so the network error is tested apart
    // from the login guard.
    connection->isConnected = false;
    d = PopupManager::instance()->pop(QStringLiteral("ChangePasswordDialogView"));
    render();
    for (const char* f : { "oldPasswordInput", "newPasswordInput", "repeatNewPasswordInput" })
        type(visibleIn(d, f), QStringLiteral("same"));
    scene.click(d->property("okButton").value<QQuickItem*>());
    EXPECT_EQ(popupsOf("NetworkErrorDialog"), 1);
    settleFor(30);
    // Covers both halves of the test: neither guard let a message through.
    EXPECT_EQ(sent(Move::c_account_passwordChange), 0);
    connection->isConnected = true;
}

TEST_F(Account, NotificationsButtonFollowsTheLastReadAuthorisation)
{
    ScriptedPushBackend push;
    PushNotificationManager::setBackend(&push);
    push.status = PushAuthorisation::DENIED;
    // The status is read before the screen opens, because the screen goes by the last value read.
    PushNotificationManager::loadAuthorisationStatus(false);
    AccountScreen* a = nullptr;
    ASSERT_NO_FATAL_FAILURE(openAccountWithItsReply(a));
    render();
    ASSERT_TRUE(item("notificationsButton"));
    scene.save(QStringLiteral("account_screen_notifications_off"));
    scene.click(item("notificationsButton"));
    EXPECT_EQ(popupsOf("NotificationsAreOff_iOSDialogView"), 1);

    // Allowed meanwhile in the device settings: the next return hides the button.
    PopupManager::instance()->removeAllPopUps();
    push.status = PushAuthorisation::AUTHORISED;
    // Reads the new status but does not touch the open screen. The button goes with the activation
    // event below, which stands for the player's return to the app.
    PushNotificationManager::loadAuthorisationStatus(false);
    EXPECT_TRUE(item("notificationsButton")) << "read again only on the return";
    LED::dispatch_NATIVE_APPLICATION_ACTIVATE();
    scene.settle();
    EXPECT_FALSE(item("notificationsButton"));
    // The backend is a local object, so the manager must let go of it before the test ends.
    PushNotificationManager::setBackend(nullptr);
}
