/*
 * Converts between card indexes 0..51 and two-character texts; getString alone defines the text
 * format, and getIndex searches through its results.
 */
#include "constants/CardConstants.h"

namespace felt {

namespace {
constexpr char kRanks[] = "23456789TJQKA";
constexpr char kSuits[] = "cdhs";
} // namespace

int CardConstants::getRank(int index)
{
    return index % NUM_RANKS;
}

int CardConstants::getSuit(int index)
{
    return index / NUM_RANKS;
}

QString CardConstants::getString(int index)
{
    const int rank = getRank(index);
    const int suit = getSuit(index);
    // Both parts need the check: -13 has rank 0 but suit -1, and 52 has rank 0 but suit 4.
    if (rank < 0 || rank >= NUM_RANKS || suit < 0 || suit >= NUM_SUITS)
        return QString();
    const char text[2] = {kRanks[rank], kSuits[suit]};
    return QString::fromLatin1(text, 2);
}

int CardConstants::getIndex(const QString& text)
{
    if (text.size() != 2)
        return -1;
    for (int i = 0; i < NUM_CARDS; ++i) {
        if (getString(i) == text)
            return i;
    }
    return -1;
}

} // namespace felt
