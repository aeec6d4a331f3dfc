/*
 * Makes one seat's share of a jackpot, either read from the wire or built from given values. Both
 * ways end in fillTexts, which derives the display texts from the raw fields, so the two kinds of
 * seat show alike.
 */
#include "bbj/SeatWon.h"

#include "Loc.h"
#include "bbj/BadbeatJackpot.h"
#include "wire/WireReader.h"
#include "util/Utils.h"

namespace felt {

QString SeatWon::typeLabel(qint32 type)
{
    switch (type) {
    case BadbeatJackpot::TYPE_WINNER:
        return Loc(QStringLiteral("BBJ_TYPE_WINNER"));
    case BadbeatJackpot::TYPE_LOSER:
        return Loc(QStringLiteral("BBJ_TYPE_LOSER"));
    case BadbeatJackpot::TYPE_TABLE_SHARE:
        return Loc(QStringLiteral("BBJ_TYPE_TABLE_SHARE"));
    case BadbeatJackpot::TYPE_RESEED:
        return Loc(QStringLiteral("BBJ_TYPE_RESEED"));
    default:
        return QString();
    }
}

// The five texts, two ints and one amount read here make up the 36 bytes of MIN_BYTES, which
// BadbeatJackPotWon passes to readList; keep the two in step.
std::shared_ptr<SeatWon> SeatWon::parse(WireReader& r)
{
    auto m = std::make_shared<SeatWon>();
    m->nickname = r.readString(TextKind::Name);
    m->type = r.readInt();
    m->amount = r.readUnsignedMoney();
    m->playerCards = r.readString(TextKind::Code);
    m->best5Cards = r.readString(TextKind::Code);
    m->handString = r.readString(TextKind::Line);
    m->handStringWithoutA = r.readString(TextKind::Line);
    m->handValue = r.readInt();
    // Must come after the reads, since the texts need type, amount, cards and hand.
    m->fillTexts();
    return m;
}

std::shared_ptr<SeatWon> SeatWon::create(const QString& nickname, qint32 type, double amount,
                                         const QString& playerCards, const QString& best5Cards,
                                         const QString& handString, const QString& handStringWithoutA,
                                         qint32 handValue)
{
    auto m = std::make_shared<SeatWon>();
    m->nickname = nickname;
    m->type = type;
    m->amount = amount;
    m->playerCards = playerCards;
    m->best5Cards = best5Cards;
    m->handString = handString;
    m->handStringWithoutA = handStringWithoutA;
    m->handValue = handValue;
    m->fillTexts();
    return m;
}

// The texts are copies and don't follow the fields: call this again after changing type, amount,
// playerCards or handStringWithoutA.
void SeatWon::fillTexts()
{
    typeString = typeLabel(type);
    // Cleared first so that a seat refilled without cards doesn't keep its former label.
    handLabelString.clear();
    if (!playerCards.isEmpty())
        handLabelString = handStringWithoutA + QStringLiteral(" (") + playerCards + QLatin1Char(')');
    amountString = Utils::formatChipsFIXED(amount, true);
}

} // namespace felt
