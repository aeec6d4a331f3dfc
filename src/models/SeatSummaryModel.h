#pragma once

#include <QString>

#include <memory>

namespace felt {

class WireReader;

// One seated player in the detail of a ring table.
struct SeatSummaryModel {
    qint32 seatID = -1;
    QString nickname;
    QString avatar;
    double chips = 0;

    static constexpr qsizetype MIN_BYTES = 4 + 4 + 4 + 8;
    static std::shared_ptr<SeatSummaryModel> parse(WireReader& r);
};

} // namespace felt
