#pragma once

#include <QList>
#include <QString>

#include <memory>

namespace felt {

class WireReader;

// One bad-beat jackpot definition.
struct BadbeatJackpot {
    // Share types of a jackpot won (see SeatWon).
    static constexpr qint32 TYPE_WINNER = 0;
    static constexpr qint32 TYPE_LOSER = 1;
    static constexpr qint32 TYPE_TABLE_SHARE = 2;
    static constexpr qint32 TYPE_RESEED = 3;

    qint32 id = 0;
    QString bbjName;
    QString description;
    bool isLive = false;
    double dateCreated = 0;
    qint32 roomTypeID = 0;
    qint32 roomID = -1;
    // Shares in percent, as read.
    double loserPercentage = 0;
    double winnerPercentage = 0;
    double tableSharePercentage = 0;
    double reseedPercentage = 0;
    QString minCardsToWin;
    bool isRenew = false;
    QList<qint32> gameTypeIDs;
    double currentBBJAmount = 0;
    QString cardsToWin; // five two-character cards
    QString cardsToWinString; // the qualifying hand described

    // The fewest bytes one record takes on the wire (every text and list empty).
    static constexpr qsizetype MIN_BYTES = 4 + 4 + 4 + 4 + 8 + 4 + 4 + 4 * 8 + 4 + 4 + 4 + 8 + 4 + 4;

    static std::shared_ptr<BadbeatJackpot> parse(WireReader& r);
};

} // namespace felt
