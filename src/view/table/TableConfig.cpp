/*
 * Builds the layout for all ten design positions, then cuts it down to those a table of a given
 * size uses. getTableConfig fills parallel lists in which entry p belongs to design position p.
 * applyMasks filters them with one positionsUsed list, so they stay aligned; from then on an index
 * counts the seats in use, and seatPositions leads back to the design position. The pots are not
 * tied to seats and are simply cut to a length.
 */
#include "view/table/TableConfig.h"

#include <algorithm>

namespace felt {

TableConfig TableConfig::getTableConfig()
{
    TableConfig c;
    c.communityCards = {{322, 209}, {372, 209}, {422, 209}, {472, 209}, {522, 209}};
    c.seats = {{454, 31}, {683, 108}, {686, 229}, {683, 350}, {454, 408},
        {233, 408}, {3, 350}, {0, 229}, {4, 108}, {233, 30}};
    c.chips = {{530, 120}, {658, 183}, {636, 247}, {658, 311}, {530, 332},
        {363, 332}, {233, 311}, {256, 247}, {233, 183}, {363, 120}};
    c.dealerButtons = {{618, 105}, {683, 172}, {683, 292}, {657, 360}, {618, 373},
        {268, 373}, {212, 360}, {186, 292}, {187, 172}, {251, 105}};
    c.pots = {{447, 283}, {447, 205}, {314, 318}, {580, 318}, {242, 165},
        {652, 165}, {338, 341}, {556, 341}, {447, 151}};
    for (int p = 0; p < POSITIONS; ++p) {
        c.seatPositions.append(p);
        c.seatLeftOrientation.append(isLeftOrientedPosition(p));
    }
    return c;
}

QList<int> TableConfig::positionsUsed(int n)
{
    switch (n) {
    case 2: return {2, 7};
    case 3: return {2, 4, 7};
    case 4: return {1, 3, 6, 8};
    case 5: return {1, 3, 4, 6, 8};
    case 6: return {0, 2, 4, 5, 7, 9};
    case 7: return {0, 1, 3, 4, 5, 7, 9};
    case 8: return {0, 1, 3, 4, 5, 6, 8, 9};
    case 9: return {0, 1, 3, 4, 5, 6, 7, 8, 9};
    case 10: return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    default: return {};
    }
}

// The result is a design position, not an index into the masked lists: for 4 seats, position 3 is
// entry 1 of {1, 3, 6, 8}.
int TableConfig::heroSpot(int n)
{
    switch (n) {
    case 2: return 2;
    case 4: return 3;
    default: return (n >= 3 && n <= 10) ? 4 : -1;
    }
}

// Sizes 2 to 8 keep one pot per seat, 9 keeps 8, and 10 keeps min(10, 8) + 1 = 9.
int TableConfig::potsKept(int n)
{
    if (n < 2 || n > 10)
        return POTS;
    return std::min(n, 8) + (n == 10 ? 1 : 0);
}

namespace {
template <class T>
QList<T> pick(const QList<T>& list, const QList<int>& used)
{
    QList<T> out;
    for (int p : used)
        if (p >= 0 && p < list.size())
            out.append(list.at(p));
    return out;
}
} // namespace

// Needs the full lists, because positionsUsed gives indexes into them. On lists already cut to two
// entries, size 2 would look for 2 and 7 and keep nothing.
void TableConfig::applyMasks(int n)
{
    const QList<int> used = positionsUsed(n);
    if (used.isEmpty())
        return;
    seats = pick(seats, used);
    chips = pick(chips, used);
    dealerButtons = pick(dealerButtons, used);
    seatPositions = pick(seatPositions, used);
    seatLeftOrientation = pick(seatLeftOrientation, used);
    pots = pots.mid(0, potsKept(n));
}

QPointF TableConfig::getTableCardPos(int seatIndex, int cardIndex, int numberOfCards, bool leftOrientation) const
{
    if (seatIndex < 0 || seatIndex >= seats.size())
        return {0, 0};
    const QPointF s = seats.at(seatIndex);
    double dx = 0;
    if (numberOfCards == 2) {
        static constexpr double two[] = {78, 111};
        if (cardIndex < 0 || cardIndex > 1)
            return {0, 0};
        dx = two[cardIndex];
    } else {
        static constexpr double four[] = {60, 84, 108, 132};
        if (cardIndex < 0 || cardIndex > 3)
            return {0, 0};
        dx = four[cardIndex];
    }
    // Seat (454, 31), first of two cards, not left-oriented: 78 - 30 = 48, so the card goes to
    // (502, 1).
    if (!leftOrientation)
        dx -= 30;
    return {s.x() + dx, s.y() - 30};
}

// The tighter side decides: 1794 x 495 gives min(1784 / 892, 485 / 485) = min(2, 1) = 1.
double TableConfig::scaleFor(double width, double height)
{
    const TableConfig c;
    return std::min((width - MARGIN) / c.viewSize.width(), (height - MARGIN) / c.viewSize.height());
}

} // namespace felt
