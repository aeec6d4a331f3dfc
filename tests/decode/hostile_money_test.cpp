// Money a server sends that can't be money: a limit, a stake, a price or a
// balance below zero, or any amount that is not a number. The message that
// holds it is dropped with a debug line, so no screen shows it; amounts that
// may have a sign (nets, reports) pass below zero.
#include "DecodeFixture.h"

#include "constants/GameConstants.h"
#include "constants/Move.h"
#include "support/LotteryWire.h"
#include "support/RecordBytes.h"

#include <QLoggingCategory>

#include <limits>

using namespace felt;
using felt::test::PayloadBuilder;
using felt::test::RecordBytes;

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Inf = std::numeric_limits<double>::infinity();


// A lottery game's table: the player's balance there, then the game with its bet limits.
RecordBytes lotteryTable(double balance, double minBet, double maxBet)
{
    return RecordBytes().hundredths(balance).add(felt::test::slotLottoGameBytes(5, 2, 55, minBet, maxBet));
}

// A ring table's add-chips limits and prices.
RecordBytes addChips(double minAdd, double maxAdd, double goldPerHand)
{
    return RecordBytes().i(GameConstants::HOLDEM_NO_LIMIT).i(-1).i(7).i(3).hundredths(minAdd)
        .hundredths(maxAdd).hundredths(goldPerHand).hundredths(0).hundredths(0).i(GameConstants::GOLD).flag(false);
}

// The account's balances.
RecordBytes miniStats(double chips, double gold)
{
    return RecordBytes().hundredths(chips).hundredths(gold).s("Lucky7").s("").hundredths(0).hundredths(0);
}

// An agent's players with their lottery nets, which may be below zero.
RecordBytes agentStats(double rake, double net)
{
    return RecordBytes().i(2).i(55).hundredths(rake).i(1).i(2).i(55).i(9).s("Mia").i(4).hundredths(rake).hundredths(net);
}

class HostileMoney : public felt::test::LoggedDecodeTest {};

} // namespace

TEST_F(HostileMoney, MoneyThatCantBeMoneyDropsItsMessageWithALogLine)
{
    using LED = LobbyEventDispatcher;
    struct Case {
        const char* name;
        qint32 id;
        RecordBytes fields;
        QString event;
        bool kept;
    } cases[] = {
        { "lottery limits", Move::s_slot_lotto_viewTable, lotteryTable(2500, 100, 10000), LED::SLOT_LOTTO_VIEW_TABLE, true },
        { "a negative lottery bet limit", Move::s_slot_lotto_viewTable, lotteryTable(2500, -123456789, 10000),
            LED::SLOT_LOTTO_VIEW_TABLE, false },
        { "a lottery bet limit that is not a number", Move::s_slot_lotto_viewTable, lotteryTable(2500, 100, NaN),
            LED::SLOT_LOTTO_VIEW_TABLE, false },
        { "an endless lottery balance", Move::s_slot_lotto_viewTable, lotteryTable(Inf, 100, 10000),
            LED::SLOT_LOTTO_VIEW_TABLE, false },
        { "add-chips limits", Move::s_ringGame_addChipsPopulateDialog, addChips(1000, 5000, 10),
            LED::RING_GAME_ADD_CHIPS_POPULATE_DIALOG_REPLY, true },
        { "a negative add-chips limit", Move::s_ringGame_addChipsPopulateDialog, addChips(-1000, 5000, 10),
            LED::RING_GAME_ADD_CHIPS_POPULATE_DIALOG_REPLY, false },
        { "a price that is not a number", Move::s_ringGame_addChipsPopulateDialog, addChips(1000, 5000, NaN),
            LED::RING_GAME_ADD_CHIPS_POPULATE_DIALOG_REPLY, false },
        { "balances", Move::s_miniStats, miniStats(500000, 1200), LED::MINI_STATS, true },
        { "a negative balance", Move::s_miniStats, miniStats(500000, -1), LED::MINI_STATS, false },
        { "a balance that is not a number", Move::s_miniStats, miniStats(NaN, 1200), LED::MINI_STATS, false },
        { "a net below zero", Move::s_privateRooms_agents_stats, agentStats(300, -250), LED::PRIVATE_ROOM_AGENTS_STATS,
            true },
        { "a net that is not a number", Move::s_privateRooms_agents_stats, agentStats(300, NaN),
            LED::PRIVATE_ROOM_AGENTS_STATS, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seen.clear();
        log().clear();
        watch({ c.event });
        PayloadBuilder b(c.id);
        b.raw(c.fields);
        worker.processEvent(Move::isCompressed(c.id) ? b.compressedPayload() : b.payload());
        EXPECT_EQ(eventNames().count(c.event), c.kept ? 1 : 0);
        EXPECT_EQ(log().filter(QStringLiteral("dropped message")).size(), c.kept ? 0 : 1) << log().join('\n').toStdString();
        if (!c.kept) {
            EXPECT_TRUE(log().join('\n').contains(QStringLiteral("money"))) << log().join('\n').toStdString();
        }
    }
}
