/*
 * Decodes one player of a lottery report, the id, the name and the amount, in wire order.
 */
#include "models/SlotLotto_PlayerModel.h"

#include "wire/WireReader.h"

namespace felt {

std::shared_ptr<SlotLotto_PlayerModel> SlotLotto_PlayerModel::parse(WireReader& r)
{
    auto m = std::make_shared<SlotLotto_PlayerModel>();
    m->playerID = r.readInt();
    m->nickname = r.readString(TextKind::Name);
    m->amount = r.readMoney();
    return m;
}

} // namespace felt
