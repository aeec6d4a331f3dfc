/*
 * Decodes one won prize from the wire, where the leading type id decides which fields are read
 * next and how the label is built.
 */
#include "models/PlacementPaidTypeModel.h"

#include "constants/GameConstants.h"
#include "models/TournamentTexts.h"
#include "wire/WireReader.h"
#include "util/Utils.h"

namespace felt {

std::shared_ptr<PlacementPaidTypeModel> PlacementPaidTypeModel::parse(WireReader& r)
{
    auto m = std::make_shared<PlacementPaidTypeModel>();
    m->prizeTypeID = r.readInt();
    switch (m->prizeTypeID) {
    case Type_PCT_OF_POOL:
        m->amountHeWon = r.readUnsignedMoney();
        m->currencyTypeID = r.readInt();
        // The label is built once from the values just read and doesn't follow later changes to
        // them.
        m->lobbyGridLabel = Utils::formatChipsFIXED(m->amountHeWon) + QLatin1Char(' ')
            + GameConstants::getCurrencyIDString(m->currencyTypeID);
        break;
    case Type_SATELLITE_TICKET: {
        const qint32 ticketID = r.readInt();
        m->satelliteTicketID = ticketID;
        m->numberAwarded = r.readInt();
        m->lobbyGridLabel = tourneytext::satelliteTicketsLabel(ticketID, m->numberAwarded);
        break;
    }
    // Nothing is read after the id here, and the label stays null.
    case Type_ITEM:
    case Type_NONE:
        break;
    default:
        throw DecodeError("unknown paid prize type");
    }
    return m;
}

} // namespace felt
