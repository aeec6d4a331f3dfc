#pragma once

#include "events/responses/GameIDResponse.h"

#include <memory>

namespace felt {

class WireReader;

// The outcome of adding currency at a lottery table.
struct SLOT_LOTTO_ADD_CURRENCY_Response : GameIDResponse {
    qint32 roomTypeID = 0;
    qint32 roomID = -1;
    double tableAmount = 0; // the player's amount afterwards
    bool isSuccess = false;

    static std::shared_ptr<SLOT_LOTTO_ADD_CURRENCY_Response> parse(WireReader& r);
};

} // namespace felt
