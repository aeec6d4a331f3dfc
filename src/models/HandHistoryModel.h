#pragma once

#include <QString>

#include <optional>

namespace felt {

// One finished hand in a room's hand-history list; built by the decoder.
struct HandHistoryModel {
    qint32 handHistoryID = 0;
    qint32 gameTypeID = -1;
    qint32 gameTourneyID = -1;
    qint32 tableID = -1;
    QString handHistoryText;
    double dateStarted = 0;
    double dateFinished = 0;
    QString playerCard1;
    QString playerCard2;
    std::optional<QString> playerCard3; // none on two-card games
    std::optional<QString> playerCard4;

    QString dateStartedString;
    QString dateFinishedString;
    QString playerCardsString;

    HandHistoryModel() = default;
    HandHistoryModel(qint32 handHistoryID, qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID,
        const QString& handHistoryText, double dateStarted, double dateFinished, const QString& playerCard1,
        const QString& playerCard2, const std::optional<QString>& playerCard3,
        const std::optional<QString>& playerCard4);
};

} // namespace felt
