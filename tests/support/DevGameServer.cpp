/*
 * Plays a game server for the client. Each connection is greeted with a guest id and two salts,
 * logs in with a digest made from them, and then has its messages offered to one handler after
 * another until one takes them. Ring tables and fast-fold pools are DevTable objects that send
 * through m_server and report back through callbacks, which pass new figures to the lobby's
 * subscribers. Tables and pools count in hundredths, wallets in whole chips. Paying chips back
 * needs the session to be logged in still, so a player leaves his games before his session is
 * cleared.
 */
#include "DevGameServer.h"
#include "DevAccountService.h"

#include "constants/GameConstants.h"
#include "constants/Move.h"
#include "wire/WireReader.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QRandomGenerator>
#include <QTimer>

#include <cstdio>

namespace felt::test {

namespace {

using G = GameConstants;

QString sha1Hex(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex());
}

// Eight random bytes written as 16 hex characters, so the salt can travel and be hashed as plain
// text.
QString randomSalt()
{
    QByteArray bytes(8, Qt::Uninitialized);
    for (char& b : bytes)
        b = char(QRandomGenerator::system()->bounded(256));
    return QString::fromLatin1(bytes.toHex());
}

// The lobby's tables: no-limit hold'em at three stakes; amounts in hundredths.
QList<DevTableSetup> ringTables(int serverId)
{
    // Table ids are built from the server id: server 3 has tables 301, 302 and 303. Buy-ins follow
    // the big blind, so a blind of 100 gives 2000 to 10000, which is 20 to 100 chips.
    const auto table = [serverId](int n, const char* name, int seats, qint64 sb, qint64 bb,
                                  QList<DevTableSetup::Bot> bots) {
        DevTableSetup t;
        t.gameTypeID = G::HOLDEM_NO_LIMIT;
        t.tableID = serverId * 100 + n;
        t.name = QString::fromLatin1(name);
        t.seats = seats;
        t.smallBlind = sb;
        t.bigBlind = bb;
        t.minBuyIn = 20 * bb;
        t.maxBuyIn = 100 * bb;
        t.bots = std::move(bots);
        // A seed taken from the table id is the same at every start.
        t.seed = quint32(t.tableID);
        return t;
    };
    return {
        table(1, "Oak 0.50/1", 6, 50, 100, { { 1, "Marta", 9000 }, { 3, "Jonas", 6500 }, { 4, "Priya", 12000 } }),
        table(2, "Birch 1/2", 9, 100, 200,
              { { 0, "Olek", 20000 }, { 2, "Sunny", 14000 }, { 5, "Tomas", 26000 }, { 7, "Ines", 9000 } }),
        table(3, "Cedar 5/10", 6, 500, 1000, { { 2, "Hugo", 100000 }, { 4, "Lena", 75000 } }),
    };
}

const char* const POOL_NAMES[] = { "Ada", "Bram", "Cleo", "Dario", "Edda", "Femi", "Gus", "Hana", "Ivo", "Juno" };

// A lobby row, ring or fast-fold: the fourth field is the table id or the pool's game id.
void writeRow(PayloadBuilder& p, qint32 roomTypeID, qint32 roomID, const DevTableSetup& t, qint32 fourth, int seated,
              int timeoutSeconds, const QString& ipPort)
{
    // The fields have no marks of their own, so their order is the format. Both lobby lists use
    // this row, and a field added here changes both.
    p.i32(roomTypeID).i32(roomID).i32(t.gameTypeID).i32(fourth).i32(G::CHIPS).str(t.name).i32(t.seats);
    p.f64(double(t.smallBlind)).f64(double(t.bigBlind)).f64(0).f64(0);
    p.f64(double(t.minBuyIn)).f64(double(t.maxBuyIn)).i32(timeoutSeconds).i32(timeoutSeconds).boolean(false);
    p.str(ipPort).i32(70).i32(40).f64(double(t.bigBlind * 9)).i32(seated).f64(0).f64(0).f64(0);
}

} // namespace

