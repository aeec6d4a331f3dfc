#pragma once

#include <QtGlobal>

#include <memory>

namespace felt {

class WireReader;

// A lottery game was cashed out.
struct SLOT_LOTTO_CASHOUT_Response {
    qint32 roomTypeID = 0;
    qint32 roomID = -1;
    qint32 slotLottoGameID = 0;

    static std::shared_ptr<SLOT_LOTTO_CASHOUT_Response> parse(WireReader& r);
};

} // namespace felt
