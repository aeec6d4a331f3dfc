/*
 * Keeps the drawer's header state and table list and carries out its menu actions. Connection and
 * account events lead to setLoggedInUI(), which derives the header from LocalPlayer. The table
 * list stays empty until showing() has once found a ScreenManager; from then on the manager's
 * change signal is passed on as tablesChanged, which refreshes m_tablesModel. Actions that need
 * the ScreenManager do nothing while there is none.
 */
#include "view/drawer/Drawer.h"

#include "PHPConstants.h"
#include "events/ConnectionEventDispatcher.h"
#include "events/LobbyEventDispatcher.h"
#include "models/LocalPlayer.h"
#include "network/ServerConnectionManager.h"
#include "view/HomeScreen.h"
#include "view/account/LoginDialog.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/UIHelper.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/lobby/LobbyScreen.h"

#include <QDesktopServices>
#include <QUrl>

namespace felt {

Drawer::Drawer(QObject* parent)
    : QObject(parent)
    , m_tablesModel(new DrawerTablesModel(this))
{
    // Connected in the constructor, so it is in place before showing() emits the first
    // tablesChanged. It reads tables() afresh, as the signal carries no list.
    connect(this, &Drawer::tablesChanged, this, [this] {
        QList<QQuickItem*> screens;
        for (const QVariant& v : tables())
            screens << v.value<QQuickItem*>();
        m_tablesModel->apply(screens);
    });
    for (const NameLiteral e : { ConnectionEventDispatcher::LOGGED_IN, ConnectionEventDispatcher::LOGGED_OUT,
             ConnectionEventDispatcher::DISCONNECTED_FROM_A_GAME_SERVER })
        bindSimple(e, [this] { setLoggedInUI(); });
    for (const NameLiteral e : { LobbyEventDispatcher::GET_MY_ACCOUNT, LobbyEventDispatcher::MINI_STATS })
        bindSimple(e, [this] { setLoggedInUI(); });
    ConnectionEventDispatcher::addListener(this);
    LobbyEventDispatcher::addListener(this);
    // Sets the header for a login that happened before this object existed, for which no event
    // would come.
    setLoggedInUI();
}

Drawer::~Drawer()
{
    // Undoes both registrations of the constructor, so neither dispatcher is left with a pointer
    // to a destroyed drawer.
    ConnectionEventDispatcher::removeListener(this);
    LobbyEventDispatcher::removeListener(this);
}

void Drawer::setLoggedInUI()
{
    // Both flags are needed: a player who is logged in but not connected gets the logged-out
    // header.
    if (!LocalPlayer::isLoggedIn || !LocalPlayer::isConnected) {
        m_header = QStringLiteral("loggedOut");
    } else {
        m_nickname = LocalPlayer::nickname;
        m_avatar = LocalPlayer::avatar;
        // Any of the bound events therefore also folds an expanded header back to closed.
        m_header = QStringLiteral("loggedInClosed");
    }
    emit headerChanged();
}

void Drawer::toggleExpanded()
{
    // The logged-out header has no expanded form, so the toggle leaves it alone.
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

void Drawer::publicLobby()
{
    if (ScreenManager* sm = ScreenManager::instance())
        sm->openGroup({ LobbyScreen::getGroupName() }, LobbyScreen::screenConfig());
}

void Drawer::findHomeGame()
{
    if (ScreenManager* sm = ScreenManager::instance())
        sm->open(HomeScreen::findHomeGameConfig());
}

void Drawer::login() { LoginDialog::pop(); }

void Drawer::createAccount() { LoginDialog::openRegisterScreen(); }

void Drawer::account() { LobbyEventDispatcher::dispatch_VIEW_MY_ACCOUNT_VIEW(); }

void Drawer::settings() { PopupManager::instance()->pop(QStringLiteral("SettingsDialogView"), {}, true, true); }

void Drawer::logout()
{
    // The logout runs only from the callback after a yes; the lambda captures nothing, so it does
    // not depend on the drawer still existing.
    UIHelper::alert_YesNo(Loc(QStringLiteral("LogoutFromTheGame")), Loc(QStringLiteral("LogoutConfirm")), [](bool yes) {
        if (yes)
            ServerConnectionManager::logOutAllConnections();
    });
}

void Drawer::showing()
{
    ScreenManager* sm = ScreenManager::instance();
    if (!sm)
        return;
    // Connects once however often the drawer is shown. If no ScreenManager existed, m_bound is
    // still false and the next call tries again.
    if (!m_bound) {
        // Must be set before the emit below, because tables() returns an empty list while it is
        // false.
        m_bound = true;
        connect(sm, &ScreenManager::tablesListCollectionChanged, this, &Drawer::tablesChanged);
        // The connection reports later changes only; this emit brings in the tables already open.
        emit tablesChanged();
    }
    const bool shown = sm->tableCount() > 0;
    // Signals only a change between none and some: going from 0 to 1 table emits, going from 1 to
    // 3 does not.
    if (shown != m_tablesListShown) {
        m_tablesListShown = shown;
        emit tablesListShownChanged();
    }
}

QVariantList Drawer::tables() const
{
    QVariantList out;
    ScreenManager* sm = ScreenManager::instance();
    if (!m_bound || !sm)
        return out;
    // Each screen is stored as a QQuickItem pointer, the exact type the constructor's lambda takes
    // back out of the variant.
    for (const auto& s : sm->tablesListCollection())
        if (s)
            out << QVariant::fromValue(static_cast<QQuickItem*>(s));
    return out;
}

void Drawer::openTable(QQuickItem* tableScreen)
{
    ScreenManager* sm = ScreenManager::instance();
    if (!sm || !tableScreen)
        return;
    // A listed table's screen is always kept: opening its own configuration
    // brings it back (login rules included) without building a new one.
    for (const ScreenConfigPtr& c : sm->screens())
        if (c && c->screen == tableScreen) {
            // Returning at once keeps the loop from walking on through a screen list that open()
            // may have changed.
            sm->open(c);
            return;
        }
}

void Drawer::userManual()
{
    const QUrl url(PHPConstants::USER_MANUAL_URL());
    // Only a valid web address goes to the desktop; an empty or malformed one, or another scheme,
    // opens nothing.
    if (url.isValid() && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http")))
        QDesktopServices::openUrl(url);
}

void Drawer::privateRooms() { LobbyEventDispatcher::dispatch_VIEW_PRIVATE_ROOMS_VIEW(); }

void Drawer::leagues() { LobbyEventDispatcher::dispatch_VIEW_LEAGUES_VIEW(); }

} // namespace felt