DevGameServer::DevGameServer(int serverId, const DevAccount& account, const QString& version, qint32 firstGuestId,
                             const DevPacing& pacing, QObject* parent)
    : QObject(parent)
    , m_ownAccounts(account)
    , m_store([this]() -> DevWallets& { return accounts().wallets(); })
    , m_serverId(serverId)
    , m_account(account)
    , m_version(version)
    , m_pacing(pacing)
    , m_nextGuestId(firstGuestId)
    , m_lottery([this](int c, const QByteArray& payload) { m_server.sendPayload(c, payload); },
                quint32(qEnvironmentVariableIntValue("FELT_DEV_LOTTERY_SEED")) + 29,
                [this]() -> DevWallets& { return accounts().wallets(); })
{
    // From here on frames go to handle(), which uses the tournaments and the rooms made further
    // down. Both must exist before listen() lets a client in.
    m_server.setRecording(false);
    m_server.setAutoReply([this](int c, const ScriptedGameServer::Frame& f) { handle(c, f); });
    connect(&m_server, &ScriptedGameServer::clientDisconnected, this, [this](int c) { disconnected(c); });
    for (const DevTableSetup& t : ringTables(serverId))
        addTable(t);
    m_tournaments = std::make_unique<DevTournaments>(m_account, m_pacing, [this] { return addressKey(); },
        [this](int c, const QByteArray& payload) { m_server.sendPayload(c, payload); },
        DevTournaments::Accounts {
            [this](qint32 player) {
                // One player can be logged in on several connections, so this returns a list.
                // Guests are left out, although their sessions carry an id as well.
                QList<int> out;
                for (auto it = m_sessions.cbegin(); it != m_sessions.cend(); ++it)
                    if (it->loggedIn && it->playerId == player)
                        out.append(it.key());
                return out;
            },
            [this] { return &accounts().tickets(); }, [this] { return &accounts().wallets(); } });

    Pool pool;
    // The id is the server's number and 77, so 377 on server 3. It serves as gameTourneyID too,
    // which is how table() tells a pool's table from a ring table.
    pool.gameID = serverId * 100 + 77;
    pool.name = QStringLiteral("Rush 0.25/0.50");
    pool.table.gameTypeID = G::FAST_HOLDEM_NO_LIMIT;
    pool.table.gameTourneyID = pool.gameID;
    pool.table.name = pool.name;
    pool.table.seats = 6;
    pool.table.smallBlind = 25;
    pool.table.bigBlind = 50;
    pool.table.minBuyIn = 1000;
    pool.table.maxBuyIn = 5000;
    m_pools.append(pool);
    // The rooms build their tables through newTable, so seat changes there reach the lobby's
    // subscribers as they do for the tables above.
    m_rooms = std::make_unique<DevRooms>(serverId, account, [this] { return addressKey(); },
        [this](int c, const QByteArray& payload) { m_server.sendPayload(c, payload); },
        [this](const DevTableSetup& setup) { return newTable(setup); },
        [this]() -> DevWallets& { return accounts().wallets(); });
    m_shutdownTimer.setSingleShot(true);
    connect(&m_shutdownTimer, &QTimer::timeout, this, [this] { announceShutdown(-1); });
    m_rooms->shutdownView = [this] { return shutdownView(); };
    m_rooms->shutdownConflicts = [this](double startMs) { return shutdownConflicts(startMs); };
    m_lottery.roomChips = [this](qint32 roomID, qint32 player) { return m_rooms->chipsOf(roomID, player); };
    // A guest's session holds an id too, so the login is checked and 0 stands for nobody.
    m_rooms->playerOf = [this](int c) {
        const Session s = m_sessions.value(c);
        return s.loggedIn ? s.playerId : 0;
    };
}

DevGameServer::~DevGameServer()
{
    // The tables and tournaments send through the server: they go before it does.
    m_tournaments.reset();
    m_rooms.reset();
    // These tables are children of this object. Left to QObject's destructor they would go after
    // the members, m_server among them, through which they send. A QPointer whose table is gone
    // already gives null, and deleting null does nothing.
    for (Pool& pool : m_pools)
        for (const QPointer<DevTable>& t : std::as_const(pool.at))
            delete t.data();
    qDeleteAll(m_tables);
    m_tables.clear();
}

bool DevGameServer::listen(quint16 port)
{
    return m_server.listen(port);
}

// Adds what only the lobby's own tables get: a purse that leads to the player's wallet and the
// push of figures after each hand. Tables made by newTable alone have neither until someone sets
// them.
DevTable* DevGameServer::addTable(const DevTableSetup& setup)
{
    DevTable* t = newTable(setup);
    t->purse = [this](int c) { return walletChips(c); };
    t->onHandEnd = [this, t] { pushTableFigures(*t); };
    m_tables.append(t);
    return t;
}

void DevGameServer::pushTableFigures(const DevTable& t)
{
    // Each subscriber gets the figures under the room type and room he subscribed with, so the
    // payloads are built anew for each.
    for (auto it = m_subscribers.cbegin(); it != m_subscribers.cend(); ++it)
        for (const QByteArray& p : t.figuresPayloads(it.value().first, it.value().second))
            m_server.sendPayload(it.key(), p);
}

void DevGameServer::pushPoolFigures(const Pool& pool)
{
    // The figures come from the pool's last hands, which seatAtFreshTable keeps to 20. They are
    // computed once and sent to every subscriber as four separate messages.
    const DevTable::Stats s = DevTable::statsOf(pool.lastHands);
    for (auto it = m_fastSubscribers.cbegin(); it != m_fastSubscribers.cend(); ++it) {
        // Named apart: clang 14 does not let a lambda capture a structured binding.
        const auto type = it.value().first;
        const auto room = it.value().second;
        const auto send = [&](qint32 id, const std::function<void(PayloadBuilder&)>& value) {
            PayloadBuilder p(id);
            p.i32(type).i32(room).i32(pool.gameID);
            value(p);
            m_server.sendPayload(it.key(), p.payload());
        };
        send(Move::s_pushFastPokerRingGamePlayersPlaying, [&](PayloadBuilder& p) { p.i32(poolPlayers(pool)); });
        send(Move::s_pushFastPokerRingGameAvgPot, [&](PayloadBuilder& p) { p.f64(double(s.averagePot)); });
        send(Move::s_pushFastPokerRingGamePlayersPerFlop, [&](PayloadBuilder& p) { p.i32(s.playersPerFlop); });
        send(Move::s_pushFastPokerRingGameHandsHour, [&](PayloadBuilder& p) { p.i32(s.handsPerHour); });
    }
}

