#pragma once

#include "models/SlotLotto_GameModel.h"

#include <memory>

namespace felt {

class WireReader;

// An opened lottery table: the player's amount and the game.
struct SLOT_LOTTO_VIEW_TABLE_Response {
    double currency = 0; // the player's amount at the game
    std::shared_ptr<SlotLotto_GameModel> model;

    static std::shared_ptr<SLOT_LOTTO_VIEW_TABLE_Response> parse(WireReader& r);
};

} // namespace felt
