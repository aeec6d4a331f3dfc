#pragma once

#include "events/responses/GameIDResponse.h"
#include "models/TourneyInfoDialogEntryModel.h"

#include <QList>
#include <QString>

#include <memory>

namespace felt {

// The tournament table information dialog of a seated player.
struct T_TourneyTableInfoDialogResponse : GameIDResponse {
    QString tournamentName;
    qint32 entryState = 0;
    qint32 entrants = 0;
    qint32 remainingEntrants = 0;
    qint32 remainingTables = 0;
    qint32 entries = 0;
    qint32 remainingEntries = 0;
    // Chips as read; times in milliseconds; BreakState and LevelState values.
    double largestStack = 0;
    double smallestStack = 0;
    double averageStack = 0;
    bool isBreaksInTourney = false;
    double nextBreakTimeUntil = 0;
    qint32 breakState = 0;
    double breakingForAmountOfTimeMS = 0;
    qint32 levelState = 0;
    qint32 level = 0;
    double ante = 0;
    double smallBlind = 0;
    double bigBlind = 0;
    bool isNextLevel = false;
    qint32 nextLevel = 0;
    double nextAnte = 0;
    double nextSmallBlind = 0;
    double nextBigBlind = 0;
    double nextLevelTimeUntil = 0;
    QList<std::shared_ptr<TourneyInfoDialogEntryModel>> hisEntries;

    T_TourneyTableInfoDialogResponse() = default;
    // The identity of a whole tournament: table -1.
    T_TourneyTableInfoDialogResponse(qint32 gameType, qint32 tourney)
        : GameIDResponse(gameType, tourney, -1)
    {
    }
};

} // namespace felt
