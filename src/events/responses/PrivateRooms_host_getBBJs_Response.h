#pragma once

#include "bbj/BadbeatJackpot.h"

#include <QList>

#include <memory>

namespace felt {

// A room's jackpots, for its host; filled by the decoder.
struct PrivateRooms_host_getBBJs_Response {
    qint32 roomTypeID = 0;
    qint32 roomID = -1;
    QList<std::shared_ptr<BadbeatJackpot>> bbjs;
};

} // namespace felt
