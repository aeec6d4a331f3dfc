/*
 * Bundles the limits and settings of the add-chips dialog with the identity of one table, held in
 * the GameIDResponse base.
 */
#pragma once

#include "events/responses/GameIDResponse.h"

#include <QString>
#include <QtGlobal>

namespace felt {

// Limits for the add-chips dialog of a ring table. Money in currency units.
struct RingGame_AddChips_PopulateDialogResponse : GameIDResponse {
    QString IP_PORT;
    // Both limits start at 0, so a default-built record describes an empty range until they are
    // filled.
    double minAddAmount = 0;
    double maxAddAmount = 0;
    qint32 seatID = 0;
    double goldPerHand = 0;
    double hostTaxAmount = 0;
    double goldForBBJ = 0;
    qint32 currencyTypeID = 0;
    bool isAutoTopOff = false;

    RingGame_AddChips_PopulateDialogResponse() = default;
    // The three gold and tax amounts are adjacent doubles, as are the two limits, so swapping them
    // compiles without a warning; keep callers in this order.
    RingGame_AddChips_PopulateDialogResponse(qint32 gameTypeID_, qint32 gameTourneyID_, qint32 tableID_, const QString& IP_PORT_, double minAddAmount_, double maxAddAmount_, qint32 seatID_, double goldPerHand_, double hostTaxAmount_, double goldForBBJ_, qint32 currencyTypeID_, bool isAutoTopOff_)
        : GameIDResponse(gameTypeID_, gameTourneyID_, tableID_)
        , IP_PORT(IP_PORT_)
        , minAddAmount(minAddAmount_)
        , maxAddAmount(maxAddAmount_)
        , seatID(seatID_)
        , goldPerHand(goldPerHand_)
        , hostTaxAmount(hostTaxAmount_)
        , goldForBBJ(goldForBBJ_)
        , currencyTypeID(currencyTypeID_)
        , isAutoTopOff(isAutoTopOff_)
    {
    }
};

} // namespace felt
