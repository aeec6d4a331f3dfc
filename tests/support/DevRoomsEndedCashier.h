#pragma once

#include "RoomCashierWire.h"

#include "wire/WireReader.h"

#include <QHash>
#include <QList>
#include <functional>

namespace felt::test {

// The cashier of the dev account's ended rooms: he asks to cash out the chips he
// left there and follows his requests; where he was host, the room's requests
// from its members are listed as well.
class DevRoomsEndedCashier {
public:
    using Send = std::function<void(int connection, const QByteArray& payload)>;

    DevRoomsEndedCashier(qint32 playerID, QString nickname, Send send);

    // An ended room, the chips the dev account left in it, and whether he hosted it.
    void addRoom(qint32 roomID, double chipsLeft, bool hosted);
    // True when the message (read past its id) was about one of these rooms'
    // cashiers. The caller's reader is left where it was.
    bool answer(int connection, qint32 id, WireReader in);

private:
    qint32 m_playerID;
    QString m_nickname;
    Send m_send;
    QHash<qint32, double> m_left;
    QList<WireCashout> m_cashouts;
    qint32 m_nextID = 701;
};

} // namespace felt::test
