#pragma once

#include "privateRoom/PrivateRoomViewPlayerModel.h"

#include <QString>

#include <memory>

namespace felt {

// One member's results in the room: the member record, then his chip results.
struct PlayerStatsModel : PrivateRoomViewPlayerModel {
    static constexpr qsizetype MIN_WIRE_BYTES =
        PrivateRoomViewPlayerModel::MIN_WIRE_BYTES + 2 * WireReader::INT + 3 * WireReader::DOUBLE;

    double chipAdded = 0;
    double chipsWithdrawn = 0;
    qint32 agentID = -1;
    QString agentName;
    double rakeTotal = 0;

    // chipsWithdrawn + chipsTotal - chipAdded.
    double net = 0;
    // The texts of net and of the agent (agentName, or the text of "None" when
    // agentID is -1), made when asked: a report of thousands shows a few members.
    QString netString() const;
    QString agentLabel() const;

    static std::shared_ptr<PlayerStatsModel> parse(WireReader& r);
};

} // namespace felt
