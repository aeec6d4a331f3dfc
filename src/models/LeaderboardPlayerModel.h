#pragma once

#include <QString>

#include <memory>

namespace felt {

class WireReader;

// One row of a leaderboard.
struct LeaderboardPlayerModel {
    qint32 rank = 0;
    QString nickname;
    QString avatar;
    double chips = 0;
    QString chipsString;

    // The fewest bytes one record takes on the wire (every text and list empty).
    static constexpr qsizetype MIN_BYTES = 4 + 4 + 4 + 8;

    static std::shared_ptr<LeaderboardPlayerModel> parse(WireReader& r);
};

} // namespace felt
