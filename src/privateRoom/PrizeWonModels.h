#pragma once

#include "wire/WireReader.h"

#include <QList>
#include <QString>

#include <memory>

namespace felt {

// A share of a prize pool won by an entry; the percentage travels as is.
struct PrizeWon_PercentageOfPool {
    static constexpr qsizetype MIN_WIRE_BYTES = 6 * WireReader::INT + 2 * WireReader::DOUBLE;

    qint32 id = 0;
    qint32 tournamentID = 0;
    qint32 playerID = 0;
    qint32 entryID = 0;
    qint32 prizePlacement = 0;
    qint32 currencyTypeID = 0;
    double percentageWon = 0;
    double amountWon = 0;
    // The amount as money text, without a currency name.
    QString label;

    static std::shared_ptr<PrizeWon_PercentageOfPool> parse(WireReader& r);
};

// A satellite ticket won by an entry.
struct PrizeWon_SatelliteTicket {
    static constexpr qsizetype MIN_WIRE_BYTES = 6 * WireReader::INT;

    qint32 id = 0;
    qint32 tournamentID = 0;
    qint32 playerID = 0;
    qint32 entryID = 0;
    qint32 prizePlacement = 0;
    qint32 satelliteTicketID = 0;
    QString label;

    static std::shared_ptr<PrizeWon_SatelliteTicket> parse(WireReader& r);
};

// The labels of the pool shares, then of the tickets, each in wire order, joined by ", ".
QString prizesWonText(const QList<std::shared_ptr<PrizeWon_PercentageOfPool>>& pool,
                      const QList<std::shared_ptr<PrizeWon_SatelliteTicket>>& tickets);

inline QList<std::shared_ptr<PrizeWon_PercentageOfPool>> readPrizesWonFromPool(WireReader& r)
{
    return r.readList(PrizeWon_PercentageOfPool::MIN_WIRE_BYTES,
                      [](WireReader& r) { return PrizeWon_PercentageOfPool::parse(r); });
}

inline QList<std::shared_ptr<PrizeWon_SatelliteTicket>> readPrizesWonTickets(WireReader& r)
{
    return r.readList(PrizeWon_SatelliteTicket::MIN_WIRE_BYTES,
                      [](WireReader& r) { return PrizeWon_SatelliteTicket::parse(r); });
}

} // namespace felt
