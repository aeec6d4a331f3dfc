/*
 * Reads the rows of the member lists and works out the few values that are not sent. The chip rows
 * all begin with readHead, after which the two longer ones read their own trailing fields, so the
 * head must come first. Reads follow the wire order, and a new field also means a larger
 * MIN_WIRE_BYTES in the header, where a string or a bool counts as one INT.
 */
#include "privateRoom/PrivateRoomViewPlayerModel.h"

#include "constants/GameConstants.h"

namespace felt {

void PrivateRoomViewPlayerModel::readMember(WireReader& r)
{
    id = r.readInt();
    roomTypeID = r.readInt();
    roomID = r.readInt();
    playerID = r.readInt();
    roleID = r.readInt();
    nickname = r.readString(TextKind::Name);
    avatar = r.readString(TextKind::Address);
    chipsAvailable = r.readUnsignedMoney();
    chipsTable = r.readUnsignedMoney();
    // Sums the two amounts just read, so 150 available and 50 on the table give 200. Later changes
    // to either part do not update it.
    chipsTotal = chipsAvailable + chipsTable;
}

std::shared_ptr<PrivateRoomViewPlayerModel> PrivateRoomViewPlayerModel::parse(WireReader& r)
{
    auto m = std::make_shared<PrivateRoomViewPlayerModel>();
    m->readMember(r);
    return m;
}

void PrivateRoomPlayerChipsRowHead::readHead(WireReader& r)
{
    roomTypeID = r.readInt();
    roomID = r.readInt();
    playerID = r.readInt();
    totalAdded = r.readMoney();
    amount = r.readMoney();
    nickname = r.readString(TextKind::Name);
    roleID = r.readInt();
}

std::shared_ptr<PrivateRoomViewPlayerChipsModel> PrivateRoomViewPlayerChipsModel::parse(WireReader& r)
{
    auto m = std::make_shared<PrivateRoomViewPlayerChipsModel>();
    m->readHead(r);
    return m;
}

std::shared_ptr<PrivateRoomViewPlayerModelWithBanned> PrivateRoomViewPlayerModelWithBanned::parse(WireReader& r)
{
    auto m = std::make_shared<PrivateRoomViewPlayerModelWithBanned>();
    m->readHead(r);
    m->isBanned = r.readBool();
    // Needs roleID, which readHead has already filled.
    m->roleString = GameConstants::getRoomRoleIDString(m->roleID);
    return m;
}

std::shared_ptr<PrivateRoomViewPlayerAsHostWithAgentModel> PrivateRoomViewPlayerAsHostWithAgentModel::parse(WireReader& r)
{
    auto m = std::make_shared<PrivateRoomViewPlayerAsHostWithAgentModel>();
    m->readHead(r);
    m->agentID = r.readInt();
    m->agentName = r.readString(TextKind::Name);
    return m;
}

} // namespace felt
