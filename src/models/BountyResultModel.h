#pragma once

#include "models/BountySharePlayerModel.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace felt {

// One player who won bounties, with the shares that make up the total.
struct BountyResultModel {
    QString nickname;
    std::optional<QString> avatar;
    double totalBountyAmount = 0;
    QList<std::shared_ptr<BountySharePlayerModel>> bountySharePlayerList;
    QString wonBountyLabel;

    BountyResultModel() = default;
    BountyResultModel(QString nickname, std::optional<QString> avatar, double totalBountyAmount,
                      QList<std::shared_ptr<BountySharePlayerModel>> bountySharePlayerList);

    // Run again once the share list is complete.
    void doText();
};

} // namespace felt
