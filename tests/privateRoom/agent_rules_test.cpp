// Which agent replies a screen of one room takes: the list by room type and id,
// the statistics by room id and the agent its rows name, an assignment only as
// the answer to the one sent; and the colour of a lottery net.
#include "events/responses/PrivateRoomMemberResponses.h"
#include "privateRoom/AgentRules.h"

#include <gtest/gtest.h>

namespace felt {
namespace {

using namespace AgentRules;

TEST(AgentRules, AListIsTheRoomsOfThatTypeAndId)
{
    // The screen asks for type 2 and room 41. A reply that matches in only one of the two is
    // refused, because the same room id can occur under another type.
    const struct {
        int replyType, replyRoom;
        bool taken;
    } rows[] = { { 2, 41, true }, { 3, 41, false }, { 2, 42, false }, { 3, 42, false } };
    for (const auto& r : rows) {
        PrivateRoom_Agents_ViewAll_Response reply;
        reply.roomTypeID = r.replyType;
        reply.roomID = r.replyRoom;
        EXPECT_EQ(listIsFor(reply, 2, 41), r.taken) << r.replyType << "/" << r.replyRoom;
    }
}

TEST(AgentRules, StatisticsAreTheRoomsAndTheirRowsNameTheAgent)
{
    // The room type plays no part here: the row with type 3 and room 41 is taken. What decides is
    // the room id and the agent in each row.
    const struct {
        const char* what;
        int replyType, replyRoom;
        QList<int> rowAgents;
        bool taken;
    } rows[] = {
        { "the agent's rows", 2, 41, { 5, 5 }, true },
        { "no rows: nothing names another agent", 2, 41, {}, true },
        { "another room type, same room id", 3, 41, { 5 }, true },
        { "another room", 2, 42, { 5 }, false },
        { "another agent's rows (a late reply)", 2, 41, { 6, 6 }, false },
        { "a row of another agent among them", 2, 41, { 5, 6 }, false },
    };
    for (const auto& r : rows) {
        PrivateRoom_Agent_PlayerStats_Response reply;
        reply.roomTypeID = r.replyType;
        reply.roomID = r.replyRoom;
        // An empty list adds no rows, so nothing contradicts the agent asked for and the reply is
        // taken. One foreign row among good ones is enough to refuse it.
        for (int agent : r.rowAgents) {
            auto row = std::make_shared<PrivateRoom_Agent_PlayerStats_Model>();
            row->agentID = agent;
            reply.list.append(row);
        }
        EXPECT_EQ(statsAreFor(reply, 41, 5), r.taken) << r.what;
    }
}

TEST(AgentRules, AnAssignmentAnswerIsOnlyTheOneSent)
{
    // Type 2, room 41, agent 5, member 900. Each refused row below differs from this in exactly
    // one field, so each comparison is tested by itself.
    const Assignment sent{ 2, 41, 5, 900 };
    const struct {
        const char* what;
        int type, room, agent, member;
        bool taken;
    } rows[] = {
        { "the answer", 2, 41, 5, 900, true },
        { "another room type", 3, 41, 5, 900, false },
        { "another room", 2, 42, 5, 900, false },
        { "another agent", 2, 41, 6, 900, false },
        { "another member", 2, 41, 5, 901, false },
    };
    for (const auto& r : rows) {
        PrivateRoom_Agents_AssignAgentToPlayer_Response reply;
        reply.roomTypeID = r.type;
        reply.roomID = r.room;
        reply.agentID = r.agent;
        reply.assignPlayerID = r.member;
        // Set in every row, so a refusal can only come from the ids.
        reply.isSuccess = true;
        EXPECT_EQ(assignmentIsFor(reply, sent), r.taken) << r.what;
        // With no assignment pending, even the reply that matches in all four fields is refused.
        EXPECT_FALSE(assignmentIsFor(reply, std::nullopt)) << "nothing sent: " << r.what;
    }
}

TEST(AgentRules, TheLotteryNetIsColouredByItsSign)
{
    // Only exactly zero is grey. A single hundredth either way already takes the red or the green.
    EXPECT_EQ(netColor(0), 0xEEEEEEu);
    EXPECT_EQ(netColor(-0.01), 0xD50000u);
    EXPECT_EQ(netColor(0.01), 0x2EB463u);
    EXPECT_EQ(netColor(-1234.5), 0xD50000u);
}

} // namespace
} // namespace felt
