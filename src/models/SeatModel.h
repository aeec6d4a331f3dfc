#pragma once

#include "models/PremoveOptions.h"

#include <QString>

#include <optional>

namespace felt {

// The client's copy of one seat of an open table.
struct SeatModel {
    static constexpr int action_NONE = -1;
    static constexpr int action_CHECK = 0;
    static constexpr int action_CALL = 1;
    static constexpr int action_BET = 2;
    static constexpr int action_RAISE = 3;
    static constexpr int action_FOLD = 4;
    static constexpr int action_ALLIN = 5;
    static constexpr int action_POST_BB = 6;
    static constexpr int action_POST_SB = 7;
    static constexpr int action_ANTE = 8;
    static constexpr int action_TIMEBANK = 9;

    double chips = 0; // in front of the seat this betting round
    bool isAllIn = false;
    double money = 0; // the stack
    bool isPlayerSeatedHere = false;
    bool isCardsExposed = false;
    bool isHasCards = false;
    bool isSittingIn = false;
    bool isLeaveAfterHand = false;
    bool isSittingOutAfterHand = false;
    bool isWaitForBB = false;
    bool isAutoPostBlinds = false;
    bool isMuckLosingHand = false;
    bool isAutoTopOff = false;
    bool isShowWinningHand = false;
    int card1 = -2;
    int card2 = -2;
    int card3 = -2;
    int card4 = -2;
    std::optional<QString> avatar;
    int actionID = action_NONE;
    int subBetMove = -1;
    bool isFolded = false;
    bool isFastFoldEnabled = false;
    bool isHeroFoldedCards = false;
    bool isTourneyTimedOutSoFolding = false;
    std::optional<QString> nickname = QString(); // the empty text until a reset makes it none
    PremoveOptions premoveOptions;

    // Empties the seat: a player left, or a snapshot did not list it.
    void resetSeat();
};

} // namespace felt
