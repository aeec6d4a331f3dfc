/*
 * Carries one session with a game server from the connection attempt through greeting, login and
 * pings to its loss. Nio reports the socket's fate and hands over payloads, which go to the
 * Worker; the server's answers then come in through methods such as serverConnected() and
 * serverLoggedIn(). Most steps are passed on to ServerConnectionManager, which looks after all
 * connections together. Single-shot timers limit the wait for the greeting, delay retries and mark
 * a session as steady, while a repeating one sends the pings.
 */
#include "network/ServerConnection.h"

#include "events/ConnectionEventDispatcher.h"
#include "models/LocalPlayer.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnectionManager.h"
#include "network/Timing.h"
#include "network/Worker.h"
#include "platform/ApplicationState.h"
#include "util/Utils.h"

namespace felt {

ServerConnection::ServerConnection(const QString& ipPort, const QString& name, qint32 loginType,
    const QString& clientVersion, QObject* parent)
    : QObject(parent)
    , IP_Port(ipPort)
    , gameServerName(name)
    , loginType(loginType)
    , clientVersion(clientVersion)
    , nio(new Nio(ipPort, this, this))
    , m_worker(std::make_unique<Worker>(this))
    , m_pingTimer(Timing::createTimer(this))
    , m_greetingTimer(Timing::createTimer(this))
    , m_retryTimer(Timing::createTimer(this))
    , m_steadyTimer(Timing::createTimer(this))
{
    QObject::connect(m_pingTimer, &Timer::timeout, this, &ServerConnection::ping);
    m_greetingTimer->setSingleShot(true);
    QObject::connect(m_greetingTimer, &Timer::timeout, this, &ServerConnection::greetingTimedOut);
    m_retryTimer->setSingleShot(true);
    QObject::connect(m_retryTimer, &Timer::timeout, this, [this] { ServerConnectionManager::retryConnection(this); });
    m_steadyTimer->setSingleShot(true);
    QObject::connect(m_steadyTimer, &Timer::timeout, this, &ServerConnection::becomeSteady);
}

// Nio is a child object, destroyed only after this class's own part is gone. Closing it here,
// which raises no nioFailed(), keeps it from calling a listener that no longer exists.
ServerConnection::~ServerConnection()
{
    m_pingTimer->stop();
    m_greetingTimer->stop();
    m_retryTimer->stop();
    m_steadyTimer->stop();
    nio->close();
}

bool ServerConnection::isPingTimerActive() const
{
    return m_pingTimer->isActive();
}

bool ServerConnection::isAwaitingGreeting() const
{
    return m_greetingTimer->isActive();
}

// An attempt lasts beyond the TCP connection: setConnected() clears isConnectingAttempting but
// starts the greeting timer, so this stays true until the server greets or the attempt ends.
bool ServerConnection::isAttemptInFlight() const
{
    return isConnectingAttempting || m_greetingTimer->isActive();
}

void ServerConnection::scheduleRetry(int delayMs)
{
    m_retryTimer->start(delayMs);
}

bool ServerConnection::isRetryPending() const
{
    return m_retryTimer->isActive();
}

void ServerConnection::connect()
{
    // A retry still pending would otherwise fire during this attempt.
    m_retryTimer->stop();
    isQueued = false;
    // A new attempt: until it greets, losing it loses no session.
    hasGreeted = false;
    isSteady = false;
    m_loginAnswered = false;
    m_lobbyReplied = false;
    ++m_attempt;
    isConnectingAttempting = true;
    nio->connect();
}

// The client's own close. Nio raises nothing for it, so setDisconnected() doesn't run and
// isConnected and isLoggedIn keep their values.
void ServerConnection::closeSocket()
{
    isConnectingAttempting = false;
    isQueued = false;
    m_pingTimer->stop();
    m_greetingTimer->stop();
    m_retryTimer->stop();
    m_steadyTimer->stop();
    nio->close();
}

// Only the socket is up at this point. isConnected stays false until serverConnected() has the
// greeting, with its player id and salts.
void ServerConnection::setConnected()
{
    isConnectingAttempting = false;
    m_greetingTimer->start(GREETING_TIMEOUT_MS);
    ServerConnectionManager::socketConnected(this);
}

void ServerConnection::greetingTimedOut()
{
    // A server that took the connection and never greeted counts as failed.
    if (!isConnected)
        nio->fail();
}

// Reached when the socket fails and when too many pings go unanswered. hasGreeted and isSteady are
// left as they were, so they still tell what kind of session was lost until connect() resets them.
void ServerConnection::setDisconnected()
{
    isConnected = false;
    isLoggedIn = false;
    isLoginPending = false;
    isConnectingAttempting = false;
    m_pingTimer->stop();
    m_greetingTimer->stop();
    m_steadyTimer->stop();
    ServerConnectionManager::connectionDisconnected(IP_Port);
}

void ServerConnection::serverConnected(qint32 id, const QString& salt1, const QString& salt2, const QString& serverVersion)
{
    playerID = id;
    randomSalt1 = salt1;
    randomSalt2 = salt2;
    gameServerVersion = serverVersion;
    isConnected = true;
    isConnectingAttempting = false;
    m_greetingTimer->stop();
    // With another version the session stops here: isConnected is true, but no pings start,
    // hasGreeted stays false and no login is replayed.
    if (serverVersion != clientVersion) {
        ServerConnectionManager::versionUpdateRequired(serverVersion);
        return;
    }
    hasGreeted = true;
    m_steadyTimer->start(ServerConnectionManager::SESSION_STEADY_MS);
    ServerConnectionManager::connectionGreeted(this);
    m_pingTimer->setSingleShot(false);
    m_pingTimer->start(PING_INTERVAL_MS);
    // The timer first fires after a whole interval; this ping gives a round trip to score right
    // away.
    ping();
    if (!isConnected)
        return; // the first ping can't drop it, but stay safe if the rule changes
    // Both are read before connectionConnected(), which may itself start a login. Read afterwards,
    // they could no longer tell whether another connection had one before this greeting.
    const bool loggedInElsewhere = LocalPlayer::isLoggedIn;
    const bool pendingElsewhere = ServerConnectionManager::isLoginPending();
    ServerConnectionManager::connectionConnected(this);
    if (!isConnected)
        return;
    if (!loggedInElsewhere && !pendingElsewhere)
        replayRememberMe();
}

// Brings the stored record back into the session. isRemember alone only fills in the name and
// password; isKeepLoggedIn, with neither of them empty, also logs in on all connections.
void ServerConnection::replayRememberMe()
{
    const auto record = LocalPlayer::rememberMe_get();
    if (!record)
        return;
    LocalPlayer::rememberMe_username = record->username;
    LocalPlayer::rememberMe_password = record->password;
    LocalPlayer::rememberMe_isRemember = record->isRemember;
    LocalPlayer::rememberMe_isKeepLoggedIn = record->isKeepLoggedIn;
    if (record->isRemember) {
        LocalPlayer::username = record->username;
        LocalPlayer::password = record->password;
    }
    if (record->isKeepLoggedIn && !record->username.isEmpty() && !record->password.isEmpty()) {
        LocalPlayer::username = record->username;
        LocalPlayer::password = record->password;
        ServerConnectionManager::loginAllConnections(record->username, record->password);
    }
}

// login() sends this digest in place of the password. The salts come with each greeting, so a
// digest made for one greeting doesn't fit another with different salts.
QString ServerConnection::loginHash(const QString& salt1, const QString& username, const QString& salt2,
    const QString& password)
{
    return Utils::sha1(salt1 + username + salt2 + Utils::sha1(password));
}

void ServerConnection::login(const QString& username, const QString& password)
{
    // Before the greeting there is neither a player id nor a salt to build the message from.
    if (isLoggedIn || !isConnected)
        return;
    isLoginPending = true;
    MessageDispatcher::login(nio, playerID, loginHash(randomSalt1, username, randomSalt2, password), loginType);
}

// Only asks the server; isLoggedIn changes when serverLoggedOut() brings the answer.
void ServerConnection::logout()
{
    if (isLoggedIn)
        MessageDispatcher::logOut(nio, playerID);
}

void ServerConnection::serverLoggedIn(qint32 id, const QString& nickname)
{
    playerID = id;
    isLoggedIn = true;
    isLoginPending = false;
    // Written only after the server has accepted the login.
    LocalPlayer::rememberMe_create();
    m_loginAnswered = true;
    ServerConnectionManager::connectionLoggedIn(nickname, this);
    // The lobby reply and the login answer may come in either order. Each notes its own arrival
    // and checks for the other, so whichever is second makes the session steady.
    if (m_lobbyReplied)
        becomeSteady();
}

void ServerConnection::lobbyReplyReceived()
{
    m_lobbyReplied = true;
    if (m_loginAnswered)
        becomeSteady();
}

// Called by the steady timer or by the second of the two answers, whichever comes first. isSteady
// keeps sessionSteady() to one call for each connection attempt.
void ServerConnection::becomeSteady()
{
    // A session that logged in and got its lobby works, however short it is:
    // losing it is an ordinary cut, and its server is tried again at once.
    if (isSteady || !hasGreeted || !isConnected)
        return;
    isSteady = true;
    m_steadyTimer->stop();
    ServerConnectionManager::sessionSteady(this);
}

void ServerConnection::serverLoggedOut(qint32 id, qint32 logoutCode)
{
    playerID = id;
    isLoggedIn = false;
    isLoginPending = false;
    // A record that still said keep-logged-in would make replayRememberMe() log the player in
    // again at the next greeting.
    if (const auto record = LocalPlayer::rememberMe_get(); record && record->isKeepLoggedIn) {
        if (record->isRemember) {
            // Rewrite the stored record without keep-logged-in, leaving the
            // session's own remember-me values as they were.
            const QString u = LocalPlayer::rememberMe_username;
            const QString p = LocalPlayer::rememberMe_password;
            const bool r = LocalPlayer::rememberMe_isRemember;
            const bool k = LocalPlayer::rememberMe_isKeepLoggedIn;
            // rememberMe_create() takes no arguments and stores what the LocalPlayer fields hold,
            // so they are lent to it for the call and put back afterwards.
            LocalPlayer::rememberMe_username = record->username;
            LocalPlayer::rememberMe_password = record->password;
            LocalPlayer::rememberMe_isRemember = true;
            LocalPlayer::rememberMe_isKeepLoggedIn = false;
            LocalPlayer::rememberMe_create();
            LocalPlayer::rememberMe_username = u;
            LocalPlayer::rememberMe_password = p;
            LocalPlayer::rememberMe_isRemember = r;
            LocalPlayer::rememberMe_isKeepLoggedIn = k;
        } else {
            LocalPlayer::rememberMe_delete();
        }
    }
    ServerConnectionManager::connectionLoggedOut(this, logoutCode);
}

void ServerConnection::serverLoginFailed()
{
    isLoginPending = false;
    // A refusal is an answer too: the server works, so together with the lobby reply it makes the
    // session steady.
    m_loginAnswered = true;
    ServerConnectionManager::isLoginPending();
    // Keeps a refused name and password from being replayed at the next greeting.
    LocalPlayer::rememberMe_delete();
    ConnectionEventDispatcher::dispatch_LOGIN_FAILED();
    if (m_lobbyReplied)
        becomeSteady();
}

// Sends a ping and settles the one before it. At this point pingReplyReceived still speaks of the
// earlier ping, so false means that it went unanswered and counts as a strike. A reply sets the
// count back to 0, so only unanswered pings in a row reach MAX_PING_STRIKES.
void ServerConnection::ping()
{
    // While the application isn't active nothing is sent and no strike is counted, so time in the
    // background doesn't drop the connection.
    if (!ApplicationState::instance().isActive())
        return;
    lastPingTimeSent = double(Timing::nowMs());
    MessageDispatcher::ping(nio, playerID);
    if (!pingReplyReceived) {
        ServerConnectionManager::setPingScore(this);
        if (++pingStrikes >= MAX_PING_STRIKES) {
            // Starts the count afresh, as this object may be connected again.
            pingStrikes = 0;
            pingReplyReceived = false;
            setDisconnected();
            return;
        }
    }
    pingReplyReceived = false;
}

// Maps a round trip to a score from 10 down to 0, losing a point for each 50 ms: 149 ms gives 10,
// 150 gives 10 - 1 = 9, 200 gives 8, 599 gives 10 - 9 = 1 and 600 gives 0.
qint32 ServerConnection::scoreForRoundTrip(double ms)
{
    // Written as a negation so that NaN, for which every comparison is false, also scores 0 and
    // never reaches the cast.
    if (!(ms < 600))
        return 0;
    if (ms < 150)
        return 10;
    return 10 - qint32((ms - 100) / 50);
}

void ServerConnection::pingReplyReceivedFromServer()
{
    pingStrikes = 0;
    pingReplyReceived = true;
    pingScore = scoreForRoundTrip(double(Timing::nowMs()) - lastPingTimeSent);
    ServerConnectionManager::setPingScore(this);
}

void ServerConnection::nioConnected()
{
    setConnected();
}

void ServerConnection::nioFailed()
{
    setDisconnected();
}

// Runs inside Nio::decode(), which checks after each payload whether its handling closed or
// deleted the transport.
void ServerConnection::nioPayload(const QByteArray& payload)
{
    m_worker->processEvent(payload);
}

} // namespace felt
