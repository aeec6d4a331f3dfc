/*
 * Decodes one leaderboard row in wire order and formats its chips once, so chipsString does not
 * follow a later change of chips.
 */
#include "models/LeaderboardPlayerModel.h"

#include "wire/WireReader.h"
#include "util/Utils.h"

namespace felt {

std::shared_ptr<LeaderboardPlayerModel> LeaderboardPlayerModel::parse(WireReader& r)
{
    auto m = std::make_shared<LeaderboardPlayerModel>();
    m->rank = r.readInt();
    m->nickname = r.readString(TextKind::Name);
    m->avatar = r.readString(TextKind::Address);
    m->chips = r.readMoney();
    m->chipsString = Utils::formatChipsFIXED(m->chips, true);
    return m;
}

} // namespace felt
