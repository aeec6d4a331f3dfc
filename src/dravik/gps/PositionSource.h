#pragma once

#include <QString>

#include <functional>

namespace felt {

// The device's positioning service (or an NMEA file replayed), from the
// library felt_position_source: it and Qt Positioning load when a backend
// first needs a source, not at start-up. Its handlers run on the UI thread
// and never after the source is destroyed.
class PositionSource {
public:
    struct Handlers {
        std::function<void(double latitude, double longitude)> position; // a valid fix
        std::function<void()> failed; // the source failed; a slow fix is no failure
    };
    virtual ~PositionSource() = default;
    // Starts monitoring, a fix every intervalMs; false when the source refused.
    virtual bool start(int intervalMs) = 0;
    virtual void stop() = 0;
};

// What the client resolves in that library: the NMEA file replayed when one
// is named and it opens, else the machine's own source; null when it has none.
using MakePositionSource = PositionSource* (*)(const QString& nmeaFile, PositionSource::Handlers handlers);
inline constexpr char MAKE_POSITION_SOURCE[] = "felt_make_position_source";
inline constexpr char POSITION_SOURCE_LIBRARY[] = "felt_position_source";

} // namespace felt
