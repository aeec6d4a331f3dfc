/*
 * Reads the two kinds of prize an entry can win and gives each a label at once, so that
 * prizesWonText only has to join ready texts. The two records share their first five fields and
 * part ways at the sixth, so their parsers can't be swapped.
 */
#include "privateRoom/PrizeWonModels.h"

#include "Loc.h"
#include "util/Utils.h"

#include <QStringList>

namespace felt {

std::shared_ptr<PrizeWon_PercentageOfPool> PrizeWon_PercentageOfPool::parse(WireReader& r)
{
    auto m = std::make_shared<PrizeWon_PercentageOfPool>();
    m->id = r.readInt();
    m->tournamentID = r.readInt();
    m->playerID = r.readInt();
    m->entryID = r.readInt();
    m->prizePlacement = r.readInt();
    m->currencyTypeID = r.readInt();
    m->percentageWon = r.readDouble();
    m->amountWon = r.readUnsignedMoney();
    // Built from the amount alone; percentageWon does not appear in the text.
    m->label = Utils::formatChipsFIXED(m->amountWon, true);
    return m;
}

std::shared_ptr<PrizeWon_SatelliteTicket> PrizeWon_SatelliteTicket::parse(WireReader& r)
{
    auto m = std::make_shared<PrizeWon_SatelliteTicket>();
    m->id = r.readInt();
    m->tournamentID = r.readInt();
    m->playerID = r.readInt();
    m->entryID = r.readInt();
    m->prizePlacement = r.readInt();
    m->satelliteTicketID = r.readInt();
    m->label = LocArg(QStringLiteral("PrizeWon_SatelliteTicket"), {QString::number(m->satelliteTicketID)});
    return m;
}

// Pool labels A and B with ticket label C give "A, B, C", and two empty lists give an empty
// string. The pointers are followed without a check, so neither list may hold a null.
QString prizesWonText(const QList<std::shared_ptr<PrizeWon_PercentageOfPool>>& pool,
                      const QList<std::shared_ptr<PrizeWon_SatelliteTicket>>& tickets)
{
    QStringList labels;
    labels.reserve(pool.size() + tickets.size());
    for (const auto& p : pool)
        labels.append(p->label);
    for (const auto& t : tickets)
        labels.append(t->label);
    return labels.join(QStringLiteral(", "));
}

} // namespace felt
