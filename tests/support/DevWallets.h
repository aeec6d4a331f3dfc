#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

namespace felt::test {

// What each account of the dev server holds: chips, gold and rubies to start
// with (5,000, 100 and 180), and its ruby cash-out requests (the first two
// already approved and denied, so the history shows every state). One
// instance is shared by every game server, so every screen on every server
// reads the same balances.
class DevWallets {
public:
    struct RubyCashout {
        double amount = 0;
        double requested = 0, approved = 0, denied = 0; // epoch ms, 0 while not done
        QString contact;
    };
    struct Wallet {
        double chips = 5000;
        double gold = 100;
        double rubies = 180;
        double emeralds = 0;
        QList<RubyCashout> rubyCashouts;
        QDate dailyBonusPaid; // the day of the dev server's clock it was last paid
        // The balance of one currency (chips for an unknown one).
        double& of(qint32 currencyID);
    };

    Wallet& of(qint32 playerID);

private:
    QHash<qint32, Wallet> m_wallets;
};

// Whole hundredths, as amounts travel: a ≤ b to the cent, never for a NaN.
bool fitsIn(double amount, double available);

} // namespace felt::test
