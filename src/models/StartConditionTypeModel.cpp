/*
 * Decodes a tournament's start condition and builds its lobby label in the same pass, so the label
 * doesn't follow later changes to the fields.
 */
#include "models/StartConditionTypeModel.h"

#include "Loc.h"
#include "models/TournamentTexts.h"
#include "wire/WireReader.h"
#include "util/Utils.h"

namespace felt {

using tourneytext::num;

std::shared_ptr<StartConditionTypeModel> StartConditionTypeModel::parse(WireReader& r)
{
    auto m = std::make_shared<StartConditionTypeModel>();
    m->startConditionTypeID = r.readInt();
    switch (m->startConditionTypeID) {
    case Type_SIT_N_GO:
        m->players = r.readInt();
        m->lobbyGridLabel = LocArg(QStringLiteral("StartConditionTypeModel_Type_SIT_N_GO"), {num(m->players)});
        break;
    case Type_MTT:
        m->startDateTime = r.readDouble();
        m->lobbyGridLabel = Utils::getLocaleDateString(m->startDateTime);
        break;
    default:
        // Each type has its own body, so an unknown id gives no way to tell where the next field
        // starts.
        throw DecodeError("unknown StartCondition type");
    }
    return m;
}

} // namespace felt
