#pragma once

#include "events/responses/GameIDResponse.h"

#include <memory>

namespace felt {

class WireReader;

// The most currency the player may add at a lottery table.
struct SLOT_LOTTO_ADD_CURRENCY_POPULATE_DIALOG_Response : GameIDResponse {
    qint32 roomTypeID = 0;
    qint32 roomID = -1;
    double availableCurrency = 0;

    static std::shared_ptr<SLOT_LOTTO_ADD_CURRENCY_POPULATE_DIALOG_Response> parse(WireReader& r);
};

} // namespace felt
