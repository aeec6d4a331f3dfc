/*
 * Turns an amount of money into chips with positions. chipsSimplified() splits the amount into
 * counts per denomination, and layout() gives each denomination in use a column and places its
 * chips. Value, texture and colour are looked up by the same index, so the denomination and colour
 * tables must keep the same order and length.
 */
#include "view/table/chips/ChipStack.h"

#include <algorithm>
#include <cmath>

namespace felt {

const std::array<ChipStack::Denomination, ChipStack::DENOMINATIONS>& ChipStack::chipsArray()
{
    // Values must rise from row to row, because chipsSimplified() walks from the end to take the
    // largest first. The 1 cent row makes sure that nothing is left over.
    static const std::array<Denomination, DENOMINATIONS> table{{
        {1, "chipYellow"},
        {5, "chipPastelViolet"},
        {10, "chipPastelGreen"},
        {25, "chipPastelPink"},
        {50, "chipPastelBlue"},
        {100, "chipBlue"},
        {500, "chipRed"},
        {2500, "chipGreen"},
        {10000, "chipBlack"},
        {50000, "chipPink"},
        {100000, "chipOrange"},
        {500000, "chipTeal"},
        {2500000, "chipPurple"},
        {10000000, "chipBrown"},
        {50000000, "chipGray"},
        {100000000, "chipGray"},
        {1000000000, "chipGray"},
        {10000000000, "chipGray"},
    }};
    return table;
}

double ChipStack::chipValue(int index)
{
    if (index < 0 || index >= DENOMINATIONS)
        return 0;
    return double(chipsArray()[size_t(index)].cents) / 100.0;
}

QString ChipStack::chipTexture(int index)
{
    if (index < 0 || index >= DENOMINATIONS)
        return {};
    return QString::fromLatin1(chipsArray()[size_t(index)].texture);
}

quint32 ChipStack::chipColor(int index)
{
    // One colour per texture; the four largest share the grey.
    static constexpr quint32 colors[DENOMINATIONS] = {0xF2C21B, 0xB9A3E3, 0x9FD8A8, 0xF3A6C0, 0x9CC9F0, 0x1F5FBF,
        0xC62828, 0x2E7D32, 0x262626, 0xE0409A, 0xEF7D1A, 0x00897B, 0x6A1B9A, 0x6D4C41, 0x8E8E8E, 0x8E8E8E, 0x8E8E8E,
        0x8E8E8E};
    if (index < 0 || index >= DENOMINATIONS)
        return 0x8E8E8E;
    return colors[index];
}

std::array<qint64, ChipStack::DENOMINATIONS> ChipStack::chipsSimplified(double amount)
{
    std::array<qint64, DENOMINATIONS> counts{};
    // NaN, infinity, zero and negative amounts give all-zero counts, which layout() turns into an
    // empty result.
    if (!std::isfinite(amount) || amount <= 0)
        return counts;
    // Far beyond any stake; keeps the cents inside 64 bits.
    static constexpr double MAX_CENTS = 9.0e17;
    // Rounding comes before the cast because 0.29 * 100 is slightly under 29 in binary and would
    // be cut to 28 cents.
    const double cents = std::min(std::round(amount * 100.0), MAX_CENTS);
    qint64 rest = qint64(cents);
    // For 7.80 the rest starts at 780 and gives one 500, two 100, one 50, one 25 and one 5.
    for (int i = DENOMINATIONS - 1; i >= 0 && rest > 0; --i) {
        const qint64 d = chipsArray()[size_t(i)].cents;
        counts[size_t(i)] = rest / d;
        rest %= d;
    }
    return counts;
}

ChipStack::Layout ChipStack::layout(double amount, double chipWidth, double chipHeight, double overlap)
{
    Layout out;
    const auto counts = chipsSimplified(amount);
    int columns = 0;
    qint64 tallest = 0;
    for (qint64 c : counts) {
        if (c > 0) {
            ++columns;
            // Capped as in the placing loop below, so the height fits the chips that are really
            // drawn.
            tallest = std::max<qint64>(tallest, std::min<qint64>(c, MAX_CHIPS_PER_COLUMN));
        }
    }
    if (columns == 0)
        return out;
    out.width = std::floor(chipWidth * columns);
    // overlap is the step from one chip to the next, not the hidden part. Three chips 20 high with
    // a step of 4 need 20 + 4 * 2 = 28.
    out.height = std::floor(tallest == 1 ? chipHeight : chipHeight + overlap * double(tallest - 1));
    int column = 0;
    for (int i = DENOMINATIONS - 1; i >= 0; --i) {
        const qint64 n = std::min<qint64>(counts[size_t(i)], MAX_CHIPS_PER_COLUMN);
        if (n <= 0)
            continue;
        // k = 0 is the bottom chip. In that example the tops lie at 8, 4 and 0; shorter columns
        // start from the same 8, so all columns share one base line.
        for (qint64 k = 0; k < n; ++k)
            out.chips.append({i, chipWidth * column, out.height - chipHeight - overlap * double(k)});
        // Moves on only after a denomination that has chips, so columns stand without gaps, the
        // largest value at the left.
        ++column;
    }
    return out;
}

} // namespace felt
