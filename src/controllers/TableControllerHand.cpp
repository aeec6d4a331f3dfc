// The hand, seat and chat operations of a table controller: each changes the
// model, then calls one operation of the bound screen.
#include "controllers/TableController.h"

#include "constants/GameConstants.h"
#include "controllers/TableEvents.h"
#include "interfaces/ITableView.h"
#include "models/TableClock.h"

#include <cmath>

namespace felt {

namespace {
// A hole-card count the table can deal: 2, 4, or -1 (not known yet).
bool isCardCount(qint32 n)
{
    return n == 2 || n == 4 || n == -1;
}

// Keeps the length and order of the list; a value outside the encoding is replaced in its place,
// not dropped.
QList<qint32> holeCards(const QList<qint32>& cards)
{
    QList<qint32> out;
    out.reserve(cards.size());
    for (qint32 c : cards)
        out.append(TableModel::holeCard(c));
    return out;
}

// An absent list stays absent, so the screen can tell it from a list that is present but empty.
std::optional<QList<qint32>> holeCards(const std::optional<QList<qint32>>& cards)
{
    if (!cards)
        return std::nullopt;
    return holeCards(*cards);
}

// Whole seconds for a screen countdown; a value the wire can't mean reads as 0.
qint32 wholeSeconds(double seconds)
{
    // The finite test comes first because NaN would pass the comparison with 0. The upper bound is
    // tested before the cast, since converting a double beyond the qint32 range is undefined.
    // Fractions are cut: 2.9 gives 2 and 0.5 gives 0.
    if (!std::isfinite(seconds) || seconds <= 0)
        return 0;
    return seconds >= 2147483647.0 ? 2147483647 : static_cast<qint32>(seconds);
}

// Every card stored in a seat by this file's deal and expose operations passes through this
// filter. The flags isHasCards and isCardsExposed are left to the caller, because the same cards
// can be face down, shown or folded.
void setCards(SeatModel& s, qint32 c1, qint32 c2, qint32 c3, qint32 c4)
{
    s.card1 = TableModel::holeCard(c1);
    s.card2 = TableModel::holeCard(c2);
    s.card3 = TableModel::holeCard(c3);
    s.card4 = TableModel::holeCard(c4);
}
} // namespace

// Several codes share one action: 97, 98, 100 and 101 all show as the big blind post, 96 and 99 as
// the small blind post. The distinction isn't lost, because betMove also keeps the raw code in the
// seat's subBetMove.
int TableController::actionForSubBetMove(qint32 subBetMove)
{
    switch (subBetMove) {
    case 33: return SeatModel::action_BET;
    case 34: return SeatModel::action_RAISE;
    case 35: return SeatModel::action_CHECK;
    case 37: return SeatModel::action_TIMEBANK;
    case 38: return SeatModel::action_CALL;
    case 96: return SeatModel::action_POST_SB;
    case 97: return SeatModel::action_POST_BB;
    case 98: return SeatModel::action_POST_BB;
    case 99: return SeatModel::action_POST_SB;
    case 100: return SeatModel::action_POST_BB;
    case 101: return SeatModel::action_POST_BB;
    default: return SeatModel::action_NONE; // the ante (39), none (109) and unknown codes
    }
}

// ----- Hand flow -----

void TableController::startNewHand()
{
    tableModel->resetBoard();
    // Set after the reset, so the screen finds PREFLOP whatever the reset leaves behind.
    tableModel->bettingRound = GameConstants::betting_round_PREFLOP;
    if (ITableView* v = view())
        v->game_startNewHand();
}

void TableController::assignDB(qint32 seat)
{
    if (!tableModel->isSeatOrNone(seat))
        return;
    tableModel->dealerButtonSeat = seat;
    if (ITableView* v = view())
        v->game_assignDB(seat);
}

// The pot totals are taken over even if every entry is dropped, since they come from the server
// and aren't summed from the antes. The screen receives the filtered list, so it can index seats
// by seatID.
void TableController::ante(const QList<AnteObject>& antes, double pot, const QList<double>& pots)
{
    TableModel& m = *tableModel;
    m.pot = pot;
    m.pots = pots;
    QList<AnteObject> valid;
    valid.reserve(antes.size());
    for (const AnteObject& a : antes) {
        SeatModel* s = m.seatAt(a.seatID);
        if (!s)
            continue; // an entry for a seat the table doesn't have
        // An entry with an amount of 0 leaves the seat's money alone but is still passed to the
        // screen.
        if (a.anteAmount > 0)
            s->money = a.money;
        valid.append(a);
    }
    if (ITableView* v = view())
        v->chips_ante(pot, valid);
}

// Changes the model only. The screen is told by dealPreflop, which makes the dealing call for the
// whole table, so these cards have to be in the model before it if they are to be drawn with the
// deal.
void TableController::dealPreflopYourCards(qint32 heroSeat, qint32 numberOfCards, qint32 card1, qint32 card2,
                                           qint32 card3, qint32 card4)
{
    TableModel& m = *tableModel;
    SeatModel* s = m.seatAt(heroSeat);
    if (!s)
        return;
    // Any count other than 4 is handled as a two-card hand, with -1 for the third and fourth hero
    // cards.
    if (numberOfCards == 4)
        TableEvents::heroCardsSet(m, TableModel::holeCard(card1), TableModel::holeCard(card2),
                                  TableModel::holeCard(card3), TableModel::holeCard(card4));
    else
        TableEvents::heroCardsSet(m, TableModel::holeCard(card1), TableModel::holeCard(card2), -1, -1);
    // A count the table can't deal leaves the former one standing, while the cards themselves are
    // still stored.
    if (isCardCount(numberOfCards))
        m.numberOfCardsDealtIn = numberOfCards;
    setCards(*s, card1, card2, card3, card4);
    s->isHasCards = true;
    s->isCardsExposed = false;
}

// Marks who holds cards without touching the card values, so the hero's cards set by
// dealPreflopYourCards survive. Seats the table doesn't have are passed over one by one, and the
// rest are still dealt in.
void TableController::dealPreflop(const QList<qint32>& seats, qint32 numberOfCards)
{
    TableModel& m = *tableModel;
    if (isCardCount(numberOfCards))
        m.numberOfCardsDealtIn = numberOfCards;
    for (qint32 seat : seats) {
        if (SeatModel* s = m.seatAt(seat)) {
            s->isHasCards = true;
            s->isCardsExposed = false;
        }
    }
    if (ITableView* v = view())
        v->cards_dealPreflop();
}

void TableController::dealFlop(qint32 card1, qint32 card2, qint32 card3)
{
    TableModel& m = *tableModel;
    // The cards and the round are stored before the screen call, which carries no arguments and
    // leaves the screen to read them from the model. The turn and river follow the same order.
    m.flopCard1 = TableModel::boardCard(card1);
    m.flopCard2 = TableModel::boardCard(card2);
    m.flopCard3 = TableModel::boardCard(card3);
    m.bettingRound = GameConstants::betting_round_FLOP;
    if (ITableView* v = view())
        v->cards_dealFlop();
}

void TableController::dealTurn(qint32 card)
{
    tableModel->flopCard4 = TableModel::boardCard(card);
    tableModel->bettingRound = GameConstants::betting_round_TURN;
    if (ITableView* v = view())
        v->cards_dealTurn();
}

void TableController::dealRiver(qint32 card)
{
    tableModel->flopCard5 = TableModel::boardCard(card);
    tableModel->bettingRound = GameConstants::betting_round_RIVER;
    if (ITableView* v = view())
        v->cards_dealRiver();
}

// The amounts are resulting totals, not differences: chips and moneyAfter replace the seat's
// values and nothing is subtracted here. Applying the same move twice therefore leaves the same
// state. The screen gets just the seat number, so every field must be written before seat_move.
void TableController::betMove(qint32 seat, double chips, double moneyAfter, double rake, double pot, double currentBet,
                              qint32 subBetMove, const QList<double>& pots)
{
    TableModel& m = *tableModel;
    SeatModel* s = m.seatAt(seat);
    if (!s)
        return;
    s->chips = chips;
    s->money = moneyAfter;
    s->subBetMove = subBetMove;
    // A code without an action of its own gives action_NONE, which also wipes the action the seat
    // showed before.
    s->actionID = actionForSubBetMove(subBetMove);
    m.rake = rake;
    m.pot = pot;
    m.pots = pots;
    m.currentBet = currentBet;
    if (ITableView* v = view())
        v->seat_move(seat);
}

void TableController::bettingRoundEnd(double pot, double rake, const QList<double>& pots)
{
    TableModel& m = *tableModel;
    m.pot = pot;
    m.rake = rake;
    m.pots = pots;
    // The bets in front of the seats are cleared, not added to the pot here, because the totals in
    // the message replace the pot fields. The isFolded and isAllIn flags are left alone, as they
    // outlast the round.
    for (const auto& s : m.seats) {
        s->chips = 0;
        s->actionID = SeatModel::action_NONE;
    }
    m.seatsTurn = -1;
    if (ITableView* v = view())
        v->game_bettingRoundEnd();
}

void TableController::showdownStart()
{
    // muckHand reads this round to tell a muck at showdown from a fold, so it must be set before
    // showdown mucks arrive.
    tableModel->bettingRound = GameConstants::betting_round_SHOWDOWN;
    if (ITableView* v = view())
        v->game_showdownStart();
}

void TableController::awardPot(qint32 seat, double amount, double moneyAfter, qint32 potIndex)
{
    TableModel& m = *tableModel;
    SeatModel* s = m.seatAt(seat);
    // Both indexes are tested before anything is written, so a bad pot index can't leave the seat
    // paid and the pot untouched. The pot test also guards the subscript below.
    if (!s || !m.isPotIndex(potIndex))
        return;
    s->money = moneyAfter;
    s->chips += amount; // the awarded chips sit in front of the seat until the screen moves them
    // With pot 100 and pots 60 and 40, awarding 40 from index 1 leaves pot 60 and pots 60 and 0.
    // The seat's money isn't raised by the amount, because moneyAfter is already the final figure.
    m.pot -= amount;
    m.pots[potIndex] -= amount;
    if (ITableView* v = view())
        v->chips_awardPot(seat, amount, potIndex);
}

void TableController::highlightBestHand(qint32 card1, qint32 card2, qint32 card3, qint32 card4, qint32 card5,
                                        qint32 seat, const QString& nickname, const QString& handDescription)
{
    // The highlight is not kept in the model; it goes straight to the bound screen, with card
    // values filtered on the way. A screen bound later won't learn of it from here.
    if (!tableModel->isSeatIndex(seat))
        return;
    if (ITableView* v = view())
        v->cards_highlightBestHand(TableModel::holeCard(card1), TableModel::holeCard(card2),
                                   TableModel::holeCard(card3), TableModel::holeCard(card4),
                                   TableModel::holeCard(card5), seat, nickname, handDescription);
}

void TableController::highlightNotBestHand(qint32 card1, qint32 card2, qint32 card3, qint32 card4, qint32 card5,
                                           qint32 seat, const QString& nickname, const QString& handDescription)
{
    if (!tableModel->isSeatIndex(seat))
        return;
    if (ITableView* v = view())
        v->cards_highlightNotBestHand(TableModel::holeCard(card1), TableModel::holeCard(card2),
                                      TableModel::holeCard(card3), TableModel::holeCard(card4),
                                      TableModel::holeCard(card5), seat, nickname, handDescription);
}

void TableController::cards_highlightBestHand_reset()
{
    if (ITableView* v = view())
        v->cards_highlightBestHand_reset();
}

void TableController::exposeHand(qint32 seat, qint32 card1, qint32 card2, qint32 card3, qint32 card4)
{
    SeatModel* s = tableModel->seatAt(seat);
    if (!s)
        return;
    setCards(*s, card1, card2, card3, card4);
    s->isHasCards = true;
    s->isCardsExposed = true;
    if (ITableView* v = view())
        v->cards_exposeHand(seat);
}

// Works in two passes: all seats are updated in the model first, and the screen is called
// afterwards for each accepted seat in message order. The first call can thus already read every
// exposed hand.
void TableController::exposeCardsForAllin(const QList<SeatCards>& entries)
{
    TableModel& m = *tableModel;
    QList<qint32> shown;
    for (const SeatCards& e : entries) {
        SeatModel* s = m.seatAt(e.seat);
        if (!s)
            continue;
        setCards(*s, e.card1, e.card2, e.card3, e.card4);
        // The first two cards decide the flags: both -1 means cards held face down, both -2 means
        // no cards, and two real cards mean an open hand. A mixed pair, such as one real card with
        // a -1, matches no branch and leaves the flags as they were.
        if (s->card1 == -1 && s->card2 == -1) {
            s->isHasCards = true;
            s->isCardsExposed = false;
        } else if (s->card1 == -2 && s->card2 == -2) {
            s->isHasCards = false;
            s->isCardsExposed = false;
        } else if (TableModel::isCardValue(s->card1) && TableModel::isCardValue(s->card2)) {
            s->isHasCards = true;
            s->isCardsExposed = true;
        }
        shown.append(e.seat);
    }
    for (qint32 seat : shown) {
        // The binding is looked up again for each seat, so if one call unbinds the screen the
        // remaining calls are skipped.
        if (ITableView* v = view())
            v->cards_exposeHand(seat);
    }
}

// The hero and the other players are treated differently. The hero's held cards are cleared
// through heroCardsSet, but the seat keeps its values for drawing; another player's seat has its
// four cards wiped to -2. Either way isHasCards turns false, so that flag alone doesn't tell
// whether card values remain.
void TableController::muckHand(qint32 seat)
{
    TableModel& m = *tableModel;
    SeatModel* s = m.seatAt(seat);
    if (!s)
        return;
    const bool isHero = m.heroSeat != -1 && seat == m.heroSeat;
    if (isHero)
        TableEvents::heroCardsSet(m, -1, -1, -1, -1);
    if (isHero) {
        s->isHeroFoldedCards = true; // the screen shows them half transparent
    } else {
        s->isHeroFoldedCards = false;
        s->card1 = s->card2 = s->card3 = s->card4 = -2;
    }
    s->isHasCards = false;
    s->actionID = SeatModel::action_FOLD;
    // At showdown a muck hides a losing hand and isn't a fold, so isFolded keeps its value,
    // although the action shown is still action_FOLD.
    if (m.bettingRound != GameConstants::betting_round_SHOWDOWN)
        s->isFolded = true;
    if (ITableView* v = view())
        v->cards_muckHand(seat);
}

// Leaves the seat's cards and flags as they are; the screen call is the whole effect.
void TableController::muckShowdownHand(qint32 seat)
{
    if (!tableModel->isSeatIndex(seat))
        return;
    if (ITableView* v = view())
        v->cards_muckShowdownHand(seat);
}

// Restores the look of a hand already folded: the values are stored for display while isHasCards
// says the seat is out of cards. Unlike muckHand, it sets neither isFolded nor the seat's action,
// and it doesn't compare the seat with heroSeat.
void TableController::heroFoldedCards(qint32 seat, qint32 card1, qint32 card2, qint32 card3, qint32 card4)
{
    SeatModel* s = tableModel->seatAt(seat);
    if (!s)
        return;
    s->isHeroFoldedCards = true;
    s->isHasCards = false;
    setCards(*s, card1, card2, card3, card4);
    if (ITableView* v = view())
        v->cards_heroFoldedCards(seat);
}

void TableController::endHand()
{
    // Ending and cancelling a hand reset the model alike; they differ in the screen operation that
    // follows.
    tableModel->resetBoard();
    if (ITableView* v = view())
        v->game_endHand();
}

void TableController::cancelHand()
{
    tableModel->resetBoard();
    if (ITableView* v = view())
        v->game_cancelHand();
}

void TableController::removeBBJAmount(double amount, qint32 potIndex)
{
    TableModel& m = *tableModel;
    if (!m.isPotIndex(potIndex))
        return;
    // The amount leaves the total and its own pot together, so the two stay in step: 50 in both
    // with 2 removed gives 48 in both. No seat is credited.
    m.pot -= amount;
    m.pots[potIndex] -= amount;
    // The screen's pots would otherwise show the old amounts until the next redraw.
    if (ITableView* v = view())
        v->chips_removeBBJ(amount, potIndex);
}

// ----- Seats and turns -----

void TableController::seatJoin(qint32 seat, const QString& nickname, const std::optional<QString>& avatar,
                               double money, bool isHero)
{
    TableModel& m = *tableModel;
    SeatModel* s = m.seatAt(seat);
    if (!s)
        return;
    s->nickname = nickname;
    s->avatar = avatar;
    s->money = money;
    s->isPlayerSeatedHere = true;
    // Set before the screen call and left untouched for other players, so someone else's joining
    // can't displace the hero.
    if (isHero)
        m.heroSeat = seat;
    if (ITableView* v = view()) {
        if (isHero)
            v->seat_heroJoin(seat);
        else
            v->seat_join(seat);
    }
}

void TableController::seatExit(qint32 seat, bool isHero)
{
    TableModel& m = *tableModel;
    SeatModel* s = m.seatAt(seat);
    if (!s)
        return;
    s->resetSeat();
    // From here on the option requests return early, since they test heroSeat for -1. The seat is
    // emptied before the screen is called, so the screen can't read the leaving player's details
    // from it.
    if (isHero)
        m.heroSeat = -1;
    if (ITableView* v = view()) {
        if (isHero)
            v->seat_heroExit(seat);
        else
            v->seat_exit(seat);
    }
}

void TableController::seatSitInSitOut(qint32 seat, bool isSittingIn, bool isSittingOutAfterHand)
{
    SeatModel* s = tableModel->seatAt(seat);
    if (!s)
        return;
    s->isSittingIn = isSittingIn;
    s->isSittingOutAfterHand = isSittingOutAfterHand;
    if (ITableView* v = view())
        v->seat_sitInSitOut(seat);
}

void TableController::seatMoney(qint32 seat, double money)
{
    SeatModel* s = tableModel->seatAt(seat);
    if (!s)
        return;
    s->money = money;
    if (ITableView* v = view())
        v->seat_money(seat);
}

void TableController::seatAllIn(qint32 seat)
{
    SeatModel* s = tableModel->seatAt(seat);
    if (!s)
        return;
    // isAllIn and the action are separate: the next betMove or bettingRoundEnd replaces the
    // action, while the flag stays through both.
    s->isAllIn = true;
    s->actionID = SeatModel::action_ALLIN;
    if (ITableView* v = view())
        v->seat_allIn(seat);
}

void TableController::seatTurn(qint32 seat)
{
    TableModel& m = *tableModel;
    if (!m.isSeatOrNone(seat))
        return;
    m.seatsTurn = seat;
    if (ITableView* v = view()) {
        // The screen shows the turn before the event goes out. The event is raised only when a
        // screen was bound, and v isn't used after seat_turn, which may have ended the binding.
        v->seat_turn(seat);
        TableEvents::turnOnTable(m);
    }
}

void TableController::progressTimer_Show(qint32 seconds, qint32 hurryUp)
{
    // The end is stored as a point on the table clock, so the time left can be worked out later at
    // any moment. Multiplying by 1000.0 keeps the sum in double; in qint32 it would overflow above
    // about 2.1 million seconds.
    tableModel->timeWhenTurnEnds = TableClock::nowMs() + seconds * 1000.0;
    if (ITableView* v = view())
        v->controls_progressTimer(seconds, hurryUp);
}

// ----- The hero's options -----

void TableController::playerOptions(bool isShowNLControls, qint32 hurryUp, bool canCall, bool canCheck, bool canBet,
                                    double callAmount, double betMin, double betMax, bool canRaise, double raiseMin,
                                    double raiseMax, qint32 timeOutSeconds, double currentBet, double timeBankMs)
{
    TableModel& m = *tableModel;
    if (m.heroSeat == -1)
        return;
    // The options are stored because the screen call carries only the two timing values; the
    // buttons and limits have to be read from the model.
    MoveOptions& o = m.moveOptions;
    o.canCall = canCall;
    o.canCheck = canCheck;
    o.canBet = canBet;
    o.canRaise = canRaise;
    o.callAmount = callAmount;
    o.raiseMin = raiseMin;
    o.raiseMax = raiseMax;
    o.betMin = betMin;
    o.betMax = betMax;
    o.hurryUp = hurryUp;
    o.isShowNLControls = isShowNLControls;
    // Milliseconds become whole seconds, cut and not rounded: 12500 gives 12. A value that isn't
    // finite counts as no time bank.
    o.timeBankTimeSecs = std::isfinite(timeBankMs) ? std::trunc(timeBankMs / 1000.0) : 0;
    o.timeOutSeconds = timeOutSeconds;
    m.timeWhenTurnEnds = TableClock::nowMs() + timeOutSeconds * 1000.0;
    m.currentBet = currentBet;
    // The countdown is derived from the deadline stored above, so timeWhenTurnEnds must be set
    // before this call.
    if (ITableView* v = view())
        v->controls_gamePlay(hurryUp, wholeSeconds(m.getRemainingSecondsForTurn()));
}

void TableController::postBlindsRequest(double amount, bool postSB, bool postBB, bool postNewBB, bool postMissedSB,
                                        bool postMissedBB, bool postMissedSBandBB, bool ante, double anteAmount,
                                        qint32 seconds)
{
    TableModel& m = *tableModel;
    if (m.heroSeat == -1)
        return;
    // All the flags are overwritten on each request, so nothing from an earlier one lingers. They
    // are filled in before the screen call, which passes on just the seconds.
    BlindOptions& b = m.blindOptions;
    b.amount = amount;
    b.postSB = postSB;
    b.postBB = postBB;
    b.postNewBB = postNewBB;
    b.postMissedSB = postMissedSB;
    b.postMissedBB = postMissedBB;
    b.postMissedSBandBB = postMissedSBandBB;
    b.ante = ante;
    b.anteAmount = anteAmount;
    m.timeWhenTurnEnds = TableClock::nowMs() + seconds * 1000.0;
    if (ITableView* v = view())
        v->controls_postBlindsRequest(seconds);
}

// The seat and the flag from the message have no effect; a seated hero is the sole condition.
void TableController::showLosingHandRequest(qint32 /*seatsTurn*/, bool /*exposeLosingHand*/, double seconds)
{
    TableModel& m = *tableModel;
    if (m.heroSeat == -1)
        return;
    m.timeWhenTurnEnds = TableClock::nowMs() + seconds * 1000.0;
    // The deadline keeps the fraction while the screen gets whole seconds: 4.7 puts the end 4700
    // ms ahead and shows 4.
    if (ITableView* v = view())
        v->controls_showLosingHand(wholeSeconds(seconds));
}

void TableController::dealersChoice_prompt(double seconds)
{
    TableModel& m = *tableModel;
    if (m.heroSeat == -1)
        return;
    m.timeWhenTurnEnds = TableClock::nowMs() + seconds * 1000.0;
    if (ITableView* v = view())
        v->controls_dealersChoice_prompt(seconds);
}

// ----- Dealer's choice, premoves, chat and extras -----

void TableController::dealersChoice_gameChosen(qint32 chooserSeat, qint32 gameTypeID)
{
    TableModel& m = *tableModel;
    // The game and its card count change together and before the screen is told, so the next deal
    // is laid out for the chosen game. This happens even if the chooser's seat isn't one of the
    // table's.
    m.dealersChoice_gameTypeID = gameTypeID;
    m.numberOfCardsDealtIn = GameConstants::getNumCardsToDeal(gameTypeID);
    const SeatModel* chooser = m.seatAt(chooserSeat);
    const QString name = chooser && chooser->nickname ? *chooser->nickname : QString();
    const QString line = name + QStringLiteral(" chose ")
        + GameConstants::getGameStructureString_usingGameTypeID(gameTypeID) + QStringLiteral(".");
    if (ITableView* v = view()) {
        v->controls_dealersChoice_gameChosen();
        // The binding is read again because the call before it may have unbound or destroyed the
        // screen, which would leave v dangling.
        if (ITableView* still = view())
            still->chat_dealerStrong(line);
    }
}

void TableController::premoveSelectedOptions(qint32 option)
{
    // Premove choices aren't kept in the model, so they are dropped when no screen is bound.
    if (ITableView* v = view())
        v->controls_premoveSelectedOptions(option);
}

void TableController::premoveOptionsVesk(qint32 selectedOption, bool fold, bool checkOrFold, bool checkOrCall)
{
    if (ITableView* v = view())
        v->controls_premoveOptionsVesk(selectedOption, fold, checkOrFold, checkOrCall);
}

void TableController::playerChatMessage(const QString& nickname, const QString& text)
{
    if (ITableView* v = view())
        v->chat_player(nickname, text);
}

void TableController::observerChatMessage(const QString& nickname, const QString& text)
{
    if (ITableView* v = view())
        v->chat_observer(nickname, text);
}

void TableController::dealerChatMessage(const QString& text, const std::optional<QList<qint32>>& cards)
{
    // Card values are filtered before they reach the screen, as for cards stored in the model; the
    // text is passed as received.
    if (ITableView* v = view())
        v->chat_dealer(text, holeCards(cards));
}

void TableController::dealerWithNickname(const QString& nameText, const std::optional<QString>& message,
                                         const std::optional<QList<qint32>>& cards)
{
    if (ITableView* v = view())
        v->chat_dealerWithNickname(nameText, message, holeCards(cards));
}

void TableController::dealerChatMessageStrong(const QString& text)
{
    if (ITableView* v = view())
        v->chat_dealerStrong(text);
}

void TableController::handNumbers(double current, double previous)
{
    // Kept in the model even without a screen, so one bound later can still read both numbers.
    tableModel->handNumberCurrent = current;
    tableModel->handNumberPrevious = previous;
    if (ITableView* v = view())
        v->controls_handNumbers(current, previous);
}

void TableController::tableTimingSpeed(double speed)
{
    // The speed goes to the bound screen alone and isn't stored; without a screen the message has
    // no effect.
    if (ITableView* v = view())
        v->game_tableTimingSpeed(speed);
}

void TableController::showWinningHandRequest(double seconds)
{
    if (ITableView* v = view())
        v->showWinningHandRequest(seconds);
}

void TableController::badbeatJackpotWon(const std::shared_ptr<BadbeatJackPotWon>& record)
{
    // The record is handed on without being looked into, so a null pointer would reach the screen
    // as it is.
    if (ITableView* v = view())
        v->badbeatJackpotWon(record);
}

} // namespace felt
