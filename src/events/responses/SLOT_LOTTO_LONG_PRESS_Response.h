#pragma once

#include "models/SlotLotto_PayoutModel.h"

#include <QList>

#include <memory>

namespace felt {

class WireReader;

// The details of one lottery game: its hand-bonus and match payouts.
struct SLOT_LOTTO_LONG_PRESS_Response {
    qint32 roomTypeID = 0;
    qint32 roomID = -1;
    bool isHost = false; // the asking player hosts the room
    qint32 slotLottoGameID = 0;
    QList<std::shared_ptr<SlotLotto_PayoutModel>> handBonusList;
    QList<std::shared_ptr<SlotLotto_PayoutModel>> matchList;

    static std::shared_ptr<SLOT_LOTTO_LONG_PRESS_Response> parse(WireReader& r);
};

} // namespace felt
