#pragma once

#include "wire/WireReader.h"

#include <QString>

#include <memory>

namespace felt {

// One member of a room as the member lists show it.
struct PrivateRoomViewPlayerModel {
    static constexpr qsizetype MIN_WIRE_BYTES = 7 * WireReader::INT + 2 * WireReader::DOUBLE;

    qint32 id = 0;
    qint32 roomTypeID = 0;
    qint32 roomID = 0;
    qint32 playerID = 0;
    qint32 roleID = 0;
    QString nickname;
    QString avatar;
    double chipsAvailable = 0;
    double chipsTable = 0;
    // Worked out when read; never on the wire.
    double chipsTotal = 0;

    virtual ~PrivateRoomViewPlayerModel() = default;

    static std::shared_ptr<PrivateRoomViewPlayerModel> parse(WireReader& r);

protected:
    void readMember(WireReader& r);
};

// The leading fields shared by the three chip rows below (none extends another).
struct PrivateRoomPlayerChipsRowHead {
    static constexpr qsizetype MIN_WIRE_BYTES = 5 * WireReader::INT + 2 * WireReader::DOUBLE;

    qint32 roomTypeID = 0;
    qint32 roomID = 0;
    qint32 playerID = 0;
    double totalAdded = 0;
    double amount = 0;
    QString nickname;
    qint32 roleID = 0;

protected:
    void readHead(WireReader& r);
};

// A row of the member chips list of the host and sub-hosts.
struct PrivateRoomViewPlayerChipsModel : PrivateRoomPlayerChipsRowHead {
    static std::shared_ptr<PrivateRoomViewPlayerChipsModel> parse(WireReader& r);
};

// A row of the find-player screen.
struct PrivateRoomViewPlayerModelWithBanned : PrivateRoomPlayerChipsRowHead {
    static constexpr qsizetype MIN_WIRE_BYTES = PrivateRoomPlayerChipsRowHead::MIN_WIRE_BYTES + WireReader::INT;

    bool isBanned = false;
    QString roleString;

    static std::shared_ptr<PrivateRoomViewPlayerModelWithBanned> parse(WireReader& r);
};

// A row of the host's member list; agentID -1 means the member has no agent.
struct PrivateRoomViewPlayerAsHostWithAgentModel : PrivateRoomPlayerChipsRowHead {
    static constexpr qsizetype MIN_WIRE_BYTES = PrivateRoomPlayerChipsRowHead::MIN_WIRE_BYTES + 2 * WireReader::INT;

    qint32 agentID = -1;
    QString agentName;

    bool hasAgent() const { return agentID != -1; }

    static std::shared_ptr<PrivateRoomViewPlayerAsHostWithAgentModel> parse(WireReader& r);
};

} // namespace felt
