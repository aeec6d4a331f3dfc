#pragma once

#include "DevTable.h"
#include "DevTickets.h"
#include "DevWallets.h"
#include "TourneyEntryWire.h"

#include "wire/WireReader.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <functional>

namespace felt::test {

// The dev server's tournaments in the public lobby: two sit-and-goes (a turbo
// and a satellite that awards tickets) and four multi-table tournaments (a
// freeroll, one with re-entries, one where a player may hold three entries, and
// the final that takes the satellite's tickets). A sit-and-go opens for
// registration at once and scripted players sign up after a while, leaving the
// last seat to the dev account for a good time; a multi-table tournament is
// announced first. Running, each tournament deals real hands at its dev tables
// (which anyone may watch and its entrants play at), with blind levels and a
// break on a clock of steps (a second each, a twentieth with the quick pace);
// the field shrinks by bust-outs, tables break up, and the paid places end it.
// A finished tournament stays listed and a fresh one of its kind opens.
class DevTournaments : public QObject {
public:
    using Send = std::function<void(int connection, const QByteArray& payload)>;
    // What the game server around it tells: the connections on which a player is
    // logged in, and the accounts' tickets and wallets (null: its own tickets, no wallets).
    struct Accounts {
        std::function<QList<int>(qint32 playerID)> connectionsOf;
        std::function<DevTickets*()> tickets;
        std::function<DevWallets*()> wallets;
    };

    DevTournaments(const DevAccount& account, const DevPacing& pacing, std::function<QString()> addressKey, Send send,
        Accounts accounts = {}, QObject* parent = nullptr);
    ~DevTournaments() override;

    // Answers one client message about the tournaments; false when it is not one.
    // The player is the connection's logged-in player, 0 when it is not logged in.
    bool handle(int connection, qint32 messageID, WireReader& in, qint32 player);
    // A table message (the ids read) for one of the tournament tables; false when the table is not one.
    bool tableRequest(int connection, qint32 messageID, qint32 gameTypeID, qint32 tournamentID, qint32 tableID,
        WireReader& in, qint32 player);
    // A player logged in on the connection: his running tournaments and his tables.
    void reconnect(int connection, qint32 player);
    void disconnected(int connection);

