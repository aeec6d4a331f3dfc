/*
 * Turns the reason code of a refused registration into a sentence; two of the reasons read further
 * from the message to build theirs.
 */
#include "models/EntranceRegisterFailureTypeModel.h"

#include "Loc.h"
#include "models/TournamentTexts.h"
#include "wire/WireReader.h"

namespace felt {

using tourneytext::num;

std::shared_ptr<EntranceRegisterFailureTypeModel> EntranceRegisterFailureTypeModel::parseFailureMessage(WireReader& r)
{
    auto m = std::make_shared<EntranceRegisterFailureTypeModel>();
    m->entranceFailureTypeID = r.readInt();
    switch (m->entranceFailureTypeID) {
    case FailType_REGISTERING_STATE_OVER:
        m->failureMessage = Loc(QStringLiteral("FailType_REGISTERING_STATE_OVER"));
        break;
    case FailType_TOURNEY_FULL:
        m->failureMessage = Loc(QStringLiteral("FailType_TOURNEY_FULL"));
        break;
    // Known reason without a text: failureMessage stays empty, just as for an unknown code.
    case FailType_CONSTRAINT:
        break;
    case FailType_NUM_ENTRIES: {
        const qint32 first = r.readInt();
        const qint32 second = r.readInt();
        // Must come before the range test, which 1 and 1 would also pass. With 2 and 3 the text
        // gets both numbers; with 3 and 2 neither branch runs and the message stays empty.
        if (first == 1 && second == 1)
            m->failureMessage = Loc(QStringLiteral("FailType_NUM_ENTRIES"));
        else if (second >= first)
            m->failureMessage = LocArg(QStringLiteral("FailType_NUM_ENTRIES_NUM_ENTRIES"), {num(first), num(second)});
        break;
    }
    case FailType_MULTIPLE_IPS:
        m->failureMessage = Loc(QStringLiteral("FailType_MULTIPLE_IPS"));
        break;
    case FailType_ENTRANCE_TYPE_FAIL:
        m->failureMessage = tourneytext::entranceFailureMessage(r, false);
        break;
    default:
        // The reason ends the message: an unknown one reads nothing more, no text.
        break;
    }
    return m;
}

} // namespace felt
