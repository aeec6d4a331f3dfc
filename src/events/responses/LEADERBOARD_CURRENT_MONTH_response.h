#pragma once

#include "models/LeaderboardPlayerModel.h"
#include <QList>
#include <memory>

namespace felt {

// This month's leaderboard; filled by the decoder.
struct LEADERBOARD_CURRENT_MONTH_response {
    QList<std::shared_ptr<LeaderboardPlayerModel>> list;
};

} // namespace felt
