#include "models/BuddyPlayerPlacementModel.h"

#include "Loc.h"
#include "util/Utils.h"

namespace felt {

BuddyPlayerPlacementModel::BuddyPlayerPlacementModel(qint32 rowNum, qint32 entryID, qint32 playerID,
                                                     QString nickname, std::optional<QString> avatar,
                                                     qint32 placement, double chips, bool isInTournamentStill)
    : rowNum(rowNum)
    , entryID(entryID)
    , playerID(playerID)
    , nickname(std::move(nickname))
    , avatar(std::move(avatar))
    , placement(placement)
    , chips(chips)
    , isInTournamentStill(isInTournamentStill)
{
    doText();
}

void BuddyPlayerPlacementModel::doText()
{
    if (isInTournamentStill) {
        nicknameColor = COLOR_STILL_IN;
        fontWeight = QStringLiteral("bold");
        placementString = QStringLiteral("-");
        chipsLabel = chips == 0 ? QString() : Utils::formatChipsFIXED(chips, true);
    } else {
        placementString = placement == 0 ? QStringLiteral("*") : Utils::getPlacementString(placement);
        chipsLabel = Loc(QStringLiteral("FINISHED"));
        nicknameColor = COLOR_OUT;
        fontWeight = QStringLiteral("normal");
    }
}

} // namespace felt
