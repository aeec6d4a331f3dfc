/*
 * Keeps one wallet per player ID, made with its starting balances the first time it is asked for,
 * and compares amounts with balances in hundredths. Both of() methods return references, so a
 * caller changes the stored balance directly.
 */
#include "DevWallets.h"

#include "constants/GameConstants.h"

#include <QDateTime>

#include <cmath>

namespace felt::test {

double& DevWallets::Wallet::of(qint32 currencyID)
{
    switch (currencyID) {
    case GameConstants::GOLD:
        return gold;
    case GameConstants::RUBIES:
        return rubies;
    case GameConstants::EMERALDS:
        return emeralds;
    default:
        return chips;
    }
}

DevWallets::Wallet& DevWallets::of(qint32 playerID)
{
    auto it = m_wallets.find(playerID);
    if (it == m_wallets.end()) {
        Wallet w;
        const double now = double(QDateTime::currentMSecsSinceEpoch());
        const double day = 86400000.0;
        w.rubyCashouts = { { 120, now - 9 * day, now - 7 * day, 0, QStringLiteral("me@example.org") },
            { 1234.5, now - 6 * day, 0, now - 5 * day, QStringLiteral("me@example.org") } };
        it = m_wallets.insert(playerID, w);
    }
    return *it;
}

bool fitsIn(double amount, double available)
{
    // The finite check comes first because llround has no defined result for NaN or infinity. An
    // amount of 0.1 + 0.2 fits in 0.3, as both round to 30.
    return std::isfinite(amount) && std::llround(amount * 100) <= std::llround(available * 100);
}

} // namespace felt::test
