#pragma once

#include "events/responses/GameIDResponse.h"
#include "models/BountyResultModel.h"
#include "models/BuddyPlayerPlacementModel.h"
#include "models/PlacementPaidModel.h"
#include "models/PrizeScheduleModel.h"

#include <QList>
#include <QString>

#include <memory>

namespace felt {

// The lobby view of a finished tournament, with its results.
struct T_Lobby_ViewCOMPLETEDResponse : GameIDResponse {
    qint32 tournamentTypeID = 0;
    qint32 tournamentID = 0;
    QString tournamentName;
    QString tournamentDescription;
    // Dates are milliseconds since the epoch, durations milliseconds; 0 is no date.
    double timeTournamentStarted = 0;
    double timeTournamentEnded = 0;
    qint32 entrants = 0;
    qint32 entries = 0;
    qint32 currentPrizeScheduleID = 0;
    bool isPrizeScheduleSet = false;
    QList<std::shared_ptr<PrizeScheduleModel>> prizesSchedules;
    QList<std::shared_ptr<BuddyPlayerPlacementModel>> players;
    // Money in whole units; chips as read.
    double guaranteedPrizePool = 0;
    double prizePool = 0;
    qint32 prizePoolCurrencyTypeID = 0;
    double gold = 0;
    bool isRanked = false;
    bool isGPS = false;
    QList<std::shared_ptr<BountyResultModel>> bountyResults;
    QList<std::shared_ptr<PlacementPaidModel>> placementPaidList;

    T_Lobby_ViewCOMPLETEDResponse() = default;
    // The identity of a whole tournament: table -1.
    T_Lobby_ViewCOMPLETEDResponse(qint32 gameType, qint32 tourney)
        : GameIDResponse(gameType, tourney, -1)
    {
        tournamentID = tourney;
    }
};

} // namespace felt
