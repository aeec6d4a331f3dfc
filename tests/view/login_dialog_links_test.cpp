// The login dialog's links and its debug quick-login accounts.
#include "ViewHarness.h"

#include "view/account/LoginDialog.h"

#include <QSettings>

using namespace felt;

namespace {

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
    auto* logic = dialog->property("logic").value<LoginDialog*>();
    ASSERT_TRUE(logic);
    // The recovery dialogs may not exist in this build; the login dialog stays either way.
    logic->openForgotPassword();
    EXPECT_TRUE(PopupManager::instance()->isPopUp(dialog));
    QPointer<QQuickItem> guard(dialog);
    logic->join();
    scene.settle();
    EXPECT_TRUE(!guard || !PopupManager::instance()->isPopUp(guard));
}

TEST(LoginDialogLinks, QuickLoginAccountsComeFromTheSettingsOfADebugBuildOnly)
{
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
    settings.remove(QStringLiteral("debug"));
}
