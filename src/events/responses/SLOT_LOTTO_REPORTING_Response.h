#pragma once

#include "models/SlotLotto_GameModel.h"

#include <QList>

#include <memory>

namespace felt {

class WireReader;

// A room's lottery report: its gold total and its games.
struct SLOT_LOTTO_REPORTING_Response {
    qint32 roomTypeID = 0;
    qint32 roomID = -1;
    double goldTotal = 0;
    QList<std::shared_ptr<SlotLotto_GameModel>> list;

    static std::shared_ptr<SLOT_LOTTO_REPORTING_Response> parse(WireReader& r);
};

} // namespace felt
