/*
 * Keeps the device's last location and tells when its fix is too old.
 */
#include "models/GPSLocation.h"

#include <QDateTime>

namespace felt {

double GPSLocation::currentMS()
{
    return double(QDateTime::currentMSecsSinceEpoch());
}

void GPSLocation::setLocation(double latitude, double longitude)
{
    setLocation(latitude, longitude, currentMS());
}

void GPSLocation::setLocation(double latitude, double longitude, double nowMS)
{
    isSet = true;
    lat = latitude;
    lon = longitude;
    lastUpdatedMS = nowMS;
}

void GPSLocation::reset()
{
    isSet = false;
    lat = 0;
    lon = 0;
}

bool GPSLocation::isStale() const
{
    return isStale(currentMS());
}

bool GPSLocation::isStale(double nowMS) const
{
    // Without any fix the answer is false, so check isSet as well. The limit is inclusive: a fix
    // at 1000 is stale from 36000 on.
    return lastUpdatedMS && *lastUpdatedMS + STALE_MS <= nowMS;
}

} // namespace felt
