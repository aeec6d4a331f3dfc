// The dev rooms' agents and room search, read back through the client's own
// records: an assignment moves a member into the agent's statistics, and an ask
// to join turns the next question into an open request that can be withdrawn.
#include "DevRoomsCapture.h"

#include "constants/Move.h"
#include "events/responses/PrivateRoomMemberResponses.h"
#include "wire/WireReader.h"
#include "network/Worker.h"

#include <gtest/gtest.h>

using namespace felt;
using namespace felt::test;

namespace {

using Capture = DevRoomsCapture;

// Drives the dev rooms through DevRoomsCapture: each step sends a request and then reads the
// newest reply. The tests change state and ask again through a different query, so they check what
// the server kept and not just what it answered. Steps build on earlier ones, which makes their
// order part of each test. HOME and MARTAS are used as room IDs, while NORTH, LATE and OLD are
// agents of HOME.
constexpr qint32 HOME = 1001, NORTH = 1301, LATE = 1302, OLD = 1303, MARTAS = 1021;

TEST(DevRoomsAgents, AnAssignmentMovesTheMemberIntoTheAgentsStatistics)
{
    Capture c;
    c.request(std::move(PayloadBuilder(Move::c_privateRooms_agents_stats).i32(1001).i32(2).i32(HOME).i32(LATE)));
    {
        // The braces keep this reader local, so later steps can declare their own in.
        WireReader in = c.last();
        const auto stats = PrivateRoom_Agent_PlayerStats_Response::parse(in);
        // The starting point: one member under this agent, so the second row further down can only
        // come from the assignment.
        ASSERT_EQ(stats->list.size(), 1);
        EXPECT_EQ(stats->list[0]->nickname, "Priya");
    }
    // A deleted agent takes nobody; a live one takes the member.
    c.request(std::move(PayloadBuilder(Move::c_privateRooms_agents_assignAgentToPlayer).i32(1001).i32(2).i32(HOME).i32(OLD).i32(2005)));
    {
        WireReader in = c.last();
        EXPECT_FALSE(PrivateRoom_Agents_AssignAgentToPlayer_Response::parse(in)->isSuccess);
    }
    // The same member as in the refused request, so the agent alone makes the difference.
    c.request(std::move(PayloadBuilder(Move::c_privateRooms_agents_assignAgentToPlayer).i32(1001).i32(2).i32(HOME).i32(LATE).i32(2005)));
    {
        WireReader in = c.last();
        const auto r = PrivateRoom_Agents_AssignAgentToPlayer_Response::parse(in);
        EXPECT_TRUE(r->isSuccess);
        EXPECT_EQ(r->assignPlayerID, 2005);
    }
    c.request(std::move(PayloadBuilder(Move::c_privateRooms_agents_stats).i32(1001).i32(2).i32(HOME).i32(LATE)));
    {
        WireReader in = c.last();
        const auto stats = PrivateRoom_Agent_PlayerStats_Response::parse(in);
        ASSERT_EQ(stats->list.size(), 2);
        // The total must be 325.75, one sum over both rows, so the member who just joined counts
        // in it.
        EXPECT_DOUBLE_EQ(stats->rakeTotal, 305.75 + 20);
        for (const auto& row : stats->list)
            EXPECT_EQ(row->agentID, LATE);
    }
    // Added and deleted agents show in the list the server sends back.
    c.request(std::move(PayloadBuilder(Move::c_privateRooms_agents_add).i32(1001).i32(2).i32(HOME).str("New Crew")));
    // Only this reply is read. It must show both changes, the agent added just before and the
    // deletion.
    c.request(std::move(PayloadBuilder(Move::c_privateRooms_agents_delete).i32(1001).i32(2).i32(HOME).i32(NORTH)));
    WireReader in = c.last();
    const auto list = PrivateRoom_Agents_ViewAll_Response::parse(in);
    // Three agents plus the new one make four, so the deleted agent stays in the list with a flag
    // and the new one goes to the end.
    ASSERT_EQ(list->list.size(), 4);
    EXPECT_TRUE(list->list[0]->isDeleted);
    EXPECT_EQ(list->list[3]->agentName, "New Crew");
}

TEST(DevRoomsSearch, AnAskToJoinBecomesAnOpenRequestUntilWithdrawn)
{
    Capture c;
    c.request(std::move(PayloadBuilder(Move::c_privateroom_isSearch_getList).i32(1001).str(" marta")));
    {
        WireReader in = c.last();
        // The search text comes back exactly as typed, with its leading space.
        EXPECT_EQ(in.readString(), " marta");
        EXPECT_EQ(in.readInt(), 2);
    }
    // Asks anew on each call and returns the reply's ID. The reply stays the newest one, so its
    // body can still be read afterwards.
    const auto question = [&] {
        c.request(std::move(PayloadBuilder(Move::c_privateroom_searchInvite_queryDialog).i32(1001).i32(2).i32(MARTAS)));
        return c.lastId();
    };
    EXPECT_EQ(question(), Move::s_privateroom_searchInvite_queryDialog_success);
    c.request(std::move(PayloadBuilder(Move::c_privateroom_searchInvite_askToJoin).i32(1001).i32(2).i32(MARTAS)));
    EXPECT_EQ(c.lastId(), Move::s_privateroom_searchInvite_askToJoin_success);
    EXPECT_EQ(question(), Move::s_privateroom_searchInvite_queryDialog_error_unansweredInvite);
    // Reads the body of the unanswered-request reply that question just fetched. Its third int is
    // the request ID, which the withdrawal has to name.
    WireReader in = c.last();
    in.readInt();
    in.readInt();
    const qint32 requestID = in.readInt();
    c.request(std::move(PayloadBuilder(Move::c_privateroom_searchInvite_cancelInvite).i32(1001).i32(2).i32(MARTAS).i32(requestID)));
    // Back to the answer from before the request, so a withdrawn request no longer blocks a new
    // one.
    EXPECT_EQ(question(), Move::s_privateroom_searchInvite_queryDialog_success);
    // The account's own room: already a member.
    c.request(std::move(PayloadBuilder(Move::c_privateroom_isSearch_getList).i32(1001).str("Dev")));
    c.request(std::move(PayloadBuilder(Move::c_privateroom_searchInvite_queryDialog).i32(1001).i32(2).i32(HOME)));
    EXPECT_EQ(c.lastId(), Move::s_privateroom_searchInvite_queryDialog_error_alreadyJoined);
}

} // namespace

