#pragma once

#include "DevAccountService.h"
#include "DevLottery.h"
#include "DevRooms.h"
#include "DevStore.h"
#include "DevTable.h"
#include "DevTournaments.h"
#include "ScriptedGameServer.h"

#include "wire/WireReader.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <optional>

namespace felt::test {

// One game server of the dev server: the welcome handshake, pings, the clock,
// login and logout for one account, the lobby's ring tables and fast-fold pool,
// and the scripted tables themselves.
class DevGameServer : public QObject {
public:
    DevGameServer(int serverId, const DevAccount& account, const QString& version, qint32 firstGuestId,
                  const DevPacing& pacing = {}, QObject* parent = nullptr);
    ~DevGameServer() override;

    bool listen(quint16 port = 0);
    quint16 port() const { return m_server.port(); }
    int serverId() const { return m_serverId; }
    QString addressKey() const { return m_server.addressKey(); }
    // Log lines go to stderr unless quiet (tests).
    void setQuiet(bool quiet) { m_quiet = quiet; }
    // Logs the id of every message received.
    void setTrace(bool trace) { m_trace = trace; }
    // The pace of the pool's tables made from now on (tests).
    void setPoolPacing(const DevPacing& pacing) { m_poolPacing = pacing; }

    const QList<DevTable*>& tables() const { return m_tables; }
    const DevTournaments& tournaments() const { return *m_tournaments; }
    DevTournaments& tournaments() { return *m_tournaments; }
    // Accounts signed up on the web side log in too, and the account messages
    // are answered (not owned); without it the server keeps its own, of the one account.
    void setAccounts(DevAccountService* accounts) { m_accounts = accounts; }
    DevAccountService& accounts() { return m_accounts ? *m_accounts : m_ownAccounts; }
    // Drops every client connection at once, as a lost network would (tests).
    void dropConnections();
    // The requests taken without any reply: nothing is due for them here.
    static const QList<qint32>& takenWithoutReply();

    // A command of the dev server's console, which makes something happen now
    // that a person would otherwise wait for (DevGameServerCommands.cpp): what
    // it did, or why it did nothing.
    // `did` tells whether it did anything here.
    QString command(const QString& line, bool* did = nullptr);
    struct Command {
        const char* name;
        const char* arguments;
        const char* help;
        // Told to every game server; else to the first that does it (an account's, shared by all).
        bool everyServer = true;
    };
    static const QList<Command>& commands();
    // A new invitation reaches the account that long after its first login here
    // (0, as at first: none comes unasked).
    void setInvitationAfterLogin(int ms) { m_invitationAfterMs = ms; }
    // Its sockets: their frameReceived comes just before each frame is handled
    // (tests: what happens on the server the moment a request reaches it).
    ScriptedGameServer& sockets() { return m_server; }
    // A scheduled shutdown announced for then (epoch ms), 0 for none.
    double shutdownAt() const { return m_shutdownAt; }

private:
    struct Session {
        qint32 playerId = 0;
        QString salt1;
        QString salt2;
        bool loggedIn = false;
    };
    // A fast-fold pool: each hand at a fresh table.
    struct Pool {
        qint32 gameID = 0;
        QString name;
        DevTableSetup table; // the blinds, buy-ins and seat count of its tables
        QHash<int, qint64> stacks; // by connection, between tables
        QHash<int, QPointer<DevTable>> at; // by connection, the table of this hand
        QHash<int, qint64> topUps; // by connection, chips added for the next table
        double hands = 0; // dealt so far, across its tables
        QList<DevTable::HandRecord> lastHands; // its tables' last hands, for the lobby's figures
    };

    void handle(int c, const ScriptedGameServer::Frame& f);
    void login(int c, Session& s, WireReader& in);
    void tableRequest(int c, qint32 id, WireReader& in);
    void fastRequest(int c, qint32 id, WireReader& in);
    void sendRingList(int c, qint32 roomTypeID, qint32 roomID);
    void sendFastList(int c, qint32 roomTypeID, qint32 roomID);
    // The lobby-wide questions: statistics, shutdown notice, play now, a table's detail.
    bool lobbyRequest(int c, qint32 id, WireReader& in);
    void seatAtFreshTable(int c, Pool& pool);
    void leavePool(int c, Pool& pool, bool tellClient);
    // The lobbies hear a table's or a pool's figures: its players and its last hands'.
    void pushTableFigures(const DevTable& t);
    void pushPoolFigures(const Pool& pool);
    int poolPlayers(const Pool& pool) const { return 24 + int(pool.at.size()); }
    void disconnected(int c);
    DevTable* table(qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID) const;
    DevTable* addTable(const DevTableSetup& setup);
    DevTable* newTable(const DevTableSetup& setup); // not listed in the public lobby
    // The chips of the connection's logged-in account, null when it is not logged in.
    double* walletChips(int c);
    // The public ring tables and the rooms'.
    QList<DevTable*> everyRingTable() const;
    void note(const QString& line) const;
    QString runCommand(const QString& line, bool& did);
    // Every greeted connection, and the account's logged-in ones.
    QList<int> openConnections() const;
    QList<int> loggedInConnections() const;
    // Announces a shutdown that many minutes from now (none when negative) on every connection.
    void announceShutdown(double minutes);
    QByteArray shutdownView() const;
    // Whether a game starting then would run into the announced shutdown.
    bool shutdownConflicts(double startMs) const;

    ScriptedGameServer m_server;
    DevAccountService m_ownAccounts;
    DevAccountService* m_accounts = nullptr;
    DevStore m_store;
    int m_serverId;
    DevAccount m_account;
    QString m_version;
    DevPacing m_pacing;
    std::optional<DevPacing> m_poolPacing;
    qint32 m_nextGuestId;
    qint32 m_nextPoolTable = 9000;
    bool m_quiet = false;
    bool m_trace = false;
    QHash<int, Session> m_sessions;
    QSet<qint32> m_unhandled;
    QList<DevTable*> m_tables; // the ring tables, listed in the lobby
    QList<Pool> m_pools;
    QHash<int, QPair<qint32, qint32>> m_subscribers; // lobby watchers: room type and id by connection
    QHash<int, QPair<qint32, qint32>> m_fastSubscribers; // the same, of the fast-fold list
    std::unique_ptr<DevTournaments> m_tournaments;
    std::unique_ptr<DevRooms> m_rooms; // the private rooms and the league
    DevLottery m_lottery;
    // How long a lost connection's lottery money waits for the player's return.
    int lotteryHoldMs() const { return 30 * m_pacing.nextHandMs; }
    QHash<qint32, quint64> m_lotteryHeld; // by player: the lost connection's hold, its mark
    int m_invitationAfterMs = 0;
    bool m_invitationDue = true; // once a run
    double m_shutdownAt = 0;
    QTimer m_shutdownTimer; // takes the announcement back once its time has come
};

} // namespace felt::test
