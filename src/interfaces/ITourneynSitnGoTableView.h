/*
 * Adds a tournament's notices to the table screen, mostly as show and hide pairs, so a caller that
 * shows one has a matching call to take it down. The virtual base matters when a screen combines
 * several table interfaces: it then holds a single ITableView, hence one weak handle.
 */
#pragma once

#include "interfaces/ITableView.h"

namespace felt {

// The tournament and sit-and-go table screen: the tournament's notices at the table.
class ITourneynSitnGoTableView : public virtual ITableView {
public:
    virtual void ad_Show() = 0;
    virtual void ad_Hide() = 0;
    virtual void showWaitingForStartTourneyMessage(double msUntilStart) = 0;
    virtual void hideWaitingForStartTourneyMessage() = 0;
    virtual void showWaitingForRebalanceMessage() = 0;
    virtual void hideWaitingForRebalanceMessage() = 0;
    virtual void showHandForHandMessage() = 0;
    virtual void hideHandForHandMessage() = 0;
    virtual void showWaitingForHandForHandMessage() = 0;
    virtual void hideWaitingForHandForHandMessage() = 0;
    virtual void showBreakingMessage(double breakMs) = 0;
    virtual void hideBreakingMessage() = 0;
    virtual void multiEntry_mergeSeatsTable(qint32 seat) = 0;
    virtual void blindsToIncreaseIn60Seconds() = 0;
    virtual void controls_timeoutSoFolding_showImBack() = 0;
};

} // namespace felt
