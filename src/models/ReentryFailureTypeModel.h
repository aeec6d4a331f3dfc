#pragma once

#include <QString>

#include <memory>

namespace felt {

class WireReader;

// Why a re-entry was refused, and the sentence shown to the player.
struct ReentryFailureTypeModel {
    static constexpr qint32 FailType_RUNNING_REENTRY_OPEN_STATE_OVER = 0;
    static constexpr qint32 FailType_TOURNEY_FULL = 1;
    static constexpr qint32 FailType_CONSTRAINT = 2;
    static constexpr qint32 FailType_MULTIPLE_IPS = 3;
    static constexpr qint32 FailType_ENTRANCE_TYPE_FAIL = 4;
    static constexpr qint32 FailType_REENTRIES_USED_UP = 5;
    static constexpr qint32 FailType_TOURNAMENT_IS_OVER = 6;
    static constexpr qint32 FailType_NOT_BUSTED_OUT = 7;
    static constexpr qint32 FailType_NOT_JOINED = 8;

    qint32 entranceFailureTypeID = 0;
    QString failureMessage;

    // Reads from the reason code on. The reason ends the message, so an unknown code
    // reads nothing more and leaves the text unset.
    static std::shared_ptr<ReentryFailureTypeModel> parseFailureMessage(WireReader& r);
};

} // namespace felt
