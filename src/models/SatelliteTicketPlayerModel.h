#pragma once

#include <QString>

#include <memory>

namespace felt {

class WireReader;

// One satellite ticket that a player owns.
struct SatelliteTicketPlayerModel {
    qint32 id = 0;
    qint32 satelliteTicketID = 0;
    qint32 playerID = 0;
    bool isUsed = false;
    // Milliseconds since the epoch; dateUsed is 0 while the ticket is unused.
    double dateCreated = 0;
    double dateUsed = 0;
    QString dateCreatedString;
    QString dateUsedString;
    QString note;
    qint32 roomTypeID = 0;
    qint32 roomID = 0;

    virtual ~SatelliteTicketPlayerModel() = default;

    // Three ids, the flag, two dates, an empty note and the room.
    static constexpr qsizetype MIN_BYTES = 4 * 4 + 2 * 8 + 4 + 2 * 4;

    static std::shared_ptr<SatelliteTicketPlayerModel> parse(WireReader& r);

    // The two date texts, from the dates.
    void doText();
};

} // namespace felt
