/*
 * Applies tournament happenings to the table model and passes them on to the bound tournament
 * screen. Handlers that change state update the model first and then tell the view, so the model
 * is current even with no screen bound. The plain notices go straight to the view and leave no
 * trace without one.
 */
#include "controllers/TournamentTableController.h"

#include "Loc.h"
#include "controllers/TableEvents.h"
#include "controllers/TableRequests.h"
#include "interfaces/ITourneynSitnGoTableView.h"
#include "models/TableClock.h"

#include <cmath>

namespace felt {

// The cast gives null both for no bound screen and for one of another kind, so callers need a
// single test.
ITourneynSitnGoTableView* TournamentTableController::getTourneyTableView() const
{
    return dynamic_cast<ITourneynSitnGoTableView*>(getTableView());
}

void TournamentTableController::log(const QString&) const { }

void TournamentTableController::leave()
{
    // Holds a reference to this controller until the function ends, as detach() may lead to the
    // release of the last one elsewhere while tableModel is still read below. lock() gives null
    // instead of throwing when no shared_ptr owns the object.
    const auto self = weak_from_this().lock();
    detach();
    const TableModel& m = *tableModel;
    TableRequests::instance().t_leaveTable(m.IP_Port, m.gameTypeID, m.gameTourneyID, m.tableID);
    TableEvents::closeTableFromPlayer(m);
}

void TournamentTableController::seatJoin(qint32 seat, const QString& nickname, const std::optional<QString>& avatar,
                                         double money, bool isHero)
{
    // Marked before the base join, so whatever that does with the seat already finds the player
    // sitting in. An unknown seat skips the mark but still reaches the base.
    if (SeatModel* s = tableModel->seatAt(seat))
        s->isSittingIn = true;
    TableController::seatJoin(seat, nickname, avatar, money, isHero);
}

void TournamentTableController::showWaitingForStartTourneyMessage(double msUntilStart)
{
    if (auto* v = getTourneyTableView())
        v->showWaitingForStartTourneyMessage(msUntilStart);
}

void TournamentTableController::hideWaitingForStartTourneyMessage()
{
    if (auto* v = getTourneyTableView())
        v->hideWaitingForStartTourneyMessage();
}

void TournamentTableController::showWaitingForRebalanceMessage()
{
    if (auto* v = getTourneyTableView())
        v->showWaitingForRebalanceMessage();
}

void TournamentTableController::hideWaitingForRebalanceMessage()
{
    if (auto* v = getTourneyTableView())
        v->hideWaitingForRebalanceMessage();
}

void TournamentTableController::showHandForHandMessage()
{
    if (auto* v = getTourneyTableView())
        v->showHandForHandMessage();
}

void TournamentTableController::hideHandForHandMessage()
{
    if (auto* v = getTourneyTableView())
        v->hideHandForHandMessage();
}

void TournamentTableController::showWaitingForHandForHandMessage()
{
    if (auto* v = getTourneyTableView())
        v->showWaitingForHandForHandMessage();
}

void TournamentTableController::hideWaitingForHandForHandMessage()
{
    if (auto* v = getTourneyTableView())
        v->hideWaitingForHandForHandMessage();
}

void TournamentTableController::showBreakingMessage(double breakMs)
{
    if (auto* v = getTourneyTableView())
        v->showBreakingMessage(breakMs);
}

void TournamentTableController::hideBreakingMessage()
{
    if (auto* v = getTourneyTableView())
        v->hideBreakingMessage();
}

void TournamentTableController::multiEntry_mergeSeatsTable(qint32 seat, double, double, double newTotal)
{
    SeatModel* s = tableModel->seatAt(seat);
    if (!s)
        return;
    // The new total replaces the seat's money and the two entry amounts are ignored: with 1500,
    // 2300 and 3800 passed, money becomes 3800 whatever it was.
    s->money = newTotal;
    const QString line = LocArg(QStringLiteral("multiEntry_mergeSeatsTable"), {s->nickname.value_or(QString())});
    if (auto* v = getTourneyTableView()) {
        v->multiEntry_mergeSeatsTable(seat);
        // Asked for again, because the screen may have been unbound during the merge call.
        if (ITableView* still = getTableView())
            still->chat_dealerStrong(line);
    }
}

void TournamentTableController::ad_Show(double msUntilNextHand)
{
    tableModel->ads_isAdsBeingShown = true;
    // Stored as a point in time, not a duration: at clock 100000 with 15000 ms to go, it is
    // 115000. A NaN or infinite wait counts as 0, so it can't spoil the stored time.
    tableModel->ads_timeWhenNextHandBegins = TableClock::nowMs() + (std::isfinite(msUntilNextHand) ? msUntilNextHand : 0);
    if (auto* v = getTourneyTableView())
        v->ad_Show();
}

void TournamentTableController::ad_Hide()
{
    tableModel->ads_isAdsBeingShown = false;
    tableModel->ads_timeWhenNextHandBegins = 0;
    if (auto* v = getTourneyTableView())
        v->ad_Hide();
}

void TournamentTableController::blindsToIncreaseIn60Seconds()
{
    if (auto* v = getTourneyTableView())
        v->blindsToIncreaseIn60Seconds();
}

void TournamentTableController::timeoutSoFolding_showImBack(qint32 seat)
{
    SeatModel* s = tableModel->seatAt(seat);
    if (!s)
        return;
    s->isTourneyTimedOutSoFolding = true;
    if (auto* v = getTourneyTableView())
        v->controls_timeoutSoFolding_showImBack();
}

} // namespace felt
