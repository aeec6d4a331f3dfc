/*
 * Builds the record of one paid place and derives its two display texts from the placement number
 * and the prize list.
 */
#include "models/PlacementPaidModel.h"

#include "models/TournamentTexts.h"
#include "util/Utils.h"

namespace felt {

PlacementPaidModel::PlacementPaidModel(qint32 placement, qint32 entryID, qint32 playerID, QString nickname,
                                       std::optional<QString> avatar,
                                       QList<std::shared_ptr<PlacementPaidTypeModel>> prizesWon)
    : placement(placement)
    , entryID(entryID)
    , playerID(playerID)
    , nickname(std::move(nickname))
    , avatar(std::move(avatar))
    , prizesWon(std::move(prizesWon))
{
    doPrizesString();
}

// Both texts are stored copies, so call this again after changing placement or prizesWon.
void PlacementPaidModel::doPrizesString()
{
    placementLabel = Utils::getPlacementString(placement);
    prizesString = tourneytext::joinLabels(prizesWon);
}

} // namespace felt
