/*
 * Reads one room template in wire order and then turns its life time in milliseconds into display
 * text, which is why that value must be read first. Reordering the reads would shift each later
 * field.
 */
#include "privateRoom/PrivateRoomTemplate.h"

#include "util/Utils.h"

namespace felt {

std::shared_ptr<PrivateRoomTemplate> PrivateRoomTemplate::parse(WireReader& r)
{
    auto m = std::make_shared<PrivateRoomTemplate>();
    m->id = r.readInt();
    m->roomTypeID = r.readInt();
    m->name = r.readString(TextKind::Title);
    m->gold_createRoom = r.readUnsignedMoney();
    m->gold_joinRoom = r.readUnsignedMoney();
    m->gold_ringGameHand = r.readUnsignedMoney();
    m->gold_joinTourney = r.readUnsignedMoney();
    m->timeUntilExpires = r.readDouble();
    m->timeUntilExpiresString = Utils::getStringFromMS(m->timeUntilExpires);
    m->isCanRake = r.readBool();
    return m;
}

} // namespace felt
