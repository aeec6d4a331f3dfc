#pragma once

#include "models/ILobbyGridLabeler.h"

#include <QString>

#include <memory>

namespace felt {

class WireReader;

// One prize that a paid placement actually won.
struct PlacementPaidTypeModel : ILobbyGridLabeler {
    static constexpr qint32 Type_PCT_OF_POOL = 0;
    static constexpr qint32 Type_SATELLITE_TICKET = 1;
    static constexpr qint32 Type_ITEM = 2;
    static constexpr qint32 Type_NONE = 3;

    qint32 prizeTypeID = 0;
    QString lobbyGridLabel;
    double amountHeWon = 0;
    qint32 currencyTypeID = 0;
    // An int32 on the wire, held as a float.
    double satelliteTicketID = 0;
    qint32 numberAwarded = 0;

    QString getLobbyGridLabel() const override { return lobbyGridLabel; }

    // Items and no-prize carry no body; an unknown type is a decode error.
    static std::shared_ptr<PlacementPaidTypeModel> parse(WireReader& r);
};

} // namespace felt
