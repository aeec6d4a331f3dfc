// Replies to adding games and tournament templates to a room.

#include "constants/LobbyDialogMessage.h"
#include "constants/Move.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/PRIVATE_ROOM_TEMPLATE_GET_ALL_response.h"
#include "events/responses/PrivateRoomGameCreationResponses.h"
#include "models/ScheduledShutdownModel.h"
#include "network/Worker.h"
#include "network/decode/RecordReading.h"
#include "privateRoom/TemplateModels.h"
#include "privateRoom/TourneyTemplateModel.h"

namespace felt {

namespace {

using decode::listOf;
using decode::make;
using LED = LobbyEventDispatcher;

// Room type and room id, the fields every reply of this family begins with.
template <class R> std::shared_ptr<R> roomReply(WireReader& in)
{
    // R must be default-constructible and have both id fields. The record comes back mutable so
    // that the caller can go on filling it from the same reader, which now stands just past the
    // room id.
    auto r = make<R>();
    r->roomTypeID = in.readInt();
    r->roomID = in.readInt();
    return r;
}

// A refusal: the room, then a dialog code whose text the record keeps.
template <class R> std::shared_ptr<R> refusal(WireReader& in)
{
    auto r = roomReply<R>(in);
    // The numeric code is turned into text at once and is not kept, so listeners can show the
    // reason but cannot branch on the code. Ids 2 and 15 followed by code 7 give a record for room
    // 15 whose message is getMessage(7).
    r->message = LobbyDialogMessage::getMessage(in.readInt());
    return r;
}

// The sit-and-go and tournament queries also say whether the server is about to shut down.
template <class R> std::shared_ptr<R> tournamentQuery(WireReader& in)
{
    auto r = roomReply<R>(in);
    // These reads continue where roomReply stopped. The two flags are neighbours of the same type,
    // so swapping them would compile and report a shutdown as a rake permission.
    r->isCanRake = in.readBool();
    r->isGSShuttingDown = in.readBool();
    // The schedule is parsed whether or not isGSShuttingDown is set; it is part of the fixed
    // layout, not an optional tail.
    r->scheduledShutdown = ScheduledShutdownModel::parse(in);
    return r;
}

// Cannot use tournamentQuery: this reply is read as the ids and the rake flag, with no shutdown
// flag or schedule after them, and reading those would run past the fields it carries.
void ringGameQuery(Worker&, WireReader& in)
{
    auto r = roomReply<PrivateRooms_create_ringgame_query_Response>(in);
    r->isCanRake = in.readBool();
    LED::dispatch_PRIVATE_ROOM_CREATE_RINGGAME_QUERY(r);
}

// Shares its layout with mttQuery and differs in record type and event, so a change to
// tournamentQuery affects both replies.
void sngQuery(Worker&, WireReader& in)
{
    LED::dispatch_PRIVATE_ROOM_CREATE_SNG_QUERY(tournamentQuery<PrivateRooms_create_SNG_query_Response>(in));
}

void mttQuery(Worker&, WireReader& in)
{
    LED::dispatch_PRIVATE_ROOM_CREATE_MTT_QUERY(tournamentQuery<PrivateRooms_create_MTT_query_Response>(in));
}

// The success replies are decoded as the two room ids alone; the created game is not identified in
// them. The separate record types exist per game kind because each dispatch function takes its
// own.
void ringGameSuccess(Worker&, WireReader& in)
{
    LED::dispatch_PRIVATE_ROOM_CREATE_RINGGAME_SUCCESS(
        roomReply<PrivateRooms_create_ringgame_success_Reponse>(in));
}

void sngSuccess(Worker&, WireReader& in)
{
    LED::dispatch_PRIVATE_ROOM_CREATE_SNG_SUCCESS(roomReply<PrivateRooms_create_SNG_success_Response>(in));
}

void mttSuccess(Worker&, WireReader& in)
{
    LED::dispatch_PRIVATE_ROOM_CREATE_MTT_SUCCESS(roomReply<PrivateRooms_create_MTT_success_Response>(in));
}

// The refusal handlers read one integer more than the success handlers, so a refusal sent through
// roomReply would lose its reason.
void ringGameFail(Worker&, WireReader& in)
{
    LED::dispatch_PRIVATE_ROOM_CREATE_RINGGAME_FAIL(refusal<PrivateRooms_create_ringgame_fails_Reponse>(in));
}

void sngFail(Worker&, WireReader& in)
{
    LED::dispatch_PRIVATE_ROOM_CREATE_SNG_FAIL(refusal<PrivateRooms_create_sng_fails_Reponse>(in));
}

void mttFail(Worker&, WireReader& in)
{
    LED::dispatch_PRIVATE_ROOM_CREATE_MTT_FAIL(refusal<PrivateRooms_create_mtt_fails_Reponse>(in));
}

// The event itself is the reason here, so no dialog code is read, unlike in mttFail. A listener
// that wants to explain the failure has to supply its own text.
void mttFailShutdownConflict(Worker&, WireReader& in)
{
    LED::dispatch_PRIVATE_ROOM_CREATE_MTT_FAIL_SHUTDOWN_CONFLICT(
        roomReply<PrivateRooms_create_MTT_fail_startTimeConflictsWithScheduledShutdowns_Response>(in));
}

// ---- templates ----

void templateSngSaved(Worker&, WireReader& in)
{
    LED::dispatch_PRIVATE_ROOM_CREATE_TEMPLATE_SNG_SUCCESS(
        roomReply<PrivateRooms_create_template_SNG_success_Response>(in));
}

void templateMttSaved(Worker&, WireReader& in)
{
    LED::dispatch_PRIVATE_ROOM_CREATE_TEMPLATE_MTT_SUCCESS(
        roomReply<PrivateRooms_create_template_MTT_success_Response>(in));
}

void templateGetAll(Worker&, WireReader& in)
{
    auto r = make<PRIVATE_ROOM_TEMPLATE_GET_ALL_response>();
    // The list is the first thing in this payload, with no room ids before it. Starting from
    // roomReply would take the count as a room type and misread everything after it.
    r->list = listOf<TourneyTemplateModel>(in);
    LED::dispatch_PRIVATE_ROOM_TEMPLATE_GET_ALL(r);
}

// TemplateModel_SNG reads the whole payload itself and its result is dispatched directly, so a
// change in the template's layout belongs in that model's parse.
void templateGetSng(Worker&, WireReader& in)
{
    LED::dispatch_PRIVATE_ROOM_TEMPLATE_GET_SNG(TemplateModel_SNG::parse(in));
}

void templateGetMtt(Worker&, WireReader& in)
{
    LED::dispatch_PRIVATE_ROOM_TEMPLATE_GET_MTT(TemplateModel_MTT::parse(in));
}

// Nothing is read and the event carries no data, so a listener has to remember which template it
// asked to delete.
void templateDeleted(Worker&, WireReader&)
{
    LED::dispatch_PRIVATE_ROOM_TEMPLATE_DELETE();
}

} // namespace

// Each line must name the event its handler dispatches. Nothing ties the two together at compile
// time, so renaming or redirecting an event means changing the handler and its line here.
void registerWorkerFamily_RoomGame(Worker::HandlerTable& t)
{
    t.add(Move::s_privateRooms_create_ringgame_query, ringGameQuery, LED::PRIVATE_ROOM_CREATE_RINGGAME_QUERY);
    t.add(Move::s_privateRooms_create_sng_query, sngQuery, LED::PRIVATE_ROOM_CREATE_SNG_QUERY);
    t.add(Move::s_privateRooms_create_mtt_query, mttQuery, LED::PRIVATE_ROOM_CREATE_MTT_QUERY);
    t.add(Move::s_privateRooms_create_ringgame_success, ringGameSuccess, LED::PRIVATE_ROOM_CREATE_RINGGAME_SUCCESS);
    t.add(Move::s_privateRooms_create_SNG_success, sngSuccess, LED::PRIVATE_ROOM_CREATE_SNG_SUCCESS);
    t.add(Move::s_privateRooms_create_MTT_success, mttSuccess, LED::PRIVATE_ROOM_CREATE_MTT_SUCCESS);
    t.add(Move::s_privateRooms_create_ringgame_fail, ringGameFail, LED::PRIVATE_ROOM_CREATE_RINGGAME_FAIL);
    t.add(Move::s_privateRooms_create_SNG_fail, sngFail, LED::PRIVATE_ROOM_CREATE_SNG_FAIL);
    t.add(Move::s_privateRooms_create_MTT_fail, mttFail, LED::PRIVATE_ROOM_CREATE_MTT_FAIL);
    t.add(Move::s_privateRooms_create_MTT_fail_startTimeConflictsWithScheduledShutdown,
        mttFailShutdownConflict, LED::PRIVATE_ROOM_CREATE_MTT_FAIL_SHUTDOWN_CONFLICT);

    // Saving a template has its own moves and events, apart from creating the game, although the
    // payload layout is the same.
    t.add(Move::s_privateRooms_create_template_SNG_success, templateSngSaved, LED::PRIVATE_ROOM_CREATE_TEMPLATE_SNG_SUCCESS);
    t.add(Move::s_privateRooms_create_template_MTT_success, templateMttSaved, LED::PRIVATE_ROOM_CREATE_TEMPLATE_MTT_SUCCESS);
    t.add(Move::s_privateroom_template_getAll, templateGetAll, LED::PRIVATE_ROOM_TEMPLATE_GET_ALL);
    t.add(Move::s_privateRooms_template_get_SNG, templateGetSng, LED::PRIVATE_ROOM_TEMPLATE_GET_SNG);
    t.add(Move::s_privateRooms_template_get_MTT, templateGetMtt, LED::PRIVATE_ROOM_TEMPLATE_GET_MTT);
    t.add(Move::s_privateRooms_template_delete, templateDeleted, LED::PRIVATE_ROOM_TEMPLATE_DELETE);
}

} // namespace felt
