// The play stream of an open table: snapshot, numbered hand, seat and chat
// messages, and the un-numbered table messages that go with them.
#include "constants/Move.h"
#include "events/LobbyEventDispatcher.h"
#include "network/decode/HoleCards.h"
#include "network/decode/TableWire.h"
#include "Loc.h"

namespace felt {

using namespace tablewire;

namespace {

// Works in stages: table fields, event number check, controller lookup, seat count check, seat
// records, then one applySync. It doesn't pass through gate, because a snapshot is what restarts
// the numbering and so can't be required to follow the last number.
void sync(Worker& w, WireReader& in)
{
    SyncTableRecord t;
    t.eventNumber = in.readInt();
    t.gameTypeID = in.readInt();
    t.gameTourneyID = in.readInt();
    t.tableID = in.readInt();
    // The game type decides how the amounts below are scaled, so it has to be read before the
    // first readAmount.
    const qint32 g = t.gameTypeID;
    t.handNumberCurrent = readFinite(in);
    t.handNumberPrevious = readFinite(in);
    t.seatsTurn = in.readInt();
    t.dealerButtonSeat = in.readInt();
    t.bigBlindSeat = in.readInt();
    t.smallBlindSeat = in.readInt();
    t.flopCard1 = in.readInt();
    t.flopCard2 = in.readInt();
    t.flopCard3 = in.readInt();
    t.flopCard4 = in.readInt();
    t.flopCard5 = in.readInt();
    t.pot = readAmount(in, g);
    t.rake = readAmount(in, g);
    t.currentBet = readAmount(in, g);
    // The count comes well before the records it counts: the hero's seat, the side pots and three
    // more fields lie between. It is kept here and checked once the table's size is known.
    const qint32 seatRecords = in.readInt();
    t.heroSeat = in.readInt();
    t.pots = readAmounts(in, g);
    t.isAdsBeingShown = in.readBool();
    t.msUntilNextHand = readFinite(in);
    t.dealersChoiceGameTypeID = in.readInt();

    // Event numbers run 0..10000; a snapshot outside them would break the ordering of
    // every later message.
    if (t.eventNumber < 0 || t.eventNumber > TableModel::EVENT_NUMBER_MAX)
        throw DecodeError("snapshot event number out of range");

    // The braces fill a Header in the order game type, tourney, table. All three are ints, so a
    // swap would compile and look up the wrong table.
    const auto c = controllerFor(w, {t.gameTypeID, t.gameTourneyID, t.tableID});
    if (!c)
        return; // the seat records are not read
    // A snapshot lists each seat at most once; more records than seats is no snapshot,
    // and each digest record would cost a search.
    if (seatRecords < 0 || seatRecords > c->getTableModel()->maxTablePlayers)
        throw DecodeError("more seat records than seats");

    // The count now lies in 0..maxTablePlayers, which bounds both the reservation and the loop. On
    // a six-seat table 6 is accepted, 7 and -1 have thrown, and 0 gives an empty list.
    QList<SyncSeatRecord> seats;
    seats.reserve(seatRecords);
    for (qint32 i = 0; i < seatRecords; ++i) {
        SyncSeatRecord s;
        s.seatNumber = in.readInt();
        s.nickname = in.readString(TextKind::Name);
        s.money = readAmount(in, g);
        s.chips = readAmount(in, g);
        // The first int says how the cards are sent and is not a card itself. The digest value
        // hands the reader to HoleCards::read; with any other value four plain ints follow. Both
        // branches fill card1 to card4.
        if (in.readInt() == HoleCards::DIGEST_CARD_FORM) {
            const auto cards = HoleCards::read(in);
            s.card1 = cards[0], s.card2 = cards[1], s.card3 = cards[2], s.card4 = cards[3];
        } else {
            s.card1 = in.readInt();
            s.card2 = in.readInt();
            s.card3 = in.readInt();
            s.card4 = in.readInt();
        }
        s.allIn = in.readInt();
        s.avatar = in.readOptionalStringNonZero(TextKind::Address);
        // This field must still be read: without it the eight flags below would start at the wrong
        // place in the message.
        s.unused = in.readInt();
        s.isSittingIn = in.readBool();
        s.isLeaveAfterHand = in.readBool();
        s.isSittingOutAfterHand = in.readBool();
        s.isWaitForBB = in.readBool();
        s.isAutoPostBlinds = in.readBool();
        s.isMuckLosingHand = in.readBool();
        s.isAutoTopOff = in.readBool();
        s.isShowWinningHand = in.readBool();
        seats.append(s);
    }
    // Called once, after the last record, so a read that throws halfway through the seats leaves
    // the controller as it was.
    c->applySync(t, seats);
}

// The message has no fields after its header, so it can be read and gated in one step. A null from
// gate means there is no such table here or the number was refused, and the message is then
// ignored.
void startNewHand(Worker& w, WireReader& in)
{
    if (auto c = gate(w, readNumbered(in)))
        c->startNewHand();
}

void cancelHand(Worker& w, WireReader& in)
{
    if (auto c = gate(w, readNumbered(in)))
        c->cancelHand();
}

// The pattern for numbered messages with a body: read everything, then gate, then act. A body that
// fails to decode throws before the gate has looked at the event number.
void assignDB(Worker& w, WireReader& in)
{
    const Numbered h = readNumbered(in);
    const qint32 seat = in.readInt();
    if (auto c = gate(w, h))
        c->assignDB(seat);
}

// The rake goes through readMoney while the other amounts use readAmount, which depends on the
// game type. On a tournament table the chips are therefore whole, but the rake is still in
// hundredths.
void betMove(Worker& w, WireReader& in)
{
    const Numbered h = readNumbered(in);
    const qint32 g = h.gameTypeID;
    const qint32 seat = in.readInt();
    const double chips = readAmount(in, g);
    const double moneyAfter = readAmount(in, g);
    const double rake = in.readMoney(); // hundredths on every table
    const double pot = readAmount(in, g);
    const double currentBet = readAmount(in, g);
    const qint32 subBetMove = in.readInt();
    const QList<double> pots = readAmounts(in, g);
    if (auto c = gate(w, h))
        c->betMove(seat, chips, moneyAfter, rake, pot, currentBet, subBetMove, pots);
}

struct SeatAndCards {
    qint32 seat;
    qint32 cards[4];
};

// Shared by the numbered and the un-numbered form of exposing a hand. Four cards are read whatever
// the game.
SeatAndCards readSeatAndCards(WireReader& in)
{
    SeatAndCards s;
    s.seat = in.readInt();
    for (qint32& card : s.cards)
        card = in.readInt();
    return s;
}

void exposeHand(Worker& w, WireReader& in)
{
    const Numbered h = readNumbered(in);
    const SeatAndCards s = readSeatAndCards(in);
    if (auto c = gate(w, h))
        c->exposeHand(s.seat, s.cards[0], s.cards[1], s.cards[2], s.cards[3]);
}

// Carries no event number, so it is read with readHeader and routed with controllerFor. Reading it
// with readNumbered would take the game type for the number and shift the fields after it.
void exposeHandForGod(Worker& w, WireReader& in)
{
    const Header h = readHeader(in);
    const SeatAndCards s = readSeatAndCards(in);
    if (auto c = controllerFor(w, h))
        c->exposeHand(s.seat, s.cards[0], s.cards[1], s.cards[2], s.cards[3]);
}

// Numbered messages with one int32 field (a seat or a card).
template <void (TableController::*Op)(qint32)>
void oneInt(Worker& w, WireReader& in)
{
    // Op is a template argument, so each instantiation is a plain function that fits the handler
    // table. The local is called seat, but for dealTurn and dealRiver it holds a card. The call is
    // written (*c).*Op because shared_ptr has no ->* operator.
    const Numbered h = readNumbered(in);
    const qint32 seat = in.readInt();
    if (auto c = gate(w, h))
        ((*c).*Op)(seat);
}

// The wire has the number of cards first and the seats second; the controller takes them the other
// way round.
void dealPreflop(Worker& w, WireReader& in)
{
    const Numbered h = readNumbered(in);
    const qint32 numberOfCards = in.readInt();
    const QList<qint32> seats = in.readList(WireReader::INT, [](WireReader& r) { return r.readInt(); });
    if (auto c = gate(w, h))
        c->dealPreflop(seats, numberOfCards);
}

void dealFlop(Worker& w, WireReader& in)
{
    const Numbered h = readNumbered(in);
    const qint32 c1 = in.readInt();
    const qint32 c2 = in.readInt();
    const qint32 c3 = in.readInt();
    if (auto c = gate(w, h))
        c->dealFlop(c1, c2, c3);
}

void showdownStart(Worker& w, WireReader& in)
{
    if (auto c = gate(w, readNumbered(in)))
        c->showdownStart();
}

// As in betMove, the rake is read apart from the table's scaling, between two fields that do
// follow it.
void bettingRoundEnd(Worker& w, WireReader& in)
{
    const Numbered h = readNumbered(in);
    const double pot = readAmount(in, h.gameTypeID);
    const double rake = in.readMoney(); // hundredths on every table
    const QList<double> pots = readAmounts(in, h.gameTypeID);
    if (auto c = gate(w, h))
        c->bettingRoundEnd(pot, rake, pots);
}

// The pot index is first on the wire but last in the call. Both it and the seat are ints, so the
// compiler won't notice a mix-up.
void awardPot(Worker& w, WireReader& in)
{
    const Numbered h = readNumbered(in);
    const qint32 potIndex = in.readInt();
    const qint32 seat = in.readInt();
    const double amount = readAmount(in, h.gameTypeID);
    const double moneyAfter = readAmount(in, h.gameTypeID);
    if (auto c = gate(w, h))
        c->awardPot(seat, amount, moneyAfter, potIndex);
}

void endHand(Worker& w, WireReader& in)
{
    if (auto c = gate(w, readNumbered(in)))
        c->endHand();
}

// Serves player and observer chat, which share one layout. Chat is numbered along with the play
// messages, so it has to pass the gate as well: skipping it would leave a gap in the sequence.
template <void (TableController::*Op)(const QString&, const QString&)>
void chatLine(Worker& w, WireReader& in)
{
    const Numbered h = readNumbered(in);
    const QString nickname = in.readString(TextKind::Name);
    const QString text = in.readString(TextKind::Line);
    if (auto c = gate(w, h))
        ((*c).*Op)(nickname, text);
}

void seatMoney(Worker& w, WireReader& in)
{
    const Numbered h = readNumbered(in);
    const qint32 seat = in.readInt();
    const double money = readAmount(in, h.gameTypeID);
    if (auto c = gate(w, h))
        c->seatMoney(seat, money);
}

// The money here skips the scaling by game type that seatMoney applies, so the two reads aren't
// interchangeable. The avatar stays optional, which keeps "none sent" distinct from a string.
void seatJoin(Worker& w, WireReader& in)
{
    const Numbered h = readNumbered(in);
    const qint32 seat = in.readInt();
    const QString nickname = in.readString(TextKind::Name);
    const std::optional<QString> avatar = in.readOptionalString(TextKind::Address);
    const double money = in.readMoneyAsSent(); // stored as sent, on every table
    const bool isHero = in.readBool();
    if (auto c = gate(w, h))
        c->seatJoin(seat, nickname, avatar, money, isHero);
}

void seatExit(Worker& w, WireReader& in)
{
    const Numbered h = readNumbered(in);
    const qint32 seat = in.readInt();
    const bool isHero = in.readBool();
    if (auto c = gate(w, h))
        c->seatExit(seat, isHero);
}

void seatSitInSitOut(Worker& w, WireReader& in)
{
    const Numbered h = readNumbered(in);
    const qint32 seat = in.readInt();
    const bool isSittingIn = in.readBool();
    const bool isSittingOutAfterHand = in.readBool();
    if (auto c = gate(w, h))
        c->seatSitInSitOut(seat, isSittingIn, isSittingOutAfterHand);
}

// The pot and the side pots come before the list on the wire, but the antes go first in the call.
// The size given to readList, one int and two doubles, matches what the lambda reads for an entry,
// so change the two together.
void ante(Worker& w, WireReader& in)
{
    const Numbered h = readNumbered(in);
    const qint32 g = h.gameTypeID;
    const double pot = readAmount(in, g);
    const QList<double> pots = readAmounts(in, g);
    const QList<AnteObject> antes = in.readList(WireReader::INT + 2 * WireReader::DOUBLE, [g](WireReader& r) {
        const qint32 seat = r.readInt();
        const double money = readAmount(r, g);
        const double anteAmount = readAmount(r, g);
        return AnteObject(seat, money, anteAmount);
    });
    if (auto c = gate(w, h))
        c->ante(antes, pot, pots);
}

// Un-numbered, so it reaches the table even when numbered messages have been missed.
void tableClosed(Worker& w, WireReader& in)
{
    const Header h = readHeader(in);
    const bool showDialog = in.readBool();
    if (auto c = controllerFor(w, h))
        c->closeTableFromAdmin(showDialog);
}

struct Highlight {
    qint32 cards[5];
    qint32 seat;
    QString nickname;
    QString handString;
};

// Five cards, the seat, the name and the hand's text, in wire order. The cards are passed on one
// by one because the controller's methods take separate ints.
Highlight readHighlight(WireReader& in)
{
    Highlight x;
    for (qint32& card : x.cards)
        card = in.readInt();
    x.seat = in.readInt();
    x.nickname = in.readString(TextKind::Name);
    x.handString = in.readString(TextKind::Line);
    return x;
}

// Both highlight messages have this layout, and Op picks the controller method. Any method used
// here must have exactly this signature.
template <void (TableController::*Op)(qint32, qint32, qint32, qint32, qint32, qint32, const QString&,
                                      const QString&)>
void highlight(Worker& w, WireReader& in)
{
    const Header h = readHeader(in);
    const Highlight x = readHighlight(in);
    if (auto c = controllerFor(w, h))
        ((*c).*Op)(x.cards[0], x.cards[1], x.cards[2], x.cards[3], x.cards[4], x.seat, x.nickname, x.handString);
}

void highlightReset(Worker& w, WireReader& in)
{
    if (auto c = controllerFor(w, readHeader(in)))
        c->cards_highlightBestHand_reset();
}

void handNumbers(Worker& w, WireReader& in)
{
    // Looked up with the table id read, so each of two ring tables of one game type
    // gets its own numbers (a fast-fold pool's controller still matches).
    const Header h = readHeader(in);
    // readFinite turns NaN or infinity into 0, so a bad hand number reaches the controller as 0
    // and doesn't drop the message.
    const double current = readFinite(in);
    const double previous = readFinite(in);
    if (auto c = controllerFor(w, h))
        c->handNumbers(current, previous);
}

// Names no table and reads no fields: the text comes from a local key and is shown as a lobby
// dialog.
void removedForSittingOutTooLong(Worker&, WireReader&)
{
    LobbyEventDispatcher::dispatch_LOBBY_DIALOG(Loc(QStringLiteral("dialog_removedForSittingOutTooLong")));
}

} // namespace

// No entry passes an event id, unlike in the other message families: apart from the last one,
// these handlers call a table's controller and raise no lobby event themselves. A new message with
// one int or one chat line needs just another instantiation here.
void registerWorkerFamily_TablePlay(Worker::HandlerTable& t)
{
    t.add(Move::s_sync, sync);
    t.add(Move::s_startNewHand, startNewHand);
    t.add(Move::s_cancelHand, cancelHand);
    t.add(Move::s_assignDB, assignDB);
    t.add(Move::s_betMove, betMove);
    t.add(Move::s_exposeHand, exposeHand);
    t.add(Move::s_muckHand, oneInt<&TableController::muckHand>);
    t.add(Move::s_muckShowdownHand, oneInt<&TableController::muckShowdownHand>);
    t.add(Move::s_dealPreflop, dealPreflop);
    t.add(Move::s_dealFlop, dealFlop);
    t.add(Move::s_dealTurn, oneInt<&TableController::dealTurn>);
    t.add(Move::s_dealRiver, oneInt<&TableController::dealRiver>);
    t.add(Move::s_seatAllIn, oneInt<&TableController::seatAllIn>);
    t.add(Move::s_seatTurn, oneInt<&TableController::seatTurn>);
    t.add(Move::s_showdownStart, showdownStart);
    t.add(Move::s_bettingRoundEnd, bettingRoundEnd);
    t.add(Move::s_awardPot, awardPot);
    t.add(Move::s_endHand, endHand);
    t.add(Move::s_playerChatMessage, chatLine<&TableController::playerChatMessage>);
    t.add(Move::s_observerChatMessage, chatLine<&TableController::observerChatMessage>);
    t.add(Move::s_seatMoney, seatMoney);
    t.add(Move::s_seatJoin, seatJoin);
    t.add(Move::s_seatExit, seatExit);
    t.add(Move::s_seatSitinSitout, seatSitInSitOut);
    t.add(Move::s_ante, ante);
    t.add(Move::s_tableClosed, tableClosed);
    t.add(Move::s_exposeHandForGod, exposeHandForGod);
    t.add(Move::s_highlightBestHand, highlight<&TableController::highlightBestHand>);
    t.add(Move::s_highlightNotBestHand, highlight<&TableController::highlightNotBestHand>);
    t.add(Move::s_cards_highlightBestHand_reset, highlightReset);
    t.add(Move::s_handNumbers, handNumbers);
    t.add(Move::s_dialog_removedForSittingOutTooLong, removedForSittingOutTooLong);
}

} // namespace felt
