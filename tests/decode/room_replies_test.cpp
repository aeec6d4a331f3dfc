// Server replies of the private-room, league, room-game, template, jackpot, lottery and
// report families: hand-built payloads fed to a connection's decoder, read back from the bus.

#include "bbj/BBJResultModel.h"
#include "constants/GameConstants.h"
#include "constants/Move.h"
#include "controllers/TableController.h"
#include "controllers/TableControllerFactory.h"
#include "controllers/TableTestSupport.h"
#include "events/EventBundles.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/BBJ_VIEW_AddUpdate_Response.h"
#include "events/responses/BBJ_VIEW_AmountUpdate_Response.h"
#include "events/responses/BBJ_VIEW_RemoveReplace_Response.h"
#include "events/responses/GenericRoomResponse.h"
#include "events/responses/LeagueResponses.h"
#include "events/responses/PRIVATE_ROOM_TEMPLATE_GET_ALL_response.h"
#include "events/responses/PrivateRoomGameCreationResponses.h"
#include "events/responses/PrivateRoomMemberResponses.h"
#include "events/responses/PrivateRoomReportingResponses.h"
#include "events/responses/PrivateRoomResponses.h"
#include "events/responses/PrivateRooms_addBBJ_success_Response.h"
#include "events/responses/PrivateRooms_host_getBBJs_Response.h"
#include "events/responses/PrivateRooms_updateBBJ_success_Response.h"
#include "events/responses/SLOT_LOTTO_ADD_CURRENCY_Response.h"
#include "events/responses/SLOT_LOTTO_CASHOUT_Response.h"
#include "events/responses/SLOT_LOTTO_CREATE_Response.h"
#include "events/responses/SLOT_LOTTO_VIEW_TABLE_Response.h"
#include "models/ScheduledShutdownModel.h"
#include "models/SlotLotto_GameModel.h"
#include "network/ServerConnection.h"
#include "network/Worker.h"
#include "privateRoom/PrivateRoomInviteModel.h"
#include "privateRoom/PrivateRoomReportingModel.h"
#include "privateRoom/RecordWire.h"
#include "privateRoom/TourneyTemplateModel.h"
#include "support/LotteryWire.h"
#include "support/RecordBytes.h"
#include "support/ScriptedGameServer.h"

#include <gtest/gtest.h>

#include <functional>

using namespace felt;
using felt::test::PayloadBuilder;
using felt::test::RecordBytes;

namespace {

using LED = LobbyEventDispatcher;

// Pulls a shared model out of an event payload. The pointer form of any_cast yields null instead
// of throwing when the payload holds another type, and the match is exact: a payload holding a
// shared_ptr to a base or derived class of T also gives null. A null result therefore means "wrong
// payload type or empty payload", which is what the ASSERT_TRUE(r) lines catch.
template <class T> std::shared_ptr<T> as(const EventPayload& p)
{
    const auto* v = std::any_cast<std::shared_ptr<T>>(&p);
    return v ? *v : nullptr;
}

// Counterpart of as() for payloads stored by value: a bare id, a bool, a double or a small struct.
// A type mismatch falls back to T {}, that is 0, false or a default struct, so a check through
// this helper only proves something when it expects a value other than the default, such as 55 or
// true.
template <class T> T value(const EventPayload& p)
{
    const auto* v = std::any_cast<T>(&p);
    return v ? *v : T {};
}

// Three arguments build the wire record of a room, to be spliced into a body with raw(). The
// two-argument overload further down builds a Route instead, so in a Case the same name gives
// bytes in the body and a destination in the route column.
QByteArray room(qint32 type, qint32 id, const QString& name)
{
    return test::roomBytes(type, id, name);
}

// Builds one invitation record with its room nested at the end. The room id is written twice, as
// the second integer and again inside the nested room, while the room type exists only in the
// nested room. A decoder that needs the type has to take it from there.
QByteArray inviteBytes(qint32 id, qint32 roomType, qint32 roomID)
{
    return RecordBytes().i(id).i(roomID).i(5).i(7).d(1).d(0).d(0).d(0).s("Host").s("Me").add(
        RecordBytes().raw(room(roomType, roomID, "Club")));
}

// Player record: the id, the nickname and four further strings that are left empty here but still
// have to be on the wire, because the fields after the record are found by reading through it.
QByteArray playerInfo(qint32 id, const QString& nick)
{
    return RecordBytes().i(id).s(nick).s("").s("").s("").s("");
}

// Builds one complete jackpot record. The four shares 50, 25, 15 and 10 add up to 100. The amount
// is sent in hundredths, so 100000 is read back as 1000. The id and the room id are the parts that
// the cases vary, to tell one jackpot from another.
QByteArray jackpotBytes(qint32 id, qint32 roomType, qint32 roomID)
{
    RecordBytes b;
    b.i(id).s("Big Beat").s("Quads beaten").flag(true).d(1714564800000.0).i(roomType).i(roomID);
    b.d(50).d(25).d(15).d(10).s("8s8h8d8c2s").flag(true).i(1).i(1);
    return b.hundredths(100000).s("8s8h8d8c2s").s("Four Eights");
}

// Lottery game record from the shared test support. The table id given here is also the number
// under which table listeners of the game are addressed.
QByteArray gameBytes(qint32 tableID, qint32 roomType, qint32 roomID)
{
    return test::slotLottoGameBytes(tableID, roomType, roomID);
}

// Where an event is delivered.
struct Route {
    // Broadcast is the default, so an empty {} in the route column of a Case means a listener
    // without any room or table filter.
    enum Kind { Broadcast, Room, Table } kind = Broadcast;
    // The meaning depends on kind: Room uses a and b as room type and room id, Table uses all
    // three in the order that addGameSpecificListener takes them, and Broadcast reads none of
    // them.
    qint32 a = -1, b = -1, c = -1;
};
// Destination for listeners of one room. The type is part of the key, so room(2, 55) and room(3,
// 55) are different destinations although the id is the same.
Route room(qint32 type, qint32 id)
{
    return { Route::Room, type, id };
}
// Destination for listeners of one table. A -1 can be a real part of the key, as in the lottery's
// second number, and table(-1, -1, -1) is used for a listener that hears any table.
Route table(qint32 g, qint32 t, qint32 b)
{
    return { Route::Table, g, t, b };
}

// One row of a test: a body, the event it must raise, where that event must arrive and what its
// payload must hold. Rows are filled by position, so the order of the members matters. The body
// must contain exactly what the decoder reads: with spare bytes at the end, run() would cut those
// off first, the body would still decode and the row would fail.
struct Case {
    const char* name;
    qint32 id;
    QByteArray fields; // the body after the id, before compression
    QString event;
    Route route;
    // Runs once per case, on the payload of the intact body. An ASSERT inside it leaves only this
    // function, so the shortened and corrupted bodies are still tried after a failed check.
    std::function<void(const EventPayload&)> check;
};

// Puts the id in front of the fields and compresses the result when the id calls for it. Cutting
// or corrupting is done on the fields before this call, so a compressed message still unpacks and
// it is the field decoder, not the decompression, that meets the damage.
QByteArray payloadOf(qint32 id, const QByteArray& fields)
{
    PayloadBuilder b(id);
    b.raw(fields);
    return Move::isCompressed(id) ? b.compressedPayload() : b.payload();
}

// Fixture that feeds bodies straight into a connection's decoder and watches the static event
// dispatcher. One listener is registered at a time; it keeps the latest payload and counts
// deliveries, and run() judges each body by how that count moves. gtest builds a new fixture for
// each test, so the connection and the counters are not shared between tests.
class RoomReplies : public ::testing::Test {
protected:
    // The dispatcher was handed the listener's raw address and is not owned by the fixture, so the
    // listener is withdrawn before the fixture's members go away. This also covers a run() that
    // stopped early on a failed ASSERT with a case still registered.
    void TearDown() override { unlisten(); }

    // Replaces the listener of the previous case with one bound to this case's event and
    // registered at this case's destination only. An event sent to the wrong room or table
    // therefore leaves the count at 0 and shows up as a missing event.
    void listen(const Case& c)
    {
        unlisten();
        listener = std::make_unique<EventListener>();
        // The payload is copied into the fixture, so a shared model inside it stays alive after
        // the dispatch has ended and can be checked later.
        listener->bind(c.event, [this](const EventPayload& p) {
            last = p;
            ++events;
        });
        // Each kind of destination has its own way in and, for rooms and tables, its own entry
        // object, which unlisten() needs to take the registration back.
        switch (c.route.kind) {
        case Route::Broadcast:
            LED::addListener(listener.get());
            break;
        case Route::Room:
            roomEntry = LED::addRoomSpecificListener(listener.get(), c.route.a, c.route.b);
            break;
        case Route::Table:
            tableEntry = LED::addGameSpecificListener(listener.get(), c.route.a, c.route.b, c.route.c);
            break;
        }
        // Only the count is reset, not the last payload. That is enough because run() looks at the
        // payload only after the count has reached 1.
        events = 0;
    }
    // Withdraws whatever is registered. It can be called with nothing registered, as listen() does
    // for the first case, because each removal tests its pointer and the resets at the end turn a
    // repeated call into a no-op.
    void unlisten()
    {
        if (roomEntry)
            LED::removeRoomSpecificListener(roomEntry);
        if (tableEntry)
            LED::removeGameSpecificListener(tableEntry);
        // Runs for each kind of route, so for room and table routes it is called with a listener
        // that never went through addListener.
        if (listener)
            LED::removeListener(listener.get());
        // The pointers are dropped only after the removals above, since those still need the
        // entries and the listener's address. Clearing the entries also keeps the next case, which
        // may use another kind of route, from removing a stale one.
        roomEntry.reset();
        tableEntry.reset();
        listener.reset();
    }

