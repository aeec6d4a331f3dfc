/*
 * Feeds decoded lottery records to the dispatcher and counts which listeners hear them. One
 * listener is registered for table 44, one for table 45 and one for room 2, 7; the view and wager
 * records name table 44, and the create record goes to the room. The records are parsed from
 * hand-built bytes, so the order of the fields there has to follow what the matching parse
 * function reads.
 */
#include "events/LobbyEventDispatcher.h"
#include "events/responses/SLOT_LOTTO_CREATE_Response.h"
#include "events/responses/SLOT_LOTTO_VIEW_TABLE_Response.h"
#include "events/responses/SLOT_LOTTO_WAGER_REQUEST_Response.h"

#include "wire/WireReader.h"
#include "support/RecordBytes.h"

#include <gtest/gtest.h>

using namespace felt;
using felt::test::RecordBytes;

namespace {
RecordBytes gameBytes(qint32 tableID)
{
    return RecordBytes().i(tableID).i(2).i(7).s("G").d(0).flag(false).i(1).i(1).flag(true).d(100).d(100).s(
        "TIER1");
}
} // namespace

// Lottery records reach the listeners of their own table or room, and no other.
TEST(RecordRouting, LotteryRecordsReachTheirTableAndRoom)
{
    EventListener mine, other, room;
    int mineHeard = 0, otherHeard = 0, roomHeard = 0;
    // Both table listeners bind the same two events, so a count of 0 for table 45 comes from the
    // routing and not from a missing binding.
    for (const NameLiteral e :
        { LobbyEventDispatcher::SLOT_LOTTO_VIEW_TABLE, LobbyEventDispatcher::SLOT_LOTTO_WAGER_REQUEST }) {
        mine.bindSimple(e, [&] { ++mineHeard; });
        other.bindSimple(e, [&] { ++otherHeard; });
    }
    room.bindSimple(LobbyEventDispatcher::SLOT_LOTTO_CREATE, [&] { ++roomHeard; });
    const auto a = LobbyEventDispatcher::addGameSpecificListener(&mine, GameConstants::SLOT_LOTTO, -1, 44);
    const auto b = LobbyEventDispatcher::addGameSpecificListener(&other, GameConstants::SLOT_LOTTO, -1, 45);
    const auto c = LobbyEventDispatcher::addRoomSpecificListener(&room, 2, 7);

    WireReader view(RecordBytes().d(100).add(gameBytes(44)));
    LobbyEventDispatcher::dispatchGameSpecificEvent_SLOT_LOTTO_VIEW_TABLE(
        SLOT_LOTTO_VIEW_TABLE_Response::parse(view));
    WireReader wager(
        RecordBytes().i(2).i(7).i(GameConstants::SLOT_LOTTO).i(-1).i(44).d(0).d(0).i(0).i(1).i(0).i(0).s(""));
    LobbyEventDispatcher::dispatchGameSpecificEvent_SLOT_LOTTO_WAGER_REQUEST(
        SLOT_LOTTO_WAGER_REQUEST_Response::parse(wager));
    WireReader created(RecordBytes().i(2).i(7).i(44).flag(true));
    LobbyEventDispatcher::dispatch_SLOT_LOTTO_CREATE(SLOT_LOTTO_CREATE_Response::parse(created));

    EXPECT_EQ(mineHeard, 2);
    EXPECT_EQ(otherHeard, 0);
    EXPECT_EQ(roomHeard, 1);

    // The listeners are locals registered by pointer, so they are taken out before they go out of
    // scope. The EXPECT checks above don't return early, which lets this run even after a wrong
    // count.
    LobbyEventDispatcher::removeGameSpecificListener(a);
    LobbyEventDispatcher::removeGameSpecificListener(b);
    LobbyEventDispatcher::removeRoomSpecificListener(c);
}
