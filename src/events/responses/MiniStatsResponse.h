#pragma once

#include <QString>

namespace felt {

// The lobby's balance summary; filled by the decoder.
struct MiniStatsResponse {
    double chips = 0;
    double gold = 0;
    QString nickname;
    QString avatar; // empty when none
    double emeralds = 0;
    double rubies = 0;
};

} // namespace felt