    struct Entry {
        qint32 entryID = 0;
        qint32 playerID = 0;
        QString nickname;
        double chips = 0;
        qint32 placement = 0;
        bool stillIn = true;
        qint32 tableID = 0;
        int seat = -1;
        qint32 typeID = tourneywire::Entrance::FREEROLL; // the way in that paid for it
        qint32 rowID = 1;
    };
    // What a tournament of one kind is like.
    struct Format {
        const char* name;
        const char* description;
        qint32 tournamentTypeID;
        bool sitnGo;
        qint32 maxEntries;
        qint32 seats;
        double startingChips;
        tourneywire::EntryRules rules;
        QList<double> percentages; // of the pool, by placement
        qint32 ticketPlaces; // the first places also win a satellite ticket
        QList<qint32> iconKeys;
        // From so many entries on, a second schedule pays these shares instead.
        qint32 biggerFieldFrom = 0;
        QList<double> biggerFieldPercentages = {};
        // Scripted players who enter late, while the re-entries are open.
        qint32 lateEntrants = 0;
        // Every so many hands, a watched table pauses for an ad before the next.
        qint32 adEveryHands = 0;
        // A multi-table tournament's steps announced before registration (0: the usual).
        qint32 announcedSteps = 0;
    };
    struct Tourney {
        tourneywire::Identity id;
        int kind = 0; // index into the formats
        bool sitnGo = false;
        qint32 state = 0;
        qint32 opensAtStep = 0; // multi-table: the step registration opens at
        qint32 startsAtStep = 0; // multi-table: the step it starts at
        double startedMs = 0, endedMs = 0;
        QList<Entry> entries;
        qint32 level = 1;
        qint32 levelLeft = 0; // steps
        qint32 breakLeft = 0; // steps while on break
        qint32 nextBreakLeft = 0; // steps to the next break
        qint32 doneSteps = 0; // steps in this state
        QList<tourneywire::Paid> paid;
        QSet<int> subscribers;
        QMap<qint32, QPointer<DevTable>> tables; // by table id, while running
        QHash<qint32, qint32> reentriesUsed; // by player
        qint32 tablesOpened = 0;
        QSet<int> buddies; // connections whose sit-and-go detail shows its entrants
        qint32 toldSchedule = 1; // the schedule in force as the lobbies last heard
        QMap<qint32, tourneywire::Table> toldTables; // the tables' figures as the running lobbies last heard
        qint32 lateEntered = 0;
    };
    const QList<Tourney>& tourneys() const { return m_tourneys; }
    static const QList<Format>& formats();
    int stepMs() const { return m_stepMs; }
    // Steps of one blind level: a few hands' worth at this pace.
    int levelSteps() const { return m_levelSteps; }
    DevTable* table(qint32 gameTypeID, qint32 tournamentID, qint32 tableID) const;
    // A scripted player enters each running tournament whose re-entries are
    // open, late: the number of tournaments that took one.
    int enterLate();
    // Holds every tournament where it is, for a test that compares a lobby with
    // the server: the clock stops and no hand starts at their tables (the hands
    // under way play out).
    void setHeld(bool held);
    // The tables where a person holds a seat pause for an ad before their next
    // hand (that long, 0: the pace's length): how many do.
    int showAds(int ms = 0);
    // The console's: the tournaments open for registration fill up with scripted
    // players; the multi-table ones start now (with two entries at least); every
    // running one moves to its next level; the finished ones leave the lists.
    // Each says how many tournaments it changed.
    int fillUp();
    int startNow();
    int nextLevel();
    int tidy();
    // Steps a finished tournament stays listed.
    static constexpr qint32 LISTED_AFTER_END_STEPS = 120;
    // An ad's length at this pace.
    int adMs() const { return std::max(1, 10 * m_pacing.nextHandMs / 4); }

    static constexpr qint32 BOT_IDS = 900000;
    static constexpr qint32 BREAK_STEPS = 10;
    static constexpr qint32 LEVELS_BETWEEN_BREAKS = 3;

private:
    const Format& format(const Tourney& t) const { return formats()[t.kind]; }
    Tourney* find(qint32 tournamentID);
    void addTourney(int kind);
    void step();
    void stepRegistering(Tourney& t);
    void stepRunning(Tourney& t);
    void levelUp(Tourney& t);
    void removeTourney(qsizetype index);
    void addScripted(Tourney& t);
    // The lobby's view; whether its screen subscribes after it.
    bool sendView(int c, const Tourney& t);
    void sendLists(int c);
    tourneywire::Row row(const Tourney& t) const;
    // A fresh tournament of the kind, which the lists' viewers hear of.
    void addListed(int kind);
    void toLists(const QByteArray& payload);
    void toSubscribers(const Tourney& t, const QByteArray& payload);
    void toPlayer(qint32 playerID, const QByteArray& payload);
    void pushSummary(Tourney& t);
    double at(qint32 step) const;
    // When it started, once it has; else when it is to start (a sit-and-go: when it fills, 0).
    double startsAt(const Tourney& t) const { return t.startedMs > 0 ? t.startedMs : t.sitnGo ? 0 : at(t.startsAtStep); }
    QList<tourneywire::Table> tables(const Tourney& t) const;
    QList<tourneywire::Entry> entries(const Tourney& t) const;
    tourneywire::Running running(const Tourney& t) const;
    // The prize schedules, the one in force by the entries so far, and its shares.
    QList<tourneywire::Schedule> schedules(const Tourney& t) const;
    qint32 scheduleID(const Tourney& t) const;
    QList<double> percentages(const Tourney& t) const;
    // The lobbies hear the prize pool, and the schedule when it changed.
    void pushPrizes(Tourney& t);
    // The running lobbies hear the tables that opened and the figures that moved.
    void pushTables(Tourney& t);
    QMap<qint32, tourneywire::Table> tableFigures(const Tourney& t) const;
    void toBuddies(const Tourney& t, const QByteArray& payload);
    double pool(const Tourney& t) const { return 100.0 * double(t.entries.size()); }
    static double smallBlind(qint32 level);
    qint32 remaining(const Tourney& t) const; // entries still in
    qint32 entrants(const Tourney& t, bool stillIn) const; // players, with entries (still in)
    qint32 held(const Tourney& t, qint32 player) const; // entries the player holds, still in
    static bool isBot(qint32 playerID) { return playerID >= BOT_IDS; }
    static QString botName(qsizetype n);
    QString nicknameOf(qint32 player) const;
    DevTickets& tickets();

