#include "bbj/SeatWon.h"

#include "Loc.h"
#include "bbj/BadbeatJackpot.h"
#include "network/WireReader.h"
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

std::shared_ptr<SeatWon> SeatWon::parse(WireReader& r)
{
    auto m = std::make_shared<SeatWon>();
    m->nickname = r.readString();
    m->type = r.readInt();
    m->amount = r.readMoney();
    m->playerCards = r.readString();
    m->best5Cards = r.readString();
    m->handString = r.readString();
    m->handStringWithoutA = r.readString();
    m->handValue = r.readInt();

    m->typeString = typeLabel(m->type);
    if (!m->playerCards.isEmpty())
        m->handLabelString = m->handStringWithoutA + QStringLiteral(" (") + m->playerCards + QLatin1Char(')');
    m->amountString = Utils::formatChipsFIXED(m->amount, true);
    return m;
}

} // namespace felt
