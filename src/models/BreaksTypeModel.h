#pragma once

#include "models/ILobbyGridLabeler.h"

#include <QString>

#include <memory>

namespace felt {

class WireReader;

// A tournament's scheduled breaks.
struct BreaksTypeModel : ILobbyGridLabeler {
    static constexpr qint32 Type_NONE = 0;
    static constexpr qint32 Type_SET_TIME = 1;
    static constexpr qint32 Type_EVERY_X_MINUTES = 2;

    qint32 breaksTypeID = 0;
    QString lobbyGridLabel;
    qint32 breakForSeconds = 0;
    qint32 xPastHourInMinutes = 0;
    qint32 breakEveryXMinutes = 0;

    QString getLobbyGridLabel() const override { return lobbyGridLabel; }

    // The type id, then only that type's fields. An unknown type is a decode error.
    static std::shared_ptr<BreaksTypeModel> parse(WireReader& r);
};

} // namespace felt
