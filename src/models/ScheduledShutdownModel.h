#pragma once

#include <QString>

#include <memory>

namespace felt {

class WireReader;

// A scheduled server shutdown, as announced to the player.
struct ScheduledShutdownModel {
    bool isScheduled = false;
    double scheduledShutdownMS = 0; // ms since 1970; 0 when not set
    double estimatedDowntimeMS = 0;
    double maintenanceDowntimeMS = 0;

    QString shutdownStartsString;
    QString maintenanceEstimateString;

    // The fewest bytes one record takes on the wire (every text and list empty).
    static constexpr qsizetype MIN_BYTES = 4 + 3 * 8;

    static std::shared_ptr<ScheduledShutdownModel> parse(WireReader& r);
};

} // namespace felt
