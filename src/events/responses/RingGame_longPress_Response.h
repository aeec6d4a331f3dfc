#pragma once

#include "models/SeatSummaryModel.h"

#include <QList>

#include <memory>

namespace felt {

class WireReader;

// The detail of one ring table that the lobby's long-press dialog shows.
struct RingGame_longPress_Response {
    qint32 gameTypeID = -1;
    qint32 tableID = -1;
    double averagePot = 0;
    qint32 plrsFlop = 0; // percent
    double handsPerHour = 0;
    double playerTimeoutSeconds = 0;
    double playerTimeoutSeconds2 = 0;
    double rakePercentage = 0;
    double rakeCap = 0;       // 0: none
    double currencyForBBJ = 0; // above 0: the table pays toward the bad-beat jackpot
    qint32 currencyID = 0;
    QList<std::shared_ptr<SeatSummaryModel>> players;
    bool isGPS = false;

    static std::shared_ptr<RingGame_longPress_Response> parse(WireReader& r);
};

} // namespace felt
