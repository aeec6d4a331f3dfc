#include "network/ServerConnectionManager.h"

#include "events/ConnectionEventDispatcher.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/ConnectedPlayersResponse.h"
#include "events/responses/LoggedInResponse.h"
#include "events/responses/LoggedOutResponse.h"
#include "models/LocalPlayer.h"
#include "network/Backoff.h"
#include "network/GameServerNetwork.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "network/Timing.h"

#include <QHash>
#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcConnections, "felt.network.connections", QtWarningMsg)

namespace felt {

namespace {

// The pauses of one server, and when it may be tried next (the clock of Timing).
struct Retry {
    Backoff backoff { ServerConnectionManager::RETRY_CAP_MS };
    qint64 notBeforeMs = 0;
    qint64 cutAtMs = -1; // when a working session of the server was last lost
    qint64 greetedAtMs = -1; // when its last session began
    int briefSessions = 0; // working sessions in a row lost soon after they began
};

struct State {
    QList<ServerConnection*> connections;
    std::function<void(const QString&)> serverLost;
    QString pendingUsername;
    QString pendingPassword;
    // Per server, kept across teardowns so an outage of any length backs off.
    QHash<QString, Retry> retries;
    int lossesThisOutage = 0;
    bool startingQueued = false;
};

State& state()
{
    static State s;
    return s;
}

// Out of the registry: closed at once (no notice follows), deleted later so a
// caller inside its decoding never touches freed memory.
void retire(ServerConnection* c)
{
    c->closeSocket();
    c->deleteLater();
}

Retry& retriesOf(const QString& ipPort)
{
    auto it = state().retries.find(ipPort);
    if (it == state().retries.end())
        it = state().retries.insert(ipPort, Retry {});
    return *it;
}

// One more failure of the server: the pause before it may be tried again.
int pauseAfterFailure(const QString& ipPort)
{
    Retry& r = retriesOf(ipPort);
    const qint64 now = Timing::nowMs();
    const bool afterCut = r.cutAtMs >= 0 && now - r.cutAtMs < ServerConnectionManager::RETRY_CAP_MS
        && r.briefSessions < ServerConnectionManager::BRIEF_SESSIONS_IN_A_ROW;
    const int delay = r.backoff.nextDelayMs(ServerConnectionManager::RETRY_FIRST_MS,
        afterCut ? ServerConnectionManager::RETRY_AFTER_CUT_CAP_MS : ServerConnectionManager::RETRY_CAP_MS);
    r.notBeforeMs = now + delay;
    return delay;
}

// Starts the attempt now, waits out the server's pause first (a connection made
// again after a teardown keeps it), or, for a server that has failed before,
// queues it while the retries allowed at once run. A server's first attempt
// never waits: a working server behind silent entries connects at once.
void start(ServerConnection* c)
{
    const Retry& retry = retriesOf(c->IP_Port);
    const qint64 wait = retry.notBeforeMs - Timing::nowMs();
    if (wait > 0) {
        c->scheduleRetry(int(std::min<qint64>(wait, ServerConnectionManager::RETRY_CAP_MS)));
        return;
    }
    if (retry.backoff.failures() > 0
        && ServerConnectionManager::attemptsInFlight() >= ServerConnectionManager::MAX_ATTEMPTS_AT_ONCE) {
        c->isQueued = true;
        return;
    }
    c->connect();
}

// An attempt ended: queued retries take the free places in creation order.
void startQueued()
{
    State& s = state();
    if (s.startingQueued)
        return;
    s.startingQueued = true;
    for (;;) {
        if (ServerConnectionManager::attemptsInFlight() >= ServerConnectionManager::MAX_ATTEMPTS_AT_ONCE)
            break;
        ServerConnection* next = nullptr;
        for (ServerConnection* c : s.connections) {
            if (c->isQueued) {
                next = c;
                break;
            }
        }
        if (!next)
            break;
        next->connect();
    }
    s.startingQueued = false;
}

// Whether the last list still offers this server (an empty list is being reloaded).
bool stillListed(const QString& ipPort)
{
    if (GameServerNetwork::GameServers.isEmpty())
        return true;
    const GameServer* server = GameServerNetwork::getGameServer(ipPort);
    return server && !server->isDown();
}

} // namespace

void ServerConnectionManager::createConnection(const QString& ipPort, const QString& name, qint32 loginType,
    const QString& version)
{
    if (ServerConnection* existing = getConnection(ipPort)) {
        if (!existing->isConnected && !existing->isAttemptInFlight() && !existing->isQueued
            && !existing->isRetryPending())
            start(existing);
        return;
    }
    auto* c = new ServerConnection(ipPort, name, loginType, version);
    add(c);
    start(c);
}

int ServerConnectionManager::attemptsInFlight()
{
    int n = 0;
    for (ServerConnection* c : state().connections)
        n += c->isAttemptInFlight() ? 1 : 0;
    return n;
}

int ServerConnectionManager::queuedConnections()
{
    int n = 0;
    for (ServerConnection* c : state().connections)
        n += c->isQueued ? 1 : 0;
    return n;
}

void ServerConnectionManager::connectionGreeted(ServerConnection* connection)
{
    // The list did its part. The server's own pauses wait until its session
    // has lasted: one that greets and fails at once keeps backing off.
    GameServerNetwork::reloadBackoff().reset();
    retriesOf(connection->IP_Port).greetedAtMs = Timing::nowMs();
    startQueued();
}

void ServerConnectionManager::sessionSteady(ServerConnection* connection)
{
    if (getConnection(connection->IP_Port) != connection || !connection->isConnected)
        return;
    // A server whose last working session was brief resets nothing yet: this
    // session shows whether it lasts when it ends.
    Retry& r = retriesOf(connection->IP_Port);
    if (r.briefSessions > 0)
        return;
    r.backoff.reset();
    r.notBeforeMs = 0;
    state().lossesThisOutage = 0;
}

int ServerConnectionManager::lossesThisOutage()
{
    return state().lossesThisOutage;
}

void ServerConnectionManager::retryConnection(ServerConnection* connection)
{
    if (getConnection(connection->IP_Port) != connection || connection->isConnected
        || connection->isAttemptInFlight())
        return;
    if (!stillListed(connection->IP_Port)) {
        remove(connection->IP_Port);
        return;
    }
    start(connection);
}

void ServerConnectionManager::add(ServerConnection* connection)
{
    if (!connection || getConnection(connection->IP_Port))
        return;
    state().connections.append(connection);
}

ServerConnection* ServerConnectionManager::getConnection(const QString& ipPort)
{
    if (ipPort.isEmpty())
        return nullptr;
    for (ServerConnection* c : state().connections)
        if (c->IP_Port == ipPort)
            return c;
    return nullptr;
}

void ServerConnectionManager::remove(const QString& ipPort)
{
    auto& list = state().connections;
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list[i]->IP_Port == ipPort) {
            ServerConnection* c = list.takeAt(i);
            retire(c);
            return;
        }
    }
}

