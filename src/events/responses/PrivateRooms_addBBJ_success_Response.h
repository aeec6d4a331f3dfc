#pragma once

#include <QtGlobal>

namespace felt {

// A jackpot was added to a room; filled by the decoder.
struct PrivateRooms_addBBJ_success_Response {
    qint32 roomTypeID = 0;
    qint32 roomID = -1;
};

} // namespace felt
