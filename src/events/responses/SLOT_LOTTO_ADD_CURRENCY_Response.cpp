/*
 * Decodes the reply field by field in message order, filling the inherited game ids too. The
 * success flag comes last, so tableAmount is set on failure as well.
 */
#include "events/responses/SLOT_LOTTO_ADD_CURRENCY_Response.h"

#include "wire/WireReader.h"

namespace felt {

std::shared_ptr<SLOT_LOTTO_ADD_CURRENCY_Response> SLOT_LOTTO_ADD_CURRENCY_Response::parse(WireReader& r)
{
    auto m = std::make_shared<SLOT_LOTTO_ADD_CURRENCY_Response>();
    m->roomTypeID = r.readInt();
    m->roomID = r.readInt();
    m->gameTypeID = r.readInt();
    m->gameTourneyID = r.readInt();
    m->tableID = r.readInt();
    m->tableAmount = r.readUnsignedMoney();
    m->isSuccess = r.readBool();
    return m;
}

} // namespace felt
