#include "view/account/LoginDialog.h"

#include "Loc.h"
#include "events/ConnectionEventDispatcher.h"
#include "models/LocalPlayer.h"
#include "network/ServerConnectionManager.h"
#include "view/account/RegisterScreen.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/UIHelper.h"
#include "view/helpers/dialogs/DialogUtils.h"
#include "view/helpers/screenManager/ScreenManager.h"

#include <QSettings>
#include <QVariantMap>

namespace felt {

LoginDialog::LoginDialog(QObject* parent)
    : QObject(parent)
{
    bindSimple(ConnectionEventDispatcher::LOGGED_IN, [this] {
        if (m_closing)
            return;
        m_closing = true;
        ConnectionEventDispatcher::removeListener(this);
        DialogUtils::enterKeyRemoveDialogWorkaround(m_dialog);
    });
    bindSimple(ConnectionEventDispatcher::LOGIN_FAILED, [this] {
        UIHelper::alert(Loc(QStringLiteral("LoginFailed")), Loc(QStringLiteral("LogIn")));
        setState(QStringLiteral("state1"));
    });
    ConnectionEventDispatcher::addListener(this);
}

LoginDialog::~LoginDialog() { ConnectionEventDispatcher::removeListener(this); }

QQuickItem* LoginDialog::pop(const QString& message)
{
    QQuickItem* item = PopupManager::instance()->pop(QStringLiteral("LoginDialogView"), {}, true, true);
    if (item && !message.isEmpty())
        if (auto* logic = item->property("logic").value<LoginDialog*>())
            logic->setup(message);
    return item;
}

void LoginDialog::setDialog(QQuickItem* d)
{
    m_dialog = d;
    emit dialogChanged();
}

QString LoginDialog::rememberedUsername() const
{
    const auto r = LocalPlayer::rememberMe_get();
    return r && r->isRemember ? r->username : QString();
}

QString LoginDialog::rememberedPassword() const
{
    const auto r = LocalPlayer::rememberMe_get();
    return r && r->isRemember ? r->password : QString();
}

bool LoginDialog::rememberedIsRemember() const
{
    const auto r = LocalPlayer::rememberMe_get();
    return r && r->isRemember;
}

bool LoginDialog::rememberIsSessionOnly(bool isRemember) const
{
    return isRemember && LocalPlayer::isRememberMeSessionOnly();
}

void LoginDialog::setState(const QString& s)
{
    if (s == m_state)
        return;
    m_state = s;
    emit stateChanged();
}

QString LoginDialog::login(const QString& username, const QString& password, bool isRemember)
{
    if (username.isEmpty())
        return QStringLiteral("username");
    if (password.isEmpty())
        return QStringLiteral("password");
    setState(QStringLiteral("loading"));
    LocalPlayer::rememberMe_username = username;
    LocalPlayer::rememberMe_password = password;
    LocalPlayer::rememberMe_isRemember = isRemember;
    ServerConnectionManager::loginAllConnections(username, password);
    return QString();
}

void LoginDialog::setup(const QString& message)
{
    if (!message.isEmpty())
        UIHelper::alert(message, Loc(QStringLiteral("LogIn")));
}

void LoginDialog::closeDialog()
{
    ConnectionEventDispatcher::removeListener(this);
    if (m_dialog && PopupManager::instance()->isPopUp(m_dialog))
        PopupManager::instance()->removePopUp(m_dialog, true);
}

void LoginDialog::openForgotUsername()
{
    PopupManager::instance()->pop(QStringLiteral("ForgotUsernameDialogView"), {}, true, true);
}

void LoginDialog::openForgotPassword()
{
    PopupManager::instance()->pop(QStringLiteral("ForgotPasswordDialogView"), {}, true, true);
}

void LoginDialog::openRegisterScreen()
{
    if (ScreenManager* sm = ScreenManager::instance())
        sm->open(RegisterScreen::screenConfig());
}

void LoginDialog::join()
{
    closeDialog();
    openRegisterScreen();
}

QVariantList LoginDialog::debugAccounts() const
{
    QVariantList out;
#ifndef NDEBUG
    // Test accounts live in the settings of a debug build, never in the code.
    QSettings settings;
    for (int i = 1; i <= 3; ++i) {
        const QString base = QStringLiteral("debug/quickLogin%1/").arg(i);
        const QString user = settings.value(base + QStringLiteral("username")).toString();
        const QString pass = settings.value(base + QStringLiteral("password")).toString();
        if (!user.isEmpty() && !pass.isEmpty())
            out << QVariantMap{ { QStringLiteral("username"), user }, { QStringLiteral("password"), pass } };
    }
#endif
    return out;
}

} // namespace felt