    // Every case decodes into its event; every shortened body is dropped and the
    // connection goes on decoding; corrupted words never crash it.
    void run(const QList<Case>& cases)
    {
        // Each case goes through four stages in a fixed order: the intact body, all its shorter
        // versions, single corrupted words, and the intact body again. The last stage is what
        // proves that the damaged input left the decoder usable.
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            listen(c);
            worker.processEvent(payloadOf(c.id, c.fields));
            // Fatal on purpose: without an event there is no payload of this case to check, and
            // the one kept from the previous case would be read instead. A failure leaves run(),
            // so the remaining cases of the list are not tried, but the code after run() in the
            // test still is.
            ASSERT_EQ(events, 1);
            c.check(last);

            // Tries each proper prefix, starting with an empty body. A body of 4 bytes is cut to
            // 0, 1, 2 and 3 bytes. Strings and lists are thus cut in the middle as well as between
            // fields.
            for (qsizetype n = 0; n < c.fields.size(); ++n)
                worker.processEvent(payloadOf(c.id, c.fields.left(n)));
            // The count still has to be 1, from the intact body: one more would mean that a reply
            // with missing fields was published with made-up values.
            EXPECT_EQ(events, 1) << "a shortened body was not dropped";

            // Overwrites one 4-byte group at a time, counted from the start of the body and not
            // from the start of a field, so after a string the groups may straddle two fields. A
            // body of 10 bytes is hit at 0 and 4; its last 2 bytes stay as they are.
            for (qsizetype at = 0; at + 4 <= c.fields.size(); at += 4) {
                // As a 32-bit integer the first pattern is -1 and the second, read high byte
                // first, is 2147483647. Where they land on a count or a length, the decoder is
                // asked for a negative or a huge number of items.
                for (const char* word : { "\xFF\xFF\xFF\xFF", "\x7F\xFF\xFF\xFF" }) {
                    // A new copy for each pattern, so a body never carries more than one damaged
                    // word. The replacement has the same length, which keeps the rest of the
                    // fields in place.
                    QByteArray bad = c.fields;
                    bad.replace(at, 4, word, 4);
                    worker.processEvent(payloadOf(c.id, bad));
                }
            }
            // The count is taken anew because a corrupted body may legitimately have raised an
            // event: a changed amount, for instance, still decodes. That is also why nothing is
            // expected of the count inside the loop above.
            const int before = events;
            worker.processEvent(payloadOf(c.id, c.fields));
            EXPECT_EQ(events, before + 1) << "the connection stopped decoding";
        }
    }

    // Declared before the worker reference, which is initialised from it; members are initialised
    // in the order of declaration, so the two lines cannot be swapped.
    ServerConnection connection { "127.0.0.1:1", "test", 4, "1.0" };
    // The connection's own decoder. Tests hand it finished payloads through processEvent(), so
    // what it publishes carries the identity of this connection.
    Worker& worker = connection.worker();
    std::unique_ptr<EventListener> listener;
    std::shared_ptr<RoomSpecificListener> roomEntry;
    std::shared_ptr<GameSpecificListener> tableEntry;
    // Payload of the most recent event, meaningful only once events is above 0.
    EventPayload last;
    int events = 0;
};

} // namespace

// Amounts in these replies travel in hundredths while times and dates travel as they are, and
// replies that cover rooms and leagues together carry no room type. Most of the cases here pin one
// of these differences.
TEST_F(RoomReplies, ListsCreationAndLifecycle)
{
    run({
        { "room list", Move::s_privateRooms_getList,
            RecordBytes().i(2).i(1).raw(room(2, 55, "Club")).i(0).s("CODE9").i(3), LED::PRIVATE_ROOM_GET_LIST,
            {},
            [](const EventPayload& p) {
                // The body is type 2, a count of 1, one room followed by an integer of its own,
                // then the invite code and the unread count. The integer 0 between room and code
                // belongs to the list entry, which is why the room sits one level down, in
                // rooms[0]->room. Skipping it would shift the code and the count.
                auto r = as<PrivateRooms_GetList_Response>(p);
                ASSERT_TRUE(r);
                EXPECT_EQ(r->roomTypeID, 2);
                ASSERT_EQ(r->rooms.size(), 1);
                EXPECT_EQ(r->rooms[0]->room->roomID, 55);
                EXPECT_EQ(r->inviteCode, "CODE9");
                EXPECT_EQ(r->invitesUnread, 3);
            } },
        { "rooms and leagues: type -1, fields after an empty list still read",
            Move::s_privateRooms_getList_both, RecordBytes().i(0).s("CODE9").i(0),
            LED::PRIVATE_ROOM_GET_LIST_BOTH, {},
            [](const EventPayload& p) {
                // There is no type at the front of this body: it starts with the list count. With
                // a count of 0 the code follows at once, which shows that a decoder may not stop
                // at an empty list.
                auto r = as<PrivateRooms_GetList_Response>(p);
                ASSERT_TRUE(r);
                EXPECT_EQ(r->roomTypeID, -1);
                EXPECT_TRUE(r->rooms.isEmpty());
                EXPECT_EQ(r->inviteCode, "CODE9");
            } },
        { "mini statistics: a room event, chips /100", Move::s_privateRooms_miniStats,
            RecordBytes().i(55).hundredths(1250).hundredths(50), LED::PRIVATE_ROOMS_MINI_STATS, room(2, 55),
            [](const EventPayload& p) {
                // Only the room id is on the wire, yet the event has to arrive at listeners of
                // room type 2 with id 55. 1250 is read as 12.5 and 50 as 0.5.
                auto r = as<PrivateRooms_MiniStats_Response>(p);
                ASSERT_TRUE(r);
                EXPECT_EQ(r->chipsAvailable, 12.5);
                EXPECT_EQ(r->chipsTable, 0.5);
            } },
        { "creation query", Move::s_privateRooms_createNewRoom_query,
            RecordBytes().i(3).hundredths(99900).i(0), LED::PRIVATE_ROOM_CREATE_NEW_ROOM_QUERY, {},
            [](const EventPayload& p) {
                // The price 99900 becomes 999. The last integer is not checked by value, but run()
                // shows that it is read, since a body without it must be dropped.
                auto r = as<PrivateRoom_CreateNewRoom_Query_Response>(p);
                ASSERT_TRUE(r);
                EXPECT_EQ(r->roomTypeID, 3);
                EXPECT_EQ(r->goldAvailable, 999);
            } },
        { "creation refused (a flag of 2 is false)", Move::s_privateRooms_createNewRoom_response,
            RecordBytes().i(2).i(56), LED::PRIVATE_ROOM_CREATE_NEW_ROOM_RESPONSE, {},
            [](const EventPayload& p) {
                auto r = as<PrivateRoom_CreateNewRoom_Response>(p);
                ASSERT_TRUE(r);
                // The flag counts as true only for 1, so the 2 in the body gives false. The room
                // id after it is still filled in, whatever the flag says.
                EXPECT_FALSE(r->success);
                EXPECT_EQ(r->roomID, 56);
            } },
        { "gold short to create", Move::s_goldInsufficientToCreatePrivateRoom,
            RecordBytes().hundredths(5000).hundredths(120), LED::INSUFFICIENT_CREATE_PRIVATE_ROOM, {},
            [](const EventPayload& p) {
                auto r = as<GoldInsufficient_CreatePrivateRoom_Response>(p);
                ASSERT_TRUE(r);
                // The first amount is the price and the second what the player has: 5000 gives 50
                // and 120 gives 1.2.
                EXPECT_EQ(r->gold, 50);
                EXPECT_EQ(r->hisAvailableGold, 1.2);
            } },
        { "gold short to extend", Move::s_goldInsufficientToExtendPrivateRoom,
            RecordBytes().hundredths(100).hundredths(0), LED::INSUFFICIENT_EXTEND_PRIVATE_ROOM, {},
            [](const EventPayload& p) {
                EXPECT_EQ(as<GoldInsufficient_ExtendPrivateRoom_Response>(p)->gold, 1);
            } },
        { "gold short to join", Move::s_goldInsufficientToJoinPrivateRoom,
            RecordBytes().hundredths(200).hundredths(0), LED::INSUFFICIENT_JOIN_PRIVATE_ROOM, {},
            [](const EventPayload& p) {
                EXPECT_EQ(as<GoldInsufficient_JoinPrivateRoom_Response>(p)->gold, 2);
            } },
        { "room closed: the bare id", Move::s_privateRooms_roomClosed, RecordBytes().i(55),
            LED::PRIVATE_ROOM_ROOM_CLOSED, {},
            [](const EventPayload& p) { EXPECT_EQ(value<qint32>(p), 55); } },
        { "lobby view", Move::s_privateRoom_viewLobby2,
            RecordBytes().i(12).i(2).hundredths(100).hundredths(200).hundredths(300).hundredths(400).raw(
                room(3, 55, "Lg")),
            LED::PRIVATE_ROOM_VIEW_LOBBY, {},
            [](const EventPayload& p) {
                // The four amounts are deliberately different, 100 to 400 on the wire and 1 to 4
                // in the model, so that two exchanged fields would be noticed. The room record
                // closes the body.
                auto r = as<PRIVATE_ROOM_VIEW_LOBBY_Response>(p);
                ASSERT_TRUE(r);
                EXPECT_EQ(r->numPlayers, 12);
                EXPECT_EQ(r->roleID, 2);
                EXPECT_EQ(r->chipsAvailable, 1);
                EXPECT_EQ(r->chipsTable, 2);
                EXPECT_EQ(r->goldAvailable, 3);
                EXPECT_EQ(r->goldTable, 4);
                ASSERT_TRUE(r->room);
                EXPECT_EQ(r->room->roomTypeID, 3);
                EXPECT_EQ(r->room->roomName, "Lg");
            } },
        { "satellite tickets, none", Move::s_privateRoom_viewSatelliteTickets, RecordBytes().i(55).i(0),
            LED::PRIVATE_ROOM_VIEW_SATELLITE_TICKETS, {},
            [](const EventPayload& p) {
                EXPECT_EQ(as<PRIVATE_ROOM_VIEW_SATELLITE_TICKETS_Response>(p)->roomID, 55);
            } },
        { "extended: a private-room event, dates unscaled", Move::s_privateRoom_extended,
            RecordBytes().i(55).d(1714564800000.0).d(86400000), LED::PRIVATE_ROOM_EXTENDED, room(2, 55),
            [](const EventPayload& p) {
                // These two numbers are times, not money, and must not be divided: 86400000 has to
                // come out as 86400000, where the amount rule would give 864000.
                auto r = as<PRIVATE_ROOM_EXTENDED_Response>(p);
                EXPECT_EQ(r->newDateExpires, 1714564800000.0);
                EXPECT_EQ(r->extendedTimeMS, 86400000);
            } },
        { "extension price", Move::s_privateRooms_extendRoom_query,
            RecordBytes().i(55).d(604800000).hundredths(2500), LED::PRIVATE_ROOM_EXTEND_ROOM_QUERY, {},
            [](const EventPayload& p) {
                // Both rules meet in one body: the time 604800000 is kept as it is, while the
                // price 2500 is divided and gives 25.
                auto r = as<PRIVATE_ROOM_EXTEND_ROOM_QUERY_Response>(p);
                EXPECT_EQ(r->extendTimeMS, 604800000);
                EXPECT_EQ(r->gold, 25);
            } },
        { "ended rooms of one type", Move::s_privateRooms_viewFinished_list,
            RecordBytes().i(3).i(1).raw(room(3, 9, "Old")).i(1), LED::PRIVATE_ROOM_VIEW_FINISHED_LIST, {},
            [](const EventPayload& p) {
                // As in the room list, each entry is a room with one integer behind it; the final
                // 1 belongs to the entry and is not a further field of the reply.
                auto r = as<PrivateRooms_ViewFinished_Response>(p);
                EXPECT_EQ(r->roomTypeID, 3);
                ASSERT_EQ(r->rooms.size(), 1);
            } },
        { "ended rooms and leagues: type -1", Move::s_privateRooms_viewFinished_list_both, RecordBytes().i(0),
            LED::PRIVATE_ROOM_VIEW_FINISHED_LIST_BOTH, {},
            [](const EventPayload& p) {
                EXPECT_EQ(as<PrivateRooms_ViewFinished_Response>(p)->roomTypeID, -1);
            } },
        { "player joined: a room event", Move::s_privateRooms_playerJoinedRoom,
            RecordBytes().i(55).i(8).s("Neo"), LED::PRIVATE_ROOM_PLAYER_JOINED_ROOM, room(2, 55),
            [](const EventPayload& p) {
                auto r = as<PrivateRooms_playerJoinedRoom>(p);
                EXPECT_EQ(r->numPlayers, 8);
                EXPECT_EQ(r->nickname, "Neo");
            } },
        { "push tag", Move::s_pushNotifications_tag_hasCreatedPRLeague, RecordBytes().i(1),
            LED::PUSH_NOTIFICATIONS_TAG____HAS_CREATED_PR_OR_LEAGUE, {},
            [](const EventPayload& p) { EXPECT_TRUE(value<bool>(p)); } },
        { "leave the loading state", Move::s_privateRooms_genericHelper_returnFromLoadingState,
            RecordBytes().i(3).i(55), LED::PRIVATE_ROOM_GENERIC_RETURN_FROM_LOADING_STATE, {},
            [](const EventPayload& p) {
                // This payload is a struct held by value, so it is fetched with value() and not
                // with as(). A wrong payload type would give a default struct, which the two
                // checks would have to catch.
                const auto r = value<RoomLoadingStateReturn>(p);
                EXPECT_EQ(r.roomTypeID, 3);
                EXPECT_EQ(r.roomID, 55);
            } },
    });
}