// A pointer into the account's wallet, in whole chips, or null for a connection that is not logged
// in. Callers fetch it afresh for each use and do not store it.
double* DevGameServer::walletChips(int c)
{
    const auto it = m_sessions.constFind(c);
    return it != m_sessions.cend() && it->loggedIn ? &accounts().wallets().of(it->playerId).chips : nullptr;
}

// The lobby's tables and those of the rooms. Pool tables are not among them, so logout and
// disconnect empty the pools separately through leavePool.
QList<DevTable*> DevGameServer::everyRingTable() const
{
    return m_tables + m_rooms->allTables();
}

// The new table is a child of this server. Its callback may hold a bare pointer to it, because the
// callback is stored in the table itself.
DevTable* DevGameServer::newTable(const DevTableSetup& setup)
{
    auto* t = new DevTable(setup, m_account, m_pacing,
                           [this](int c, const QByteArray& payload) { m_server.sendPayload(c, payload); }, this);
    t->onSeatsChanged = [this, t] {
        for (auto it = m_subscribers.cbegin(); it != m_subscribers.cend(); ++it) {
            PayloadBuilder p(Move::s_pushRingGameTablePlayersPlaying);
            p.i32(it.value().first).i32(it.value().second).i32(t->setup().tableID).i32(t->seatedCount());
            m_server.sendPayload(it.key(), p.payload());
        }
    };
    return t;
}

void DevGameServer::note(const QString& line) const
{
    if (!m_quiet)
        std::fprintf(stderr, "felt-devserver: server %d: %s\n", m_serverId, qPrintable(line));
}

void DevGameServer::handle(int c, const ScriptedGameServer::Frame& f)
{
    // Creates the session at a connection's first frame; later lookups use value() or constFind(),
    // which add nothing.
    Session& s = m_sessions[c];
    // The greeting gives the connection a new guest id and new salts and clears any login. A
    // digest made with earlier salts no longer matches after it.
    if (f.welcome) {
        s.playerId = m_nextGuestId++;
        s.salt1 = randomSalt();
        s.salt2 = randomSalt();
        s.loggedIn = false;
        m_server.sendPayload(
            c, PayloadBuilder(Move::s_connected).i32(s.playerId).str(s.salt1).str(s.salt2).str(m_version).payload());
        note(QStringLiteral("connection %1 greeted").arg(c));
        return;
    }
    // A message that cannot be read is noted and dropped, and the connection stays open. Whatever
    // a handler did before the throw remains done.
    try {
        WireReader in(f.payload);
        // The handlers below go on reading from this same reader. One that declines a message must
        // therefore leave it where it was, or the next one starts in the middle.
        const qint32 id = in.readInt();
        if (m_trace && id != Move::c_ping && id != Move::c_gps_update)
            note(QStringLiteral("connection %1: message %2").arg(c).arg(id));
        // The rooms come first and are asked only after login. They get the whole frame rather
        // than the shared reader.
        if (s.loggedIn && m_rooms->handle(c, f))
            return;
        // Guests are served here too, with id 0, because the checks for a free user name or
        // nickname come before there is an account.
        if (accounts().handleMessage(c, id, in, s.loggedIn ? s.playerId : 0,
                [this](int to, const QByteArray& p) { m_server.sendPayload(to, p); }))
            return;
        if (s.loggedIn && m_store.handleMessage(c, id, in, s.playerId, [this](int to, const QByteArray& p) { m_server.sendPayload(to, p); }))
            return;
        switch (id) {
        case Move::c_ping:
            m_server.sendPayload(c, PayloadBuilder(Move::s_ping).payload());
            break;
        case Move::c_time:
            m_server.sendPayload(
                c, PayloadBuilder(Move::s_time).f64(double(QDateTime::currentMSecsSinceEpoch())).payload());
            break;
        case Move::c_login:
            login(c, s, in);
            break;
        // The seats and pools are left while loggedIn is still true. After that walletChips
        // returns null, and leavePool would drop the stack without paying it back.
        case Move::c_logout:
            for (DevTable* t : everyRingTable())
                t->leave(c);
            for (Pool& pool : m_pools)
                leavePool(c, pool, true);
            // The client drops its lottery screens without cashing out.
            m_lottery.cashOutAll(s.playerId);
            s.loggedIn = false;
            m_server.sendPayload(c, PayloadBuilder(Move::s_loggedOut).i32(s.playerId).i32(0).payload());
            break;
        case Move::c_updateViewSubscription_RingGames: {
            in.readInt(); // player id
            const qint32 roomTypeID = in.readInt();
            const qint32 roomID = in.readInt();
            // A connection holds one ring subscription: asking for another room replaces the
            // former one. The full list goes out at once, and later changes come as single pushes.
            m_subscribers.insert(c, { roomTypeID, roomID });
            sendRingList(c, roomTypeID, roomID);
            break;
        }
        case Move::c_updateViewSubscription_FastPokerRingGames: {
            in.readInt();
            const qint32 roomTypeID = in.readInt();
            const qint32 roomID = in.readInt();
            m_fastSubscribers.insert(c, { roomTypeID, roomID });
            sendFastList(c, roomTypeID, roomID);
            break;
        }
        // These requests share the same opening fields, which tableRequest reads before it looks
        // at the id.
        case Move::c_viewTable:
        case Move::c_sync:
        case Move::c_chat:
        case Move::c_handHistory:
        case Move::c_ringGame_leaveTable:
        case Move::c_ringGame_joinSeat:
        case Move::c_ringGame_sitinSitOut:
        case Move::c_ringGame_addChipsPopulateDialog:
        case Move::c_ringGame_addChips:
        case Move::c_doMove:
            tableRequest(c, id, in);
            break;
        case Move::c_fastPoker_joinGamePopulateDialogRequest:
        case Move::c_fastPoker_joinGame:
        case Move::c_fastPoker_fastFold:
        case Move::c_fastPoker_leaveGame:
        case Move::c_fastPoker_addChipsPopulateDialog:
        case Move::c_fastPoker_addChips:
            fastRequest(c, id, in);
            break;
        case Move::c_bbj_addSubscription:
            in.readInt(); // player id
            m_rooms->subscribeJackpots(c, in);
            break;
        case Move::c_reconnectGamesQuery:
            // A running tournament he is in and his tables there; nothing else to reopen here.
            if (s.loggedIn) {
                m_tournaments->reconnect(c, s.playerId);
                m_lottery.reconnect(c, s.playerId);
            }
            break;
        // Ids without a case of their own are offered to the lobby, the tournaments and the
        // lottery in turn. What is left is either known to need no reply or is noted as
        // unanswered.
        default:
            if (lobbyRequest(c, id, in))
                break;
            if (m_tournaments->handle(c, id, in, s.loggedIn ? s.playerId : 0))
                break;
            if (m_lottery.handle(c, s.loggedIn ? s.playerId : 0, id, in))
                break;
            if (takenWithoutReply().contains(id))
                break;
            // Each unknown id is noted once per server, so a message the client repeats does not
            // fill the log.
            if (!m_unhandled.contains(id)) {
                m_unhandled.insert(id);
                note(QStringLiteral("message %1 is not answered here").arg(id));
            }
        }
    } catch (const DecodeError& e) {
        note(QStringLiteral("malformed message dropped (%1)").arg(QString::fromUtf8(e.what())));
    }
}

