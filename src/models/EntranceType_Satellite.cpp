/*
 * Decodes a satellite entrance: two ids, then the ticket.
 */
#include "models/SatelliteTicketModel.h"
#include "models/TourneyDetailResultsModel.h"

#include "Loc.h"

namespace felt {

std::shared_ptr<EntranceType_Satellite> EntranceType_Satellite::parse(WireReader& r)
{
    auto m = std::make_shared<EntranceType_Satellite>();
    m->t_entranceTypeRowID = r.readInt();
    m->satelliteID = r.readInt();
    // The ticket parser continues on the same reader, so both ids must be read before it.
    m->ticket = SatelliteTicketModel::parse(r);
    m->label = LocArg(QStringLiteral("EntranceType_Satellite"), {QString::number(m->satelliteID)});
    return m;
}

} // namespace felt
