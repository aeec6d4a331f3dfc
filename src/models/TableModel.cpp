/*
 * Creates a table's seats, resets its state at two depths and answers seat and timer questions.
 * resetBoard drops cards, chips, pots and the turn but keeps blinds, button and hero seat, while
 * clearBoard resets those and the hand numbers too. Both change the seat records in place, so a
 * pointer from seatAt stays valid.
 */
#include "models/TableModel.h"

#include "models/TableClock.h"

#include <algorithm>

namespace felt {

TableModel::TableModel(const QString& ipPort, int roomType, int room, int gameType, int gameTourney, int table,
                       int maxPlayers, int cardsDealtIn)
    : roomTypeID(roomType)
    , roomID(room)
    , gameTypeID(gameType)
    , gameTourneyID(gameTourney)
    , tableID(table)
    , maxTablePlayers(std::clamp(maxPlayers, MIN_TABLE_PLAYERS, MAX_TABLE_PLAYERS))
    , numberOfCardsDealtIn(cardsDealtIn)
    , IP_Port(ipPort)
{
    // Counts to the clamped member, not the argument: maxPlayers 12 gives 10 seats, and 1 gives 2.
    seats.reserve(maxTablePlayers);
    for (int i = 0; i < maxTablePlayers; ++i)
        seats.append(std::make_shared<SeatModel>());
}

int TableModel::getSeatIndex(const SeatModel* seat) const
{
    for (int i = 0; i < seats.size(); ++i) {
        // Matches by address, so a copy with equal contents is not found.
        if (seats[i].get() == seat)
            return i;
    }
    return -1;
}

SeatModel* TableModel::seatAt(int seat) const
{
    return isSeatIndex(seat) ? seats[seat].get() : nullptr;
}

void TableModel::resetBoard()
{
    for (const auto& s : seats) {
        s->chips = 0;
        // Hole cards go to -2 because -1 would show a face-down card; on the board -1 means not
        // dealt.
        s->card1 = s->card2 = s->card3 = s->card4 = -2;
        s->isHasCards = false;
        s->isCardsExposed = false;
        s->isHeroFoldedCards = false;
    }
    flopCard1 = flopCard2 = flopCard3 = flopCard4 = flopCard5 = -1;
    pot = 0;
    pots = {};
    timeWhenTurnEnds = 0;
    bettingRound = -1;
    seatsTurn = -1;
}

void TableModel::clearBoard()
{
    for (const auto& s : seats)
        s->resetSeat();
    flopCard1 = flopCard2 = flopCard3 = flopCard4 = flopCard5 = -1;
    rake = antesPot = pot = currentBet = sb = bb = 0;
    pots = {};
    timeWhenTurnEnds = 0;
    bettingRound = seatsTurn = dealerButtonSeat = bigBlindSeat = smallBlindSeat = heroSeat = -1;
    handNumberCurrent = handNumberPrevious = 0;
    ads_isAdsBeingShown = false;
    ads_timeWhenNextHandBegins = 0;
}

double TableModel::getRemainingSecondsForTurn() const
{
    // A turn ending at 15000 gives 2.5 when the clock reads 12500, and 0 once it has passed or was
    // never set.
    return std::max(0.0, (timeWhenTurnEnds - TableClock::nowMs()) / 1000.0);
}

double TableModel::getRemainingTimeBeforeNextHandMS() const
{
    return std::max(0.0, ads_timeWhenNextHandBegins - TableClock::nowMs());
}

bool TableModel::roomAtTable() const
{
    const auto seated = std::count_if(seats.begin(), seats.end(), [](const auto& s) { return s->isPlayerSeatedHere; });
    return seated < maxTablePlayers;
}

} // namespace felt
