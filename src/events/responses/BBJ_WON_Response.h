#pragma once

#include "bbj/BadbeatJackPotWon.h"
#include "events/responses/GameIDResponse.h"

#include <memory>

namespace felt {

// A jackpot hit at one table; the decoder hands it to that table's controller.
struct BBJ_WON_Response : GameIDResponse {
    qint32 roomTypeID = 0;
    qint32 roomID = -1;
    std::shared_ptr<BadbeatJackPotWon> badbeatJackPotWon;

    BBJ_WON_Response() = default;
    BBJ_WON_Response(qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID, qint32 roomTypeID,
        qint32 roomID, std::shared_ptr<BadbeatJackPotWon> badbeatJackPotWon)
        : GameIDResponse(gameTypeID, gameTourneyID, tableID)
        , roomTypeID(roomTypeID)
        , roomID(roomID)
        , badbeatJackPotWon(std::move(badbeatJackPotWon))
    {
    }
};

} // namespace felt
