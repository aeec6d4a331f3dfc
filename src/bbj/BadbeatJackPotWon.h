#pragma once

#include "bbj/BadbeatJackpot.h"
#include "bbj/SeatWon.h"

#include <QList>
#include <QString>

#include <memory>

namespace felt {

class WireReader;

// One jackpot hit: the two hands and every share paid.
struct BadbeatJackPotWon {
    qint32 id = 0;
    qint32 winningHandValue = 0;
    qint32 losingHandValue = 0;
    QString winningCards;
    QString losingCards;
    QString winningBest5Cards;
    QString losingBest5Cards;
    QString winningHandString;
    QString losingHandString;
    QList<std::shared_ptr<SeatWon>> seatsWon; // wire order
    std::shared_ptr<BadbeatJackpot> bbjModel; // always present

    // The fewest bytes one record takes on the wire (every text and list empty).
    static constexpr qsizetype MIN_BYTES = 3 * 4 + 6 * 4 + 4 + BadbeatJackpot::MIN_BYTES;

    static std::shared_ptr<BadbeatJackPotWon> parse(WireReader& r);
};

} // namespace felt
