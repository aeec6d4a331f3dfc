#pragma once

#include <QString>

#include <optional>

namespace felt {

// One share of a bounty winner's total: the player it came from and the amount.
struct BountySharePlayerModel {
    QString nickname;
    std::optional<QString> avatar;
    double shareOfBounty = 0;
    // "ace (12.5)"
    QString shareLabel;

    BountySharePlayerModel() = default;
    BountySharePlayerModel(QString nickname, std::optional<QString> avatar, double shareOfBounty);

    void doText();
};

} // namespace felt
