#pragma once

#include "models/SatelliteTicketModel.h"
#include "models/T_TourneysWSatelliteTicketAsEntranceOrPrizeTypeModel.h"

#include <QList>
#include <QString>

#include <memory>

namespace felt {

// A ticket kind, with the tournaments that accept it as entrance and those that award it.
struct ViewSatelliteTicketResponse {
    std::shared_ptr<SatelliteTicketModel> satelliteTicketModel;
    QList<std::shared_ptr<T_TourneysWSatelliteTicketAsEntranceOrPrizeTypeModel>> tourneysThatUseThisTicket;
    QList<std::shared_ptr<T_TourneysWSatelliteTicketAsEntranceOrPrizeTypeModel>> tourneysThatAwardThisTicket;
};

} // namespace felt