ServerConnection* ServerConnectionManager::getAnyConnection()
{
    for (ServerConnection* c : state().connections)
        if (c->isConnected)
            return c;
    return nullptr;
}

ServerConnection* ServerConnectionManager::getAnyLoggedInConnection()
{
    for (ServerConnection* c : state().connections)
        if (c->isConnected && c->isLoggedIn)
            return c;
    return nullptr;
}

int ServerConnectionManager::getConnectedConnections()
{
    int n = 0;
    for (ServerConnection* c : state().connections)
        n += c->isConnected ? 1 : 0;
    return n;
}

const QList<ServerConnection*>& ServerConnectionManager::getConnections()
{
    return state().connections;
}

QList<ServerConnection*> ServerConnectionManager::getLoggedInConnections()
{
    QList<ServerConnection*> out;
    for (ServerConnection* c : state().connections)
        if (c->isLoggedIn)
            out.append(c);
    return out;
}

void ServerConnectionManager::loginAllConnections(const QString& username, const QString& password)
{
    state().pendingUsername = username;
    state().pendingPassword = password;
    // A copy: a write failure inside login may change the registry.
    const QList<ServerConnection*> list = state().connections;
    for (const QPointer<ServerConnection> c : list)
        if (c && c->isConnected && getConnection(c->IP_Port) == c)
            c->login(username, password);
}