const QList<qint32>& DevGameServer::takenWithoutReply()
{
    // Reports and settings that get no reply, and queries whose answer
    // exists only when there is something to tell: a game to reopen, a
    // premove to push.
    static const QList<qint32> ids = { Move::c_gps_update, Move::c_reconnectGamesQuery,
        Move::c_ringGame_leaveAfterHand, Move::c_ringGame_sitinSitOutAfterHand,
        Move::c_waitForBB, Move::c_autoPostBlinds, Move::c_ringGame_autoTopOff, Move::c_ringGame_muckLosingHand,
        Move::c_ringGame_showWinningHand, Move::c_fastPoker_sitinSitOut, Move::c_fastPoker_leaveAfterGame,
        Move::c_fastPoker_autoTopOff, Move::c_fastPoker_muckLosingHand, Move::c_fastPoker_showWinningHand,
        Move::c_premove, Move::c_monetization_android_transaction_cancel };
    return ids;
}

void DevGameServer::dropConnections()
{
    // Connections are numbered from 0, and those already closed are passed over.
    for (int c = 0; c < m_server.connectionCount(); ++c)
        if (m_server.isOpen(c))
            m_server.drop(c);
}

void DevGameServer::login(int c, Session& s, WireReader& in)
{
    in.readInt(); // player id
    const QString digest = in.readString();
    in.readInt(); // login type
    in.readDouble();
    in.readDouble();
    // The digest is SHA-1 over salt1, user name, salt2 and the hex SHA-1 of the password, so the
    // password itself is not in the message. An account with an empty user name matches nothing.
    const auto matches = [&](const DevAccount& a) {
        return !a.user.isEmpty() && digest == sha1Hex(s.salt1 + a.user + s.salt2 + sha1Hex(a.password));
    };
    DevAccount who = m_account;
    bool ok = matches(m_account);
    // A match in the shared service takes precedence over the server's own account, so the id and
    // nickname used from here on are the ones stored there.
    if (m_accounts)
        if (const auto found = m_accounts->find(matches)) {
            who = *found;
            ok = true;
        }
    if (!ok) {
        m_server.sendPayload(c, PayloadBuilder(Move::s_loginFailed).payload());
        note(QStringLiteral("connection %1 login refused").arg(c));
        return;
    }
    // Takes the place of the guest id; wallets, tickets and the lottery go by this one.
    s.playerId = who.playerID;
    s.loggedIn = true;
    // Back in time: what he left on the lottery stays for the reconnect to reopen.
    if (m_lotteryHeld.contains(s.playerId))
        ++m_lotteryHeld[s.playerId];
    m_lottery.setNickname(who.playerID, who.nickname);
    m_server.sendPayload(c, PayloadBuilder(Move::s_loggedIn).i32(s.playerId).str(who.nickname).payload());
    note(QStringLiteral("connection %1 logged in as %2").arg(c).arg(who.user));
    // Another host invites the account a while after its first login.
    if (m_invitationAfterMs > 0 && std::exchange(m_invitationDue, false))
        QTimer::singleShot(m_invitationAfterMs, this, [this] { m_rooms->inviteNow(loggedInConnections()); });
}

