#pragma once

#include "models/LeaderboardPlayerModel.h"
#include <QList>
#include <memory>

namespace felt {

// A leaderboard of one currency; filled by the decoder.
struct LeaderboardGetResponse {
    qint32 currencyID = 0;
    qint32 limit = 0;
    qint32 amount = 0;
    QList<std::shared_ptr<LeaderboardPlayerModel>> list;
};

} // namespace felt
