#pragma once

#include "ScriptedGameServer.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QRandomGenerator>
#include <QSet>
#include <QString>
#include <QTimer>

#include <array>
#include <functional>

namespace felt::test {

// The one account the dev server accepts; hole cards are digested for it.
struct DevAccount {
    QString user;
    QString password;
    QString nickname;
    qint32 playerID = 1001;
};

// How fast a dev table plays, in ms; tests make it quick.
struct DevPacing {
    int actMs = 900; // a scripted player thinks
    int dealMs = 700; // between the steps of a hand
    int nextHandMs = 4000; // after a hand
    int heroSeconds = 20; // the hero's time to act
};

struct DevTableSetup {
    struct Bot {
        int seat;
        QString nickname;
        qint64 stack; // hundredths
    };
    qint32 gameTypeID = 1;
    qint32 gameTourneyID = -1; // the pool id at a fast-fold table
    qint32 tableID = 0;
    QString name;
    int seats = 6;
    qint64 smallBlind = 100; // hundredths, as every amount here
    qint64 bigBlind = 200;
    qint64 minBuyIn = 4000;
    qint64 maxBuyIn = 20000;
    QList<Bot> bots;
    quint32 seed = 1; // the deck's shuffle
    double firstHandNumber = 1; // a pool numbers its hands across its tables
    // What a room's host set when he made the table: its rake, and the time of a
    // turn and of the second time-out, in seconds (0: the pace's).
    double rakePercent = 0;
    qint64 rakeCap = 0; // hundredths
    int turnSeconds = 0, turnSeconds2 = 0;
};

// One table of the dev server: seats, watchers and a scripted hand loop. The
// scripted players act from a small plan table; a client's hero is prompted and
// its moves are taken. It deals, bets and shows down like a table would, but it
// is a script: one pot on the wire, no antes, no straddles, no rabbit hunts.
// A tournament table (a tournament or sit-and-go game type) plays whether or not
// anyone watches; its tournament seats and unseats the entrants, and a person's
// seat stays while he looks away, his hands folded for him meanwhile.
class DevTable : public QObject {
public:
    using Send = std::function<void(int connection, const QByteArray& payload)>;

    DevTable(const DevTableSetup& setup, const DevAccount& account, const DevPacing& pacing, Send send,
             QObject* parent = nullptr);

    // The rank of the best five of the cards (0..51), higher is better: the
    // category in the top bits, then up to five ranks that break ties.
    static quint32 handRank(const QList<int>& cards);
    // The best five of seven (or of six) cards.
    static QList<int> bestFive(const QList<int>& cards);
    static int category(quint32 rank) { return int(rank >> 20); }

    const DevTableSetup& setup() const { return m_setup; }
    int seatedCount() const;
    bool isWatchedBy(int connection) const { return m_watchers.contains(connection); }
    qint64 stackOf(int connection) const; // -1 when the connection has no seat here
    // Each seat's chips, behind and bet on this street, in hundredths; -1 for an empty seat.
    QList<qint64> chipsBySeat() const;

    // Client requests; each is checked against the table and ignored when it makes no sense.
    void watch(int connection); // the snapshot, then the table's stream
    void resync(int connection);
    void leave(int connection); // stands the connection's hero up and stops its stream
    void requestSeat(int connection, int seat); // answered with the buy-in dialog
    void requestAddChips(int connection, int seat);
    void addChips(int connection, int seat, qint64 amount);
    // A bet's or a raise's amount is what the hero puts on top of the bet to match.
    void heroMove(int connection, int seat, int move, qint64 amount);
    void sitIn(int connection, int seat, bool sitIn);
    // A fast-fold table's fold, also out of turn.
    void fastFold(int connection, int seat);
    // A fast-fold table: the pool seats its hero directly, before the snapshot.
    void seatHero(int connection, int seat, qint64 stack);
    // Stops the table at once: no more steps, nothing more sent.
    void close();
    // Beside the play (DevTableRequests.cpp): a chat line to everyone at the
    // table, one of the last hands written out, and the table's detail for a
    // lobby's long press (room as the row gives it).
    void chat(int connection, const QString& nickname, const QString& text);
    void sendHandHistory(int connection, double handNumber);
    QByteArray longPressPayload() const;
    // One of the last hands played here, written out.
    struct HandRecord {
        double number = 0;
        QString text;
        double started = 0, finished = 0; // epoch ms
        QHash<QString, std::array<int, 2>> cards; // the players' (not the scripted ones') hole cards by nickname
        qint64 pot = 0; // hundredths
        int dealt = 0, sawFlop = 0; // players dealt in, and of them at the flop
    };
    // The lobby's figures of the last hands: the average pot (hundredths), the
    // share of players who saw the flop (percent) and the hands an hour.
    struct Stats {
        qint64 averagePot = 0;
        int playersPerFlop = 0;
        int handsPerHour = 0;
    };
    Stats stats() const;
    static Stats statsOf(const QList<HandRecord>& hands);
    // The lobby's pushes of a ring table's figures, for a room's list.
    QList<QByteArray> figuresPayloads(qint32 roomTypeID, qint32 roomID) const;
    const QList<HandRecord>& history() const { return m_history; }

