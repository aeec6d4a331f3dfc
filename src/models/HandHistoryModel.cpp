/*
 * Builds one finished-hand record and prepares its date and card strings once, at construction, so
 * a later change to the dates or cards does not reach them.
 */
#include "models/HandHistoryModel.h"

#include "util/Utils.h"

namespace felt {

HandHistoryModel::HandHistoryModel(qint32 handHistoryID, qint32 gameTypeID, qint32 gameTourneyID,
    qint32 tableID, const QString& handHistoryText, double dateStarted, double dateFinished,
    const QString& playerCard1, const QString& playerCard2, const std::optional<QString>& playerCard3,
    const std::optional<QString>& playerCard4)
    : handHistoryID(handHistoryID)
    , gameTypeID(gameTypeID)
    , gameTourneyID(gameTourneyID)
    , tableID(tableID)
    , handHistoryText(handHistoryText)
    , dateStarted(dateStarted)
    , dateFinished(dateFinished)
    , playerCard1(playerCard1)
    , playerCard2(playerCard2)
    , playerCard3(playerCard3)
    , playerCard4(playerCard4)
{
    dateStartedString = Utils::getSmallerDateString(dateStarted);
    dateFinishedString = Utils::getSmallerDateString(dateFinished);
    // These names are the constructor's parameters, which hide the members. Card texts "As" and
    // "Kd" would give "AsKd", and a third "Qh" then makes it "AsKdQh".
    playerCardsString = playerCard1 + playerCard2;
    // Four-card games only; the fourth card is never shown without the third.
    if (playerCard3) {
        playerCardsString += *playerCard3;
        if (playerCard4)
            playerCardsString += *playerCard4;
    }
}

} // namespace felt
