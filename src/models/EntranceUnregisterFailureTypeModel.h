#pragma once

#include <QString>

#include <memory>

namespace felt {

class WireReader;

// Why an unregistration was refused, and the sentence shown to the player.
struct EntranceUnregisterFailureTypeModel {
    static constexpr qint32 FailType_REGISTERING_STATE_OVER = 0;
    static constexpr qint32 FailType_UNREGISTERING_NOT_ALLOWED = 1;
    static constexpr qint32 FailType_UNREGISTERING_PERIOD_EXPIRED = 2;
    static constexpr qint32 FailType_ENTRANCE_TYPE_FAIL = 3;
    static constexpr qint32 FailType_PLAYER_NOT_JOINED = 4;

    qint32 entranceFailureTypeID = 0;
    QString failureMessage;

    // Reads the reason code; no reason carries more. An unknown code leaves the text unset.
    static std::shared_ptr<EntranceUnregisterFailureTypeModel> parseFailureMessage(WireReader& r);
};

} // namespace felt
