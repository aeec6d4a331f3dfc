#pragma once

#include "privateRoom/BlindLevelHelperModel.h"
#include "privateRoom/FormFailure.h"
#include "privateRoom/PointsPerPlacementModel.h"
#include "privateRoom/PrizeTypePerPoolModel.h"

#include <QList>
#include <QString>

#include <variant>

namespace felt {

// The pages of the tournament forms, in the order of their look list.
enum TourneyPage {
    mainState = 0,
    loadingState = 1,
    nameDescriptionState = 2,
    prizeScheduleState = 3,
    blindsScheduleState = 4,
    leagueSettingsState = 5,
};

// The texts, boxes and picker values both tournament forms hold.
struct TourneyFormInput {
    int roomTypeID = 2;
    int roomID = 0;
    int gameTypeID = 0;
    int playersPerTable = 10;
    int playerTimeoutSeconds = 30;
    QString t_name;
    QString t_desc;
    QString startingChips;
    QString buyIn;
    QString fee;
    QString payoutList;
    QString blindsSecondsBetween;
    // The level rows as the blind page holds them, numbered by position.
    QList<BlindLevelHelperModel> blindLevels;
    bool isAllInDisconnectionProtection = false;
    bool isShowHandsWhenEveryoneAllin = false;
    bool isGPS = false;
    // The league page; read only in a league.
    QString leaguePot;
    bool isRanked = false;
    QString knockoutPoints;
    QString rankingText;

    bool isLeague() const { return roomTypeID == 3; }
};

struct MttFormInput : TourneyFormInput {
    QString minPlayers;
    bool isMaxPlayers = false;
    QString maxPlayers;
    QString knockoutAmount;
    bool isGuaranteedPrizePool = false;
    QString guaranteedPrizePool;
    bool isBreaks = false;
    QString breakEveryXMinutes;
    QString breakForSeconds;
    bool isTimeBank = false;
    QString timeBankTimeSeconds;
    // The two start pickers' values, in milliseconds.
    double startHours = 0;
    double startMinutes = 0;
    bool isReentry = false;
    QString numberofEntries;
    QString entrytoLevel;
};

struct SngFormInput : TourneyFormInput {
    QString players;
    int numToCreate = 1;
};

// What both create messages carry. Money in units; the sender scales it.
struct TourneyRequest {
    int roomTypeID = 0;
    int roomID = 0;
    int gameTypeID = 0;
    int playersPerTable = 0;
    double buyIn = 0;
    double fee = 0;
    double startingChips = 0;
    int playerTimeoutSeconds = 0;
    int playerTimeoutSeconds2 = 0;
    bool isAllInDisconnectionProtection = false;
    QString t_name;
    QString t_desc;
    QList<PrizeTypePerPoolModel> payoutList;
    QList<BlindLevelHelperModel> blindLevels;
    bool isRanked = false;
    int knockoutPoints = 0;
    QList<PointsPerPlacementModel> pointsPerPlacement;
    double leaguePot = 0;
    bool isShowHandsWhenEveryoneAllin = false;
    bool isGPS = false;
};

struct MttRequest : TourneyRequest {
    int minPlayers = 0;
    bool isMaxPlayers = false;
    int maxPlayers = 0;
    bool isGuaranteedPrizePool = false;
    double guaranteedPrizePool = 0;
    double startTime = 0;
    bool isTimeBank = false;
    double timeBankTimeMS = 0;
    bool isBreaks = false;
    int breakEveryXMinutes = 0;
    int breakForSeconds = 0;
    bool isReentry = false;
    int reentryNumAllowed = -1;
    int reentryToLevel = -1;
    double knockoutAmount = 0;
};

struct SngRequest : TourneyRequest {
    int players = 0;
    int numToCreate = 1;
};

// The forms' checks in their order: the first failure (an alert when it names no
// field), else the request. A number field that does not read fails its check.
std::variant<FormFailure, MttRequest> validateMtt(const MttFormInput& in);
std::variant<FormFailure, SngRequest> validateSng(const SngFormInput& in);

} // namespace felt
