/*
 * Decodes the reply to a draw: its outcome, an optional game, the line results and the match
 * cards.
 */
#include "models/SlotLotto_ReplyModel.h"

#include "wire/WireReader.h"

namespace felt {

std::shared_ptr<SlotLotto_ReplyModel> SlotLotto_ReplyModel::parse(WireReader& r)
{
    auto m = std::make_shared<SlotLotto_ReplyModel>();
    m->responseTypeID = r.readInt();
    m->slotLottoHandID = r.readInt();
    // Game bytes are read only after a flag of 1; after another value the list is read next.
    m->gameModel = r.readInt() == 1 ? SlotLotto_GameModel::parse(r) : nullptr;
    m->lineWagersList = r.readList(SlotLotto_LineWagerResultModel::MIN_BYTES,
        [](WireReader& r) { return SlotLotto_LineWagerResultModel::parse(r); });
    m->matchCards = r.readString(TextKind::Code);
    return m;
}

} // namespace felt
