/*
 * Decodes the results of one finished or running tournament and prepares the texts shown with
 * them. The top-level parse reads the plain fields, then the entrance options and the entries
 * through their own parse functions, and last the league points if there are any. Only after the
 * whole message is read does it sort the entries and derive the display strings. Those strings are
 * computed once, so changing a field later leaves its text as it was.
 */
#include "models/TourneyDetailResultsModel.h"

#include "Loc.h"
#include "constants/GameConstants.h"
#include "util/Utils.h"

#include <QStringList>

#include <algorithm>

namespace felt {

std::shared_ptr<EntranceType_BuyinFee> EntranceType_BuyinFee::parse(WireReader& r)
{
    auto m = std::make_shared<EntranceType_BuyinFee>();
    m->t_entranceTypeRowID = r.readInt();
    m->currencyTypeID = r.readInt();
    m->buyIn = r.readUnsignedMoney();
    m->fee = r.readUnsignedMoney();
    // Needs the currency as well as both amounts, so it is built after all the reads.
    m->label = Utils::shownNumber(m->buyIn) + QStringLiteral(" + ") + Utils::shownNumber(m->fee) + QLatin1Char(' ')
        + GameConstants::getCurrencyIDString(m->currencyTypeID);
    return m;
}

std::shared_ptr<EntranceType_Freeroll> EntranceType_Freeroll::parse(WireReader& r)
{
    auto m = std::make_shared<EntranceType_Freeroll>();
    // The row id is the whole record on the wire; the label is the same for every freeroll.
    m->t_entranceTypeRowID = r.readInt();
    m->label = Loc(QStringLiteral("Freeroll"));
    return m;
}

std::shared_ptr<TourneyEntryPrizeWon> TourneyEntryPrizeWon::parse(WireReader& r)
{
    auto m = std::make_shared<TourneyEntryPrizeWon>();
    // The reads match the eight words of MIN_WIRE_BYTES: three ids, two texts, two lists and the
    // placement, where an empty text or list still takes its length word.
    m->entryID = r.readInt();
    m->tournamentID = r.readInt();
    m->playerID = r.readInt();
    m->nickname = r.readString(TextKind::Name);
    m->avatar = r.readString(TextKind::Address);
    m->prizewon_percentageofpool = readPrizesWonFromPool(r);
    m->prizewon_satelliteticket = readPrizesWonTickets(r);
    m->placement = r.readInt();
    // Combines both kinds of prize, so it has to follow both lists.
    m->prizesWonString = prizesWonText(m->prizewon_percentageofpool, m->prizewon_satelliteticket);
    return m;
}

int TourneyDetailResultsModel::sortResultsByPlacement(const TourneyEntryPrizeWon& a, const TourneyEntryPrizeWon& b)
{
    // Compares instead of subtracting, which could overflow for placements far apart.
    if (a.placement < b.placement)
        return -1;
    return a.placement > b.placement ? 1 : 0;
}

std::shared_ptr<TourneyDetailResultsModel> TourneyDetailResultsModel::parse(WireReader& r)
{
    auto m = std::make_shared<TourneyDetailResultsModel>();
    m->roomTypeID = r.readInt();
    m->roomID = r.readInt();
    m->tournamentID = r.readInt();
    m->tournamentTypeID = r.readInt();
    m->gameTypeID = r.readInt();
    m->tournamentState = r.readInt();
    m->entrants = r.readInt();
    m->entries = r.readInt();
    m->startedDateTime = r.readDouble();
    m->finishedDateTime = r.readDouble();
    m->guaranteedPrizePool = r.readUnsignedMoney();
    m->prizePool = r.readUnsignedMoney();
    m->name = r.readString(TextKind::Title);
    m->desc = r.readString(TextKind::Message);
    m->offlineBuyinAmount = r.readString(TextKind::Line);
    // The list reader is given the least number of bytes one element can take. That constant must
    // not exceed the shortest valid element, so adjust it when an element's layout changes.
    m->entranceType_Satellite = r.readList(EntranceType_Satellite::MIN_WIRE_BYTES,
                                           [](WireReader& r) { return EntranceType_Satellite::parse(r); });
    m->entranceType_BuyinFee = r.readList(EntranceType_BuyinFee::MIN_WIRE_BYTES,
                                          [](WireReader& r) { return EntranceType_BuyinFee::parse(r); });
    m->entranceType_Freeroll = r.readList(EntranceType_Freeroll::MIN_WIRE_BYTES,
                                          [](WireReader& r) { return EntranceType_Freeroll::parse(r); });
    m->resultsEntries = r.readList(TourneyEntryPrizeWon::MIN_WIRE_BYTES,
                                   [](WireReader& r) { return TourneyEntryPrizeWon::parse(r); });
    m->isRanked = r.readBool();
    // For an unranked tournament the pointer stays null, so check it or isRanked before use.
    if (m->isRanked)
        m->leaguePointsModel = LeaguePointsModel::parse(r);

    // Being stable, the sort keeps tied entries in the order they were sent: placements 2, 1, 1
    // become 1, 1, 2 with the two firsts unswapped. Testing for below 0 turns the three-way result
    // into the strict order the sort requires.
    std::stable_sort(m->resultsEntries.begin(), m->resultsEntries.end(),
                     [](const auto& a, const auto& b) { return sortResultsByPlacement(*a, *b) < 0; });

    // Buy-ins come before freerolls whatever their row ids. With neither present the joined text
    // is empty.
    QStringList labels;
    for (const auto& e : m->entranceType_BuyinFee)
        labels.append(e->label);
    for (const auto& e : m->entranceType_Freeroll)
        labels.append(e->label);
    m->entranceTypeString = labels.join(QStringLiteral(", "));

    m->tournamentTypeString = GameConstants::getTournamentTypeStringLowerCase(m->tournamentTypeID);
    m->gameStructureString = GameConstants::getGameStructureString_usingGameTypeID(m->gameTypeID);
    m->tournamentStateString = GameConstants::getTournamentStateString3(m->tournamentState);
    m->startedDateTimeString = Utils::getLocaleDateString(m->startedDateTime);
    m->finishedDateTimeString = Utils::getLocaleDateString(m->finishedDateTime);
    return m;
}

} // namespace felt
