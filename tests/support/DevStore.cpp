/*
 * Answers a logged-in player's store messages: buying chips with gold, cashing out rubies, listing
 * past cash-outs, listing gold packages and crediting a purchase. Each request reads its fields in
 * wire order, changes the player's wallet in place and sends one reply through the callback it was
 * given. The table of packages serves both the product list and the crediting of a purchase, so
 * the two agree on ids and amounts.
 */
#include "DevStore.h"

#include "ScriptedGameServer.h"

#include "constants/Move.h"

#include <QDateTime>

#include <cmath>

namespace felt::test {

namespace {
// One gold package on sale; gold is counted in whole gold here, not in hundredths as the buy and
// cash-out requests are.
struct Package {
    const char* id;
    double gold, usd;
    const char* name;
};
// Ids are matched as substrings of the product text, so no id may be contained in another one. The
// order here gives the row numbers 1 to 3 in the product list.
const Package PACKAGES[] = { { "gold.pouch", 50, 0.99, "Pouch" }, { "gold.bag", 500, 4.99, "Bag" },
    { "gold.chest", 2500, 19.99, "Chest" } };
} // namespace

// Returns false without reading or sending anything when the player id is 0 or the message isn't a
// store one, so the caller can offer the message elsewhere.
bool DevStore::handleMessage(int c, qint32 id, WireReader& in, qint32 playerID,
    const std::function<void(int, const QByteArray&)>& send)
{
    if (playerID == 0)
        return false;
    // A reference into the wallets, so the cases below change the balance itself and the replies
    // show it after the change.
    DevWallets::Wallet& w = m_wallets().of(playerID);
    switch (id) {
    case Move::c_buyPlayMoneyForGold_Query: {
        send(c, PayloadBuilder(Move::s_buyPlayMoneyForGold_Query).money(w.gold).money(chipsPerRate)
            .money(goldPerRate).payload());
        return true;
    }
    case Move::c_buyPlayMoneyForGold_Buy: {
        in.readInt();
        // The wire carries hundredths: 200 is 2 gold, which buys 2000 chips at the rates of
        // DevStore.
        const double gold = in.readDouble() / 100;
        // A NaN fails the first comparison, as zero and negative amounts do. A refused purchase
        // still gets a reply, with zero gold and chips and the balance unchanged.
        const bool ok = gold > 0 && fitsIn(gold, w.gold);
        const double chips = ok ? gold / goldPerRate * chipsPerRate : 0;
        if (ok) {
            w.gold -= gold;
            w.chips += chips;
        }
        send(c, PayloadBuilder(Move::s_buyPlayMoneyForGold_Buy).boolean(ok).money(w.gold).money(ok ? gold : 0)
            .money(chips).payload());
        return true;
    }
    case Move::c_rubies_cashout_query: {
        send(c, PayloadBuilder(Move::s_rubies_cashout_query).money(w.rubies).money(0).money(minCashout).payload());
        return true;
    }
    case Move::c_rubies_cashout: {
        in.readInt();
        const double amount = in.readDouble() / 100;
        const QString contact = in.readString();
        // Compared in whole hundredths, so that a double's rounding can't refuse exactly 50: 5000
        // passes and 4999 is below the minimum. The finite check comes first because llround gives
        // no defined result for NaN or infinity.
        const bool belowMinimum = !std::isfinite(amount) || std::llround(amount * 100) < std::llround(minCashout * 100);
        // Looked at only when the minimum is met, so at most one of the two refusal flags is set
        // in the reply.
        const bool insufficient = !belowMinimum && !fitsIn(amount, w.rubies);
        const bool ok = !belowMinimum && !insufficient;
        if (ok) {
            w.rubies -= amount;
            w.rubyCashouts.append({ amount, double(QDateTime::currentMSecsSinceEpoch()), 0, 0, contact });
        }
        send(c, PayloadBuilder(Move::s_rubies_cashout).money(w.rubies).money(0).money(ok ? amount : 0).boolean(ok)
            .boolean(belowMinimum).boolean(insufficient).payload());
        return true;
    }
    case Move::c_ruby_cashout_history: {
        PayloadBuilder b(Move::s_ruby_cashout_history);
        // The row count goes first, then the requests in the order they were made, numbered from
        // 1.
        b.i32(qint32(w.rubyCashouts.size()));
        qint32 row = 1;
        for (const DevWallets::RubyCashout& r : w.rubyCashouts)
            b.i32(row++).i32(playerID).money(r.amount).f64(r.requested).f64(r.approved).f64(r.denied).str(QString())
                .str(r.contact);
        send(c, b.compressedPayload());
        return true;
    }
    case Move::c_monetization_android_loadProducts:
    case Move::c_monetization_ios_loadProducts: {
        // The packages on sale; a desktop's store then says it can't sell them.
        const bool android = id == Move::c_monetization_android_loadProducts;
        PayloadBuilder b(android ? Move::s_monetization_android_loadProducts : Move::s_monetization_ios_loadProducts);
        b.str(QString()).str(QString()).str(QString());
        if (android)
            b.str(QStringLiteral("dev-store-key"));
        b.i32(qint32(std::size(PACKAGES)));
        qint32 n = 1;
        for (const Package& p : PACKAGES)
            b.i32(n++).str(QString::fromLatin1(p.id)).f64(p.gold).f64(p.usd).str(QString::fromLatin1(p.name)).str(QString());
        send(c, b.compressedPayload());
        return true;
    }
    case Move::c_monetization_android_transaction_fulfill:
    case Move::c_monetization_ios_transaction_fulfill: {
        // A paid purchase credits its package's gold; an Apple receipt is taken
        // to name its package, as nothing here can read one.
        in.readInt();
        const QString product = in.readString();
        const Package* bought = nullptr;
        for (const Package& p : PACKAGES)
            if (product.contains(QLatin1String(p.id)))
                bought = &p;
        // An unknown product leaves the gold as it was and is answered with an error text and 0
        // gold.
        if (bought)
            w.gold += bought->gold;
        const QString error = bought ? QString() : QStringLiteral("Unknown product");
        const double gold = bought ? bought->gold : 0;
        // The two replies differ in layout: the Android one has an additional empty string between
        // the success flag and the error.
        if (id == Move::c_monetization_android_transaction_fulfill)
            send(c, PayloadBuilder(Move::s_monetization_android_transaction_fulfill).boolean(bought != nullptr).str(QString())
                .str(error).f64(gold).payload());
        else
            send(c, PayloadBuilder(Move::s_monetization_ios_transaction_fulfill).boolean(bought != nullptr).str(error).f64(gold)
                .payload());
        return true;
    }
    default:
        return false;
    }
}

} // namespace felt::test
