// The login dialog's links, its debug quick-login accounts, and what it says
// of a remember-me record that can't be kept past this run.
#include "ViewHarness.h"

#include "Loc.h"
#include "models/LocalPlayer.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/SecretStore.h"
#include "view/account/LoginDialog.h"

#include <QSettings>

using namespace felt;

namespace {

// A null root gives null just as a missing child does, so a caller checks one result for both. The
// search goes through the whole subtree by object name, not just the direct children.
QQuickItem* child(QQuickItem* root, const QString& name)
{
    return root ? root->findChild<QQuickItem*>(name) : nullptr;
}

} // namespace

TEST(LoginDialogLinks, ForgotLinksKeepTheDialogAndJoinClosesIt)
{
    test::Scene scene(360, 640);
    QQuickItem* dialog = LoginDialog::pop();
    ASSERT_TRUE(dialog);
    scene.settle();
    for (const char* name : { "forgotUseraname", "forgotPassword", "joinLabel" })
        EXPECT_TRUE(child(dialog, QString::fromLatin1(name))) << name;
    scene.save(QStringLiteral("login_dialog_links"));
    // The dialog's item carries its C++ object in the "logic" property. The test calls that object
    // directly, so the handlers run without depending on where the links are drawn.
    auto* logic = dialog->property("logic").value<LoginDialog*>();
    ASSERT_TRUE(logic);
    // The recovery dialogs may not exist in this build; the login dialog stays either way.
    logic->openForgotPassword();
    EXPECT_TRUE(PopupManager::instance()->isPopUp(dialog));
    // Settling may destroy the closed dialog, which would leave the raw pointer dangling. The
    // guarded pointer turns null instead, so the last check accepts a deleted dialog as well as
    // one that is merely no longer a popup.
    QPointer<QQuickItem> guard(dialog);
    logic->join();
    scene.settle();
    EXPECT_TRUE(!guard || !PopupManager::instance()->isPopUp(guard));
}

TEST(LoginDialogLinks, QuickLoginAccountsComeFromTheSettingsOfADebugBuildOnly)
{
    // Slot 1 has a username and a password, slot 3 only a username, and slot 2 is not written. A
    // debug build should therefore list exactly one account, tester1.
    QSettings settings;
    settings.setValue(QStringLiteral("debug/quickLogin1/username"), QStringLiteral("tester1"));
    settings.setValue(QStringLiteral("debug/quickLogin1/password"), QStringLiteral("pw1"));
    settings.setValue(QStringLiteral("debug/quickLogin3/username"), QStringLiteral("no-password"));
    settings.sync();
    LoginDialog logic;
    const QVariantList accounts = logic.debugAccounts();
#ifndef NDEBUG
    ASSERT_EQ(accounts.size(), 1) << "an account without a password is left out";
    EXPECT_EQ(accounts[0].toMap().value(QStringLiteral("username")).toString(), "tester1");
#else
    EXPECT_TRUE(accounts.isEmpty());
#endif
    // Removing the group takes every key below it, so these accounts don't stay in the settings
    // that later tests share.
    settings.remove(QStringLiteral("debug"));
}

TEST(LoginDialogRememberMe, WithoutProtectedStorageATickedBoxSaysItKeepsTheRecordForThisSessionOnly)
{
    for (const QSize stage : { QSize(360, 640), QSize(1024, 768) }) {
        for (bool protectedStorage : { true, false }) {
            SCOPED_TRACE(QStringLiteral("%1x%2 %3").arg(stage.width()).arg(stage.height())
                             .arg(protectedStorage ? "with protected storage" : "without").toStdString());
            // Fresh stores on each pass keep a remembered record from carrying over. LocalPlayer
            // is handed their addresses, so the reset that ends the pass runs while both still
            // exist.
            MemoryKeyValueStore plain;
            MemorySecretStore secrets;
            secrets.setAvailable(protectedStorage);
            LocalPlayer::reset();
            LocalPlayer::setStorage(&plain, &secrets);
            LocalPlayer::loadRememberMe(); // as start-up does, before any dialog
            test::Scene scene(stage.width(), stage.height());
            QQuickItem* dialog = LoginDialog::pop();
            ASSERT_TRUE(dialog);
            scene.settle();
            QQuickItem* box = child(dialog, QStringLiteral("isRememberMeCheckbox"));
            QQuickItem* note = child(dialog, QStringLiteral("sessionOnlyNote"));
            ASSERT_TRUE(box && note);
            EXPECT_FALSE(note->isVisible()) << "nothing to say while the box is clear";
            scene.click(box);
            ASSERT_TRUE(box->property("checked").toBool());
            // With the box ticked, the note shows exactly when the secret store is unavailable.
            EXPECT_EQ(note->isVisible(), !protectedStorage);
            if (!protectedStorage) {
                EXPECT_EQ(note->property("text").toString(), Loc(QStringLiteral("RememberMeSessionOnly")));
                // The note and the login button stay inside the dialog.
                const QRectF inDialog = note->mapRectToItem(dialog, QRectF(0, 0, note->width(), note->height()));
                QQuickItem* login = child(dialog, QStringLiteral("loginButton"));
                const QRectF button = login->mapRectToItem(dialog, QRectF(0, 0, login->width(), login->height()));
                EXPECT_LE(inDialog.bottom(), dialog->height());
                EXPECT_GE(button.top(), inDialog.bottom());
                EXPECT_LE(button.bottom(), dialog->height());
                scene.save(QStringLiteral("login_dialog_session_only_%1x%2").arg(stage.width()).arg(stage.height()));
            }
            scene.click(box);
            EXPECT_FALSE(note->isVisible());
            // The popup manager is shared by all passes, so this dialog is taken down before the
            // next pass opens its own.
            PopupManager::instance()->removeAllPopUps();
            LocalPlayer::reset();
        }
    }
}
