/*
 * Decodes a tournament's end condition: the type id picks which single value follows, and the
 * lobby label is built from it at once, so later changes to the fields don't reach the label.
 */
#include "models/EndConditionTypeModel.h"

#include "Loc.h"
#include "models/TournamentTexts.h"
#include "wire/WireReader.h"
#include "util/Utils.h"

namespace felt {

using tourneytext::num;

std::shared_ptr<EndConditionTypeModel> EndConditionTypeModel::parse(WireReader& r)
{
    auto m = std::make_shared<EndConditionTypeModel>();
    m->endConditionTypeID = r.readInt();
    switch (m->endConditionTypeID) {
    // The read must stay although the label has no number, or the next field would start inside
    // this count.
    case Type_STANDARD:
        // The count is carried but not shown.
        m->remainingPlayers = r.readInt();
        m->lobbyGridLabel = Loc(QStringLiteral("EndConditionTypeModel_Type_STANDARD"));
        break;
    case Type_NUM_PLAYERS:
        m->remainingPlayers = r.readInt();
        m->lobbyGridLabel = LocArg(QStringLiteral("EndConditionTypeModel_Type_NUM_PLAYERS"), {num(m->remainingPlayers)});
        break;
    case Type_PCT_OF_PLAYERS:
        m->percentage = r.readDouble();
        m->lobbyGridLabel = LocArg(QStringLiteral("EndConditionTypeModel_Type_PCT_OF_PLAYERS"), {num(m->percentage)});
        break;
    case Type_TIME_BASED:
        m->minutes = r.readInt();
        m->lobbyGridLabel = LocArg(QStringLiteral("EndConditionTypeModel_Type_TIME_BASED"), {num(m->minutes)});
        break;
    default:
        // The length of an unknown body can't be known, so decoding can't go on past it.
        throw DecodeError("unknown EndCondition type");
    }
    return m;
}

} // namespace felt
