/*
 * Works out the texts of a tournament player row from the flag, placement and chips it holds, each
 * time they are asked for.
 */
#include "models/BuddyPlayerPlacementModel.h"

#include "Loc.h"
#include "util/Utils.h"

namespace felt {

BuddyPlayerPlacementModel::BuddyPlayerPlacementModel(qint32 rowNum, qint32 entryID, qint32 playerID,
                                                     CompactText nickname, std::optional<QString> avatar,
                                                     qint32 placement, double chips, bool isInTournamentStill)
    : rowNum(rowNum)
    , entryID(entryID)
    , playerID(playerID)
    , nicknameText(std::move(nickname))
    , avatar(std::move(avatar))
    , placement(placement)
    , chips(chips)
    , isInTournamentStill(isInTournamentStill)
{
}

QString BuddyPlayerPlacementModel::placementString() const
{
    // The flag is tested first, so a player still in shows a dash whatever placement holds.
    if (isInTournamentStill)
        return QStringLiteral("-");
    return placement == 0 ? QStringLiteral("*") : Utils::getPlacementString(placement);
}

QString BuddyPlayerPlacementModel::chipsLabel() const
{
    // A finished row ignores chips; for one still in, 0 chips gives an empty text, as in the
    // enrolment rows.
    if (!isInTournamentStill)
        return Loc(QStringLiteral("FINISHED"));
    return chips == 0 ? QString() : Utils::formatChipsFIXED(chips, true);
}

} // namespace felt
