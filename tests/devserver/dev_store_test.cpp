// The dev server's store and balances read back through the records the client
// decodes: every screen sees the account's one wallet, the store moves it, and
// the gold packages are the same on both stores.
#include "DecodeReply.h"
#include "support/DevAccountService.h"
#include "support/DevStore.h"
#include "support/ScriptedGameServer.h"

#include "constants/Move.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/GetMyAccountResponse.h"
#include "events/responses/MiniStatsResponse.h"
#include "models/AndroidConfig.h"
#include "models/AndroidProductModel.h"
#include "models/IOSConfig.h"
#include "models/IOSProductModel.h"
#include "network/ServerConnection.h"
#include "network/Worker.h"
#include "wire/WireReader.h"

#include <gtest/gtest.h>

using namespace felt;
using felt::test::DevAccount;
using felt::test::DevAccountService;
using felt::test::DevStore;
using felt::test::DevWallets;
using felt::test::PayloadBuilder;

namespace {

constexpr qint32 ME = 7;

struct Capture {
    DevAccountService accounts { DevAccount { "dev", "pw", "Dev", ME } };
    DevStore store { [this]() -> DevWallets& { return accounts.wallets(); } };
    QByteArray sent;

    // The reply's body to a request, inflated where the message is compressed.
    QByteArray ask(PayloadBuilder request)
    {
        sent.clear();
        WireReader in(request.payload());
        const qint32 id = in.readInt();
        const auto send = [&](int, const QByteArray& p) { sent = p; };
        EXPECT_TRUE(store.handleMessage(0, id, in, ME, send) || accounts.handleMessage(0, id, in, ME, send)) << id;
        WireReader head(sent);
        return Move::isCompressed(head.readInt()) ? Worker::uncompress(sent) : sent.mid(4);
    }
    QByteArray ask(qint32 id) { return ask(std::move(PayloadBuilder(id).i32(ME))); }
    // What the client makes of the last reply.
    template <class R>
    std::shared_ptr<R> decoded(const QString& event)
    {
        return felt::test::decodeReply<R>(sent, event);
    }
};

} // namespace

TEST(DevStore, BothStoresGetTheSamePackagesInFull)
{
    Capture c;
    WireReader a(c.ask(Move::c_monetization_android_loadProducts));
    WireReader i(c.ask(Move::c_monetization_ios_loadProducts));
    ASSERT_TRUE(AndroidConfig::parse(a));
    ASSERT_TRUE(IOSConfig::parse(i));
    const auto al = a.readList(AndroidProductModel::MIN_BYTES, [](WireReader& in) { return AndroidProductModel::parse(in); });
    const auto il = i.readList(IOSProductModel::MIN_BYTES, [](WireReader& in) { return IOSProductModel::parse(in); });
    EXPECT_TRUE(a.atEnd());
    EXPECT_TRUE(i.atEnd());
    ASSERT_EQ(al.size(), 3);
    ASSERT_EQ(il.size(), 3);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(al[k]->productID, il[k]->productID);
        EXPECT_EQ(al[k]->amount, il[k]->amount);
    }
    EXPECT_EQ(al[2]->productID, "gold.chest");
    EXPECT_EQ(al[2]->amount, 2500);
}

// The lobby's balances are the account's: 5,000 chips, 25 gold, 180 rubies to
// start; chips bought with gold and a ruby cash-out show in the next figures,
// in the account screen's too.
TEST(DevStore, TheBalancesEveryScreenReadsAreTheAccountsWallet)
{
    Capture c;
    const auto miniStats = [&] {
        c.ask(Move::c_miniStats);
        return c.decoded<MiniStatsResponse>(LobbyEventDispatcher::MINI_STATS);
    };
    auto stats = miniStats();
    ASSERT_TRUE(stats);
    EXPECT_DOUBLE_EQ(stats->chips, 5000);
    EXPECT_DOUBLE_EQ(stats->gold, 100);
    EXPECT_DOUBLE_EQ(stats->rubies, 180);
    EXPECT_EQ(stats->nickname, "Dev");

    // 2.5 gold buy 2,500 chips; more gold than there is buys nothing.
    WireReader bought(c.ask(std::move(PayloadBuilder(Move::c_buyPlayMoneyForGold_Buy).i32(ME).f64(250))));
    EXPECT_TRUE(bought.readBool());
    EXPECT_DOUBLE_EQ(bought.readMoney(), 97.5);
    WireReader refused(c.ask(std::move(PayloadBuilder(Move::c_buyPlayMoneyForGold_Buy).i32(ME).f64(9751))));
    EXPECT_FALSE(refused.readBool());
    // 50 rubies asked for join the history as pending; 49.99 is below the minimum.
    WireReader cashout(c.ask(std::move(PayloadBuilder(Move::c_rubies_cashout).i32(ME).f64(5000).str("me@example.org"))));
    EXPECT_DOUBLE_EQ(cashout.readMoney(), 130);
    WireReader low(c.ask(std::move(PayloadBuilder(Move::c_rubies_cashout).i32(ME).f64(4999).str("me@example.org"))));
    low.readMoney();
    low.readMoney();
    low.readMoney();
    EXPECT_FALSE(low.readBool());
    EXPECT_TRUE(low.readBool()) << "below the minimum";

    stats = miniStats();
    ASSERT_TRUE(stats);
    EXPECT_DOUBLE_EQ(stats->chips, 7500);
    EXPECT_DOUBLE_EQ(stats->gold, 97.5);
    EXPECT_DOUBLE_EQ(stats->rubies, 130);
    c.ask(Move::c_getMyAccount);
    const auto account = c.decoded<GetMyAccountResponse>(LobbyEventDispatcher::GET_MY_ACCOUNT);
    ASSERT_TRUE(account);
    QHash<qint32, double> balances;
    for (const auto& m : account->currencies)
        balances.insert(m->currencyID, m->available);
    EXPECT_EQ(balances, (QHash<qint32, double> { { 0, 7500 }, { 1, 97.5 }, { 4, 130 } }));

    WireReader history(c.ask(Move::c_ruby_cashout_history));
    EXPECT_EQ(history.readInt(), 3) << "the two made-up requests and the new one";
}

// A paid purchase credits its package's gold; a record naming no package is refused.
TEST(DevStore, APaidPurchaseCreditsItsPackage)
{
    Capture c;
    const auto fulfil = [&](const char* product) {
        PayloadBuilder p(Move::c_monetization_android_transaction_fulfill);
        p.i32(ME).str(product);
        for (int i = 0; i < 8; ++i)
            p.str("");
        p.f64(0);
        WireReader r(c.ask(std::move(p)));
        return r.readBool();
    };
    EXPECT_TRUE(fulfil("gold.bag"));
    EXPECT_DOUBLE_EQ(c.accounts.wallets().of(ME).gold, 600);
    EXPECT_FALSE(fulfil("gold.crate"));
    EXPECT_DOUBLE_EQ(c.accounts.wallets().of(ME).gold, 600);
    WireReader ios(c.ask(std::move(PayloadBuilder(Move::c_monetization_ios_transaction_fulfill).i32(ME).str("receipt of gold.pouch"))));
    EXPECT_TRUE(ios.readBool());
    ios.readString();
    EXPECT_DOUBLE_EQ(ios.readDouble(), 50);
}
