// Table geometry, cards and chip stacks of the felt: positions, masks, the
// scale rule, chip breakdowns and box anchoring.
#include "view/table/PokerTableContainer.h"
#include "view/table/TableConfig.h"
#include "view/table/cards/Card.h"
#include "view/table/chips/ChipStack.h"
#include "view/table/chips/Chips.h"
#include "util/LocalizationHelper.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <cmath>
#include <limits>

using namespace felt;

namespace {

// Each table size is checked in both directions. The position list and hero spot come from the
// static lookups, then applyMasks cuts a copy of the ten-position table down to those positions.
// Sizes 1 and 11 have no layout: their list is empty, the hero spot is -1, and the masks leave ten
// seats and nine pots.
TEST(TableGeometry, MasksForEveryTableSize)
{
    struct Case {
        int seats;
        QList<int> positions;
        int hero;
        int pots;
    };
    // Columns are seat count, positions kept, hero position and pot spots. Six seats, for
    // instance, keep positions 0, 2, 4, 5, 7 and 9 with the hero at position 4 and six pots.
    const Case cases[] = {
        {2, {2, 7}, 2, 2},
        {3, {2, 4, 7}, 4, 3},
        {4, {1, 3, 6, 8}, 3, 4},
        {5, {1, 3, 4, 6, 8}, 4, 5},
        {6, {0, 2, 4, 5, 7, 9}, 4, 6},
        {7, {0, 1, 3, 4, 5, 7, 9}, 4, 7},
        {8, {0, 1, 3, 4, 5, 6, 8, 9}, 4, 8},
        {9, {0, 1, 3, 4, 5, 6, 7, 8, 9}, 4, 8},
        {10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 4, 9},
        {1, {}, -1, 9},
        {11, {}, -1, 9},
    };
    // Kept unmasked as the reference. applyMasks changes the object it is called on, so each case
    // below masks a new copy.
    const TableConfig full = TableConfig::getTableConfig();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seats);
        EXPECT_EQ(TableConfig::positionsUsed(c.seats), c.positions);
        EXPECT_EQ(TableConfig::heroSpot(c.seats), c.hero);
        TableConfig t = TableConfig::getTableConfig();
        t.applyMasks(c.seats);
        const int n = c.positions.isEmpty() ? 10 : int(c.positions.size());
        // The three size checks are ASSERTs because the loop below indexes these lists up to n -
        // 1.
        ASSERT_EQ(t.seats.size(), n);
        ASSERT_EQ(t.chips.size(), n);
        ASSERT_EQ(t.dealerButtons.size(), n);
        EXPECT_EQ(t.pots.size(), c.pots);
        EXPECT_EQ(t.communityCards.size(), 5);
        for (int k = 0; k < n; ++k) {
            // k is the seat index after masking and p the position in the full table. With six
            // seats, seat 3 maps to position 5.
            const int p = c.positions.isEmpty() ? k : c.positions[k];
            EXPECT_EQ(t.seats[k], full.seats[p]);
            EXPECT_EQ(t.chips[k], full.chips[p]);
            EXPECT_EQ(t.dealerButtons[k], full.dealerButtons[p]);
            // Orientation follows the position, not the seat index: positions 5 to 9 face left,
            // whatever the seat count.
            EXPECT_EQ(t.seatLeftOrientation[k], p >= 5);
        }
        // The hero spot is a position, so it must be among those kept. On a two-seat table it is
        // position 2, which is seat 0.
        if (c.hero >= 0) {
            EXPECT_TRUE(c.positions.contains(c.hero));
        }
    }
}

TEST(TableGeometry, SeatThreeOfASixSeatTable)
{
    // Seat 3 of six is position 5, the lowest of the left-oriented positions. The literal
    // coordinates pin the table data itself, which the previous test compares only with another
    // copy of it.
    TableConfig t = TableConfig::getTableConfig();
    t.applyMasks(6);
    EXPECT_EQ(t.seats[3], QPointF(233, 408));
    EXPECT_TRUE(t.seatLeftOrientation[3]);
    EXPECT_EQ(t.chips[3], QPointF(363, 332));
    EXPECT_EQ(t.dealerButtons[3], QPointF(268, 373));
}

