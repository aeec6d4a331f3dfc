#pragma once

#include "events/responses/GameIDResponse.h"
#include "models/SlotLotto_ReplyModel.h"

#include <memory>

namespace felt {

class WireReader;

// The result of a lottery draw at one game.
struct SLOT_LOTTO_WAGER_REQUEST_Response : GameIDResponse {
    qint32 roomTypeID = 0;
    qint32 roomID = -1;
    double tableAmount = 0; // the player's amount after the draw
    double wonAmount = 0; // won in this draw
    std::shared_ptr<SlotLotto_ReplyModel> replyModel;
    double tableAmountBeforeWonAmount = 0;

    static std::shared_ptr<SLOT_LOTTO_WAGER_REQUEST_Response> parse(WireReader& r);
};

} // namespace felt
