/*
 * Reads one cash-out record from the wire and works out from its dates what a row shows: a single
 * state, its text and the date that goes with it. The derived fields are set once, during the
 * parse, and do not follow a later change to the dates.
 */
#include "models/RubyCashoutHistoryModel.h"

#include "Loc.h"
#include "wire/WireReader.h"
#include "util/Utils.h"

namespace felt {

std::shared_ptr<RubyCashoutHistoryModel> RubyCashoutHistoryModel::parse(WireReader& r)
{
    auto m = std::make_shared<RubyCashoutHistoryModel>();
    // The reads must keep this order, as each takes the next bytes of the record.
    m->id = r.readInt();
    m->playerID = r.readInt();
    m->amount = r.readMoney();
    m->requestDate = r.readDouble();
    m->approvalDate = r.readDouble();
    m->denyDate = r.readDouble();
    m->nickname = r.readString(TextKind::Name);
    m->contactInfo = r.readString(TextKind::Line);

    // Open to action only while neither date is set: an approval date with no denial already gives
    // false.
    m->actionsAllowed = m->denyDate == 0 && m->approvalDate == 0;
    m->requestDateString = Utils::getLocaleDateString(m->requestDate);
    m->approvalDateString = Utils::getLocaleDateString(m->approvalDate);
    m->denyDateString = Utils::getLocaleDateString(m->denyDate);
    // A denial wins over an approval when both are set.
    if (m->denyDate != 0) {
        m->isDenied = true;
        m->state = Loc(QStringLiteral("Denied"));
        m->stateDate = m->denyDateString;
    } else if (m->approvalDate != 0) {
        m->isApproved = true;
        m->state = Loc(QStringLiteral("Approved"));
        m->stateDate = m->approvalDateString;
    } else {
        m->isPending = true;
        m->state = Loc(QStringLiteral("Pending"));
        m->stateDate = m->requestDateString;
    }
    return m;
}

} // namespace felt