TEST(TableGeometry, HoleCardSpots)
{
    // The arguments are position, card index, number of cards and left orientation. The spot is an
    // offset from the seat: position 0 at (454, 31) puts the first of two cards 48 to the right
    // and 30 up, at (502, 1), and the second 33 further on.
    TableConfig t = TableConfig::getTableConfig();
    // Position 0 is right-oriented at (454, 31); position 9 left-oriented at (233, 30).
    EXPECT_EQ(t.getTableCardPos(0, 0, 2, false), QPointF(502, 1));
    EXPECT_EQ(t.getTableCardPos(0, 1, 2, false), QPointF(535, 1));
    // For four cards at position 9 the first lies 60 right of the seat and 30 above it, at (293,
    // 0), and the step narrows to 24: 293, 317, 341, 365.
    const QPointF four[] = {{293, 0}, {317, 0}, {341, 0}, {365, 0}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(t.getTableCardPos(9, k, 4, true), four[k]);
        EXPECT_EQ(t.getSeatCardPos(9, k, 4, true), t.getTableCardPos(9, k, 4, true));
    }
    // An index equal to the card count, a negative index and an unknown position give the origin
    // instead of reading outside the tables.
    EXPECT_EQ(t.getTableCardPos(9, 2, 2, true), QPointF(0, 0));
    EXPECT_EQ(t.getTableCardPos(9, 4, 4, true), QPointF(0, 0));
    EXPECT_EQ(t.getTableCardPos(9, -1, 4, true), QPointF(0, 0));
    EXPECT_EQ(t.getTableCardPos(42, 0, 2, true), QPointF(0, 0));
}

TEST(TableGeometry, ScaleTakesTheNarrowerSide)
{
    // The results fit a margin of 10 taken off each side before dividing by 892 and 485. Width 456
    // gives 446 / 892 = 0.5 where the height gives 1. In the last call the width gives 2 and the
    // height 242.5 / 485 = 0.5, so the smaller factor wins.
    EXPECT_DOUBLE_EQ(TableConfig::scaleFor(902, 495), 1.0);
    EXPECT_DOUBLE_EQ(TableConfig::scaleFor(456, 495), 0.5);
    EXPECT_DOUBLE_EQ(TableConfig::scaleFor(1794, 252.5), 0.5);
}

