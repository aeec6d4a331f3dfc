#pragma once

#include <QtGlobal>

#include <memory>

namespace felt {

class WireReader;

// The bonus granted in each currency.
struct DailyBonusModel {
    double chips = 0;
    double gold = 0;
    double emeralds = 0;
    double rubies = 0;

    // The fewest bytes one record takes on the wire (every text and list empty).
    static constexpr qsizetype MIN_BYTES = 4 * 8;

    static std::shared_ptr<DailyBonusModel> parse(WireReader& r);
};

} // namespace felt
