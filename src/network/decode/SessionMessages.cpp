/*
 * Decodes the messages about the connection itself: ping, connect, login, logout, server time,
 * server state, dialogs, shutdown notices and player counts. A handler reads its fields in wire
 * order, then calls the ServerConnection that the worker belongs to, raises a lobby or connection
 * event, or does both. Where it does both, the connection is changed before the event goes out.
 * The file's one piece of shared state is a callback that the tournament layer installs and that
 * loggedOut runs.
 */
#include "constants/LobbyDialogMessage.h"
#include "constants/Move.h"
#include "events/ConnectionEventDispatcher.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/GameServerStateChangeResponse.h"
#include "models/ScheduledShutdownModel.h"
#include "network/ServerConnection.h"
#include "network/ServerConnectionManager.h"
#include "network/Worker.h"

namespace felt {

namespace {

// Holds the callback in a function-local static, so it exists from the first call on, even one
// made during static initialization. It returns a reference: loggedOut calls through it and
// setJoinedTournamentsClearer assigns to it. It is empty until set.
std::function<void()>& joinedTournamentsClearer()
{
    static std::function<void()> f;
    return f;
}

void lobbyDialog(const QString& text)
{
    LobbyEventDispatcher::dispatch_LOBBY_DIALOG(text);
}

void ping(Worker& w, WireReader&)
{
    w.parent().pingReplyReceivedFromServer();
}

// The fields go into named locals first because C++ doesn't fix the order in which call arguments
// are evaluated. With the reads written inside the call, the three strings could arrive swapped
// and still compile.
void connected(Worker& w, WireReader& in)
{
    const qint32 playerID = in.readInt();
    const QString salt1 = in.readString(TextKind::Code);
    const QString salt2 = in.readString(TextKind::Code);
    const QString version = in.readString(TextKind::Code);
    w.parent().serverConnected(playerID, salt1, salt2, version);
}

// Milliseconds since the epoch. A time that is not finite or leaves the 64-bit
// millisecond range can't become a date: the message is dropped.
void time(Worker&, WireReader& in)
{
    // The range test is written as a negated "inside" test so that NaN, which fails both
    // comparisons, is dropped too. -2^63 passes and 2^63 itself is refused: a value such as 1e19
    // throws, while 1.7e12 goes on to the event.
    const double ms = in.readDouble();
    constexpr double LIMIT = 9223372036854775808.0; // 2^63
    if (!(ms >= -LIMIT && ms < LIMIT))
        throw DecodeError("server time out of range");
    LobbyEventDispatcher::dispatch_SET_TIME(ms);
}

void loggedIn(Worker& w, WireReader& in)
{
    const qint32 playerID = in.readInt();
    const QString nickname = in.readString(TextKind::Name);
    w.parent().serverLoggedIn(playerID, nickname);
}

void loginFailed(Worker& w, WireReader&)
{
    w.parent().serverLoginFailed();
}

// The flag is cleared before the event, so a listener that runs during the dispatch already finds
// the connection logged out.
void loginRequired(Worker& w, WireReader&)
{
    // The next login must go out on this connection.
    w.parent().isLoggedIn = false;
    ConnectionEventDispatcher::dispatch_LOGIN_REQUIRED();
}

// The joined tournaments are emptied before the connection handles the logout. The clearer is
// tested first because calling an empty std::function throws, which would skip serverLoggedOut.
void loggedOut(Worker& w, WireReader& in)
{
    const qint32 playerID = in.readInt();
    const qint32 code = in.readInt();
    if (joinedTournamentsClearer())
        joinedTournamentsClearer()();
    w.parent().serverLoggedOut(playerID, code);
}

void refreshServerIPs(Worker&, WireReader&)
{
    ConnectionEventDispatcher::dispatch_REFRESH_GAME_SERVER_LIST();
}

void adminDialog(Worker&, WireReader& in)
{
    LobbyEventDispatcher::dispatch_ADMIN_DIALOG(in.readString(TextKind::Message));
}

void lobbyDialogText(Worker&, WireReader& in)
{
    lobbyDialog(in.readString(TextKind::Message));
}

// State 0 also marks this connection as disconnected, and does so before listeners hear of the
// change. Other states are just passed on.
void pushGameServerState(Worker& w, WireReader& in)
{
    auto r = std::make_shared<GameServerStateChangeResponse>();
    r->gameID = in.readInt();
    r->state = in.readInt();
    if (r->state == 0)
        w.parent().setDisconnected();
    LobbyEventDispatcher::dispatch_GAME_SERVER_STATE_CHANGE(r);
}

// A dialog code and its text: the code first, for the forms that wait on a refusal.
void codedDialog(qint32 code, const QString& text)
{
    LobbyEventDispatcher::dispatch_LOBBY_DIALOG_CODE(code);
    lobbyDialog(text);
}

// The server sends a code and no text; the wording is looked up here. The three variants below
// differ in the one argument that follows the code: an int, a string or a double.
void dialogCode(Worker&, WireReader& in)
{
    const qint32 code = in.readInt();
    codedDialog(code, LobbyDialogMessage::getMessage(code));
}

void dialogCodeInt(Worker&, WireReader& in)
{
    const qint32 code = in.readInt();
    const qint32 arg = in.readInt();
    codedDialog(code, LobbyDialogMessage::getMessage_int(code, arg));
}

void dialogCodeString(Worker&, WireReader& in)
{
    const qint32 code = in.readInt();
    const QString arg = in.readString(TextKind::Line);
    codedDialog(code, LobbyDialogMessage::getMessage_string(code, arg));
}

void dialogCodeDouble(Worker&, WireReader& in)
{
    const qint32 code = in.readInt();
    const double arg = in.readDouble();
    codedDialog(code, LobbyDialogMessage::getMessage_double(code, arg));
}

void scheduledShutdownStatus(Worker&, WireReader& in)
{
    LobbyEventDispatcher::dispatch_SCHEDULED_SHUTDOWN_STATUS(in.readBool());
}

void scheduledShutdownView(Worker&, WireReader& in)
{
    LobbyEventDispatcher::dispatch_SCHEDULED_SHUTDOWN_VIEW(ScheduledShutdownModel::parse(in));
}

// All eight counts are read before the first is stored, so a read that throws leaves the old
// figures whole. The array index is the wire position, and the totals are recomputed after the
// last assignment so that they don't mix old and new counts.
void connectedStats(Worker& w, WireReader& in)
{
    qint32 v[8];
    for (qint32& x : v)
        x = in.readInt();
    ServerConnection& c = w.parent();
    c.ringGameTablesRunning = v[0];
    c.connectedPlayers = v[1];
    c.connectedRealPlayers = v[2];
    c.fastPokerRingGameTablesRunning = v[3];
    c.sitnGoes = v[4];
    c.tournaments = v[5];
    c.totalTables = v[6];
    c.slotLottoGames = v[7];
    ServerConnectionManager::aggregateConnectedStats();
}

} // namespace

// Set by the tournament layer: empties the joined-tournaments set on logout.
void setJoinedTournamentsClearer(std::function<void()> clear)
{
    // Replaces the earlier callback. Passing an empty function turns the clearing off.
    joinedTournamentsClearer() = std::move(clear);
}

// The unqualified name time finds the handler above, not the C library function, because lookup
// stops in felt.
void registerWorkerFamily_Session(Worker::HandlerTable& t)
{
    t.add(Move::s_ping, ping);
    t.add(Move::s_connected, connected);
    t.add(Move::s_time, time);
    t.add(Move::s_loggedIn, loggedIn);
    t.add(Move::s_loginFailed, loginFailed);
    t.add(Move::s_loginRequired, loginRequired);
    t.add(Move::s_loggedOut, loggedOut);
    t.add(Move::s_refreshServerIPs, refreshServerIPs);
    t.add(Move::s_adminDialog, adminDialog);
    t.add(Move::s_lobbyDialog, lobbyDialogText);
    t.add(Move::s_pushGameServerState, pushGameServerState);
    t.add(Move::s_lobbyDialogMessageID, dialogCode);
    t.add(Move::s_lobbyDialogMessageID_int, dialogCodeInt);
    t.add(Move::s_lobbyDialogMessageID_string, dialogCodeString);
    t.add(Move::s_lobbyDialogMessageID_double, dialogCodeDouble);
    t.add(Move::s_scheduledShutdown_status, scheduledShutdownStatus);
    t.add(Move::s_scheduledShutdown_view, scheduledShutdownView, LobbyEventDispatcher::SCHEDULED_SHUTDOWN_VIEW);
    t.add(Move::s_connectedStats2, connectedStats);
}

} // namespace felt
