#include "privateRoom/PlayerStatsModel.h"

#include "Loc.h"
#include "util/Utils.h"

namespace felt {

std::shared_ptr<PlayerStatsModel> PlayerStatsModel::parse(WireReader& r)
{
    auto m = std::make_shared<PlayerStatsModel>();
    m->readMember(r);
    m->chipAdded = r.readMoney();
    m->chipsWithdrawn = r.readMoney();
    m->agentID = r.readInt();
    m->agentName = r.readString(TextKind::Name);
    m->rakeTotal = r.readMoney();
    m->net = m->chipsWithdrawn + m->chipsTotal - m->chipAdded;
    m->netString = Utils::formatChipsFIXED(m->net, true);
    m->agentLabel = m->agentID != -1 ? m->agentName : Loc(QStringLiteral("None"));
    return m;
}

} // namespace felt
