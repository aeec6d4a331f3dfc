/*
 * Maps the answer code of a ticket exchange to a text through Loc, using a key spelled like the
 * constant in its case label.
 */
#include "events/responses/ExchangeSatelliteTicketResponse.h"

#include "Loc.h"
#include "constants/GameConstants.h"

namespace felt {

// Static, so it touches no record: setting responseCode leaves message as it was, and whoever
// fills a record has to store the returned text as well.
QString ExchangeSatelliteTicketResponse::messageForResponseCode(qint32 responseCode)
{
    switch (responseCode) {
    case GameConstants::SATELLITE_TICKET_EXCHANGE_RESPONSE____PLAYER_TICKET_NOT_FOUND:
        return Loc(QStringLiteral("SATELLITE_TICKET_EXCHANGE_RESPONSE____PLAYER_TICKET_NOT_FOUND"));
    case GameConstants::SATELLITE_TICKET_EXCHANGE_RESPONSE____PLAYER_TICKET_ALREADY_USED:
        return Loc(QStringLiteral("SATELLITE_TICKET_EXCHANGE_RESPONSE____PLAYER_TICKET_ALREADY_USED"));
    case GameConstants::SATELLITE_TICKET_EXCHANGE_RESPONSE____TICKET_NOT_FOUND:
        return Loc(QStringLiteral("SATELLITE_TICKET_EXCHANGE_RESPONSE____TICKET_NOT_FOUND"));
    case GameConstants::SATELLITE_TICKET_EXCHANGE_RESPONSE____TICKET_NOT_EXCHANGEABLE:
        return Loc(QStringLiteral("SATELLITE_TICKET_EXCHANGE_RESPONSE____TICKET_NOT_EXCHANGEABLE"));
    case GameConstants::SATELLITE_TICKET_EXCHANGE_RESPONSE____TICKET_EXPIRED_ALREADY:
        return Loc(QStringLiteral("SATELLITE_TICKET_EXCHANGE_RESPONSE____TICKET_EXPIRED_ALREADY"));
    // Success has a text too, so a filled message does not by itself mean failure.
    case GameConstants::SATELLITE_TICKET_EXCHANGE_RESPONSE____SUCCESS_TICKET_EXCHANGED:
        return Loc(QStringLiteral("SATELLITE_TICKET_EXCHANGE_RESPONSE____SUCCESS_TICKET_EXCHANGED"));
    default:
        return {};
    }
}

} // namespace felt
