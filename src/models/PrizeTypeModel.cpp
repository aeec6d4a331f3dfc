/*
 * Decodes one scheduled prize from the wire, gives it a short lobby text, and totals satellite
 * tickets over a list of placements. Parsing reads the type id first, then the fields of that
 * type. The label comes last because it is computed from those fields.
 */
#include "models/PrizeTypeModel.h"

#include "Loc.h"
#include "models/PrizesForPlacementModel.h"
#include "models/TournamentTexts.h"
#include "wire/WireReader.h"
#include "util/Utils.h"

#include <algorithm>

namespace felt {

using tourneytext::num;

std::shared_ptr<PrizeTypeModel> PrizeTypeModel::parse(WireReader& r)
{
    auto m = std::make_shared<PrizeTypeModel>();
    m->prizeTypeID = r.readInt();
    switch (m->prizeTypeID) {
    case Type_PCT_OF_POOL:
        m->percentageOfPool = r.readDouble();
        m->guaranteedPrizePool = r.readUnsignedMoney();
        m->prizePool = r.readUnsignedMoney();
        m->currencyTypeID = r.readInt();
        break;
    case Type_SATELLITE_TICKET:
        m->satelliteTicketID = r.readInt();
        m->numberAwarded = r.readInt();
        break;
    case Type_ITEM:
        m->itemID = r.readInt();
        break;
    case Type_NONE:
        break;
    default:
        throw DecodeError("unknown prize type");
    }
    m->doLabel();
    return m;
}

void PrizeTypeModel::doLabel()
{
    switch (prizeTypeID) {
    case Type_PCT_OF_POOL: {
        // The larger of the guarantee and the actual pool counts. With a guarantee of 1000, a pool
        // of 800 and 25 percent, the amount is 1000 * 25 / 100 = 250.
        const double pool = std::max(guaranteedPrizePool, prizePool);
        const double amount = pool * percentageOfPool / 100;
        const QString pct = QLatin1Char('(') + num(percentageOfPool) + QStringLiteral("%)");
        // When the amount is zero, the bracketed percentage stands alone.
        lobbyGridLabel = amount > 0 ? Utils::fixedText(amount, 2) + QLatin1Char(' ') + pct : pct;
        break;
    }
    case Type_SATELLITE_TICKET:
        lobbyGridLabel = tourneytext::satelliteTicketsLabel(satelliteTicketID, numberAwarded);
        break;
    case Type_NONE:
        lobbyGridLabel = QStringLiteral("n/a");
        break;
    // Items end up here with an empty label; parse() throws on an unknown type before it calls
    // this method.
    default:
        lobbyGridLabel.clear();
    }
}

QList<QPair<qint32, qint32>>
PrizeTypeModel::getNumberOfSatelliteTickets(const QList<std::shared_ptr<PrizesForPlacementModel>>& placements)
{
    QList<QPair<qint32, qint32>> result;
    for (const auto& placement : placements) {
        if (!placement)
            continue;
        for (const auto& prize : placement->prizes) {
            if (!prize || prize->prizeTypeID != Type_SATELLITE_TICKET)
                continue;
            // The linear search keeps first-seen order: awards of ticket 7 twice, ticket 9 once
            // and ticket 7 three times give (7, 5), (9, 1).
            auto it = std::find_if(result.begin(), result.end(),
                                   [&](const auto& e) { return e.first == prize->satelliteTicketID; });
            if (it != result.end())
                it->second += prize->numberAwarded;
            else
                result.append({prize->satelliteTicketID, prize->numberAwarded});
        }
    }
    return result;
}

} // namespace felt
