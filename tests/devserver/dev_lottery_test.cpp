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
    // Each player's chips in each room, by room and player.
    QHash<QPair<qint32, qint32>, double> roomChips;
    DevLottery lottery { [this](int c, const QByteArray& p) { sent.append(p); to.append(c); }, 29,
        [this]() -> DevWallets& { return wallets; } };

    Capture()
    {
        lottery.roomChips = [this](qint32 roomID, qint32 player) -> double* {
            const auto it = roomChips.find({ roomID, player });
            return it == roomChips.end() ? nullptr : &*it;
        };
    }

    void request(PayloadBuilder p, int connection = 0, qint32 player = 7)
    {
        WireReader in(p.payload());
        const qint32 id = in.readInt();
        ASSERT_TRUE(lottery.handle(connection, player, id, in));
    }
    qint32 lastId() const { return WireReader(sent.last()).readInt(); }
    // The table number in the last answer to a game's creation.
    qint32 made() const
    {
        for (auto it = sent.crbegin(); it != sent.crend(); ++it)
            if (WireReader(*it).readInt() == Move::s_slot_lotto_create) {
                WireReader in(it->mid(4));
                in.readInt();
                in.readInt();
                return in.readInt();
            }
        ADD_FAILURE() << "no game made";
        return -1;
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
    c.roomChips[{ 57, 7 }] = 100000; // a room's game is played with the chips there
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
        const qint32 table = c.made();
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

// Money on a game is the account's, whichever connection asks: it comes from the
// wallet in the game's currency, shows on a new connection, and goes back on a
// leave (which is answered) or when the account is gone.
TEST(DevLottery, MoneyOnAGameIsTheAccountsAndGoesBackToIt)
{
    Capture c;
    const auto add = [&](qint32 game, double amount, qint32 player = 7) {
        c.request(std::move(PayloadBuilder(Move::c_slot_lotto_addCurrency).i32(player).i32(1).i32(-1).i32(game).money(amount)),
            0, player);
        WireReader in = c.last();
        return SLOT_LOTTO_ADD_CURRENCY_Response::parse(in)->tableAmount;
    };
    EXPECT_DOUBLE_EQ(add(501, 100), 100);
    EXPECT_DOUBLE_EQ(c.wallets.of(7).chips, 4900);
    EXPECT_DOUBLE_EQ(add(501, 4900.01), 100) << "more than the account holds moves nothing";
    EXPECT_DOUBLE_EQ(add(502, 5), 5) << "the gold game takes gold";
    EXPECT_DOUBLE_EQ(c.wallets.of(7).gold, 95);
    const int replies = int(c.sent.size());
    c.request(std::move(PayloadBuilder(Move::c_slot_lotto_addCurrency).i32(0).i32(1).i32(-1).i32(501).money(10)), 2, 0);
    EXPECT_EQ(c.sent.size(), replies) << "no money moves without a login";

    // After a reconnect the game shows what the account left on it.
    c.request(std::move(PayloadBuilder(Move::c_slot_lotto_viewTable).i32(7).i32(37).i32(-1).i32(501)), 1);
    {
        WireReader in = c.last();
        EXPECT_DOUBLE_EQ(in.readMoney(), 100);
    }
    // Leaving cashes out and is answered.
    c.request(std::move(PayloadBuilder(Move::c_slot_lotto_cashout).i32(7).i32(1).i32(-1).i32(501)), 1);
    EXPECT_EQ(c.lastId(), Move::s_slot_lotto_cashout);
    EXPECT_EQ(c.sent.last(), PayloadBuilder(Move::s_slot_lotto_cashout).i32(1).i32(-1).i32(501).payload());
    EXPECT_DOUBLE_EQ(c.wallets.of(7).chips, 5000);
    EXPECT_DOUBLE_EQ(c.lottery.tableAmount(7, 501), 0);
    // A lost connection leaves the gold on the other game: it goes back too.
    c.lottery.cashOutAll(7);
    EXPECT_DOUBLE_EQ(c.wallets.of(7).gold, 100);
    EXPECT_DOUBLE_EQ(c.lottery.tableAmount(7, 502), 0);
}

// Only the host is told he is the host and can delete his game; its players get
// their money back and the room's lists lose the game.
TEST(DevLottery, TheHostDeletesHisGameAndItsPlayersAreRepaid)
{
    Capture c;
    constexpr qint32 HOST = 7, GUEST = 8;
    c.request(std::move(PayloadBuilder(Move::c_updateViewSubscription_SlotLottoGames).i32(HOST).i32(2).i32(57)), 3);
    c.request(std::move(PayloadBuilder(Move::c_slot_lotto_create).i32(HOST).i32(2).i32(57).str("Home Lines").boolean(true)
                  .f64(100).f64(5000).str("TIER1")));
    const qint32 game = c.made();
    c.roomChips[{ 57, GUEST }] = 800;
    c.request(std::move(PayloadBuilder(Move::c_slot_lotto_addCurrency).i32(GUEST).i32(2).i32(57).i32(game).money(30)), 1, GUEST);
    EXPECT_DOUBLE_EQ((c.roomChips[{ 57, GUEST }]), 770) << "the room's chips, not the account's";
    EXPECT_DOUBLE_EQ(c.wallets.of(GUEST).chips, 5000);
    // Someone with no chips in the room puts nothing on its game.
    c.request(std::move(PayloadBuilder(Move::c_slot_lotto_addCurrency).i32(9).i32(2).i32(57).i32(game).money(30)), 2, 9);
    EXPECT_DOUBLE_EQ(c.lottery.tableAmount(9, game), 0);
    const auto isHost = [&](qint32 player) {
        c.request(std::move(PayloadBuilder(Move::c_slot_lotto_longPress).i32(player).i32(2).i32(57).i32(game)), 0, player);
        WireReader in = c.last();
        in.readInt();
        in.readInt();
        return in.readBool();
    };
    EXPECT_TRUE(isHost(HOST));
    EXPECT_FALSE(isHost(GUEST));

    const auto remove = [&](qint32 player) {
        c.request(std::move(PayloadBuilder(Move::c_slot_lotto_host_delete).i32(player).i32(2).i32(57).i32(game)), 0, player);
    };
    const int before = int(c.sent.size());
    remove(GUEST);
    EXPECT_EQ(c.sent.size(), before) << "a guest deletes nothing";
    remove(HOST);
    // The room's list watcher hears the removal; so does the host who asked.
    const QByteArray removal = PayloadBuilder(Move::s_pushSlotLotto_Remove).i32(2).i32(57).i32(game).payload();
    ASSERT_EQ(c.sent.size(), before + 2);
    EXPECT_EQ(c.sent[before], removal);
    EXPECT_EQ(c.to[before], 3);
    EXPECT_EQ(c.sent[before + 1], removal);
    EXPECT_EQ(c.to[before + 1], 0);
    EXPECT_DOUBLE_EQ((c.roomChips[{ 57, GUEST }]), 800);
    // A draw on the game that is gone says so.
    PayloadBuilder wager(Move::c_slot_lotto_wager_request);
    wager.i32(GUEST).i32(2).i32(57).i32(game).i32(1).i32(1).money(1);
    c.request(wager, 1, GUEST);
    WireReader in = c.last();
    EXPECT_EQ(SLOT_LOTTO_WAGER_REQUEST_Response::parse(in)->replyModel->responseTypeID, 1);
}
