/*
 * Draws a poker table from its model and plays the steps of a hand as animations. The render
 * functions put elements straight into the state the model holds. The steps for dealing, folding,
 * antes, bets and awards start tweens, and several of them end in a render call, so the model
 * decides what is finally seen. renderView() stops the animator's work before it redraws
 * everything. Table seat numbers pass through seatView() before the canvas is asked, and a
 * negative view means that the seat has no place on the canvas.
 */
#include "view/table/scene/TableScene.h"

#include "constants/GameConstants.h"
#include "constants/Move.h"
#include "models/LocalPlayer.h"
#include "models/SeatModel.h"
#include "models/TableModel.h"
#include "platform/FrameClock.h"
#include "view/table/scene/TableCanvasPort.h"

#include <QVariant>

#include <utility>

namespace felt {

namespace {
// A canvas may have no element for an index, so this helper and the ones below accept null.
void show(QObject* e, bool on)
{
    if (e)
        e->setProperty("visible", on);
}
void setAlpha(QObject* e, double a)
{
    if (e)
        e->setProperty("alpha", a);
}
void place(QObject* e, QPointF p)
{
    if (!e)
        return;
    e->setProperty("x", p.x());
    e->setProperty("y", p.y());
}
QPointF posOf(QObject* e) { return e ? QPointF(e->property("x").toDouble(), e->property("y").toDouble()) : QPointF(); }
// Slots 0 to 2 are matched by number; every other slot gives the fourth card.
int cardOf(const SeatModel& s, int slot)
{
    switch (slot) {
    case 0: return s.card1;
    case 1: return s.card2;
    case 2: return s.card3;
    default: return s.card4;
    }
}
} // namespace

TableScene::TableScene() = default;
TableScene::~TableScene()
{
    // The call captures this and was added without an owner object, so it has to be withdrawn
    // before the scene goes.
    if (m_moneyDraw)
        FrameClock::instance()->cancel(m_moneyDraw);
}

void TableScene::seat_money(qint32 seat)
{
    // Each seat is one bit of a 32-bit mask, so other numbers cannot be recorded.
    if (seat < 0 || seat >= 32)
        return;
    m_moneyChanged |= 1u << seat;
    // The waiting call will see the new bit. Changes to seats 2, 5 and 2 again leave the mask
    // 0x24, and each of the two seats is drawn once.
    if (m_moneyDraw)
        return;
    m_moneyDraw = FrameClock::instance()->delayedCall(0, [this] {
        // The id is cleared and the mask emptied before drawing, so a change reported during the
        // drawing schedules a call of its own.
        m_moneyDraw = 0;
        const quint32 seats = std::exchange(m_moneyChanged, 0u);
        for (int s = 0; s < 32; ++s)
            if (seats & (1u << s))
                render_seatUsingSeatNumber(s);
    });
}

SeatModel* TableScene::seatModel(int seat) const { return m_model ? m_model->seatAt(seat) : nullptr; }

bool TableScene::isHeroSeated() const { return m_model && m_model->heroSeat != -1; }

bool TableScene::isHerosTurn() const { return m_model && ITableView::isHerosTurnOf(*m_model); }

qint32 TableScene::getRoomTypeID() const { return m_model ? m_model->roomTypeID : -1; }
qint32 TableScene::getRoomID() const { return m_model ? m_model->roomID : -1; }
qint32 TableScene::getGameTypeID() const { return m_model ? m_model->gameTypeID : -1; }
qint32 TableScene::getGameTourneyID() const { return m_model ? m_model->gameTourneyID : -1; }
qint32 TableScene::getTableID() const { return m_model ? m_model->tableID : -1; }

// Reads the model without a test, so callers must have checked m_model.
int TableScene::boardValue(int index) const
{
    switch (index) {
    case 0: return m_model->flopCard1;
    case 1: return m_model->flopCard2;
    case 2: return m_model->flopCard3;
    case 3: return m_model->flopCard4;
    default: return m_model->flopCard5;
    }
}

// ----- Full redraw -----

void TableScene::renderView()
{
    if (!m_model || !m_canvas)
        return;
    // Has to come first: a tween or delayed call still running would overwrite what is drawn
    // below. It also removes flying chips, through their cancel and cleanup functions.
    m_animator.cancelAll();
    if (m_model->isTableSyncedYet)
        connectingOverlay_fadeOut();
    cards_resetHighlights();
    render_communityCards();
    render_pots();
    render_chips();
    render_seats();
    render_playerCards();
    render_dealerButton();
    render_heroLoggedInUI(LocalPlayer::isLoggedIn);
    render_heroSeatedUI(isHeroSeated());
    render_handNumbers();
    render_dealersChoiceLabel();
}

void TableScene::stopAnimations() { m_animator.cancelAll(); }

void TableScene::render_communityCards()
{
    if (!m_model || !m_canvas)
        return;
    for (int i = 0; i < 5; ++i) {
        QObject* card = m_canvas->communityCard(i);
        const int v = boardValue(i);
        // Stops a deal in progress, whose next frame would otherwise move the card away from its
        // spot again.
        m_animator.cancel(card);
        // -1 stands for a board card not dealt yet.
        if (v == -1) {
            show(card, false);
            continue;
        }
        place(card, m_canvas->communityCardPoint(i));
        setAlpha(card, 1);
        m_canvas->cardFaceUp(card, v);
        show(card, true);
    }
}

void TableScene::render_playerCards()
{
    if (!m_model)
        return;
    for (int seat = 0; seat < m_model->seats.size(); ++seat)
        render_allPlayerCards(seat);
}

void TableScene::render_allPlayerCards(qint32 seat)
{
    const SeatModel* s = seatModel(seat);
    const int view = s ? seatView(seat) : -1;
    if (!s || !m_canvas || view < 0)
        return;
    for (int slot = 0; slot < 4; ++slot)
        render_playerCard(view, slot, cardOf(*s, slot), *s);
}

// Puts one hole card into one of four states: the hero's folded card, hidden, face down or face
// up. The order of the tests matters, as the first match wins. The callers supply a valid view,
// and the model and canvas must exist.
void TableScene::render_playerCard(int view, int slot, int value, const SeatModel& s)
{
    QObject* card = m_canvas->holeCard(view, slot);
    if (!card)
        return;
    // A fold or deal still running on this card would go on changing its place and opacity.
    m_animator.cancel(card);
    const QPointF point = m_canvas->seatCardPoint(view, slot, m_model->numberOfCardsDealtIn);
    // A two-card game never shows the third and fourth slots, whatever they hold.
    if (slot >= (m_model->numberOfCardsDealtIn == 4 ? 4 : 2))
        value = -2;
    // Tested before isHasCards, because the next branch would hide the cards of a seat that no
    // longer counts as having any. Half opacity sets them apart from live cards.
    if (s.isHeroFoldedCards && showsHeroFoldedCards() && value != -1 && value != -2) {
        place(card, point);
        setAlpha(card, 0.5);
        m_canvas->cardFaceUp(card, value);
        show(card, true);
    } else if (!s.isHasCards || value == -2) {
        show(card, false);
        // A fold fades cards to 0, so the opacity is restored for the next time the card is shown.
        setAlpha(card, 1);
    } else if (!s.isCardsExposed || value < 0 || value > 51) {
        // A card the server keeps hidden, even in a shown hand, lies face down:
        // its view would otherwise keep the face of an earlier hand.
        place(card, point);
        setAlpha(card, 1);
        m_canvas->cardFaceDown(card);
        show(card, true);
    } else {
        place(card, point);
        setAlpha(card, 1);
        m_canvas->cardFaceUp(card, value);
        show(card, true);
    }
}

void TableScene::render_pots()
{
    if (!m_model || !m_canvas)
        return;
    // All spots are hidden first, since the loop below passes over empty pots and never reaches
    // spots beyond the model's list.
    for (int i = 0; i < m_canvas->potSpots(); ++i)
        show(m_canvas->pot(i), false);
    for (int i = 0; i < m_model->pots.size() && i < m_canvas->potSpots(); ++i) {
        if (m_model->pots[i] <= 0)
            continue;
        QObject* pot = m_canvas->pot(i);
        m_animator.cancel(pot);
        m_canvas->chipsDraw(pot, m_model->pots[i], m_canvas->potPoint(i));
        show(pot, true);
    }
}

void TableScene::render_chips()
{
    if (!m_model)
        return;
    for (int seat = 0; seat < m_model->seats.size(); ++seat)
        render_playerChipsUsingSeatNumber(seat);
}

// Also brings a bet box back after game_bettingRoundEnd() has slid it to the pot: the tween is
// stopped and chipsDraw() sets the place anew.
void TableScene::render_playerChipsUsingSeatNumber(qint32 seat)
{
    const SeatModel* s = seatModel(seat);
    const int view = s ? seatView(seat) : -1;
    if (!s || !m_canvas || view < 0)
        return;
    QObject* bet = m_canvas->bet(view);
    m_animator.cancel(bet);
    setAlpha(bet, 1);
    m_canvas->chipsDraw(bet, s->chips, m_canvas->betPoint(view));
    // A seat without a bet keeps its box, drawn empty and hidden.
    show(bet, s->chips > 0);
}

void TableScene::render_seats()
{
    if (!m_model)
        return;
    for (int seat = 0; seat < m_model->seats.size(); ++seat)
        render_seat(seat);
}

void TableScene::render_seatUsingSeatNumber(qint32 seat) { render_seat(seat); }

void TableScene::render_seat(int seat)
{
    const SeatModel* s = seatModel(seat);
    const int view = s ? seatView(seat) : -1;
    if (!s || !m_canvas || view < 0)
        return;
    // The join button needs all four conditions; since it depends on the hero being seated, it
    // changes on the other seats too when the hero sits down.
    const bool join = seatsOfferJoining() && m_model->roomAtTable() && !isHeroSeated() && m_model->isTableSyncedYet;
    m_canvas->seatDraw(view, *s, join, GAME_TIMING_OFFSET);
    seatDrawn(view, *s);
}

void TableScene::render_dealerButton()
{
    if (!m_model || !m_canvas)
        return;
    QObject* button = m_canvas->dealerButton();
    m_animator.cancel(button);
    // The seat is checked before it is converted, so a hand without a dealer seat gives -1 and
    // hides the button.
    const int view = m_model->isSeatIndex(m_model->dealerButtonSeat) ? seatView(m_model->dealerButtonSeat) : -1;
    if (view < 0) {
        show(button, false);
        return;
    }
    place(button, m_canvas->dealerButtonPoint(view));
    show(button, true);
}

void TableScene::render_dealersChoiceLabel()
{
    if (!m_model)
        return;
    if (m_model->dealersChoice_gameTypeID == -1)
        dealersChoiceLabel(false, QString());
    else
        dealersChoiceLabel(true,
                           GameConstants::getGameStructureString_usingGameTypeID(m_model->dealersChoice_gameTypeID));
}

void TableScene::cards_resetHighlights()
{
    if (!m_canvas)
        return;
    for (int i = 0; i < 5; ++i)
        m_canvas->cardHighlight(m_canvas->communityCard(i), false);
    for (int v = 0; v < m_canvas->seatViews(); ++v)
        for (int slot = 0; slot < 4; ++slot)
            m_canvas->cardHighlight(m_canvas->holeCard(v, slot), false);
}

void TableScene::cards_highlightBestHand(qint32 c1, qint32 c2, qint32 c3, qint32 c4, qint32 c5, qint32 seat,
                                         const QString&, const QString&)
{
    if (!m_model || !m_canvas)
        return;
    // Cards are matched by value, not by position. For a best hand holding 12, whichever board or
    // hole card has the value 12 is marked.
    const QList<int> best{ c1, c2, c3, c4, c5 };
    for (int i = 0; i < 5; ++i)
        m_canvas->cardHighlight(m_canvas->communityCard(i), best.contains(boardValue(i)));
    const SeatModel* s = seatModel(seat);
    const int view = s ? seatView(seat) : -1;
    // The board is already marked at this point; only the hole cards are left out for a seat
    // without a view.
    if (!s || view < 0)
        return;
    for (int slot = 0; slot < 4; ++slot)
        m_canvas->cardHighlight(m_canvas->holeCard(view, slot), best.contains(cardOf(*s, slot)));
}

void TableScene::cards_highlightBestHand_reset()
{
    render_communityCards();
    render_playerCards();
}

// ----- Steps of a hand -----

void TableScene::game_startNewHand()
{
    cards_resetHighlights();
    renderView();
    play(Sound::Shuffle);
}

void TableScene::game_endHand()
{
    cards_resetHighlights();
    renderView();
}

// Slides the hole cards face down from the middle of the board to each seated player who has
// cards. The hero's cards are turned up by exposeHeroCards() after the same time d.
void TableScene::cards_dealPreflop()
{
    if (!m_model || !m_canvas)
        return;
    const double d = gameTimingOffset(0.8);
    const QPointF from = m_canvas->communityCardPoint(2);
    // Follows the same rule as render_playerCard(): any count other than 4 means two cards.
    const int dealt = m_model->numberOfCardsDealtIn == 4 ? 4 : 2;
    for (int seat = 0; seat < m_model->seats.size(); ++seat) {
        const SeatModel* s = seatModel(seat);
        const int view = seatView(seat);
        if (!s || view < 0 || !s->isPlayerSeatedHere || !s->isHasCards)
            continue;
        for (int slot = 0; slot < dealt; ++slot) {
            QObject* card = m_canvas->holeCard(view, slot);
            if (!card)
                continue;
            // Must precede the tween, which reads the card's present x and y as its start.
            place(card, from);
            m_canvas->cardFaceDown(card);
            show(card, true);
            setAlpha(card, 1);
            m_animator.tween(card, d,
                             { m_canvas->seatCardPoint(view, slot, m_model->numberOfCardsDealtIn), std::nullopt,
                               [this] { play(Sound::DealCard); }, {}, {} });
        }
    }
    // Not one of the animator's calls: a full redraw during the deal must not
    // leave the hero's cards face down for the whole hand.
    FrameClock::instance()->delayedCall(d, [this] { exposeHeroCards(); }, &m_animator);
}

// Runs some time after the deal began, so it looks up the hero again: by then the seat may be
// empty or its cards gone.
void TableScene::exposeHeroCards()
{
    if (!isHeroSeated())
        return;
    SeatModel* hero = seatModel(m_model->heroSeat);
    if (!hero || !hero->isHasCards)
        return;
    // Stored in the model, not just drawn, so that later redraws also show these cards face up.
    hero->isCardsExposed = true;
    render_allPlayerCards(m_model->heroSeat);
}

// Slides a board card, already face up, from the first spot to its own. The card is placed there
// first because tween() takes its start from the element. Callers check the model and canvas.
void TableScene::dealBoardCard(int index, int value, double seconds)
{
    QObject* card = m_canvas->communityCard(index);
    place(card, m_canvas->communityCardPoint(0));
    m_canvas->cardFaceUp(card, value);
    setAlpha(card, 1);
    show(card, true);
    m_animator.tween(card, seconds, { m_canvas->communityCardPoint(index), std::nullopt, {}, {}, {} });
}

void TableScene::cards_dealFlop()
{
    if (!m_model || !m_canvas)
        return;
    QObject* cc1 = m_canvas->communityCard(0);
    // The first card does not slide, so no new tween replaces an old one on it; it has to be
    // stopped here.
    m_animator.cancel(cc1);
    place(cc1, m_canvas->communityCardPoint(0));
    m_canvas->cardFaceUp(cc1, m_model->flopCard1);
    setAlpha(cc1, 1);
    show(cc1, true);
    dealBoardCard(1, m_model->flopCard2, gameTimingOffset(0.3));
    play(Sound::DealCCs);
    // The third card gets twice the base time of the second, as it travels two spots instead of
    // one.
    dealBoardCard(2, m_model->flopCard3, gameTimingOffset(0.6));
    play(Sound::DealCCs);
}

void TableScene::cards_dealTurn()
{
    if (!m_model || !m_canvas)
        return;
    dealBoardCard(3, m_model->flopCard4, gameTimingOffset(0.6));
    play(Sound::DealCCs);
}

void TableScene::cards_dealRiver()
{
    if (!m_model || !m_canvas)
        return;
    dealBoardCard(4, m_model->flopCard5, gameTimingOffset(0.6));
    play(Sound::DealCCs);
}

// Slides a seat's cards to the middle of the board while fading them out, then settles how they
// are left once the time is up.
void TableScene::muck(qint32 seat, bool showdown)
{
    const SeatModel* s = seatModel(seat);
    const int view = s ? seatView(seat) : -1;
    if (!s || !m_canvas || view < 0)
        return;
    const double m = gameTimingOffset(0.4);
    m_canvas->seatSetAction(view, s->actionID);
    const QPointF centre = posOf(m_canvas->communityCard(2));
    for (int slot = 0; slot < 4; ++slot) {
        QObject* card = m_canvas->holeCard(view, slot);
        // The fade starts from the card's present opacity, which is 0.5 for the hero's folded
        // cards.
        setAlpha(card, 1);
        m_animator.tween(card, m, { centre, 0.0, {}, {}, {} });
    }
    play(Sound::Fold);
    m_animator.delayedCall(m, [this, seat, view, showdown] {
        // The seat is read again, because the model may have changed while the cards were moving.
        const SeatModel* now = seatModel(seat);
        if (!now)
            return;
        // The tweens last as long as this delay, so one may still be waiting for its last step,
        // which would set the opacity to 0 after the cards are put right below.
        for (int slot = 0; slot < 4; ++slot)
            m_animator.cancel(m_canvas->holeCard(view, slot));
        const bool keepsFolded = now->isHeroFoldedCards && showsHeroFoldedCards();
        // An ordinary fold hides the cards. The hero's kept fold and an exposed hand at showdown
        // are drawn again at the seat. At showdown, cards that are not exposed stay as the fade
        // left them.
        if (!showdown && !keepsFolded) {
            for (int slot = 0; slot < 4; ++slot) {
                QObject* card = m_canvas->holeCard(view, slot);
                show(card, false);
                setAlpha(card, 1);
            }
        } else if ((showdown && now->isCardsExposed) || (!showdown && keepsFolded)) {
            render_allPlayerCards(seat);
        }
    });
}

void TableScene::chips_ante(double, const QList<AnteObject>& antes)
{
    if (!m_model || !m_canvas)
        return;
    const double a = gameTimingOffset(0.5);
    QList<QObject*> temps;
    for (const AnteObject& ante : antes) {
        const int view = m_model->isSeatIndex(ante.seatID) ? seatView(ante.seatID) : -1;
        // Seats that paid nothing or have no view get no flying box.
        if (ante.anteAmount <= 0 || view < 0)
            continue;
        m_canvas->seatSetAction(view, SeatModel::action_ANTE);
        QObject* chips = m_canvas->createTempChips(false);
        if (!chips)
            continue;
        m_canvas->chipsDraw(chips, ante.anteAmount, m_canvas->betPoint(view));
        // The box starts half transparent and becomes solid on its way to the main pot.
        setAlpha(chips, 0.5);
        m_animator.tween(chips, a, { m_canvas->potPoint(0), 1.0, {}, {}, {} });
        temps << chips;
    }
    render_seats();
    // Serves as the end of the animation and as its cleanup. Only one of the two runs, so each box
    // is removed once, and the lambda holds its own copy of the list.
    auto removeAll = [this, temps] {
        for (QObject* c : temps)
            m_canvas->removeTempChips(c);
    };
    m_animator.delayedCall(
        a,
        [this, removeAll] {
            removeAll();
            render_pots();
        },
        removeAll);
}

void TableScene::chips_awardPot(qint32 seat, double amount, qint32 potIndex)
{
    if (!m_model || !m_canvas)
        return;
    render_pots();
    const int view = m_model->isSeatIndex(seat) ? seatView(seat) : -1;
    // Without a seat view or a pot spot there is nowhere to fly from or to, so just the resulting
    // amounts are drawn.
    if (view < 0 || potIndex < 0 || potIndex >= m_canvas->potSpots()) {
        render_chips();
        return;
    }
    QObject* chips = m_canvas->createTempChips(true);
    if (!chips)
        return;
    m_canvas->chipsDraw(chips, amount, m_canvas->potPoint(potIndex));
    const QPointF bet = m_canvas->betPoint(view);
    // betPoint() is the middle of a box, but a tween moves its left edge, so half the width comes
    // off the target: 446 with a width of 64 becomes 414.
    const QSizeF size = m_canvas->chipsSize(chips);
    // Runs when the box arrives. A cancelled flight only removes the box and draws nothing.
    auto finish = [this, chips] {
        m_canvas->removeTempChips(chips);
        render_pots();
        render_chips();
    };
    // The temporary box belongs to this award alone; a full redraw removes it.
    m_animator.tween(chips, gameTimingOffset(0.6),
                     { QPointF(bet.x() - size.width() / 2, bet.y()), std::nullopt, {}, finish,
                       [this, chips] { m_canvas->removeTempChips(chips); } });
}

void TableScene::game_bettingRoundEnd()
{
    if (!m_model || !m_canvas)
        return;
    const double r = gameTimingOffset(0.5);
    render_seats();
    const QPointF pot = m_canvas->potPoint(0);
    for (int v = 0; v < m_canvas->seatViews(); ++v) {
        QObject* bet = m_canvas->bet(v);
        // Goes by the amount drawn in the box, not by the model, so a bet that the model has
        // already cleared still slides to the pot.
        if (!bet || m_canvas->chipsAmount(bet) <= 0)
            continue;
        const QSizeF size = m_canvas->chipsSize(bet);
        m_animator.tween(bet, r, { QPointF(pot.x() - size.width() / 2, pot.y() - size.height() / 2), std::nullopt,
                                   {}, {}, {} });
    }
    // Puts the bet boxes back at their seats with the model's amounts. No cleanup is needed, as
    // these boxes are permanent and renderView() draws them again itself.
    m_animator.delayedCall(r, [this] {
        render_chips();
        render_pots();
    });
}

void TableScene::game_assignDB(qint32 seat)
{
    if (!m_model || !m_canvas)
        return;
    const int view = m_model->isSeatIndex(seat) ? seatView(seat) : -1;
    QObject* button = m_canvas->dealerButton();
    // Leaves the button as it is for a seat without a view, whereas render_dealerButton() hides
    // it.
    if (view < 0 || !button)
        return;
    // The slide starts from wherever the button last stood, so it is shown but not placed.
    show(button, true);
    m_animator.tween(button, gameTimingOffset(1), { m_canvas->dealerButtonPoint(view), std::nullopt, {}, {}, {} });
}

void TableScene::seat_exit(qint32 seat)
{
    render_seatUsingSeatNumber(seat);
    render_playerChipsUsingSeatNumber(seat);
}

void TableScene::seat_heroExit(qint32 seat)
{
    betPanel_setupHide();
    render_heroSeatedUI(false);
    render_seatUsingSeatNumber(seat);
    render_playerChipsUsingSeatNumber(seat);
}

// The seat number is not used: all seats are redrawn, because the join buttons on the empty ones
// depend on whether the hero is seated.
void TableScene::seat_heroJoin(qint32)
{
    render_heroSeatedUI(true);
    render_heroLoggedInUI(true);
    render_seats();
}

void TableScene::seat_postsDeadSmallBlind(qint32)
{
    render_seats();
    render_chips();
}

void TableScene::seat_sitInSitOut(qint32 seat)
{
    render_seatUsingSeatNumber(seat);
    // heroSeat is -1 when the hero has no seat, so the last test keeps a seat of -1 from matching
    // it.
    if (m_model && seat == m_model->heroSeat && seat != -1)
        render_heroSeatedUI(true);
}

void TableScene::seat_move(qint32 seat)
{
    const SeatModel* s = seatModel(seat);
    const int view = s ? seatView(seat) : -1;
    // A seat without a view is let through: the table is still redrawn and the sound played, and
    // only the action badge is skipped.
    if (!s || !m_canvas)
        return;
    render_pots();
    render_seats();
    render_chips();
    if (view >= 0)
        m_canvas->seatSetAction(view, s->actionID);
    switch (s->subBetMove) {
    // A fold has no case here; its sound comes from muck(). Moves not listed are silent.
    case Move::s_betMove_check: play(Sound::Check); break;
    case Move::s_betMove_call:
    case Move::s_betMove_bet: play(Sound::Bet); break;
    case Move::s_betMove_raise: play(Sound::Raise); break;
    default: break;
    }
}

// ----- Prompts -----

void TableScene::controls_progressTimer(qint32 seconds, qint32 hurryUp)
{
    if (!m_model || !m_canvas)
        return;
    const int turnView = m_model->isSeatIndex(m_model->seatsTurn) ? seatView(m_model->seatsTurn) : -1;
    // Each view gets a call, since 0 stops the bar of a seat whose turn is over. With view 3 to
    // act and 15 seconds, view 3 gets 15 and the others 0.
    for (int v = 0; v < m_canvas->seatViews(); ++v)
        m_canvas->seatProgressTimer(v, v == turnView ? seconds : 0, hurryUp == 0);
}

// Collects the limits and choices of the hero's turn in one prompt for the bet panel. The figures
// come from the model's current move options, so these must be up to date before the call.
void TableScene::controls_gamePlay(qint32 hurryUp, qint32 remainingSeconds)
{
    if (!m_model)
        return;
    const MoveOptions& o = m_model->moveOptions;
    const SeatModel* hero = seatModel(m_model->heroSeat);
    GamePlayPrompt p;
    p.gameTypeID = m_model->gameTypeID;
    p.gameTourneyID = m_model->gameTourneyID;
    p.tableID = m_model->tableID;
    p.isShowNLControls = o.isShowNLControls;
    // One model flag drives both settings.
    p.isShowDoublePot = o.isShowNLControls;
    p.betMin = o.betMin;
    p.betMax = o.betMax;
    p.raiseMin = o.raiseMin;
    p.raiseMax = o.raiseMax;
    p.callAmount = o.callAmount;
    p.pot = m_model->pot;
    p.canCheck = o.canCheck;
    p.canCall = o.canCall;
    p.canBet = o.canBet;
    p.canRaise = o.canRaise;
    p.seconds = remainingSeconds;
    p.bb = m_model->bb;
    p.heroSeat = m_model->heroSeat;
    p.currentBet = m_model->currentBet;
    // Falls back to 0 when there is no seat model for the hero.
    p.heroChips = hero ? hero->chips : 0;
    p.timeBankTimeSecs = o.timeBankTimeSecs;
    betPanel_setup(p);
    // The first prompt of a turn has hurryUp 0; later ones play the wake-up sound instead.
    play(hurryUp == 0 ? Sound::YourTurn : Sound::WakeUp);
}

// Plays no sound, unlike the prompts for blinds, the losing hand and the dealer's choice.
void TableScene::controls_premoveOptionsVesk(qint32 selected, bool fold, bool checkFold, bool checkCall)
{
    betPanel_setupPremoveVesk(selected, fold, checkFold, checkCall);
}

void TableScene::controls_postBlindsRequest(qint32 seconds)
{
    betPanel_setupBlinds(seconds);
    play(Sound::YourTurn);
}

void TableScene::controls_showLosingHand(qint32 seconds)
{
    betPanel_setupShowLosingHand(seconds);
    play(Sound::YourTurn);
}

void TableScene::controls_dealersChoice_prompt(double seconds)
{
    betPanel_setupDealersChoice(seconds);
    play(Sound::YourTurn);
}

void TableScene::showWinningHandRequest(double seconds)
{
    // The choice is for a seated player, so a spectator gets no dialog.
    if (isHeroSeated())
        showWinningHandDialog(seconds);
}

} // namespace felt