// Several search replies, such as "already a member", "free to ask", "asked" and "denied", share
// GenericRoomResponse as payload, with just a room type and id. What tells them apart is the event
// they are raised under, so binding the right event is the main thing those cases prove.
TEST_F(RoomReplies, InvitationsAndTheRoomSearch)
{
    run({
        { "previously invited, an empty page", Move::s_privateRooms_getPreviouslyInvitedPlayers,
            RecordBytes().i(55).i(0).i(0).i(25).i(0), LED::PRIVATE_ROOM_PREVIOUSLY_INVITED_PLAYERS, {},
            [](const EventPayload& p) {
                auto r = as<PrivateRooms_getPreviouslyInvitedPlayers_Response>(p);
                EXPECT_EQ(r->totalCount, 0);
                // The page limit is the fourth integer; with 25 as the one value that differs from
                // its zero neighbours, a decoder that is off by one field would read 0 here.
                EXPECT_EQ(r->limit2, 25);
                EXPECT_TRUE(r->invites.isEmpty());
            } },
        { "invite code owner", Move::s_privateRooms_inviteCodeQuery,
            RecordBytes().i(55).s("AB12").raw(playerInfo(9, "Zed")), LED::PRIVATE_ROOM_INVITE_CODE_QUERY, {},
            [](const EventPayload& p) {
                auto r = as<PrivateRooms_inviteCodeQuery_Response>(p);
                // The code comes before the owner's record, so the nickname is right only if the
                // string was read to its exact end.
                EXPECT_EQ(r->inviteCode, "AB12");
                EXPECT_EQ(r->playerInfoModel->nickname, "Zed");
            } },
        { "invite sent", Move::s_privateRooms_inviteSentReply, RecordBytes().i(55).raw(playerInfo(9, "Zed")),
            LED::PRIVATE_ROOM_INVITE_SENT_REPLY, {},
            [](const EventPayload& p) {
                EXPECT_EQ(as<PrivateRooms_inviteSentReply_Response>(p)->playerInfoModel->playerID, 9);
            } },
        { "invited", Move::s_privateRooms_invitedNotification, RecordBytes().i(55).raw(room(2, 55, "Club")),
            LED::PRIVATE_ROOM_INVITED_NOTIFICATION, {},
            [](const EventPayload& p) {
                EXPECT_EQ(as<PrivateRooms_invitedNotification_Response>(p)->room->roomName, "Club");
            } },
        { "invitations of one type", Move::s_privateRooms_getInvites,
            RecordBytes().i(2).i(1).raw(inviteBytes(901, 2, 55)).s("MINE"), LED::PRIVATE_ROOM_GET_INVITES, {},
            [](const EventPayload& p) {
                // Type, count, the invitation records and then the player's own code. The
                // invitation ends with a nested room, so reading the code correctly also proves
                // that the nested record was read in full.
                auto r = as<PrivateRooms_getInvites_Response>(p);
                EXPECT_EQ(r->roomTypeID, 2);
                ASSERT_EQ(r->invites.size(), 1);
                EXPECT_EQ(r->invites[0]->inviteModel->id, 901);
                EXPECT_EQ(r->inviteCode, "MINE");
            } },
        { "invitations of both: own code after an empty list", Move::s_privateRooms_getInvites_both,
            RecordBytes().i(0).s("MINE"), LED::PRIVATE_ROOM_GET_INVITES_BOTH, {},
            [](const EventPayload& p) {
                auto r = as<PrivateRooms_getInvites_Response>(p);
                // No type is sent when rooms and leagues are mixed, so the decoder fills in -1, as
                // it does for the combined room list.
                EXPECT_EQ(r->roomTypeID, -1);
                EXPECT_EQ(r->inviteCode, "MINE");
            } },
        { "invitation deleted", Move::s_privateRooms_invite_delete, inviteBytes(901, 2, 55),
            LED::PRIVATE_ROOM_INVITE_DELETE, {},
            [](const EventPayload& p) {
                // The whole body is one invitation record, without a room id or a count before it.
                EXPECT_EQ(as<PrivateRooms_invite_delete_Response>(p)->invite->inviteModel->id, 901);
            } },
        { "listed in search", Move::s_privateroom_isSearch_view, RecordBytes().i(2).i(55).i(1),
            LED::PRIVATE_ROOM_HOST_IS_SEARCH_VIEW, {},
            [](const EventPayload& p) {
                EXPECT_TRUE(as<PRIVATE_ROOM_HOST_IS_SEARCH_VIEW_Response>(p)->isSearch);
            } },
        { "search result", Move::s_privateroom_isSearch_getList,
            RecordBytes().s("Host").i(1).raw(room(3, 77, "Lg")), LED::PRIVATE_ROOM_IS_SEARCH_GET_LIST, {},
            [](const EventPayload& p) {
                // The searched nickname precedes the list. Unlike in the player's own room list,
                // the entries are plain rooms with no integer behind them, hence list[0]->roomID
                // without a step in between.
                auto r = as<PRIVATE_ROOM_IS_SEARCH_GET_LIST_Response>(p);
                EXPECT_EQ(r->searchHostNickname, "Host");
                ASSERT_EQ(r->list.size(), 1);
                EXPECT_EQ(r->list[0]->roomID, 77);
            } },
        { "already a member", Move::s_privateroom_searchInvite_queryDialog_error_alreadyJoined,
            RecordBytes().i(3).i(77), LED::PR_SEARCH_INVITE_QUERY_DIALOG_ERROR_ALREADY_JOINED, {},
            [](const EventPayload& p) { EXPECT_EQ(as<GenericRoomResponse>(p)->roomID, 77); } },
        { "not enough gold to ask", Move::s_privateroom_searchInvite_queryDialog_error_insufficientGold,
            RecordBytes().i(3).i(77).hundredths(1000).hundredths(250),
            LED::PR_SEARCH_INVITE_QUERY_DIALOG_ERROR_INSUFFICIENT_GOLD, {},
            [](const EventPayload& p) {
                auto r = as<PR_SEARCH_INVITE_QUERY_DIALOG_ERROR_INSUFFICIENT_GOLD_Response>(p);
                EXPECT_EQ(r->goldToJoinRoom, 10);
                EXPECT_EQ(r->availableGold, 2.5);
            } },
        { "an open request", Move::s_privateroom_searchInvite_queryDialog_error_unansweredInvite,
            RecordBytes().i(3).i(77).i(31).i(3).i(77).i(7).d(1).d(0).d(0).d(0).s("Me"),
            LED::PR_SEARCH_INVITE_QUERY_DIALOG_ERROR_UNANSWERED_INVITE, {},
            [](const EventPayload& p) {
                // After the type and id of the reply comes the request record, which starts with
                // its own id 31 and then repeats the type and the id. The expected 31 is therefore
                // the third integer of the body.
                EXPECT_EQ(as<PR_SEARCH_INVITE_QUERY_DIALOG_ERROR_UNANSWERED_INVITE_Response>(p)
                              ->unansweredInviteModel->id,
                    31);
            } },
        { "free to ask", Move::s_privateroom_searchInvite_queryDialog_success, RecordBytes().i(3).i(77),
            LED::PR_SEARCH_INVITE_QUERY_DIALOG_SUCCESS, {},
            [](const EventPayload& p) { EXPECT_TRUE(as<GenericRoomResponse>(p)); } },
        { "asked", Move::s_privateroom_searchInvite_askToJoin_success, RecordBytes().i(3).i(77),
            LED::PR_SEARCH_INVITE_ASK_TO_JOIN_SUCCESS, {},
            [](const EventPayload& p) { EXPECT_TRUE(as<GenericRoomResponse>(p)); } },
        { "host's requests", Move::s_privateroom_searchInvite_host_viewList, RecordBytes().i(3).i(77).i(0),
            LED::PRIVATE_ROOM__INVITE_FROM_SEARCH____HOST_VIEW_LIST, {},
            [](const EventPayload& p) {
                EXPECT_EQ(as<PRIVATE_ROOM__INVITE_FROM_SEARCH____HOST_VIEW_LIST_Response>(p)->roomID, 77);
            } },
        { "approved", Move::s_privateroom_searchInvite_host_approve, RecordBytes().i(3).i(77).i(31).i(1).i(0),
            LED::PRIVATE_ROOM__INVITE_FROM_SEARCH____APPROVE, {},
            [](const EventPayload& p) {
                // The success flag is the 1 after the request id 31, not the last integer, which
                // is 0 here.
                EXPECT_TRUE(as<PRIVATE_ROOM__INVITE_FROM_SEARCH____HOST_APPROVE_Response>(p)->isSuccess);
            } },
        { "denied", Move::s_privateroom_inviteFromSearch_deny, RecordBytes().i(3).i(77),
            LED::PRIVATE_ROOM__INVITE_FROM_SEARCH____DENY, {},
            [](const EventPayload& p) { EXPECT_TRUE(as<GenericRoomResponse>(p)); } },
        { "open requests: 0 hides the counter", Move::s_privateroom_searchInvite_host_getUnanswered,
            RecordBytes().i(3).i(77).i(0), LED::PRIVATE_ROOM__INVITE_FROM_SEARCH____NUM_UNANSWERED, {},
            [](const EventPayload& p) {
                // Zero is a value to be delivered and not a reason to keep quiet: run() has
                // already required one event, so that a shown counter can be taken away.
                EXPECT_EQ(
                    as<PRIVATE_ROOM__INVITE_FROM_SEARCH____NUM_UNANSWERED_Response>(p)->numUnanswered, 0);
            } },
    });
}

