/*
 * Reads one cash-out request from the wire and derives what a view shows of it. The raw fields
 * come first, in wire order; the open flag, the date texts and the state are then worked out from
 * the three decision dates, where 0 means that the step has not happened.
 */
#include "privateRoom/PRCashoutHistoryModel.h"

#include "Loc.h"
#include "util/Utils.h"

namespace felt {

std::shared_ptr<PRCashoutHistoryModel> PRCashoutHistoryModel::parse(WireReader& r)
{
    auto m = std::make_shared<PRCashoutHistoryModel>();
    m->id = r.readInt();
    m->playerID = r.readInt();
    m->roomID = r.readInt();
    m->amount = r.readMoney();
    m->requestDate = r.readDouble();
    m->approvalDate = r.readDouble();
    m->denyDate = r.readDouble();
    m->nickname = r.readString(TextKind::Name);
    m->hostEditDate = r.readDouble();
    m->hostEditFromAmount = r.readMoney();
    m->hostEditToAmount = r.readMoney();

    // Needs all three dates to be 0, so it comes out true exactly when the chain below ends in
    // isPending; a host edit alone is enough to close the request.
    m->actionsAllowed = m->denyDate == 0 && m->approvalDate == 0 && m->hostEditDate == 0;
    m->requestDateString = Utils::getLocaleDateString(m->requestDate);
    m->approvalDateString = Utils::getLocaleDateString(m->approvalDate);
    m->denyDateString = Utils::getLocaleDateString(m->denyDate);
    m->hostEditDateString = Utils::getLocaleDateString(m->hostEditDate);

    // With denyDate and approvalDate both set, the request reads as denied and stateDate shows the
    // denial.
    if (m->denyDate != 0) {
        m->isDenied = true;
        m->state = Loc(QStringLiteral("Denied"));
        m->stateDate = m->denyDateString;
    } else if (m->approvalDate != 0) {
        m->isApproved = true;
        m->state = Loc(QStringLiteral("Approved"));
        m->stateDate = m->approvalDateString;
    } else if (m->hostEditDate != 0) {
        m->isHostEdit = true;
        m->state = LocArg(QStringLiteral("HostEditfrom"), {Utils::formatChipsFIXED(m->hostEditFromAmount, true),
                                                           Utils::formatChipsFIXED(m->hostEditToAmount, true)});
        m->stateDate = m->hostEditDateString;
    } else {
        m->isPending = true;
        m->state = Loc(QStringLiteral("Pending"));
        m->stateDate = Loc(QStringLiteral("n/a"));
    }
    return m;
}

} // namespace felt
