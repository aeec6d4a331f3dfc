/*
 * Builds a room's summary and the lines of its rake report from the wire.
 * PrivateRoomReportingModel::parse reads the totals and then four lists, handing the same reader
 * to each element's own parse, so jackpots, ring games, tournaments and payouts are consumed one
 * after another. Ids and amounts are turned into display texts on the way, and joinWinners makes
 * the winners' text for jackpots and tournaments.
 */
#include "privateRoom/PrivateRoomReportingModel.h"

#include "Loc.h"
#include "constants/GameConstants.h"
#include "util/Utils.h"

namespace felt {

namespace {

// Works for a type with a nickname member; the entries must not be null. Two winners A and B give
// "A, B", a single one just "A".
template <class Winner>
QString joinWinners(const QList<std::shared_ptr<Winner>>& winners)
{
    // Joining no names would give an empty text, hence the separate word.
    if (winners.isEmpty())
        return Loc(QStringLiteral("None"));
    QStringList names;
    names.reserve(winners.size());
    for (const auto& w : winners)
        names.append(w->nickname);
    return names.join(QStringLiteral(", "));
}

} // namespace

std::shared_ptr<BBJListModel> BBJListModel::parse(WireReader& r)
{
    auto m = std::make_shared<BBJListModel>();
    m->id = r.readInt();
    m->amount = r.readMoney();
    m->name = r.readString(TextKind::Title);
    // Takes nothing from the reader, so its place among the reads does not matter; winnersString
    // below must wait until the list is read.
    m->amountString = Utils::formatChipsFIXED(m->amount, true);
    m->winners = r.readList(BBJWinner::MIN_WIRE_BYTES, [](WireReader& r) { return BBJWinner::parse(r); });
    m->winnersString = joinWinners(m->winners);
    return m;
}

std::shared_ptr<RingGameListModel> RingGameListModel::parse(WireReader& r)
{
    auto m = std::make_shared<RingGameListModel>();
    m->gameTypeID = r.readInt();
    m->numHandsPlayed = r.readInt();
    // All three texts come from gameTypeID; numHandsPlayed stays a plain number.
    m->gameTypeString = GameConstants::getGameTypeString(m->gameTypeID);
    m->gameStructureString = GameConstants::getGameStructureString_usingGameTypeID(m->gameTypeID);
    m->gameStructureSmallerString = GameConstants::getGameStructureSmallerString(m->gameTypeID);
    return m;
}

std::shared_ptr<TourneyListModel> TourneyListModel::parse(WireReader& r)
{
    auto m = std::make_shared<TourneyListModel>();
    m->id = r.readInt();
    m->tournamentTypeID = r.readInt();
    m->gameTypeID = r.readInt();
    m->name = r.readString(TextKind::Title);
    m->winners = r.readList(TourneyWinner::MIN_WIRE_BYTES, [](WireReader& r) { return TourneyWinner::parse(r); });
    // The state and the ranked flag lie behind the winners on the wire, so they can be reached
    // only once the whole list has been taken.
    m->tournamentState = r.readInt();
    m->isRanked = r.readBool();
    m->winnersString = joinWinners(m->winners);
    m->tournamentTypeString = GameConstants::getTournamentTypeStringLowerCase(m->tournamentTypeID);
    m->gameStructureString = GameConstants::getGameStructureSmallerString(m->gameTypeID);
    m->tournamentStateString = GameConstants::getTournamentStateString3(m->tournamentState);
    return m;
}

std::shared_ptr<PrivateRoomReportingModel> PrivateRoomReportingModel::parse(WireReader& r)
{
    auto m = std::make_shared<PrivateRoomReportingModel>();
    m->privateRoomID = r.readInt();
    m->isHost = r.readBool();
    m->players = r.readInt();
    m->chipsAdded = r.readMoney();
    m->chipsRemaining = r.readMoney();
    m->rakeEarned = r.readMoney();
    m->chipsAddedString = Utils::formatChipsFIXED(m->chipsAdded, true);
    m->chipsRemainingString = Utils::formatChipsFIXED(m->chipsRemaining, true);
    m->rakeEarnedString = Utils::formatChipsFIXED(m->rakeEarned, true);
    // No tag is read to tell the lists apart, so their order alone decides which type each one is
    // parsed as. An empty list still has to be read to reach the next.
    m->bbjs = r.readList(BBJListModel::MIN_WIRE_BYTES, [](WireReader& r) { return BBJListModel::parse(r); });
    m->ringGameStats = r.readList(RingGameListModel::MIN_WIRE_BYTES,
                                  [](WireReader& r) { return RingGameListModel::parse(r); });
    m->tourneyStats = r.readList(TourneyListModel::MIN_WIRE_BYTES,
                                 [](WireReader& r) { return TourneyListModel::parse(r); });
    m->payoutList = r.readList(LeaguePayoutModel::MIN_WIRE_BYTES,
                               [](WireReader& r) { return LeaguePayoutModel::parse(r); });
    return m;
}

std::shared_ptr<RakeDayLogModel> RakeDayLogModel::parse(WireReader& r)
{
    auto m = std::make_shared<RakeDayLogModel>();
    m->gameTypeID = r.readInt();
    m->tournamentTypeID = r.readInt();
    m->rake = r.readMoney();
    // Both ids are turned into text for each line, whichever kind of game the rake came from.
    m->gameTypeString = GameConstants::getGameTypeString(m->gameTypeID);
    m->tournamentTypeString = GameConstants::getTournamentTypeStringLowerCase(m->tournamentTypeID);
    return m;
}

} // namespace felt
