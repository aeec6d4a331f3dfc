#pragma once

#include <QString>

#include <memory>

namespace felt {

class WireReader;

// One row of a lottery payout table.
struct SlotLotto_PayoutModel {
    qint32 id = 0;
    bool is5CardGame = false;
    QString slotLottoPrizeTier;
    QString handValue; // text key of the winning hand or match
    double payout = 0; // multiple of the wager, not scaled

    QString handValueLocalized;
    QString payoutString;

    static constexpr qsizetype MIN_BYTES = 4 + 4 + 4 + 4 + 8;
    static std::shared_ptr<SlotLotto_PayoutModel> parse(WireReader& r);
};

} // namespace felt
