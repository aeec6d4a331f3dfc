/*
 * Decodes a way of paying for a rebuy or add-on, starting from its type id.
 */
#include "models/RebuyAddonTypeModel.h"

#include "Loc.h"
#include "models/TournamentTexts.h"
#include "wire/WireReader.h"
#include "util/Utils.h"

namespace felt {

using tourneytext::num;

std::shared_ptr<RebuyAddonTypeModel> RebuyAddonTypeModel::parse(WireReader& r)
{
    auto m = std::make_shared<RebuyAddonTypeModel>();
    m->rebuyAddonTypeID = r.readInt();
    switch (m->rebuyAddonTypeID) {
    case Type_NONE:
        // Looked up once at parse time and stored.
        m->lobbyGridLabel = Loc(QStringLiteral("None"));
        break;
    case Type_BUYIN_FEE:
    case Type_SATELLITE:
    case Type_FREEROLL_IF_PLAYED_X_HANDS_PREVIOUS_X_DAYS:
        break;
    // An id outside the four constants throws, so the caller gets no object for it.
    default:
        throw DecodeError("unknown RebuyAddon type");
    }
    return m;
}

} // namespace felt
