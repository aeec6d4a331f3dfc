// The constructors of the table reply records take their values in the order the
// decoder passes them, which is not always the order of the fields.
#include "events/responses/CloseTableFromAdminResponse.h"
#include "events/responses/CloseTableFromPlayerResponse.h"
#include "events/responses/FastPoker_OpenTableResponse.h"
#include "events/responses/FastPoker_addChipsSuccessResponse.h"
#include "events/responses/FastPoker_insufficentFundsResponse.h"
#include "events/responses/HeroCardsSetResponse.h"
#include "events/responses/InsufficientGoldResponse.h"
#include "events/responses/ReconnectRingGameTableResponse.h"
#include "events/responses/RingGame_AddChips_InsufficientFundsResponse.h"
#include "events/responses/RingGame_AddChips_PopulateDialogResponse.h"
#include "events/responses/RingGame_Join_InsufficientFundsResponse.h"
#include "events/responses/TableBlindSettingsReplyResponse.h"

#include <gtest/gtest.h>

using namespace felt;

// Integers and floating values convert freely into each other, so a swapped pair of numbers would
// still compile. The checks read the fields back by name to show where each position ended up.
TEST(TableReplyRecords, ConstructorsTakeTheDecodersOrder)
{
    const CloseTableFromPlayerResponse p(2, 7, 1, -1, 42);
    EXPECT_EQ(std::make_tuple(p.roomTypeID, p.roomID, p.gameTypeID, p.gameTourneyID, p.tableID),
              std::make_tuple(2, 7, 1, -1, 42));

    const CloseTableFromAdminResponse a(2, 7, 1, -1, 42, true);
    EXPECT_EQ(std::make_tuple(a.roomID, a.tableID, a.isShowDialogCloseMessage), std::make_tuple(7, 42, true));

    // Here 500 is the gameTourneyID and the tableID is -1, the other way round from the two
    // records above, which have -1 and 42.
    const FastPoker_OpenTableResponse o(3, 9, 4, 500, -1, "Pool");
    EXPECT_EQ(std::make_tuple(o.roomTypeID, o.roomID, o.gameTypeID, o.gameTourneyID, o.tableID),
              std::make_tuple(3, 9, 4, 500, -1));
    EXPECT_EQ(o.gameName, "Pool");

    // Unlike in the records above, gameTypeID and gameTourneyID come last, after the texts and
    // maxTablePlayers: 9, 2, -1.
    const ReconnectRingGameTableResponse r(1, -1, 42, 3, -1, "T1", "h:1", 9, 2, -1);
    EXPECT_EQ(std::make_tuple(r.roomTypeID, r.roomID, r.tableID, r.seatNumber, r.tourneyID, r.maxTablePlayers,
                              r.gameTypeID, r.gameTourneyID),
              std::make_tuple(1, -1, 42, 3, -1, 9, 2, -1));
    EXPECT_EQ(r.IP_Port, "h:1");

    // The wire sends the available money first; the constructors take the table money first.
    const RingGame_Join_InsufficientFundsResponse j(1, -1, 42, 10.5, 3.25);
    EXPECT_EQ(j.tableMoney, 10.5);
    EXPECT_EQ(j.availableMoney, 3.25);
    const RingGame_AddChips_InsufficientFundsResponse c(1, -1, 42, 10.5, 3.25);
    EXPECT_EQ(c.tableMoney, 10.5);
    EXPECT_EQ(c.availableMoney, 3.25);

    // This record takes the available money before the table money, the opposite of the two above.
    // Using their argument order here would compile and exchange the two amounts.
    const FastPoker_insufficentFundsResponse f(4, 500, -1, 1, 2, 3);
    EXPECT_EQ(std::make_tuple(f.availableMoney, f.tableMoney, f.neededMoney), std::make_tuple(1.0, 2.0, 3.0));

    // The exact comparison with 0.1 holds because goldForBBJ keeps the double it was given; a
    // float field would fail it.
    const RingGame_AddChips_PopulateDialogResponse d(1, -1, 42, "h:1", 1, 100, 3, 0.5, 0.25, 0.1, 2, true);
    EXPECT_EQ(d.IP_PORT, "h:1");
    EXPECT_EQ(std::make_tuple(d.maxAddAmount, d.seatID, d.goldForBBJ, d.currencyTypeID, d.isAutoTopOff),
              std::make_tuple(100.0, 3, 0.1, 2, true));

    // Only the first two cards have values, 12 and 25. card3 keeps the -1 passed for it and
    // doesn't turn into 0.
    const HeroCardsSetResponse h(1, -1, 42, 12, 25, -1, -1);
    EXPECT_EQ(std::make_tuple(h.tableID, h.card1, h.card2, h.card3), std::make_tuple(42, 12, 25, -1));

    const FastPoker_addChipsSuccessResponse s(4, 500, -1, 20, true);
    EXPECT_TRUE(s.isAddChipsAfterHand);
}

TEST(TableReplyRecords, UnfilledRecordsAreAllFalseAndZero)
{
    const TableBlindSettingsReplyResponse b;
    // One true flag is enough to make the whole expression true, so this single check covers all
    // five.
    EXPECT_FALSE(b.isAutoPostBlinds || b.isWaitForBB || b.isMuckLosingHand || b.isShowWinningHand || b.isAutoTopOff);
    const InsufficientGoldResponse g;
    EXPECT_EQ(g.goldPerHand, 0);
    EXPECT_EQ(g.hisAvailableGold, 0);
}
