/*
 * Words an entry's ranking and chips once, in the constructor; a later change to the numbers
 * doesn't reach the texts, and a default-built entry has empty ones.
 */
#include "models/TourneyInfoDialogEntryModel.h"

#include "Loc.h"
#include "util/Utils.h"

namespace felt {

// The initializers read the parameters, not the members of the same names.
TourneyInfoDialogEntryModel::TourneyInfoDialogEntryModel(qint32 entryID, qint32 tableID, double chipsNumber,
                                                         qint32 relativePlacement, qint32 totalEntries)
    : entryID(entryID)
    , tableID(tableID)
    , chipsNumber(chipsNumber)
    , relativePlacement(relativePlacement)
    , totalEntries(totalEntries)
    , rankingString(LocArg(QStringLiteral("rankingString"),
                           {Utils::getPlacementString(relativePlacement), QString::number(totalEntries)}))
    , chipsString(chipsNumber == 0 ? Loc(QStringLiteral("FINISHED")) : Utils::shownNumber(chipsNumber))
{
}

} // namespace felt
