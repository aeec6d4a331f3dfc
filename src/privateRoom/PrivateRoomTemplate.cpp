#include "privateRoom/PrivateRoomTemplate.h"

#include "util/Utils.h"

namespace felt {

std::shared_ptr<PrivateRoomTemplate> PrivateRoomTemplate::parse(WireReader& r)
{
    auto m = std::make_shared<PrivateRoomTemplate>();
    m->id = r.readInt();
    m->roomTypeID = r.readInt();
    m->name = r.readString();
    m->gold_createRoom = r.readMoney();
    m->gold_joinRoom = r.readMoney();
    m->gold_ringGameHand = r.readMoney();
    m->gold_joinTourney = r.readMoney();
    m->timeUntilExpires = r.readDouble();
    m->timeUntilExpiresString = Utils::getStringFromMS(m->timeUntilExpires);
    m->isCanRake = r.readBool();
    return m;
}

} // namespace felt
