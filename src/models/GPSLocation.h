#pragma once

#include <QtGlobal>

#include <optional>

namespace felt {

// The device location the client reports. Times are ms since 1970; the
// overloads without a time read the system clock.
struct GPSLocation {
    static constexpr double STALE_MS = 35000;

    bool isSet = false;
    double lat = 0;
    double lon = 0;
    std::optional<double> lastUpdatedMS; // none until the first fix

    GPSLocation(bool isSet = false, double lat = 0, double lon = 0)
        : isSet(isSet)
        , lat(lat)
        , lon(lon)
    {
    }

    void setLocation(double latitude, double longitude);
    void setLocation(double latitude, double longitude, double nowMS);
    // Drops the fix; the time of the last fix stays, so the location stays stale.
    void reset();
    bool isStale() const;
    bool isStale(double nowMS) const;

    static double currentMS();
};

} // namespace felt
