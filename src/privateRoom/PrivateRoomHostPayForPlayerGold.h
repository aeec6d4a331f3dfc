/*
 * Holds three records about a host paying gold for members: the room's setting, an account per
 * member and a line of the payment log. The setting is filled through its constructor, while the
 * other two read themselves from the wire in a fixed field order.
 */
#pragma once

#include "wire/WireReader.h"

#include <QString>

#include <memory>

namespace felt {

// Whether the host pays the members' gold in a room. Built by the decoder.
struct PrivateRoom_isHostPayGoldForPlayers_ViewResponseModel {
    qint32 roomTypeID = 0;
    qint32 roomID = 0;
    bool isHostPayGoldForPlayers = false;

    // Has to be declared because the constructor below suppresses the implicit default one.
    PrivateRoom_isHostPayGoldForPlayers_ViewResponseModel() = default;
    PrivateRoom_isHostPayGoldForPlayers_ViewResponseModel(qint32 roomType, qint32 room, bool isHostPays)
        : roomTypeID(roomType)
        , roomID(room)
        , isHostPayGoldForPlayers(isHostPays)
    {
    }
};

// The gold account that the host keeps for one member.
struct PrivateRoomHostPayForPlayerGold {
    // Five ids and the nickname count one INT each, the two money values one DOUBLE each.
    static constexpr qsizetype MIN_WIRE_BYTES = 6 * WireReader::INT + 2 * WireReader::DOUBLE;

    qint32 id = 0;
    qint32 roomTypeID = 0;
    qint32 roomID = 0;
    qint32 hostPlayerID = 0;
    qint32 playerID = 0;
    double totalAdded = 0;
    double amount = 0;
    QString nickname;

    static std::shared_ptr<PrivateRoomHostPayForPlayerGold> parse(WireReader& r)
    {
        auto m = std::make_shared<PrivateRoomHostPayForPlayerGold>();
        m->id = r.readInt();
        m->roomTypeID = r.readInt();
        m->roomID = r.readInt();
        m->hostPlayerID = r.readInt();
        m->playerID = r.readInt();
        m->totalAdded = r.readMoney();
        m->amount = r.readMoney();
        // The nickname comes last here but before playerID in the log record below, so the two
        // read orders are not interchangeable.
        m->nickname = r.readString(TextKind::Name);
        return m;
    }
};

// One gold payment in the host's log.
struct PrivateRoomHostPayForPlayerGoldLogModel {
    static constexpr qsizetype MIN_WIRE_BYTES = 4 * WireReader::INT + WireReader::DOUBLE;

    // A log line has no record id and no room type; roomID alone names the room.
    qint32 roomID = 0;
    qint32 hostPlayerID = 0;
    QString nickname;
    qint32 playerID = 0;
    double amount = 0;

    static std::shared_ptr<PrivateRoomHostPayForPlayerGoldLogModel> parse(WireReader& r)
    {
        auto m = std::make_shared<PrivateRoomHostPayForPlayerGoldLogModel>();
        m->roomID = r.readInt();
        m->hostPlayerID = r.readInt();
        m->nickname = r.readString(TextKind::Name);
        m->playerID = r.readInt();
        m->amount = r.readMoney();
        return m;
    }
};

} // namespace felt
