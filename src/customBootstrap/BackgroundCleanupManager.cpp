/*
 * Handles the application's move to the background and back on platforms other than desktop. Going
 * away detaches the table views; coming back either resynchronises over a live connection or tears
 * the client down and opens a starting screen. The static teardown functions can also be called
 * directly and don't depend on init() having run.
 */
#include "customBootstrap/BackgroundCleanupManager.h"

#include "Loc.h"
#include "customBootstrap/ShellHooks.h"
#include "events/LobbyEventDispatcher.h"
#include "network/GameServerNetwork.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "network/ServerConnectionManager.h"
#include "platform/AppLifecycle.h"
#include "view/DownForMaintenanceScreen.h"
#include "view/HomeScreen.h"
#include "view/gps/GPSPermissionCheckScreen.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/UIHelper.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/localization/LanguageScreen.h"

namespace felt {

BackgroundCleanupManager& BackgroundCleanupManager::instance()
{
    static BackgroundCleanupManager m;
    return m;
}

void BackgroundCleanupManager::init()
{
    // On desktop nothing is bound and isInited() stays false. Elsewhere a second call returns
    // here, so the handlers aren't bound twice.
    if (AppLifecycle::instance()->isDesktop() || m_inited)
        return;
    m_inited = true;
    bindSimple(LobbyEventDispatcher::NATIVE_APPLICATION_DEACTIVATE, [this] { deactivate(); });
    bindSimple(LobbyEventDispatcher::NATIVE_APPLICATION_ACTIVATE, [this] { activate(); });
    LobbyEventDispatcher::addListener(this);
}

void BackgroundCleanupManager::resetForTesting()
{
    LobbyEventDispatcher::removeListener(this);
    unbind(LobbyEventDispatcher::NATIVE_APPLICATION_DEACTIVATE);
    unbind(LobbyEventDispatcher::NATIVE_APPLICATION_ACTIVATE);
    m_inited = false;
}

void BackgroundCleanupManager::deactivate()
{
    if (ShellHooks::detachTableViews)
        ShellHooks::detachTableViews();
}

void BackgroundCleanupManager::activate()
{
    if (!ServerConnectionManager::getAnyConnection()) {
        disconnectedFromServerHelper();
        return;
    }
    wakeUp();
    LobbyEventDispatcher::dispatch_WAKE_UP_FROM_BACKGROUND();
}

void BackgroundCleanupManager::wakeUp()
{
    ServerConnection* c = ServerConnectionManager::getAnyConnection();
    if (!c || !c->isConnected) {
        disconnectedFromServerHelper();
        return;
    }
    if (ShellHooks::resyncTablesAfterWakeUp)
        ShellHooks::resyncTablesAfterWakeUp();
    // The games query needs a logged-in player; the shutdown status below is asked for on any live
    // connection.
    if (c->isLoggedIn)
        MessageDispatcher::reconnectGamesQuery(c->nio, c->playerID);
    MessageDispatcher::scheduledShutdown_status(c->nio, c->playerID);
}

void BackgroundCleanupManager::dropEverything()
{
    // Screens go before the connections and lobbies, and the home default is set last, after the
    // clearing. No screen is opened here, so the callers below do that next.
    if (ScreenManager* sm = ScreenManager::instance())
        sm->clearEverything();
    GameServerNetwork::clear();
    ServerConnectionManager::closeAllConnections(false);
    if (ShellHooks::clearAllLobbies)
        ShellHooks::clearAllLobbies();
    if (ScreenManager* sm = ScreenManager::instance())
        sm->resetDefaultScreenConfig(HomeScreen::screenConfig());
}

void BackgroundCleanupManager::disconnectedFromServerHelper()
{
    ScreenManager* sm = ScreenManager::instance();
    if (!sm)
        return;
    // With no language set, the chooser opens and the rest is skipped: no teardown and no alert.
    if (!LanguageScreen::IS_SET) {
        sm->open(LanguageScreen::screenConfig(false));
        return;
    }
    // One outage, one alert: a server that keeps failing soon after each
    // greeting doesn't bring a new one with every start; the alert of the
    // outage stays up across them until the player closes it.
    QPointer<QQuickItem>& alert = instance().m_lostAlert;
    // This and the loss count are read before dropEverything(), which takes down pop-ups and
    // connections and could change the answers.
    const bool alertUp = alert && PopupManager::instance()->isPopUp(alert);
    const bool repeated = ServerConnectionManager::lossesThisOutage() > 1;
    dropEverything();
    if (!GameServerNetwork::isAcceptingConnections)
        sm->open(DownForMaintenanceScreen::screenConfig());
    else
        sm->open(GPSPermissionCheckScreen::screenConfig());
    // The first loss of an outage raises the alert. At loss 3 it is raised again only if it was
    // still up before the teardown removed it; once the player has closed it, repeated losses stay
    // silent.
    if (!repeated || alertUp)
        alert = UIHelper::alert(Loc(QStringLiteral("ConnectionLostMessage")), Loc(QStringLiteral("ConnectionLost")), false, true);
}

// Makes the same teardown and choice of screen as a lost connection, but without the language
// check or the alert.
void BackgroundCleanupManager::reinitialiseAfterLanguageChange()
{
    dropEverything();
    ScreenManager* sm = ScreenManager::instance();
    if (!GameServerNetwork::isAcceptingConnections)
        sm->open(DownForMaintenanceScreen::screenConfig());
    else
        sm->open(GPSPermissionCheckScreen::screenConfig());
}

} // namespace felt
