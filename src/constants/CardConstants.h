#pragma once

#include <QString>

namespace felt {

// A card is suit * 13 + rank (0..51); its text is the rank letter then the
// suit letter, e.g. "Ah" (38). Hands as text are card texts joined together.
class CardConstants {
public:
    CardConstants() = delete;

    static constexpr int CLUBS = 0;
    static constexpr int DIAMONDS = 1;
    static constexpr int HEARTS = 2;
    static constexpr int SPADES = 3;

    static constexpr int TWO = 0;
    static constexpr int THREE = 1;
    static constexpr int FOUR = 2;
    static constexpr int FIVE = 3;
    static constexpr int SIX = 4;
    static constexpr int SEVEN = 5;
    static constexpr int EIGHT = 6;
    static constexpr int NINE = 7;
    static constexpr int TEN = 8;
    static constexpr int JACK = 9;
    static constexpr int QUEEN = 10;
    static constexpr int KING = 11;
    static constexpr int ACE = 12;

    static constexpr int NUM_SUITS = 4;
    static constexpr int NUM_RANKS = 13;
    static constexpr int NUM_CARDS = NUM_SUITS * NUM_RANKS;

    static constexpr int _2C = 0, _3C = 1, _4C = 2, _5C = 3, _6C = 4, _7C = 5, _8C = 6, _9C = 7, _TC = 8, _JC = 9,
                         _QC = 10, _KC = 11, _AC = 12;
    static constexpr int _2D = 13, _3D = 14, _4D = 15, _5D = 16, _6D = 17, _7D = 18, _8D = 19, _9D = 20, _TD = 21,
                         _JD = 22, _QD = 23, _KD = 24, _AD = 25;
    static constexpr int _2H = 26, _3H = 27, _4H = 28, _5H = 29, _6H = 30, _7H = 31, _8H = 32, _9H = 33, _TH = 34,
                         _JH = 35, _QH = 36, _KH = 37, _AH = 38;
    static constexpr int _2S = 39, _3S = 40, _4S = 41, _5S = 42, _6S = 43, _7S = 44, _8S = 45, _9S = 46, _TS = 47,
                         _JS = 48, _QS = 49, _KS = 50, _AS = 51;

    // Remainder with the sign of the index (truncating division).
    static int getRank(int index);
    // Index / 13, truncated toward zero.
    static int getSuit(int index);
    // The card text; a null QString (isNull()) for any index outside 0..51.
    static QString getString(int index);
    // The index whose text equals the given one exactly (case included); -1 when none.
    static int getIndex(const QString& text);
};

} // namespace felt
