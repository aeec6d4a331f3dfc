#pragma once

#include "bbj/BadbeatJackpot.h"

#include <memory>

namespace felt {

// A jackpot taken away, and the one that takes its place if any; filled by the decoder.
struct BBJ_VIEW_RemoveReplace_Response {
    std::shared_ptr<BadbeatJackpot> removeBBJ;
    std::shared_ptr<BadbeatJackpot> newBBJ; // none: only the removal applies
};

} // namespace felt
