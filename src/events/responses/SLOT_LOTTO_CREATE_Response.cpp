/*
 * Decodes the reply in message order; the game id is read before isSuccess, so it is filled
 * whatever the outcome.
 */
#include "events/responses/SLOT_LOTTO_CREATE_Response.h"

#include "wire/WireReader.h"

namespace felt {

std::shared_ptr<SLOT_LOTTO_CREATE_Response> SLOT_LOTTO_CREATE_Response::parse(WireReader& r)
{
    auto m = std::make_shared<SLOT_LOTTO_CREATE_Response>();
    m->roomTypeID = r.readInt();
    m->roomID = r.readInt();
    m->slotLottoGameID = r.readInt();
    m->isSuccess = r.readBool();
    return m;
}

} // namespace felt