TEST(TableCanvas, BuildAppliesMasksAndCallsBackOnce)
{
    // setup keeps the seat count and the callback, and build applies them. Until build runs the
    // canvas still holds ten seats and the callback stays uncalled.
    PokerTableContainer canvas;
    canvas.setIsInit(true);
    int calls = 0;
    canvas.setup(6, 2, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(canvas.seats().size(), 10);
    // At 902 by 495 the scale is exactly 1, so the positions checked below are the plain table
    // coordinates.
    canvas.build(902, 495);
    EXPECT_EQ(calls, 1);
    EXPECT_DOUBLE_EQ(canvas.scale(), 1.0);
    ASSERT_EQ(canvas.seats().size(), 6);
    EXPECT_EQ(canvas.chips().size(), 6);
    EXPECT_EQ(canvas.pots().size(), 6);
    // The fourth-card list has an entry per seat too, although this table was set up for two hole
    // cards.
    EXPECT_EQ(canvas.playerCards4().size(), 6);
    // The hero spot is the panel of position 4, the third seat of a 6-seat table.
    EXPECT_EQ(canvas.fastPokerHeroSeat(), canvas.seats()[2]);
    // Seat 3 is position 5, hence x 233 and left orientation, while seat 0 is position 0 and faces
    // right.
    EXPECT_EQ(canvas.seats()[3]->x(), 233);
    EXPECT_TRUE(canvas.seats()[3]->leftOrientation());
    EXPECT_FALSE(canvas.seats()[0]->leftOrientation());
    // Hole cards placed for two cards and hidden.
    EXPECT_EQ(QPointF(canvas.playerCards1()[0]->x(), canvas.playerCards1()[0]->y()), QPointF(502, 1));
    for (Card* c : canvas.playerCards2())
        EXPECT_FALSE(c->isVisible());
    EXPECT_EQ(canvas.potAt(0)->y(), 283);
    // A setup after the build calls back at once.
    canvas.setup(6, 2, [&] { ++calls; });
    // One call came from build and one from the second setup, which has no later build to wait
    // for.
    EXPECT_EQ(calls, 2);
}

TEST(TableCanvas, JoinButtonReportsTheSeatIndex)
{
    PokerTableContainer canvas;
    canvas.setIsInit(true);
    // An empty callback is allowed, and build must cope with it.
    canvas.setup(2, 2, PokerTableContainer::Callback());
    canvas.build(500, 300);
    QList<int> joined;
    QObject::connect(&canvas, &PokerTableContainer::joinSeatButtonClick, [&](int i) { joined.append(i); });
    // The second seat of a two-seat table is position 7, yet the canvas has to report 1, the index
    // in the masked seat list.
    canvas.seats()[1]->joinButtonClicked();
    EXPECT_EQ(joined, QList<int>{1});
}

TEST(CardFace, IndexesCodesAndBacks)
{
    // A new card starts face down at the small width of 28, with -1 for "no card".
    Card card;
    EXPECT_TRUE(card.isFacedown());
    EXPECT_EQ(card.cardIndex(), -1);
    EXPECT_EQ(card.width(), 28);
    // Indexes run through thirteen ranks per suit, from the two up to the ace: 38 = 2 * 13 + 12,
    // the ace of the third suit, hearts. Turning the card up also gives it the full 49 by 71 size.
    card.setFaceupFromIndex(38);
    EXPECT_FALSE(card.isFacedown());
    EXPECT_EQ(card.code(), "Ah");
    EXPECT_EQ(card.width(), 49);
    EXPECT_EQ(card.height(), 71);
    // 52 is one past the last card and "Xx" is no card code. Both are ignored, so the card keeps
    // index 38.
    card.setFaceupFromIndex(52);
    card.setFaceupFromString("Xx");
    EXPECT_EQ(card.cardIndex(), 38);
    card.setFacedownSmall();
    EXPECT_EQ(card.cardIndex(), -1);
    EXPECT_EQ(card.width(), 28);
    EXPECT_EQ(card.height(), 40);
    // A model value that is no card is drawn face down, never with a stale face.
    card.showValue(0);
    // Index 0 is a real card, the two of clubs, so zero must not be taken for "no card".
    EXPECT_EQ(card.code(), "2c");
    card.showValue(-1);
    EXPECT_TRUE(card.isFacedown());
    card.showValue(77);
    EXPECT_TRUE(card.isFacedown());
    // showValue turns the card down at full width, unlike setFacedownSmall, which shrinks it to
    // 28.
    EXPECT_EQ(card.width(), 49);
}

TEST(CardFace, GlyphColoursAndRanks)
{
    // 34 = 2 * 13 + 8 is the ninth heart counting from the two, and 51 = 3 * 13 + 12 the last
    // spade. Indexes outside the deck give empty texts.
    EXPECT_EQ(CardGlyph::rankText(34), "T"); // ten of hearts
    EXPECT_EQ(CardGlyph::colorOf(34), 0xDC402Fu);
    EXPECT_EQ(CardGlyph::suitName(34), "heart");
    EXPECT_EQ(CardGlyph::rankText(51), "A");
    EXPECT_EQ(CardGlyph::colorOf(51), 0x000000u);
    EXPECT_EQ(CardGlyph::suitName(51), "spade");
    EXPECT_EQ(CardGlyph::rankText(-1), "");
    EXPECT_EQ(CardGlyph::suitName(99), "");
}

using Counts = std::array<qint64, ChipStack::DENOMINATIONS>;
// Builds a full count array from a few (denomination index, count) pairs. The empty braces set the
// other entries to zero, so the comparison also catches chips of a denomination that was not
// expected.
Counts counts(std::initializer_list<std::pair<int, qint64>> list)
{
    Counts c{};
    for (auto [i, n] : list)
        c[size_t(i)] = n;
    return c;
}

TEST(ChipBreakdown, WholeHundredthsGreedily)
{
    struct Case {
        double amount;
        Counts expected;
    };
    // Amounts are taken in hundredths, largest denomination first. 12.34 becomes two 5s, two 1s,
    // then 0.25, 0.05 and four 0.01. Zero, negative, NaN and infinite amounts give no chips, nor
    // does 0.004, which is less than half a hundredth. Above the top denomination the count grows
    // instead: 1,000,000,000 is ten chips of 100,000,000.
    const Case cases[] = {
        {0, {}},
        {-5, {}},
        {std::numeric_limits<double>::quiet_NaN(), {}},
        {std::numeric_limits<double>::infinity(), {}},
        {0.01, counts({{0, 1}})},
        {0.5, counts({{4, 1}})},
        {1, counts({{5, 1}})},
        {0.30, counts({{3, 1}, {1, 1}})},
        {0.6, counts({{4, 1}, {2, 1}})},
        {0.15, counts({{2, 1}, {1, 1}})},
        {12.34, counts({{6, 2}, {5, 2}, {3, 1}, {1, 1}, {0, 4}})},
        {1234, counts({{10, 1}, {8, 2}, {7, 1}, {6, 1}, {5, 4}})},
        {500000, counts({{14, 1}})},
        {1000000, counts({{15, 1}})},
        {10000000, counts({{16, 1}})},
        {100000000, counts({{17, 1}})},
        {1000000000, counts({{17, 10}})},
        {0.004, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(ChipStack::chipsSimplified(c.amount), c.expected);
    }
    EXPECT_EQ(ChipStack::chipTexture(0), "chipYellow");
    EXPECT_EQ(ChipStack::chipTexture(4), "chipPastelBlue");
    EXPECT_EQ(ChipStack::chipTexture(15), "chipGray");
}

TEST(ChipBreakdown, StackLayout)
{
    // 1234 splits into 1000, two 100s, 25, 5 and four 1s: nine chips in five columns, 5 * 23 = 115
    // wide. The tallest column has four chips, so the height is 18 + 3 * 4 = 30.
    auto l = ChipStack::layout(1234, 23, 18, 4);
    EXPECT_EQ(l.width, 115);
    EXPECT_EQ(l.height, 30);
    ASSERT_EQ(l.chips.size(), 9);
    EXPECT_EQ(l.chips[0].index, 10);
    EXPECT_EQ(l.chips[0].x, 0);
    // y is measured from the top, so a chip lying on the bottom is at 30 - 18 = 12.
    EXPECT_EQ(l.chips[0].y, 12);
    EXPECT_EQ(l.chips.last().index, 5); // the four 1s, last column, topmost last
    EXPECT_EQ(l.chips.last().x, 92);
    EXPECT_EQ(l.chips.last().y, 0);

    // Ten equal chips share one column: 23 wide and 18 + 9 * 4 = 54 high.
    l = ChipStack::layout(1000000000, 23, 18, 4);
    EXPECT_EQ(l.width, 23);
    EXPECT_EQ(l.height, 54);

    l = ChipStack::layout(0, 23, 18, 4);
    EXPECT_EQ(l.width, 0);
    EXPECT_EQ(l.height, 0);
    EXPECT_TRUE(l.chips.isEmpty());

    // A huge amount draws a bounded number of chips.
    l = ChipStack::layout(1e14, 23, 18, 4);
    // 1e14 would need a million chips of the top denomination. The cap per column limits the list,
    // and the height is computed from the capped count.
    EXPECT_LE(l.chips.size(), ChipStack::MAX_CHIPS_PER_COLUMN * ChipStack::DENOMINATIONS);
    EXPECT_EQ(l.height, 18 + 4 * (ChipStack::MAX_CHIPS_PER_COLUMN - 1));
}

class ChipsBox : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A static local loads the texts once per process, however many tests use the fixture.
        static const bool loaded = [] { LocalizationHelper::init(); return true; }();
        Q_UNUSED(loaded);
        // Replaces font measuring with 10 units per character and a height of 16, so the expected
        // widths do not depend on installed fonts.
        Chips::setMeasure([](const QString& text) { return QSizeF(10.0 * text.size(), 16); });
    }
    // The measure is shared by all Chips objects, so it is put back to empty for tests that run
    // later.
    void TearDown() override { Chips::setMeasure({}); }
};

