#pragma once

#include "models/DailyBonusModel.h"
#include <memory>

namespace felt {

// The daily bonus granted; filled by the decoder with DailyBonusModel::parse.
struct DailyBonusResponse {
    std::shared_ptr<DailyBonusModel> model;
};

} // namespace felt