// Many lists are empty here. An empty list must still raise its event, otherwise a view waiting
// for the answer would keep its old content; run() enforces this by asking for exactly one event.
TEST_F(RoomReplies, MembersChipsAndHostTools)
{
    run({
        { "members as host, none", Move::s_privateRooms_viewPlayers_asHost, RecordBytes().i(2).i(55).i(0),
            LED::PRIVATE_ROOM_VIEW_PLAYERS_AS_HOST, {},
            [](const EventPayload& p) {
                // The host's variant names the room type before the id, while the plain member
                // list below starts with the id alone, so the two replies cannot share one header.
                EXPECT_EQ(as<PrivateRooms_ViewPlayers_AsHost_Response>(p)->roomTypeID, 2);
            } },
        { "members, none", Move::s_privateRooms_viewPlayers, RecordBytes().i(55).i(0),
            LED::PRIVATE_ROOM_VIEW_PLAYERS, {},
            [](const EventPayload& p) { EXPECT_EQ(as<PrivateRooms_ViewPlayers_Response>(p)->roomID, 55); } },
        { "members' chips, none", Move::s_privateRoom_viewPlayerChips, RecordBytes().i(2).i(55).i(0),
            LED::PRIVATE_ROOM_VIEW_PLAYER_CHIPS, {},
            [](const EventPayload& p) {
                EXPECT_TRUE(as<PrivateRoomViewPlayerChipsResponse>(p)->list.isEmpty());
            } },
        { "find member, empty", Move::s_privateRooms_findPlayer, RecordBytes().i(2).i(55).i(0),
            LED::PRIVATE_ROOM__FIND_PLAYER, {},
            [](const EventPayload& p) {
                EXPECT_TRUE(as<PrivateRooms_FindPlayer_Response>(p)->list.isEmpty());
            } },
        { "chips added: the bare room id", Move::s_privateRooms_addChipsToPlayer_success, RecordBytes().i(55),
            LED::PRIVATE_ROOM_ADD_CHIPS_TO_PLAYER_SUCCESS, {},
            [](const EventPayload& p) { EXPECT_EQ(value<qint32>(p), 55); } },
        { "sub-host chips", Move::s_privateRooms_addChipsToPlayerAsSubHost, RecordBytes().i(55).i(1),
            LED::PRIVATE_ROOM_ADD_CHIPS_TO_PLAYER_AS_SUBHOST, {},
            [](const EventPayload& p) {
                // The result is a small struct held by value, with the room id first and the
                // success flag second.
                const auto r = value<SubHostAddChipsResult>(p);
                EXPECT_EQ(r.roomID, 55);
                EXPECT_TRUE(r.isSuccess);
            } },
        { "cash-out limit", Move::s_privateRooms_cashout_query,
            RecordBytes().i(55).hundredths(1234).hundredths(66), LED::PRIVATE_ROOM_CASHOUT_QUERY, {},
            [](const EventPayload& p) {
                auto r = as<PrivateRooms_cashout_query_Response>(p);
                // Exact comparison of doubles works because 1234 divided by 100 is rounded to the
                // nearest double, the same one that the literal 12.34 stands for. Multiplying by
                // 0.01 could end up one step beside it.
                EXPECT_EQ(r->availableChips, 12.34);
                EXPECT_EQ(r->tableChips, 0.66);
            } },
        { "cash-out refused still divides", Move::s_privateRooms_cashout,
            RecordBytes().i(55).hundredths(100).hundredths(200).i(0).hundredths(5000),
            LED::PRIVATE_ROOM_CASHOUT, {},
            [](const EventPayload& p) {
                // A refusal carries the same fields as a success. The amount comes after the flag
                // and is read and divided in both cases: 5000 gives 50 although success is false.
                auto r = as<PrivateRooms_cashout_Response>(p);
                EXPECT_FALSE(r->success);
                EXPECT_EQ(r->availableChips, 1);
                EXPECT_EQ(r->tableChips, 2);
                EXPECT_EQ(r->amount, 50);
            } },
        { "cash-out history", Move::s_privateRooms_cashout_history,
            RecordBytes()
                .i(55)
                .i(1)
                .i(88)
                .i(7)
                .i(55)
                .hundredths(1500)
                .d(1)
                .d(0)
                .d(0)
                .s("Me")
                .d(0)
                .hundredths(0)
                .hundredths(0),
            LED::PRIVATE_ROOM_CASHOUT_HISTORY, {},
            [](const EventPayload& p) {
                auto r = as<PrivateRooms_cashout_history_Response>(p);
                // The size is asserted before the element is touched, so a lost entry is reported
                // as a failure instead of an access beyond the end of the list.
                ASSERT_EQ(r->cashouts.size(), 1);
                EXPECT_EQ(r->cashouts[0]->id, 88);
                // The entry's amount 1500 is read as 15. It stands after three integers of the
                // entry, its id 88 among them, and the remaining fields of the record follow it.
                EXPECT_EQ(r->cashouts[0]->amount, 15);
            } },
        { "host's cash-out requests", Move::s_privateRooms_cashout_history_host, RecordBytes().i(55).i(0),
            LED::PRIVATE_ROOM_CASHOUT_HISTORY_HOST, {},
            [](const EventPayload& p) {
                EXPECT_EQ(as<PrivateRooms_cashout_history_host_Response>(p)->roomID, 55);
            } },
        { "cash-out decided", Move::s_privateRooms_cashout_approve_deny, RecordBytes().i(55).i(88),
            LED::PRIVATE_ROOM_CASHOUT_APPROVE_DENY, {},
            [](const EventPayload& p) {
                EXPECT_EQ(as<PrivateRooms_cashout_approve_deny_Response>(p)->cashoutID, 88);
            } },
        { "pay-for list, empty", Move::s_privateRooms_host_pay_for_player_query, RecordBytes().i(55).i(0),
            LED::PRIVATE_ROOM_HOST_PAY_FOR_PLAYER_QUERY, {},
            [](const EventPayload& p) {
                EXPECT_TRUE(as<PrivateRooms_pay_for_player_query_Response>(p)->players.isEmpty());
            } },
        { "pay-for added", Move::s_privateRooms_host_pay_for_player_add, RecordBytes().i(55).i(0),
            LED::PRIVATE_ROOM_HOST_PAY_FOR_PLAYER_ADD, {},
            [](const EventPayload& p) {
                EXPECT_EQ(as<PrivateRooms_pay_for_player_add_Response>(p)->roomID, 55);
            } },
        { "pay-for gold added", Move::s_privateRooms_host_pay_for_player_addGold, RecordBytes().i(55).i(0),
            LED::PRIVATE_ROOM_HOST_PAY_FOR_PLAYER_ADD_GOLD, {},
            [](const EventPayload& p) {
                EXPECT_EQ(as<PrivateRooms_pay_for_player_addGold_Response>(p)->roomID, 55);
            } },
        { "host pays gold, in wire order", Move::s_privateRoom_isHostPayGoldForPlayers_view,
            RecordBytes().i(3).i(55).i(1), LED::PRIVATE_ROOM_IS_HOST_PAY_GOLD_FOR_PLAYERS_VIEW, {},
            [](const EventPayload& p) {
                // Type 3, room 55 and flag 1 are all different, so a reading in another order
                // cannot pass.
                auto r = as<PrivateRoom_isHostPayGoldForPlayers_ViewResponseModel>(p);
                EXPECT_EQ(r->roomTypeID, 3);
                EXPECT_EQ(r->roomID, 55);
                EXPECT_TRUE(r->isHostPayGoldForPlayers);
            } },
        { "gold log", Move::s_privateroom_host_pay_for_player_gold_log_viewAll, RecordBytes().i(3).i(55).i(0),
            LED::PRIVATE_ROOM_HOST_PAY_FOR_PLAYER_GOLD_VIEW, {},
            [](const EventPayload& p) {
                EXPECT_EQ(as<PRIVATE_ROOM_HOST_PAY_FOR_PLAYER_GOLD_VIEW_Response>(p)->roomTypeID, 3);
            } },
        { "banned list, empty still raised", Move::s_privateroom_ban_player_viewAll,
            RecordBytes().i(3).i(55).i(0), LED::PRIVATE_ROOM_BAN_PLAYER_VIEW_ALL, {},
            [](const EventPayload& p) {
                EXPECT_TRUE(as<PRIVATE_ROOM_BAN_PLAYER_VIEW_ALL_Response>(p)->list.isEmpty());
            } },
        { "is banned", Move::s_privateroom_ban_player_isBanned, RecordBytes().i(3).i(55).i(9).i(1),
            LED::PRIVATE_ROOM_BAN_PLAYER_IS_BANNED, {},
            [](const EventPayload& p) {
                auto r = as<PRIVATE_ROOM_BAN_PLAYER_IS_BANNED_Response>(p);
                // The player id 9 stands between the room id and the flag; the flag is true for 1.
                EXPECT_EQ(r->viewPlayerID, 9);
                EXPECT_TRUE(r->isBanned);
            } },
        { "agents", Move::s_privateRooms_agents_viewAll,
            RecordBytes().i(2).i(55).i(1).i(4).i(2).i(55).s("Ag").i(0), LED::PRIVATE_ROOM_AGENTS_VIEW_ALL, {},
            [](const EventPayload& p) {
                auto r = as<PrivateRoom_Agents_ViewAll_Response>(p);
                // The first 1 after the room id is the number of agents. The agent record then
                // repeats type and room id before the name and ends with one more integer.
                ASSERT_EQ(r->list.size(), 1);
                EXPECT_EQ(r->list[0]->agentName, "Ag");
            } },
        { "assignment failed", Move::s_privateRooms_agents_assignAgentToPlayer,
            RecordBytes().i(2).i(55).i(4).i(9).i(0), LED::PRIVATE_ROOM_AGENTS_ASIGN_AGENT_TO_PLAYER, {},
            [](const EventPayload& p) {
                EXPECT_FALSE(as<PrivateRoom_Agents_AssignAgentToPlayer_Response>(p)->isSuccess);
            } },
        { "members with agents", Move::s_privateRoom_viewPlayersAsHostWithAgent,
            RecordBytes().i(2).i(55).i(0), LED::PRIVATE_ROOM_VIEW_PLAYERS_AS_HOST_WITH_AGENT, {},
            [](const EventPayload& p) {
                EXPECT_EQ(as<PrivateRoom_ViewPlayerAsHostWithAgent_Response>(p)->roomID, 55);
            } },
        { "agent statistics", Move::s_privateRooms_agents_stats,
            RecordBytes().i(2).i(55).hundredths(700).i(0), LED::PRIVATE_ROOM_AGENTS_STATS, {},
            [](const EventPayload& p) {
                // The total is sent before the list count and does not depend on the list: with no
                // entries, 700 still gives 7.
                EXPECT_EQ(as<PrivateRoom_Agent_PlayerStats_Response>(p)->rakeTotal, 7);
            } },
        { "sub-host revoked", Move::s_privateRooms_sub_host_grantRevoke, RecordBytes().i(2).i(55).i(9).i(0),
            LED::PRIVATE_ROOM_SUBHOST_GRANT_REVOKE, {},
            [](const EventPayload& p) {
                auto r = as<PrivateRooms_SubHost_GrantRevoke_Response>(p);
                EXPECT_EQ(r->roomTypeID, 2);
                // The affected player is the third integer and the flag the fourth; a 0 there
                // means the right was taken away.
                EXPECT_EQ(r->subPlayerID, 9);
                EXPECT_FALSE(r->isGrant);
            } },
    });
}

