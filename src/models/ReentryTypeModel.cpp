/*
 * Decodes a tournament's re-entry rule, a type id followed by the limits of that type, and builds
 * the matching lobby label.
 */
#include "models/ReentryTypeModel.h"

#include "Loc.h"
#include "models/TournamentTexts.h"
#include "wire/WireReader.h"
#include "util/Utils.h"

namespace felt {

using tourneytext::num;

std::shared_ptr<ReentryTypeModel> ReentryTypeModel::parse(WireReader& r)
{
    auto m = std::make_shared<ReentryTypeModel>();
    m->reentryTypeID = r.readInt();
    switch (m->reentryTypeID) {
    case Type_NOT_ALLOWED:
        m->lobbyGridLabel = Loc(QStringLiteral("ReentryTypeModel_Type_NOT_ALLOWED"));
        break;
    case Type_TO_LEVEL:
        // The number of allowed re-entries precedes the limit in both limited types. Both are
        // plain ints, so swapping the reads would go unnoticed and exchange their meanings.
        m->numAllowed = r.readInt();
        m->level = r.readInt();
        m->lobbyGridLabel = LocArg(QStringLiteral("ReentryTypeModel_Type_TO_LEVEL"), {num(m->numAllowed), num(m->level)});
        break;
    case Type_CERTAIN_TIME:
        m->numAllowed = r.readInt();
        m->minutesUntilNotAllowed = r.readInt();
        m->lobbyGridLabel = LocArg(QStringLiteral("ReentryTypeModel_Type_CERTAIN_TIME"),
                                   {num(m->numAllowed),
                                    tourneytext::durationArg(tourneytext::msOf(m->minutesUntilNotAllowed, Utils::MINUTE))});
        break;
    default:
        // Thrown before anything is returned, so a caller never sees a model with an unknown type.
        throw DecodeError("unknown Reentry type");
    }
    return m;
}

} // namespace felt