TEST_F(ChipsBox, LabelTextsAndAnchors)
{
    Chips bet(23, 18, 4, Chips::TOP, false, true, "center", "top");
    bet.drawCenteredInBox(999.5, 100, 50);
    EXPECT_EQ(bet.labelText(), "999.50");
    EXPECT_TRUE(bet.labelVisible());
    // Label 60 + 10 margin wide, 16 + 3 high; the stack is 6 columns, 23 high.
    EXPECT_EQ(bet.labelWidth(), 70);
    // The box takes the wider of label and stack: six columns of 23 make 138 against 70. Centred
    // on 100, its left edge is at 31.
    EXPECT_EQ(bet.width(), 138);
    EXPECT_EQ(bet.height(), 19 + bet.stackHeight());
    EXPECT_EQ(bet.x(), 100 - 138 / 2.0);
    EXPECT_EQ(bet.y(), 50);
    // With the label on top, the stack begins below the label's 19 units.
    EXPECT_EQ(bet.stackY(), 19);

    bet.drawCenteredInBox(1234.5, 0, 0);
    EXPECT_EQ(bet.labelText(), "1,234.50");

    // A "right" and "middle" anchor puts the box's right edge on the given x and its vertical
    // middle on the given y. The stack starts where the label on the left ends.
    Chips left(23, 18, 4, Chips::LEFT, false, false, "right", "middle");
    left.drawCenteredInBox(5, 200, 100);
    EXPECT_EQ(left.x() + left.width(), 200);
    EXPECT_EQ(left.y() + left.height() / 2, 100);
    EXPECT_EQ(left.stackX(), left.labelWidth());

    // With no chips and no label the box shrinks to nothing and sits on the given point.
    Chips none(23, 18, 4, Chips::TOP, false, true, "center", "bottom");
    none.drawCenteredInBox(0, 40, 40);
    EXPECT_FALSE(none.labelVisible());
    EXPECT_EQ(none.width(), 0);
    EXPECT_EQ(none.x(), 40);
    EXPECT_EQ(none.y(), 40);
}

