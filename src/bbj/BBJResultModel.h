#pragma once

#include "wire/WireReader.h"

#include <QList>
#include <QString>

#include <memory>

namespace felt {

struct BadbeatJackpot;

// The hand that won a jackpot. Card texts are stored as the server sends them.
struct BBJWonModel {
    static constexpr qsizetype MIN_WIRE_BYTES = 12 * WireReader::INT + 2 * WireReader::DOUBLE;

    qint32 id = 0;
    qint32 bbjID = 0;
    double dateWon = 0;
    qint32 gameTypeID = 0;
    double handNumber = 0;
    qint32 winningHandValue = 0;
    qint32 losingHandValue = 0;
    QString winningCards;
    QString losingCards;
    QString communityCards;
    QString winningBest5Cards;
    QString losingBest5Cards;
    QString winningHandString;
    QString losingHandString;

    static std::shared_ptr<BBJWonModel> parse(WireReader& r);
};

// One player's share of a jackpot won.
struct BBJWinnerModel {
    static constexpr qsizetype MIN_WIRE_BYTES = 12 * WireReader::INT + 2 * WireReader::DOUBLE;

    qint32 id = 0;
    qint32 bbjID = 0;
    qint32 bbj_wonID = 0;
    qint32 playerID = 0;
    qint32 type = 0;
    double percentage = 0;
    double amountWon = 0;
    qint32 handValue = 0;
    QString playerCards;
    QString best5Cards;
    QString handString;
    QString handStringWithoutA;
    QString nickname;
    QString avatar;

    static std::shared_ptr<BBJWinnerModel> parse(WireReader& r);

    // The share type's label; empty for a type without one.
    static QString typeLabelFunction(const BBJWinnerModel& m);
    // "<hand> (<cards>)", or empty when the player showed no cards.
    static QString handLabelFunction(const BBJWinnerModel& m);
};

// The state of one jackpot of a room; a win and its shares only when isWon.
struct BBJResultModel {
    std::shared_ptr<BadbeatJackpot> bbjModel;
    bool isWon = false;
    std::shared_ptr<BBJWonModel> bBJWonModel;
    QList<std::shared_ptr<BBJWinnerModel>> bBJWinnerModels;

    static std::shared_ptr<BBJResultModel> parse(WireReader& r);
};

} // namespace felt
