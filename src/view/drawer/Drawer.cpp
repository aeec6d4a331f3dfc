#include "view/drawer/Drawer.h"

#include "PHPConstants.h"
#include "events/ConnectionEventDispatcher.h"
#include "events/LobbyEventDispatcher.h"
#include "models/LocalPlayer.h"
#include "network/ServerConnectionManager.h"
#include "view/HomeScreen.h"
#include "view/account/LoginDialog.h"
#include "view/helpers/UIHelper.h"
#include "view/helpers/screenManager/ScreenManager.h"

#include <QDesktopServices>
#include <QUrl>

namespace felt {

Drawer::Drawer(QObject* parent)
    : QObject(parent)
{
    for (const QString& e : { ConnectionEventDispatcher::LOGGED_IN, ConnectionEventDispatcher::LOGGED_OUT,
             ConnectionEventDispatcher::DISCONNECTED_FROM_A_GAME_SERVER })
        bindSimple(e, [this] { setLoggedInUI(); });
    for (const QString& e : { LobbyEventDispatcher::GET_MY_ACCOUNT, LobbyEventDispatcher::MINI_STATS })
        bindSimple(e, [this] { setLoggedInUI(); });
    ConnectionEventDispatcher::addListener(this);
    LobbyEventDispatcher::addListener(this);
    setLoggedInUI();
}

Drawer::~Drawer()
{
    ConnectionEventDispatcher::removeListener(this);
    LobbyEventDispatcher::removeListener(this);
}

void Drawer::setLoggedInUI()
{
    if (!LocalPlayer::isLoggedIn || !LocalPlayer::isConnected) {
        m_header = QStringLiteral("loggedOut");
    } else {
        m_nickname = LocalPlayer::nickname;
        m_avatar = LocalPlayer::avatar;
        m_header = QStringLiteral("loggedInClosed");
    }
    emit headerChanged();
}

void Drawer::toggleExpanded()
{
    if (m_header == QLatin1String("loggedOut"))
        return;
    m_header = m_header == QLatin1String("loggedInClosed") ? QStringLiteral("loggedInExpanded") : QStringLiteral("loggedInClosed");
    emit headerChanged();
}

void Drawer::home()
{
    if (ScreenManager* sm = ScreenManager::instance())
        sm->open(HomeScreen::screenConfig());
}

void Drawer::login() { LoginDialog::pop(); }

void Drawer::account() { LobbyEventDispatcher::dispatch_VIEW_MY_ACCOUNT_VIEW(); }

void Drawer::logout()
{
    UIHelper::alert_YesNo(Loc(QStringLiteral("LogoutFromTheGame")), Loc(QStringLiteral("LogoutConfirm")), [](bool yes) {
        if (yes)
            ServerConnectionManager::logOutAllConnections();
    });
}

void Drawer::userManual()
{
    const QUrl url(PHPConstants::USER_MANUAL_URL());
    if (url.isValid() && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http")))
        QDesktopServices::openUrl(url);
}

} // namespace felt
