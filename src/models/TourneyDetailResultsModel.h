#pragma once

#include "wire/WireReader.h"
#include "privateRoom/LeagueModels.h"
#include "privateRoom/PrizeWonModels.h"

#include <QList>
#include <QString>

#include <memory>

namespace felt {

struct SatelliteTicketModel;

// Entry by a satellite ticket.
struct EntranceType_Satellite {
    // Row id, ticket id and at least one word of the ticket itself.
    static constexpr qsizetype MIN_WIRE_BYTES = 3 * WireReader::INT;

    qint32 t_entranceTypeRowID = 0;
    qint32 satelliteID = 0;
    std::shared_ptr<SatelliteTicketModel> ticket;
    QString label;

    static std::shared_ptr<EntranceType_Satellite> parse(WireReader& r);
};

// Entry for a buy-in and a fee: "10 + 1.5 <currency>".
struct EntranceType_BuyinFee {
    static constexpr qsizetype MIN_WIRE_BYTES = 2 * WireReader::INT + 2 * WireReader::DOUBLE;

    qint32 t_entranceTypeRowID = 0;
    qint32 currencyTypeID = 0;
    double buyIn = 0;
    double fee = 0;
    QString label;

    static std::shared_ptr<EntranceType_BuyinFee> parse(WireReader& r);
};

struct EntranceType_Freeroll {
    static constexpr qsizetype MIN_WIRE_BYTES = WireReader::INT;

    qint32 t_entranceTypeRowID = 0;
    QString label;

    static std::shared_ptr<EntranceType_Freeroll> parse(WireReader& r);
};

// One entry of the tournament with its result.
struct TourneyEntryPrizeWon {
    static constexpr qsizetype MIN_WIRE_BYTES = 8 * WireReader::INT;

    qint32 entryID = 0;
    qint32 tournamentID = 0;
    qint32 playerID = 0;
    QString nickname;
    QString avatar;
    QList<std::shared_ptr<PrizeWon_PercentageOfPool>> prizewon_percentageofpool;
    QList<std::shared_ptr<PrizeWon_SatelliteTicket>> prizewon_satelliteticket;
    qint32 placement = 0;
    QString prizesWonString;

    static std::shared_ptr<TourneyEntryPrizeWon> parse(WireReader& r);
};

// The results of one tournament of a room. Pools are money, like the buy-ins.
struct TourneyDetailResultsModel {
    qint32 roomTypeID = 0;
    qint32 roomID = 0;
    qint32 tournamentID = 0;
    qint32 tournamentTypeID = 0;
    qint32 gameTypeID = 0;
    qint32 tournamentState = 0;
    qint32 entrants = 0;
    qint32 entries = 0;
    double startedDateTime = 0;
    double finishedDateTime = 0;
    double guaranteedPrizePool = 0;
    double prizePool = 0;
    QString name;
    QString desc;
    QString offlineBuyinAmount;
    QList<std::shared_ptr<EntranceType_Satellite>> entranceType_Satellite;
    QList<std::shared_ptr<EntranceType_BuyinFee>> entranceType_BuyinFee;
    QList<std::shared_ptr<EntranceType_Freeroll>> entranceType_Freeroll;
    // Sorted by placement, smallest first.
    QList<std::shared_ptr<TourneyEntryPrizeWon>> resultsEntries;
    bool isRanked = false;
    // Only on the wire when isRanked.
    std::shared_ptr<LeaguePointsModel> leaguePointsModel;

    QString entranceTypeString;
    QString tournamentTypeString;
    // The full structure text.
    QString gameStructureString;
    QString tournamentStateString;
    QString startedDateTimeString;
    QString finishedDateTimeString;

    static std::shared_ptr<TourneyDetailResultsModel> parse(WireReader& r);
    // -1, 0 or 1 by placement.
    static int sortResultsByPlacement(const TourneyEntryPrizeWon& a, const TourneyEntryPrizeWon& b);
};

} // namespace felt
