#pragma once

#include "models/ILobbyGridLabeler.h"

#include <QString>

#include <memory>

namespace felt {

class WireReader;

// The bounty on each player.
struct BountyKnockoutTypeModel : ILobbyGridLabeler {
    static constexpr qint32 Type_NONE = 0;
    static constexpr qint32 Type_KNOCKOUT = 1;
    static constexpr qint32 Type_FIXED_BOUNTY_PLAYER = 2;

    qint32 bountyTypeID = 0;
    QString lobbyGridLabel;
    // Money, in whole units.
    double amount = 0;

    QString getLobbyGridLabel() const override { return lobbyGridLabel; }

    // The type id, then only that type's fields. An unknown type is a decode error.
    static std::shared_ptr<BountyKnockoutTypeModel> parse(WireReader& r);
};

} // namespace felt
