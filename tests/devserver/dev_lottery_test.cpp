// The dev server's lottery: a seed deals the same draw every time, and each
// draw's reply reads back through the client's own decoder with the money kept.
#include "support/DevLottery.h"

#include "constants/Move.h"
#include "events/responses/SLOT_LOTTO_ADD_CURRENCY_Response.h"
#include "events/responses/SLOT_LOTTO_WAGER_REQUEST_Response.h"
#include "models/SlotLotto_LineModel.h"
#include "network/WireReader.h"
#include "network/Worker.h"

#include <gtest/gtest.h>

using namespace felt;
using felt::test::DevLottery;
using felt::test::PayloadBuilder;

namespace {

struct Capture {
    QList<QByteArray> sent;
    DevLottery lottery { [this](int, const QByteArray& p) { sent.append(p); }, 29 };

    void request(PayloadBuilder p)
    {
        WireReader in(p.payload());
        const qint32 id = in.readInt();
        ASSERT_TRUE(lottery.handle(0, 7, id, in));
    }
    // The last reply's body, inflated where the message is compressed.
    WireReader last() const
    {
        const QByteArray p = sent.last();
        WireReader head(p);
        const qint32 id = head.readInt();
        return WireReader(Move::isCompressed(id) ? Worker::uncompress(p) : p.mid(4));
    }
};

} // namespace

TEST(DevLottery, ASeedAlwaysDealsTheSameDraw)
{
    const auto game = DevLottery::defaultGames().first();
    DevLottery a([](int, const QByteArray&) {}, 7), b([](int, const QByteArray&) {}, 7);
    const auto da = a.deal(game, { 1, 0, 2, 0, 0 }, 100);
    const auto db = b.deal(game, { 1, 0, 2, 0, 0 }, 100);
    EXPECT_EQ(da.matchCards, db.matchCards);
    ASSERT_EQ(da.lines.size(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(da.lines[i].cards, db.lines[i].cards);
    EXPECT_EQ(da.matchCards.size(), 10);
    EXPECT_EQ(da.lines[1].responseTypeID, 3); // not wagered
    EXPECT_EQ(da.lines[0].responseTypeID, 0);
}

TEST(DevLottery, DrawsKeepTheMoneyOnTheGame)
{
    Capture c;
    c.lottery.setBalance(50);
    c.request(std::move(PayloadBuilder(Move::c_slot_lotto_addCurrency).i32(7).i32(1).i32(-1).i32(501).money(20)));
    {
        WireReader in = c.last();
        const auto added = SLOT_LOTTO_ADD_CURRENCY_Response::parse(in);
        EXPECT_DOUBLE_EQ(added->tableAmount, 20);
    }
    PayloadBuilder wager(Move::c_slot_lotto_wager_request);
    wager.i32(7).i32(1).i32(-1).i32(501).i32(5);
    for (int n = 1; n <= 5; ++n)
        wager.i32(n).money(n == 1 ? 2.5 : n == 2 ? 150 : 0);
    // 150 lies above the game's maximum of 100: the whole wager is refused.
    c.request(wager);
    {
        WireReader in = c.last();
        EXPECT_EQ(SLOT_LOTTO_WAGER_REQUEST_Response::parse(in)->replyModel->responseTypeID, 3);
    }
    PayloadBuilder ok(Move::c_slot_lotto_wager_request);
    ok.i32(7).i32(1).i32(-1).i32(501).i32(5);
    for (int n = 1; n <= 5; ++n)
        ok.i32(n).money(n == 1 ? 2.5 : 0);
    c.request(ok);
    WireReader in = c.last();
    const auto r = SLOT_LOTTO_WAGER_REQUEST_Response::parse(in);
    ASSERT_EQ(r->replyModel->responseTypeID, 0);
    ASSERT_EQ(r->replyModel->lineWagersList.size(), 5);
    const auto line1 = r->replyModel->lineWagersList[0]->lineModel;
    EXPECT_DOUBLE_EQ(r->wonAmount, line1->wonAmount_matchCards + line1->wonAmount_handBonus);
    EXPECT_DOUBLE_EQ(r->tableAmount, 20 - 2.5 + r->wonAmount);
    EXPECT_DOUBLE_EQ(r->tableAmountBeforeWonAmount, 17.5);
    EXPECT_DOUBLE_EQ(c.lottery.tableAmount(0, 501), r->tableAmount);
}
