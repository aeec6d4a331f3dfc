#pragma once

#include "models/ILobbyGridLabeler.h"

#include <QList>
#include <QPair>
#include <QString>

#include <memory>

namespace felt {

class WireReader;
struct PrizesForPlacementModel;

// One prize of one placement in a prize schedule.
struct PrizeTypeModel : ILobbyGridLabeler {
    static constexpr qint32 Type_PCT_OF_POOL = 0;
    static constexpr qint32 Type_SATELLITE_TICKET = 1;
    static constexpr qint32 Type_ITEM = 2;
    static constexpr qint32 Type_NONE = 3;

    qint32 prizeTypeID = 0;
    QString lobbyGridLabel;
    double percentageOfPool = 0;
    double guaranteedPrizePool = 0;
    double prizePool = 0;
    qint32 currencyTypeID = 0;
    qint32 satelliteTicketID = 0;
    qint32 numberAwarded = 0;
    qint32 itemID = 0;

    QString getLobbyGridLabel() const override { return lobbyGridLabel; }

    // An unknown prize type is a decode error.
    static std::shared_ptr<PrizeTypeModel> parse(WireReader& r);

    // (satelliteTicketID, numberAwarded) per ticket kind that the placements award, summed, first-seen order.
    static QList<QPair<qint32, qint32>>
    getNumberOfSatelliteTickets(const QList<std::shared_ptr<PrizesForPlacementModel>>& placements);

    void doLabel();
};

} // namespace felt
