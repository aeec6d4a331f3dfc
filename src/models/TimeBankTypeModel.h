#pragma once

#include "models/ILobbyGridLabeler.h"

#include <QString>

#include <memory>

namespace felt {

class WireReader;

// Extra thinking time; all times in milliseconds.
struct TimeBankTypeModel : ILobbyGridLabeler {
    static constexpr qint32 Type_NONE = 0;
    static constexpr qint32 Type_REGULAR = 1;
    static constexpr qint32 Type_REGULAR_PLUS_FINAL_TABLE = 2;
    static constexpr qint32 Type_PER_BLIND_LEVEL_PLUS_FINAL_TABLE = 3;
    static constexpr qint32 Type_REGUGLR_PLUS_PER_BLIND_LEVEL_PLUS_FINAL_TABLE = 4;

    qint32 timebankTypeID = 0;
    QString lobbyGridLabel;
    double timeBankTimeMS = 0;
    double finalTimebankTimeMS = 0;
    qint32 everyXBlindRounds = 0;
    double timePerBlindRoundMS = 0;

    QString getLobbyGridLabel() const override { return lobbyGridLabel; }

    // The type id, then only that type's fields. An unknown type is a decode error.
    static std::shared_ptr<TimeBankTypeModel> parse(WireReader& r);
};

} // namespace felt
