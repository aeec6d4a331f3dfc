#include "DevStore.h"

#include "ScriptedGameServer.h"

#include "constants/Move.h"

#include <QDateTime>

#include <cmath>

namespace felt::test {

DevStore::Wallet& DevStore::wallet(qint32 playerID)
{
    auto it = m_wallets.find(playerID);
    if (it == m_wallets.end()) {
        Wallet w;
        const double now = double(QDateTime::currentMSecsSinceEpoch());
        const double day = 86400000.0;
        w.history = { { 120, now - 9 * day, now - 7 * day, 0, QStringLiteral("me@example.org") },
            { 1234.5, now - 6 * day, 0, now - 5 * day, QStringLiteral("me@example.org") } };
        it = m_wallets.insert(playerID, w);
    }
    return *it;
}

bool DevStore::handleMessage(int c, qint32 id, WireReader& in, qint32 playerID,
    const std::function<void(int, const QByteArray&)>& send)
{
    if (playerID == 0)
        return false;
    switch (id) {
    case Move::c_buyPlayMoneyForGold_Query: {
        send(c, PayloadBuilder(Move::s_buyPlayMoneyForGold_Query).money(wallet(playerID).gold).money(chipsPerRate)
            .money(goldPerRate).payload());
        return true;
    }
    case Move::c_buyPlayMoneyForGold_Buy: {
        in.readInt();
        const double gold = in.readDouble() / 100;
        Wallet& w = wallet(playerID);
        const bool ok = std::isfinite(gold) && gold > 0 && std::llround(gold * 100) <= std::llround(w.gold * 100);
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
        const Wallet& w = wallet(playerID);
        send(c, PayloadBuilder(Move::s_rubies_cashout_query).money(w.rubies).money(0).money(minCashout).payload());
        return true;
    }
    case Move::c_rubies_cashout: {
        in.readInt();
        const double amount = in.readDouble() / 100;
        const QString contact = in.readString();
        Wallet& w = wallet(playerID);
        const bool valid = std::isfinite(amount);
        const bool belowMinimum = !valid || std::llround(amount * 100) < std::llround(minCashout * 100);
        const bool insufficient = !belowMinimum && std::llround(amount * 100) > std::llround(w.rubies * 100);
        const bool ok = !belowMinimum && !insufficient;
        if (ok) {
            w.rubies -= amount;
            w.history.append({ amount, double(QDateTime::currentMSecsSinceEpoch()), 0, 0, contact });
        }
        send(c, PayloadBuilder(Move::s_rubies_cashout).money(w.rubies).money(0).money(ok ? amount : 0).boolean(ok)
            .boolean(belowMinimum).boolean(insufficient).payload());
        return true;
    }
    case Move::c_ruby_cashout_history: {
        const Wallet& w = wallet(playerID);
        PayloadBuilder b(Move::s_ruby_cashout_history);
        b.i32(qint32(w.history.size()));
        qint32 row = 1;
        for (const Request& r : w.history)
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
        const struct {
            const char* id;
            double gold, usd;
            const char* name;
        } packages[] = { { "gold.pouch", 50, 0.99, "Pouch" }, { "gold.bag", 500, 4.99, "Bag" },
            { "gold.chest", 2500, 19.99, "Chest" } };
        b.i32(qint32(std::size(packages)));
        qint32 n = 1;
        for (const auto& p : packages)
            b.i32(n++).str(QString::fromLatin1(p.id)).f64(p.gold).f64(p.usd).str(QString::fromLatin1(p.name)).str(QString());
        send(c, b.compressedPayload());
        return true;
    }
    default:
        return false;
    }
}

} // namespace felt::test
