/*
 * Decodes a tournament's time bank settings and words them for the lobby. The type id is read
 * first and selects both the fields that follow and the text that presents them. Fields the type
 * doesn't carry keep their zero defaults, so check timebankTypeID before relying on one.
 */
#include "models/TimeBankTypeModel.h"

#include "Loc.h"
#include "models/TournamentTexts.h"
#include "wire/WireReader.h"
#include "util/Utils.h"

namespace felt {

using tourneytext::num;

std::shared_ptr<TimeBankTypeModel> TimeBankTypeModel::parse(WireReader& r)
{
    auto m = std::make_shared<TimeBankTypeModel>();
    m->timebankTypeID = r.readInt();
    switch (m->timebankTypeID) {
    case Type_NONE:
        // This type has no body: the id is all that is read.
        m->lobbyGridLabel = Loc(QStringLiteral("None"));
        break;
    case Type_REGULAR:
        m->timeBankTimeMS = r.readDouble();
        m->lobbyGridLabel = Utils::getStringFromMS(m->timeBankTimeMS);
        break;
    case Type_REGULAR_PLUS_FINAL_TABLE:
        m->timeBankTimeMS = r.readDouble();
        m->finalTimebankTimeMS = r.readDouble();
        m->lobbyGridLabel = LocArg(QStringLiteral("Type_REGULAR_PLUS_FINAL_TABLE"),
                                   {tourneytext::durationArg(m->timeBankTimeMS),
                                    tourneytext::durationArg(m->finalTimebankTimeMS)});
        break;
    case Type_PER_BLIND_LEVEL_PLUS_FINAL_TABLE:
        // The round count comes before its duration on the wire. The two differ in width, so
        // swapping these reads would garble both and everything after them.
        m->everyXBlindRounds = r.readInt();
        m->timePerBlindRoundMS = r.readDouble();
        m->finalTimebankTimeMS = r.readDouble();
        m->lobbyGridLabel = LocArg(QStringLiteral("Type_PER_BLIND_LEVEL_PLUS_FINAL_TABLE"),
                                   {num(m->everyXBlindRounds), tourneytext::durationArg(m->timePerBlindRoundMS),
                                    tourneytext::durationArg(m->finalTimebankTimeMS)});
        break;
    case Type_REGUGLR_PLUS_PER_BLIND_LEVEL_PLUS_FINAL_TABLE:
        // The longest body: the regular bank, then the same three fields in the same order as the
        // per-level type. The label takes its arguments in this read order as well.
        m->timeBankTimeMS = r.readDouble();
        m->everyXBlindRounds = r.readInt();
        m->timePerBlindRoundMS = r.readDouble();
        m->finalTimebankTimeMS = r.readDouble();
        m->lobbyGridLabel = LocArg(QStringLiteral("Type_REGUGLR_PLUS_PER_BLIND_LEVEL_PLUS_FINAL_TABLE"),
                                   {tourneytext::durationArg(m->timeBankTimeMS), num(m->everyXBlindRounds),
                                    tourneytext::durationArg(m->timePerBlindRoundMS),
                                    tourneytext::durationArg(m->finalTimebankTimeMS)});
        break;
    default:
        // Stops the decode, since the size of an unknown body can't be told.
        throw DecodeError("unknown TimeBank type");
    }
    return m;
}

} // namespace felt