TEST_F(RoomReplies, Leagues)
{
    run({
        { "points leaderboard", Move::s_leagues_getGeneralLeaderboard,
            RecordBytes().i(55).i(1).i(1).i(55).i(9).i(120).s("Zed").i(1).i(0),
            LED::LEAGUES_GENERAL_LEADERBOARD, {},
            [](const EventPayload& p) {
                // The entry begins after the room id and the count: the integers 1, 55, 9 and 120,
                // of which the last is the points. Points are plain integers and are not divided
                // by 100.
                auto r = as<LEAGUES_GENERAL_LEADERBOARD_response>(p);
                ASSERT_EQ(r->list.size(), 1);
                EXPECT_EQ(r->list[0]->points, 120);
            } },
        { "ring leaderboard, empty", Move::s_leagues_getRingGameLeaderboard, RecordBytes().i(55).i(0),
            LED::LEAGUES_RINGGAME_LEADERBOARD, {},
            [](const EventPayload& p) {
                EXPECT_TRUE(as<LEAGUES_RINGGAME_LEADERBOARD_response>(p)->list.isEmpty());
            } },
        { "manual points, empty", Move::s_leagues_getLeagueManuallyAddedPoints, RecordBytes().i(55).i(0),
            LED::LEAGUES_MANUALLY_ADDED_POINTS, {},
            [](const EventPayload& p) {
                EXPECT_EQ(as<LEAGUES_MANUALLY_ADDED_POINTS_response>(p)->roomID, 55);
            } },
        { "tournament points", Move::s_leagues_getTourneyLeaguePoints, RecordBytes().i(55).i(600).i(5).i(0),
            LED::LEAGUES_TOURNEY_POINTS, {},
            [](const EventPayload& p) {
                auto r = as<LEAGUES_TOURNEY_POINTS_response>(p);
                EXPECT_EQ(r->tournamentID, 600);
                // The model has to exist even though the last integer of the body is 0, so a
                // reader of this event gets an object in that case too.
                EXPECT_TRUE(r->model);
            } },
        { "renewed: the bare id", Move::s_leagues_renewPayFor_success, RecordBytes().i(55),
            LED::LEAGUES_RENEW_PAY_FOR_SUCCESS, {},
            [](const EventPayload& p) { EXPECT_EQ(value<qint32>(p), 55); } },
        { "seasons", Move::s_leagues_getLeaguesForSeason, RecordBytes().i(55).i(1).raw(room(3, 54, "S1")),
            LED::LEAGUES_GET_LEAGUES_FOR_SEASON, {},
            [](const EventPayload& p) {
                // The entries are plain room records directly after the count, without an integer
                // behind each of them.
                EXPECT_EQ(as<LEAGUES_GET_LEAGUES_FOR_SEASON_response>(p)->list.size(), 1);
            } },
        { "pot: room type from the wire, /100", Move::s_leagues_leaguePot_update,
            RecordBytes().i(3).i(55).hundredths(123450), LED::LEAGUE_POT_UPDATE, room(3, 55),
            [](const EventPayload& p) { EXPECT_EQ(value<double>(p), 1234.5); } },
        { "results: a league event", Move::s_leagues_getResults,
            RecordBytes().i(55).i(1).i(1).i(9).i(50).hundredths(2500).s("Zed"), LED::LEAGUE_RESULTS,
            room(3, 55),
            [](const EventPayload& p) {
                // The body names room 55 but no type, and the route expects the event at type 3:
                // the league type is supplied by the decoder. Within the entry only the winnings
                // are in hundredths, so 2500 gives 25 while the integers before it stay as they
                // are.
                auto r = as<LeagueResultsResponse>(p);
                ASSERT_EQ(r->list.size(), 1);
                EXPECT_EQ(r->list[0]->amountWon, 25);
            } },
        { "payout text", Move::s_privateRoom_leaguePayout_query, RecordBytes().i(3).i(55).s("50,30,20"),
            LED::PRIVATE_ROOM_LEAGUE_PAYOUT_QUERY, {},
            [](const EventPayload& p) {
                // The payout is handed on as the text it was sent as, commas included, and is not
                // split into numbers here.
                EXPECT_EQ(as<PrivateRoom_leaguePayout_query_Response>(p)->payoutString, "50,30,20");
            } },
        { "payout updated", Move::s_privateRoom_leaguePayout_update, RecordBytes().i(3).i(55),
            LED::PRIVATE_ROOM_LEAGUE_UPDATE, {},
            [](const EventPayload& p) {
                EXPECT_EQ(as<PrivateRoom_leaguePayout_update_Response>(p)->roomID, 55);
            } },
    });
}

