#pragma once

#include <QString>

#include <memory>

namespace felt {

class WireReader;

// One seat's share of a jackpot won.
struct SeatWon {
    QString nickname;
    qint32 type = 0; // a share type of BadbeatJackpot
    double amount = 0;
    QString playerCards; // empty for a seat without cards
    QString best5Cards;
    QString handString;
    QString handStringWithoutA;
    qint32 handValue = 0;

    QString typeString;
    QString handLabelString;
    QString amountString;

    // The fewest bytes one record takes on the wire (every text and list empty).
    static constexpr qsizetype MIN_BYTES = 5 * 4 + 2 * 4 + 8;

    static std::shared_ptr<SeatWon> parse(WireReader& r);
    // A seat built from its values, with the same display texts a read one gets.
    static std::shared_ptr<SeatWon> create(const QString& nickname, qint32 type, double amount,
                                           const QString& playerCards, const QString& best5Cards,
                                           const QString& handString, const QString& handStringWithoutA,
                                           qint32 handValue);
    // The label of a share type; empty for a type not listed.
    static QString typeLabel(qint32 type);
    // The display texts from the values.
    void fillTexts();
};

} // namespace felt
