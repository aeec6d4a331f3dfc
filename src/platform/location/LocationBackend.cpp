/*
 * Maps a permission text to an authorisation value, ignoring case and surrounding spaces, so "
 * WhenInUse " gives WhenInUse.
 */
#include "platform/location/LocationBackend.h"

namespace felt {

LocationBackend::Authorisation LocationBackend::parseAuthorisation(const QString& text)
{
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("always"))
        return Authorisation::Always;
    // A plain grant counts as the narrower of the two granted values.
    if (t == QLatin1String("wheninuse") || t == QLatin1String("granted"))
        return Authorisation::WhenInUse;
    if (t == QLatin1String("shouldexplain"))
        return Authorisation::ShouldExplain;
    if (t == QLatin1String("notdetermined"))
        return Authorisation::NotDetermined;
    if (t == QLatin1String("restricted"))
        return Authorisation::Restricted;
    if (t == QLatin1String("denied"))
        return Authorisation::Denied;
    // Empty or unfamiliar text ends here, which isGranted() doesn't count as granted.
    return Authorisation::Unknown;
}

} // namespace felt
