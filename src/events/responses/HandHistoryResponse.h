#pragma once

#include "events/responses/GameIDResponse.h"

#include <QString>

namespace felt {

// One hand's history at a table; filled by the decoder.
struct HandHistoryResponse : GameIDResponse {
    bool isFound = false;
    double handNumber = 0;
    double handNumberNext = 0; // 0: no next hand
    double handNumberPrevious = 0; // 0: no previous hand
    QString handHistoryText; // empty while the hand is not finished

    HandHistoryResponse() = default;
    HandHistoryResponse(qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID, bool isFound,
        double handNumber, double handNumberNext, double handNumberPrevious, const QString& handHistoryText)
        : GameIDResponse(gameTypeID, gameTourneyID, tableID)
        , isFound(isFound)
        , handNumber(handNumber)
        , handNumberNext(handNumberNext)
        , handNumberPrevious(handNumberPrevious)
        , handHistoryText(handHistoryText)
    {
    }
};

} // namespace felt
