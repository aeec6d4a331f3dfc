// A dev game server over loopback, spoken to by a bare client: the lobby-wide
// questions, the account's settings, a fast-fold top-up, and a lottery game's
// money waiting on it for a reconnect when the connection that put it there is lost.
#include "support/DevGameServer.h"
#include "support/DevSocketClient.h"

#include "PHPConstants.h"
#include "constants/GameConstants.h"
#include "constants/Move.h"
#include "network/Worker.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSet>

#include <tuple>

using namespace felt;
using namespace felt::test;
using G = GameConstants;

namespace {

class DevGameServerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        game.setQuiet(true);
        ASSERT_TRUE(game.listen());
    }
    // A new connection, greeted and logged in as the account.
    std::unique_ptr<DevSocketClient> logIn()
    {
        auto c = std::make_unique<DevSocketClient>();
        EXPECT_TRUE(c->greet(game.port()));
        const auto reply = c->logIn(account.user, account.password);
        EXPECT_TRUE(reply && WireReader(*reply).readInt() == Move::s_loggedIn);
        return c;
    }
    // The fields of the next reply with that id, after the id.
    static WireReader replyOf(DevSocketClient& c, qint32 id)
    {
        const auto p = c.readUntil(id);
        EXPECT_TRUE(p) << "no reply " << id;
        WireReader r(p ? Move::isCompressed(id) ? Worker::uncompress(*p) : p->mid(4) : QByteArray());
        return r;
    }

    DevAccount account { QStringLiteral("casey"), QStringLiteral("pw"), QStringLiteral("Casey"), 1001 };
    DevGameServer game { 1, account, PHPConstants::VERSION, 500, DevPacing { 5, 5, 50, 30 } };
};

} // namespace

TEST_F(DevGameServerTest, TheLobbyWideQuestionsAndTheAccountsSettingsAreAnswered)
{
    const auto c = logIn();
    c->send(Move::c_connectedStats2, c->playerId);
    WireReader stats = replyOf(*c, Move::s_connectedStats2);
    EXPECT_EQ(stats.readInt(), 3) << "ring tables";
    EXPECT_EQ(stats.readInt(), 9 + 1) << "seated players and the account";
    EXPECT_EQ(stats.readInt(), 1);
    EXPECT_EQ(stats.readInt(), 1) << "fast-fold pools";

    c->send(Move::c_scheduledShutdown_status, c->playerId);
    EXPECT_FALSE(replyOf(*c, Move::s_scheduledShutdown_status).readBool());

    // Play now: the table with the most free seats opens (Birch, 4 of 9 seated).
    c->send(Move::c_playNowRequest, c->playerId, qint32(-7));
    WireReader now = replyOf(*c, Move::s_playNowReply);
    EXPECT_EQ(now.readInt(), -7);
    EXPECT_TRUE(now.readBool());
    WireReader open = replyOf(*c, Move::s_reconnectRingGameTable);
    EXPECT_EQ(open.readInt(), G::ROOM_TYPE____PUBLIC_LOBBY);
    EXPECT_EQ(open.readInt(), -1);
    open.readInt();
    open.readInt();
    EXPECT_EQ(open.readInt(), 102);

    // Blind settings are the account's: what OK sent is what the dialog gets next.
    c->send(Move::c_updateTableBlindGlobalSettings, c->playerId, false, true, false, true, true);
    c->send(Move::c_getTableBlindSettings, c->playerId);
    WireReader blinds = replyOf(*c, Move::s_tableBlindSettingsReply);
    QList<bool> flags;
    for (int i = 0; i < 5; ++i)
        flags << blinds.readBool();
    EXPECT_EQ(flags, QList<bool>({ false, true, false, true, true }));

    // This month's leaders hold the account with its chips.
    c->send(Move::c_leaderboard_currentMonth, c->playerId);
    WireReader board = replyOf(*c, Move::s_leaderboard_currentMonth);
    bool listed = false;
    for (qint32 n = board.readInt(); n > 0; --n) {
        board.readInt();
        const QString nickname = board.readString();
        board.readString();
        const double chips = board.readMoney();
        listed = listed || (nickname == "Casey" && chips == 5000);
    }
    EXPECT_TRUE(listed);

    c->send(Move::c_pushNotifications_tag_hasCreatedPRLeague, c->playerId);
    EXPECT_TRUE(replyOf(*c, Move::s_pushNotifications_tag_hasCreatedPRLeague).readBool());
}

