#pragma once

#include "DevWallets.h"

#include "wire/WireReader.h"

#include <QByteArray>

#include <functional>

namespace felt::test {

// Gold for chips and ruby cash-outs on the dev server, over the accounts'
// wallets: chips are bought at 1000 a gold, and cash-out requests join the
// account's history.
class DevStore {
public:
    using Wallets = std::function<DevWallets&()>;
    explicit DevStore(Wallets wallets) : m_wallets(std::move(wallets)) {}

    // Answers the store messages of a logged-in player; true when the message was one of them.
    bool handleMessage(int c, qint32 id, WireReader& in, qint32 playerID,
        const std::function<void(int, const QByteArray&)>& send);

    static constexpr double chipsPerRate = 1000;
    static constexpr double goldPerRate = 1;
    static constexpr double minCashout = 50;

private:
    Wallets m_wallets;
};

} // namespace felt::test
