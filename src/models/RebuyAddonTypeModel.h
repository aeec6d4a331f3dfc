#pragma once

#include "models/ILobbyGridLabeler.h"

#include <QString>

#include <memory>

namespace felt {

class WireReader;

// One way of paying for a rebuy or add-on (numbered apart from the entrance types).
struct RebuyAddonTypeModel : ILobbyGridLabeler {
    static constexpr qint32 Type_NONE = 0;
    static constexpr qint32 Type_BUYIN_FEE = 1;
    static constexpr qint32 Type_SATELLITE = 2;
    static constexpr qint32 Type_FREEROLL_IF_PLAYED_X_HANDS_PREVIOUS_X_DAYS = 3;

    qint32 rebuyAddonTypeID = 0;
    QString lobbyGridLabel;

    QString getLobbyGridLabel() const override { return lobbyGridLabel; }

    // The type id, then only that type's fields. An unknown type is a decode error.
    static std::shared_ptr<RebuyAddonTypeModel> parse(WireReader& r);
};

} // namespace felt
