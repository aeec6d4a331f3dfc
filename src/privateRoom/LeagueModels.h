#pragma once

#include "wire/WireReader.h"
#include "privateRoom/PointsPerPlacementModel.h"

#include <QList>
#include <QString>

#include <memory>

namespace felt {

// One row of the points leaderboard. `notes` is read but not shown.
struct LeagueLeaderboard_GeneralModel {
    static constexpr qsizetype MIN_WIRE_BYTES = 7 * WireReader::INT;

    qint32 id = 0;
    qint32 roomID = 0;
    qint32 playerID = 0;
    qint32 points = 0;
    QString nickname;
    qint32 rank = 0;
    qint32 notes = 0;

    static std::shared_ptr<LeagueLeaderboard_GeneralModel> parse(WireReader& r);
};

// One row of the ring-game leaderboard.
struct LeagueLeaderboard_RingGameModel {
    static constexpr qsizetype MIN_WIRE_BYTES = 5 * WireReader::INT + WireReader::DOUBLE;

    qint32 id = 0;
    qint32 roomID = 0;
    qint32 playerID = 0;
    double chips = 0;
    QString chipsString;
    QString nickname;
    qint32 rank = 0;

    static std::shared_ptr<LeagueLeaderboard_RingGameModel> parse(WireReader& r);
};

// Points that the host added by hand.
struct LeagueManuallyAddedPointsModel {
    static constexpr qsizetype MIN_WIRE_BYTES = 6 * WireReader::INT + WireReader::DOUBLE;

    qint32 id = 0;
    qint32 roomID = 0;
    qint32 playerID = 0;
    qint32 points = 0;
    double dateAdded = 0;
    QString note;
    QString nickname;
    QString dateAddedString;

    static std::shared_ptr<LeagueManuallyAddedPointsModel> parse(WireReader& r);
};

// The league-points scheme of one ranked tournament.
struct LeaguePointsModel {
    static constexpr qsizetype MIN_WIRE_BYTES = 2 * WireReader::INT;

    qint32 knockoutPoints = 0;
    QList<std::shared_ptr<PointsPerPlacementModel>> pointsPerPlacement;

    static std::shared_ptr<LeaguePointsModel> parse(WireReader& r);
};

// One line of a season's results.
struct LeaguePayoutModel {
    static constexpr qsizetype MIN_WIRE_BYTES = 4 * WireReader::INT + WireReader::DOUBLE;

    qint32 placement = 0;
    qint32 playerID = 0;
    qint32 points = 0;
    double amountWon = 0;
    QString nickname;
    QString amountWonString;
    QString placementString;

    static std::shared_ptr<LeaguePayoutModel> parse(WireReader& r);
};

} // namespace felt
