#pragma once

#include "events/responses/GameIDResponse.h"
#include "models/EnrolledUnenrolledPlayer.h"

#include <QList>
#include <QString>

#include <memory>

namespace felt {

// Several entries added or withdrawn at once; counts after the change.
struct PushT_EnrolledUnenrolledMoreThanOneResponse : GameIDResponse {
    qint32 roomTypeID = 0;
    qint32 roomID = 0;
    QList<std::shared_ptr<EnrolledUnenrolledPlayer>> playersArray;
    qint32 players = 0;
    qint32 entries = 0;

    PushT_EnrolledUnenrolledMoreThanOneResponse() = default;
    // The room, then the identity of a whole tournament: table -1.
    PushT_EnrolledUnenrolledMoreThanOneResponse(qint32 roomType, qint32 room, qint32 gameType, qint32 tourney)
        : GameIDResponse(gameType, tourney, -1)
        , roomTypeID(roomType)
        , roomID(room)
    {
    }
};

} // namespace felt
