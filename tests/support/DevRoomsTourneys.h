#pragma once

#include "ScriptedGameServer.h"

#include "wire/WireReader.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace felt::test {

// The dev rooms' tournament side: the add-sit-and-go and add-tournament forms'
// queries and creates, the host's saved templates, the tournaments created so
// far, which the room lobbies list, and the entrants that a long press on a
// room's sit-and-go shows.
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
    // The entrants of a sit-and-go that the room lists itself.
    void seedEntrants(qint32 roomTypeID, qint32 roomID, qint32 tournamentID, const QStringList& nicknames);
    // Asked when the host deletes such a sit-and-go: whether the room lists it no more.
    std::function<bool(qint32 roomTypeID, qint32 roomID, qint32 tournamentID)> seededShutDown;

private:
    struct Created {
        qint32 roomTypeID = 0;
        qint32 roomID = 0;
        bool isSNG = false;
        qint32 tournamentID = 0;
        qint32 gameTypeID = 0;
        QString name;
        qint32 maxPlayers = 0;
        double start = 0;
    };
    struct Template {
        qint32 tournamentID = 0;
        qint32 roomTypeID = 0;
        bool isSNG = false;
        QString name;
        QByteArray reply; // the template's fields after its id and room type
    };
    bool create(int c, qint32 id, const QByteArray& payload);
    bool shutDown(int c, bool isSNG, WireReader& in);
    struct Seeded {
        qint32 roomTypeID = 0;
        qint32 roomID = 0;
        qint32 tournamentID = 0;
        QStringList nicknames;
    };

    Send m_send;
    IsHostOf m_isHostOf;
    QList<Created> m_created;
    QList<Template> m_templates;
    QList<Seeded> m_seeded;
    qint32 m_nextID;
};

} // namespace felt::test
