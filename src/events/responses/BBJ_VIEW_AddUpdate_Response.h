#pragma once

#include "bbj/BadbeatJackpot.h"

#include <memory>

namespace felt {

// A jackpot added or changed; filled by the decoder.
struct BBJ_VIEW_AddUpdate_Response {
    std::shared_ptr<BadbeatJackpot> bbjModel;
};

} // namespace felt
