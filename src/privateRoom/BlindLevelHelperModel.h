/*
 * Holds one blind level and moves it to and from the wire as an int followed by four doubles;
 * parse, write and WIRE_BYTES describe the same layout and must change together.
 */
#pragma once

#include "wire/FrameWriter.h"
#include "wire/WireReader.h"

#include <memory>

namespace felt {

// One level of a tournament's blind schedule. Tournament chips and seconds: never scaled.
struct BlindLevelHelperModel {
    static constexpr qsizetype WIRE_BYTES = WireReader::INT + 4 * WireReader::DOUBLE;

    qint32 level = 0;
    double smallBlind = 0;
    double bigBlind = 0;
    double ante = 0;
    double seconds = 0;

    static std::shared_ptr<BlindLevelHelperModel> parse(WireReader& r)
    {
        auto m = std::make_shared<BlindLevelHelperModel>();
        // The reads consume the stream in order, so they must follow the sequence in write: level,
        // small blind, big blind, ante, seconds.
        m->level = r.readInt();
        m->smallBlind = r.readUnsignedMoneyAsSent();
        m->bigBlind = r.readUnsignedMoneyAsSent();
        m->ante = r.readUnsignedMoneyAsSent();
        m->seconds = r.readDouble();
        return m;
    }

    void write(WireWriter& w) const
    {
        w.writeInt(level);
        w.writeDouble(smallBlind);
        w.writeDouble(bigBlind);
        w.writeDouble(ante);
        w.writeDouble(seconds);
    }
    qsizetype length() const { return WIRE_BYTES; }
};

} // namespace felt