TEST_F(RoomReplies, RoomGamesAndTemplates)
{
    // Shutdown record shared by two queries, one that announces a shutdown and one that does not,
    // so that the cases differ in the flags and not in the record.
    const QByteArray shutdown = RecordBytes().i(1).d(1714564800000.0).d(600000).d(300000);
    run({
        { "ring query: a rake flag of 2 is false", Move::s_privateRooms_create_ringgame_query,
            RecordBytes().i(3).i(55).i(2), LED::PRIVATE_ROOM_CREATE_RINGGAME_QUERY, {},
            [](const EventPayload& p) {
                auto r = as<PrivateRooms_create_ringgame_query_Response>(p);
                EXPECT_EQ(r->roomTypeID, 3);
                EXPECT_EQ(r->roomID, 55);
                // Same flag rule as for the refused creation: a 2 is not 1 and so gives false.
                EXPECT_FALSE(r->isCanRake);
            } },
        { "sit-and-go query with a shutdown", Move::s_privateRooms_create_sng_query,
            RecordBytes().i(3).i(55).i(1).i(1).raw(shutdown), LED::PRIVATE_ROOM_CREATE_SNG_QUERY, {},
            [](const EventPayload& p) {
                // Two flags come before the shutdown record, first the rake flag and then the one
                // that says a shutdown is coming.
                auto r = as<PrivateRooms_create_SNG_query_Response>(p);
                EXPECT_TRUE(r->isCanRake);
                EXPECT_TRUE(r->isGSShuttingDown);
                ASSERT_TRUE(r->scheduledShutdown);
                // The downtime is the second of the record's three doubles, 600000, and stays in
                // milliseconds without scaling.
                EXPECT_EQ(r->scheduledShutdown->estimatedDowntimeMS, 600000);
            } },
        { "tournament query", Move::s_privateRooms_create_mtt_query,
            RecordBytes().i(2).i(55).i(0).i(0).raw(shutdown), LED::PRIVATE_ROOM_CREATE_MTT_QUERY, {},
            [](const EventPayload& p) {
                // The flag is 0, yet the shutdown record follows on the wire and has to be read:
                // if the decoder skipped it, a body cut inside the record would still raise the
                // event and run() would fail.
                EXPECT_FALSE(as<PrivateRooms_create_MTT_query_Response>(p)->isGSShuttingDown);
            } },
        { "ring created", Move::s_privateRooms_create_ringgame_success, RecordBytes().i(2).i(55),
            LED::PRIVATE_ROOM_CREATE_RINGGAME_SUCCESS, {},
            [](const EventPayload& p) {
                EXPECT_EQ(as<PrivateRooms_create_ringgame_success_Reponse>(p)->roomID, 55);
            } },
        { "sit-and-go created", Move::s_privateRooms_create_SNG_success, RecordBytes().i(2).i(55),
            LED::PRIVATE_ROOM_CREATE_SNG_SUCCESS, {},
            [](const EventPayload& p) {
                EXPECT_EQ(as<PrivateRooms_create_SNG_success_Response>(p)->roomTypeID, 2);
            } },
        { "tournament created", Move::s_privateRooms_create_MTT_success, RecordBytes().i(2).i(55),
            LED::PRIVATE_ROOM_CREATE_MTT_SUCCESS, {},
            [](const EventPayload& p) {
                EXPECT_EQ(as<PrivateRooms_create_MTT_success_Response>(p)->roomID, 55);
            } },
        { "ring refused: an unknown code's text", Move::s_privateRooms_create_ringgame_fail,
            RecordBytes().i(2).i(55).i(999999), LED::PRIVATE_ROOM_CREATE_RINGGAME_FAIL, {},
            [](const EventPayload& p) {
                // The reply carries a number and the decoder turns it into text. For a code
                // without a text the message names the code itself, so the result is never empty.
                // The three refusals use different codes, which ties each message to its own body.
                EXPECT_EQ(
                    as<PrivateRooms_create_ringgame_fails_Reponse>(p)->message, "No message found: 999999");
            } },
        { "sit-and-go refused", Move::s_privateRooms_create_SNG_fail, RecordBytes().i(2).i(55).i(999998),
            LED::PRIVATE_ROOM_CREATE_SNG_FAIL, {},
            [](const EventPayload& p) {
                EXPECT_EQ(as<PrivateRooms_create_sng_fails_Reponse>(p)->message, "No message found: 999998");
            } },
        { "tournament refused", Move::s_privateRooms_create_MTT_fail, RecordBytes().i(2).i(55).i(999997),
            LED::PRIVATE_ROOM_CREATE_MTT_FAIL, {},
            [](const EventPayload& p) {
                EXPECT_EQ(as<PrivateRooms_create_mtt_fails_Reponse>(p)->message, "No message found: 999997");
            } },
        { "start in a shutdown", Move::s_privateRooms_create_MTT_fail_startTimeConflictsWithScheduledShutdown,
            RecordBytes().i(2).i(55), LED::PRIVATE_ROOM_CREATE_MTT_FAIL_SHUTDOWN_CONFLICT, {},
            [](const EventPayload& p) {
                // This refusal has an event of its own and only type and room id as fields; there
                // is no code to translate, unlike in the three refusals above.
                EXPECT_EQ(
                    as<PrivateRooms_create_MTT_fail_startTimeConflictsWithScheduledShutdowns_Response>(p)
                        ->roomID,
                    55);
            } },
        { "sit-and-go template saved", Move::s_privateRooms_create_template_SNG_success,
            RecordBytes().i(3).i(55), LED::PRIVATE_ROOM_CREATE_TEMPLATE_SNG_SUCCESS, {},
            [](const EventPayload& p) {
                EXPECT_EQ(as<PrivateRooms_create_template_SNG_success_Response>(p)->roomTypeID, 3);
            } },
        { "tournament template saved", Move::s_privateRooms_create_template_MTT_success,
            RecordBytes().i(3).i(55), LED::PRIVATE_ROOM_CREATE_TEMPLATE_MTT_SUCCESS, {},
            [](const EventPayload& p) {
                EXPECT_EQ(as<PrivateRooms_create_template_MTT_success_Response>(p)->roomID, 55);
            } },
        { "templates in wire order", Move::s_privateroom_template_getAll,
            RecordBytes().i(2).i(600).i(3).s("A").i(601).i(3).s("B"), LED::PRIVATE_ROOM_TEMPLATE_GET_ALL, {},
            [](const EventPayload& p) {
                auto r = as<PRIVATE_ROOM_TEMPLATE_GET_ALL_response>(p);
                // Two entries of id, integer and name follow the count. The second name is checked
                // so that both the length of the first entry and the order of the list are
                // covered.
                ASSERT_EQ(r->list.size(), 2);
                EXPECT_EQ(r->list[1]->templateName, "B");
                EXPECT_FALSE(r->list[0]->isSNG);
            } },
    });

    // The deletion reply has no fields and its event no payload.
    EventListener l;
    // Tested outside run(), which passes a payload to a check but has no way in its cases to say
    // that a body has no fields; with nothing to cut or corrupt, its loops would do nothing
    // either.
    int deleted = 0;
    // An event without payload adds 1 and one with a payload adds 100, so a single sum tells both
    // faults apart: 2 would mean two events, 100 one event that wrongly carried something.
    l.bind(LED::PRIVATE_ROOM_TEMPLATE_DELETE,
        [&](const EventPayload& p) { deleted += p.has_value() ? 100 : 1; });
    LED::addListener(&l);
    worker.processEvent(PayloadBuilder(Move::s_privateRooms_template_delete).payload());
    // The listener is a local object known to the dispatcher by address, so it is removed before
    // the test ends.
    LED::removeListener(&l);
    EXPECT_EQ(deleted, 1);
}

