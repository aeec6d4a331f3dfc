/*
 * Decodes the ids and the host flag, then two payout lists from one reader.
 */
#include "events/responses/SLOT_LOTTO_LONG_PRESS_Response.h"

#include "wire/WireReader.h"

namespace felt {

std::shared_ptr<SLOT_LOTTO_LONG_PRESS_Response> SLOT_LOTTO_LONG_PRESS_Response::parse(WireReader& r)
{
    auto m = std::make_shared<SLOT_LOTTO_LONG_PRESS_Response>();
    m->roomTypeID = r.readInt();
    m->roomID = r.readInt();
    m->isHost = r.readBool();
    m->slotLottoGameID = r.readInt();
    m->handBonusList = r.readList(
        SlotLotto_PayoutModel::MIN_BYTES, [](WireReader& r) { return SlotLotto_PayoutModel::parse(r); });
    // Both lists hold the same element type, so only their order in the message tells them apart;
    // swapping the two reads would still compile.
    m->matchList = r.readList(
        SlotLotto_PayoutModel::MIN_BYTES, [](WireReader& r) { return SlotLotto_PayoutModel::parse(r); });
    return m;
}

} // namespace felt
