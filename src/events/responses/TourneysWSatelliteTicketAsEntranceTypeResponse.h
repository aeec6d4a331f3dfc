#pragma once

#include "models/T_TourneysWSatelliteTicketAsEntranceOrPrizeTypeModel.h"

#include <QList>
#include <QString>

#include <memory>

namespace felt {

// The tournaments that accept a ticket kind as entrance.
struct TourneysWSatelliteTicketAsEntranceTypeResponse {
    qint32 salliteTicketID = 0;
    QList<std::shared_ptr<T_TourneysWSatelliteTicketAsEntranceOrPrizeTypeModel>> tourneys;

    TourneysWSatelliteTicketAsEntranceTypeResponse() = default;
    TourneysWSatelliteTicketAsEntranceTypeResponse(
        qint32 salliteTicketID, QList<std::shared_ptr<T_TourneysWSatelliteTicketAsEntranceOrPrizeTypeModel>> tourneys)
        : salliteTicketID(salliteTicketID)
        , tourneys(std::move(tourneys))
    {
    }

    // The ticket id of a list: that of its last row, 0 for an empty list.
    static qint32 ticketIDOf(const QList<std::shared_ptr<T_TourneysWSatelliteTicketAsEntranceOrPrizeTypeModel>>& tourneys)
    {
        return tourneys.isEmpty() || !tourneys.last() ? 0 : tourneys.last()->satelliteID;
    }
};

} // namespace felt
