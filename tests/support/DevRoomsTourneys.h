#pragma once

#include "ScriptedGameServer.h"
#include "TourneyLobbyWire.h"

#include "wire/WireReader.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace felt::test {

// The dev rooms' tournament side: the add-sit-and-go and add-tournament forms'
// queries and creates, the host's saved templates, the tournaments created so
// far, which the room lobbies list, and the rooms' own sit-and-goes. Each of
// them answers its lobby (registering: the rooms' games take entries, paid from
// the player's chips in the room, and are not dealt), its settings and its long
// press.
class DevRoomsTourneys {
public:
    using Send = std::function<void(int connection, const QByteArray& payload)>;
    // Whether the dev account may add games in that room.
    using IsHostOf = std::function<bool(qint32 roomTypeID, qint32 roomID)>;

    DevRoomsTourneys(int serverId, Send send, IsHostOf isHostOf);

    bool handle(int connection, const ScriptedGameServer::Frame& frame);
    // Told after a create, so the room sends its whole list of that kind again.
    std::function<void(int connection, qint32 roomTypeID, qint32 roomID, bool isSNG)> listChanged;
    // The room's created games as lobby rows, after any the room already lists.
    int count(qint32 roomTypeID, qint32 roomID, bool isSNG) const;
    void writeRows(PayloadBuilder& p, qint32 roomTypeID, qint32 roomID, bool isSNG) const;
    // The room's whole tournament list of one kind, for a subscription.
    void sendList(int connection, qint32 roomTypeID, qint32 roomID, bool isSNG) const;
    // A freeroll sit-and-go that the room lists itself, with its entrants.
    void seedEntrants(qint32 roomTypeID, qint32 roomID, qint32 tournamentID, const QStringList& nicknames,
        const QString& name = QStringLiteral("Sit & Go"), qint32 maxPlayers = 6);
    // Asked when the host deletes such a sit-and-go: whether the room lists it no more.
    std::function<bool(qint32 roomTypeID, qint32 roomID, qint32 tournamentID)> seededShutDown;
    // A member's chips in a room and his nickname, which entries are paid from; null when he is none.
    struct Member {
        double* chips = nullptr;
        QString nickname;
    };
    std::function<Member(qint32 roomID, qint32 playerID)> memberOf;
    // The gold an entry costs in the room (0: none, or the host pays it), and an
    // account's gold (null for none).
    std::function<double(qint32 roomID)> goldPerEntry;
    std::function<double*(qint32 playerID)> goldOf;
    // The server's scheduled-shutdown record, without its message id; and
    // whether a tournament starting then would run into the shutdown.
    std::function<QByteArray()> shutdownRecord;
    std::function<bool(double startMs)> shutdownConflicts;

private:
    struct Game {
        qint32 roomTypeID = 0;
        qint32 roomID = 0;
        bool isSNG = false;
        bool listed = true; // created here, so listed here; a seeded one the room lists
        qint32 tournamentID = 0;
        qint32 gameTypeID = 0;
        QString name, description;
        qint32 maxPlayers = 0;
        qint32 perTable = 9;
        double buyIn = 0, fee = 0; // chips of the room, 0 for a freeroll
        double startingChips = 1500;
        double start = 0; // a tournament's date, epoch ms
        double created = 0; // epoch ms: registration opened then
        QList<double> payouts; // percentages by placement
        QList<tourneywire::Level> levels;
        QList<tourneywire::Entry> entrants;
    };
    Game* game(qint32 tournamentID);
    tourneywire::Identity identity(const Game& g) const;
    tourneywire::Entrance entrance(const Game& g) const;
    QList<tourneywire::Schedule> schedules(const Game& g) const;
    // The lobby's view, settings and long press of one of the rooms' games.
    bool answerLobby(int c, qint32 id, WireReader& in);
    // Its register and unregister queries and requests.
    bool answerEntry(int c, qint32 id, WireReader& in);
    struct Template {
        qint32 tournamentID = 0;
        qint32 roomTypeID = 0;
        bool isSNG = false;
        QString name;
        QByteArray reply; // the template's fields after its id and room type
    };
    bool create(int c, qint32 id, const QByteArray& payload);
    bool shutDown(int c, bool isSNG, WireReader& in);

    Send m_send;
    IsHostOf m_isHostOf;
    QList<Game> m_created; // the seeded ones too
    QList<Template> m_templates;
    qint32 m_nextID;
    qint32 m_nextEntryID = 1;
};

} // namespace felt::test
