/*
 * Reads a member's rake detail: three ids, then the ring-game sessions, then the tournament
 * entries, each entry carrying two nested prize lists. The entry parser settles the final
 * placement while it reads the prizes and builds the display texts last, once the ids and lists
 * they depend on are filled.
 */
#include "privateRoom/RakeDetailPlayerModel.h"

#include "constants/GameConstants.h"

namespace felt {

std::shared_ptr<PlayerTourneyEntryPlacementModel> PlayerTourneyEntryPlacementModel::parse(WireReader& r)
{
    auto m = std::make_shared<PlayerTourneyEntryPlacementModel>();
    m->placement = r.readInt();
    m->entryID = r.readInt();
    m->tournamentID = r.readInt();
    m->tournamentTypeID = r.readInt();
    m->gameTypeID = r.readInt();
    m->tournamentState = r.readInt();
    m->name = r.readString(TextKind::Title);
    m->prizewon_percentageofpool = readPrizesWonFromPool(r);
    // Overrides the placement read above. An entry sent with placement 5, a pool prize for place 3
    // and a ticket for place 2 goes from 5 to 3 to 2. With both lists empty the 5 stays.
    for (const auto& p : m->prizewon_percentageofpool)
        m->placement = p->prizePlacement;
    m->prizewon_satelliteticket = readPrizesWonTickets(r);
    for (const auto& t : m->prizewon_satelliteticket)
        m->placement = t->prizePlacement;

    // Joins the labels the prize parsers have already made, so both lists must be complete here.
    m->prizesWonString = prizesWonText(m->prizewon_percentageofpool, m->prizewon_satelliteticket);
    m->tournamentTypeString = GameConstants::getTournamentTypeStringLowerCase(m->tournamentTypeID);
    m->gameStructureString = GameConstants::getGameStructureSmallerString(m->gameTypeID);
    m->tournamentStateString = GameConstants::getTournamentStateString3(m->tournamentState);
    return m;
}

std::shared_ptr<RakeDetailPlayerModel> RakeDetailPlayerModel::parse(WireReader& r)
{
    auto m = std::make_shared<RakeDetailPlayerModel>();
    m->roomTypeID = r.readInt();
    m->roomID = r.readInt();
    m->playerID = r.readInt();
    m->ringGameSessions = r.readList(RingGamePlayLogModel::MIN_WIRE_BYTES,
                                     [](WireReader& r) { return RingGamePlayLogModel::parse(r); });
    m->tourneys = r.readList(PlayerTourneyEntryPlacementModel::MIN_WIRE_BYTES,
                             [](WireReader& r) { return PlayerTourneyEntryPlacementModel::parse(r); });
    return m;
}

} // namespace felt
