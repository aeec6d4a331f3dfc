#pragma once

#include <QtGlobal>

#include <memory>

namespace felt {

class WireReader;

// Whether a lottery game was created in a room.
struct SLOT_LOTTO_CREATE_Response {
    qint32 roomTypeID = 0;
    qint32 roomID = -1;
    qint32 slotLottoGameID = 0;
    bool isSuccess = false;

    static std::shared_ptr<SLOT_LOTTO_CREATE_Response> parse(WireReader& r);
};

} // namespace felt
