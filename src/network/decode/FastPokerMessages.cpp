// Fast-fold games: the open-table notices that create or re-target the game's
// controller, the transitions between tables, and the join and add-chips replies.
// gameTourneyID holds the game's id; -1 stands for the table where none is sent.
#include "constants/Move.h"
#include "controllers/FastPokerTableController.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/FastPoker_OpenTableResponse.h"
#include "events/responses/FastPoker_addChipsPopulateDialogReplyResponse.h"
#include "events/responses/FastPoker_addChipsSuccessResponse.h"
#include "events/responses/FastPoker_allChipsOnTableResponse.h"
#include "events/responses/FastPoker_insufficentFundsResponse.h"
#include "events/responses/FastPoker_joinGamePopulateDialogReplyResponse.h"
#include "events/responses/FastPoker_moreThanMaxBuyinResponse.h"
#include "network/decode/TableWire.h"

namespace felt {

using namespace tablewire;

namespace {

// A game's two ids.
Header readGame(WireReader& in)
{
    // Leaves tableID at the default that Header gives it. A caller whose message also carries a
    // table id must read and set it afterwards.
    Header h;
    h.gameTypeID = in.readInt();
    h.gameTourneyID = in.readInt();
    return h;
}

// Gathers the fields of all four open-table notices. Two of them send neither a table nor a seat,
// so for those heroSeat keeps its -1 and game.tableID its default; the other fields are filled by
// each reader.
struct OpenTable {
    qint32 roomTypeID = 0;
    qint32 roomID = 0;
    Header game;
    qint32 seats = 0;
    qint32 heroSeat = -1;
    qint32 cardsDealt = 2;
    QString gameName;
    QString nickname;
    std::optional<QString> avatar;
    double money = 0;
};

// These three fields are adjacent in all four notices, but the block's position varies, so the
// caller decides when to read it. The avatar can be absent, which the optional keeps apart from an
// empty text.
void readHero(WireReader& in, OpenTable& o)
{
    o.nickname = in.readString(TextKind::Name);
    o.avatar = in.readOptionalString(TextKind::Address);
    o.money = in.readUnsignedMoney();
}

// Play and reconnect carry the table and the hero's seat.
OpenTable readSeatedNotice(WireReader& in)
{
    // The table id follows the game's two ids directly and comes before the table size, which is
    // why it is filled in between those reads.
    OpenTable o;
    o.roomTypeID = in.readInt();
    o.roomID = in.readInt();
    o.game = readGame(in);
    o.game.tableID = in.readInt();
    o.seats = readTableSize(in);
    o.heroSeat = in.readInt();
    o.cardsDealt = in.readInt();
    o.gameName = in.readString(TextKind::Title);
    readHero(in, o);
    return o;
}

// Creates the game's controller when there is none, re-initialises it, and asks for
// the fast-fold screen.
template <class Init>
void openTable(Worker& w, const OpenTable& o, Init init)
{
    // The server address of the worker that received the notice goes in with the ids, tying the
    // controller to that connection.
    const auto c = FastPokerTableController::openTableController(w.parent().IP_Port, o.roomTypeID, o.roomID,
                                                                 o.game.gameTypeID, o.game.gameTourneyID,
                                                                 o.game.tableID, o.seats, o.cardsDealt, o.gameName);
    if (!c)
        return; // held by another server, or not a fast-fold controller
    // Runs before the dispatch, so whoever handles the event finds a controller already set up.
    // The callers' lambdas hold their OpenTable by reference, which is valid because init is
    // called here and not kept.
    init(*c);
    LobbyEventDispatcher::dispatch_FAST_POKER_OPEN_TABLE(std::make_shared<FastPoker_OpenTableResponse>(
        o.roomTypeID, o.roomID, o.game.gameTypeID, o.game.gameTourneyID, o.game.tableID, o.gameName));
}

// The hero's fields sit between the table size and the cards dealt here, unlike in the sitting-out
// notice, where they come last. The two readers look alike but cannot be merged without changing
// the order of reads.
void openTableWaitingForPlayers(Worker& w, WireReader& in)
{
    OpenTable o;
    o.roomTypeID = in.readInt();
    o.roomID = in.readInt();
    o.game = readGame(in);
    o.seats = readTableSize(in);
    readHero(in, o);
    o.cardsDealt = in.readInt();
    o.gameName = in.readString(TextKind::Title);
    openTable(w, o, [&o](FastPokerTableController& c) { c.init_WaitingForPlayers(-1, o.nickname, o.avatar, o.money); });
}

// Shares its reader with the reconnect notice, so a change to that layout affects both; the init
// call is what tells them apart.
void openTablePlay(Worker& w, WireReader& in)
{
    const OpenTable o = readSeatedNotice(in);
    openTable(w, o, [&o](FastPokerTableController& c) {
        c.init_TablePlay(o.game.tableID, o.heroSeat, o.nickname, o.avatar, o.money);
    });
}

void openTableReconnect(Worker& w, WireReader& in)
{
    const OpenTable o = readSeatedNotice(in);
    openTable(w, o, [&o](FastPokerTableController& c) {
        c.init_TableReconnect(o.game.tableID, o.heroSeat, o.nickname, o.avatar, o.money);
    });
}

// Same fields as the waiting notice in a different order, and again no table or seat, so init
// receives -1.
void openTableSittingOut(Worker& w, WireReader& in)
{
    OpenTable o;
    o.roomTypeID = in.readInt();
    o.roomID = in.readInt();
    o.game = readGame(in);
    o.seats = readTableSize(in);
    o.cardsDealt = in.readInt();
    o.gameName = in.readString(TextKind::Title);
    readHero(in, o);
    openTable(w, o, [&o](FastPokerTableController& c) { c.init_TableSittingOut(-1, o.nickname, o.avatar, o.money); });
}

// Works with a full header or with one from readGame that has no table id. The result can be null,
// so each caller tests it before use.
std::shared_ptr<FastPokerTableController> fastController(Worker& w, const Header& h)
{
    return controllerAs<FastPokerTableController>(w, h);
}

void fastFoldEnableDisable(Worker& w, WireReader& in)
{
    // Header and flag are both read before the lookup, so the message is consumed whether or not a
    // controller exists.
    const Header h = readHeader(in);
    const bool enabled = in.readBool();
    if (auto c = fastController(w, h))
        c->fastPoker_fastFoldEnableDisable(enabled);
}

void initTransitionIn(Worker& w, WireReader& in)
{
    // This message carries a full header with its table, while the transition out below names just
    // the game.
    if (auto c = fastController(w, readHeader(in)))
        c->fastPoker_initTransitionIn();
}

void initTransitionOut(Worker& w, WireReader& in)
{
    // With no table id on the wire, -1 is passed explicitly instead of relying on the header's
    // default.
    if (auto c = fastController(w, readGame(in)))
        c->fastPoker_initTransitionOut(-1);
}

void closeGame(Worker& w, WireReader& in)
{
    // The local shared pointer keeps the controller alive until closeGame returns, even if closing
    // removes other references to it.
    if (auto c = fastController(w, readGame(in)))
        c->closeGame();
}

// Four booleans in a row, passed on in wire order. A swapped pair would still build, so keep the
// reads and the call in step.
void settings(Worker& w, WireReader& in)
{
    const Header h = readGame(in);
    const bool autoTopOff = in.readBool();
    const bool second = in.readBool();
    const bool sittingOut = in.readBool();
    const bool sitOutAfterHand = in.readBool();
    if (auto c = fastController(w, h))
        c->controls_settings(autoTopOff, second, sittingOut, sitOutAfterHand);
}

// Needs no controller: the reply goes out as an event, so it also works before a table for this
// game is open. The worker's address is added so the event says which server answered.
void joinGamePopulateDialogReply(Worker& w, WireReader& in)
{
    const Header h = readGame(in);
    const double minBuyin = in.readUnsignedMoney();
    const double maxBuyin = in.readUnsignedMoney();
    // Read with readMoney, unlike the amounts around it, which use readUnsignedMoney.
    const double playersMax = in.readMoney();
    const QString gameName = in.readString(TextKind::Title);
    const double goldPerHand = in.readUnsignedMoney();
    const double hostTax = in.readUnsignedMoney();
    const double goldForBBJ = in.readUnsignedMoney();
    const bool autoTopOff = in.readBool();
    // All fields are in locals by now. C++ does not fix the order in which function arguments are
    // evaluated, so reading inside this call could mix up the fields; the replies below follow the
    // same pattern.
    LobbyEventDispatcher::dispatchGameSpecificEvent_FAST_POKER_JOIN_GAME_POPULATE_DIALOG_REPLY(
        std::make_shared<FastPoker_joinGamePopulateDialogReplyResponse>(
            h.gameTypeID, h.gameTourneyID, -1, minBuyin, maxBuyin, playersMax, gameName, w.parent().IP_Port,
            goldPerHand, hostTax, goldForBBJ, autoTopOff));
}

// The first amount is the one tied to the game, the second the limit; both have the same type, so
// their order must match the response's constructor.
void moreThanMaxBuyin(Worker&, WireReader& in)
{
    const Header h = readGame(in);
    const double gameMoney = in.readUnsignedMoney();
    const double maxBuyin = in.readUnsignedMoney();
    LobbyEventDispatcher::dispatchGameSpecificEvent_FAST_POKER_MORE_THAN_MAX_BUYIN(
        std::make_shared<FastPoker_moreThanMaxBuyinResponse>(h.gameTypeID, h.gameTourneyID, -1, gameMoney, maxBuyin));
}

void allChipsOnTable(Worker&, WireReader& in)
{
    const Header h = readGame(in);
    const double onTables = in.readUnsignedMoney();
    LobbyEventDispatcher::dispatchGameSpecificEvent_FAST_POKER_ALL_CHIPS_ON_TABLE(
        std::make_shared<FastPoker_allChipsOnTableResponse>(h.gameTypeID, h.gameTourneyID, -1, onTables));
}

// Three amounts of one type arrive in the order available, on tables, needed, and are passed on in
// that order after the -1 for the table.
void insufficentFunds(Worker&, WireReader& in)
{
    const Header h = readGame(in);
    const double available = in.readUnsignedMoney();
    const double onTables = in.readUnsignedMoney();
    const double needed = in.readUnsignedMoney();
    LobbyEventDispatcher::dispatchGameSpecificEvent_FAST_POKER_INSUFFICIENT_FUNDS(
        std::make_shared<FastPoker_insufficentFundsResponse>(h.gameTypeID, h.gameTourneyID, -1, available, onTables,
                                                             needed));
}

void addChipsPopulateDialogReply(Worker& w, WireReader& in)
{
    const Header h = readGame(in);
    const double minAdd = in.readUnsignedMoney();
    const double maxAdd = in.readUnsignedMoney();
    const bool sittingOut = in.readBool();
    const QString gameName = in.readString(TextKind::Title);
    const double goldPerHand = in.readUnsignedMoney();
    const double hostTax = in.readUnsignedMoney();
    const double goldForBBJ = in.readUnsignedMoney();
    // The currency is a plain int between the last amount and the final flag; leaving it out would
    // make autoTopOff read the wrong field.
    const qint32 currency = in.readInt();
    const bool autoTopOff = in.readBool();
    LobbyEventDispatcher::dispatchGameSpecificEvent_FAST_POKER_ADD_CHIPS_POPULATE_DIALOG_REPLY(
        std::make_shared<FastPoker_addChipsPopulateDialogReplyResponse>(
            h.gameTypeID, h.gameTourneyID, -1, minAdd, maxAdd, sittingOut, gameName, w.parent().IP_Port, goldPerHand,
            hostTax, goldForBBJ, currency, autoTopOff));
}

// The flag is passed along with the amount, and no controller is touched here; reacting to the
// added chips is left to the event's listeners.
void addChipsSuccess(Worker&, WireReader& in)
{
    const Header h = readGame(in);
    const double amount = in.readUnsignedMoney();
    const bool afterHand = in.readBool();
    LobbyEventDispatcher::dispatchGameSpecificEvent_FAST_POKER_ADD_CHIPS_SUCCESS(
        std::make_shared<FastPoker_addChipsSuccessResponse>(h.gameTypeID, h.gameTourneyID, -1, amount, afterHand));
}

// A refusal that names the game (or, for the closing notice, the table too).
template <bool WithTable, void (*Dispatch)(const std::shared_ptr<GameIDResponse>&)>
void gameNotice(Worker&, WireReader& in)
{
    Header h = readGame(in);
    // The conditional evaluates one branch, so an int is consumed just when WithTable is true. For
    // the ints 5, 77, 3 the closing notice yields type 5, game 77, table 3; the other notices read
    // 5 and 77 and set the table to -1.
    h.tableID = WithTable ? in.readInt() : -1;
    Dispatch(std::make_shared<GameIDResponse>(h.gameTypeID, h.gameTourneyID, h.tableID));
}

} // namespace

void registerWorkerFamily_FastPoker(Worker::HandlerTable& t)
{
    using D = LobbyEventDispatcher;
    // Each id must be paired with the handler that reads its layout, since the handlers share one
    // signature and a mix-up would still build.
    t.add(Move::s_fastPoker_openTableWaitingForPlayers, openTableWaitingForPlayers);
    t.add(Move::s_fastPoker_openTablePlay, openTablePlay);
    t.add(Move::s_fastPoker_openTableReconnect, openTableReconnect);
    t.add(Move::s_fastPoker_openTableSittingOut, openTableSittingOut);
    t.add(Move::s_fastPoker_fastFoldEnableDisable, fastFoldEnableDisable);
    t.add(Move::s_fastPoker_initTransitionIn, initTransitionIn);
    t.add(Move::s_fastPoker_initTransitionOut, initTransitionOut);
    t.add(Move::s_fastPoker_closeGame, closeGame);
    t.add(Move::s_fastPoker_settings, settings);
    t.add(Move::s_fastPoker_joinGamePopulateDialogReply, joinGamePopulateDialogReply);
    t.add(Move::s_fastPoker_moreThanMaxBuyin, moreThanMaxBuyin);
    t.add(Move::s_fastPoker_allChipsOnTable, allChipsOnTable);
    t.add(Move::s_fastPoker_insufficentFunds, insufficentFunds);
    t.add(Move::s_fastPoker_addChipsPopulateDialogReply, addChipsPopulateDialogReply);
    t.add(Move::s_fastPoker_addChipsSuccess, addChipsSuccess);
    t.add(Move::s_fastPoker_multipleIP, gameNotice<false, &D::dispatchGameSpecificEvent_FAST_POKER_JOIN_MULTIPLE_IPs>);
    // The one notice instantiated with true, because its message has a table id after the game's
    // ids.
    t.add(Move::s_fastPoker_gameClosing, gameNotice<true, &D::dispatchGameSpecificEvent_FAST_POKER_JOIN_GAME_CLOSING>);
    t.add(Move::s_fastPoker_adminIsShuttingDownGameMessage,
          gameNotice<false, &D::dispatchGameSpecificEvent_FAST_POKER_ADMIN_IS_SHUTTING_DOWN_GAME_MESSAGE>);
    t.add(Move::s_fastPoker_alreadyJoined, gameNotice<false, &D::dispatchGameSpecificEvent_FAST_POKER_ALREADY_JOINED>);
}

} // namespace felt
