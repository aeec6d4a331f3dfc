#pragma once

#include "wire/WireReader.h"

#include <QString>

#include <memory>

namespace felt {

// One kind of room that may be created, with its gold prices.
struct PrivateRoomTemplate {
    static constexpr qsizetype MIN_WIRE_BYTES = 3 * WireReader::INT + 5 * WireReader::DOUBLE + WireReader::INT;

    qint32 id = 0;
    qint32 roomTypeID = 0;
    QString name;
    double gold_createRoom = 0;
    double gold_joinRoom = 0;
    double gold_ringGameHand = 0;
    double gold_joinTourney = 0;
    // The room's life time in milliseconds.
    double timeUntilExpires = 0;
    QString timeUntilExpiresString;
    bool isCanRake = false;

    static std::shared_ptr<PrivateRoomTemplate> parse(WireReader& r);
};

} // namespace felt
