#pragma once

#include <QtGlobal>

namespace felt {

// A room's jackpot was switched on or off; filled by the decoder.
struct PrivateRooms_updateBBJ_success_Response {
    qint32 roomTypeID = 0;
    qint32 roomID = -1;
    bool isLive = false; // the running state after the change
};

} // namespace felt
