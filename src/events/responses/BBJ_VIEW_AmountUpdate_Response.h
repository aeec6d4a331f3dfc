#pragma once

#include <QtGlobal>

namespace felt {

// A jackpot's new current amount; filled by the decoder.
struct BBJ_VIEW_AmountUpdate_Response {
    qint32 bbjID = 0;
    double amount = 0;
};

} // namespace felt