    // Tournament tables (DevTableTourney.cpp).
    bool isTourney() const;
    // Seats an entrant now (dealt in from the next hand); playerID 0 is a scripted player.
    // A person whose connection watches the table already takes the seat as its hero.
    void seatEntrant(int seat, const QString& nickname, qint64 stack, qint32 playerID, int connection = -1);
    // Stands the seat up and gives its stack; only between hands.
    qint64 unseat(int seat);
    // Another entry of the seat's player joins it with its chips.
    void mergeInto(int seat, qint64 chips);
    int seatOfPlayer(qint32 playerID) const;
    QList<int> freeSeats() const;
    // The person's connection takes his seat here, then watches.
    void attach(int connection, qint32 playerID);
    // Stops the connection's stream; its seat, if any, stays and is folded for.
    void detach(int connection);
    // A person who timed out is back: he is asked again from his next turn.
    void imBack(int connection, int seat);
    // The blinds of the hands from the next one.
    void setBlinds(qint64 smallBlind, qint64 bigBlind);
    // No hand starts while paused; the one running plays out.
    void setPaused(bool paused);
    // A test holds the table where it is, apart from its breaks: no hand starts
    // while held; the one running plays out.
    void setHeld(bool held);
    // The pause before the next hand shows an ad that long (now, if between hands).
    void adBeforeNextHand(int ms);
    bool isShowingAd() const { return m_adUntil > 0; }
    bool isBetweenHands() const { return m_step < 0; }
    double handNumber() const { return m_handNumber; }
    const QSet<int>& watchers() const { return m_watchers; }
    void toWatchers(const QByteArray& payload);

    // A fast-fold pool hears when its hero is done here (folded or hand over).
    std::function<void(int connection, qint64 stack)> onHeroDone;
    // The lobby hears when the number of seated players changes.
    std::function<void()> onSeatsChanged;
    // A tournament hears when each hand is over (the seats may change from it).
    std::function<void()> onHandEnd;
    // Where a person's chips here come from and go back to, in whole chips: the
    // account's wallet or his chips in a room; null for a connection that has none.
    // Unset (a pool's or a tournament's table), the chips come from nowhere.
    std::function<double*(int connection)> purse;
    // The chips of the last hand's pot, in hundredths.
    qint64 lastPot() const { return m_lastPot; }

    // The next hand is stacked: these seats (when dealt in) get these cards, the
    // board is these five, and the seats' scripted players call it down.
    struct Rig {
        QHash<int, std::array<int, 2>> holes;
        QList<int> board;
    };
    void rigNextHand(const Rig& rig) { m_rig = rig; }
    // The seats of the scripted players, in seat order.
    QList<int> scriptedSeats() const;
    // A showdown: the hands shown (their best's rank) and everyone seated.
    struct ShownHand {
        int seat = -1;
        QString nickname;
        int connection = -1; // a person's, -1 for a scripted player
        std::array<int, 2> cards { -1, -1 };
        quint32 rank = 0;
    };
    struct Showdown {
        QList<int> board;
        QList<ShownHand> hands;
        QList<ShownHand> seated;
    };
    std::function<void(const Showdown&)> onShowdown;

private:
    enum class Street { Preflop, Flop, Turn, River };
    // What a scripted player does on a street: check or call; bet or raise once,
    // then call; check, else fold (a preflop blind's worth still calls).
    enum class Intent { Passive, Aggressive, Timid };
    enum class StepResult { Next, Wait, Award };

