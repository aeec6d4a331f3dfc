/*
 * Decodes a draw's result in message order, then derives one amount from two that were read.
 */
#include "events/responses/SLOT_LOTTO_WAGER_REQUEST_Response.h"

#include "wire/WireReader.h"

namespace felt {

std::shared_ptr<SLOT_LOTTO_WAGER_REQUEST_Response> SLOT_LOTTO_WAGER_REQUEST_Response::parse(WireReader& r)
{
    auto m = std::make_shared<SLOT_LOTTO_WAGER_REQUEST_Response>();
    m->roomTypeID = r.readInt();
    m->roomID = r.readInt();
    m->gameTypeID = r.readInt();
    m->gameTourneyID = r.readInt();
    m->tableID = r.readInt();
    m->tableAmount = r.readUnsignedMoney();
    m->wonAmount = r.readUnsignedMoney();
    m->replyModel = SlotLotto_ReplyModel::parse(r);
    // Not read from the message: with 120 after the draw and 50 won, this holds 70, the amount
    // without the win.
    m->tableAmountBeforeWonAmount = m->tableAmount - m->wonAmount;
    return m;
}

} // namespace felt
