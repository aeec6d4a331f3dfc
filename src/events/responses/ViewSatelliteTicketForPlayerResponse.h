#pragma once

#include "models/SatelliteTicketModel.h"
#include "models/SatelliteTicketPlayerModel.h"
#include "models/T_TourneysWSatelliteTicketAsEntranceOrPrizeTypeModel.h"

#include <QList>
#include <QString>

#include <memory>

namespace felt {

// A player's ticket and its kind, with the tournaments that accept or award it.
struct ViewSatelliteTicketForPlayerResponse {
    std::shared_ptr<SatelliteTicketPlayerModel> satelliteTicketPlayerModel;
    std::shared_ptr<SatelliteTicketModel> satelliteTicketModel;
    QList<std::shared_ptr<T_TourneysWSatelliteTicketAsEntranceOrPrizeTypeModel>> tourneysThatUseThisTicket;
    QList<std::shared_ptr<T_TourneysWSatelliteTicketAsEntranceOrPrizeTypeModel>> tourneysThatAwardThisTicket;
};

} // namespace felt
