#pragma once

#include "network/Nio.h"

#include <QObject>
#include <QString>

#include <memory>

namespace felt {

class Timer;
class Worker;

// The session with one game server: transport, decoder, welcome handshake,
// version check, salted login and the ping. Created only by
// ServerConnectionManager::createConnection, which owns it.
class ServerConnection : public QObject, public Nio::Listener {
    Q_OBJECT
public:
    static constexpr qint32 LOGIN_TYPE_WEB = 0;
    static constexpr qint32 LOGIN_TYPE_FACEBOOK = 1;
    static constexpr qint32 LOGIN_TYPE_MOBILE_IOS = 2;
    static constexpr qint32 LOGIN_TYPE_MOBILE_ANDROID = 3;
    static constexpr qint32 LOGIN_TYPE_MOBILE_DEV = 4;
    static constexpr qint32 LOGIN_TYPE_ADMIN = 5;

    static constexpr int PING_INTERVAL_MS = 5000;
    static constexpr int MAX_PING_STRIKES = 5;
    // A server that takes the connection must greet within this, counted from the
    // socket coming up, however its bytes are spread.
    static constexpr int GREETING_TIMEOUT_MS = 10000;

    ServerConnection(const QString& ipPort, const QString& gameServerName, qint32 loginType,
        const QString& clientVersion, QObject* parent = nullptr);
    ~ServerConnection() override;

    const QString IP_Port;
    const QString gameServerName;
    const qint32 loginType;
    const QString clientVersion;
    QString gameServerVersion;

    Nio* const nio;
    Worker& worker() { return *m_worker; }

    qint32 playerID = 0;
    QString randomSalt1;
    QString randomSalt2;
    bool isConnectingAttempting = false;
    bool isConnected = false;
    bool isLoggedIn = false;
    // A login was sent and neither its confirmation nor its refusal has come.
    bool isLoginPending = false;
    // The server's greeting with the client's version has come on this connection;
    // until then losing it loses nothing.
    bool hasGreeted = false;
    // Waiting for a free place among the attempts allowed at once.
    bool isQueued = false;
    // The greeted session works: its login was answered and a lobby reply came,
    // or it has lasted ServerConnectionManager::SESSION_STEADY_MS.
    bool isSteady = false;

    qint32 ringGameTablesRunning = 0;
    qint32 connectedPlayers = 0;
    qint32 connectedRealPlayers = 0;
    qint32 fastPokerRingGameTablesRunning = 0;
    qint32 sitnGoes = 0;
    qint32 tournaments = 0;
    qint32 totalTables = 0;
    qint32 slotLottoGames = 0;

    double lastPingTimeSent = 0;
    bool pingReplyReceived = false;
    qint32 pingStrikes = 0;
    qint32 pingScore = 0;
    bool isPingTimerActive() const;
    // Between the start of an attempt and its greeting (or its failure).
    bool isAttemptInFlight() const;
    bool isAwaitingGreeting() const;
    // Counts the attempts: what one attempt waits for is not done on a later one.
    quint64 attempt() const { return m_attempt; }
    // A later attempt, after a failure before the greeting.
    void scheduleRetry(int delayMs);
    bool isRetryPending() const;

    void connect();
    void closeSocket();
    void setConnected();
    void setDisconnected();

    void serverConnected(qint32 playerID, const QString& salt1, const QString& salt2, const QString& serverVersion);
    void login(const QString& username, const QString& password);
    void logout();
    void serverLoggedIn(qint32 playerID, const QString& nickname);
    void serverLoggedOut(qint32 playerID, qint32 logoutCode);
    void serverLoginFailed();
    void ping();
    void pingReplyReceivedFromServer();
    // The decoder read a lobby list from this session.
    void lobbyReplyReceived();

    // The login digest: SHA-1 hex of salt1 + user name + salt2 + SHA-1 hex of the password.
    static QString loginHash(const QString& salt1, const QString& username, const QString& salt2, const QString& password);
    // 10 below 150 ms, one less per further 50 ms, 0 from 600 ms on.
    static qint32 scoreForRoundTrip(double ms);

private:
    void nioConnected() override;
    void nioFailed() override;
    void nioPayload(const QByteArray& payload) override;
    void replayRememberMe();
    void greetingTimedOut();
    void becomeSteady();
    // Since this attempt's greeting.
    bool m_loginAnswered = false;
    bool m_lobbyReplied = false;
    quint64 m_attempt = 0;

    std::unique_ptr<Worker> m_worker;
    Timer* m_pingTimer;
    Timer* m_greetingTimer;
    Timer* m_retryTimer;
    Timer* m_steadyTimer;
};

} // namespace felt
