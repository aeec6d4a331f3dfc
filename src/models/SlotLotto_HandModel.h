/*
 * Holds one lottery draw as read from the wire, with its date also kept as text.
 */
#pragma once

#include <QString>

#include <memory>

namespace felt {

class WireReader;

// One draw in a lottery report.
struct SlotLotto_HandModel {
    qint32 id = 0;
    double startDate = 0;
    qint32 slotLottoGameID = 0;
    qint32 playerID = 0;
    QString nickname;
    QString matchCards;

    // Not on the wire: parse makes it from startDate.
    QString startDateString;

    // Comes to 28, with 4 for each empty text.
    static constexpr qsizetype MIN_BYTES = 4 + 8 + 4 + 4 + 4 + 4;
    static std::shared_ptr<SlotLotto_HandModel> parse(WireReader& r);
};

} // namespace felt
