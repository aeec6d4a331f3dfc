#pragma once

#include "RoomWire.h"
#include "ScriptedGameServer.h"

#include "wire/WireReader.h"

#include <QHash>
#include <QList>

#include <functional>

namespace felt::test {

// The room search of the dev server: rooms of made-up hosts found by their
// nickname (case ignored, part of it will do), the join questions the server
// answers for them, and the account's own requests to join them.
class DevRoomsSearch {
public:
    using Send = std::function<void(int connection, const QByteArray& payload)>;
    struct Listed {
        QString hostNickname;
        WireRoom room;
        double goldToJoin = 10; // in gold
    };

    // gold: what the account holds now; member: whether it is in that room already.
    DevRoomsSearch(qint32 playerID, QString nickname, std::function<double()> gold, Send send,
        std::function<bool(qint32 roomID)> member, std::function<QString()> ipPort);
    // Whether a room shows in the search; every listed room does unless told.
    std::function<bool(qint32 roomID)> isShown;

    void list(const Listed& room) { m_listed.append(room); }
    bool answer(int c, qint32 id, WireReader& in);

private:
    struct Request {
        qint32 id = 0;
        qint32 roomTypeID = 0;
        qint32 roomID = 0;
        qint32 playerID = 0;
        QString nickname;
        double dateSent = 0;
    };
    const Listed* listed(qint32 roomID) const;

    qint32 m_playerID;
    QString m_nickname;
    std::function<double()> m_gold;
    Send m_send;
    std::function<bool(qint32)> m_member;
    std::function<QString()> m_ipPort;
    QList<Listed> m_listed;
    QList<Request> m_requests;
    qint32 m_nextRequestID = 7001;
};

} // namespace felt::test