void DevGameServer::sendRingList(int c, qint32 roomTypeID, qint32 roomID)
{
    PayloadBuilder p(Move::s_pushRingGameTableList);
    p.i32(roomTypeID).i32(roomID).i32(qint32(m_tables.size()));
    for (const DevTable* t : std::as_const(m_tables)) {
        writeRow(p, roomTypeID, roomID, t->setup(), t->setup().tableID, t->seatedCount(), m_pacing.heroSeconds,
                 addressKey());
        // Follows each ring row and is absent from the fast-fold list, which is why writeRow does
        // not write it.
        p.boolean(false); // not ranked
    }
    m_server.sendPayload(c, p.compressedPayload());
}

void DevGameServer::sendFastList(int c, qint32 roomTypeID, qint32 roomID)
{
    PayloadBuilder p(Move::s_pushFastPokerRingGameList);
    p.i32(roomTypeID).i32(roomID).i32(qint32(m_pools.size()));
    for (const Pool& pool : std::as_const(m_pools))
        writeRow(p, roomTypeID, roomID, pool.table, pool.gameID, poolPlayers(pool), m_pacing.heroSeconds,
                 addressKey());
    m_server.sendPayload(c, p.compressedPayload());
}

// Looks through the rooms, then the lobby, then the pools. A pool's table is found only while a
// player is registered at it, so a request for a finished hand's table gives null.
DevTable* DevGameServer::table(qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID) const
{
    if (DevTable* t = m_rooms->table(gameTypeID, gameTourneyID, tableID))
        return t;
    for (DevTable* t : m_tables) {
        const DevTableSetup& s = t->setup();
        if (s.gameTypeID == gameTypeID && s.gameTourneyID == gameTourneyID && s.tableID == tableID)
            return t;
    }
    for (const Pool& pool : m_pools) {
        for (const QPointer<DevTable>& t : pool.at) {
            if (t && t->setup().gameTypeID == gameTypeID && t->setup().gameTourneyID == gameTourneyID
                && t->setup().tableID == tableID)
                return t;
        }
    }
    return nullptr;
}

void DevGameServer::tableRequest(int c, qint32 id, WireReader& in)
{
    const qint32 g = in.readInt();
    const qint32 t = in.readInt();
    const qint32 tableID = in.readInt();
    in.readInt(); // player id
    const Session& session = m_sessions.value(c);
    // Tournament tables are asked first. When they decline, the cases below read on from the field
    // after the player id.
    if (m_tournaments->tableRequest(c, id, g, t, tableID, in, session.loggedIn ? session.playerId : 0))
        return;
    DevTable* table = this->table(g, t, tableID);
    if (!table) {
        // Only a request to view gets the notice that the table is closed. Other requests for a
        // table that is gone are dropped without a reply.
        if (id == Move::c_viewTable)
            m_server.sendPayload(c, PayloadBuilder(Move::s_tableClosed).i32(g).i32(t).i32(tableID).boolean(true).payload());
        return;
    }
    const bool loggedIn = m_sessions.value(c).loggedIn;
    switch (id) {
    case Move::c_viewTable:
        table->watch(c);
        break;
    case Move::c_sync:
        table->resync(c);
        break;
    case Move::c_ringGame_leaveTable:
        table->leave(c);
        break;
    case Move::c_ringGame_joinSeat:
        // Guests may watch, but taking a seat, adding chips and chatting need a login.
        if (loggedIn)
            table->requestSeat(c, in.readInt());
        break;
    case Move::c_ringGame_sitinSitOut: {
        // Read into a variable of its own, because C++ does not fix the order in which arguments
        // are evaluated: two reads inside one call could take the fields in reverse. The same
        // holds for the reads in the cases below.
        const qint32 seat = in.readInt();
        table->sitIn(c, seat, in.readBool());
        break;
    }
    case Move::c_ringGame_addChipsPopulateDialog:
        table->requestAddChips(c, in.readInt());
        break;
    case Move::c_ringGame_addChips: {
        const qint32 seat = in.readInt();
        const double amount = in.readDouble();
        if (loggedIn)
            table->addChips(c, seat, qint64(amount));
        break;
    }
    case Move::c_doMove: {
        const qint32 seat = in.readInt();
        const qint32 move = in.readInt();
        const double amount = in.readDouble();
        table->heroMove(c, seat, move, qint64(amount));
        break;
    }
    case Move::c_chat:
        if (loggedIn)
            table->chat(c, accounts().nicknameOf(m_sessions.value(c).playerId), in.readString());
        break;
    case Move::c_handHistory:
        table->sendHandHistory(c, in.readDouble());
        break;
    default:
        break;
    }
}

