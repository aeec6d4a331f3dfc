#include "models/BlindsLevelModel.h"

#include "util/Utils.h"

#include <cmath>
#include <limits>

namespace felt {

BlindsLevelModel::BlindsLevelModel(qint32 level, double smallBlind, double bigBlind, double ante, double seconds)
    : level(level)
    , smallBlind(smallBlind)
    , bigBlind(bigBlind)
    , ante(ante)
    , seconds(seconds)
    , blindsLabel(Utils::shownNumber(smallBlind) + QLatin1Char('/') + Utils::shownNumber(bigBlind))
{
    // The seconds come from the wire: a value that no int holds must not reach the conversion.
    const double m = std::trunc(seconds / 60);
    if (std::isnan(m))
        minutes = 0;
    else if (m >= double(std::numeric_limits<qint32>::max()))
        minutes = std::numeric_limits<qint32>::max();
    else if (m <= double(std::numeric_limits<qint32>::min()))
        minutes = std::numeric_limits<qint32>::min();
    else
        minutes = qint32(m);
}

} // namespace felt
