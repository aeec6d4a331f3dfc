/*
 * Reads the winning hand and the single shares that BBJResultModel::parse asks for, and builds a
 * share's hand label. Fields carry no tags on the wire, so the order of the reads is the format:
 * moving or dropping one shifts all that follow.
 */
#include "bbj/BBJResultModel.h"

#include "Loc.h"

namespace felt {

std::shared_ptr<BBJWonModel> BBJWonModel::parse(WireReader& r)
{
    auto m = std::make_shared<BBJWonModel>();
    m->id = r.readInt();
    m->bbjID = r.readInt();
    m->dateWon = r.readDouble();
    m->gameTypeID = r.readInt();
    m->handNumber = r.readDouble();
    m->winningHandValue = r.readInt();
    m->losingHandValue = r.readInt();
    m->winningCards = r.readString(TextKind::Code);
    m->losingCards = r.readString(TextKind::Code);
    m->communityCards = r.readString(TextKind::Code);
    m->winningBest5Cards = r.readString(TextKind::Code);
    m->losingBest5Cards = r.readString(TextKind::Code);
    m->winningHandString = r.readString(TextKind::Line);
    m->losingHandString = r.readString(TextKind::Line);
    return m;
}

// A new field here must also be counted in MIN_WIRE_BYTES, which is handed to readList: six
// numbers and six texts make its 12 INT, and percentage and amountWon its two doubles.
std::shared_ptr<BBJWinnerModel> BBJWinnerModel::parse(WireReader& r)
{
    auto m = std::make_shared<BBJWinnerModel>();
    m->id = r.readInt();
    m->bbjID = r.readInt();
    m->bbj_wonID = r.readInt();
    m->playerID = r.readInt();
    m->type = r.readInt();
    m->percentage = r.readDouble();
    m->amountWon = r.readUnsignedMoney();
    m->handValue = r.readInt();
    m->playerCards = r.readString(TextKind::Code);
    m->best5Cards = r.readString(TextKind::Code);
    m->handString = r.readString(TextKind::Line);
    m->handStringWithoutA = r.readString(TextKind::Line);
    m->nickname = r.readString(TextKind::Name);
    m->avatar = r.readString(TextKind::Address);
    return m;
}

QString BBJWinnerModel::handLabelFunction(const BBJWinnerModel& m)
{
    if (m.playerCards.isEmpty())
        return QString();
    // "Full House" with cards "AhAd" gives "Full House (AhAd)".
    return m.handStringWithoutA + QStringLiteral(" (") + m.playerCards + QLatin1Char(')');
}

} // namespace felt