// The pool must match in both game id and game type. A request for another pool, or from a guest,
// is dropped without a reply. Passing that check is also what allows the cases below to use
// walletChips without testing for null.
void DevGameServer::fastRequest(int c, qint32 id, WireReader& in)
{
    const qint32 g = in.readInt();
    const qint32 gameID = in.readInt();
    Pool* pool = nullptr;
    for (Pool& p : m_pools)
        if (p.gameID == gameID && p.table.gameTypeID == g)
            pool = &p;
    if (!pool || !m_sessions.value(c).loggedIn)
        return;
    // The wallet's chips, in hundredths as the pool counts them.
    const auto wallet = [&] { return std::max<qint64>(0, std::llround(*walletChips(c) * 100)); };
    switch (id) {
    case Move::c_fastPoker_joinGamePopulateDialogRequest: {
        // The player's most is what his wallet holds, up to the pool's maximum.
        PayloadBuilder p(Move::s_fastPoker_joinGamePopulateDialogReply);
        p.i32(g).i32(gameID).f64(double(pool->table.minBuyIn)).f64(double(pool->table.maxBuyIn));
        p.f64(double(std::min(pool->table.maxBuyIn, wallet()))).str(pool->name).f64(0).f64(0).f64(0).boolean(false);
        m_server.sendPayload(c, p.payload());
        break;
    }
    case Move::c_fastPoker_joinGame: {
        in.readInt(); // player id
        // Brought into the pool's range before the wallet is looked at: a wish for 200 becomes
        // 1000 and one for 9000 becomes 5000. A player whose wallet does not cover the adjusted
        // sum is refused.
        const qint64 buyIn = std::clamp(std::llround(in.readDouble()), pool->table.minBuyIn, pool->table.maxBuyIn);
        // Checked before money moves, so a repeated request is not charged twice.
        if (pool->stacks.contains(c)) {
            m_server.sendPayload(c, PayloadBuilder(Move::s_fastPoker_alreadyJoined).i32(g).i32(gameID).payload());
            break;
        }
        if (buyIn > wallet()) {
            m_server.sendPayload(c, PayloadBuilder(Move::s_fastPoker_insufficentFunds).i32(g).i32(gameID)
                .f64(double(wallet())).f64(0).f64(double(buyIn)).payload());
            break;
        }
        *walletChips(c) -= double(buyIn) / 100;
        // From here until leavePool the buy-in belongs to the pool and not to the wallet: 2500
        // leaves the wallet 25 chips lighter. It must be stored before seatAtFreshTable, which
        // reads the stack from here.
        pool->stacks.insert(c, buyIn);
        seatAtFreshTable(c, *pool);
        pushPoolFigures(*pool);
        break;
    }
    case Move::c_fastPoker_fastFold: {
        const qint32 tableID = in.readInt();
        in.readInt(); // player id
        const qint32 seat = in.readInt();
        DevTable* t = pool->at.value(c);
        // Each hand has a new table id, so a fold that arrives late for the previous table does
        // not fold the new hand.
        if (t && t->setup().tableID == tableID)
            t->fastFold(c, seat);
        break;
    }
    case Move::c_fastPoker_leaveGame:
        leavePool(c, *pool, true);
        break;
    case Move::c_fastPoker_addChipsPopulateDialog: {
        // Chips up to the maximum that the wallet holds, added when the hand is over.
        const qint64 room = std::min(wallet(),
            std::max<qint64>(0, pool->table.maxBuyIn - pool->stacks.value(c) - pool->topUps.value(c)));
        if (!pool->stacks.contains(c))
            break;
        PayloadBuilder p(Move::s_fastPoker_addChipsPopulateDialogReply);
        // The smallest amount offered is one big blind, or less if the room is smaller: with room
        // for 30 and a blind of 50 both ends are 30.
        p.i32(g).i32(gameID).f64(double(std::min(pool->table.bigBlind, room))).f64(double(room)).boolean(false);
        p.str(pool->name).f64(0).f64(0).f64(0).i32(G::CHIPS).boolean(false);
        m_server.sendPayload(c, p.payload());
        break;
    }
    case Move::c_fastPoker_addChips: {
        in.readInt(); // player id
        const qint64 amount = std::llround(in.readDouble());
        // Counts top-ups still waiting: 5000 less a stack of 3000 less 500 leaves 1500. After a
        // win the stack can exceed the maximum, which makes this negative and has every amount
        // refused below.
        const qint64 room = pool->table.maxBuyIn - pool->stacks.value(c) - pool->topUps.value(c);
        if (!pool->stacks.contains(c))
            break;
        if (amount <= 0 || amount > room) {
            m_server.sendPayload(c, PayloadBuilder(Move::s_fastPoker_moreThanMaxBuyin).i32(g).i32(gameID)
                .f64(double(pool->stacks.value(c))).f64(double(pool->table.maxBuyIn)).payload());
            break;
        }
        if (amount > wallet()) {
            m_server.sendPayload(c, PayloadBuilder(Move::s_fastPoker_insufficentFunds).i32(g).i32(gameID)
                .f64(double(wallet())).f64(double(pool->stacks.value(c))).f64(double(amount)).payload());
            break;
        }
        *walletChips(c) -= double(amount) / 100;
        // Paid for now but kept apart from the stack, as the hand in progress goes on with what it
        // began with. onHeroDone adds it afterwards, and leavePool gives it back if the player
        // goes first.
        pool->topUps[c] += amount;
        m_server.sendPayload(c, PayloadBuilder(Move::s_fastPoker_addChipsSuccess).i32(g).i32(gameID).f64(double(amount))
            .boolean(true).payload());
        break;
    }
    default:
        break;
    }
}