// Chips added in a fast-fold pool wait for the next table, up to its maximum.
TEST_F(DevGameServerTest, AFastFoldTopUpIsKeptForTheNextTable)
{
    const auto c = logIn();
    constexpr qint32 POOL = 177;
    c->send(Move::c_fastPoker_joinGame, G::FAST_HOLDEM_NO_LIMIT, POOL, c->playerId, Money { 20 }, false);
    ASSERT_TRUE(c->readUntil(Move::s_fastPoker_openTablePlay));
    c->send(Move::c_fastPoker_addChipsPopulateDialog, G::FAST_HOLDEM_NO_LIMIT, POOL, c->playerId, false);
    WireReader offer = replyOf(*c, Move::s_fastPoker_addChipsPopulateDialogReply);
    offer.readInt();
    EXPECT_EQ(offer.readInt(), POOL);
    EXPECT_DOUBLE_EQ(offer.readMoney(), 0.5) << "a big blind at least";
    EXPECT_DOUBLE_EQ(offer.readMoney(), 30) << "up to the pool's 50";
    c->send(Move::c_fastPoker_addChips, G::FAST_HOLDEM_NO_LIMIT, POOL, c->playerId, Money { 25 }, true, false);
    WireReader added = replyOf(*c, Move::s_fastPoker_addChipsSuccess);
    added.readInt();
    added.readInt();
    EXPECT_DOUBLE_EQ(added.readMoney(), 25);
    EXPECT_TRUE(added.readBool()) << "added after the hand";
    c->send(Move::c_fastPoker_addChips, G::FAST_HOLDEM_NO_LIMIT, POOL, c->playerId, Money { 5.01 }, true, false);
    ASSERT_TRUE(c->readUntil(Move::s_fastPoker_moreThanMaxBuyin));
}

// A lost connection leaves a lottery game's money on it for a while: logged in
// again in time, the reconnect query reopens the game with it; lost again and
// not back in time, the money is back on the account.
TEST_F(DevGameServerTest, ALotteryGamesMoneyWaitsOnItForAReconnectThenGoesBackToTheAccount)
{
    auto first = logIn();
    first->send(Move::c_slot_lotto_addCurrency, first->playerId, qint32(1), qint32(-1), qint32(501), Money { 100 });
    WireReader added = replyOf(*first, Move::s_slot_lotto_addCurrency);
    for (int i = 0; i < 5; ++i)
        added.readInt();
    EXPECT_DOUBLE_EQ(added.readMoney(), 100);
    const auto chips = [](DevSocketClient& c) {
        c.send(Move::c_miniStats, c.playerId);
        return replyOf(c, Move::s_miniStats).readMoney();
    };
    EXPECT_DOUBLE_EQ(chips(*first), 4900);
    first->socket->abort();
    first.reset();

    auto again = logIn();
    again->send(Move::c_reconnectGamesQuery, again->playerId);
    WireReader back = replyOf(*again, Move::s_slot_lotto_reconnectTable);
    EXPECT_EQ(back.readInt(), 501);
    EXPECT_DOUBLE_EQ(chips(*again), 4900);
    again->send(Move::c_slot_lotto_viewTable, again->playerId, G::SLOT_LOTTO, qint32(-1), qint32(501));
    EXPECT_DOUBLE_EQ(replyOf(*again, Move::s_slot_lotto_viewTable).readMoney(), 100);

    // Lost again, and nobody back in time: the money goes home.
    again->socket->abort();
    again.reset();
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 30 * 50 + 500)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    const auto late = logIn();
    EXPECT_DOUBLE_EQ(chips(*late), 5000);
    late->send(Move::c_reconnectGamesQuery, late->playerId);
    late->send(Move::c_slot_lotto_viewTable, late->playerId, G::SLOT_LOTTO, qint32(-1), qint32(501));
    EXPECT_DOUBLE_EQ(replyOf(*late, Move::s_slot_lotto_viewTable).readMoney(), 0) << "no reopening before it either";
}

