/*
 * Checks the table record: its starting values, size limits, countdowns, seat lookup, two depths
 * of reset and the reading of card numbers. A fixture replaces the table clock with a plain
 * variable, so time stands still until a test adds to it. Deadlines are written as that variable
 * plus an offset, and the variable is then pushed past them to see the countdown stop at zero.
 */
#include "models/TableClock.h"
#include "models/TableModel.h"

#include <gtest/gtest.h>

using namespace felt;

namespace {

class TableModelTest : public ::testing::Test {
protected:
    void SetUp() override { TableClock::set([this] { return now; }); }
    // The lambda set above points at this fixture, which gtest destroys after the test. Left in
    // place, the clock would call into a dead object.
    void TearDown() override { TableClock::set({}); }
    // Milliseconds. A double holds whole numbers of this size exactly, so adding 801 loses
    // nothing.
    double now = 1'700'000'000'000;
};

TEST_F(TableModelTest, NewModelHasOneEmptySeatPerPlace)
{
    TableModel m("h:1", 1, -1, 1, -1, 42, 6, 2);
    ASSERT_EQ(m.seats.size(), 6);
    for (const auto& s : m.seats) {
        EXPECT_EQ(s->card1, -2);
        EXPECT_EQ(s->card4, -2);
        EXPECT_EQ(s->actionID, SeatModel::action_NONE);
        ASSERT_TRUE(s->nickname.has_value()); // the empty text, not none
        EXPECT_TRUE(s->nickname->isEmpty());
    }
    EXPECT_EQ(m.IP_Port, "h:1");
    EXPECT_EQ(m.bigBlindSeat, 0);
    EXPECT_EQ(m.seatsTurn, 0);
    EXPECT_FALSE(m.isTableSyncedYet);
}

TEST_F(TableModelTest, TableSizesOutsideTwoToTenAreRefusedAndNeverAllocated)
{
    // A refused size still gives a record with 2 to 10 seats, and maxTablePlayers must agree with
    // the real seat count, not with the number asked for.
    const std::pair<int, bool> cases[] = {{2, true}, {10, true}, {6, true}, {1, false}, {11, false},
                                          {0, false}, {-1, false}, {2147483647, false}};
    for (auto [n, valid] : cases) {
        SCOPED_TRACE(n);
        EXPECT_EQ(TableModel::isValidTableSize(n), valid);
        TableModel m("h:1", 1, -1, 1, -1, 42, n, 2);
        EXPECT_GE(m.seats.size(), 2);
        EXPECT_LE(m.seats.size(), 10);
        EXPECT_EQ(m.seats.size(), m.maxTablePlayers);
    }
}

TEST_F(TableModelTest, RemainingTimesNeverGoNegative)
{
    TableModel m("h:1", 1, -1, 1, -1, 42, 6, 2);
    EXPECT_EQ(m.getRemainingSecondsForTurn(), 0); // no timer
    m.timeWhenTurnEnds = now + 1500;
    EXPECT_DOUBLE_EQ(m.getRemainingSecondsForTurn(), 1.5);
    now += 2000;
    // 500 ms past the deadline, where the plain difference would be -0.5 s.
    EXPECT_EQ(m.getRemainingSecondsForTurn(), 0);
    m.ads_timeWhenNextHandBegins = now + 800;
    EXPECT_EQ(m.getRemainingTimeBeforeNextHandMS(), 800);
    now += 801;
    EXPECT_EQ(m.getRemainingTimeBeforeNextHandMS(), 0);
}

TEST_F(TableModelTest, RoomAtTableAndSeatIdentity)
{
    TableModel m("h:1", 1, -1, 1, -1, 42, 9, 2);
    for (auto& s : m.seats)
        s->isPlayerSeatedHere = true;
    EXPECT_FALSE(m.roomAtTable());
    m.seats[4]->isPlayerSeatedHere = false;
    EXPECT_TRUE(m.roomAtTable());

    TableModel other("h:1", 1, -1, 1, -1, 42, 9, 2);
    *other.seats[4] = *m.seats[4]; // equal values, another record
    EXPECT_EQ(m.getSeatIndex(m.seats[4]), 4);
    // A lookup by value would return 4 here.
    EXPECT_EQ(m.getSeatIndex(other.seats[4]), -1);
    EXPECT_EQ(m.seatAt(9), nullptr);
    EXPECT_EQ(m.seatAt(-1), nullptr);
}

TEST_F(TableModelTest, ResetBoardKeepsPlayersClearBoardEmptiesTheTable)
{
    TableModel m("h:1", 1, -1, 1, -1, 42, 6, 2);
    // Refers to the seat object itself. The checks after clearBoard need that seat to be reset in
    // place, since replacing it would leave s dangling.
    auto& s = *m.seats[1];
    s.nickname = QString("ann");
    s.money = 50;
    s.isSittingIn = true;
    s.isPlayerSeatedHere = true;
    s.chips = 5;
    s.card1 = 12;
    s.isFolded = true;
    m.heroSeat = 1;
    m.flopCard3 = 9;
    m.pots = {1, 2};
    m.rake = 0.5;
    m.eventNumber = 44;

    m.resetBoard();
    EXPECT_EQ(*s.nickname, "ann");
    EXPECT_EQ(s.money, 50);
    EXPECT_TRUE(s.isSittingIn);
    EXPECT_TRUE(s.isFolded);
    EXPECT_EQ(s.chips, 0);
    EXPECT_EQ(s.card1, -2);
    EXPECT_EQ(m.flopCard3, -1);
    EXPECT_TRUE(m.pots.isEmpty());
    EXPECT_EQ(m.rake, 0.5);
    EXPECT_EQ(m.heroSeat, 1);
    EXPECT_EQ(m.seatsTurn, -1);

    m.clearBoard();
    EXPECT_FALSE(s.nickname.has_value()); // none after a reset
    EXPECT_FALSE(s.isPlayerSeatedHere);
    EXPECT_FALSE(s.isFolded);
    EXPECT_EQ(m.heroSeat, -1);
    EXPECT_EQ(m.bigBlindSeat, -1);
    EXPECT_EQ(m.rake, 0);
    EXPECT_EQ(m.eventNumber, 44); // kept across tables of a pool
    EXPECT_EQ(m.seats.size(), 6);
}

TEST_F(TableModelTest, CardValuesOutsideTheEncodingReadAsNone)
{
    // -2 survives as a hole card but becomes -1 on the board, and 52 is the first number past the
    // valid range.
    const std::tuple<int, int, int> cases[] = {
        // value, as a hole card, as a board card
        {0, 0, 0}, {51, 51, 51}, {-1, -1, -1}, {-2, -2, -1}, {52, -2, -1}, {-3, -2, -1}, {1000, -2, -1},
    };
    for (auto [v, hole, board] : cases) {
        SCOPED_TRACE(v);
        EXPECT_EQ(TableModel::holeCard(v), hole);
        EXPECT_EQ(TableModel::boardCard(v), board);
    }
}

} // namespace