void DevGameServer::seatAtFreshTable(int c, Pool& pool)
{
    const qint64 stack = pool.stacks.value(c);
    // A stack that cannot cover the big blind ends the game: the rest returns to the wallet and
    // the client is told to close.
    if (stack < pool.table.bigBlind) {
        leavePool(c, pool, true);
        return;
    }
    DevTableSetup setup = pool.table;
    // A new id for every hand tells requests for this table from late ones for the last.
    setup.tableID = m_nextPoolTable++;
    setup.seed = QRandomGenerator::global()->generate();
    setup.firstHandNumber = ++pool.hands;
    QRandomGenerator rng(setup.seed);
    QList<int> free;
    for (int seat = 0; seat < setup.seats; ++seat)
        free.append(seat);
    // Takes the seat out of the free list, so no two players share one. The hero and at most 4
    // bots need 5 of the pool's 6 seats; a pool with fewer than 5 could run out here.
    const auto takeSeat = [&] { return free.takeAt(int(rng.bounded(qint32(free.size())))); };
    const int heroSeat = takeSeat();
    const int bots = 2 + int(rng.bounded(3));
    constexpr int names = int(sizeof(POOL_NAMES) / sizeof(POOL_NAMES[0]));
    // The bots take consecutive names from a random start, wrapping at the end. Starting at 9 with
    // three bots gives Juno, Ada and Bram, so names do not repeat within a table.
    const int firstName = int(rng.bounded(names));
    for (int i = 0; i < bots; ++i)
        setup.bots.append({ takeSeat(), QString::fromLatin1(POOL_NAMES[(firstName + i) % names]),
                            pool.table.minBuyIn + qint64(rng.bounded(qint32(pool.table.maxBuyIn - pool.table.minBuyIn))) });

    // Made here and not through newTable: pool tables can have a pacing of their own and do not
    // send the ring lobby's seat counts.
    auto* t = new DevTable(setup, m_account, m_poolPacing.value_or(m_pacing),
                           [this](int conn, const QByteArray& payload) { m_server.sendPayload(conn, payload); }, this);
    // The callbacks keep the id and search m_pools again, instead of holding a reference into the
    // list beyond this call.
    const qint32 gameID = pool.gameID;
    // Each hand of the pool's tables moves its figures in the lobby.
    const QPointer<DevTable> played(t);
    t->onHandEnd = [this, played, gameID] {
        for (Pool& p : m_pools)
            if (p.gameID == gameID && played && !played->history().isEmpty()) {
                p.lastHands.append(played->history().last());
                // Drops the oldest hands, so the lobby's figures follow the last 20.
                while (p.lastHands.size() > 20)
                    p.lastHands.removeFirst();
                pushPoolFigures(p);
            }
    };
    t->onHeroDone = [this, gameID](int conn, qint64 left) {
        for (Pool& p : m_pools) {
            if (p.gameID != gameID || !p.stacks.contains(conn))
                continue;
            // Waiting top-ups join the stack between hands: 1800 left and 500 added give 2300.
            // take() removes them, so they count once.
            p.stacks[conn] = left + p.topUps.take(conn);
            // The entry is removed first, because the timer below seats only a player without a
            // table. Deletion waits for the event loop: this code runs in a callback owned by the
            // very table, which must not vanish beneath it.
            if (DevTable* old = p.at.take(conn)) {
                old->close();
                old->deleteLater();
            }
            m_server.sendPayload(conn, PayloadBuilder(Move::s_fastPoker_initTransitionOut)
                                           .i32(p.table.gameTypeID).i32(gameID).payload());
            // After the first hand and every third one from there the pool has
            // no table ready at once: the client waits for players until the
            // next hand's pause is over.
            const bool waits = int(p.hands) % 3 == 1;
            if (waits) {
                PayloadBuilder w(Move::s_fastPoker_openTableWaitingForPlayers);
                w.i32(1).i32(-1).i32(p.table.gameTypeID).i32(gameID).i32(p.table.seats).str(m_account.nickname);
                w.i32(0).f64(double(left)).i32(2).str(p.table.name);
                m_server.sendPayload(conn, w.payload());
            }
            // The player may have left during the pause, or left and joined again. Both are
            // checked when the timer fires, so he is neither seated without a stack nor seated
            // twice.
            QTimer::singleShot(waits ? m_pacing.nextHandMs : m_pacing.dealMs, this, [this, conn, gameID] {
                for (Pool& q : m_pools)
                    if (q.gameID == gameID && q.stacks.contains(conn) && !q.at.contains(conn))
                        seatAtFreshTable(conn, q);
            });
        }
    };
    t->seatHero(c, heroSeat, stack);
    // Registered before anything is sent, so table() finds the new table as soon as the client
    // asks for it.
    pool.at.insert(c, t);

    PayloadBuilder open(Move::s_fastPoker_openTablePlay);
    open.i32(1).i32(-1).i32(setup.gameTypeID).i32(gameID).i32(setup.tableID).i32(setup.seats).i32(heroSeat).i32(2);
    open.str(setup.name).str(m_account.nickname).i32(0).f64(double(stack));
    // The new table's notice, its snapshot and its transition-in leave together,
    // so the first table of a pool reaches the client before its screen is built.
    m_server.holdWrites(c);
    m_server.sendPayload(c, open.payload());
    t->watch(c);
    m_server.sendPayload(c, PayloadBuilder(Move::s_fastPoker_initTransitionIn)
                                .i32(setup.gameTypeID).i32(gameID).i32(setup.tableID).payload());
    // Must be reached after every holdWrites, so no early return may come between the two.
    m_server.releaseWrites(c);
    note(QStringLiteral("connection %1 at pool table %2, seat %3").arg(c).arg(setup.tableID).arg(heroSeat));
}