// Jackpot records are long and have strings in them, so the cases with two in a row mainly prove
// that the first is read to its exact end.
TEST_F(RoomReplies, JackpotsAndReports)
{
    run({
        { "amount push /100", Move::s_bbjView_amountUpdate, RecordBytes().i(12).hundredths(750),
            LED::BBJ_VIEW_AmountUpdate, {},
            [](const EventPayload& p) {
                // The push has just the jackpot id and the new amount, 750 for 7.5, and is
                // broadcast, so the receiver has to match the id itself.
                auto r = as<BBJ_VIEW_AmountUpdate_Response>(p);
                EXPECT_EQ(r->bbjID, 12);
                EXPECT_EQ(r->amount, 7.5);
            } },
        { "removed and replaced", Move::s_bbjView_RemoveReplace2,
            RecordBytes().raw(jackpotBytes(12, 2, 55)).i(1).raw(jackpotBytes(13, 2, 55)),
            LED::BBJ_VIEW_RemoveReplace, {},
            [](const EventPayload& p) {
                // The removed jackpot comes first, then a flag, then the new one if the flag is 1.
                // The case after this one sends a 2 and ends right there: no second record may be
                // expected, and newBBJ stays null.
                auto r = as<BBJ_VIEW_RemoveReplace_Response>(p);
                EXPECT_EQ(r->removeBBJ->id, 12);
                ASSERT_TRUE(r->newBBJ);
                EXPECT_EQ(r->newBBJ->id, 13);
            } },
        { "removed, a flag of 2 brings no replacement", Move::s_bbjView_RemoveReplace2,
            RecordBytes().raw(jackpotBytes(12, 2, 55)).i(2), LED::BBJ_VIEW_RemoveReplace, {},
            [](const EventPayload& p) { EXPECT_FALSE(as<BBJ_VIEW_RemoveReplace_Response>(p)->newBBJ); } },
        { "added", Move::s_bbjView_addUpdate2, jackpotBytes(14, 3, 56), LED::BBJ_VIEW_AddUpdate, {},
            [](const EventPayload& p) {
                // The body is the jackpot record alone. Its room id, 56, is the one from inside
                // the record, as the reply has no header naming a room.
                EXPECT_EQ(as<BBJ_VIEW_AddUpdate_Response>(p)->bbjModel->roomID, 56);
            } },
        { "jackpot added", Move::s_privateRooms_addBBJ_success2, RecordBytes().i(2).i(55),
            LED::PRIVATE_ROOM_ADD_BBJ_SUCCESS, {},
            [](const EventPayload& p) {
                EXPECT_EQ(as<PrivateRooms_addBBJ_success_Response>(p)->roomID, 55);
            } },
        { "jackpot live", Move::s_privateRooms_updateBBJ_success, RecordBytes().i(2).i(55).i(1),
            LED::PRIVATE_ROOM_UPDATE_BBJ_SUCCESS, {},
            [](const EventPayload& p) {
                EXPECT_TRUE(as<PrivateRooms_updateBBJ_success_Response>(p)->isLive);
            } },
        { "host's jackpots in wire order", Move::s_privateRooms_host_getBBJs2,
            RecordBytes().i(2).i(55).i(2).raw(jackpotBytes(12, 2, 55)).raw(jackpotBytes(13, 2, 55)),
            LED::PRIVATE_ROOM_HOST_GET_BBJs, {},
            [](const EventPayload& p) {
                // The count 2 is followed by jackpots 12 and 13. Looking at the id of the second
                // and the amount of the first checks both ends of the list; 100000 on the wire is
                // 1000.
                auto r = as<PrivateRooms_host_getBBJs_Response>(p);
                ASSERT_EQ(r->bbjs.size(), 2);
                EXPECT_EQ(r->bbjs[1]->id, 13);
                EXPECT_EQ(r->bbjs[0]->currentBBJAmount, 1000);
            } },

        { "rake detail keeps the wire order", Move::s_privateRooms_reporting_viewRakeDetail,
            RecordBytes().i(2).i(55).i(2).i(1).i(0).hundredths(100).i(2).i(0).hundredths(200),
            LED::PRIVATE_ROOM_REPORTING____VIEW_RAKE_DETAIL, {},
            [](const EventPayload& p) {
                // Each entry is two integers and an amount. The first has game type 1 and 100,
                // read as 1; the second has game type 2, and it must stay in second place.
                auto r = as<PRIVATE_ROOM_REPORTING____VIEW_RAKE_DETAIL_response>(p);
                ASSERT_EQ(r->list.size(), 2);
                EXPECT_EQ(r->list[0]->rake, 1);
                EXPECT_EQ(r->list[1]->gameTypeID, 2);
            } },
        { "members report, none", Move::s_privateRooms_reporting_playersStats, RecordBytes().i(2).i(55).i(0),
            LED::PRIVATE_ROOM_REPORTING____PLAYER_STATS, {},
            [](const EventPayload& p) {
                EXPECT_TRUE(as<PRIVATE_ROOM_REPORTING____PLAYER_STATS_response>(p)->list.isEmpty());
            } },
        { "cashier history, none", Move::s_privateRooms_reporting_playerCashierHistory,
            RecordBytes().i(3).i(55).i(0), LED::PRIVATE_ROOM_REPORTING____PLAYER_CASHIER_HISTORY, {},
            [](const EventPayload& p) {
                EXPECT_EQ(as<PRIVATE_ROOM_REPORTING____PLAYER_CASHIER_HISTORY_response>(p)->roomTypeID, 3);
            } },
    });
}

