/*
 * Holds a tournament's full definition as plain data, without methods or checks of its own. The
 * single-valued parts that have a model start as null pointers, so a reader must test them before
 * use. Copying the struct copies the pointers, and both copies then share the same sub-models.
 */
#pragma once

#include "models/BlindsLevelModel.h"
#include "models/BountyKnockoutTypeModel.h"
#include "models/BreaksTypeModel.h"
#include "models/EndConditionTypeModel.h"
#include "models/EntranceTypeModel.h"
#include "models/PrizeScheduleModel.h"
#include "models/RebuyAddonTypeModel.h"
#include "models/ReentryTypeModel.h"
#include "models/StartConditionTypeModel.h"
#include "models/TimeBankTypeModel.h"

#include <QList>
#include <QString>

#include <memory>

namespace felt {

// The whole definition of one tournament, filled by the decoder in wire order.
// Money (the pools, gold) is in whole units; chips and minutes are as read.
struct LobbyTournamentInfoModel {
    qint32 tournamentTypeID = 0;
    // Starts at 0, while the lobby row starts its tournamentID at -1, so one test for an unset id
    // does not fit both.
    qint32 tournamentID = 0;
    qint32 gameTypeID = 0;
    QString tournamentName;
    QString tournamentDescription;
    qint32 playerTimeoutSeconds = 0;
    qint32 playerTimeoutSeconds2 = 0;
    bool isAllInDisconnectionProtection = false;
    qint32 minPlayers = 0;
    qint32 maxPlayers = 0;
    qint32 maxPlayersPerTable = 0;
    double startingChips = 0;
    std::shared_ptr<StartConditionTypeModel> startCondition;
    bool isUnregistrationAllowed = false;
    double unregistrationMinutesBeforeTourneyStarts = 0;
    qint32 numContraints = 0;
    std::shared_ptr<ReentryTypeModel> reentryTypeModel;
    qint32 numEntriesAllowed = 0;
    std::shared_ptr<EndConditionTypeModel> endCondition;
    bool isDoesHandForHand = false;
    qint32 handForHandRemainingEntrantsThreshold = 0;
    std::shared_ptr<BreaksTypeModel> breaksTypeModel;
    std::shared_ptr<BountyKnockoutTypeModel> bountyKnockoutTypeModel;
    // The rebuy and add-on settings lie flat in this struct, while re-entry, breaks and bounties
    // have models of their own.
    qint32 rebuyAddonPolicyID = 0;
    qint32 numRebuysAllowed = 0;
    double lessThanXChipsToRebuy = 0;
    qint32 rebuysEndAfterLevel = 0;
    double rebuyTourneyChips = 0;
    qint32 numAddonsAllowed = 0;
    qint32 addOnPeriodMinutes = 0;
    double addOnTourneyChips = 0;
    qint32 numRebuyAddonTypesAllowed = 0;
    // Stored apart from blindSchedules, and nothing here keeps the two equal; a loop over the
    // levels should go by the list's size.
    qint32 numBlindsSchedule = 0;
    bool isWillPrizeScheduleChange = false;
    // Starts at 0, which alone does not say that a schedule was chosen; isPrizeScheduleSet is a
    // separate value.
    qint32 currentPrizeScheduleID = 0;
    bool isPrizeScheduleSet = false;
    std::shared_ptr<TimeBankTypeModel> timebankModel;
    double guaranteedPrizePool = 0;
    double prizePool = 0;
    bool isAwardsPrizePool = false;
    qint32 prizePoolCurrencyTypeID = 0;
    // An option without a body (type 3) leaves an empty place.
    QList<std::shared_ptr<EntranceTypeModel>> entranceTypesAllowed;
    double gold = 0;
    bool isRanked = false;
    bool isGPS = false;
    QList<std::shared_ptr<RebuyAddonTypeModel>> rebuyAddonTypesAllowedList;
    QList<std::shared_ptr<BlindsLevelModel>> blindSchedules;
    QList<std::shared_ptr<PrizeScheduleModel>> prizesSchedules;
};

} // namespace felt
