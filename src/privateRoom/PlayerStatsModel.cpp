/*
 * Reads a member record followed by that member's chip results, and formats the net result and the
 * agent only on request.
 */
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
    // Chips taken out plus chips still held, less chips put in: 300 + 900 - 1000 gives 200.
    m->net = m->chipsWithdrawn + m->chipsTotal - m->chipAdded;
    return m;
}

QString PlayerStatsModel::netString() const { return Utils::formatChipsFIXED(net, true); }

QString PlayerStatsModel::agentLabel() const { return agentID != -1 ? agentName : Loc(QStringLiteral("None")); }

} // namespace felt
