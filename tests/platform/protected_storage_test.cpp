// Protected storage: a keychain that never answers, and the unconfirmed store
// purchases whose receipts and signatures are kept there.
#include "platform/billing/UnconfirmedPurchases.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/KeychainSecretStore.h"
#include "platform/storage/SecretStore.h"

#include <gtest/gtest.h>

#include <QTest>

using namespace felt;
using namespace felt::billing;

namespace {

using Result = SecretStore::Result;

// A keychain whose jobs never end, as one stuck behind a prompt nobody sees;
// it can still answer a job late.
class SilentKeychain : public KeychainSecretStore {
public:
    SilentKeychain()
        : KeychainSecretStore(QStringLiteral("felt-test"))
    {
        // A bound of 200 ms keeps the tests that wait for it short.
        setJobBoundMs(200);
    }
    int started = 0;
    // The callback of the job started last, kept so that a test can answer after the bound has
    // passed.
    JobDone late;

protected:
    // Notes the job and returns without calling done, so only the base class's bound can end it.
    void startJob(Op, const QString&, const QString&, JobDone done) override
    {
        ++started;
        late = std::move(done);
    }
};

TEST(Keychain, OneThatNeverAnswersIsTakenAsAbsentAfterItsBound)
{
    SilentKeychain keychain;
    QList<Result> results;
    keychain.read("entry", [&](Result r, const QString&) { results << r; });
    keychain.write("entry", "secret", [&](Result r) { results << r; }); // waits behind the read
    keychain.remove("entry", [&](Result r) { results << r; });
    EXPECT_EQ(keychain.started, 1) << "one job at a time";
    EXPECT_TRUE(results.isEmpty());
    // One bound ends all three: the two waiting requests are answered without a job of their own,
    // as the count of 1 further down confirms.
    ASSERT_TRUE(QTest::qWaitFor([&] { return results.size() == 3; }, 5000));
    EXPECT_EQ(results, QList<Result>({ Result::Unavailable, Result::Unavailable, Result::Unavailable }));
    EXPECT_FALSE(keychain.isAnswering());

    // From now on as without a keychain: an answer at once, no job started.
    keychain.write("entry", "secret", [&](Result r) { results << r; });
    // Checked without turning the event loop, so the answer must come within the call.
    EXPECT_EQ(results.size(), 4);
    EXPECT_EQ(results.last(), Result::Unavailable);
    EXPECT_EQ(keychain.started, 1);
    // The stuck job's late answer changes nothing.
    keychain.late(Result::Ok, "secret");
    EXPECT_EQ(results.size(), 4);
}

// The same n gives an equal purchase and another n a different one. The signature and receipt
// prefixes are the ones holdsASecret() searches for.
Purchase purchase(int n)
{
    Purchase p;
    p.productId = QStringLiteral("gold.mid");
    p.purchaseData = QStringLiteral("{\"orderId\":\"tx-%1\"}").arg(n);
    p.signature = QStringLiteral("sig-%1").arg(n);
    p.transactionId = QStringLiteral("tx-%1").arg(n);
    p.transactionReceipt = QStringLiteral("receipt-%1").arg(n);
    p.state = TxState::Purchased;
    return p;
}

// Looks at every stored value under any key, so a receipt tucked away under another name is found
// too.
bool holdsASecret(const MemoryKeyValueStore& plain)
{
    for (const QVariant& v : plain.values())
        if (v.toString().contains(QLatin1String("sig-")) || v.toString().contains(QLatin1String("receipt-")))
            return true;
    return false;
}

TEST(UnconfirmedPurchases, ReceiptsAreKeptInProtectedStorageAndReadByTheNextRun)
{
    MemoryKeyValueStore plain;
    MemorySecretStore secrets;
    {
        // The inner scope ends this object before the next one opens the same two stores, as a
        // restart of the program would.
        UnconfirmedPurchases kept(secrets, plain);
        kept.add({ StoreKind::GooglePlay, "anna", purchase(1) });
        kept.add({ StoreKind::GooglePlay, "anna", purchase(1) }); // the same purchase again
        kept.add({ StoreKind::AppleIap, "anna", purchase(2) });
        // Three were added, but the repeated one is held only once.
        EXPECT_EQ(kept.count(), 2);
        EXPECT_FALSE(kept.isSessionOnly());
    }
    EXPECT_FALSE(holdsASecret(plain));
    EXPECT_TRUE(plain.values().isEmpty());
    // The whole list sits under a single key and can be read back from there.
    EXPECT_EQ(UnconfirmedPurchases::parse(secrets.values().value(UnconfirmedPurchases::STORAGE_KEY)).size(), 2);

    UnconfirmedPurchases next(secrets, plain);
    bool ready = false;
    next.whenLoaded([&] { ready = true; });
    // No wait is needed: the in-memory store has answered by the time whenLoaded() returns.
    ASSERT_TRUE(ready);
    ASSERT_EQ(next.of("anna").size(), 2);
    EXPECT_EQ(next.of("anna")[0].purchase.signature, "sig-1");
    EXPECT_EQ(next.of("anna")[1].kind, StoreKind::AppleIap);
    // Each call takes one purchase off the front. After the last, the stored entry itself is
    // removed, rather than an empty list being left.
    EXPECT_TRUE(next.retireOldest("anna"));
    EXPECT_TRUE(next.retireOldest("anna"));
    EXPECT_FALSE(secrets.values().contains(UnconfirmedPurchases::STORAGE_KEY)) << "nothing left to keep";
}

TEST(UnconfirmedPurchases, AListInPlainStorageMovesToProtectedStorage)
{
    MemoryKeyValueStore plain;
    MemorySecretStore secrets;
    // What an earlier version left behind.
    plain.setValue(UnconfirmedPurchases::STORAGE_KEY,
        QStringLiteral(R"([{"kind":"google","username":"anna","productId":"gold.mid","signature":"sig-7",)"
                       R"("transactionId":"tx-7","transactionReceipt":"receipt-7","state":2}])"));
    UnconfirmedPurchases kept(secrets, plain);
    // Added before whenLoaded() is asked for, so the new purchase has to be merged with the stored
    // list: neither may replace the other.
    kept.add({ StoreKind::GooglePlay, "anna", purchase(8) }); // bought before the list was read
    bool ready = false;
    kept.whenLoaded([&] { ready = true; });
    ASSERT_TRUE(ready);
    ASSERT_EQ(kept.of("anna").size(), 2);
    EXPECT_EQ(kept.of("anna")[0].purchase.transactionId, "tx-7") << "the older one first";
    // The plain copy must be gone after the move, or the receipts would still lie in unprotected
    // storage.
    EXPECT_FALSE(plain.contains(UnconfirmedPurchases::STORAGE_KEY));
    EXPECT_FALSE(holdsASecret(plain));
    // Both the moved purchase and the new one are written to the protected store.
    EXPECT_EQ(UnconfirmedPurchases::parse(secrets.values().value(UnconfirmedPurchases::STORAGE_KEY)).size(), 2);
}

TEST(UnconfirmedPurchases, WithoutProtectedStorageTheyAreKeptForThisSessionOnly)
{
    MemoryKeyValueStore plain;
    SilentKeychain keychain; // answers nothing, then counts as absent
    UnconfirmedPurchases kept(keychain, plain);
    bool ready = false;
    // The callback also runs when the store turns out to be absent, so code waiting for it is not
    // left hanging; here that takes the 200 ms bound.
    kept.whenLoaded([&] { ready = true; });
    // Added while the read is still pending. It must survive that read's failure.
    kept.add({ StoreKind::GooglePlay, "anna", purchase(1) });
    ASSERT_TRUE(QTest::qWaitFor([&] { return ready; }, 5000));
    EXPECT_TRUE(kept.isSessionOnly());
    ASSERT_EQ(kept.of("anna").size(), 1) << "still reported in this session";
    // The fallback is memory alone: losing the purchase at exit is accepted over writing its
    // receipt to plain storage.
    EXPECT_FALSE(holdsASecret(plain));
    EXPECT_TRUE(plain.values().isEmpty());
}

} // namespace
