#pragma once

#include <QString>

#include <optional>

namespace felt {

struct PrivateRoom_Agents_ViewAll_Response;
struct PrivateRoom_Agent_PlayerStats_Response;
struct PrivateRoom_Agents_AssignAgentToPlayer_Response;

// Which agent replies a screen of one room takes. The replies name the room but
// not the request, so each screen keeps to its own room, agent and member.
namespace AgentRules {

// An agent list belongs to the room of that type and id.
bool listIsFor(const PrivateRoom_Agents_ViewAll_Response& reply, int roomTypeID, int roomID);

// Statistics belong to the screen's room (by id; a room id names one room) and,
// when they have rows, to the screen's agent: a late reply for the agent the
// screen showed before carries that agent's id in its rows.
bool statsAreFor(const PrivateRoom_Agent_PlayerStats_Response& reply, int roomID, int agentID);

// The assignment a screen sent and waits for.
struct Assignment {
    int roomTypeID = 0;
    int roomID = 0;
    int agentID = 0;
    int assignPlayerID = 0;
};
// Only the answer to the assignment sent: another room's, agent's or member's is not it.
bool assignmentIsFor(const PrivateRoom_Agents_AssignAgentToPlayer_Response& reply,
    const std::optional<Assignment>& pending);

// A player's lottery net: the default text colour at 0, red below, green above.
quint32 netColor(double slotLottoNet);

} // namespace AgentRules
} // namespace felt
