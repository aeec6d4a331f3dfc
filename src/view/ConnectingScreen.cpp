/*
 * Drives the wait between start and the first connected game server. Loading the list ends in an
 * event: a loaded list starts connection attempts, a failed load schedules another try, and a list
 * that accepts no connections hands over to the maintenance screen. A connection event ends the
 * wait and opens the stored next screen. One timer id is shared by the reload paths, so a newly
 * scheduled reload replaces the one before it.
 */
#include "view/ConnectingScreen.h"

#include "PHPConstants.h"
#include "events/ConnectionEventDispatcher.h"
#include "models/LocalPlayer.h"
#include "network/GameServerNetwork.h"
#include "network/ServerConnectionManager.h"
#include "platform/FrameClock.h"
#include "view/DownForMaintenanceScreen.h"
#include "view/UpdateGameRequiredScreen.h"
#include "view/helpers/UIHelper.h"
#include "view/helpers/screenManager/ScreenManager.h"

namespace felt {

ConnectingScreen::ConnectingScreen(QObject* parent)
    : ScreenLogic(parent)
    , m_message(Loc(QStringLiteral("Connecting...")))
{
}

ScreenConfigPtr ConnectingScreen::screenConfig(ScreenConfigPtr next)
{
    // The next screen travels inside the callback, which hands it to the logic object of the
    // created item; an item with another kind of logic is left alone.
    return std::make_shared<ScreenConfig>(QStringLiteral("ConnectingScreenView"), getTag(), getGroupName(), false,
        [next](QQuickItem* screen) {
            if (auto* s = qobject_cast<ConnectingScreen*>(ScreenManager::logicOf(screen)))
                s->setup(next);
        });
}

void ConnectingScreen::setMessage(const QString& m)
{
    if (m == m_message)
        return;
    m_message = m;
    emit messageChanged();
}

// The handlers are bound before the listener is added, so no event can arrive at a half-wired
// screen.
void ConnectingScreen::initialize()
{
    bindSimple(ConnectionEventDispatcher::GAME_SERVER_LIST_LOADED, [this] { listLoaded(); });
    bindSimple(ConnectionEventDispatcher::ERROR_LOADING_GAME_SERVER_LIST, [this] {
        setMessage(Loc(QStringLiteral("ErrorLoadingGameServerList")));
        reloadLater(ERROR_RELOAD_SECS);
    });
    bindTyped<ServerConnection*>(ConnectionEventDispatcher::CONNECTED_TO_A_GAME_SERVER,
        [this](ServerConnection* c) { connected(c); });
    bindTyped<QString>(ConnectionEventDispatcher::VERSION_UPDATE_REQUIRED, [this](const QString& serverVersion) {
        dispose();
        ScreenManager::instance()->open(UpdateGameRequiredScreen::screenConfig(PHPConstants::VERSION, serverVersion));
    });
    ConnectionEventDispatcher::addListener(this);
}

void ConnectingScreen::creationComplete()
{
    ScreenLogic::creationComplete();
    // With a connection already up there may be no further connection event to wait for, so the
    // screen moves on without loading the list.
    if (ServerConnectionManager::getConnectedConnections() > 0) {
        connectedOpenNextScreen();
        return;
    }
    loadGameServerNetwork();
}

void ConnectingScreen::loadGameServerNetwork()
{
    setMessage(Loc(QStringLiteral("Connecting...")));
    GameServerNetwork::loadGameServerNetwork(PHPConstants::GAME_SERVER_LIST_IP());
}

void ConnectingScreen::reloadLater(double firstSecs)
{
    // Reloads of one outage back off; a greeted server resets the pauses.
    const int ms = GameServerNetwork::reloadBackoff().nextDelayMs(int(firstSecs * 1000));
    // Cancelling first keeps a single reload pending. Otherwise a failed load during the 15-second
    // wait for an answer would leave two timers, each loading the list.
    FrameClock::instance()->cancel(m_noAnswerId);
    m_noAnswerId = later(ms / 1000.0, [this] {
        // Checked when the timer fires, not when it is set: a server may have connected during the
        // pause.
        if (ServerConnectionManager::getConnectedConnections() == 0)
            loadGameServerNetwork();
    });
}

void ConnectingScreen::listLoaded()
{
    if (!GameServerNetwork::isAcceptingConnections) {
        GameServerNetwork::reloadBackoff().reset();
        ScreenManager* sm = ScreenManager::instance();
        sm->open(DownForMaintenanceScreen::screenConfig());
        sm->close(getTag(), getGroupName(), false);
        return;
    }
    bool usable = false;
    // Iterates over its own copy, so a change to the shared list while connections are made can't
    // disturb the loop.
    const QList<GameServer> servers = GameServerNetwork::GameServers;
    for (const GameServer& s : servers) {
        if (s.isDown())
            continue;
        usable = true;
        ServerConnectionManager::createConnection(s.IP_Port, s.name, PHPConstants::LOGIN_TYPE, PHPConstants::VERSION);
    }
    // Having only servers that are down counts as no server to try, unless a connection already
    // exists.
    if (!usable && ServerConnectionManager::getConnectedConnections() == 0) {
        reloadLater(NO_SERVER_RELOAD_SECS);
        return;
    }
    // Servers that fail before their greeting raise nothing (each is tried again
    // by itself): read the list again when none of them has answered in time.
    reloadLater(NO_ANSWER_RELOAD_SECS);
}

void ConnectingScreen::connected(ServerConnection*)
{
    setMessage(Loc(QStringLiteral("Connected")));
    // A remembered player who is not logged in is asked to log in before the next screen opens.
    if (!LocalPlayer::isLoggedIn) {
        const auto record = LocalPlayer::rememberMe_get();
        if (record && record->isRemember)
            ConnectionEventDispatcher::dispatch_LOGIN_REQUIRED();
    }
    if (!GameServerNetwork::connectionMessage.isEmpty())
        UIHelper::alert(GameServerNetwork::connectionMessage, Loc(QStringLiteral("Message")));
    connectedOpenNextScreen();
}

void ConnectingScreen::connectedOpenNextScreen()
{
    dispose();
    ScreenManager* sm = ScreenManager::instance();
    // Without a stored next screen this one still closes, and opens nothing in its place.
    if (connectedScreenConfig)
        sm->open(connectedScreenConfig);
    sm->close(getTag(), getGroupName(), false);
}

} // namespace felt
