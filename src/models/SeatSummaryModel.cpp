/*
 * Decodes one seated player, the seat number, two texts and the chips, in the order the wire
 * carries them.
 */
#include "models/SeatSummaryModel.h"

#include "wire/WireReader.h"

namespace felt {

std::shared_ptr<SeatSummaryModel> SeatSummaryModel::parse(WireReader& r)
{
    auto m = std::make_shared<SeatSummaryModel>();
    m->seatID = r.readInt();
    m->nickname = r.readString(TextKind::Name);
    m->avatar = r.readString(TextKind::Address);
    m->chips = r.readUnsignedMoney();
    return m;
}

} // namespace felt
