#pragma once

#include <QList>
#include <QPointF>
#include <QSizeF>

namespace felt {

// The geometry of a table in design pixels of one 892 x 485 area. A fresh
// instance holds all ten positions and nine pots; applyMasks shortens the
// lists in place to the positions a table of a given size uses.
class TableConfig {
public:
    static constexpr int POSITIONS = 10;
    static constexpr int POTS = 9;
    static constexpr double MARGIN = 10;

    QSizeF viewSize{892, 485};
    QSizeF tableSize{700, 350};
    QPointF tablePosition{96, 69};
    QSizeF cardSizeTable{49, 71};
    QSizeF cardSizeSeat{49, 71};
    QSizeF dealerButtonSize{23, 20};
    QSizeF chipSize{23, 18};
    double chipHeightOverlap = 4;

    QList<QPointF> communityCards;
    QList<QPointF> seats;
    QList<QPointF> chips;
    QList<QPointF> dealerButtons;
    QList<QPointF> pots;
    // Kept beside the seat list: the design position (0..9) behind each entry
    // and whether its panel has the avatar on the left.
    QList<int> seatPositions;
    QList<bool> seatLeftOrientation;

    static TableConfig getTableConfig();

    // The design positions a table of that many seats uses, in seat order;
    // empty for a size outside 2..10 (no mask applies then).
    static QList<int> positionsUsed(int maxTablePlayers);
    // The position where a fast-fold hero is drawn, -1 when no mask applies.
    static int heroSpot(int maxTablePlayers);
    // How many pots a table of that size keeps (all nine when no mask applies).
    static int potsKept(int maxTablePlayers);
    // Whether pot k hangs from its spot (top edge at the spot) or stands on it.
    static bool isPotAnchoredTop(int potIndex) { return potIndex == 0; }
    static bool isLeftOrientedPosition(int position) { return position >= 5; }

    void applyMasks(int maxTablePlayers);

    // Face-down (table) and face-up (seat) hole-card spots; both are the same
    // point. A card index without a spot gives (0, 0).
    QPointF getTableCardPos(int seatIndex, int cardIndex, int numberOfCards, bool leftOrientation) const;
    QPointF getSeatCardPos(int seatIndex, int cardIndex, int numberOfCards, bool leftOrientation) const
    {
        return getTableCardPos(seatIndex, cardIndex, numberOfCards, leftOrientation);
    }

    // The uniform scale that fits the design area into width x height.
    static double scaleFor(double width, double height);
};

} // namespace felt
