#pragma once

#include <QString>

#include <memory>

namespace felt {

class WireReader;

// One line of one lottery draw.
struct SlotLotto_LineModel {
    qint32 id = 0;
    qint32 slotLottoHandID = 0;
    double wagerAmount = 0;
    QString cards;
    QString handValueID_matchCardsID; // key of the match result
    QString handValueID_handBonusID; // key of the hand bonus
    double wonAmount_matchCards = 0;
    double wonAmount_handBonus = 0;
    QString handWon_matchCards; // the cards that made the match win
    QString handWon_handBonus;
    qint32 lineNumber = 0; // 1 to 5

    double net() const { return wonAmount_matchCards + wonAmount_handBonus - wagerAmount; }
    // "#3 " and then each win: its key, the amount and a blank.
    QString toString() const;

    static constexpr qsizetype MIN_BYTES = 4 + 4 + 8 + 3 * 4 + 2 * 8 + 2 * 4 + 4;
    static std::shared_ptr<SlotLotto_LineModel> parse(WireReader& r);
};

} // namespace felt