void ServerConnectionManager::logOutAllConnections()
{
    const QList<ServerConnection*> list = state().connections;
    for (const QPointer<ServerConnection> c : list)
        if (c && c->isLoggedIn && getConnection(c->IP_Port) == c)
            c->logout();
}

void ServerConnectionManager::closeAllConnections(bool sendLogoutNotices)
{
    auto& list = state().connections;
    while (!list.isEmpty()) {
        ServerConnection* c = list.takeLast();
        c->closeSocket();
        if (sendLogoutNotices)
            c->serverLoggedOut(c->playerID, 0);
        c->deleteLater();
    }
}

void ServerConnectionManager::versionUpdateRequired(const QString& serverVersion)
{
    ConnectionEventDispatcher::dispatch_VERSION_UPDATE_REQUIRED(serverVersion);
    closeAllConnections(true);
}

void ServerConnectionManager::socketConnected(ServerConnection* connection)
{
    // The welcome's answer replays the remember-me record, so the greeting
    // waits until protected storage has answered (bounded). An attempt that
    // failed meanwhile sends nothing: its retry's socket waits for its own.
    QPointer<ServerConnection> c(connection);
    const quint64 attempt = connection->attempt();
    LocalPlayer::whenRememberMeLoaded([c, attempt] {
        if (c && c->attempt() == attempt && c->isAwaitingGreeting())
            MessageDispatcher::welcomePackets(c->nio);
    });
}

void ServerConnectionManager::connectionConnected(ServerConnection* connection)
{
    LocalPlayer::isConnected = true;
    if (LocalPlayer::isLoggedIn) {
        connection->login(LocalPlayer::username, LocalPlayer::password);
    } else if (isLoginPending()) {
        // The player's login is on its way on other connections: this one joins it.
        connection->login(state().pendingUsername, state().pendingPassword);
    }
    if (getConnection(connection->IP_Port) != connection)
        return;
    ConnectionEventDispatcher::dispatch_CONNECTED_TO_A_GAME_SERVER(connection);
}

void ServerConnectionManager::connectionLoggedIn(const QString& nickname, ServerConnection* connection)
{
    // The credentials of the login just confirmed become the session's, whatever
    // became of the dialog that sent them.
    if (!state().pendingUsername.isEmpty()) {
        LocalPlayer::username = state().pendingUsername;
        LocalPlayer::password = state().pendingPassword;
        state().pendingUsername.clear();
        state().pendingPassword.clear();
    }
    LocalPlayer::isLoggedIn = true;
    LocalPlayer::nickname = nickname;
    auto r = std::make_shared<LoggedInResponse>();
    r->nickName = nickname;
    r->IP_PORT = connection->IP_Port;
    isLoginPending();
    ConnectionEventDispatcher::dispatch_LOGGED_IN(r);
}

void ServerConnectionManager::connectionLoggedOut(ServerConnection* connection, qint32 logoutCode)
{
    const QString kept = LocalPlayer::nickname;
    LocalPlayer::isLoggedIn = false;
    LocalPlayer::nickname = QString();
    LocalPlayer::username = QString();
    LocalPlayer::password = QString();
    ConnectionEventDispatcher::dispatch_LOGGED_OUT(
        std::make_shared<LoggedOutResponse>(kept, connection->IP_Port, logoutCode, connection->gameServerName));
}

