#pragma once

#include "models/HandHistoryModel.h"
#include <QList>
#include <memory>

namespace felt {

// A room's finished hands; filled by the decoder (the item count precedes the room).
struct HAND_HISTORY_FOR_PERIOD_Response {
    qint32 roomTypeID = 0;
    qint32 roomID = -1;
    QList<std::shared_ptr<HandHistoryModel>> handHistoryArray;
};

} // namespace felt
