/*
 * Bundles the amounts, names, rates and flags for adding chips to a fast-fold stack, with the
 * game's identity kept in the base.
 */
#pragma once

#include "events/responses/GameIDResponse.h"

#include <QString>
#include <QtGlobal>

namespace felt {

// Limits for the add-chips dialog of a fast-fold game.
struct FastPoker_addChipsPopulateDialogReplyResponse : GameIDResponse {
    // Both limits are stored as passed; the constructor neither compares nor clamps them.
    double minAddAmount = 0;
    double maxAddAmount = 0;
    bool isSittingOut = false;
    QString gameName;
    QString IP_Port;
    double goldPerHand = 0;
    double hostTaxAmount = 0;
    double goldForBBJ = 0;
    qint32 currencyTypeID = 0;
    bool isAutoTopOff = false;

    FastPoker_addChipsPopulateDialogReplyResponse() = default;
    // The arguments goldPerHand_, hostTaxAmount_ and goldForBBJ_ are adjacent doubles, so the
    // compiler accepts them in any order. Unlike the join dialog's record, this one also takes
    // isSittingOut_ and currencyTypeID_.
    FastPoker_addChipsPopulateDialogReplyResponse(qint32 gameTypeID_, qint32 gameTourneyID_, qint32 tableID_, double minAddAmount_, double maxAddAmount_, bool isSittingOut_, const QString& gameName_, const QString& IP_Port_, double goldPerHand_, double hostTaxAmount_, double goldForBBJ_, qint32 currencyTypeID_, bool isAutoTopOff_)
        : GameIDResponse(gameTypeID_, gameTourneyID_, tableID_)
        , minAddAmount(minAddAmount_)
        , maxAddAmount(maxAddAmount_)
        , isSittingOut(isSittingOut_)
        , gameName(gameName_)
        , IP_Port(IP_Port_)
        , goldPerHand(goldPerHand_)
        , hostTaxAmount(hostTaxAmount_)
        , goldForBBJ(goldForBBJ_)
        , currencyTypeID(currencyTypeID_)
        , isAutoTopOff(isAutoTopOff_)
    {
    }
};

} // namespace felt