void ServerConnectionManager::connectionDisconnected(const QString& ipPort)
{
    ServerConnection* c = getConnection(ipPort);
    if (!c)
        return; // already out of the registry: nothing more to report
    if (!c->hasGreeted) {
        // Refused, timed out or silent: no session existed, so nothing was lost and
        // nothing is torn down; the server is tried again after a growing pause.
        // (Rows it may have pushed before greeting still leave the lobbies.)
        if (state().serverLost)
            state().serverLost(ipPort);
        if (stillListed(ipPort)) {
            const int delay = pauseAfterFailure(ipPort);
            qCDebug(lcConnections) << "no greeting from" << ipPort << "- trying again in" << delay << "ms";
            c->scheduleRetry(delay);
        } else {
            remove(ipPort);
        }
        startQueued();
        return;
    }
    if (state().serverLost)
        state().serverLost(ipPort);
    LocalPlayer::isConnected = getConnectedConnections() > 0;
    // A session that never worked: the server is tried again only after its
    // next pause, however soon the client starts over. One that worked was cut:
    // it is tried again at once.
    Retry& r = retriesOf(ipPort);
    const qint64 now = Timing::nowMs();
    if (c->isSteady && now - r.greetedAtMs >= BRIEF_SESSION_MS && r.briefSessions > 0) {
        // It lasted: whatever came before, this is a new outage.
        r.briefSessions = 0;
        r.backoff.reset();
        r.notBeforeMs = 0;
        state().lossesThisOutage = 0;
    }
    if (c->isSteady && now - r.greetedAtMs < BRIEF_SESSION_MS)
        ++r.briefSessions;
    if (!c->isSteady || r.briefSessions >= BRIEF_SESSIONS_IN_A_ROW) {
        const int delay = pauseAfterFailure(ipPort);
        qCDebug(lcConnections) << ipPort << (c->isSteady ? "lost soon after its session began, again" : "lost before its session worked")
                               << "- trying again in" << delay << "ms";
    } else {
        r.cutAtMs = now;
    }
    const GameServer* server = GameServerNetwork::getGameServer(ipPort);
    if (server && server->isRunning()) {
        ++state().lossesThisOutage;
        ConnectionEventDispatcher::dispatch_DISCONNECTED_FROM_A_GAME_SERVER(ipPort);
    } else {
        remove(ipPort);
    }
    aggregateConnectedStats();
    startQueued();
}

void ServerConnectionManager::setPingScore(ServerConnection*)
{
    double sum = 0;
    int n = 0;
    for (ServerConnection* c : state().connections) {
        if (c->isConnected) {
            sum += c->pingScore;
            ++n;
        }
    }
    ConnectionEventDispatcher::dispatch_PING_SCORE(n ? sum / n : 0.0);
}

void ServerConnectionManager::aggregateConnectedStats()
{
    auto r = std::make_shared<ConnectedPlayersResponse>();
    for (ServerConnection* c : state().connections) {
        r->ringGameTablesRunning += c->ringGameTablesRunning;
        r->connectedPlayers = qMax(r->connectedPlayers, c->connectedPlayers);
        r->connectedRealPlayers = qMax(r->connectedRealPlayers, c->connectedRealPlayers);
        r->fastPokerRingGameTablesRunning += c->fastPokerRingGameTablesRunning;
        r->sitnGoes += c->sitnGoes;
        r->tournaments += c->tournaments;
        r->totalTables += c->totalTables;
        r->slotLottoGames += c->slotLottoGames;
    }
    LobbyEventDispatcher::dispatch_CONNECTED_SERVER_STATS(r);
}

bool ServerConnectionManager::isLoginPending()
{
    for (ServerConnection* c : state().connections)
        if (c->isLoginPending)
            return true;
    // Nothing waits any more: the credentials needn't stay in memory here.
    state().pendingUsername.clear();
    state().pendingPassword.clear();
    return false;
}

bool ServerConnectionManager::pendingCredentials(QString& username, QString& password)
{
    if (!isLoginPending())
        return false;
    username = state().pendingUsername;
    password = state().pendingPassword;
    return true;
}

void ServerConnectionManager::setServerLostHandler(std::function<void(const QString&)> handler)
{
    state().serverLost = std::move(handler);
}

void ServerConnectionManager::reset()
{
    auto& list = state().connections;
    while (!list.isEmpty())
        retire(list.takeLast());
    state().retries.clear();
    state().lossesThisOutage = 0;
    state().pendingUsername.clear();
    state().pendingPassword.clear();
}

} // namespace felt