void DevGameServer::leavePool(int c, Pool& pool, bool tellClient)
{
    // Makes the call harmless for someone not in the pool, which lets logout and disconnect go
    // through every pool.
    if (!pool.stacks.contains(c))
        return;
    // The stack at this hand's table (less what it bet) or between tables, and the top-ups, go back.
    const DevTable* at = pool.at.value(c);
    // The table's own count is used while a hand runs, since pool.stacks still holds what the hand
    // began with. 1800 at the table and a top-up of 500 give 2300, which is 23 chips. The lower
    // bound keeps a negative count from taking chips away.
    const qint64 left = (at ? std::max<qint64>(0, at->stackOf(c)) : pool.stacks.value(c)) + pool.topUps.value(c);
    // The sum is made in whole hundredths. 0.29 * 100 falls just under 29 as a double, so cutting
    // it off instead of rounding would lose a hundredth.
    if (double* chips = walletChips(c))
        *chips = double(std::llround(*chips * 100) + left) / 100;
    pool.stacks.remove(c);
    pool.topUps.remove(c);
    // Closed only after its stack was read above, and deleted later, since the call can come from
    // work the table itself started.
    if (DevTable* t = pool.at.take(c)) {
        t->close();
        t->deleteLater();
    }
    if (tellClient)
        m_server.sendPayload(c, PayloadBuilder(Move::s_fastPoker_closeGame).i32(pool.table.gameTypeID).i32(pool.gameID).payload());
    pushPoolFigures(pool);
}

void DevGameServer::disconnected(int c)
{
    // Tables and pools go first because they pay back through walletChips, which needs the session
    // that is taken out further down.
    for (DevTable* t : everyRingTable())
        t->leave(c);
    for (Pool& pool : m_pools)
        leavePool(c, pool, false);
    m_tournaments->disconnected(c);
    m_rooms->disconnected(c);
    // take() returns a copy and removes the entry, so from here on this connection no longer
    // counts as a login of the player.
    const Session gone = m_sessions.take(c);
    // What the player left on lottery games stays there a while for him to
    // come back to; then it goes back to the account, unless he is logged in
    // here again by then.
    if (gone.loggedIn) {
        const qint32 player = gone.playerId;
        // Each disconnect raises the mark, and so does a login while one is held. If this one sets
        // 1 and the player logs in again, the mark is 2 and the timer that remembers 1 does
        // nothing.
        const quint64 mark = ++m_lotteryHeld[player];
        QTimer::singleShot(lotteryHoldMs(), this, [this, player, mark] {
            if (m_lotteryHeld.value(player) != mark)
                return;
            m_lotteryHeld.remove(player);
            // A player who was logged in on a second connection all along did not raise the mark,
            // so the sessions are searched as well before his lottery games are cashed out.
            for (const Session& s : std::as_const(m_sessions))
                if (s.loggedIn && s.playerId == player)
                    return;
            m_lottery.cashOutAll(player);
        });
    }
    m_lottery.disconnected(c);
    // Without this the pushes of figures would go on addressing the closed connection.
    m_subscribers.remove(c);
    m_fastSubscribers.remove(c);
    note(QStringLiteral("connection %1 closed").arg(c));
}

} // namespace felt::test
