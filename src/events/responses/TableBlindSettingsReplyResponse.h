#pragma once

#include <QString>
#include <QtGlobal>

namespace felt {

// The hero's blind settings at a table.
struct TableBlindSettingsReplyResponse {
    bool isAutoPostBlinds = false;
    bool isWaitForBB = false;
    bool isMuckLosingHand = false;
    bool isShowWinningHand = false;
    bool isAutoTopOff = false;
};

} // namespace felt
