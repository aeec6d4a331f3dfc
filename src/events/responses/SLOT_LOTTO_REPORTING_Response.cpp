/*
 * Decodes a room's report in message order, games last. The total goes through readMoney, not the
 * readUnsignedMoney that other lottery replies use for amounts.
 */
#include "events/responses/SLOT_LOTTO_REPORTING_Response.h"

#include "wire/WireReader.h"

namespace felt {

std::shared_ptr<SLOT_LOTTO_REPORTING_Response> SLOT_LOTTO_REPORTING_Response::parse(WireReader& r)
{
    auto m = std::make_shared<SLOT_LOTTO_REPORTING_Response>();
    m->roomTypeID = r.readInt();
    m->roomID = r.readInt();
    m->goldTotal = r.readMoney();
    m->list = r.readList(
        SlotLotto_GameModel::MIN_BYTES, [](WireReader& r) { return SlotLotto_GameModel::parse(r); });
    return m;
}

} // namespace felt
