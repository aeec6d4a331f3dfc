/*
 * Parses an address strictly and accepts or refuses it by scheme and host alone, without any
 * network access.
 */
#include "view/helpers/avatar/AvatarPolicy.h"

#include <QHostAddress>

namespace felt {

bool AvatarPolicy::isLoadable(const QString& address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.isRelative() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    if (scheme == QLatin1String("http")) {
        const QString host = url.host().toLower();
        if (host == QLatin1String("localhost"))
            return true;
        const QHostAddress ip(host);
        return !ip.isNull() && ip.isLoopback();
    }
    return false;
}

} // namespace felt
