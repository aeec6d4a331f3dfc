/*
 * Clears a seat in place, so the same object can be filled again for the next player.
 */
#include "models/SeatModel.h"

namespace felt {

void SeatModel::resetSeat()
{
    // Leaves no nickname at all, which differs from the empty text a new seat starts with.
    nickname.reset();
    chips = 0;
    money = 0;
    // The same value the cards of a new seat hold.
    card1 = card2 = card3 = card4 = -2;
    isHasCards = false;
    isPlayerSeatedHere = false;
    isCardsExposed = false;
    avatar.reset();
    actionID = action_NONE;
    premoveOptions.reset();
    isSittingIn = false;
    isFolded = false;
    subBetMove = -1;
    isLeaveAfterHand = false;
    isSittingOutAfterHand = false;
    isWaitForBB = false;
    isAutoPostBlinds = false;
    isMuckLosingHand = false;
    isFastFoldEnabled = false;
    isAutoTopOff = false;
    isShowWinningHand = false;
    isHeroFoldedCards = false;
    isTourneyTimedOutSoFolding = false;
}

} // namespace felt
