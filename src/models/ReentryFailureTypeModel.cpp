/*
 * Decodes why a re-entry was refused and chooses the sentence for the player. The reason code
 * selects either a fixed localized text or, for an entrance failure, a message made by a helper
 * that gets the reader.
 */
#include "models/ReentryFailureTypeModel.h"

#include "Loc.h"
#include "models/TournamentTexts.h"
#include "wire/WireReader.h"

namespace felt {

std::shared_ptr<ReentryFailureTypeModel> ReentryFailureTypeModel::parseFailureMessage(WireReader& r)
{
    auto m = std::make_shared<ReentryFailureTypeModel>();
    m->entranceFailureTypeID = r.readInt();
    switch (m->entranceFailureTypeID) {
    case FailType_RUNNING_REENTRY_OPEN_STATE_OVER:
        m->failureMessage = Loc(QStringLiteral("FailType_RUNNING_REENTRY_OPEN_STATE_OVER"));
        break;
    case FailType_TOURNEY_FULL:
        m->failureMessage = Loc(QStringLiteral("FailType_TOURNEY_FULL"));
        break;
    case FailType_CONSTRAINT:
        break;
    case FailType_MULTIPLE_IPS:
        m->failureMessage = Loc(QStringLiteral("FailType_MULTIPLE_IPS"));
        break;
    case FailType_ENTRANCE_TYPE_FAIL:
        // The helper is handed the reader just as it stands behind the reason code, so nothing may
        // be read between the two.
        m->failureMessage = tourneytext::entranceFailureMessage(r, true);
        break;
    case FailType_REENTRIES_USED_UP:
        m->failureMessage = Loc(QStringLiteral("FailType_REENTRIES_USED_UP"));
        break;
    case FailType_TOURNAMENT_IS_OVER:
        m->failureMessage = Loc(QStringLiteral("FailType_TOURNAMENT_IS_OVER"));
        break;
    case FailType_NOT_BUSTED_OUT:
        m->failureMessage = Loc(QStringLiteral("FailType_NOT_BUSTED_OUT"));
        break;
    case FailType_NOT_JOINED:
        // Shares the unregistration's sentence.
        m->failureMessage = Loc(QStringLiteral("FailType_PLAYER_NOT_JOINED"));
        break;
    default:
        // The reason ends the message: an unknown one reads nothing more, no text.
        break;
    }
    // The result is never null. For an unknown code it still carries that code, with a null
    // message, so a caller has to allow for a missing text.
    return m;
}

} // namespace felt
