// Answers about a ring-table seat: join refusals, add-chips limits and outcomes,
// blind settings, a table to reconnect to and the per-hand gold notice. Every
// amount is cash in hundredths, whatever the game type.
#include "constants/Move.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/InsufficientGoldResponse.h"
#include "events/responses/ReconnectRingGameTableResponse.h"
#include "events/responses/RingGame_AddChips_AllChipsOnTableResponse.h"
#include "events/responses/RingGame_AddChips_InsufficientFundsResponse.h"
#include "events/responses/RingGame_AddChips_MaxBuyinAlreadyResponse.h"
#include "events/responses/RingGame_AddChips_PopulateDialogResponse.h"
#include "events/responses/RingGame_AddChips_SuccessAddedAfterHandResponse.h"
#include "events/responses/RingGame_AddChips_SuccessResponse.h"
#include "events/responses/RingGame_Join_AllChipsOnTableResponse.h"
#include "events/responses/RingGame_Join_InsufficientFundsResponse.h"
#include "events/responses/TableBlindSettingsReplyResponse.h"
#include "network/decode/TableWire.h"

namespace felt {

using namespace tablewire;

namespace {

// Every value is read into its own local before the record is built, because C++ leaves the
// evaluation order of function arguments open. Calling the readers inside make_shared could take
// the fields off the wire in another order than they were sent.
void addChipsPopulateDialog(Worker& w, WireReader& in)
{
    const Header h = readHeader(in);
    const qint32 seat = in.readInt();
    // Five amounts of the same type follow one another here, so two swapped lines would still
    // compile and would silently put, say, the host tax into the gold per hand.
    const double minAdd = in.readUnsignedMoney();
    const double maxAdd = in.readUnsignedMoney();
    const double goldPerHand = in.readUnsignedMoney();
    const double hostTax = in.readUnsignedMoney();
    const double goldForBBJ = in.readUnsignedMoney();
    const qint32 currency = in.readInt();
    const bool autoTopOff = in.readBool();
    // The record takes the seat after the two limits although the wire sends it before them: seat
    // 4, minimum 10, maximum 90 is passed on as 10, 90, 4. The address is not in the payload and
    // comes from the worker's parent.
    LobbyEventDispatcher::dispatchGameSpecific_RING_GAME_ADD_CHIPS_POPULATE_DIALOG_REPLY(
        std::make_shared<RingGame_AddChips_PopulateDialogResponse>(h.gameTypeID, h.gameTourneyID, h.tableID,
                                                                   w.parent().IP_Port, minAdd, maxAdd, seat,
                                                                   goldPerHand, hostTax, goldForBBJ, currency,
                                                                   autoTopOff));
}

// Available money first on the wire; the records hold it second.
template <class R, void (*Dispatch)(const std::shared_ptr<R>&)>
void insufficientFunds(Worker&, WireReader& in)
{
    const Header h = readHeader(in);
    const double available = in.readUnsignedMoney();
    const double onTables = in.readUnsignedMoney();
    // With 50 then 20 on the wire, available is 50 and onTables is 20, and the constructor
    // receives 20, 50. Both are doubles, so the compiler would not notice if this swap were
    // undone.
    Dispatch(std::make_shared<R>(h.gameTypeID, h.gameTourneyID, h.tableID, onTables, available));
}

// A table identity and one amount.
template <class R, void (*Dispatch)(const std::shared_ptr<R>&)>
void oneAmount(Worker&, WireReader& in)
{
    const Header h = readHeader(in);
    // What the amount means depends on R: the same layout serves the buy-in limit, both success
    // notices and the two all-chips-on-table refusals.
    const double amount = in.readUnsignedMoney();
    Dispatch(std::make_shared<R>(h.gameTypeID, h.gameTourneyID, h.tableID, amount));
}

// The moves registered with this handler share one record type, so a listener tells a closed table
// from a full one by the event, not by the record. Dispatch is a template argument, which gives
// each event its own function with the ordinary handler signature.
template <void (*Dispatch)(const std::shared_ptr<GameIDResponse>&)>
void identityOnly(Worker&, WireReader& in)
{
    const Header h = readHeader(in);
    Dispatch(std::make_shared<GameIDResponse>(h.gameTypeID, h.gameTourneyID, h.tableID));
}

// The payload has no table identity, just five flags in a fixed order. They are told apart by
// position alone: true, false, true, false, true sets isAutoPostBlinds, isMuckLosingHand and
// isAutoTopOff and leaves the other two off.
void blindSettings(Worker&, WireReader& in)
{
    auto r = std::make_shared<TableBlindSettingsReplyResponse>();
    r->isAutoPostBlinds = in.readBool();
    r->isWaitForBB = in.readBool();
    r->isMuckLosingHand = in.readBool();
    r->isShowWinningHand = in.readBool();
    r->isAutoTopOff = in.readBool();
    LobbyEventDispatcher::dispatch_TABLE_BLIND_SETTINGS_REPLY(r);
}

// The room ids come before the table header here, while goldInsufficient reads them after the
// table's ids. Copying the order from one handler to the other would mix up rooms and tables.
void reconnectRingGameTable(Worker& w, WireReader& in)
{
    const qint32 roomTypeID = in.readInt();
    const qint32 roomID = in.readInt();
    const Header h = readHeader(in);
    const qint32 seats = readTableSize(in);
    const qint32 seat = in.readInt();
    const QString tableName = in.readString(TextKind::Title);
    // The constructor order differs from the wire order, and gameTourneyID fills both the fifth
    // and the last argument. Most arguments are integers, so check positions against the
    // constructor when changing this call.
    LobbyEventDispatcher::dispatch_VIEW_RECONNECT_RING_GAME_TABLE(std::make_shared<ReconnectRingGameTableResponse>(
        roomTypeID, roomID, h.tableID, seat, h.gameTourneyID, tableName, w.parent().IP_Port, seats, h.gameTypeID,
        h.gameTourneyID));
}

void goldInsufficient(Worker&, WireReader& in)
{
    auto r = std::make_shared<InsufficientGoldResponse>();
    // Ids 1, 2, 3, 4, 5 on the wire become game type 1, game 2, table 3, room type 4 and room 5.
    r->gameTypeID = in.readInt();
    r->gameID = in.readInt();
    r->tableID = in.readInt();
    r->roomTypeID = in.readInt();
    r->roomID = in.readInt();
    r->goldPerHand = in.readUnsignedMoney();
    // The available gold sits between the two charges, in the place where the add-chips dialog has
    // the host tax.
    r->hisAvailableGold = in.readUnsignedMoney();
    r->goldForBBJ = in.readUnsignedMoney();
    LobbyEventDispatcher::dispatch_INSUFFICIENT_GOLD(r);
}

} // namespace

// Ties each move to the handler that knows its payload layout. A reply with a new layout needs its
// own handler, while one that matches an existing layout can reuse a template with another event.
void registerWorkerFamily_RingGame(Worker::HandlerTable& t)
{
    using D = LobbyEventDispatcher;
    t.add(Move::s_ringGame_addChipsPopulateDialog, addChipsPopulateDialog);
    // R and the dispatcher function must agree: Dispatch takes a shared_ptr to exactly R, so
    // pairing the join record with the add-chips event does not compile.
    t.add(Move::s_ringGame_joinMessage_insufficentFunds,
          insufficientFunds<RingGame_Join_InsufficientFundsResponse,
                            &D::dispatchGameSpecificEvent_RING_GAME_JOIN_INSUFFICIENT_FUNDS>);
    t.add(Move::s_ringGame_addChipsMessage_insufficentFunds,
          insufficientFunds<RingGame_AddChips_InsufficientFundsResponse,
                            &D::dispatchGameSpecificEvent_RING_GAME_ADD_CHIPS_INSUFFICIENT_FUNDS>);
    t.add(Move::s_ringGame_joinMessage_tableClosed, identityOnly<&D::dispatchGameSpecificEvent_RING_GAME_JOIN_TABLE_CLOSED>);
    t.add(Move::s_ringGame_joinMessage_tableFull, identityOnly<&D::dispatchGameSpecificEvent_RING_GAME_JOIN_TABLE_FULL>);
    t.add(Move::s_ringGame_joinMessage_multipleIP, identityOnly<&D::dispatchGameSpecificEvent_RING_GAME_JOIN_MULTIPLE_IPs>);
    t.add(Move::s_ringGame_welcomeBackToGameMessage,
          identityOnly<&D::dispatchGameSpecificEvent_RING_GAME_WELCOME_BACK_TO_GAME_MESSAGE>);
    t.add(Move::s_ringGame_addChipsMessage_maxBuyinAlready,
          oneAmount<RingGame_AddChips_MaxBuyinAlreadyResponse,
                    &D::dispatchGameSpecificEvent_RING_GAME_ADD_CHIPS_MAX_BUYIN_ALREADY>);
    t.add(Move::s_ringGame_addChipsMessage_success,
          oneAmount<RingGame_AddChips_SuccessResponse, &D::dispatchGameSpecificEvent_RING_GAME_ADD_CHIPS_SUCCESS>);
    t.add(Move::s_ringGame_addChipsMessage_successAddedAfterHand,
          oneAmount<RingGame_AddChips_SuccessAddedAfterHandResponse,
                    &D::dispatchGameSpecificEvent_RING_GAME_ADD_CHIPS_SUCCESS_ADDED_AFTER_HAND>);
    t.add(Move::s_ringGame_joinMessage_allChipsOnTable,
          oneAmount<RingGame_Join_AllChipsOnTableResponse, &D::dispatchGameSpecificEvent_RING_GAME_JOIN_ALL_CHIPS_ON_TABLE>);
    t.add(Move::s_ringGame_addChipsMessage_allChipsOnTable,
          oneAmount<RingGame_AddChips_AllChipsOnTableResponse,
                    &D::dispatchGameSpecificEvent_RING_GAME_ADD_CHIPS_ALL_CHIPS_ON_TABLE>);
    // The extra argument names the event that blindSettings dispatches, so the two have to change
    // together.
    t.add(Move::s_tableBlindSettingsReply, blindSettings, LobbyEventDispatcher::TABLE_BLIND_SETTINGS_REPLY);
    t.add(Move::s_reconnectRingGameTable, reconnectRingGameTable);
    t.add(Move::s_goldInsufficient, goldInsufficient);
}

} // namespace felt
