/*
 * Carries one player's ban status in one room, filled from the wire by parse.
 */
#pragma once

#include "wire/WireReader.h"

#include <QString>

#include <memory>

namespace felt {

struct PrivateRoomBanPlayerModel {
    // Three ids, the nickname and the flag count one INT each; a nickname with text in it takes
    // more.
    static constexpr qsizetype MIN_WIRE_BYTES = 5 * WireReader::INT;

    qint32 roomTypeID = 0;
    qint32 roomID = 0;
    qint32 playerID = 0;
    QString nickname;
    bool isBanned = false;

    static std::shared_ptr<PrivateRoomBanPlayerModel> parse(WireReader& r)
    {
        auto m = std::make_shared<PrivateRoomBanPlayerModel>();
        m->roomTypeID = r.readInt();
        m->roomID = r.readInt();
        m->playerID = r.readInt();
        m->nickname = r.readString(TextKind::Name);
        m->isBanned = r.readBool();
        return m;
    }
};

} // namespace felt
