/*
 * Decodes one draw of a lottery report and adds its start date as text.
 */
#include "models/SlotLotto_HandModel.h"

#include "wire/WireReader.h"
#include "util/Utils.h"

namespace felt {

std::shared_ptr<SlotLotto_HandModel> SlotLotto_HandModel::parse(WireReader& r)
{
    auto m = std::make_shared<SlotLotto_HandModel>();
    m->id = r.readInt();
    m->startDate = r.readDouble();
    m->slotLottoGameID = r.readInt();
    m->playerID = r.readInt();
    m->nickname = r.readString(TextKind::Name);
    m->matchCards = r.readString(TextKind::Code);
    // Formats the date read above, so it has to come after that read; a later change to startDate
    // does not reach it.
    m->startDateString = Utils::getLocaleDateString(m->startDate);
    return m;
}

} // namespace felt
