// The dev server's lottery: a seed deals the same draw every time, and each
// draw's reply reads back through the client's own decoder with the money kept.
#include "support/DevLottery.h"

#include "constants/Move.h"
#include "events/responses/SLOT_LOTTO_ADD_CURRENCY_Response.h"
#include "events/responses/SLOT_LOTTO_REPORTING_GAME_DETAIL_Response.h"
#include "events/responses/SLOT_LOTTO_REPORTING_Response.h"
#include "models/SlotLotto_GameModel.h"
#include "models/SlotLotto_ReportPlayerModel.h"
#include "events/responses/SLOT_LOTTO_WAGER_REQUEST_Response.h"
#include "models/SlotLotto_LineModel.h"
#include "wire/WireReader.h"
#include "network/Worker.h"

#include <gtest/gtest.h>

using namespace felt;
using felt::test::DevLottery;
using felt::test::DevWallets;
using felt::test::PayloadBuilder;

namespace {

struct Capture {
    QList<QByteArray> sent;
    QList<int> to; // the connection of each reply
    DevWallets wallets;
    DevLottery lottery { [this](int c, const QByteArray& p) { sent.append(p); to.append(c); }, 29,
        [this]() -> DevWallets& { return wallets; } };

    void request(PayloadBuilder p, int connection = 0, qint32 player = 7)
    {
        WireReader in(p.payload());
        const qint32 id = in.readInt();
        ASSERT_TRUE(lottery.handle(connection, player, id, in));
    }
    qint32 lastId() const { return WireReader(sent.last()).readInt(); }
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
    DevWallets wallets;
    const auto w = [&]() -> DevWallets& { return wallets; };
    DevLottery a([](int, const QByteArray&) {}, 7, w), b([](int, const QByteArray&) {}, 7, w);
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
    c.wallets.of(7).chips = 50;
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
    EXPECT_DOUBLE_EQ(c.lottery.tableAmount(7, 501), r->tableAmount);
}

TEST(DevLottery, AHostsGamePaysTheHandBonusOfItsPrizeTierAndShowsInTheRoomsReport)
{
    Capture c;
    c.wallets.of(7).chips = 100000;
    c.lottery.setNickname(7, QStringLiteral("Dev"));
    QList<qint32> tables;
    // 3-card games: 250x, 40x and 2.5x in TIER3; TIER2 has no hand bonus at all.
    const struct {
        const char* tier;
        double big, twoPair, pair;
    } tiers[] = { { "TIER3", 250, 40, 2.5 }, { "TIER2", 0, 0, 0 } };
    for (const auto& t : tiers) {
        SCOPED_TRACE(t.tier);
        PayloadBuilder create(Move::c_slot_lotto_create);
        create.i32(7).i32(2).i32(57).str(QStringLiteral("Hosted")).boolean(false).f64(100).f64(1000).str(QString::fromLatin1(t.tier));
        c.request(std::move(create));
        WireReader made(c.sent[c.sent.size() - 2].mid(4));
        made.readInt();
        made.readInt();
        const qint32 table = made.readInt();
        tables.append(table);
        c.request(std::move(PayloadBuilder(Move::c_slot_lotto_addCurrency).i32(7).i32(2).i32(57).i32(table).money(50000)));
        int bonuses = 0;
        for (int draw = 0; draw < 60; ++draw) {
            PayloadBuilder wager(Move::c_slot_lotto_wager_request);
            wager.i32(7).i32(2).i32(57).i32(table).i32(5);
            for (int n = 1; n <= 5; ++n)
                wager.i32(n).money(2);
            c.request(std::move(wager));
            WireReader in = c.last();
            const auto r = SLOT_LOTTO_WAGER_REQUEST_Response::parse(in);
            ASSERT_EQ(r->replyModel->responseTypeID, 0);
            for (const auto& w : r->replyModel->lineWagersList) {
                const auto& l = w->lineModel;
                const QString key = l->handValueID_handBonusID;
                const double want = key == "SlotLottoBonusBig" ? t.big : key == "SlotLottoBonusTwoPair" ? t.twoPair
                    : key == "SlotLottoBonusPair"                                                  ? t.pair
                                                                                                    : 0;
                EXPECT_DOUBLE_EQ(l->wonAmount_handBonus, 2 * want) << key.toStdString();
                bonuses += key != "SlotLottoBonusNone";
            }
        }
        EXPECT_GT(bonuses, 0) << "some line made a hand";
        // The long press lists the tier's own payouts.
        c.request(std::move(PayloadBuilder(Move::c_slot_lotto_longPress).i32(7).i32(2).i32(57).i32(table)));
        WireReader in = c.last();
        in.readInt();
        in.readInt();
        EXPECT_TRUE(in.readBool()) << "the player is the game's host";
        in.readInt();
        const qint32 rows = in.readInt();
        EXPECT_EQ(rows, t.big > 0 ? 3 : 0);
        for (qint32 i = 0; i < rows; ++i) {
            in.readInt();
            in.readBool();
            EXPECT_EQ(in.readString(), t.tier);
            in.readString();
            in.readDouble();
        }
    }

    // The room's report: both games with their tiers, 0.5 gold for each of the 600 lines drawn.
    c.request(std::move(PayloadBuilder(Move::c_slot_lotto_reporting).i32(7).i32(2).i32(57)));
    {
        WireReader in = c.last();
        const auto r = SLOT_LOTTO_REPORTING_Response::parse(in);
        EXPECT_DOUBLE_EQ(r->goldTotal, 300);
        ASSERT_EQ(r->list.size(), 2);
        EXPECT_EQ(r->list[0]->slotLottoPrizeTier, "TIER3");
        EXPECT_EQ(r->list[1]->slotLottoPrizeTier, "TIER2");
    }
    c.request(std::move(PayloadBuilder(Move::c_slot_lotto_reporting_gameDetail).i32(7).i32(2).i32(57).i32(tables[0])));
    {
        WireReader in = c.last();
        const auto r = SLOT_LOTTO_REPORTING_GAME_DETAIL_Response::parse(in);
        ASSERT_EQ(r->list.size(), 1);
        EXPECT_EQ(r->list[0]->nickname(), "Dev");
        EXPECT_EQ(r->list[0]->draws, 60);
        EXPECT_EQ(r->list[0]->lines, 300);
        EXPECT_DOUBLE_EQ(r->list[0]->wagered, 600);
        EXPECT_EQ(r->list[0]->hands.size(), 60);
    }
    // Another room asking for the game gets no players.
    c.request(std::move(PayloadBuilder(Move::c_slot_lotto_reporting_gameDetail).i32(7).i32(2).i32(58).i32(tables[0])));
    WireReader in = c.last();
    EXPECT_TRUE(SLOT_LOTTO_REPORTING_GAME_DETAIL_Response::parse(in)->list.isEmpty());
}
