/*
 * Decodes the league records from the wire, each parse filling a new shared object. The reader
 * moves forward with every read, so the order of the calls is the message layout: swapping, adding
 * or dropping one shifts all that follows. Texts for display are built here from the decoded
 * numbers and are not part of the message.
 */
#include "privateRoom/LeagueModels.h"

#include "util/Utils.h"

namespace felt {

std::shared_ptr<LeagueLeaderboard_GeneralModel> LeagueLeaderboard_GeneralModel::parse(WireReader& r)
{
    auto m = std::make_shared<LeagueLeaderboard_GeneralModel>();
    m->id = r.readInt();
    m->roomID = r.readInt();
    m->playerID = r.readInt();
    m->points = r.readInt();
    m->nickname = r.readString(TextKind::Name);
    m->rank = r.readInt();
    m->notes = r.readInt();
    return m;
}

// The header's MIN_WIRE_BYTES counts four ints, one INT for the nickname and the double for the
// chips; a changed read here needs that sum changed too.
std::shared_ptr<LeagueLeaderboard_RingGameModel> LeagueLeaderboard_RingGameModel::parse(WireReader& r)
{
    auto m = std::make_shared<LeagueLeaderboard_RingGameModel>();
    m->id = r.readInt();
    m->roomID = r.readInt();
    m->playerID = r.readInt();
    m->chips = r.readMoney();
    m->chipsString = Utils::formatChipsFIXED(m->chips, true);
    m->nickname = r.readString(TextKind::Name);
    m->rank = r.readInt();
    return m;
}

std::shared_ptr<LeagueManuallyAddedPointsModel> LeagueManuallyAddedPointsModel::parse(WireReader& r)
{
    auto m = std::make_shared<LeagueManuallyAddedPointsModel>();
    m->id = r.readInt();
    m->roomID = r.readInt();
    m->playerID = r.readInt();
    m->points = r.readInt();
    m->dateAdded = r.readDouble();
    m->note = r.readString(TextKind::Line);
    m->nickname = r.readString(TextKind::Name);
    // Derived from dateAdded, so it must come after that read.
    m->dateAddedString = Utils::getLocaleDateString(m->dateAdded);
    return m;
}

// With an empty schedule the message still holds two ints, the knockout points and the list's own,
// which is the minimum the header states.
std::shared_ptr<LeaguePointsModel> LeaguePointsModel::parse(WireReader& r)
{
    auto m = std::make_shared<LeaguePointsModel>();
    m->knockoutPoints = r.readInt();
    m->pointsPerPlacement = r.readList(PointsPerPlacementModel::WIRE_BYTES,
                                       [](WireReader& r) { return PointsPerPlacementModel::parse(r); });
    return m;
}

std::shared_ptr<LeaguePayoutModel> LeaguePayoutModel::parse(WireReader& r)
{
    auto m = std::make_shared<LeaguePayoutModel>();
    m->placement = r.readInt();
    m->playerID = r.readInt();
    m->points = r.readInt();
    m->amountWon = r.readMoney();
    m->nickname = r.readString(TextKind::Name);
    m->amountWonString = Utils::formatChipsFIXED(m->amountWon, true);
    // Takes no bytes from the reader; it needs only the placement read first.
    m->placementString = Utils::getPlacementString(m->placement);
    return m;
}

} // namespace felt