    // Entries (DevTourneyEntries.cpp).
    bool entryRequest(int c, qint32 id, WireReader& in, qint32 player);
    QList<QPair<tourneywire::Entrance, bool>> offered(const Tourney& t, qint32 player);
    void registerEntries(int c, Tourney& t, qint32 player, qint32 typeID, qint32 rowID, qint32 count);
    void unregisterEntries(int c, Tourney& t, qint32 player, qint32 typeID, qint32 rowID, qint32 count);
    void reenter(int c, Tourney& t, qint32 player, qint32 typeID, qint32 rowID);
    qint32 reentryRefusal(const Tourney& t, qint32 player) const; // the reason he may not, -1 when he may
    // The lists and lobbies hear of the entry unless told quietly (a change of several at once).
    Entry& enrol(Tourney& t, qint32 playerID, const QString& nickname, bool quietly = false);
    Entry unenrol(Tourney& t, qint32 entryID, bool quietly = false);
    void pushEnrolment(const Tourney& t, const Entry& e, bool enrolled);
    // Several entries in or out at once.
    void pushEnrolments(Tourney& t, const QList<QPair<Entry, bool>>& changed);
    // A new entry of a running tournament sits at the emptiest table with a seat, or at one that opens.
    void seatNewEntry(Tourney& t, Entry& e);
    bool enterLate(Tourney& t);
    void reconnectTo(int c, const Tourney& t, qint32 player);

    // Play (DevTourneyPlay.cpp).
    bool playRequest(int c, qint32 id, WireReader& in, qint32 player);
    void start(Tourney& t);
    void finish(Tourney& t);
    DevTable* openTable(Tourney& t);
    void seat(Entry& e, DevTable* table);
    void handEnded(qint32 tournamentID, qint32 tableID);
    void bust(Tourney& t, Entry& e);
    void credit(const tourneywire::Paid& paid);
    void balance(Tourney& t, qint32 tableID);
    void move(Tourney& t, Entry& e, qint32 toTableID);
    void closeTable(Tourney& t, qint32 tableID);
    void setBreak(Tourney& t, bool onBreak);
    void tableInfo(int c, Tourney& t, qint32 player);
    QString tableName(const Tourney& t, qint32 tableID) const;
    qint32 seatedAt(const Tourney& t, qint32 tableID) const;
    void pushChips(Tourney& t, const QList<QPair<qint32, double>>& changed);
    void pushRemaining(Tourney& t);

    // Tickets (DevTourneyTickets.cpp).
    bool ticketRequest(int c, qint32 id, WireReader& in, qint32 player);
    QList<tourneywire::TicketTourney> ticketTourneys(qint32 kind, bool awarding) const;

    DevAccount m_account;
    DevPacing m_pacing;
    int m_stepMs;
    int m_levelSteps;
    std::function<QString()> m_addressKey;
    Send m_send;
    Accounts m_accounts;
    DevTickets m_ownTickets; // when no account service shares its
    QList<Tourney> m_tourneys;
    QHash<int, QPair<bool, bool>> m_listViewers; // sit-and-goes, tournaments
    QTimer m_timer;
    bool m_held = false;
    qint64 m_step = 0;
    qint32 m_nextTournamentID = 500;
    qint32 m_nextEntryID = 1;
    quint32 m_seed = 7;
};

} // namespace felt::test
