#pragma once

#include "events/responses/GameIDResponse.h"

#include <QString>

#include <optional>

namespace felt {

// One entry was added (isEnrolled) or withdrawn; the counts are the tournament's after the change.
struct PushT_EnrolledUnenrolledResponse : GameIDResponse {
    qint32 roomTypeID = 0;
    qint32 roomID = 0;
    qint32 players = 0;
    qint32 entries = 0;
    qint32 entryID = 0;
    qint32 playerID = 0;
    QString nickname;
    std::optional<QString> avatar;
    bool isEnrolled = false;

    PushT_EnrolledUnenrolledResponse() = default;
    // The room, then the identity of a whole tournament: table -1.
    PushT_EnrolledUnenrolledResponse(qint32 roomType, qint32 room, qint32 gameType, qint32 tourney)
        : GameIDResponse(gameType, tourney, -1)
        , roomTypeID(roomType)
        , roomID(room)
    {
    }
};

} // namespace felt
