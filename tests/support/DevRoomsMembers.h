#pragma once

#include "DevTable.h"
#include "ScriptedGameServer.h"

#include "wire/WireReader.h"

#include <QList>
#include <functional>

namespace felt::test {

// The members of the dev rooms: the room the dev account hosts has members with
// chips and agents, one of them banned; the room he plays in lists its members.
// Adding and removing chips, the sub-host toggle, the agent reset and ban, boot
// and unban change them as a server would.
class DevRoomsMembers {
public:
    using Send = std::function<void(int connection, const QByteArray& payload)>;

    DevRoomsMembers(int serverId, const DevAccount& account, Send send);

    // Takes in a change that another part of the dev rooms answers (the sub-host
    // toggle of the member finder, an agent assignment), so both show the same.
    void follow(const ScriptedGameServer::Frame& f);
    // True when the message was the members' to answer; reads `in` only then.
    bool answer(int c, qint32 id, WireReader& in);
    // A room's members as they stand now, for the member finder.
    void forEachMember(qint32 roomID, const std::function<void(qint32 playerID, const QString& nickname, qint32 roleID,
                                          double totalAdded, double amount, bool banned)>& f);
    // The name of a room's live agent (empty when there is none): an assignment
    // the agents' part accepted puts the member under him.
    std::function<QString(qint32 roomID, qint32 agentID)> agentName;

private:
    struct Member {
        qint32 playerID = 0;
        QString nickname;
        qint32 roleID = 1;
        double totalAdded = 0;
        double amount = 0;
        qint32 agentID = -1;
        QString agentName;
        bool banned = false;
    };
    struct Room {
        qint32 roomTypeID = 2;
        qint32 roomID = 0;
        QList<Member> members;
    };
    Room* room(qint32 roomID);
    Member* member(Room& r, qint32 playerID);
    void sendChips(int c, const Room& r);
    void sendBans(int c, const Room& r);

    DevAccount m_account;
    Send m_send;
    QList<Room> m_rooms;
};

} // namespace felt::test
