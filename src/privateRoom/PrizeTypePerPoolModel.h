#pragma once

#include "wire/FrameWriter.h"
#include "wire/WireReader.h"

#include <QString>

#include <memory>

namespace felt {

// The share of a prize pool paid to one placement; the percentage travels as is.
struct PrizeTypePerPoolModel {
    static constexpr qsizetype WIRE_BYTES = WireReader::INT + WireReader::DOUBLE;

    qint32 placement = 0;
    double percentage = 0;
    // Set when read, never written: "1st", "12.5%".
    QString placementString;
    QString percentageString;

    static std::shared_ptr<PrizeTypePerPoolModel> parse(WireReader& r);

    void write(WireWriter& w) const
    {
        w.writeInt(placement);
        w.writeDouble(percentage);
    }
    qsizetype length() const { return WIRE_BYTES; }
};

} // namespace felt
