#pragma once

#include <QString>

namespace felt {

// The answer to exchanging a player's ticket.
struct ExchangeSatelliteTicketResponse {
    qint32 playersSatelliteTicketID = 0;
    // Empty for a code without a text.
    QString message;
    qint32 responseCode = 0;

    ExchangeSatelliteTicketResponse() = default;
    ExchangeSatelliteTicketResponse(qint32 playersSatelliteTicketID, QString message, qint32 responseCode)
        : playersSatelliteTicketID(playersSatelliteTicketID)
        , message(std::move(message))
        , responseCode(responseCode)
    {
    }

    // The text of an answer code (SATELLITE_TICKET_EXCHANGE_RESPONSE____ of GameConstants); empty for any other.
    static QString messageForResponseCode(qint32 responseCode);
};

} // namespace felt
