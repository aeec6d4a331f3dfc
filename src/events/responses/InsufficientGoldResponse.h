#pragma once

#include <QString>
#include <QtGlobal>

namespace felt {

// The player lacks the gold that a table charges per hand.
struct InsufficientGoldResponse {
    qint32 gameTypeID = 0;
    qint32 gameID = 0;
    qint32 tableID = 0;
    qint32 roomTypeID = 0;
    qint32 roomID = 0;
    double goldPerHand = 0;
    double hisAvailableGold = 0;
    double goldForBBJ = 0;
};

} // namespace felt
