/*
 * Bundles the buy-in limits, names, rates and a top-off flag for joining a fast-fold game, with
 * the game's identity kept in the base.
 */
#pragma once

#include "events/responses/GameIDResponse.h"

#include <QString>
#include <QtGlobal>

namespace felt {

// Limits for the join dialog of a fast-fold game.
struct FastPoker_joinGamePopulateDialogReplyResponse : GameIDResponse {
    double minBuyin = 0;
    double maxBuyin = 0;
    // A third limit beside minBuyin and maxBuyin; it is stored as passed and not combined with
    // maxBuyin here.
    double playersMaxBuyin = 0;
    QString gameName;
    QString IP_Port;
    double goldPerHand = 0;
    double hostTaxAmount = 0;
    double goldForBBJ = 0;
    bool isAutoTopOff = false;

    FastPoker_joinGamePopulateDialogReplyResponse() = default;
    // Three buy-in doubles come before the strings and three rate doubles after them; within each
    // group a swapped pair still compiles.
    FastPoker_joinGamePopulateDialogReplyResponse(qint32 gameTypeID_, qint32 gameTourneyID_, qint32 tableID_, double minBuyin_, double maxBuyin_, double playersMaxBuyin_, const QString& gameName_, const QString& IP_Port_, double goldPerHand_, double hostTaxAmount_, double goldForBBJ_, bool isAutoTopOff_)
        : GameIDResponse(gameTypeID_, gameTourneyID_, tableID_)
        , minBuyin(minBuyin_)
        , maxBuyin(maxBuyin_)
        , playersMaxBuyin(playersMaxBuyin_)
        , gameName(gameName_)
        , IP_Port(IP_Port_)
        , goldPerHand(goldPerHand_)
        , hostTaxAmount(hostTaxAmount_)
        , goldForBBJ(goldForBBJ_)
        , isAutoTopOff(isAutoTopOff_)
    {
    }
};

} // namespace felt