    struct Seat {
        bool taken = false;
        QString nickname;
        qint64 stack = 0;
        int connection = -1; // a client's hero; -1 for a scripted player
        qint32 playerID = 0; // a tournament entrant who is a person, also while he looks away
        bool away = false; // timed out at a tournament table: folded for until he is back
        bool sittingIn = false;
        qint64 pendingChips = 0; // added chips that wait for the hand's end
        // This hand.
        bool inHand = false;
        bool folded = false;
        bool acted = false;
        bool raised = false; // a scripted player raises once a street
        qint64 bet = 0; // on this street
        qint64 committed = 0; // in the whole hand
        std::array<int, 2> cards { -1, -1 };
        bool isScripted() const { return connection < 0 && playerID == 0; }
    };

    using Step = StepResult (DevTable::*)();
    struct ScriptStep {
        Step run;
        const char* name;
    };
    static const ScriptStep HAND[];

    // The hand, step by step.
    StepResult startHand();
    StepResult postBlinds();
    StepResult dealHoleCards();
    StepResult betPreflop() { return openBetting(Street::Preflop); }
    StepResult dealFlop();
    StepResult betFlop() { return openBetting(Street::Flop); }
    StepResult dealTurn();
    StepResult betTurn() { return openBetting(Street::Turn); }
    StepResult dealRiver();
    StepResult betRiver() { return openBetting(Street::River); }
    StepResult showdown();
    StepResult award();
    StepResult endHand();

    void runStep();
    void pend(int ms, std::function<void()> f);
    bool isPool() const { return bool(onHeroDone); }
    void scheduleStep(int ms);
    void scheduleHand(int ms);
    StepResult openBetting(Street street);
    void nextTurn(); // gives the turn or closes the round
    void prompt(int seat);
    void scriptedMove(int seat);
    void timeOut(int seat);
    void kick(); // a hand soon, if none runs or is due
    void foldFor(int seat); // a person away: checks or folds for him, unless he came back
    // The move itself: fold, check, call, or bet/raise to the total given.
    void apply(int seat, int move, qint64 total);
    void closeRound();
    void handDoneFor(int seat);

    // The stream: numbered messages go to every watcher with the next event number.
    qint32 nextEvent();
    void stream(qint32 id, const std::function<void(PayloadBuilder&, int connection)>& fields);
    void toOne(int connection, const PayloadBuilder& p);
    PayloadBuilder tableMessage(qint32 id) const;
    // An ad message: the table's ids and its room (a tournament table's is the public lobby).
    PayloadBuilder adMessage(qint32 id) const;
    QByteArray snapshotFor(int connection) const;
    void sendOptions(int seat);
    void betMove(int seat, qint32 code);

    int seatOf(int connection) const;
    int nextSeat(int from, const std::function<bool(const Seat&)>& pred) const;
    int activeCount() const; // in the hand and not folded
    int canActCount() const; // of those, with chips behind
    bool needsAction(const Seat& s) const;
    qint64 pot() const;
    Intent intentOf(int seat) const;
    void standUp(int seat);
    void seatsChanged();
    // The purse's chips in hundredths, -1 when the table has no purse.
    qint64 available(int connection) const;
    // Moves chips between the seat and its purse (positive: back to the purse).
    void toPurse(int connection, qint64 hundredths);

    DevTableSetup m_setup;
    DevAccount m_account;
    DevPacing m_pacing;
    Send m_send;
    QList<Seat> m_seats;
    QSet<int> m_watchers;
    QRandomGenerator m_rng;
    QTimer m_timer; // the one pending step, move or timeout
    std::function<void()> m_pending;

    int m_step = -1; // index into HAND; -1 between hands
    qint32 m_event = 0;
    double m_handNumber = 0;
    int m_button = -1;
    int m_sbSeat = -1;
    int m_bbSeat = -1;
    int m_turn = -1;
    Street m_street = Street::Preflop;
    qint64 m_currentBet = 0;
    qint64 m_lastRaise = 0;
    qint64 m_dead = 0; // put in by players who left during the hand
    qint64 m_lastPot = 0;
    bool m_paused = false;
    bool m_held = false;
    int m_flopPlayers = 0; // in the hand at this hand's flop
    Rig m_rig; // the next hand's, when set
    QSet<int> m_rigged; // this hand's stacked seats
    int m_adNext = 0; // ms of an ad due after this hand
    double m_adUntil = 0; // epoch ms the ad on show ends at, 0 for none
    qint64 m_nextSmallBlind = 0, m_nextBigBlind = 0; // 0: unchanged
    QList<int> m_deck;
    QList<int> m_board;
    // The hand history: lines of the hand being played, and the last hands written out.
    void recordHand();
    QStringList m_handLog;
    double m_handStarted = 0;
    QList<HandRecord> m_history;
};

} // namespace felt::test