// One wallet across a session: buy in at two ring tables and the fast-fold pool,
// play, leave. Each buy-in leaves the account at once, and at the end it holds
// what it kept plus the hero's last stack that each table's hands reported.
TEST_F(DevGameServerTest, TheAccountEndsWhereTheHandsSay)
{
    const auto c = logIn();
    constexpr qint32 RING = G::HOLDEM_NO_LIMIT, FAST = G::FAST_HOLDEM_NO_LIMIT, POOL = 177;
    QHash<qint32, int> heroSeat; // by table
    QHash<qint32, double> stack; // the hero's, as each table last said, in chips
    QHash<qint32, int> handsEnded;
    QSet<qint32> poolTables, left;
    qint32 poolTable = -1;
    bool poolClosed = false;
    QHash<qint32, QList<QByteArray>> replies; // the rest, by id
    // Takes in what the server sends; the hero calls or checks whenever asked.
    const auto pump = [&](const std::function<bool()>& done, int ms) {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < ms) {
            const auto p = c->read(50);
            if (!p)
                continue;
            WireReader in(*p);
            const qint32 id = in.readInt();
            const auto table = [&](bool numbered) {
                if (numbered)
                    in.readInt();
                in.readInt();
                in.readInt();
                return in.readInt();
            };
            switch (id) {
            case Move::s_seatJoin: {
                const qint32 t = table(true);
                const qint32 seat = in.readInt();
                in.readString();
                in.readInt();
                const double whole = in.readDouble();
                if (in.readBool()) {
                    heroSeat[t] = seat;
                    stack[t] = whole;
                }
                break;
            }
            case Move::s_seatMoney:
            case Move::s_betMove: {
                const qint32 t = table(true);
                const qint32 seat = in.readInt();
                if (id == Move::s_betMove)
                    in.readDouble();
                const double hundredths = in.readDouble();
                if (heroSeat.value(t, -1) == seat)
                    stack[t] = hundredths / 100;
                break;
            }
            case Move::s_awardPot: {
                const qint32 t = table(true);
                in.readInt();
                const qint32 seat = in.readInt();
                in.readDouble();
                const double after = in.readDouble();
                if (heroSeat.value(t, -1) == seat)
                    stack[t] = after / 100;
                break;
            }
            case Move::s_endHand:
                ++handsEnded[table(true)];
                break;
            case Move::s_seatExit: {
                const qint32 t = table(true);
                in.readInt();
                if (in.readBool())
                    left.insert(t);
                break;
            }
            case Move::s_fastPoker_openTablePlay: {
                in.readInt();
                in.readInt();
                in.readInt();
                in.readInt();
                poolTable = in.readInt();
                in.readInt();
                heroSeat[poolTable] = in.readInt();
                in.readInt();
                in.readString();
                in.readString();
                in.readInt(); // no avatar
                stack[poolTable] = in.readMoney();
                poolTables.insert(poolTable);
                break;
            }
            case Move::s_fastPoker_closeGame:
                poolClosed = true;
                break;
            case Move::s_playerOptions: {
                const qint32 t = table(false);
                c->send(Move::c_doMove, t == poolTable ? FAST : RING, t == poolTable ? POOL : qint32(-1), t, c->playerId,
                    qint32(heroSeat.value(t)), qint32(G::move_CALL), 0.0);
                break;
            }
            default:
                replies[id].append(*p);
                break;
            }
        }
        return done();
    };
    // The fields of the next reply with that id, after the id.
    const auto next = [&](qint32 id) {
        EXPECT_TRUE(pump([&] { return !replies.value(id).isEmpty(); }, 5000)) << "no reply " << id;
        const QByteArray p = replies[id].isEmpty() ? QByteArray(4, 0) : replies[id].takeFirst();
        return WireReader(Move::isCompressed(id) ? Worker::uncompress(p) : p.mid(4));
    };
    const auto chips = [&] {
        c->send(Move::c_miniStats, c->playerId);
        return next(Move::s_miniStats).readMoney();
    };

    // Oak's seat 0 for 50 chips, Birch's seat 1 for 100, the pool for 30.
    for (const auto& [t, seat, buyIn] : { std::tuple { 101, 0, 50.0 }, std::tuple { 102, 1, 100.0 } }) {
        c->send(Move::c_viewTable, RING, qint32(-1), qint32(t), c->playerId);
        c->send(Move::c_ringGame_joinSeat, RING, qint32(-1), qint32(t), c->playerId, qint32(seat));
        WireReader offer = next(Move::s_ringGame_addChipsPopulateDialog);
        for (int i = 0; i < 4; ++i)
            offer.readInt();
        offer.readMoney();
        EXPECT_LE(offer.readMoney(), chips()) << "no more than the account holds";
        c->send(Move::c_ringGame_addChips, RING, qint32(-1), qint32(t), c->playerId, qint32(seat), Money { buyIn });
    }
    c->send(Move::c_fastPoker_joinGame, FAST, POOL, c->playerId, Money { 30 }, false);
    ASSERT_TRUE(pump([&] { return heroSeat.contains(101) && heroSeat.contains(102) && poolTable > 0; }, 5000));
    EXPECT_DOUBLE_EQ(stack[101], 50);
    EXPECT_DOUBLE_EQ(stack[102], 100);
    EXPECT_DOUBLE_EQ(stack[poolTable], 30);
    EXPECT_DOUBLE_EQ(chips(), 5000 - 180);

    // Hands at both tables and at three of the pool's, or until the pool let the
    // hero go for a stack under its big blind (he always calls: the deal decides).
    ASSERT_TRUE(pump([&] { return handsEnded.value(101) >= 2 && handsEnded.value(102) >= 2 && (poolTables.size() >= 3 || poolClosed); }, 30000));
    c->send(Move::c_ringGame_leaveTable, RING, qint32(-1), qint32(101), c->playerId);
    c->send(Move::c_ringGame_leaveTable, RING, qint32(-1), qint32(102), c->playerId);
    c->send(Move::c_fastPoker_leaveGame, FAST, POOL, c->playerId);
    ASSERT_TRUE(pump([&] { return left.contains(101) && left.contains(102) && poolClosed; }, 5000));
    const double kept = stack[101] + stack[102] + stack[poolTable];
    EXPECT_NE(kept, 180) << "the hands moved chips";
    EXPECT_DOUBLE_EQ(chips(), 5000 - 180 + kept);
}
