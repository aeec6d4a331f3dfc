// How a table screen shares a phone's stage: the shapes, the slim header and
// where the bet panel goes over the felt of a phone held sideways, for a hero
// at every seat of every table size.
#include "view/table/PokerTableContainer.h"
#include "view/table/TableStage.h"

#include <gtest/gtest.h>

#include <QList>
#include <QPointF>
#include <QRectF>

using namespace felt;

namespace {

// The ten seat positions of the design area and the positions each table size uses.
const QPointF kSeats[10] = { { 454, 31 }, { 683, 108 }, { 686, 229 }, { 683, 350 }, { 454, 408 },
    { 233, 408 }, { 3, 350 }, { 0, 229 }, { 4, 108 }, { 233, 30 } };
const QList<int> kUsed[11] = { {}, {}, { 2, 7 }, { 2, 4, 7 }, { 1, 3, 6, 8 }, { 1, 3, 4, 6, 8 },
    { 0, 2, 4, 5, 7, 9 }, { 0, 1, 3, 4, 5, 7, 9 }, { 0, 1, 3, 4, 5, 6, 8, 9 }, { 0, 1, 3, 4, 5, 6, 7, 8, 9 },
    { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 } };

// A seat's panel (206 x 77) and its two hole cards (49 x 71, 30 above the
// panel, at +78 and +111, or 30 less on a right-oriented seat).
QRectF heroDesignArea(int position)
{
    const QPointF s = kSeats[position];
    const double shift = position >= 5 ? 0 : -30;
    QRectF r(s, QSizeF(206, 77));
    for (double dx : { 78.0, 111.0 })
        r |= QRectF(s.x() + dx + shift, s.y() - 30, 49, 71);
    return r;
}

} // namespace