// The dev rooms show one set of members: an assignment reaches the host's member
// list, a reset takes the member out of the agent's statistics, and the finder
// shows the chips the member list moved.
TEST(DevRoomsAgents, AssignmentsAndResetsReachTheMemberListsAndTheStatistics)
{
    Capture c;
    constexpr qint32 JONAS = 2002;
    // Fetches the host's member list on every call, so each check sees the current state. A member
    // who is not listed gives a null pointer.
    const auto jonas = [&] {
        c.request(PayloadBuilder(Move::c_privateRoom_viewPlayersAsHostWithAgent).i32(1001).i32(2).i32(HOME));
        WireReader in = c.last();
        const auto list = PrivateRoom_ViewPlayerAsHostWithAgent_Response::parse(in);
        for (const auto& m : list->list)
            if (m->playerID == JONAS)
                return m;
        // The type is spelled out because both returns of the lambda must deduce the same one.
        return std::shared_ptr<PrivateRoomViewPlayerAsHostWithAgentModel>();
    };
    const auto statsOf = [&](qint32 agentID) {
        c.request(PayloadBuilder(Move::c_privateRooms_agents_stats).i32(1001).i32(2).i32(HOME).i32(agentID));
        WireReader in = c.last();
        QStringList names;
        // Held in a variable so that the response outlives the loop over its list.
        const auto stats = PrivateRoom_Agent_PlayerStats_Response::parse(in);
        for (const auto& row : stats->list)
            names.append(row->nickname);
        return names;
    };
    // The checks below dereference the result directly, so a missing member has to stop the test
    // here.
    ASSERT_TRUE(jonas());
    // He starts with another agent, so the assignment replaces one and doesn't just fill a gap.
    EXPECT_EQ(jonas()->agentID, NORTH);
    c.request(PayloadBuilder(Move::c_privateRooms_agents_assignAgentToPlayer).i32(1001).i32(2).i32(HOME).i32(LATE).i32(JONAS));
    EXPECT_EQ(jonas()->agentID, LATE);
    EXPECT_EQ(jonas()->agentName, "Late Night Regulars");
    EXPECT_TRUE(statsOf(LATE).contains("Jonas"));
    c.request(PayloadBuilder(Move::c_privateRooms_agents_reset).i32(1001).i32(2).i32(HOME).i32(LATE).i32(JONAS));
    // After a reset the member has no agent, which the list shows as -1.
    EXPECT_EQ(jonas()->agentID, -1);
    EXPECT_FALSE(statsOf(LATE).contains("Jonas"));

    c.request(PayloadBuilder(Move::c_privateRooms_addChipsToPlayer).i32(1001).i32(2).i32(HOME).i32(JONAS).money(100));
    // The name is sent in lower case and must still find Jonas.
    c.request(PayloadBuilder(Move::c_privateRooms_findPlayer).i32(1001).i32(2).i32(HOME).i32(0).str("jonas"));
    WireReader in = c.last();
    const auto found = PrivateRooms_FindPlayer_Response::parse(in);
    ASSERT_EQ(found->list.size(), 1);
    // The 100 chips just added are included: 9000 before and 9100 now, read through the finder and
    // not the member list.
    EXPECT_DOUBLE_EQ(found->list[0]->amount, 9100);
}

