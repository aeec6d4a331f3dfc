/*
 * Reads one payout share and builds its two display texts from the numbers, so changing placement
 * or percentage afterwards leaves the texts stale.
 */
#include "privateRoom/PrizeTypePerPoolModel.h"

#include "util/Utils.h"

namespace felt {

std::shared_ptr<PrizeTypePerPoolModel> PrizeTypePerPoolModel::parse(WireReader& r)
{
    auto m = std::make_shared<PrizeTypePerPoolModel>();
    m->placement = r.readInt();
    m->percentage = r.readDouble();
    m->placementString = Utils::getPlacementString(m->placement);
    m->percentageString = Utils::shownNumber(m->percentage) + QLatin1Char('%');
    return m;
}

} // namespace felt