TEST(TableStage, ShapesAndHeaders)
{
    struct Case {
        double w, h;
        bool tablet;
        int shape;
        double header;
    } const cases[] = {
        { 640, 360, false, TableStage::PhoneLandscape, 40 },
        { 915, 412, false, TableStage::PhoneLandscape, 40 },
        { 360, 640, false, TableStage::PhoneUpright, 46 },
        { 412, 915, false, TableStage::PhoneUpright, 46 },
        { 800, 1280, true, TableStage::Tablet, 46 },
        { 1280, 800, true, TableStage::Tablet, 46 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        const int shape = TableStage::shape(c.w, c.h, c.tablet);
        EXPECT_EQ(shape, c.shape);
        EXPECT_EQ(TableStage::headerHeight(shape), c.header);
    }
}

// The felt of a phone held sideways takes everything below the slim header:
// drawn at 0.60 and more at 640 x 360 and 0.72 and more at 915 x 412. On every
// phone the bet panel keeps its buttons (54 design pixels tall) a finger's
// height, its smallest texts (13) at 10 px and its small buttons' touch areas
// (40) at 32, and narrows its buttons to the room it is given.
TEST(TableStage, PhonePanelScaleAndWidth)
{
    struct Case {
        double w, h;
        bool sideways;
        double leastFeltScale;
    } const cases[] = { { 640, 360, true, 0.60 }, { 915, 412, true, 0.72 }, { 360, 640, false, 0 },
        { 412, 915, false, 0 }, { 320, 568, false, 0 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        const double feltHeight = c.h - 40;
        if (c.sideways) {
            EXPECT_GE(std::min((c.w - 10) / 892, (feltHeight - 10) / 485), c.leastFeltScale);
        }
        const double scale = c.sideways ? TableStage::overlayPanelScale(feltHeight) : TableStage::uprightPanelScale(c.w);
        const double room = c.sideways ? c.w / 2 - 12 : c.w - 20;
        const double width = TableStage::panelWidthFor(room, scale);
        EXPECT_LE(scale, 1);
        EXPECT_GE(54 * scale, 36);
        EXPECT_GE(13 * scale, 10);
        EXPECT_GE(40 * scale, 32);
        EXPECT_LE(width, 420);
        EXPECT_GE((width - 20) / 3 * scale, 44) << "each betting button";
        EXPECT_LE(width * scale, room + 0.01) << "the panel keeps to its room";
    }
    // A tall felt: the panel as designed.
    EXPECT_EQ(TableStage::overlayPanelScale(800), 1);
    EXPECT_EQ(TableStage::panelWidthFor(1000, 1), 420);
}

// The bet spots of the ten positions (a bet of five figures hangs from its
// spot, about 56 x 44 with its label) and the board's five cards.
const QPointF kBets[10] = { { 530, 120 }, { 658, 183 }, { 636, 247 }, { 658, 311 }, { 530, 332 },
    { 363, 332 }, { 233, 311 }, { 256, 247 }, { 233, 183 }, { 363, 120 } };
const QRectF kBoard(322, 209, 249, 71);

// The pieces of the panel as a phone held sideways draws them (at 0.8): three
// betting buttons, the sizing plate wide (with the time bank and the amount)
// or narrow, and the time bank.
TableStage::OverlayPieces sidewaysPieces()
{
    TableStage::OverlayPieces p;
    p.buttons = 3;
    p.leastButton = 52;
    p.mostButton = 105.6;
    p.buttonGap = 6;
    p.leastHeight = 36;
    p.mostHeight = 43.2;
    p.wideSizing = QSizeF(330, 75);
    p.narrowSizing = QSizeF(158, 75);
    p.timebank = QSizeF(100, 22.4);
    return p;
}

// Wherever the hero sits, at whatever table size, the panel's pieces lie on
// the stage below the header, apart from each other and clear of the hero.
// At the nine-seat table with the hero at the bottom (as the table sweep plays
// it) they also cover nothing of the other players' seats, cards and bets or
// the board, on both phones; the betting row then lies in the bottom-right
// corner under the thumb.
TEST(TableStage, SidewaysPiecesKeepClearOfTheHeroAndWhereThereIsRoomOfEveryone)
{
    for (const QSizeF stage : { QSizeF(640, 360), QSizeF(915, 412) }) {
        const QRectF felt(0, 40, stage.width(), stage.height() - 40);
        const double s = std::min((felt.width() - 10) / 892, (felt.height() - 10) / 485);
        const auto toScreen = [&](const QRectF& d) {
            return QRectF(felt.center().x() + (d.x() - 446) * s, felt.center().y() + (d.y() - 242.5) * s,
                d.width() * s, d.height() * s);
        };
        const QRectF area(6, 44, stage.width() - 12, stage.height() - 47);
        for (int seats = 2; seats <= 10; ++seats) {
            for (int position : kUsed[seats]) {
                SCOPED_TRACE(testing::Message() << stage.width() << "x" << stage.height() << ", " << seats
                                                << " seats, hero at position " << position);
                const QRectF hero = toScreen(heroDesignArea(position));
                QList<QRectF> others { toScreen(kBoard) };
                for (int other : kUsed[seats])
                    if (other != position) {
                        others.append(toScreen(heroDesignArea(other)));
                        others.append(toScreen(QRectF(kBets[other].x() - 28, kBets[other].y() - 4, 56, 44)));
                    }
                const TableStage::OverlayPlacement o = TableStage::placeOverFelt(area, sidewaysPieces(), hero, others);
                QList<QRectF> pieces { o.row, o.sizing };
                if (!o.wideSizing)
                    pieces.append(o.timebank);
                for (qsizetype i = 0; i < pieces.size(); ++i) {
                    EXPECT_TRUE(area.adjusted(-0.01, -0.01, 0.01, 0.01).contains(pieces[i])) << "piece " << i;
                    EXPECT_FALSE(pieces[i].intersects(hero)) << "piece " << i;
                    for (qsizetype j = i + 1; j < pieces.size(); ++j)
                        EXPECT_FALSE(pieces[i].intersects(pieces[j])) << "pieces " << i << " and " << j;
                }
                EXPECT_GE(o.buttonWidth, 52);
                EXPECT_GE(o.buttonHeight, 36);
                if (seats == 9 && position == 4) {
                    EXPECT_EQ(o.covered, 0);
                    EXPECT_NEAR(o.row.right(), area.right(), 0.01);
                    EXPECT_NEAR(o.row.bottom(), area.bottom(), 0.01);
                }
            }
        }
    }
}

// With nothing to keep clear the row takes the corner with its widest
// buttons, and the wide sizing plate stands right above it.
TEST(TableStage, AnEmptyFeltGetsTheWidestRowInTheCornerAndTheWidePlateAboveIt)
{
    const QRectF area(6, 44, 628, 313);
    const TableStage::OverlayPlacement o = TableStage::placeOverFelt(area, sidewaysPieces(), QRectF(), {});
    EXPECT_EQ(o.buttonWidth, 105.6);
    EXPECT_EQ(o.buttonHeight, 43.2);
    EXPECT_EQ(o.row, QRectF(area.right() - 3 * 105.6 - 12, area.bottom() - 43.2, 3 * 105.6 + 12, 43.2));
    EXPECT_TRUE(o.wideSizing);
    EXPECT_EQ(o.sizing, QRectF(area.right() - 330, o.row.top() - 6 - 75, 330, 75));
    EXPECT_EQ(o.covered, 0);
}

// What a seat covers, as the placement reads it from the canvas: the panel
// and the hole cards' spots of the table's size.
TEST(TableStage, SeatAreaIsThePanelAndItsHoleCards)
{
    PokerTableContainer six;
    six.setIsInit(true);
    six.setup(6, 2, PokerTableContainer::Callback());
    six.build(902, 495);
    // Seat 3 of six is position 5: (233, 408), left-oriented, cards at +78 and +111.
    EXPECT_EQ(six.seatArea(3), QRectF(233, 378, 206, 107));
    // Seat 0 is position 0: (454, 31), right-oriented, cards at +48 and +81.
    EXPECT_EQ(six.seatArea(0), QRectF(454, 1, 206, 107));
    EXPECT_TRUE(six.seatArea(6).isEmpty());
    EXPECT_TRUE(six.seatArea(-1).isEmpty());

    PokerTableContainer omaha;
    omaha.setIsInit(true);
    omaha.setup(10, 4, PokerTableContainer::Callback());
    omaha.build(902, 495);
    // Position 9 (233, 30), four cards from +60 to +132 wide.
    EXPECT_EQ(omaha.seatArea(9), QRectF(233, 0, 206, 107));
    EXPECT_EQ(omaha.seatArea(4), QRectF(454, 378, 206, 107));
}
