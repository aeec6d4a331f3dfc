#pragma once

#include "models/SlotLotto_ReportPlayerModel.h"

#include <QList>

#include <memory>

namespace felt {

class WireReader;

// The players of one lottery game, largest amount first.
struct SLOT_LOTTO_REPORTING_GAME_DETAIL_Response {
    qint32 roomTypeID = 0;
    qint32 roomID = -1;
    qint32 slotLottoGameID = 0;
    QList<std::shared_ptr<SlotLotto_ReportPlayerModel>> list;

    static std::shared_ptr<SLOT_LOTTO_REPORTING_GAME_DETAIL_Response> parse(WireReader& r);
};

} // namespace felt
