#pragma once

#include "DevRoomsMembers.h"
#include "constants/GameConstants.h"
#include "DevTable.h"
#include "RoomCashierWire.h"
#include "ScriptedGameServer.h"

#include "wire/WireReader.h"

#include <QHash>
#include <QList>
#include <functional>

namespace felt::test {

// The dev rooms' cashier, member finder and join requests: the room the dev account
// hosts has pending cash-out requests, join requests from the room search and
// host-paid gold accounts; in every running room he is a member of he can ask to
// cash out his chips there, and where he hosts or is sub-host he settles the requests. The
// chips and the members are the members' store's: a request holds the chips
// back, an approval writes the cash-out in the member's history, a denial
// gives them back, an approved join request makes a member.
class DevRoomsCashier {
public:
    using Send = std::function<void(int connection, const QByteArray& payload)>;

    DevRoomsCashier(qint32 hostedRoomID, DevRoomsMembers& members, const DevAccount& account, Send send);

    // True when the message was the cashier's to answer.
    bool handle(int connection, const ScriptedGameServer::Frame& frame);
    // A host-paid gold account the room starts with.
    void addAccount(qint32 roomID, qint32 playerID, const QString& nickname, double totalAdded, double amount)
    {
        m_accounts[roomID].append({ m_nextID++, playerID, nickname, totalAdded, amount });
    }
    // Whether a room still runs: the ended ones have a cashier of their own.
    std::function<bool(qint32 roomID)> isOpen = [](qint32) { return true; };

private:
    bool answer(int connection, qint32 id, WireReader& in);
    struct JoinRequest {
        qint32 id;
        qint32 playerID;
        QString nickname;
    };
    struct GoldAccount {
        qint32 id;
        qint32 playerID;
        QString nickname;
        double totalAdded;
        double amount;
    };
    void sendCashouts(int c, qint32 messageID, qint32 roomID, bool onlyMine);
    void sendJoinRequests(int c, qint32 roomTypeID, qint32 roomID);
    // The dev account's role in the running room, -1 where he is none of its members.
    qint32 roleIn(qint32 roomID);
    // He hosts the running room or is its sub-host.
    bool isStaff(qint32 roomID)
    {
        const qint32 role = roleIn(roomID);
        return role >= 0 && role != GameConstants::ROOM_ROLE_PLAYER;
    }
    bool hosts(qint32 roomID) { return roleIn(roomID) == GameConstants::ROOM_ROLE_HOST; }
    void sendAccounts(int c, qint32 messageID, qint32 roomTypeID, qint32 roomID);
    void dialog(int c, qint32 code);

    qint32 m_hosted;
    DevRoomsMembers& m_members;
    DevAccount m_account;
    Send m_send;
    QList<JoinRequest> m_joinRequests;
    QHash<qint32, QList<GoldAccount>> m_accounts; // by room
    qint32 m_nextID = 700;
};

} // namespace felt::test
