#pragma once

#include <QString>

namespace felt {

// An entry refused for lack of gold.
struct InsufficientGoldTourneyResponse {
    qint32 tournamentTypeID = 0;
    qint32 tournamentID = 0;
    qint32 gameTypeID = 0;
    qint32 roomTypeID = 0;
    qint32 roomID = 0;
    // Money in whole units: what the entry costs, and what the player has.
    double gold = 0;
    double hisAvailableGold = 0;

    // The dialog text: the player's gold, then the entry's.
    QString dialogText() const;
};

} // namespace felt
