#pragma once

#include "wire/WireReader.h"

#include <QByteArray>
#include <QHash>
#include <QList>

#include <functional>

namespace felt::test {

// Gold for chips and ruby cash-outs on the dev server: each player starts with
// some gold and rubies, buys chips at 1000 chips a gold, and cash-out requests
// are kept as history (the first ones already approved and denied, so the
// screen shows every state).
class DevStore {
public:
    // Answers the store messages of a logged-in player; true when the message was one of them.
    bool handleMessage(int c, qint32 id, WireReader& in, qint32 playerID,
        const std::function<void(int, const QByteArray&)>& send);

    static constexpr double chipsPerRate = 1000;
    static constexpr double goldPerRate = 1;
    static constexpr double minCashout = 50;

private:
    struct Request {
        double amount = 0;
        double requested = 0, approved = 0, denied = 0;
        QString contact;
    };
    struct Wallet {
        double gold = 25;
        double chips = 0;
        double rubies = 180;
        QList<Request> history;
    };
    Wallet& wallet(qint32 playerID);
    QHash<qint32, Wallet> m_wallets;
};

} // namespace felt::test
