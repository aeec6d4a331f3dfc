#pragma once

#include "events/responses/GameIDResponse.h"
#include "models/BountyKnockoutTypeModel.h"
#include "models/EndConditionTypeModel.h"
#include "models/EntranceTypeModel.h"
#include "models/PrizeScheduleModel.h"
#include "models/RebuyAddonTypeModel.h"
#include "models/ReentryTypeModel.h"
#include "models/StartConditionTypeModel.h"

#include <QList>
#include <QString>

#include <memory>

namespace felt {

// What the lobby views of a tournament before its start share: its format, its
// prizes and the terms of entry.
struct T_Lobby_ViewTermsResponse : GameIDResponse {
    qint32 tournamentTypeID = 0;
    qint32 tournamentID = 0;
    QString tournamentName;
    QString tournamentDescription;
    qint32 minPlayers = 0;
    qint32 maxPlayers = 0;
    qint32 maxPlayersPerTable = 0;
    double startingChips = 0;
    std::shared_ptr<StartConditionTypeModel> startCondition;
    std::shared_ptr<EndConditionTypeModel> endCondition;
    bool isWillPrizeScheduleChange = false;
    qint32 currentPrizeScheduleID = 0;
    bool isPrizeScheduleSet = false;
    QList<std::shared_ptr<PrizeScheduleModel>> prizesSchedules;
    // Money in whole units; chips as read.
    double guaranteedPrizePool = 0;
    double prizePool = 0;
    bool isAwardsPrizePool = false;
    std::shared_ptr<BountyKnockoutTypeModel> bountyKnockoutTypeModel;
    qint32 prizePoolCurrencyTypeID = 0;
    // An option without a body (type 3) leaves an empty place.
    QList<std::shared_ptr<EntranceTypeModel>> entranceTypesAllowed;
    bool isUnregistrationAllowed = false;
    double unregistrationMinutesBeforeTourneyStarts = 0;
    std::shared_ptr<ReentryTypeModel> reentryTypeModel;
    qint32 numEntriesAllowed = 0;
    qint32 rebuyAddonPolicyID = 0;
    qint32 numRebuysAllowed = 0;
    double lessThanXChipsToRebuy = 0;
    qint32 rebuysEndAfterLevel = 0;
    double rebuyTourneyChips = 0;
    qint32 numAddonsAllowed = 0;
    qint32 addOnPeriodMinutes = 0;
    double addOnTourneyChips = 0;
    qint32 numRebuyAddonTypesAllowed = 0;
    QList<std::shared_ptr<RebuyAddonTypeModel>> rebuyAddonTypesAllowedList;
    double gold = 0;
    bool isGPS = false;

    T_Lobby_ViewTermsResponse() = default;
    // The identity of a whole tournament: table -1.
    T_Lobby_ViewTermsResponse(qint32 gameType, qint32 tourney)
        : GameIDResponse(gameType, tourney, -1)
    {
        tournamentID = tourney;
    }
};

} // namespace felt
