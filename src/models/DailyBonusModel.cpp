#include "models/DailyBonusModel.h"

#include "wire/WireReader.h"

namespace felt {

std::shared_ptr<DailyBonusModel> DailyBonusModel::parse(WireReader& r)
{
    auto m = std::make_shared<DailyBonusModel>();
    m->chips = r.readMoney();
    m->gold = r.readMoney();
    m->emeralds = r.readMoney();
    m->rubies = r.readMoney();
    return m;
}

} // namespace felt
