#include "events/responses/InsufficientGoldTourneyResponse.h"

#include "Loc.h"
#include "util/Utils.h"

namespace felt {

QString InsufficientGoldTourneyResponse::dialogText() const
{
    return LocArg(QStringLiteral("InsufficientGoldTourney"),
                  {Utils::numberText(hisAvailableGold), Utils::numberText(gold)});
}

} // namespace felt
