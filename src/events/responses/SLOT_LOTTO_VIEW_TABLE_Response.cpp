/*
 * Reads the player's amount first, then lets SlotLotto_GameModel::parse continue on the same
 * reader for the game.
 */
#include "events/responses/SLOT_LOTTO_VIEW_TABLE_Response.h"

#include "wire/WireReader.h"

namespace felt {

std::shared_ptr<SLOT_LOTTO_VIEW_TABLE_Response> SLOT_LOTTO_VIEW_TABLE_Response::parse(WireReader& r)
{
    auto m = std::make_shared<SLOT_LOTTO_VIEW_TABLE_Response>();
    m->currency = r.readUnsignedMoney();
    m->model = SlotLotto_GameModel::parse(r);
    return m;
}

} // namespace felt
