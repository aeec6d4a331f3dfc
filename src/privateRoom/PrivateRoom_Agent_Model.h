#pragma once

#include "wire/WireReader.h"

#include <QString>

#include <memory>

namespace felt {

// One agent of a room; a deleted agent is shown greyed and can't be assigned.
struct PrivateRoom_Agent_Model {
    static constexpr qsizetype MIN_WIRE_BYTES = 5 * WireReader::INT;

    qint32 id = 0;
    qint32 roomTypeID = 0;
    qint32 roomID = 0;
    QString agentName;
    bool isDeleted = false;

    static std::shared_ptr<PrivateRoom_Agent_Model> parse(WireReader& r)
    {
        auto m = std::make_shared<PrivateRoom_Agent_Model>();
        m->id = r.readInt();
        m->roomTypeID = r.readInt();
        m->roomID = r.readInt();
        m->agentName = r.readString(TextKind::Name);
        m->isDeleted = r.readBool();
        return m;
    }
};

// One of an agent's players: his rake and his (signed) net in the slot lottery.
struct PrivateRoom_Agent_PlayerStats_Model {
    static constexpr qsizetype MIN_WIRE_BYTES = 5 * WireReader::INT + 2 * WireReader::DOUBLE;

    qint32 roomTypeID = 0;
    qint32 roomID = 0;
    qint32 playerID = 0;
    QString nickname;
    qint32 agentID = 0;
    double rakeTotal = 0;
    double slotLottoNet = 0;

    static std::shared_ptr<PrivateRoom_Agent_PlayerStats_Model> parse(WireReader& r)
    {
        auto m = std::make_shared<PrivateRoom_Agent_PlayerStats_Model>();
        m->roomTypeID = r.readInt();
        m->roomID = r.readInt();
        m->playerID = r.readInt();
        m->nickname = r.readString(TextKind::Name);
        m->agentID = r.readInt();
        m->rakeTotal = r.readMoney();
        m->slotLottoNet = r.readMoney();
        return m;
    }
};

} // namespace felt
