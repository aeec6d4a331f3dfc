/*
 * Decodes a bonus record of four amounts.
 */
#include "models/DailyBonusModel.h"

#include "wire/WireReader.h"

namespace felt {

std::shared_ptr<DailyBonusModel> DailyBonusModel::parse(WireReader& r)
{
    auto m = std::make_shared<DailyBonusModel>();
    // The order is the wire order; MIN_BYTES counts 8 bytes for each read.
    m->chips = r.readUnsignedMoney();
    m->gold = r.readUnsignedMoney();
    m->emeralds = r.readUnsignedMoney();
    m->rubies = r.readUnsignedMoney();
    return m;
}

} // namespace felt
