/*
 * Builds the texts for bounty winners from the bottom up: each share makes its own label when
 * constructed, and the winner's label joins those finished texts. A later change to a share shows
 * only after doText runs on the share and then on the winner.
 */
#include "models/BountyResultModel.h"

#include "util/Utils.h"

#include <QStringList>

namespace felt {

BountySharePlayerModel::BountySharePlayerModel(QString nickname, std::optional<QString> avatar, double shareOfBounty)
    : nickname(std::move(nickname))
    , avatar(std::move(avatar))
    , shareOfBounty(shareOfBounty)
{
    doText();
}

void BountySharePlayerModel::doText()
{
    shareLabel = nickname + QStringLiteral(" (") + Utils::shownNumber(shareOfBounty) + QLatin1Char(')');
}

BountyResultModel::BountyResultModel(QString nickname, std::optional<QString> avatar, double totalBountyAmount,
                                     QList<std::shared_ptr<BountySharePlayerModel>> bountySharePlayerList)
    : nickname(std::move(nickname))
    , avatar(std::move(avatar))
    , totalBountyAmount(totalBountyAmount)
    , bountySharePlayerList(std::move(bountySharePlayerList))
{
    doText();
}

void BountyResultModel::doText()
{
    // Null shares are skipped and an empty list gives an empty label; two shares may give "ace
    // (12.5), bob (7.5)".
    QStringList parts;
    for (const auto& share : bountySharePlayerList)
        if (share)
            parts.append(share->shareLabel);
    wonBountyLabel = parts.join(QStringLiteral(", "));
}

} // namespace felt
