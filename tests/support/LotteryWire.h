#pragma once

// How a game server writes a lottery game: shared by the decoder tests.
#include "RecordBytes.h"

#include "constants/GameConstants.h"

namespace felt::test {

// A gold lottery game of five cards; its bet limits are in hundredths.
inline RecordBytes slotLottoGameBytes(qint32 tableID, qint32 roomType, qint32 roomID, double minBet = 500,
    double maxBet = 50000)
{
    return RecordBytes()
        .i(tableID)
        .i(roomType)
        .i(roomID)
        .s("Lucky")
        .d(1714564800000.0)
        .flag(false)
        .i(901)
        .i(GameConstants::GOLD)
        .flag(true)
        .hundredths(minBet)
        .hundredths(maxBet)
        .s("TIER2");
}

} // namespace felt::test
