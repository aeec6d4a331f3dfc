/*
 * Decodes a shutdown notice and makes its two display texts, the start as a date and the downtime
 * as one duration.
 */
#include "models/ScheduledShutdownModel.h"

#include "wire/WireReader.h"
#include "util/Utils.h"

namespace felt {

std::shared_ptr<ScheduledShutdownModel> ScheduledShutdownModel::parse(WireReader& r)
{
    auto m = std::make_shared<ScheduledShutdownModel>();
    m->isScheduled = r.readBool();
    m->scheduledShutdownMS = r.readDouble();
    m->estimatedDowntimeMS = r.readDouble();
    m->maintenanceDowntimeMS = r.readDouble();
    m->shutdownStartsString = Utils::getLocaleDateString(m->scheduledShutdownMS);
    // Both parts count: 600000 and 300000 ms give the text for 900000 ms.
    m->maintenanceEstimateString = Utils::getStringFromMS(m->maintenanceDowntimeMS + m->estimatedDowntimeMS);
    return m;
}

} // namespace felt
