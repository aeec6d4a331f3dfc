/*
 * Holds the points for one placement and moves the pair between memory and the wire. parse and
 * write use the same order, placement then points, so a written record reads back unchanged.
 */
#pragma once

#include "wire/FrameWriter.h"
#include "wire/WireReader.h"

#include <QString>

#include <memory>

namespace felt {

// League points awarded for one placement.
struct PointsPerPlacementModel {
    static constexpr qsizetype WIRE_BYTES = 2 * WireReader::INT;

    qint32 placement = 0;
    qint32 points = 0;

    static std::shared_ptr<PointsPerPlacementModel> parse(WireReader& r)
    {
        auto m = std::make_shared<PointsPerPlacementModel>();
        m->placement = r.readInt();
        m->points = r.readInt();
        return m;
    }

    void write(WireWriter& w) const
    {
        w.writeInt(placement);
        w.writeInt(points);
    }
    // Fixed, as the record holds no text; it must match what write puts out.
    qsizetype length() const { return WIRE_BYTES; }

    // "1=100"; the forms join these with ", ".
    QString toUIString() const { return QString::number(placement) + QLatin1Char('=') + QString::number(points); }
};

} // namespace felt
