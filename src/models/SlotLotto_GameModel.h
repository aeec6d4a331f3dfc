#pragma once

#include "constants/GameConstants.h"
#include "models/LazyTexts.h"

#include <QString>

#include <memory>

namespace felt {

class WireReader;

// One lottery game: a row of a room's lottery list and the game of an open lottery table.
struct SlotLotto_GameModel {
    qint32 tableID = -1; // the game's id
    qint32 roomTypeID = 0;
    qint32 roomID = -1;
    QString tableName;
    double dateCreated = 0;
    bool isVersusHost = false;
    qint32 hostPlayerID = 0;
    qint32 currencyID = 0;
    bool is5CardGame = false; // else three cards per line
    double minBet = 0;
    double maxBet = 0;
    QString slotLottoPrizeTier; // "TIER1", "TIER2" or "TIER3"

    // The display texts, made when first asked for and again after a language change.
    const QString& stakesText() const { return texts().stakesText; }
    const QString& currnecyString() const { return texts().currnecyString; }
    const QString& cardsNumString() const { return texts().cardsNumString; }
    bool hasTexts() const { return m_texts.made() != nullptr; }

    // The table identity of every lottery game: read-only.
    static constexpr qint32 gameTypeID = GameConstants::SLOT_LOTTO;
    static constexpr qint32 gameTourneyID = -1;

    // The display texts again, in the current language, when next asked for.
    void updateText() { m_texts.reset(); }

    static constexpr qsizetype MIN_BYTES = 3 * 4 + 4 + 8 + 4 * 4 + 2 * 8 + 4;
    static std::shared_ptr<SlotLotto_GameModel> parse(WireReader& r);

private:
    struct Texts {
        QString stakesText;
        QString currnecyString;
        QString cardsNumString;
    };
    const Texts& texts() const;
    LazyTexts<Texts> m_texts;
};

} // namespace felt
