#pragma once

#include "DevTable.h"
#include "TourneyLobbyWire.h"

#include "wire/WireReader.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QTimer>

#include <functional>

namespace felt::test {

// The dev server's tournaments: a sit-and-go and a multi-table tournament in the
// public lobby. Registration opens at once and scripted players sign up; the dev
// account registers from the lobby; then the tournament plays itself out in
// steps (a second each, a twentieth with the quick pace): blind levels, a break,
// chips moving at the tables, bust-outs, tables closing as the field shrinks,
// and the paid places. A finished tournament stays listed and a fresh one of
// its kind opens for registration.
class DevTournaments : public QObject {
public:
    using Send = std::function<void(int connection, const QByteArray& payload)>;

    DevTournaments(const DevAccount& account, const DevPacing& pacing, std::function<QString()> addressKey, Send send,
        QObject* parent = nullptr);

    // Answers one client message about the tournaments; false when it is not one.
    // The player is the connection's logged-in player, 0 when it is not logged in.
    bool handle(int connection, qint32 messageID, WireReader& in, qint32 player);
    void disconnected(int connection);

    struct Player {
        qint32 entryID = 0;
        qint32 playerID = 0;
        QString nickname;
        double chips = 0;
        qint32 placement = 0;
        bool stillIn = true;
        qint32 tableID = 0;
    };
    struct Tourney {
        tourneywire::Identity id;
        bool sitnGo = false;
        qint32 state = 0;
        qint32 maxEntrants = 6;
        qint32 seats = 6;
        qint32 opensAtStep = 0; // multi-table: the step registration opens at
        qint32 startsAtStep = 0; // multi-table: the step it starts at
        double startedMs = 0, endedMs = 0;
        QList<Player> players;
        qint32 level = 1;
        qint32 levelLeft = 0; // steps
        qint32 breakLeft = 0; // steps while on break
        qint32 nextBreakLeft = 0; // steps to the next break
        qint32 doneSteps = 0; // steps since it finished
        QList<tourneywire::Paid> paid;
        QSet<int> subscribers;
    };
    const QList<Tourney>& tourneys() const { return m_tourneys; }
    int stepMs() const { return m_stepMs; }

private:
    Tourney* find(qint32 tournamentID);
    void addTourney(bool sitnGo);
    void step();
    void stepRegistering(Tourney& t);
    void stepRunning(Tourney& t);
    void enrol(Tourney& t, qint32 playerID, const QString& nickname);
    void unenrol(Tourney& t, qint32 playerID);
    void start(Tourney& t);
    void finish(Tourney& t);
    void bust(Tourney& t, Player& p);
    void balanceTables(Tourney& t);
    void sendView(int c, const Tourney& t);
    void sendLists(int c);
    void toLists(const QByteArray& payload);
    void toSubscribers(const Tourney& t, const QByteArray& payload);
    void pushSummary(Tourney& t);
    QList<tourneywire::Table> tables(const Tourney& t) const;
    QList<tourneywire::Entry> entries(const Tourney& t) const;
    tourneywire::Running running(const Tourney& t) const;
    tourneywire::Schedule schedule(const Tourney& t) const;
    static double smallBlind(qint32 level);
    qint32 remaining(const Tourney& t) const;
    bool joined(const Tourney& t, qint32 player) const;
    static bool isBot(qint32 playerID) { return playerID >= BOT_IDS; }
    QString nicknameOf(qint32 player) const;
    static constexpr qint32 BOT_IDS = 900000;

    DevAccount m_account;
    int m_stepMs;
    std::function<QString()> m_addressKey;
    Send m_send;
    QList<Tourney> m_tourneys;
    QHash<int, QPair<bool, bool>> m_listViewers; // sit-and-goes, tournaments
    QTimer m_timer;
    qint64 m_step = 0;
    qint32 m_nextTournamentID = 500;
    qint32 m_nextEntryID = 1;
    quint32 m_seed = 7;
};

} // namespace felt::test
