/*
 * Keeps the login look of the landing screen current and turns its buttons into screens, dialogs
 * or events. Login events and a delayed refresh after wake-up go through one setter, which raises
 * a single signal on a real change. Some buttons open their target here, while the account and
 * menu buttons and a logged-out playNow raise events that the application root answers.
 */
#include "view/HomeScreen.h"

#include "PHPConstants.h"
#include "dravik/oneSignal/PushNotificationManager.h"
#include "events/ConnectionEventDispatcher.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/LoggedInResponse.h"
#include "models/LocalPlayer.h"
#include "view/account/LoginDialog.h"
#include "view/dialog/PlayNowRequestDialog.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/lobby/LobbyScreen.h"
#include "view/privateRoom/invitesFromSearch/SearchForPRsLeaguesView.h"

#include <QDesktopServices>
#include <QUrl>

namespace felt {

HomeScreen::HomeScreen(QObject* parent)
    : ScreenLogic(parent)
{
}

ScreenConfigPtr HomeScreen::screenConfig()
{
    return std::make_shared<ScreenConfig>(QStringLiteral("HomeScreenView"), getTag(), getGroupName(), false);
}

void HomeScreen::set(bool loggedIn, const QString& nickname)
{
    // Several events can report the same state in a row; only a real change reaches QML.
    if (loggedIn == m_loggedIn && nickname == m_nickname)
        return;
    m_loggedIn = loggedIn;
    m_nickname = nickname;
    emit loginChanged();
}

void HomeScreen::initialize()
{
    set(LocalPlayer::isLoggedIn, LocalPlayer::nickname);
    // These three events change the login flag alone and keep the last nickname, so code that
    // shows the name must look at isLoggedIn too.
    bindSimple(ConnectionEventDispatcher::LOGIN_FAILED, [this] { set(false, m_nickname); });
    bindSimple(ConnectionEventDispatcher::LOGIN_REQUIRED, [this] { set(false, m_nickname); });
    bindSimple(ConnectionEventDispatcher::LOGGED_OUT, [this] { set(false, m_nickname); });
    bindTyped<std::shared_ptr<LoggedInResponse>>(ConnectionEventDispatcher::LOGGED_IN,
        [this](const std::shared_ptr<LoggedInResponse>& r) { set(true, r ? r->nickName : m_nickname); });
    // Wake-up carries no login data, so the state is read again from LocalPlayer a second later,
    // not at the event itself.
    bindSimple(LobbyEventDispatcher::WAKE_UP_FROM_BACKGROUND,
        [this] { later(1, [this] { set(LocalPlayer::isLoggedIn, LocalPlayer::nickname); }); });
    listenOnBuses();
}

void HomeScreen::creationComplete()
{
    ScreenLogic::creationComplete();
    // Every new home screen sets push up again, so the prompt or the settings
    // dialog can come back after a teardown or log-out.
    PushNotificationManager::init([] { PushNotificationManager::requestAuthorisation(); },
        [] { LobbyEventDispatcher::dispatch_PUSH_NOTIFICATIONS_SETTINGS_DIALOG(); });
}

void HomeScreen::playNow()
{
    if (!LocalPlayer::isLoggedIn) {
        // The root answers this event by clearing the login flag and showing the login dialog.
        ConnectionEventDispatcher::dispatch_LOGIN_REQUIRED();
        return;
    }
    PlayNowRequestDialog::pop();
}

// A kept public lobby comes back as it was; otherwise a new one opens.
void HomeScreen::openPublicLobby()
{
    if (ScreenManager* sm = ScreenManager::instance())
        sm->openGroup({ LobbyScreen::getGroupName() }, LobbyScreen::screenConfig());
}

ScreenConfigPtr HomeScreen::findHomeGameConfig()
{
    return SearchForPRsLeaguesView::screenConfig();
}

void HomeScreen::findHomeGame()
{
    if (ScreenManager* sm = ScreenManager::instance())
        sm->open(findHomeGameConfig());
}

void HomeScreen::onBackButton()
{
    // Opens the lobby directly with open, not with openGroup as openPublicLobby does.
    if (ScreenManager* sm = ScreenManager::instance())
        sm->open(LobbyScreen::screenConfig());
}

void HomeScreen::login() { LoginDialog::pop(); }

void HomeScreen::createAccount() { LoginDialog::openRegisterScreen(); }

void HomeScreen::playChipsGold()
{
    // The login check comes first, and the player has to press again after logging in: the request
    // is not remembered.
    if (!LocalPlayer::isLoggedIn) {
        LoginDialog::pop();
        return;
    }
    if (ScreenManager* sm = ScreenManager::instance())
        sm->open(LobbyScreen::screenConfig(true));
}

void HomeScreen::openAccount() { LobbyEventDispatcher::dispatch_VIEW_MY_ACCOUNT_VIEW(); }

void HomeScreen::openUserManual()
{
    const QUrl url(PHPConstants::USER_MANUAL_URL());
    // Only web addresses go to the system's handler; a file address, for one, does nothing. QUrl
    // stores the scheme in lower case, so HTTPS passes as well.
    if (url.isValid() && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http")))
        QDesktopServices::openUrl(url);
}

void HomeScreen::onMenuButton() { LobbyEventDispatcher::dispatch_MENU_HARD_BUTTON_PRESSED(); }

} // namespace felt
