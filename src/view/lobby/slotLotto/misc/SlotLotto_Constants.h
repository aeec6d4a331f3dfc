/*
 * Compile-time sizes, colours and the match row's marker number, kept in one struct so that the
 * board, its rows and its inputs share the same values.
 */
#pragma once

#include <QtGlobal>

namespace felt {

// The look constants of the lottery board, its lines and its inputs.
struct SlotLotto_Constants {
    static constexpr double TABLET_MAX_HEIGHT_PERCENTAGE = 0.6;
    static constexpr int MATCH_LABEL_SIZE = 45;
    static constexpr int LINE_LABEL_SIZE = 55;
    static constexpr quint32 BACKGROUND_COLOR = 0x00240A;
    static constexpr quint32 BORDER_COLOR = 0xEAE9EB;
    static constexpr int BORDER_SIZE = 3;
    static constexpr int BORDER_SIZE_MATCH = 6;
    static constexpr quint32 GREENISH_YELLOW = 0xE4E46B;
    static constexpr quint32 COLOR_ENTER_BET = 0xFFC400;
    static constexpr quint32 COLOR_MATCH = 0xFF9326;
    static constexpr quint32 COLOR_HAND_BONUS = 0xFF0000;
    // Lies far above the wager lines' numbers, which start at 1, so CardGroup::setup can tell the
    // match row by this value alone.
    static constexpr qint32 MATCH_LINE = 100000;
    static constexpr int GAP_CELL = 6;
    static constexpr quint32 LINE_NUMBER_COLOR = 0x218F61;
};

} // namespace felt
