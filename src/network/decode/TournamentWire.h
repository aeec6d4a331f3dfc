#pragma once

// Sub-layouts shared by the tournament lobby, registration and ticket messages.

#include "models/BountyResultModel.h"
#include "models/BountySharePlayerModel.h"
#include "models/BuddyPlayerPlacementModel.h"
#include "models/EntranceTypeAllowedModel.h"
#include "models/EntranceTypeModel.h"
#include "models/PlacementPaidModel.h"
#include "models/PlacementPaidTypeModel.h"
#include "models/PrizesForPlacementModel.h"
#include "models/RebuyAddonTypeModel.h"
#include "models/RowBlocks.h"
#include "models/T_TourneysWSatelliteTicketAsEntranceOrPrizeTypeModel.h"
#include "models/TableGridModel.h"
#include "wire/WireReader.h"

#include <QList>

#include <memory>
#include <optional>

namespace felt::decode {

// The blind level now and the next one, as the running lobby view and the table
// information reply carry them (level state to the time until the next level).
template <class Record>
void readLevels(WireReader& in, Record& r)
{
    r.levelState = in.readInt();
    r.level = in.readInt();
    r.ante = in.readUnsignedMoneyAsSent();
    r.smallBlind = in.readUnsignedMoneyAsSent();
    r.bigBlind = in.readUnsignedMoneyAsSent();
    r.isNextLevel = in.readBool();
    r.nextLevel = in.readInt();
    r.nextAnte = in.readUnsignedMoneyAsSent();
    r.nextSmallBlind = in.readUnsignedMoneyAsSent();
    r.nextBigBlind = in.readUnsignedMoneyAsSent();
    r.nextLevelTimeUntil = in.readDouble();
}

// Fewest wire bytes of one item of each list below.
inline constexpr qsizetype PLAYER_PLACEMENT_MIN = 4 + 4 + 4 + 4 + 4 + 8 + 4;
inline constexpr qsizetype PAID_PLACEMENT_MIN = 4 + 4 + 4 + 4 + 4 + 4;
inline constexpr qsizetype TABLE_GRID_MIN = 4 + 8 + 8 + 4;
inline constexpr qsizetype PRIZE_SCHEDULE_MIN = 5 * 4 + 4;
inline constexpr qsizetype BOUNTY_RESULT_MIN = 8 + 4 + 4 + 4;
inline constexpr qsizetype BOUNTY_SHARE_MIN = 8 + 4 + 4;
inline constexpr qsizetype TOURNEY_REF_MIN = 4 + 4 + 8 * 4 + 8 + 4 + 4;
inline constexpr qsizetype PLACEMENT_PRIZE_MIN = 4;
inline constexpr qsizetype REBUY_ADDON_MIN = 4;

// A count that was read as a field of its own, checked like a list count of Items.
template <class Item> qint32 checkedCount(WireReader& in, qint32 count, qsizetype minItemBytes)
{
    return in.checkCount(count, minItemBytes, WireReader::itemMemory<Item>());
}

// Player placement entries; rowNum counts from 0 in list order, made in blocks
// as a lobby list's rows are.
inline QList<std::shared_ptr<BuddyPlayerPlacementModel>> readPlayerPlacements(WireReader& in)
{
    const qint32 n = in.readCount(PLAYER_PLACEMENT_MIN, WireReader::itemMemory<std::shared_ptr<BuddyPlayerPlacementModel>>());
    QList<std::shared_ptr<BuddyPlayerPlacementModel>> players;
    players.reserve(n);
    RowBlocks blocks(n);
    for (qint32 i = 0; i < n; ++i) {
        const qint32 entryID = in.readInt();
        const qint32 playerID = in.readInt();
        CompactText nickname = in.readCompactString(TextKind::Name);
        auto avatar = in.readOptionalStringNonZero(TextKind::Address);
        const qint32 placement = in.readInt();
        const double chips = in.readUnsignedMoneyAsSent();
        const bool still = in.readBool();
        players.append(blocks.make<BuddyPlayerPlacementModel>(
            i, entryID, playerID, std::move(nickname), std::move(avatar), placement, chips, still));
    }
    return players;
}

inline QList<std::shared_ptr<PlacementPaidModel>> readPaidPlacements(WireReader& in)
{
    return in.readList(PAID_PLACEMENT_MIN, [](WireReader& in) {
        const qint32 placement = in.readInt();
        const qint32 entryID = in.readInt();
        const qint32 playerID = in.readInt();
        QString nickname = in.readString(TextKind::Name);
        auto avatar = in.readOptionalStringNonZero(TextKind::Address);
        auto prizes = in.readList(PLACEMENT_PRIZE_MIN, [](WireReader& in) { return PlacementPaidTypeModel::parse(in); });
        return std::make_shared<PlacementPaidModel>(placement, entryID, playerID, std::move(nickname),
            std::move(avatar), std::move(prizes));
    });
}

// Table grid entries, each given the identity of the message that carries it.
inline QList<std::shared_ptr<TableGridModel>> readTableGrid(WireReader& in, qint32 roomTypeID, qint32 roomID,
    qint32 gameTypeID, qint32 tournamentID)
{
    return in.readList(TABLE_GRID_MIN, [&](WireReader& in) {
        const qint32 tableID = in.readInt();
        const double largest = in.readUnsignedMoneyAsSent();
        const double smallest = in.readUnsignedMoneyAsSent();
        const qint32 numPlayers = in.readInt();
        return std::make_shared<TableGridModel>(roomTypeID, roomID, gameTypeID, tournamentID, tableID, largest,
            smallest, numPlayers);
    });
}

inline QList<std::shared_ptr<PrizeScheduleModel>> readPrizeSchedules(WireReader& in)
{
    return in.readList(PRIZE_SCHEDULE_MIN, [](WireReader& in) { return PrizeScheduleModel::parse(in); });
}

// A list of entrance options; an option without a body (type 3) keeps its place, empty.
inline QList<std::shared_ptr<EntranceTypeModel>> readEntranceTypes(WireReader& in)
{
    return in.readList(EntranceTypeModel::MIN_WIRE_BYTES, [](WireReader& in) { return EntranceTypeModel::parse(in); });
}

// count payment kinds, the count having been read as a field.
inline QList<std::shared_ptr<RebuyAddonTypeModel>> readRebuyAddonTypes(WireReader& in, qint32 count)
{
    const qint32 n = checkedCount<std::shared_ptr<RebuyAddonTypeModel>>(in, count, REBUY_ADDON_MIN);
    QList<std::shared_ptr<RebuyAddonTypeModel>> kinds;
    kinds.reserve(n);
    for (qint32 i = 0; i < n; ++i)
        kinds.append(RebuyAddonTypeModel::parse(in));
    return kinds;
}

// n options, then n flags: flag i tells whether option i is open to the player.
// An option the client can't describe (no body) is not offered.
inline QList<std::shared_ptr<EntranceTypeAllowedModel>> readEntranceOptionsWithFlags(WireReader& in, bool isRegister)
{
    const qint32 n = in.readCount(EntranceTypeModel::MIN_WIRE_BYTES + 4,
        WireReader::itemMemory<std::shared_ptr<EntranceTypeModel>>()
            + WireReader::itemMemory<std::shared_ptr<EntranceTypeAllowedModel>>());
    QList<std::shared_ptr<EntranceTypeModel>> options;
    options.reserve(n);
    for (qint32 i = 0; i < n; ++i)
        options.append(EntranceTypeModel::parse(in));
    QList<std::shared_ptr<EntranceTypeAllowedModel>> allowed;
    allowed.reserve(n);
    for (qint32 i = 0; i < n; ++i) {
        const bool isOpen = in.readBool();
        if (options[i])
            allowed.append(std::make_shared<EntranceTypeAllowedModel>(isOpen, options[i], isRegister));
    }
    return allowed;
}

// Bounty results: each winner's total and the shares that make it up.
inline QList<std::shared_ptr<BountyResultModel>> readBountyResults(WireReader& in)
{
    return in.readList(BOUNTY_RESULT_MIN, [](WireReader& in) {
        const double total = in.readUnsignedMoney();
        QString nickname = in.readString(TextKind::Name);
        auto avatar = in.readOptionalStringNonZero(TextKind::Address);
        auto result = std::make_shared<BountyResultModel>(std::move(nickname), std::move(avatar), total,
            QList<std::shared_ptr<BountySharePlayerModel>>());
        result->bountySharePlayerList = in.readList(BOUNTY_SHARE_MIN, [](WireReader& in) {
            const double share = in.readUnsignedMoney();
            QString nickname = in.readString(TextKind::Name);
            auto avatar = in.readOptionalStringNonZero(TextKind::Address);
            return std::make_shared<BountySharePlayerModel>(std::move(nickname), std::move(avatar), share);
        });
        result->doText();
        return result;
    });
}

// Tournaments that use or award a satellite ticket kind.
inline QList<std::shared_ptr<T_TourneysWSatelliteTicketAsEntranceOrPrizeTypeModel>> readTourneyRefs(WireReader& in)
{
    return in.readList(TOURNEY_REF_MIN, [](WireReader& in) {
        auto t = std::make_shared<T_TourneysWSatelliteTicketAsEntranceOrPrizeTypeModel>();
        t->satelliteID = in.readInt();
        t->IP_PORT = in.readString(TextKind::Server);
        t->tournamentID = in.readInt();
        t->tournamentTypeID = in.readInt();
        t->gameTypeID = in.readInt();
        t->tournamentState = in.readInt();
        t->entries = in.readInt();
        t->minPlayers = in.readInt();
        t->maxPlayers = in.readInt();
        t->startTourneyStateID = in.readInt();
        t->t_startconditiontype_mtt____startTime = in.readDouble();
        t->t_startconditiontype_sitngo____players = in.readInt();
        t->tournamentName = in.readString(TextKind::Title);
        return t;
    });
}

} // namespace felt::decode
