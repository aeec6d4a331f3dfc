/*
 * Turns wire data into room member and agent replies, one static parse per reply type. Each parse
 * makes a default reply, reads roomTypeID and roomID, then the rest, and returns that same object,
 * so the result is never null. The reads consume the reader in turn, so their order has to stay
 * the sender's: swapping two readInt lines would still compile but fill the wrong fields.
 */
#include "events/responses/PrivateRoomMemberResponses.h"

namespace felt {

std::shared_ptr<PrivateRoom_ViewPlayerAsHostWithAgent_Response>
PrivateRoom_ViewPlayerAsHostWithAgent_Response::parse(WireReader& r)
{
    auto m = std::make_shared<PrivateRoom_ViewPlayerAsHostWithAgent_Response>();
    m->roomTypeID = r.readInt();
    m->roomID = r.readInt();
    // The lambda captures nothing; its own r hides the outer one and is the reader that readList
    // passes in for each item.
    m->list = r.readList(PrivateRoomViewPlayerAsHostWithAgentModel::MIN_WIRE_BYTES,
                         [](WireReader& r) { return PrivateRoomViewPlayerAsHostWithAgentModel::parse(r); });
    return m;
}

std::shared_ptr<PrivateRooms_FindPlayer_Response> PrivateRooms_FindPlayer_Response::parse(WireReader& r)
{
    auto m = std::make_shared<PrivateRooms_FindPlayer_Response>();
    m->roomTypeID = r.readInt();
    m->roomID = r.readInt();
    m->list = r.readList(PrivateRoomViewPlayerModelWithBanned::MIN_WIRE_BYTES,
                         [](WireReader& r) { return PrivateRoomViewPlayerModelWithBanned::parse(r); });
    return m;
}

std::shared_ptr<PrivateRoom_Agents_ViewAll_Response> PrivateRoom_Agents_ViewAll_Response::parse(WireReader& r)
{
    auto m = std::make_shared<PrivateRoom_Agents_ViewAll_Response>();
    m->roomTypeID = r.readInt();
    m->roomID = r.readInt();
    m->list = r.readList(PrivateRoom_Agent_Model::MIN_WIRE_BYTES,
                         [](WireReader& r) { return PrivateRoom_Agent_Model::parse(r); });
    return m;
}

std::shared_ptr<PrivateRoom_Agents_AssignAgentToPlayer_Response>
PrivateRoom_Agents_AssignAgentToPlayer_Response::parse(WireReader& r)
{
    auto m = std::make_shared<PrivateRoom_Agents_AssignAgentToPlayer_Response>();
    m->roomTypeID = r.readInt();
    m->roomID = r.readInt();
    // Both ids come before the result flag, so they are filled even when isSuccess turns out
    // false.
    m->agentID = r.readInt();
    m->assignPlayerID = r.readInt();
    m->isSuccess = r.readBool();
    return m;
}

std::shared_ptr<PrivateRoom_Agent_PlayerStats_Response> PrivateRoom_Agent_PlayerStats_Response::parse(WireReader& r)
{
    auto m = std::make_shared<PrivateRoom_Agent_PlayerStats_Response>();
    m->roomTypeID = r.readInt();
    m->roomID = r.readInt();
    // The total is read from the wire ahead of the rows, not summed from them here.
    m->rakeTotal = r.readMoney();
    m->list = r.readList(PrivateRoom_Agent_PlayerStats_Model::MIN_WIRE_BYTES,
                         [](WireReader& r) { return PrivateRoom_Agent_PlayerStats_Model::parse(r); });
    return m;
}

} // namespace felt
