/*
 * Builds the refusal dialog's text from two amounts, each formatted by Utils::shownNumber before
 * LocArg puts them in.
 */
#include "events/responses/InsufficientGoldTourneyResponse.h"

#include "Loc.h"
#include "util/Utils.h"

namespace felt {

QString InsufficientGoldTourneyResponse::dialogText() const
{
    return LocArg(QStringLiteral("InsufficientGoldTourney"),
                  {Utils::shownNumber(hisAvailableGold), Utils::shownNumber(gold)});
}

} // namespace felt
