/*
 * Drives the table screen of one fast-fold pool, matching the canvas to the state the pool's
 * controller reports. view() stores which pool is shown and takes the controller's model;
 * canvasReady() and creationComplete() each then call attemptOpenTableState(), which returns early
 * until both have happened. Later open-table notices for the same pool enter that method again,
 * and it picks the container state, redraws and hands this view to the controller. Two shared
 * values shape the drawing: m_offset turns model seats so the hero lands on his spot, and
 * m_isRenderSeatsVisible holds the other seats back until a transition, a reconnect, a showdown or
 * a hand's end shows them.
 */
#include "view/table/FastPokerTableView.h"

#include "Loc.h"
#include "controllers/FastPokerTableController.h"
#include "controllers/TableControllerFactory.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/FastPoker_OpenTableResponse.h"
#include "models/LocalPlayer.h"
#include "models/SeatModel.h"
#include "models/TableModel.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "sound/SoundManager.h"
#include "view/helpers/UIHelper.h"
#include "view/helpers/network/NetworkHelper.h"
#include "view/table/RootTableRouting.h"
#include "view/table/ScreenManagerTableHost.h"
#include "view/table/TableSettingsDialog.h"
#include "platform/FrameClock.h"

#include <QPointer>

namespace felt {

// The base class receives the new container, and m_fastTable is a typed second pointer to it. The
// static cast is unchecked, so it depends on feltTablePtr() returning that same container.
FastPokerTableView::FastPokerTableView(QObject* parent)
    : TableScreenLogic(parent, new FastPokerTableContainer)
    , m_fastTable(static_cast<FastPokerTableContainer*>(feltTablePtr()))
{
    enableJackpotViews();
    // Passes the canvas's state changes on as this view's own signal, the notify signal of
    // containerState and of the icon property, so QML reads them again.
    connect(m_fastTable, &FastPokerTableContainer::currentStateVeskChanged, this,
            &FastPokerTableView::containerChanged);
}

QString FastPokerTableView::getTag(qint32 gameTypeID, qint32 gameTourneyID)
{
    return RootTableRouting::fastPokerTag(gameTypeID, gameTourneyID);
}

ScreenConfigPtr FastPokerTableView::screenConfig(qint32 roomTypeID, qint32 roomID, qint32 gameTypeID,
                                                 qint32 gameTourneyID, qint32 tableID, const QString& gameName)
{
    return ScreenManagerTableHost::configOf(
        RootTableRouting::fastPokerScreen(roomTypeID, roomID, gameTypeID, gameTourneyID, tableID, gameName));
}

QString FastPokerTableView::tag() const { return getTag(m_gameType, m_pool); }

// Looks the controller up by game type and pool, with -1 for the table because one controller
// covers the pool. The result is null when the lookup finds nothing or finds a controller of
// another type, so callers must test it.
std::shared_ptr<FastPokerTableController> FastPokerTableView::poolController() const
{
    return std::dynamic_pointer_cast<FastPokerTableController>(
        TableControllerFactory::getController(m_gameType, m_pool, -1));
}

// The room and table IDs are ignored: game type and pool are enough to find the controller.
// tableChanged goes out even without a model, since the name and the pool have changed by then;
// only the canvas setup is skipped.
void FastPokerTableView::view(qint32, qint32, qint32 gameTypeID, qint32 gameTourneyID, qint32, const QString& name)
{
    m_gameType = gameTypeID;
    m_pool = gameTourneyID;
    m_tableName = name;
    showConnectingOverlay();
    if (auto c = poolController())
        setTableModel(c->getTableModel());
    emit tableChanged();
    if (!tableModel())
        return;
    setupFeltCanvas();
}

// Takes effect once. A second run would put the container back to waiting and overwrite the hero
// spot while a hand may be in progress.
void FastPokerTableView::canvasReady()
{
    if (m_isCanvasReady)
        return;
    m_isCanvasReady = true;
    renderView();
    setContainerState(FastPokerTableContainer::WAITING_FOR_PLAYERS);
    // Until the controller has something to report, the hero spot is filled from the local
    // player's own nickname and avatar, with -1 in place of the money. refreshHeroSpot() later
    // replaces this with the pool's values.
    if (Seat* spot = feltTable().fastPokerHeroSeat())
        spot->setup(true, false, true, LocalPlayer::nickname, -1,
                    LocalPlayer::avatar.isNull() ? std::optional<QString>() : std::optional<QString>(LocalPlayer::avatar),
                    true, timingDivisor());
    // Gets through only if creation has completed already; otherwise creationComplete() makes the
    // same call later.
    attemptOpenTableState();
}

void FastPokerTableView::creationComplete()
{
    // Read before the base call, which may change the flag. Without this check a repeated
    // completion would bind the open-table handler a second time.
    const bool first = !m_isCreationCompleted;
    TableScreenLogic::creationComplete();
    if (!first)
        return;
    bindTyped<std::shared_ptr<FastPoker_OpenTableResponse>>(LobbyEventDispatcher::FAST_POKER_OPEN_TABLE,
                                                            [this](const auto& r) {
                                                                // Notices for other pools are dropped, and so are
                                                                // those that come before the first entry, because
                                                                // that entry reads the current state straight from
                                                                // the controller.
                                                                if (r && r->gameTourneyID == m_pool && m_enteredOnce)
                                                                    attemptOpenTableState();
                                                            });
    attemptOpenTableState();
}

// Both ways give an index among the kept seats, since cutting the canvas to size preserves seat
// order. If positions 1, 4 and 7 were used and the hero spot were position 4, the answer would be
// 1 before and after the cut.
int FastPokerTableView::heroSpot() const
{
    if (Seat* spot = feltTable().fastPokerHeroSeat())
        return int(feltTable().seats().indexOf(spot));
    // Before the canvas is cut to size: where its hero spot will be.
    const auto& m = tableModel();
    const int n = m ? m->maxTablePlayers : 0;
    return int(TableConfig::positionsUsed(n).indexOf(TableConfig::heroSpot(n)));
}

// Turns a model seat into a canvas seat by adding the offset and wrapping round. With 6 seats and
// an offset of 3, model seat 4 gives 7 % 6 = 1. Without a model, or for a seat outside 0 to n - 1,
// the result is -1.
int FastPokerTableView::seatView(int modelSeat) const
{
    const auto& m = tableModel();
    const int n = m ? int(m->seats.size()) : 0;
    if (n <= 0 || modelSeat < 0 || modelSeat >= n)
        return -1;
    return (modelSeat + m_offset) % n;
}

void FastPokerTableView::setContainerState(const QString& state)
{
    m_fastTable->setCurrentStateVesk(state);
}

// Does nothing until both the canvas's hero seat and the controller exist. The seat is hidden
// while its contents are replaced, and a missing nickname becomes an empty string.
void FastPokerTableView::refreshHeroSpot()
{
    Seat* spot = feltTable().fastPokerHeroSeat();
    auto c = poolController();
    if (!spot || !c)
        return;
    spot->setVisible(false);
    spot->setup(true, false, true, c->getHeroNickname().value_or(QString()), c->getHeroMoney(), c->getHeroAvatar(),
                true, timingDivisor());
    spot->setProgressTimer(0, true);
    spot->setVisible(true);
}

// Cancels the tweens that fadeOtherSeats() may have left running. The hero spot is skipped because
// those fades never touch it.
void FastPokerTableView::stopSeatFades()
{
    Seat* spot = feltTable().fastPokerHeroSeat();
    for (Seat* s : feltTable().seats())
        if (s != spot)
            animator().cancel(s);
}

void FastPokerTableView::resetTable()
{
    PokerTableContainer& t = feltTable();
    if (t.dealerButton())
        t.dealerButton()->setVisible(false);
    PokerTableContainer::makeArrayInvisible(t.communityCards());
    PokerTableContainer::makeArrayInvisible(t.playerCards1());
    PokerTableContainer::makeArrayInvisible(t.playerCards2());
    PokerTableContainer::makeArrayInvisible(t.playerCards3());
    PokerTableContainer::makeArrayInvisible(t.playerCards4());
    // Redraws each bet box with an amount of 0 at the place it already has, so the boxes keep
    // their layout for the next bets.
    for (Chips* c : t.chips())
        c->drawCenteredInBox(0, int(c->x()), int(c->y()));
    for (Chips* c : t.pots())
        c->drawCenteredInBox(0, int(c->x()), int(c->y()));
    betPanel()->setupHide();
    // Hides every seat, the hero's included, so the hero spot has to be shown again afterwards.
    PokerTableContainer::makeArrayInvisible(t.seats());
    if (Seat* spot = t.fastPokerHeroSeat())
        spot->setVisible(true);
    resetSeatPlaces();
}

// Seat v belongs to place v, which holds because the canvas cuts its seats and its configured
// places down together. A seat with no matching place would land at 0, 0.
void FastPokerTableView::resetSeatPlaces()
{
    const PokerTableContainer& t = feltTable();
    const QList<QPointF>& places = t.positions().seats;
    for (int v = 0; v < int(t.seats().size()); ++v) {
        Seat* s = t.seats()[v];
        s->setAlpha(1);
        s->move(places.value(v).x(), places.value(v).y());
    }
}

void FastPokerTableView::attemptOpenTableState()
{
    if (!m_isCreationCompleted || !m_isCanvasReady)
        return;
    // Found again on every entry: the decoder may have replaced the pool's table.
    auto c = poolController();
    if (!c)
        return;
    // The model has to be set before the seat count, the hero spot and the rotation are worked
    // out, as all three read it.
    setTableModel(c->getTableModel());
    const auto& m = tableModel();
    const int n = int(m->seats.size());
    const int spot = heroSpot();
    const int state = c->getOpenTableState();
    auto rotate = [&] {
        // Chooses the offset that brings the hero's model seat to the hero spot. With 6 seats, the
        // spot at 1 and the hero in seat 4, (1 - 4) % 6 is -3, and adding 6 gives 3; seatView(4)
        // is then 7 % 6 = 1. The extra + n is needed because % keeps the minus sign in C++. With
        // no hero seat or no spot the table stays unturned.
        m_offset = m->heroSeat >= 0 && n > 0 && spot >= 0 ? ((spot - m->heroSeat) % n + n) % n : 0;
    };
    m_enteredOnce = true;
    switch (state) {
    case FastPokerTableController::OPEN_TABLE_PLAY:
        setContainerState(FastPokerTableContainer::PLAY);
        // Must come before resetTable(): a fade still running from the transition-out would go on
        // changing the opacity that the reset puts back to 1.
        stopSeatFades();
        resetTable();
        rotate();
        // The new table's other seats wait for the transition-in.
        setRenderSeatsVisible(false);
        renderView();
        refreshHeroSpot();
        break;
    case FastPokerTableController::OPEN_TABLE_SITTING_OUT:
        setContainerState(FastPokerTableContainer::SITTING_OUT);
        refreshHeroSpot();
        connectingOverlay_fadeOut();
        offerImBackCallback();
        break;
    case FastPokerTableController::OPEN_TABLE_WAITING_FOR_PLAYERS:
        setContainerState(FastPokerTableContainer::WAITING_FOR_PLAYERS);
        refreshHeroSpot();
        connectingOverlay_fadeOut();
        break;
    case FastPokerTableController::OPEN_TABLE_RECONNECT:
        // After a reconnect the other seats are shown straight away instead of waiting for a
        // transition-in, and the overlay is put up while the table is requested again below.
        showConnectingOverlay();
        setContainerState(FastPokerTableContainer::PLAY);
        resetTable();
        rotate();
        setRenderSeatsVisible(true);
        renderView();
        refreshHeroSpot();
        break;
    default:
        // No open message yet: the canvas-ready look stays, unbound.
        return;
    }
    // Reached only for the four known states, so the controller gets this view after the canvas
    // has been prepared for the new state.
    c->setTableView(this);
    // The first table's seats came in before this screen was there to fade them in.
    if (state == FastPokerTableController::OPEN_TABLE_PLAY && c->takeUnboundTransitionIn())
        init_transitionIn();
    // The table is asked for once the controller holds this view, so the canvas is already cleared
    // and turned when the answer comes.
    if (state == FastPokerTableController::OPEN_TABLE_RECONNECT)
        if (ServerConnection* conn = tableConnection())
            MessageDispatcher::viewTable(conn->nio, conn->playerID, m->gameTypeID, m->gameTourneyID, m->tableID);
    emit tableChanged();
}

// Fades each seat except the hero spot to the given opacity. The duration equals the delay in
// init_transitionIn(), so the two values have to change together.
void FastPokerTableView::fadeOtherSeats(double to)
{
    for (int v = 0; v < int(feltTable().seats().size()); ++v)
        if (v != heroSpot())
            animator().tween(feltTable().seatAt(v), gameTimingOffset(0.6), { std::nullopt, to, {}, {}, {} });
}

void FastPokerTableView::init_transitionOut()
{
    setContainerState(FastPokerTableContainer::TRANSITION_OUT);
    if (SoundManager::isPlaySound)
        if (SoundManager* sm = SoundManager::getInstance())
            sm->play_Swipe();
    fadeOtherSeats(0);
}

void FastPokerTableView::init_transitionIn()
{
    if (SoundManager::isPlaySound)
        if (SoundManager* sm = SoundManager::getInstance())
            sm->play_Swipe();
    // Order matters here: this puts every seat at full opacity, the loop then drops the others to
    // 0 before making them visible, and the fade brings them up. Showing them first would flash
    // them at full strength.
    resetSeatPlaces();
    for (int v = 0; v < int(feltTable().seats().size()); ++v)
        if (Seat* s = feltTable().seatAt(v)) {
            s->setAlpha(v == heroSpot() ? 1.0 : 0.0);
            s->setVisible(true);
        }
    fadeOtherSeats(1);
    // Never cancelled: it also lands after a play entry within the fade time.
    QPointer<FastPokerTableView> self(this);
    // When the fade time is over the flag turns on, and from then on a redraw through seatDrawn()
    // keeps the other seats shown.
    FrameClock::instance()->delayedCall(
        gameTimingOffset(0.6),
        [self] {
            if (self)
                self->setRenderSeatsVisible(true);
        },
        this);
}

// Changes only the flag and notifies QML. The seat objects follow at their next redraw in
// seatDrawn(), so a caller that needs them at once calls renderView() afterwards.
void FastPokerTableView::setRenderSeatsVisible(bool on)
{
    if (on == m_isRenderSeatsVisible)
        return;
    m_isRenderSeatsVisible = on;
    emit containerChanged();
}

// The index is a canvas seat, already turned by the offset, so it compares directly with
// heroSpot(). The hero spot is shown whatever the flag says, and a folded player is dimmed to 0.3.
void FastPokerTableView::seatDrawn(int view, const SeatModel& seat)
{
    Seat* s = feltTable().seatAt(view);
    if (!s)
        return;
    s->setVisible(view == heroSpot() || m_isRenderSeatsVisible);
    s->setAlpha(seat.isFolded ? 0.3 : 1.0);
}

void FastPokerTableView::game_showdownStart()
{
    setRenderSeatsVisible(true);
    renderView();
}

void FastPokerTableView::game_endHand()
{
    setRenderSeatsVisible(true);
    cards_resetHighlights();
    renderView();
}

void FastPokerTableView::tableSettingsButton()
{
    const auto& m = tableModel();
    const SeatModel* hero = m ? m->seatAt(m->heroSeat) : nullptr;
    if (!hero)
        return;
    QPointer<FastPokerTableView> self(this);
    // A hero who is already sitting out sees the sit-out choice ticked, even if he never asked to
    // sit out after the hand.
    TableSettingsDialog::popFastPoker(hero->isLeaveAfterHand, hero->isSittingOutAfterHand || !hero->isSittingIn,
                                      hero->isAutoTopOff, hero->isMuckLosingHand, hero->isShowWinningHand,
                                      [self](const TableSettingsValues& v) {
                                          // Returning true lets the dialog close; with the screen
                                          // gone there is nothing left to store or send.
                                          if (!self || self->isDisposed())
                                              return true;
                                          // The guard shows the network-error dialog itself; the
                                          // dialog stays open with the player's choices.
                                          ServerConnection* c = NetworkHelper::connection();
                                          if (!c)
                                              return false;
                                          const auto& model = self->tableModel();
                                          // The hero is looked up again because the model may have
                                          // changed while the dialog was open. The choices are
                                          // written to the model so the next opening starts from
                                          // them; the messages below are sent even if he has no
                                          // seat now.
                                          if (SeatModel* h = model ? model->seatAt(model->heroSeat) : nullptr) {
                                              h->isLeaveAfterHand = v.isLeaveAfterHand;
                                              h->isSittingOutAfterHand = v.isSitOutAfterHand;
                                              h->isWaitForBB = v.isWaitForBB;
                                              h->isAutoPostBlinds = v.isAutoPostBlinds;
                                              h->isAutoTopOff = v.isAutoTopOff;
                                              h->isMuckLosingHand = v.isMuckLosingHand;
                                              h->isShowWinningHand = v.isShowWinningHand;
                                          }
                                          const qint32 g = self->m_gameType, t = self->m_pool;
                                          MessageDispatcher::fastPoker_leaveAfterGame(c->nio, c->playerID, g, t,
                                                                                      v.isLeaveAfterHand);
                                          // The message asks whether to sit in, the opposite of
                                          // the dialog's choice, so a ticked sit-out is sent as
                                          // false.
                                          MessageDispatcher::fastPoker_sitinSitOut(c->nio, c->playerID, g, t,
                                                                                   !v.isSitOutAfterHand);
                                          MessageDispatcher::fastPoker_autoTopOff(c->nio, c->playerID, g, t,
                                                                                  v.isAutoTopOff);
                                          MessageDispatcher::fastPoker_muckLosingHand(c->nio, c->playerID, g, t,
                                                                                      v.isMuckLosingHand);
                                          MessageDispatcher::fastPoker_showWinningHand(c->nio, c->playerID, g, t,
                                                                                       v.isShowWinningHand);
                                          return true;
                                      });
}

// Fast fold means folding ahead of one's turn, so the button is disabled on the hero's own turn
// even when the caller enables it.
void FastPokerTableView::controls_fastFoldEnabled(bool enabled)
{
    const auto& m = tableModel();
    if (!m)
        return;
    betPanel()->setupFastFoldButton(m->gameTypeID, m->gameTourneyID, m->tableID,
                                    enabled && m->seatsTurn != m->heroSeat, m->heroSeat);
}

void FastPokerTableView::play(Sound sound)
{
    // A pool's sounds are heard whatever screen is on display.
    playSound(sound, true);
}

// The model is updated first, so the settings dialog no longer shows him as sitting out. The final
// true in the message means sitting in.
void FastPokerTableView::imBack()
{
    const auto& m = tableModel();
    if (SeatModel* hero = m ? m->seatAt(m->heroSeat) : nullptr) {
        hero->isSittingOutAfterHand = false;
        hero->isSittingIn = true;
    }
    if (ServerConnection* c = NetworkHelper::connection())
        MessageDispatcher::fastPoker_sitinSitOut(c->nio, c->playerID, m_gameType, m_pool, true);
}

// Without a seated hero the dialog is requested with auto top-off reported as off.
void FastPokerTableView::addChipsButton()
{
    const auto& m = tableModel();
    const SeatModel* hero = m ? m->seatAt(m->heroSeat) : nullptr;
    if (ServerConnection* c = NetworkHelper::loggedInConnection())
        MessageDispatcher::fastPoker_addChipsPopulateDialog(c->nio, c->playerID, m_gameType, m_pool,
                                                            hero && hero->isAutoTopOff);
}

void FastPokerTableView::closeButton()
{
    // Every state asks the same question; before the first state, nothing.
    if (containerState().isEmpty())
        return;
    // The view may be destroyed while the question is open, so the answer is handled through a
    // guarded pointer, and the controller is looked up only once the player says yes.
    QPointer<FastPokerTableView> self(this);
    UIHelper::alert_YesNo(Loc(QStringLiteral("ConfirmLeave")), Loc(QStringLiteral("LeaveGame")), [self](bool yes) {
        if (!yes || !self)
            return;
        if (auto c = self->poolController())
            c->leave();
    });
}

} // namespace felt
