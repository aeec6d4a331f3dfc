#pragma once

#include "wire/FrameWriter.h"

namespace felt {

// One wager line of a lottery draw, written by the client. The amount is in
// currency units; it is scaled to hundredths in the bytes only, so the record
// stays as it was built and can be written again.
struct SlotLotto_WagerModel {
    qint32 lineNumber = 0; // 1 to 5
    double wagerAmount = 0;

    SlotLotto_WagerModel() = default;
    SlotLotto_WagerModel(qint32 lineNumber, double wagerAmount)
        : lineNumber(lineNumber)
        , wagerAmount(wagerAmount)
    {
    }

    void write(WireWriter& w) const
    {
        w.writeInt(lineNumber);
        w.writeMoney(Money { wagerAmount });
    }
    static constexpr qsizetype length() { return WireWriter::INT + WireWriter::DOUBLE; }
};

} // namespace felt
