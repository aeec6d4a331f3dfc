// The dev server's gold packages read back through the records the client decodes.
#include "support/DevStore.h"
#include "support/ScriptedGameServer.h"

#include "constants/Move.h"
#include "models/AndroidConfig.h"
#include "models/AndroidProductModel.h"
#include "models/IOSConfig.h"
#include "models/IOSProductModel.h"
#include "wire/WireReader.h"
#include "network/Worker.h"

#include <gtest/gtest.h>

using namespace felt;
using felt::test::DevStore;
using felt::test::PayloadBuilder;

namespace {

QByteArray ask(DevStore& store, qint32 id)
{
    QByteArray sent;
    WireReader in(PayloadBuilder(id).i32(7).payload());
    in.readInt();
    EXPECT_TRUE(store.handleMessage(0, id, in, 7, [&](int, const QByteArray& p) { sent = p; }));
    WireReader head(sent);
    EXPECT_TRUE(Move::isCompressed(head.readInt()));
    return Worker::uncompress(sent);
}

} // namespace

TEST(DevStore, BothStoresGetTheSamePackagesInFull)
{
    DevStore store;
    const QByteArray android = ask(store, Move::c_monetization_android_loadProducts);
    const QByteArray ios = ask(store, Move::c_monetization_ios_loadProducts);
    WireReader a(android), i(ios);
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
