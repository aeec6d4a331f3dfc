#pragma once

#include "events/responses/GameIDResponse.h"

#include <QString>
#include <QtGlobal>

namespace felt {

// The hero's hole cards at a table; a negative card means none to show.
struct HeroCardsSetResponse : GameIDResponse {
    qint32 card1 = -1;
    qint32 card2 = -1;
    qint32 card3 = -1;
    qint32 card4 = -1;

    HeroCardsSetResponse() = default;
    HeroCardsSetResponse(qint32 gameTypeID_, qint32 gameTourneyID_, qint32 tableID_, qint32 card1_, qint32 card2_, qint32 card3_, qint32 card4_)
        : GameIDResponse(gameTypeID_, gameTourneyID_, tableID_)
        , card1(card1_)
        , card2(card2_)
        , card3(card3_)
        , card4(card4_)
    {
    }
};

} // namespace felt
