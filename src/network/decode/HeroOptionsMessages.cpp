// Messages about the hero at a table: betting options, timers, prompts,
// premoves, dealer's choice, all-in exposures and the hero's hole cards.
#include "constants/Move.h"
#include "events/LobbyEventDispatcher.h"
#include "network/decode/HoleCards.h"
#include "network/decode/TableWire.h"

namespace felt {

using namespace tablewire;

namespace {

// Fields are read into locals in wire order, because the controller call orders them differently:
// isShowNLControls arrives near the end but is the first argument. The header's game type is
// needed for every readAmount.
void playerOptions(Worker& w, WireReader& in)
{
    const Header h = readHeader(in);
    const qint32 g = h.gameTypeID;
    const qint32 hurryUp = in.readInt();
    const bool canCall = in.readBool();
    const bool canCheck = in.readBool();
    const bool canBet = in.readBool();
    const double callAmount = readAmount(in, g);
    const double betMin = readAmount(in, g);
    const double betMax = readAmount(in, g);
    const bool canRaise = in.readBool();
    const double raiseMin = readAmount(in, g);
    const double raiseMax = readAmount(in, g);
    const qint32 timeOutSeconds = in.readInt();
    const double currentBet = readAmount(in, g);
    const bool isShowNLControls = in.readBool();
    // A duration, so it is read as a bare number and not through readAmount, which depends on the
    // game type.
    const double timeBankMs = readFinite(in);
    if (auto c = controllerFor(w, h)) {
        c->playerOptions(isShowNLControls, hurryUp, canCall, canCheck, canBet, callAmount, betMin, betMax, canRaise,
                         raiseMin, raiseMax, timeOutSeconds, currentBet, timeBankMs);
    } else {
        // The hero's turn at a table that isn't open here: offer to reopen it.
        LobbyEventDispatcher::dispatch_YOUR_TURN_BUT_NO_TABLE_OPEN();
    }
}

// Shares progressTimer_Show with the variant below; this message has no hurry-up field, so 0 is
// passed for it.
void progressTimer(Worker& w, WireReader& in)
{
    const Header h = readHeader(in);
    const qint32 seconds = in.readInt();
    if (auto c = controllerFor(w, h))
        c->progressTimer_Show(seconds, 0);
}

void progressTimerWithHurryUp(Worker& w, WireReader& in)
{
    const Header h = readHeader(in);
    const qint32 seconds = in.readInt();
    const qint32 hurryUp = in.readInt();
    if (auto c = controllerFor(w, h))
        c->progressTimer_Show(seconds, hurryUp);
}

// Two amounts enclose the seven flags on the wire. Both are read with the game type from the
// header.
void postBlindsRequest(Worker& w, WireReader& in)
{
    const Header h = readHeader(in);
    const double amount = readAmount(in, h.gameTypeID);
    // Filled by index in wire order and passed on in the same order, so flags[0] is the first
    // boolean after the amount and flags[6] the last before the ante.
    bool flags[7];
    for (bool& f : flags)
        f = in.readBool();
    const double anteAmount = readAmount(in, h.gameTypeID);
    const qint32 seconds = in.readInt();
    if (auto c = controllerFor(w, h))
        c->postBlindsRequest(amount, flags[0], flags[1], flags[2], flags[3], flags[4], flags[5], flags[6], anteAmount,
                             seconds);
}

void showLosingHandRequest(Worker& w, WireReader& in)
{
    const Header h = readHeader(in);
    // The seat, the flag and the seconds are read before the lookup and passed on in the same
    // order.
    const qint32 seatsTurn = in.readInt();
    const bool exposeLosingHand = in.readBool();
    const qint32 seconds = in.readInt();
    if (auto c = controllerFor(w, h))
        c->showLosingHandRequest(seatsTurn, exposeLosingHand, seconds);
}

// Un-numbered messages with one float field.
template <void (TableController::*Op)(double)>
void oneDouble(Worker& w, WireReader& in)
{
    // Op is a template argument, so each controller method gets its own plain handler; three
    // messages below use this. The value does not depend on the game type.
    const Header h = readHeader(in);
    const double value = readFinite(in);
    if (auto c = controllerFor(w, h))
        ((*c).*Op)(value);
}

void premoveSelectedOptions(Worker& w, WireReader& in)
{
    // Both ints must still be consumed, because the header comes after them. Without these reads
    // the header would be filled from the room's ids and every later field would shift.
    in.readInt(); // room type and room id: not used
    in.readInt();
    const Header h = readHeader(in);
    const qint32 option = in.readInt();
    if (auto c = controllerFor(w, h))
        c->premoveSelectedOptions(option);
}

// The selected option comes first, followed by three flags that say which premoves apply; the call
// keeps this order.
void premoveOptionsVesk(Worker& w, WireReader& in)
{
    const Header h = readHeader(in);
    const qint32 selected = in.readInt();
    const bool fold = in.readBool();
    const bool checkOrFold = in.readBool();
    const bool checkOrCall = in.readBool();
    if (auto c = controllerFor(w, h))
        c->premoveOptionsVesk(selected, fold, checkOrFold, checkOrCall);
}

void exposeCardsForAllin(Worker& w, WireReader& in)
{
    const Header h = readHeader(in);
    // Skipped by reading it, since the list starts right after this int.
    in.readInt(); // cards dealt to each player: not used
    // An entry is exactly five ints, so the minimum size given here is also its real size. Four
    // cards are present in each entry, whatever the game deals.
    const QList<SeatCards> entries = in.readList(5 * WireReader::INT, [](WireReader& r) {
        SeatCards s;
        s.seat = r.readInt();
        s.card1 = r.readInt();
        s.card2 = r.readInt();
        s.card3 = r.readInt();
        s.card4 = r.readInt();
        return s;
    });
    if (auto c = controllerFor(w, h))
        c->exposeCardsForAllin(entries);
}

// Four card values are read for every game, with no count in the message; the controller receives
// them unchanged.
void heroFoldedCards(Worker& w, WireReader& in)
{
    const Header h = readHeader(in);
    const qint32 seat = in.readInt();
    qint32 cards[4];
    for (qint32& card : cards)
        card = in.readInt();
    if (auto c = controllerFor(w, h))
        c->heroFoldedCards(seat, cards[0], cards[1], cards[2], cards[3]);
}

void dealPreflopYourCards(Worker& w, WireReader& in)
{
    const Header h = readHeader(in);
    const qint32 seat = in.readInt();
    const qint32 numberOfCards = in.readInt();
    // Five digests always, also where two cards are dealt.
    const auto cards = HoleCards::read(in);
    // numberOfCards does not limit what was read; it goes to the controller so that it can tell
    // how many of the four digests passed here count. The fifth digest is consumed but not passed
    // on.
    if (auto c = controllerFor(w, h))
        c->dealPreflopYourCards(seat, numberOfCards, cards[0], cards[1], cards[2], cards[3]);
}

// Numbered messages use readNumbered and gate in place of readHeader and controllerFor. The gate
// is asked after all fields are read, and a null result drops the message.
void dealersChoiceGameChosen(Worker& w, WireReader& in)
{
    const Numbered h = readNumbered(in);
    const qint32 seat = in.readInt();
    // The newly chosen game, separate from the game type in the header.
    const qint32 gameTypeID = in.readInt();
    if (auto c = gate(w, h))
        c->dealersChoice_gameChosen(seat, gameTypeID);
}

void removeBBJAmount(Worker& w, WireReader& in)
{
    const Numbered h = readNumbered(in);
    const double amount = readFinite(in); // as sent, on every table
    const qint32 potIndex = in.readInt();
    if (auto c = gate(w, h))
        c->removeBBJAmount(amount, potIndex);
}

} // namespace

// The handlers above have internal linkage, so this table is their way in. The three oneDouble
// entries differ just in the controller method they name.
void registerWorkerFamily_HeroOptions(Worker::HandlerTable& t)
{
    t.add(Move::s_playerOptions, playerOptions);
    t.add(Move::s_progressTimer_Show, progressTimer);
    t.add(Move::s_progressTimer_Show_withHurryUp, progressTimerWithHurryUp);
    t.add(Move::s_postBlindsRequest, postBlindsRequest);
    t.add(Move::s_showLosingHandRequest, showLosingHandRequest);
    t.add(Move::s_showWinningHandRequest, oneDouble<&TableController::showWinningHandRequest>);
    t.add(Move::s_premoveSelectedOptions, premoveSelectedOptions);
    t.add(Move::s_premoveOptionsVesk, premoveOptionsVesk);
    t.add(Move::s_dealersChoice_prompt, oneDouble<&TableController::dealersChoice_prompt>);
    t.add(Move::s_tableTimingSpeed, oneDouble<&TableController::tableTimingSpeed>);
    t.add(Move::s_exposeCardsForAllin, exposeCardsForAllin);
    t.add(Move::s_heroFoldedCards, heroFoldedCards);
    t.add(Move::s_dealPreflopYourCards, dealPreflopYourCards);
    t.add(Move::s_dealersChoice_gameChosen, dealersChoiceGameChosen);
    t.add(Move::s_tableRemoveBBJAmount, removeBBJAmount);
}

} // namespace felt
