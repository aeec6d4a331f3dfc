#pragma once

#include "wire/WireReader.h"
#include "privateRoom/PrizeWonModels.h"
#include "privateRoom/RingGamePlayLogModel.h"

#include <QList>
#include <QString>

#include <memory>

namespace felt {

// One tournament entry of a member with the prizes it won. Each prize read sets
// `placement` to its own place, so the last prize read decides it.
struct PlayerTourneyEntryPlacementModel {
    static constexpr qsizetype MIN_WIRE_BYTES = 9 * WireReader::INT;

    qint32 placement = 0;
    qint32 entryID = 0;
    qint32 tournamentID = 0;
    qint32 tournamentTypeID = 0;
    qint32 gameTypeID = 0;
    qint32 tournamentState = 0;
    QString name;
    QList<std::shared_ptr<PrizeWon_PercentageOfPool>> prizewon_percentageofpool;
    QList<std::shared_ptr<PrizeWon_SatelliteTicket>> prizewon_satelliteticket;

    QString prizesWonString;
    QString tournamentTypeString;
    // The short structure code.
    QString gameStructureString;
    QString tournamentStateString;

    static std::shared_ptr<PlayerTourneyEntryPlacementModel> parse(WireReader& r);
};

// One member's ring-game sessions and tournament entries.
struct RakeDetailPlayerModel {
    qint32 roomTypeID = 0;
    qint32 roomID = 0;
    qint32 playerID = 0;
    QList<std::shared_ptr<RingGamePlayLogModel>> ringGameSessions;
    QList<std::shared_ptr<PlayerTourneyEntryPlacementModel>> tourneys;

    static std::shared_ptr<RakeDetailPlayerModel> parse(WireReader& r);
};

} // namespace felt
