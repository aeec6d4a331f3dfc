#pragma once

#include <QList>
#include <QRectF>
#include <QString>

#include <array>

namespace felt {

// An amount broken into denomination chips and laid out in columns, largest
// denomination on the left, each column growing upwards.
class ChipStack {
public:
    static constexpr int DENOMINATIONS = 18;
    // Chips drawn per column at most; the count behind it stays exact.
    static constexpr int MAX_CHIPS_PER_COLUMN = 20;

    struct Denomination {
        qint64 cents;
        const char* texture;
    };
    // Ascending, index = the chip's index.
    static const std::array<Denomination, DENOMINATIONS>& chipsArray();
    // The value of chip k in currency units.
    static double chipValue(int index);
    static QString chipTexture(int index);
    // The colour the felt draws a chip of that index in (0xRRGGBB).
    static quint32 chipColor(int index);

    // Counts per denomination index, taken greedily from the largest, in whole
    // hundredths. Nothing for 0, a negative or a non-finite amount.
    static std::array<qint64, DENOMINATIONS> chipsSimplified(double amount);

    struct PlacedChip {
        int index; // denomination index
        double x;
        double y;
    };
    struct Layout {
        double width = 0;
        double height = 0;
        QList<PlacedChip> chips; // bottom chip of each column first, drawing order
    };
    static Layout layout(double amount, double chipWidth, double chipHeight, double chipHeightOverlap);
};

} // namespace felt
