/*
 * Decodes a tournament's bounty and builds its lobby label in the same pass, so the label is fixed
 * once parse returns.
 */
#include "models/BountyKnockoutTypeModel.h"

#include "Loc.h"
#include "models/TournamentTexts.h"
#include "wire/WireReader.h"
#include "util/Utils.h"

namespace felt {

using tourneytext::num;

std::shared_ptr<BountyKnockoutTypeModel> BountyKnockoutTypeModel::parse(WireReader& r)
{
    auto m = std::make_shared<BountyKnockoutTypeModel>();
    m->bountyTypeID = r.readInt();
    switch (m->bountyTypeID) {
    case Type_NONE:
        m->lobbyGridLabel = Loc(QStringLiteral("None"));
        break;
    case Type_KNOCKOUT:
        m->amount = r.readUnsignedMoney();
        m->lobbyGridLabel = LocArg(QStringLiteral("Type_KNOCKOUT"), {num(m->amount)});
        break;
    // Nothing more is read for this type: amount stays 0 and the label empty.
    case Type_FIXED_BOUNTY_PLAYER:
        break;
    default:
        // Without knowing the type, the reader cannot tell where the next field starts.
        throw DecodeError("unknown BountyKnockout type");
    }
    return m;
}

} // namespace felt
