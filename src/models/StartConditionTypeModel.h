#pragma once

#include "models/ILobbyGridLabeler.h"

#include <QString>

#include <limits>
#include <memory>

namespace felt {

class WireReader;

// When a tournament starts: a sit-and-go at a player count, a multi-table tournament at a date.
struct StartConditionTypeModel : ILobbyGridLabeler {
    static constexpr qint32 Type_SIT_N_GO = 0;
    static constexpr qint32 Type_MTT = 1;

    qint32 startConditionTypeID = 0;
    QString lobbyGridLabel;
    qint32 players = 0;
    // Milliseconds since the epoch; not a number until read.
    double startDateTime = std::numeric_limits<double>::quiet_NaN();

    QString getLobbyGridLabel() const override { return lobbyGridLabel; }

    // The type id, then only that type's fields. An unknown type is a decode error.
    static std::shared_ptr<StartConditionTypeModel> parse(WireReader& r);
};

} // namespace felt
