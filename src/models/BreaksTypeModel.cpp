/*
 * Decodes a tournament's break rule: a type id, then the fields of that type, from which the lobby
 * label is made at once. The numbers are kept as read.
 */
#include "models/BreaksTypeModel.h"

#include "Loc.h"
#include "models/TournamentTexts.h"
#include "wire/WireReader.h"
#include "util/Utils.h"

namespace felt {

using tourneytext::num;

std::shared_ptr<BreaksTypeModel> BreaksTypeModel::parse(WireReader& r)
{
    auto m = std::make_shared<BreaksTypeModel>();
    m->breaksTypeID = r.readInt();
    switch (m->breaksTypeID) {
    case Type_NONE:
        m->lobbyGridLabel = Loc(QStringLiteral("None"));
        break;
    case Type_SET_TIME:
        // The minutes come before the length on the wire: 55 then 300 means xPastHourInMinutes 55
        // and breakForSeconds 300.
        m->xPastHourInMinutes = r.readInt();
        m->breakForSeconds = r.readInt();
        m->lobbyGridLabel = LocArg(QStringLiteral("BreaksTypeModel_Type_SET_TIME"),
                                   {num(m->xPastHourInMinutes),
                                    tourneytext::durationArg(tourneytext::msOf(m->breakForSeconds, Utils::SECOND))});
        break;
    case Type_EVERY_X_MINUTES:
        // Same two-integer layout as the set-time type, but the first goes to breakEveryXMinutes;
        // xPastHourInMinutes keeps its default.
        m->breakEveryXMinutes = r.readInt();
        m->breakForSeconds = r.readInt();
        m->lobbyGridLabel = LocArg(QStringLiteral("BreaksTypeModel_Type_EVERY_X_MINUTES"),
                                   {num(m->breakEveryXMinutes),
                                    tourneytext::durationArg(tourneytext::msOf(m->breakForSeconds, Utils::SECOND))});
        break;
    default:
        // Stops here because the length of an unknown type's body is not known.
        throw DecodeError("unknown Breaks type");
    }
    return m;
}

} // namespace felt
