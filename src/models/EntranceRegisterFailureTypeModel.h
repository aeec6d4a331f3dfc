#pragma once

#include <QString>

#include <memory>

namespace felt {

class WireReader;

// Why a registration was refused, and the sentence shown to the player.
struct EntranceRegisterFailureTypeModel {
    static constexpr qint32 FailType_REGISTERING_STATE_OVER = 0;
    static constexpr qint32 FailType_TOURNEY_FULL = 1;
    static constexpr qint32 FailType_CONSTRAINT = 2;
    static constexpr qint32 FailType_NUM_ENTRIES = 3;
    static constexpr qint32 FailType_MULTIPLE_IPS = 4;
    static constexpr qint32 FailType_ENTRANCE_TYPE_FAIL = 5;

    qint32 entranceFailureTypeID = 0;
    QString failureMessage;

    // Reads from the reason code on. The reason ends the message, so an unknown code
    // reads nothing more and leaves the text unset.
    static std::shared_ptr<EntranceRegisterFailureTypeModel> parseFailureMessage(WireReader& r);
};

} // namespace felt
