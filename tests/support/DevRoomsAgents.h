#pragma once

#include "ScriptedGameServer.h"

#include "wire/WireReader.h"

#include <QHash>
#include <QList>

#include <functional>

namespace felt::test {

// The agents of the dev rooms: each room keeps its agents (a deleted one stays
// listed) and which member plays under which agent, with made-up rake and lottery
// figures for the statistics.
class DevRoomsAgents {
public:
    using Send = std::function<void(int connection, const QByteArray& payload)>;
    struct Member {
        qint32 playerID = 0;
        QString nickname;
        qint32 agentID = -1;
        double rake = 0;          // in gold
        double slotLottoNet = 0;  // in gold, either sign
    };
    struct Agent {
        qint32 id = 0;
        QString name;
        bool isDeleted = false;
    };

    explicit DevRoomsAgents(Send send);

    // A room with its made-up agents and members.
    void addRoom(qint32 roomTypeID, qint32 roomID, QList<Agent> agents, QList<Member> members);
    // True when the message was the agents' to answer.
    bool answer(int c, qint32 id, WireReader& in);
    // Takes in an agent reset, which the members' part answers, so the agent's
    // statistics no longer list the member.
    void follow(const ScriptedGameServer::Frame& f);
    // The name of a room's agent who is not deleted, else empty.
    QString liveAgentName(qint32 roomID, qint32 agentID) const;

private:
    struct Room {
        qint32 roomTypeID = 0;
        QList<Agent> agents;
        QList<Member> members;
    };
    void sendList(int c, qint32 roomTypeID, qint32 roomID);

    Send m_send;
    QHash<qint32, Room> m_rooms;
    qint32 m_nextAgentID = 1;
};

} // namespace felt::test
