/*
 * Checks the mapping between card indexes and two-character texts, and the lines and countdowns
 * for breaks and levels. Cards are numbered suit by suit, 13 to a suit. The clock tests share a
 * fixture that loads a small dictionary, because lineText takes its wording from LocData. tick
 * changes the times passed to it by reference, and lineText renders what is left.
 */
#include "constants/BreakState.h"
#include "constants/CardConstants.h"
#include "constants/LevelState.h"
#include "util/LocData.h"

#include <gtest/gtest.h>

using namespace felt;
using CC = CardConstants;

namespace {

TEST(Cards, TextsAndIndexes)
{
    // The index is suit * 13 + rank, with suits in the order c, d, h, s and ranks from 2 as 0 to A
    // as 12. Td is 1 * 13 + 8 = 21 and Ah is 2 * 13 + 12 = 38.
    const std::pair<int, const char*> cards[] = {
        {0, "2c"}, {12, "Ac"}, {13, "2d"}, {21, "Td"}, {38, "Ah"}, {51, "As"}, {CC::_KS, "Ks"}, {CC::_9H, "9h"},
    };
    for (const auto& [index, text] : cards) {
        EXPECT_EQ(CC::getString(index), QString::fromLatin1(text)) << index;
        EXPECT_EQ(CC::getIndex(QString::fromLatin1(text)), index) << text;
    }
    // A null string, not merely an empty one, marks an index outside 0 to 51.
    for (int index : {-1, 52, -13, 64, INT_MIN, INT_MAX}) {
        EXPECT_TRUE(CC::getString(index).isNull()) << index;
    }
    // The rank letter must be upper case, the suit lower case and the length exactly two.
    for (const char* text : {"AH", "ah", "A", "", "Ahh", "1c", "Tx"})
        EXPECT_EQ(CC::getIndex(QString::fromLatin1(text)), -1) << text;
}

TEST(Cards, EveryIndexRoundTrips)
{
    for (int i = 0; i < CC::NUM_CARDS; ++i) {
        EXPECT_EQ(CC::getIndex(CC::getString(i)), i);
        EXPECT_EQ(CC::getSuit(i) * CC::NUM_RANKS + CC::getRank(i), i);
    }
}

TEST(Cards, RankAndSuitTruncate)
{
    EXPECT_EQ(CC::getSuit(51), 3);
    EXPECT_EQ(CC::getRank(51), 12);
    // C++ division rounds toward zero: -1 / 13 is 0 and -1 % 13 is -1. Index -1 thus has the same
    // suit as 2c, so the suit alone can't tell that there is no card.
    EXPECT_EQ(CC::getRank(-1), -1);
    EXPECT_EQ(CC::getSuit(-1), 0);
    EXPECT_EQ(CC::getSuit(-14), -1);
}

// The sentence texts differ from key to key, so a line shows which entry was chosen and which
// value replaced each placeholder.
class ClockLines : public ::testing::Test {
protected:
    void SetUp() override
    {
        LangObject english{"English",
                           LangDictionary{{"None", "None"},
                                          {"min", "min"},
                                          {"mins", "mins"},
                                          {"sec", "sec"},
                                          {"secs", "secs"},
                                          {"BreakState.WAITING_TOURNEY_START", "waiting"},
                                          {"BreakState.BREAKING_AFTER_HANDS_FINISH", "after hands: *x1*"},
                                          {"BreakState.BREAKING_NOW", "now: *x1*"},
                                          {"BreakState.BREAKING_IN_X_TIME_1", "in: *x1*"},
                                          {"BreakState.BREAKING_IN_X_TIME_2", "soon: *x1*"},
                                          {"LevelState.WAITING_TOURNEY_START", "level waiting"},
                                          {"LevelState.LEVEL_IN_X_TIME", "*x1*|*x2*|*x3*|*x4*"},
                                          {"LevelState.BREAKING_NOW", "level break"}}};
        LocData::setLanguage(english, english);
    }
    // The language is shared state; without the reset, later tests would still see these texts.
    void TearDown() override { LocData::reset(); }
};

TEST_F(ClockLines, BreakLine)
{
    struct Case {
        int state;
        bool hasBreaks;
        double until;
        double length;
        const char* text;
    };
    // Times are in milliseconds and zero parts are dropped: 300000 gives 5 mins, 61000 gives 1 min
    // 1 sec. In state 4 the wait is shown while it is above zero; at 0 or below, the line switches
    // to the length of the break. Without breaks the text is None, even in state 3.
    const Case cases[] = {
        {1, true, 0, 0, "waiting"}, {2, true, 0, 300000, "after hands: 5 mins"}, {3, true, 0, 61000, "now: 1 min 1 sec"},
        {4, true, 120000, 300000, "in: 2 mins"}, {4, true, 0, 300000, "soon: 5 mins"}, {4, true, -1000, 300000, "soon: 5 mins"},
        {3, false, 0, 61000, "None"}, {9, true, 0, 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BreakState::lineText(c.state, c.hasBreaks, c.until, c.length), QString::fromLatin1(c.text)) << c.state;
}

TEST_F(ClockLines, BreakTicks)
{
    double until = 2000, length = 5000;
    // A tick takes 1000 from the one value its state counts down: length during a break, until
    // before it.
    BreakState::tick(BreakState::BREAKING_NOW, true, until, length);
    EXPECT_EQ(length, 4000);
    BreakState::tick(BreakState::BREAKING_IN_X_TIME, true, until, length);
    BreakState::tick(BreakState::BREAKING_IN_X_TIME, true, until, length);
    BreakState::tick(BreakState::BREAKING_IN_X_TIME, true, until, length);
    EXPECT_EQ(until, -1000); // not clamped
    EXPECT_EQ(BreakState::lineText(BreakState::BREAKING_IN_X_TIME, true, until, length), "soon: 4 secs");
    BreakState::tick(BreakState::BREAKING_NOW, false, until, length);
    EXPECT_EQ(length, 4000);
}

TEST_F(ClockLines, LevelLine)
{
    EXPECT_EQ(LevelState::lineText(1, true, 0, 0, 0, 0), "level waiting");
    // The placeholders take the time and then the three numbers in order; 12.5 keeps its fraction
    // and 50 gets none.
    EXPECT_EQ(LevelState::lineText(2, true, 65000, 50, 100, 12.5), "1 min 5 secs|50|100|12.5");
    EXPECT_EQ(LevelState::lineText(3, true, 0, 0, 0, 0), "level break");
    EXPECT_EQ(LevelState::lineText(2, false, 65000, 50, 100, 0), "None");
    double until = 3000;
    LevelState::tick(LevelState::LEVEL_IN_X_TIME, true, until);
    EXPECT_EQ(until, 2000);
    // The level countdown stands still during a break.
    LevelState::tick(LevelState::BREAKING_NOW, true, until);
    EXPECT_EQ(until, 2000);
}

} // namespace
