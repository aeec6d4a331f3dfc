/*
 * Turns the reason code of a refused unregistration into a fixed sentence; the code is the only
 * thing read.
 */
#include "models/EntranceUnregisterFailureTypeModel.h"

#include "Loc.h"
#include "wire/WireReader.h"

namespace felt {

std::shared_ptr<EntranceUnregisterFailureTypeModel>
EntranceUnregisterFailureTypeModel::parseFailureMessage(WireReader& r)
{
    auto m = std::make_shared<EntranceUnregisterFailureTypeModel>();
    // These codes are numbered apart from the registration ones: 1 means not allowed here but a
    // full tournament there, so the two sets of constants can't be exchanged.
    m->entranceFailureTypeID = r.readInt();
    switch (m->entranceFailureTypeID) {
    case FailType_REGISTERING_STATE_OVER:
        m->failureMessage = Loc(QStringLiteral("FailType_REGISTERING_STATE_OVER"));
        break;
    case FailType_UNREGISTERING_NOT_ALLOWED:
        m->failureMessage = Loc(QStringLiteral("FailType_UNREGISTERING_NOT_ALLOWED"));
        break;
    case FailType_UNREGISTERING_PERIOD_EXPIRED:
        m->failureMessage = Loc(QStringLiteral("FailType_UNREGISTERING_PERIOD_EXPIRED"));
        break;
    // Unlike its registration counterpart, this reason has a fixed text and reads no further
    // detail.
    case FailType_ENTRANCE_TYPE_FAIL:
        m->failureMessage = Loc(QStringLiteral("FailType_ENTRANCE_TYPE_FAIL"));
        break;
    case FailType_PLAYER_NOT_JOINED:
        m->failureMessage = Loc(QStringLiteral("FailType_PLAYER_NOT_JOINED"));
        break;
    default:
        // The reason ends the message: an unknown one reads nothing more, no text.
        break;
    }
    return m;
}

} // namespace felt
