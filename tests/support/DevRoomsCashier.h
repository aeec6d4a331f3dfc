#pragma once

#include "DevTable.h"
#include "RoomCashierWire.h"
#include "ScriptedGameServer.h"

#include "wire/WireReader.h"

#include <QList>
#include <functional>

namespace felt::test {

// The dev rooms' cashier, member finder and join requests: the room the dev account
// hosts has members, pending cash-out requests, join requests from the room search
// and host-paid gold accounts; in the room he plays in he can ask to cash out.
class DevRoomsCashier {
public:
    using Send = std::function<void(int connection, const QByteArray& payload)>;

    DevRoomsCashier(qint32 hostedRoomID, qint32 joinedRoomID, double joinedChips, const DevAccount& account, Send send);

    // True when the message was the cashier's to answer.
    bool handle(int connection, const ScriptedGameServer::Frame& frame);

    struct Member {
        qint32 playerID;
        QString nickname;
        qint32 roleID;
        double totalAdded;
        double amount;
        bool banned;
    };
    // Where the hosted room's members stand now (chips, roles, bans moved by the
    // members' part); without it the cashier's own list.
    std::function<QList<Member>()> memberSource;

private:
    bool answer(int connection, qint32 id, WireReader& in);
    QList<Member> members() const { return memberSource ? memberSource() : m_members; }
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
    void sendJoinRequests(int c, qint32 roomTypeID);
    void sendAccounts(int c, qint32 messageID, qint32 roomTypeID);
    void dialog(int c, qint32 code);

    qint32 m_hosted;
    qint32 m_joined;
    double m_available;
    DevAccount m_account;
    Send m_send;
    QList<WireCashout> m_cashouts;
    QList<Member> m_members;
    QList<JoinRequest> m_joinRequests;
    QList<GoldAccount> m_accounts;
    qint32 m_nextID = 700;
};

} // namespace felt::test
