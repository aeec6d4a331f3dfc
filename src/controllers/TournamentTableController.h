#pragma once

#include "controllers/TableController.h"

namespace felt {

class ITourneynSitnGoTableView;

// The controller of a sit-and-go or multi-table tournament table: a table
// controller with its own leave request, a join that sits the player in, and the
// tournament's notices at the table.
class TournamentTableController : public TableController {
public:
    using TableController::TableController;

    void leave() override;
    void seatJoin(qint32 seat, const QString& nickname, const std::optional<QString>& avatar, double money,
                  bool isHero) override;
    void log(const QString& text) const override;

    // The bound screen when it is a tournament screen, else null.
    ITourneynSitnGoTableView* getTourneyTableView() const;

    void showWaitingForStartTourneyMessage(double msUntilStart);
    void hideWaitingForStartTourneyMessage();
    void showWaitingForRebalanceMessage();
    void hideWaitingForRebalanceMessage();
    void showHandForHandMessage();
    void hideHandForHandMessage();
    void showWaitingForHandForHandMessage();
    void hideWaitingForHandForHandMessage();
    void showBreakingMessage(double breakMs);
    void hideBreakingMessage();
    void multiEntry_mergeSeatsTable(qint32 seat, double firstEntryChips, double secondEntryChips, double newTotal);
    void ad_Show(double msUntilNextHand);
    void ad_Hide();
    void blindsToIncreaseIn60Seconds();
    void timeoutSoFolding_showImBack(qint32 seat);
};

} // namespace felt
