// Private-room lists, creation and lifecycle; invitations, join requests and the room search.

#include "constants/GameConstants.h"
#include "constants/Move.h"
#include "events/EventBundles.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/GenericRoomResponse.h"
#include "events/responses/PrivateRoomMemberResponses.h"
#include "events/responses/PrivateRoomReportingResponses.h"
#include "events/responses/PrivateRoomResponses.h"
#include "models/SatelliteTicketPlayerWithParentTicketModel.h"
#include "network/Worker.h"
#include "network/decode/RecordReading.h"
#include "privateRoom/PrivateRoomReportingModel.h"

namespace felt {

namespace {

using decode::listOf;
using decode::make;
using LED = LobbyEventDispatcher;

// Notices that name a room without its type reach the lobby of that id, private
// room or league.
constexpr qint32 ROOM_TYPES[] = { GameConstants::ROOM_TYPE____PRIVATE_ROOM, GameConstants::ROOM_TYPE____LEAGUE };
// The room type of a reply that covers rooms and leagues together.
constexpr qint32 BOTH = -1;

// ---- lists, creation and lifecycle ----

std::shared_ptr<PrivateRooms_GetList_Response> roomList(WireReader& in, qint32 roomTypeID)
{
    // The room type is a parameter because only the single-type reply has it on the wire. The rest
    // is the same for both: rooms, invite code, unread count, in that order.
    auto r = make<PrivateRooms_GetList_Response>();
    r->roomTypeID = roomTypeID;
    r->rooms = listOf<PrivateRoomWithIsHost>(in);
    r->inviteCode = in.readString(TextKind::Code);
    r->invitesUnread = in.readInt();
    return r;
}

// The type leads this message, so it has to be taken off before roomList reads the remainder.
void getList(Worker&, WireReader& in)
{
    const qint32 roomTypeID = in.readInt();
    LED::dispatch_PRIVATE_ROOM_GET_LIST(roomList(in, roomTypeID));
}

// No type is read here; the response gets -1, so listeners must not look up a room type with it.
void getListBoth(Worker&, WireReader& in)
{
    LED::dispatch_PRIVATE_ROOM_GET_LIST_BOTH(roomList(in, BOTH));
}

// The message has a room id but no type, so the event is raised twice, once as private room and
// once as league. Both dispatches share one response object, so a listener that changed it would
// change it for the other type too.
void miniStats(Worker&, WireReader& in)
{
    auto r = make<PrivateRooms_MiniStats_Response>();
    r->privateRoomID = in.readInt();
    r->chipsAvailable = in.readUnsignedMoney();
    r->chipsTable = in.readUnsignedMoney();
    for (qint32 type : ROOM_TYPES)
        LED::dispatch_PRIVATE_ROOMS_MINI_STATS(type, r->privateRoomID, r);
}

// The templates come last, after the room type and the available gold.
void createNewRoomQuery(Worker&, WireReader& in)
{
    auto r = make<PrivateRoom_CreateNewRoom_Query_Response>();
    r->roomTypeID = in.readInt();
    r->goldAvailable = in.readUnsignedMoney();
    r->templates = listOf<PrivateRoomTemplate>(in);
    LED::dispatch_PRIVATE_ROOM_CREATE_NEW_ROOM_QUERY(r);
}

// The room id is read whatever the success flag says, so check success before using it.
void createNewRoomResponse(Worker&, WireReader& in)
{
    auto r = make<PrivateRoom_CreateNewRoom_Response>();
    r->success = in.readBool();
    r->roomID = in.readInt();
    LED::dispatch_PRIVATE_ROOM_CREATE_NEW_ROOM_RESPONSE(r);
}

// Three refusals share this layout and differ only in response type and event. R needs the fields
// gold and hisAvailableGold, and gold comes first on the wire; swapping the reads would exchange
// the two amounts without any error.
template <class R> std::shared_ptr<R> goldInsufficient(WireReader& in)
{
    auto r = make<R>();
    r->gold = in.readUnsignedMoney();
    r->hisAvailableGold = in.readUnsignedMoney();
    return r;
}

// The template argument must be the response type that the dispatch function takes; the handlers
// for extending and joining follow the same pattern.
void goldInsufficientCreate(Worker&, WireReader& in)
{
    LED::dispatch_INSUFFICIENT_CREATE_PRIVATE_ROOM(
        goldInsufficient<GoldInsufficient_CreatePrivateRoom_Response>(in));
}

void goldInsufficientExtend(Worker&, WireReader& in)
{
    LED::dispatch_INSUFFICIENT_EXTEND_PRIVATE_ROOM(
        goldInsufficient<GoldInsufficient_ExtendPrivateRoom_Response>(in));
}

void goldInsufficientJoin(Worker&, WireReader& in)
{
    LED::dispatch_INSUFFICIENT_JOIN_PRIVATE_ROOM(
        goldInsufficient<GoldInsufficient_JoinPrivateRoom_Response>(in));
}

// Passes on the bare room id and dispatches once, without the loop over ROOM_TYPES that miniStats
// uses.
void roomClosed(Worker&, WireReader& in)
{
    LED::dispatch_PRIVATE_ROOM_ROOM_CLOSED(in.readInt());
}

// The four amounts are read in pairs, chips before gold and available before table. They share one
// type, so a mixed-up order would go unnoticed by the compiler.
void viewLobby(Worker&, WireReader& in)
{
    auto r = make<PRIVATE_ROOM_VIEW_LOBBY_Response>();
    r->numPlayers = in.readInt();
    r->roleID = in.readInt();
    r->chipsAvailable = in.readUnsignedMoney();
    r->chipsTable = in.readUnsignedMoney();
    r->goldAvailable = in.readUnsignedMoney();
    r->goldTable = in.readUnsignedMoney();
    r->room = PrivateRoomModel::parse(in);
    LED::dispatch_PRIVATE_ROOM_VIEW_LOBBY(r);
}

// The room id says which room the tickets belong to; the list after it may be empty, and the event
// is raised all the same.
void viewSatelliteTickets(Worker&, WireReader& in)
{
    auto r = make<PRIVATE_ROOM_VIEW_SATELLITE_TICKETS_Response>();
    r->roomID = in.readInt();
    r->tickets = listOf<SatelliteTicketPlayerWithParentTicketModel>(in);
    LED::dispatch_PRIVATE_ROOM_VIEW_SATELLITE_TICKETS(r);
}

// Raised once per room type, as the message names only the room id.
void extended(Worker&, WireReader& in)
{
    auto r = make<PRIVATE_ROOM_EXTENDED_Response>();
    r->roomID = in.readInt();
    // Times are doubles because qint32 is too small for them: taken as milliseconds, 30 days is
    // 2,592,000,000, above the limit of 2,147,483,647, and a double holds that number exactly.
    r->newDateExpires = in.readDouble();
    r->extendedTimeMS = in.readDouble();
    for (qint32 type : ROOM_TYPES)
        LED::dispatch_PRIVATE_ROOM_EXTENDED(type, r->roomID, r);
}

// Only a query, so it is dispatched once and not per room type as extended does. The time comes
// before the gold.
void extendRoomQuery(Worker&, WireReader& in)
{
    auto r = make<PRIVATE_ROOM_EXTEND_ROOM_QUERY_Response>();
    r->roomID = in.readInt();
    r->extendTimeMS = in.readDouble();
    r->gold = in.readUnsignedMoney();
    LED::dispatch_PRIVATE_ROOM_EXTEND_ROOM_QUERY(r);
}

// Two models follow the chips back to back, and the second starts where the first parse stops, so
// their order can't be changed.
void viewFinished(Worker&, WireReader& in)
{
    auto r = make<PRIVATE_ROOM_VIEW_FINISHED_Response>();
    r->chips = in.readUnsignedMoney();
    r->privateRoomFinishedListModel = PrivateRoomFinishedListModel::parse(in);
    r->privateRoomReportingModel = PrivateRoomReportingModel::parse(in);
    LED::dispatch_PRIVATE_ROOM_VIEW_FINISHED(r);
}

// Shared by the single-type and combined lists in the way roomList is: the caller supplies the
// type, since only one of the two messages carries it.
std::shared_ptr<PrivateRooms_ViewFinished_Response> finishedList(WireReader& in, qint32 roomTypeID)
{
    auto r = make<PrivateRooms_ViewFinished_Response>();
    r->roomTypeID = roomTypeID;
    r->rooms = listOf<PrivateRoomFinishedListModel>(in);
    return r;
}

void viewFinishedList(Worker&, WireReader& in)
{
    const qint32 roomTypeID = in.readInt();
    LED::dispatch_PRIVATE_ROOM_VIEW_FINISHED_LIST(finishedList(in, roomTypeID));
}

// The message starts directly with the list, and the response is marked with -1 for both types.
void viewFinishedListBoth(Worker&, WireReader& in)
{
    LED::dispatch_PRIVATE_ROOM_VIEW_FINISHED_LIST_BOTH(finishedList(in, BOTH));
}

// Names no room type, so private-room and league listeners of this id are both told, with the same
// response object.
void playerJoinedRoom(Worker&, WireReader& in)
{
    auto r = make<PrivateRooms_playerJoinedRoom>();
    r->roomID = in.readInt();
    r->numPlayers = in.readInt();
    r->nickname = in.readString(TextKind::Name);
    for (qint32 type : ROOM_TYPES)
        LED::dispatch_PRIVATE_ROOM_PLAYER_JOINED_ROOM(type, r->roomID, r);
}

// A single flag with no room id, passed on as it is.
void hasCreatedPRLeague(Worker&, WireReader& in)
{
    LED::dispatch_PUSH_NOTIFICATIONS_TAG____HAS_CREATED_PR_OR_LEAGUE(in.readBool());
}

// Unlike its neighbours it fills a plain value on the stack, as the event takes the two ids
// without a shared pointer.
void returnFromLoadingState(Worker&, WireReader& in)
{
    RoomLoadingStateReturn r;
    r.roomTypeID = in.readInt();
    r.roomID = in.readInt();
    LED::dispatch_PRIVATE_ROOM_GENERIC_RETURN_FROM_LOADING_STATE(r);
}

// ---- invitations ----

void previouslyInvitedPlayers(Worker&, WireReader& in)
{
    auto r = make<PrivateRooms_getPreviouslyInvitedPlayers_Response>();
    r->roomID = in.readInt();
    r->totalCount = in.readInt();
    r->limit1 = in.readInt();
    r->limit2 = in.readInt();
    r->invites = listOf<PrivateRoomPreviouslyInvitedPlayerModel>(in);
    LED::dispatch_PRIVATE_ROOM_PREVIOUSLY_INVITED_PLAYERS(r);
}

// The player record comes after the code; inviteSentReply has the same shape without the code.
void inviteCodeQuery(Worker&, WireReader& in)
{
    auto r = make<PrivateRooms_inviteCodeQuery_Response>();
    r->roomID = in.readInt();
    r->inviteCode = in.readString(TextKind::Code);
    r->playerInfoModel = PlayerInfoModel::parse(in);
    LED::dispatch_PRIVATE_ROOM_INVITE_CODE_QUERY(r);
}

void inviteSentReply(Worker&, WireReader& in)
{
    auto r = make<PrivateRooms_inviteSentReply_Response>();
    r->roomID = in.readInt();
    r->playerInfoModel = PlayerInfoModel::parse(in);
    LED::dispatch_PRIVATE_ROOM_INVITE_SENT_REPLY(r);
}

// The room id is sent by itself ahead of the full room record, and both are kept in the response.
void invitedNotification(Worker&, WireReader& in)
{
    auto r = make<PrivateRooms_invitedNotification_Response>();
    r->roomID = in.readInt();
    r->room = PrivateRoomModel::parse(in);
    LED::dispatch_PRIVATE_ROOM_INVITED_NOTIFICATION(r);
}

// Close to roomList, but the message ends with the invite code and has no unread count; a read for
// one here would run past the end of the reply.
std::shared_ptr<PrivateRooms_getInvites_Response> invites(WireReader& in, qint32 roomTypeID)
{
    auto r = make<PrivateRooms_getInvites_Response>();
    r->roomTypeID = roomTypeID;
    r->invites = listOf<PrivateRoomInviteWRoomModel>(in);
    r->inviteCode = in.readString(TextKind::Code);
    return r;
}

void getInvites(Worker&, WireReader& in)
{
    const qint32 roomTypeID = in.readInt();
    LED::dispatch_PRIVATE_ROOM_GET_INVITES(invites(in, roomTypeID));
}

// Like the other combined replies it has no type to read, so the response is marked with -1.
void getInvitesBoth(Worker&, WireReader& in)
{
    LED::dispatch_PRIVATE_ROOM_GET_INVITES_BOTH(invites(in, BOTH));
}

// The reply repeats the whole invite record instead of an id, and it is parsed just as in
// inviteAccept.
void inviteDelete(Worker&, WireReader& in)
{
    auto r = make<PrivateRooms_invite_delete_Response>();
    r->invite = PrivateRoomInviteWRoomModel::parse(in);
    LED::dispatch_PRIVATE_ROOM_INVITE_DELETE(r);
}

// The accept event first, then the room is entered at once.
void inviteAccept(Worker&, WireReader& in)
{
    auto r = make<PrivateRooms_invite_accept_Response>();
    r->invite = PrivateRoomInviteWRoomModel::parse(in);
    // The room is copied to a shared pointer of its own before the first dispatch, so whatever
    // listeners do with the response, the second event still has its room. If the invite or its
    // room is null, the accept event still goes out and no room is entered.
    const std::shared_ptr<PrivateRoomModel> room = r->invite ? r->invite->privateRoomModel : nullptr;
    LED::dispatch_PRIVATE_ROOM_INVITE_ACCEPT(r);
    if (room)
        LED::dispatch_VIEW_PRIVATE_ROOM_VIEW(room);
}

// ---- the room search and join requests ----

void isSearchView(Worker&, WireReader& in)
{
    auto r = make<PRIVATE_ROOM_HOST_IS_SEARCH_VIEW_Response>();
    r->roomTypeID = in.readInt();
    r->roomID = in.readInt();
    r->isSearch = in.readBool();
    LED::dispatch_PRIVATE_ROOM_HOST_IS_SEARCH_VIEW(r);
}

// The host's nickname comes before the rooms, so it must be read even if only the list is wanted.
void isSearchGetList(Worker&, WireReader& in)
{
    auto r = make<PRIVATE_ROOM_IS_SEARCH_GET_LIST_Response>();
    r->searchHostNickname = in.readString(TextKind::Name);
    r->list = listOf<PrivateRoomModel>(in);
    LED::dispatch_PRIVATE_ROOM_IS_SEARCH_GET_LIST(r);
}

// GenericRoomResponse is the common shape here: this refusal, the query success, the ask-to-join
// success and the host's denial all parse it and differ only in the event, so a change to its
// layout touches all four.
void queryDialogAlreadyJoined(Worker&, WireReader& in)
{
    LED::dispatch_PR_SEARCH_INVITE_QUERY_DIALOG_ERROR_ALREADY_JOINED(GenericRoomResponse::parse(in));
}

// Here the price of joining is read before the available gold, after both room ids.
void queryDialogInsufficientGold(Worker&, WireReader& in)
{
    auto r = make<PR_SEARCH_INVITE_QUERY_DIALOG_ERROR_INSUFFICIENT_GOLD_Response>();
    r->roomTypeID = in.readInt();
    r->roomID = in.readInt();
    r->goldToJoinRoom = in.readUnsignedMoney();
    r->availableGold = in.readUnsignedMoney();
    LED::dispatch_PR_SEARCH_INVITE_QUERY_DIALOG_ERROR_INSUFFICIENT_GOLD(r);
}

// The invite that is still open travels with the refusal, so the dialog can show it without asking
// the server again.
void queryDialogUnansweredInvite(Worker&, WireReader& in)
{
    auto r = make<PR_SEARCH_INVITE_QUERY_DIALOG_ERROR_UNANSWERED_INVITE_Response>();
    r->roomTypeID = in.readInt();
    r->roomID = in.readInt();
    r->unansweredInviteModel = PrivateRoomInviteFromSearchModel::parse(in);
    LED::dispatch_PR_SEARCH_INVITE_QUERY_DIALOG_ERROR_UNANSWERED_INVITE(r);
}

void queryDialogSuccess(Worker&, WireReader& in)
{
    LED::dispatch_PR_SEARCH_INVITE_QUERY_DIALOG_SUCCESS(GenericRoomResponse::parse(in));
}

void askToJoinSuccess(Worker&, WireReader& in)
{
    LED::dispatch_PR_SEARCH_INVITE_ASK_TO_JOIN_SUCCESS(GenericRoomResponse::parse(in));
}

// This handler, hostApprove and hostGetUnanswered leave the reading to their response type's own
// parse function, so field changes belong there.
void hostViewList(Worker&, WireReader& in)
{
    LED::dispatch_PRIVATE_ROOM__INVITE_FROM_SEARCH____HOST_VIEW_LIST(
        PRIVATE_ROOM__INVITE_FROM_SEARCH____HOST_VIEW_LIST_Response::parse(in));
}

void hostApprove(Worker&, WireReader& in)
{
    LED::dispatch_PRIVATE_ROOM__INVITE_FROM_SEARCH____APPROVE(
        PRIVATE_ROOM__INVITE_FROM_SEARCH____HOST_APPROVE_Response::parse(in));
}

// A denial needs only the generic response, where an approval has a type of its own.
void hostDeny(Worker&, WireReader& in)
{
    LED::dispatch_PRIVATE_ROOM__INVITE_FROM_SEARCH____DENY(GenericRoomResponse::parse(in));
}

void hostGetUnanswered(Worker&, WireReader& in)
{
    LED::dispatch_PRIVATE_ROOM__INVITE_FROM_SEARCH____NUM_UNANSWERED(
        PRIVATE_ROOM__INVITE_FROM_SEARCH____NUM_UNANSWERED_Response::parse(in));
}

} // namespace

// The third argument is the event the handler raises and must change with it. Five handlers are
// added without one: roomClosed, playerJoinedRoom, hasCreatedPRLeague, invitedNotification and
// inviteAccept, the last of which can raise two different events.
void registerWorkerFamily_PrivateRoom(Worker::HandlerTable& t)
{
    t.add(Move::s_privateRooms_getList, getList, LED::PRIVATE_ROOM_GET_LIST);
    t.add(Move::s_privateRooms_getList_both, getListBoth, LED::PRIVATE_ROOM_GET_LIST_BOTH);
    t.add(Move::s_privateRooms_miniStats, miniStats, LED::PRIVATE_ROOMS_MINI_STATS);
    t.add(Move::s_privateRooms_createNewRoom_query, createNewRoomQuery, LED::PRIVATE_ROOM_CREATE_NEW_ROOM_QUERY);
    t.add(Move::s_privateRooms_createNewRoom_response, createNewRoomResponse, LED::PRIVATE_ROOM_CREATE_NEW_ROOM_RESPONSE);
    t.add(Move::s_goldInsufficientToCreatePrivateRoom, goldInsufficientCreate, LED::INSUFFICIENT_CREATE_PRIVATE_ROOM);
    t.add(Move::s_goldInsufficientToExtendPrivateRoom, goldInsufficientExtend, LED::INSUFFICIENT_EXTEND_PRIVATE_ROOM);
    t.add(Move::s_goldInsufficientToJoinPrivateRoom, goldInsufficientJoin, LED::INSUFFICIENT_JOIN_PRIVATE_ROOM);
    t.add(Move::s_privateRooms_roomClosed, roomClosed);
    t.add(Move::s_privateRoom_viewLobby2, viewLobby, LED::PRIVATE_ROOM_VIEW_LOBBY);
    t.add(Move::s_privateRoom_viewSatelliteTickets, viewSatelliteTickets, LED::PRIVATE_ROOM_VIEW_SATELLITE_TICKETS);
    // The event is listed once, though the handler dispatches it for each entry of ROOM_TYPES;
    // miniStats is the same.
    t.add(Move::s_privateRoom_extended, extended, LED::PRIVATE_ROOM_EXTENDED);
    t.add(Move::s_privateRooms_extendRoom_query, extendRoomQuery, LED::PRIVATE_ROOM_EXTEND_ROOM_QUERY);
    t.add(Move::s_privateRoom_viewFinished, viewFinished, LED::PRIVATE_ROOM_VIEW_FINISHED);
    t.add(Move::s_privateRooms_viewFinished_list, viewFinishedList, LED::PRIVATE_ROOM_VIEW_FINISHED_LIST);
    t.add(Move::s_privateRooms_viewFinished_list_both, viewFinishedListBoth, LED::PRIVATE_ROOM_VIEW_FINISHED_LIST_BOTH);
    t.add(Move::s_privateRooms_playerJoinedRoom, playerJoinedRoom);
    t.add(Move::s_pushNotifications_tag_hasCreatedPRLeague, hasCreatedPRLeague);
    t.add(Move::s_privateRooms_genericHelper_returnFromLoadingState, returnFromLoadingState, LED::PRIVATE_ROOM_GENERIC_RETURN_FROM_LOADING_STATE);

    t.add(Move::s_privateRooms_getPreviouslyInvitedPlayers, previouslyInvitedPlayers, LED::PRIVATE_ROOM_PREVIOUSLY_INVITED_PLAYERS);
    t.add(Move::s_privateRooms_inviteCodeQuery, inviteCodeQuery, LED::PRIVATE_ROOM_INVITE_CODE_QUERY);
    t.add(Move::s_privateRooms_inviteSentReply, inviteSentReply, LED::PRIVATE_ROOM_INVITE_SENT_REPLY);
    t.add(Move::s_privateRooms_invitedNotification, invitedNotification);
    t.add(Move::s_privateRooms_getInvites, getInvites, LED::PRIVATE_ROOM_GET_INVITES);
    t.add(Move::s_privateRooms_getInvites_both, getInvitesBoth, LED::PRIVATE_ROOM_GET_INVITES_BOTH);
    t.add(Move::s_privateRooms_invite_delete, inviteDelete, LED::PRIVATE_ROOM_INVITE_DELETE);
    t.add(Move::s_privateRooms_invite_accept, inviteAccept);
    t.add(Move::s_privateroom_isSearch_view, isSearchView, LED::PRIVATE_ROOM_HOST_IS_SEARCH_VIEW);
    t.add(Move::s_privateroom_isSearch_getList, isSearchGetList, LED::PRIVATE_ROOM_IS_SEARCH_GET_LIST);
    t.add(Move::s_privateroom_searchInvite_queryDialog_error_alreadyJoined, queryDialogAlreadyJoined, LED::PR_SEARCH_INVITE_QUERY_DIALOG_ERROR_ALREADY_JOINED);
    t.add(Move::s_privateroom_searchInvite_queryDialog_error_insufficientGold, queryDialogInsufficientGold, LED::PR_SEARCH_INVITE_QUERY_DIALOG_ERROR_INSUFFICIENT_GOLD);
    t.add(Move::s_privateroom_searchInvite_queryDialog_error_unansweredInvite, queryDialogUnansweredInvite, LED::PR_SEARCH_INVITE_QUERY_DIALOG_ERROR_UNANSWERED_INVITE);
    t.add(Move::s_privateroom_searchInvite_queryDialog_success, queryDialogSuccess, LED::PR_SEARCH_INVITE_QUERY_DIALOG_SUCCESS);
    t.add(Move::s_privateroom_searchInvite_askToJoin_success, askToJoinSuccess, LED::PR_SEARCH_INVITE_ASK_TO_JOIN_SUCCESS);
    t.add(Move::s_privateroom_searchInvite_host_viewList, hostViewList, LED::PRIVATE_ROOM__INVITE_FROM_SEARCH____HOST_VIEW_LIST);
    t.add(Move::s_privateroom_searchInvite_host_approve, hostApprove, LED::PRIVATE_ROOM__INVITE_FROM_SEARCH____APPROVE);
    t.add(Move::s_privateroom_inviteFromSearch_deny, hostDeny, LED::PRIVATE_ROOM__INVITE_FROM_SEARCH____DENY);
    t.add(Move::s_privateroom_searchInvite_host_getUnanswered, hostGetUnanswered, LED::PRIVATE_ROOM__INVITE_FROM_SEARCH____NUM_UNANSWERED);
}

} // namespace felt
