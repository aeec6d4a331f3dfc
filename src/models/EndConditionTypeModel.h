#pragma once

#include "models/ILobbyGridLabeler.h"

#include <QString>

#include <memory>

namespace felt {

class WireReader;

// When a tournament ends.
struct EndConditionTypeModel : ILobbyGridLabeler {
    static constexpr qint32 Type_STANDARD = 0;
    static constexpr qint32 Type_NUM_PLAYERS = 1;
    static constexpr qint32 Type_PCT_OF_PLAYERS = 2;
    static constexpr qint32 Type_TIME_BASED = 3;

    qint32 endConditionTypeID = 0;
    QString lobbyGridLabel;
    qint32 remainingPlayers = 0;
    // A percentage of the players, as read.
    double percentage = 0;
    qint32 minutes = 0;

    QString getLobbyGridLabel() const override { return lobbyGridLabel; }

    // The type id, then only that type's fields. An unknown type is a decode error.
    static std::shared_ptr<EndConditionTypeModel> parse(WireReader& r);
};

} // namespace felt
