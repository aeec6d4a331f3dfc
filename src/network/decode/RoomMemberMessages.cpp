// Members, chips and cash-outs of a room; pay-for-players, bans, agents and sub-hosts.

#include "constants/Move.h"
#include "events/EventBundles.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/PrivateRoomMemberResponses.h"
#include "network/Worker.h"
#include "network/decode/RecordReading.h"

namespace felt {

namespace {

using decode::listOf;
using decode::make;
using LED = LobbyEventDispatcher;

// ---- members, chips and cash-outs ----

void viewPlayersAsHost(Worker&, WireReader& in)
{
    // Ids 7 and 42 followed by a count of 3 give room type 7, room 42 and three player records.
    // The ids must be taken first, because listOf treats the next integer as its count.
    auto r = make<PrivateRooms_ViewPlayers_AsHost_Response>();
    r->roomTypeID = in.readInt();
    r->roomID = in.readInt();
    r->players = listOf<PrivateRoomViewPlayerModel>(in);
    LED::dispatch_PRIVATE_ROOM_VIEW_PLAYERS_AS_HOST(r);
}

void viewPlayers(Worker&, WireReader& in)
{
    // The same player record as in the host's view, but this reply starts with the room id and has
    // no room type. Reading a room type here would make the room id take the count's place.
    auto r = make<PrivateRooms_ViewPlayers_Response>();
    r->roomID = in.readInt();
    r->players = listOf<PrivateRoomViewPlayerModel>(in);
    LED::dispatch_PRIVATE_ROOM_VIEW_PLAYERS(r);
}

void viewPlayerChips(Worker&, WireReader& in)
{
    auto r = make<PrivateRoomViewPlayerChipsResponse>();
    r->roomTypeID = in.readInt();
    r->roomID = in.readInt();
    // The model named here decides both how each entry is parsed and the least size the count is
    // checked against. With a least size of 10 bytes, for example, a count of 100 needs at least
    // 1000 bytes of payload.
    r->list = listOf<PrivateRoomViewPlayerChipsModel>(in);
    LED::dispatch_PRIVATE_ROOM_VIEW_PLAYER_CHIPS(r);
}

// The response type parses itself, so the field order of this reply is kept in its parse and not
// here.
void findPlayer(Worker&, WireReader& in)
{
    LED::dispatch_PRIVATE_ROOM__FIND_PLAYER(PrivateRooms_FindPlayer_Response::parse(in));
}

void addChipsSuccess(Worker&, WireReader& in)
{
    // One integer is the whole payload and is passed on bare, without a record. With a single read
    // there is no argument order to guard.
    LED::dispatch_PRIVATE_ROOM_ADD_CHIPS_TO_PLAYER_SUCCESS(in.readInt());
}

// One event covers both outcomes, so a listener must test isSuccess before treating the chips as
// added. The result is a plain local struct rather than a shared record.
void addChipsAsSubHost(Worker&, WireReader& in)
{
    SubHostAddChipsResult r;
    r.roomID = in.readInt();
    r.isSuccess = in.readBool();
    LED::dispatch_PRIVATE_ROOM_ADD_CHIPS_TO_PLAYER_AS_SUBHOST(r);
}

void cashoutQuery(Worker&, WireReader& in)
{
    auto r = make<PrivateRooms_cashout_query_Response>();
    r->roomID = in.readInt();
    // Available chips come before table chips, the same order as in cashout. Both have the same
    // type, so a swap would go unnoticed by the compiler.
    r->availableChips = in.readUnsignedMoney();
    r->tableChips = in.readUnsignedMoney();
    LED::dispatch_PRIVATE_ROOM_CASHOUT_QUERY(r);
}

// Begins like cashoutQuery, then adds the outcome and the amount, so one reply also brings the
// balances that go with the result.
void cashout(Worker&, WireReader& in)
{
    auto r = make<PrivateRooms_cashout_Response>();
    r->roomID = in.readInt();
    r->availableChips = in.readUnsignedMoney();
    r->tableChips = in.readUnsignedMoney();
    r->success = in.readBool();
    // Read with readMoney, while the two balances use readUnsignedMoney; the readers are not
    // interchangeable by assumption. The amount is read even when success is false, so check the
    // flag before using it.
    r->amount = in.readMoney();
    LED::dispatch_PRIVATE_ROOM_CASHOUT(r);
}

// Shared by the player's and the host's history, which have the same layout but separate record
// types and events. R needs a roomID and a cashouts list.
template <class R> std::shared_ptr<R> cashouts(WireReader& in)
{
    auto r = make<R>();
    r->roomID = in.readInt();
    r->cashouts = listOf<PRCashoutHistoryModel>(in);
    return r;
}

void cashoutHistory(Worker&, WireReader& in)
{
    LED::dispatch_PRIVATE_ROOM_CASHOUT_HISTORY(cashouts<PrivateRooms_cashout_history_Response>(in));
}

void cashoutHistoryHost(Worker&, WireReader& in)
{
    LED::dispatch_PRIVATE_ROOM_CASHOUT_HISTORY_HOST(cashouts<PrivateRooms_cashout_history_host_Response>(in));
}

// The reply names the cash-out but not the decision: no flag says whether it was approved or
// denied, so a listener cannot learn that from this record.
void cashoutApproveDeny(Worker&, WireReader& in)
{
    auto r = make<PrivateRooms_cashout_approve_deny_Response>();
    r->roomID = in.readInt();
    r->cashoutID = in.readInt();
    LED::dispatch_PRIVATE_ROOM_CASHOUT_APPROVE_DENY(r);
}

// ---- pay-for-players ----

template <class R> std::shared_ptr<R> payForPlayers(WireReader& in)
{
    // The query, the add reply and the add-gold reply all use this layout. The two that follow a
    // change therefore also carry a list of players, and a listener can redraw from it as it does
    // after the query.
    auto r = make<R>();
    r->roomID = in.readInt();
    r->players = listOf<PrivateRoomHostPayForPlayerGold>(in);
    return r;
}

void payForPlayerQuery(Worker&, WireReader& in)
{
    LED::dispatch_PRIVATE_ROOM_HOST_PAY_FOR_PLAYER_QUERY(
        payForPlayers<PrivateRooms_pay_for_player_query_Response>(in));
}

void payForPlayerAdd(Worker&, WireReader& in)
{
    LED::dispatch_PRIVATE_ROOM_HOST_PAY_FOR_PLAYER_ADD(
        payForPlayers<PrivateRooms_pay_for_player_add_Response>(in));
}

void payForPlayerAddGold(Worker&, WireReader& in)
{
    LED::dispatch_PRIVATE_ROOM_HOST_PAY_FOR_PLAYER_ADD_GOLD(
        payForPlayers<PrivateRooms_pay_for_player_addGold_Response>(in));
}

void isHostPayGoldView(Worker&, WireReader& in)
{
    // The record is built through its constructor, so the values go into locals first; reads
    // placed directly in the argument list could run in any order and swap the two ids.
    const qint32 roomTypeID = in.readInt();
    const qint32 roomID = in.readInt();
    const bool isHostPays = in.readBool();
    LED::dispatch_PRIVATE_ROOM_IS_HOST_PAY_GOLD_FOR_PLAYERS_VIEW(
        make<PrivateRoom_isHostPayGoldForPlayers_ViewResponseModel>(roomTypeID, roomID, isHostPays));
}

// Unlike the payForPlayers replies, this one starts with a room type, and its entries are log
// records rather than player records, so that helper does not fit.
void payForPlayerGoldLog(Worker&, WireReader& in)
{
    auto r = make<PRIVATE_ROOM_HOST_PAY_FOR_PLAYER_GOLD_VIEW_Response>();
    r->roomTypeID = in.readInt();
    r->roomID = in.readInt();
    r->list = listOf<PrivateRoomHostPayForPlayerGoldLogModel>(in);
    LED::dispatch_PRIVATE_ROOM_HOST_PAY_FOR_PLAYER_GOLD_VIEW(r);
}

// ---- bans ----

void banViewAll(Worker&, WireReader& in)
{
    // The ban list has the same shape as the gold log, two ids and a counted list, with a
    // different entry type.
    auto r = make<PRIVATE_ROOM_BAN_PLAYER_VIEW_ALL_Response>();
    r->roomTypeID = in.readInt();
    r->roomID = in.readInt();
    r->list = listOf<PrivateRoomBanPlayerModel>(in);
    LED::dispatch_PRIVATE_ROOM_BAN_PLAYER_VIEW_ALL(r);
}

// Sent for either answer, so the event's arrival does not mean that the player is banned; isBanned
// holds the answer for viewPlayerID in this room.
void banIsBanned(Worker&, WireReader& in)
{
    auto r = make<PRIVATE_ROOM_BAN_PLAYER_IS_BANNED_Response>();
    r->roomTypeID = in.readInt();
    r->roomID = in.readInt();
    r->viewPlayerID = in.readInt();
    r->isBanned = in.readBool();
    LED::dispatch_PRIVATE_ROOM_BAN_PLAYER_IS_BANNED(r);
}

// ---- agents and sub-hosts ----

void agentsViewAll(Worker&, WireReader& in)
{
    // The agent replies leave their layout to their own parse functions and pass the result
    // straight to the bus, so there are no fields to keep in step here.
    LED::dispatch_PRIVATE_ROOM_AGENTS_VIEW_ALL(PrivateRoom_Agents_ViewAll_Response::parse(in));
}

void agentsAssign(Worker&, WireReader& in)
{
    LED::dispatch_PRIVATE_ROOM_AGENTS_ASIGN_AGENT_TO_PLAYER(
        PrivateRoom_Agents_AssignAgentToPlayer_Response::parse(in));
}

void viewPlayersAsHostWithAgent(Worker&, WireReader& in)
{
    LED::dispatch_PRIVATE_ROOM_VIEW_PLAYERS_AS_HOST_WITH_AGENT(
        PrivateRoom_ViewPlayerAsHostWithAgent_Response::parse(in));
}

void agentsStats(Worker&, WireReader& in)
{
    LED::dispatch_PRIVATE_ROOM_AGENTS_STATS(PrivateRoom_Agent_PlayerStats_Response::parse(in));
}

// Granting and revoking share one move and one event, and isGrant tells them apart: true for
// player 9 is a grant, false a revocation.
void subHostGrantRevoke(Worker&, WireReader& in)
{
    auto r = make<PrivateRooms_SubHost_GrantRevoke_Response>();
    r->roomTypeID = in.readInt();
    r->roomID = in.readInt();
    r->subPlayerID = in.readInt();
    r->isGrant = in.readBool();
    LED::dispatch_PRIVATE_ROOM_SUBHOST_GRANT_REVOKE(r);
}

} // namespace

// The third argument repeats the event dispatched inside the handler. When adding a reply, write
// both with the same name, since a mismatch would still compile.
void registerWorkerFamily_RoomMember(Worker::HandlerTable& t)
{
    t.add(Move::s_privateRooms_viewPlayers_asHost, viewPlayersAsHost, LED::PRIVATE_ROOM_VIEW_PLAYERS_AS_HOST);
    t.add(Move::s_privateRooms_viewPlayers, viewPlayers, LED::PRIVATE_ROOM_VIEW_PLAYERS);
    t.add(Move::s_privateRoom_viewPlayerChips, viewPlayerChips, LED::PRIVATE_ROOM_VIEW_PLAYER_CHIPS);
    t.add(Move::s_privateRooms_findPlayer, findPlayer, LED::PRIVATE_ROOM__FIND_PLAYER);
    t.add(Move::s_privateRooms_addChipsToPlayer_success, addChipsSuccess, LED::PRIVATE_ROOM_ADD_CHIPS_TO_PLAYER_SUCCESS);
    t.add(Move::s_privateRooms_addChipsToPlayerAsSubHost, addChipsAsSubHost, LED::PRIVATE_ROOM_ADD_CHIPS_TO_PLAYER_AS_SUBHOST);
    t.add(Move::s_privateRooms_cashout_query, cashoutQuery, LED::PRIVATE_ROOM_CASHOUT_QUERY);
    t.add(Move::s_privateRooms_cashout, cashout, LED::PRIVATE_ROOM_CASHOUT);
    t.add(Move::s_privateRooms_cashout_history, cashoutHistory, LED::PRIVATE_ROOM_CASHOUT_HISTORY);
    t.add(Move::s_privateRooms_cashout_history_host, cashoutHistoryHost, LED::PRIVATE_ROOM_CASHOUT_HISTORY_HOST);
    t.add(Move::s_privateRooms_cashout_approve_deny, cashoutApproveDeny, LED::PRIVATE_ROOM_CASHOUT_APPROVE_DENY);

    // These three handlers read the same layout, so binding one to another's move would decode
    // without complaint and raise the wrong event.
    t.add(Move::s_privateRooms_host_pay_for_player_query, payForPlayerQuery, LED::PRIVATE_ROOM_HOST_PAY_FOR_PLAYER_QUERY);
    t.add(Move::s_privateRooms_host_pay_for_player_add, payForPlayerAdd, LED::PRIVATE_ROOM_HOST_PAY_FOR_PLAYER_ADD);
    t.add(Move::s_privateRooms_host_pay_for_player_addGold, payForPlayerAddGold, LED::PRIVATE_ROOM_HOST_PAY_FOR_PLAYER_ADD_GOLD);
    t.add(Move::s_privateRoom_isHostPayGoldForPlayers_view, isHostPayGoldView, LED::PRIVATE_ROOM_IS_HOST_PAY_GOLD_FOR_PLAYERS_VIEW);
    t.add(Move::s_privateroom_host_pay_for_player_gold_log_viewAll, payForPlayerGoldLog, LED::PRIVATE_ROOM_HOST_PAY_FOR_PLAYER_GOLD_VIEW);
    t.add(Move::s_privateroom_ban_player_viewAll, banViewAll, LED::PRIVATE_ROOM_BAN_PLAYER_VIEW_ALL);
    t.add(Move::s_privateroom_ban_player_isBanned, banIsBanned, LED::PRIVATE_ROOM_BAN_PLAYER_IS_BANNED);
    t.add(Move::s_privateRooms_agents_viewAll, agentsViewAll, LED::PRIVATE_ROOM_AGENTS_VIEW_ALL);
    t.add(Move::s_privateRooms_agents_assignAgentToPlayer, agentsAssign, LED::PRIVATE_ROOM_AGENTS_ASIGN_AGENT_TO_PLAYER);
    t.add(Move::s_privateRoom_viewPlayersAsHostWithAgent, viewPlayersAsHostWithAgent, LED::PRIVATE_ROOM_VIEW_PLAYERS_AS_HOST_WITH_AGENT);
    t.add(Move::s_privateRooms_agents_stats, agentsStats, LED::PRIVATE_ROOM_AGENTS_STATS);
    t.add(Move::s_privateRooms_sub_host_grantRevoke, subHostGrantRevoke, LED::PRIVATE_ROOM_SUBHOST_GRANT_REVOKE);
}

} // namespace felt
