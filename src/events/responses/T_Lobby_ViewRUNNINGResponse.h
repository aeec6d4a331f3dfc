#pragma once

#include "events/responses/GameIDResponse.h"
#include "models/BountyKnockoutTypeModel.h"
#include "models/BuddyPlayerPlacementModel.h"
#include "models/PlacementPaidModel.h"
#include "models/PrizeScheduleModel.h"
#include "models/TableGridModel.h"

#include <QList>
#include <QString>

#include <memory>

namespace felt {

// The lobby view of a running tournament, with its clocks and tables.
struct T_Lobby_ViewRUNNINGResponse : GameIDResponse {
    qint32 tournamentTypeID = 0;
    qint32 tournamentID = 0;
    QString tournamentName;
    QString tournamentDescription;
    // Dates are milliseconds since the epoch, durations milliseconds; 0 is no date.
    double timeTournamentStarted = 0;
    qint32 entrants = 0;
    qint32 entries = 0;
    qint32 remainingEntrants = 0;
    qint32 remainingEntries = 0;
    qint32 remainingTables = 0;
    bool isWillPrizeScheduleChange = false;
    qint32 currentPrizeScheduleID = 0;
    bool isPrizeScheduleSet = false;
    QList<std::shared_ptr<PrizeScheduleModel>> prizesSchedules;
    QList<std::shared_ptr<BuddyPlayerPlacementModel>> players;
    // Money in whole units; chips as read.
    double guaranteedPrizePool = 0;
    double prizePool = 0;
    bool isAwardsPrizePool = false;
    std::shared_ptr<BountyKnockoutTypeModel> bountyKnockoutTypeModel;
    qint32 prizePoolCurrencyTypeID = 0;
    double gold = 0;
    bool isGPS = false;
    QList<std::shared_ptr<PlacementPaidModel>> placementPaidList;
    // The break and level clocks: BreakState and LevelState values.
    bool isBreaksInTourney = false;
    qint32 breakState = 0;
    double nextBreakTimeUntil = 0;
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
    double largestStack = 0;
    double smallestStack = 0;
    double averageStack = 0;
    qint32 numTables = 0;
    QList<std::shared_ptr<TableGridModel>> tables;
    qint32 playersPerTable = 0;
    // Address key of the connection that delivered the reply.
    QString IP_Port;

    T_Lobby_ViewRUNNINGResponse() = default;
    // The identity of a whole tournament: table -1.
    T_Lobby_ViewRUNNINGResponse(qint32 gameType, qint32 tourney)
        : GameIDResponse(gameType, tourney, -1)
    {
        tournamentID = tourney;
    }
};

} // namespace felt