// The lottery replies use all three kinds of delivery. The table number in the route is the game's
// table id from the body, so a reply for game 5 has to reach listeners of table 5, and a listener
// registered with -1 three times has to hear game 6 as well.
TEST_F(RoomReplies, SlotLottery)
{
    // The report case at the end of this list has an empty check: it covers delivery to the room's
    // listeners and the handling of damaged bodies, which run() does without looking at the
    // payload.
    run({
        { "creation reply: to the room's listeners", Move::s_slot_lotto_create,
            RecordBytes().i(2).i(55).i(3).i(1), LED::SLOT_LOTTO_CREATE, room(2, 55),
            [](const EventPayload& p) {
                auto r = as<SLOT_LOTTO_CREATE_Response>(p);
                EXPECT_EQ(r->slotLottoGameID, 3);
                EXPECT_TRUE(r->isSuccess);
            } },
        { "view reply: to the game's table", Move::s_slot_lotto_viewTable,
            RecordBytes().hundredths(2500).raw(gameBytes(5, 2, 55)), LED::SLOT_LOTTO_VIEW_TABLE,
            table(GameConstants::SLOT_LOTTO, -1, 5),
            [](const EventPayload& p) {
                // The player's money, 2500 for 25, comes before the game record. The table for
                // delivery is known only once that record has been decoded.
                auto r = as<SLOT_LOTTO_VIEW_TABLE_Response>(p);
                EXPECT_EQ(r->currency, 25);
                EXPECT_EQ(r->model->tableID, 5);
            } },
        { "view reply reaches a listener of any table", Move::s_slot_lotto_viewTable,
            RecordBytes().hundredths(0).raw(gameBytes(6, 2, 55)), LED::SLOT_LOTTO_VIEW_TABLE,
            table(-1, -1, -1),
            [](const EventPayload& p) { EXPECT_TRUE(as<SLOT_LOTTO_VIEW_TABLE_Response>(p)); } },
        { "money moved onto the game", Move::s_slot_lotto_addCurrency,
            RecordBytes().i(2).i(55).i(GameConstants::SLOT_LOTTO).i(-1).i(5).hundredths(1000).i(1),
            LED::SLOT_LOTTO_ADD_CURRENCY, table(GameConstants::SLOT_LOTTO, -1, 5),
            [](const EventPayload& p) {
                // Here the table is spelled out in the body as game, -1 and 5, the same three
                // numbers as in the route. The amount 1000 gives 10.
                EXPECT_EQ(as<SLOT_LOTTO_ADD_CURRENCY_Response>(p)->tableAmount, 10);
            } },
        { "cashed out: a broadcast", Move::s_slot_lotto_cashout, RecordBytes().i(2).i(55).i(5),
            LED::SLOT_LOTTO_CASHOUT, {},
            [](const EventPayload& p) {
                // The body names room and game, but the event goes to listeners without a filter,
                // unlike the two table replies before it.
                EXPECT_EQ(as<SLOT_LOTTO_CASHOUT_Response>(p)->slotLottoGameID, 5);
            } },
        { "back to a game", Move::s_slot_lotto_reconnectTable, gameBytes(5, 2, 55),
            LED::SLOT_LOTTO_GAME_RECONNECT_TABLE, {},
            [](const EventPayload& p) { EXPECT_EQ(as<SlotLotto_GameModel>(p)->tableName, "Lucky"); } },
        { "lottery report: to the room's listeners", Move::s_slot_lotto_reporting,
            RecordBytes().i(2).i(55).hundredths(123456).i(1).raw(gameBytes(5, 2, 55)),
            LED::SLOT_LOTTO_REPORTING, room(2, 55), [](const EventPayload&) {} },
    });
}

// Accepting an invitation raises the accept event, then enters the invitation's room.
TEST_F(RoomReplies, AcceptedInvitationEntersTheRoom)
{
    EventListener l;
    // One listener takes both events and notes them in a single list, which makes their order
    // visible; two separate counters could not show it.
    QStringList order;
    std::shared_ptr<PrivateRoomModel> entered;
    l.bind(LED::PRIVATE_ROOM_INVITE_ACCEPT, [&](const EventPayload&) { order << "accept"; });
    // The second event has the room model as its payload. It is kept so that the checks can tell
    // which room was entered and not just that one was.
    l.bindTyped<std::shared_ptr<PrivateRoomModel>>(
        LED::VIEW_PRIVATE_ROOM_VIEW, [&](const std::shared_ptr<PrivateRoomModel>& r) {
            order << "view";
            entered = r;
        });
    LED::addListener(&l);
    // Type 3 occurs only in the room nested in the invitation, so the checks below can pass only
    // if the entered room is taken from that nested record.
    worker.processEvent(payloadOf(Move::s_privateRooms_invite_accept, inviteBytes(901, 3, 77)));
    LED::removeListener(&l);
    // Comparing the whole list also rules out a repeated event, for example a room that is entered
    // twice.
    EXPECT_EQ(order, (QStringList { "accept", "view" }));
    ASSERT_TRUE(entered);
    EXPECT_EQ(entered->roomTypeID, 3);
    EXPECT_EQ(entered->roomID, 77);
}

// Notices that name a room without its type reach the room and the league of
// that id; notices that name the type reach only their own room.
TEST_F(RoomReplies, RoomEventsReachExactlyTheirRoom)
{
    // A listener, its count and the registration to be returned at the end, kept together so that
    // the three parties are set up alike.
    struct Lobby {
        EventListener l;
        int got = 0;
        std::shared_ptr<RoomSpecificListener> entry;
    };
    Lobby room2, league3, other;
    // Each party binds all five events, so a count shows any of them that arrives. The callback
    // keeps a pointer to the party, which lives until the end of the test.
    for (auto* lobby : { &room2, &league3, &other }) {
        for (const NameLiteral e : { LED::PRIVATE_ROOMS_MINI_STATS, LED::PRIVATE_ROOM_EXTENDED,
                 LED::PRIVATE_ROOM_PLAYER_JOINED_ROOM, LED::LEAGUE_POT_UPDATE, LED::LEAGUE_RESULTS })
            lobby->l.bind(e, [lobby](const EventPayload&) { ++lobby->got; });
    }
    // The first two share the id 55 and differ in type; the third shares type 2 with the first and
    // differs in id. A mistake in either half of the key would show in one of the counts.
    room2.entry = LED::addRoomSpecificListener(&room2.l, 2, 55);
    league3.entry = LED::addRoomSpecificListener(&league3.l, 3, 55);
    other.entry = LED::addRoomSpecificListener(&other.l, 2, 56);

    // None of these three bodies contains a room type, only the id 55.
    worker.processEvent(payloadOf(Move::s_privateRooms_miniStats, RecordBytes().i(55).d(0).d(0)));
    worker.processEvent(payloadOf(Move::s_privateRoom_extended, RecordBytes().i(55).d(0).d(0)));
    worker.processEvent(payloadOf(Move::s_privateRooms_playerJoinedRoom, RecordBytes().i(55).i(1).s("")));
    // Three notices, each delivered to both parties with id 55.
    EXPECT_EQ(room2.got, 3);
    EXPECT_EQ(league3.got, 3);
    // This body states type 3 itself, so only the league may hear it.
    worker.processEvent(payloadOf(Move::s_leagues_leaguePot_update, RecordBytes().i(3).i(55).d(100)));
    // No type on the wire here either, but results exist only for leagues as far as delivery goes:
    // the event is sent to type 3 and not to both.
    worker.processEvent(payloadOf(Move::s_leagues_getResults, RecordBytes().i(55).i(0)));
    // The three shared notices plus the pot and the results give 5 for the league, while the room
    // stays at 3.
    EXPECT_EQ(league3.got, 5);
    EXPECT_EQ(room2.got, 3);
    EXPECT_EQ(other.got, 0);
    for (auto* lobby : { &room2, &league3, &other })
        LED::removeRoomSpecificListener(lobby->entry);
}

// A jackpot hit goes to the table's controller, only from that table's own server.
TEST_F(RoomReplies, JackpotHitReachesItsTable)
{
    // The controllers are kept in a static registry, so leftovers of another test are dropped
    // before this one registers its own.
    TableControllerFactory::clear();
    const qint32 ring = GameConstants::HOLDEM_NO_LIMIT;
    // Registered under the address of the fixture's connection, for room type 2, room 55, the
    // game, -1 and table 42. The hit below has to agree with these for the controller to be found.
    auto controller = std::make_shared<TableController>(connection.IP_Port, 2, 55, ring, -1, 42, 6, 2);
    ASSERT_TRUE(TableControllerFactory::addController(controller));
    test::RecordingTableView view;
    // The view records the names of the calls it gets; it is passed by address and stays owned by
    // the test.
    controller->setTableView(&view);

    const QByteArray seat
        = RecordBytes().s("Mia").i(0).d(123456).s("AsAh").s("AsAhAdAc2s").s("a x").s("x").i(3000);
    // The hit without its table header: the amounts, cards and texts, one seat record and the
    // jackpot record. It is the same in all three messages, so only the table and the sending
    // server decide the outcome.
    const QByteArray hit = RecordBytes()
                               .i(5)
                               .i(9000)
                               .i(8000)
                               .s("AsAh")
                               .s("8s8h")
                               .s("AsAhAdAc2s")
                               .s("8s8h8d8c2s")
                               .s("Four Aces")
                               .s("Four Eights")
                               .i(1)
                               .raw(seat)
                               .raw(jackpotBytes(12, 2, 55));
    // Puts the table's address in front of the hit. The order is game, -1, table, room type, room
    // id, which differs from the controller's constructor, where the room comes first.
    auto won = [&](qint32 table) {
        return payloadOf(Move::s_bbjWon2, RecordBytes().i(ring).i(-1).i(table).i(2).i(55).raw(hit));
    };
    worker.processEvent(won(43)); // no controller for that table
    EXPECT_TRUE(view.calls.isEmpty());

    // A second connection with another address sends a hit for the very table 42 that has a
    // controller. Ids are only unique within a server, so the address has to be part of the
    // lookup.
    ServerConnection elsewhere { "127.0.0.1:2", "other", 4, "1.0" };
    elsewhere.worker().processEvent(won(42));
    EXPECT_TRUE(view.calls.isEmpty());

    worker.processEvent(won(42));
    // The list must hold exactly this one call, so it also shows that the two earlier messages
    // were not kept and delivered late.
    EXPECT_EQ(view.calls, QStringList { "badbeatJackpotWon" });
    // The view is a local object, so the controller is told to forget it before it goes out of
    // scope; after that the registry is emptied for the tests that follow.
    controller->setTableView(nullptr);
    TableControllerFactory::clear();
}
