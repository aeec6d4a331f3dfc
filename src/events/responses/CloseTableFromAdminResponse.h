/*
 * Holds a closed table's ids in the base and adds its room and a dialog flag as plain data.
 */
#pragma once

#include "events/responses/GameIDResponse.h"

#include <QString>
#include <QtGlobal>

namespace felt {

// The server closed a table; the root container closes its screen.
struct CloseTableFromAdminResponse : GameIDResponse {
    qint32 roomTypeID = 0;
    qint32 roomID = 0;
    bool isShowDialogCloseMessage = false;

    // Leaves the three table ids at -1 from the base, but the room type and room id at 0.
    CloseTableFromAdminResponse() = default;
    CloseTableFromAdminResponse(qint32 roomTypeID_, qint32 roomID_, qint32 gameTypeID_, qint32 gameTourneyID_, qint32 tableID_, bool isShowDialogCloseMessage_)
        : GameIDResponse(gameTypeID_, gameTourneyID_, tableID_)
        , roomTypeID(roomTypeID_)
        , roomID(roomID_)
        , isShowDialogCloseMessage(isShowDialogCloseMessage_)
    {
    }
};

} // namespace felt
