#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace felt {

class ServerConnection;

// The registry of game-server sessions, keyed by address key, in order of
// creation. A connection that leaves the registry has its socket closed and is
// deleted once control returns to the event loop.
class ServerConnectionManager {
public:
    ServerConnectionManager() = delete;

    // Attempts (from the start of the connect to the greeting) running at once
    // beyond which a retry waits its turn; a server's first attempt starts at
    // once (the list gives at most GameServerNetwork::MAX_SERVERS_USED).
    static constexpr int MAX_ATTEMPTS_AT_ONCE = 8;
    // Pauses before trying a server again after it failed before greeting, or
    // was lost before its session worked; a session that works (its login
    // answered and a lobby reply received, or SESSION_STEADY_MS passed) resets
    // its server's pauses and ends the outage, and losing it is an ordinary cut:
    // its server is tried again at once, and for RETRY_CAP_MS after the cut the
    // pauses stay under RETRY_AFTER_CUT_CAP_MS, so a server back soon is
    // reached within a few seconds.
    // A server whose working sessions keep ending soon after they began
    // (BRIEF_SESSIONS_IN_A_ROW of them, each lost within BRIEF_SESSION_MS of its
    // greeting) is failing, not being cut: from that loss on it waits its
    // growing pause again, and the outage goes on until a session lasts.
    static constexpr int RETRY_FIRST_MS = 2000;
    static constexpr int RETRY_CAP_MS = 60000;
    static constexpr int RETRY_AFTER_CUT_CAP_MS = 4000;
    static constexpr int SESSION_STEADY_MS = 60000;
    static constexpr int BRIEF_SESSION_MS = 10000;
    static constexpr int BRIEF_SESSIONS_IN_A_ROW = 3;

    // Creates and connects a connection for the key, or connects an existing one
    // that is neither connected, trying, waiting for its turn nor waiting to retry.
    static void createConnection(const QString& ipPort, const QString& name, qint32 loginType, const QString& version);
    static void add(ServerConnection* connection);
    static ServerConnection* getConnection(const QString& ipPort);
    static void remove(const QString& ipPort);
    // The first connected connection in creation order, or nullptr.
    static ServerConnection* getAnyConnection();
    // The first connection that is connected and logged in, or nullptr.
    static ServerConnection* getAnyLoggedInConnection();
    static int getConnectedConnections();
    static const QList<ServerConnection*>& getConnections();
    static QList<ServerConnection*> getLoggedInConnections();

    static void loginAllConnections(const QString& username, const QString& password);
    static void logOutAllConnections();
    static void closeAllConnections(bool sendLogoutNotices = true);
    static void versionUpdateRequired(const QString& serverVersion);

    // Called by the connections.
    static void socketConnected(ServerConnection* connection);
    static void connectionConnected(ServerConnection* connection);
    static void connectionLoggedIn(const QString& nickname, ServerConnection* connection);
    static void connectionLoggedOut(ServerConnection* connection, qint32 logoutCode);
    static void connectionDisconnected(const QString& ipPort);
    static void connectionGreeted(ServerConnection* connection);
    static void sessionSteady(ServerConnection* connection);
    static void retryConnection(ServerConnection* connection);
    // Greeted sessions lost since the last one that lasted: the first loss of
    // an outage is 1, and the player is told of that one.
    static int lossesThisOutage();
    // Attempts under way, and connections waiting for their turn.
    static int attemptsInFlight();
    static int queuedConnections();
    static void setPingScore(ServerConnection* connection);
    static void aggregateConnectedStats();

    // Whether a login sent by loginAllConnections still waits for its answer on
    // some connection; a connection greeted meanwhile logs in with the same
    // credentials instead of replaying the remember-me record.
    static bool isLoginPending();
    static bool pendingCredentials(QString& username, QString& password);

    // Set by the lobby layer: takes a lost server's rows out of every lobby.
    static void setServerLostHandler(std::function<void(const QString& ipPort)> handler);

    // Closes and forgets every connection without any event (tests).
    static void reset();
};

} // namespace felt
