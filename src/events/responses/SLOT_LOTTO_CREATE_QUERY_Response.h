#pragma once

#include "models/SlotLotto_PayoutModel.h"

#include <QList>

#include <memory>

namespace felt {

class WireReader;

// What a host may create: gold per line and the payout tables, largest payout first.
struct SLOT_LOTTO_CREATE_QUERY_Response {
    qint32 roomTypeID = 0;
    qint32 roomID = -1;
    double goldPerDraw = 0; // gold per line drawn
    QList<std::shared_ptr<SlotLotto_PayoutModel>> list;

    static std::shared_ptr<SLOT_LOTTO_CREATE_QUERY_Response> parse(WireReader& r);
};

} // namespace felt
