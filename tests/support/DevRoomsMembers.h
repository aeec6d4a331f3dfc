#pragma once

#include "DevTable.h"
#include "ReportWire.h"
#include "RoomCashierWire.h"
#include "ScriptedGameServer.h"

#include "wire/WireReader.h"

#include <QList>
#include <functional>

namespace felt::test {

// The members of the dev rooms: one store per room of who is in it, with what
// chips, role, agent and ban, every chip that went in or out of the room's
// cashier and the cash-out requests; the member lists, the cashier, the chips screens, the member finder, the host's
// member statistics and each member's cashier history all read it. The room
// the dev account hosts has members with agents, one of them banned; the room
// he plays in lists its members; other rooms get made-up members and weeks of
// history. Adding and removing chips, the sub-host toggle, the agent reset and
// ban, boot and unban change them as a server would.
class DevRoomsMembers {
public:
    using Send = std::function<void(int connection, const QByteArray& payload)>;
    struct Member {
        qint32 playerID = 0;
        QString nickname;
        qint32 roleID = 1;
        double amount = 0; // chips not on a table
        double onTables = 0;
        double totalAdded = 0; // every chip the cashier added
        double withdrawn = 0; // approved cash-outs
        double rake = 0;
        qint32 agentID = -1;
        QString agentName;
        bool banned = false;
        QList<WireTransfer> history; // oldest first
    };

    DevRoomsMembers(int serverId, const DevAccount& account, Send send);

    // A room of made-up members and history (the same room always gets the same
    // story), in which the account has that role and chips.
    void addMadeUpRoom(qint32 roomTypeID, qint32 roomID, qint32 accountRoleID, double accountChips);
    // A new room with its host alone.
    void addRoom(qint32 roomTypeID, qint32 roomID);
    const QList<Member>* membersOf(qint32 roomID) const;
    // The cash-out requests of every room; a pending one holds its chips back
    // from the member's balance.
    QList<WireCashout>& cashouts() { return m_cashouts; }
    Member* member(qint32 roomID, qint32 playerID);
    // A player who joins with no chips; the member when he is in already.
    Member& join(qint32 roomID, qint32 playerID, const QString& nickname);
    // The chips the cashier moves, each also written in the member's history.
    static void add(Member& m, double amount, double date, qint32 subHostID = -1, const QString& subHost = {});
    static void take(Member& m, double amount, double date, qint32 subHostToID = -1, const QString& subHostTo = {});
    static void cashedOut(Member& m, double amount, double date);

    // Takes in an agent assignment, which the agents' part answers, so the
    // member lists show it.
    void follow(const ScriptedGameServer::Frame& f);
    // True when the message was the members' to answer; reads `in` only then.
    bool answer(int c, qint32 id, WireReader& in);
    // The name of a room's live agent (empty when there is none): an assignment
    // the agents' part accepted puts the member under him.
    std::function<QString(qint32 roomID, qint32 agentID)> agentName;

private:
    struct Room {
        qint32 roomTypeID = 2;
        qint32 roomID = 0;
        QList<Member> members;
    };
    Room* room(qint32 roomID);
    void sendChips(int c, const Room& r);
    void sendBans(int c, const Room& r);

    DevAccount m_account;
    Send m_send;
    QList<Room> m_rooms;
    QList<WireCashout> m_cashouts;
};

} // namespace felt::test