// Every bet draws every box again: a box whose amount stays keeps its chips, and
// one that also stays in place announces nothing at all.
TEST_F(ChipsBox, OnlyANewAmountLaysTheChipsOutAgain)
{
    Chips bet(23, 18, 4, Chips::TOP, false, true, "center", "top");
    // drawn reports a change of amount or place, stackChanged only a new chip layout.
    QSignalSpy drawn(&bet, &Chips::drawn);
    QSignalSpy stack(&bet, &Chips::stackChanged);
    bet.drawCenteredInBox(12, 100, 50);
    EXPECT_EQ(drawn.count(), 1);
    EXPECT_EQ(stack.count(), 1);
    const auto chips = bet.stackLayout().chips.size();

    bet.drawCenteredInBox(12, 100, 50); // the same bet, drawn again
    EXPECT_EQ(drawn.count(), 1);
    EXPECT_EQ(stack.count(), 1);

    bet.drawCenteredInBox(12, 140, 50); // moved
    EXPECT_EQ(drawn.count(), 2);
    EXPECT_EQ(stack.count(), 1);
    // 12 is two 5s and two 1s, so two columns 46 wide, against 30 for the label. The left edge
    // moves to 140 - 23 = 117.
    EXPECT_EQ(bet.x(), 140 - bet.width() / 2);
    EXPECT_EQ(bet.stackLayout().chips.size(), chips);

    bet.drawCenteredInBox(0, 140, 50); // taken in
    EXPECT_EQ(stack.count(), 2);
    EXPECT_FALSE(bet.labelVisible());
    EXPECT_TRUE(bet.stackLayout().chips.isEmpty());
    // The comparison is with the last amount drawn, here 0, so the earlier 12 has to be laid out
    // again.
    bet.drawCenteredInBox(12, 140, 50);
    EXPECT_EQ(stack.count(), 3);
    EXPECT_EQ(bet.labelText(), "12");
    EXPECT_EQ(bet.stackLayout().chips.size(), chips);
}

TEST_F(ChipsBox, PotLabelUsesThePotText)
{
    // The flag selects the localised pot text around the same number format: two decimals for a
    // fractional amount, none for a whole one.
    EXPECT_EQ(Chips::labelFor(1234.5, true), "Pot: 1,234.50");
    EXPECT_EQ(Chips::labelFor(12, false), "12");
}

} // namespace
