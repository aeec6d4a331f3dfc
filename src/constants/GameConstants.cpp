/*
 * Turns numeric ids into labels, families and card counts. Everything about game types except the
 * instant lottery comes from one table, where a row is a poker structure and a column is a family;
 * find locates an id and the game-type methods read the row or column it returns. The remaining
 * methods are switches over currencies, tournaments, rooms and transfers, some giving fixed
 * English texts and others looking up a key through Loc or LocArg. There is no mutable state, so
 * calls may come in any order.
 */
#include "constants/GameConstants.h"

#include "Loc.h"

#include <array>

namespace felt {

namespace {

// The values are column indexes into Structure::ids and kFamilyPrefix, so the order here must
// match both.
enum Family { RING = 0, FAST = 1, SNG = 2, MTT = 3 };

// One poker structure with its id in each of the four families. holeCards is -1 where the row does
// not fix a number of cards.
struct Structure {
    std::array<int, 4> ids; // ring, fast-fold, sit-and-go, tournament
    const char* name;
    const char* shortCode;
    int holeCards;
    bool omaha;
};

// Ids are not in family order (no-limit Omaha Hi/Lo has sit-and-go 32 and tournament 31).
constexpr std::array<Structure, 10> kStructures{{
    {{0, 3, 12, 18}, "Limit Holdem", "LH", 2, false},
    {{1, 4, 13, 19}, "No Limit Holdem", "NLH", 2, false},
    {{2, 5, 14, 20}, "Pot Limit Holdem", "PLH", 2, false},
    {{6, 9, 15, 21}, "Limit Omaha", "LO", 4, true},
    {{7, 10, 16, 23}, "Pot Limit Omaha", "PLO", 4, true},
    {{8, 11, 17, 24}, "Limit Omaha Hi/Lo", "LO8", 4, true},
    {{25, 27, 29, 30}, "Pot Limit Omaha Hi/Lo", "PLO8", 4, true},
    {{26, 28, 32, 31}, "No Limit Omaha Hi/Lo", "NLO8", 4, true},
    {{33, 34, 35, 36}, "Dealer's Choice", "DC", -1, false},
    {{38, 39, 40, 41}, "NLH/PLO", "NLH/PLO", -1, false},
}};

// isDealersChoice and the id conversion both rely on these rows staying at the end; a new fixed
// structure has to go above them.
constexpr int kDealersChoiceRows = 2; // the last two rows of the table

// Result of a lookup: the table row and the column where the id stood. The defaults, a null row
// and family -1, mean that the id is not in the table.
struct Found {
    const Structure* structure = nullptr;
    int family = -1;
};

// Scans every row and column, since the ids follow no formula. Id 23 is found in the Pot Limit
// Omaha row at column 3, so it is a tournament. The returned pointer refers to the constant table
// and stays valid for the whole run.
Found find(int id)
{
    for (const Structure& s : kStructures) {
        for (int f = 0; f < 4; ++f) {
            if (s.ids[static_cast<size_t>(f)] == id)
                return {&s, f};
        }
    }
    return {};
}

// An id outside the table has family -1, which equals none of the four columns, so no null check
// is needed here.
bool inFamily(int id, int family)
{
    return find(id).family == family;
}

// The trailing spaces separate prefix and name: id 10 is column 1 of its row and becomes "Fast Pot
// Limit Omaha".
const char* const kFamilyPrefix[4] = {"", "Fast ", "SNG ", "MTT "};

} // namespace

QString GameConstants::getGameTypeString(int gameTypeID)
{
    // The lottery id has no row in the table, so without this test it would get an empty label.
    if (gameTypeID == SLOT_LOTTO)
        return QStringLiteral("Instant Poker Lottery");
    const Found f = find(gameTypeID);
    if (!f.structure)
        return {};
    return QString::fromLatin1(kFamilyPrefix[f.family]) + QString::fromUtf8(f.structure->name);
}

// Leaves out the family prefix, so ids 1, 4, 13 and 19 all give "No Limit Holdem".
QString GameConstants::getGameStructureString_usingGameTypeID(int gameTypeID)
{
    if (gameTypeID == SLOT_LOTTO)
        return QStringLiteral("Instant Poker Lottery");
    const Found f = find(gameTypeID);
    return f.structure ? QString::fromUtf8(f.structure->name) : QString();
}

QString GameConstants::getGameStructureSmallerString(int gameTypeID)
{
    if (gameTypeID == SLOT_LOTTO)
        return QStringLiteral("SL");
    const Found f = find(gameTypeID);
    return f.structure ? QString::fromUtf8(f.structure->shortCode) : QString();
}

// A result of -1 has two meanings: a dealer's choice row, where the count depends on the chosen
// game, or an id outside the table, such as the lottery. Check for it before using the result as a
// count.
int GameConstants::getNumCardsToDeal(int gameTypeID)
{
    const Found f = find(gameTypeID);
    return f.structure ? f.structure->holeCards : -1;
}

bool GameConstants::isRingGameStructure(int gameTypeID) { return inFamily(gameTypeID, RING); }
bool GameConstants::isFastPokerStructure(int gameTypeID) { return inFamily(gameTypeID, FAST); }
bool GameConstants::isSitnGoStructure(int gameTypeID) { return inFamily(gameTypeID, SNG); }
bool GameConstants::isTournamentStructure(int gameTypeID) { return inFamily(gameTypeID, MTT); }
bool GameConstants::isSlotLottoStructure(int gameTypeID) { return gameTypeID == SLOT_LOTTO; }

// False for both dealer's choice rows, including NLH/PLO, although an Omaha game can be the one
// chosen there.
bool GameConstants::isOmaha(int gameTypeID)
{
    const Found f = find(gameTypeID);
    return f.structure && f.structure->omaha;
}

bool GameConstants::isDealersChoice(int gameTypeID)
{
    const Found f = find(gameTypeID);
    // Compares addresses within the one table: any row from index 8 on counts as dealer's choice.
    // The null check comes first because an unknown id has no row.
    return f.structure && f.structure >= &kStructures[kStructures.size() - kDealersChoiceRows];
}

// Finds the chosen game in the table's own family. The choice must be given as a ring id: table 36
// is a tournament, so choice 7, ring Pot Limit Omaha, becomes 23. A choice of 10 is a fast-fold id
// and gives -1.
int GameConstants::dealersChoiceConvertRingGameTypeID(int tableGameTypeID, int chosenGameTypeID)
{
    int family = -1;
    if (isRingGameStructure(tableGameTypeID))
        family = RING;
    else if (isFastPokerStructure(tableGameTypeID))
        family = FAST;
    else if (isSitnGoStructure(tableGameTypeID))
        family = SNG;
    else if (isTournamentStructure(tableGameTypeID))
        family = MTT;
    if (family < 0)
        return -1;
    // Stopping before the dealer's choice rows means that 33 or 38 as the choice gives -1 and
    // never resolves to another dealer's choice game.
    for (size_t row = 0; row < kStructures.size() - kDealersChoiceRows; ++row) {
        if (kStructures[row].ids[RING] == chosenGameTypeID)
            return kStructures[row].ids[static_cast<size_t>(family)];
    }
    return -1;
}

QString GameConstants::getCurrencyIDString(int currencyID)
{
    switch (currencyID) {
    case CHIPS: return Loc(QStringLiteral("CURRENCY_CHIPS"));
    case GOLD: return Loc(QStringLiteral("CURRENCY_GOLD"));
    case T_MONEY: return Loc(QStringLiteral("CURRENCY_TMONEY"));
    case EMERALDS: return Loc(QStringLiteral("CURRENCY_EMERALDS"));
    case RUBIES: return Loc(QStringLiteral("CURRENCY_RUBIES"));
    default: return {};
    }
}

// Only the last argument decides the text; the other three are unnamed and ignored.
QString GameConstants::getTournamentStateString(int, int, int, int tournamentState)
{
    switch (tournamentState) {
    case REGISTERING: return Loc(QStringLiteral("REGISTERING"));
    // The three running states share one label, so the text cannot tell whether re-entry or rebuy
    // is open.
    case RUNNING_REENTRY_OPEN:
    case RUNNING_REBUY_ADDON_OPEN:
    case RUNNING: return Loc(QStringLiteral("RUNNING"));
    case COMPLETED: return Loc(QStringLiteral("COMPLETED"));
    case CANCELED: return Loc(QStringLiteral("CANCELED"));
    case ANNOUNCED: return Loc(QStringLiteral("ANNOUNCED"));
    default: return {};
    }
}

QString GameConstants::getTournamentStateString3(int tournamentState)
{
    return getTournamentStateString(-1, -1, -1, tournamentState);
}

bool GameConstants::isRUNNINGTournamentState(int tournamentState)
{
    return tournamentState == RUNNING_REENTRY_OPEN || tournamentState == RUNNING_REBUY_ADDON_OPEN
        || tournamentState == RUNNING;
}

// Plain re-entry, type 11, is not included; only 12 and 14 are.
bool GameConstants::isMultiEntryTournamentType(int tournamentType)
{
    return tournamentType == T_TYPE____MTT__MULTIENTRY || tournamentType == T_TYPE____MTT__MULTIENTRY_REBUY_ADDON;
}

// The texts are fixed English in mixed case, not lower case, and do not go through Loc. An unknown
// type gives a null string.
QString GameConstants::getTournamentTypeStringLowerCase(int tournamentType)
{
    switch (tournamentType) {
    case T_TYPE____SNG__STANDARD: return QStringLiteral("SNG");
    case T_TYPE____SNG__SHOOTOUT: return QStringLiteral("Shootout SNG");
    case T_TYPE____SNG__TIME_BASED: return QStringLiteral("Time-based SNG");
    case T_TYPE____SNG__NUM_PLAYERS: return QStringLiteral("Num Players SNG");
    case T_TYPE____SNG__PER_PLAYERS: return QStringLiteral("% of Players SNG");
    case T_TYPE____MTT__STANDARD: return QStringLiteral("MTT");
    case T_TYPE____MTT__TIME_BASED: return QStringLiteral("Time-based MTT");
    case T_TYPE____MTT__NUM_PLAYERS: return QStringLiteral("Num Players MTT");
    case T_TYPE____MTT__PER_PLAYERS: return QStringLiteral("% of Players MTT");
    case T_TYPE____MTT__REENTRY: return QStringLiteral("Re-entry MTT");
    case T_TYPE____MTT__MULTIENTRY: return QStringLiteral("Multi-entry MTT");
    case T_TYPE____MTT__REBUY_ADDON: return QStringLiteral("Rebuy/Addon MTT");
    case T_TYPE____MTT__MULTIENTRY_REBUY_ADDON: return QStringLiteral("Multi-Entry Rebuy/Addon MTT");
    case T_TYPE____MTT__BOUNTY: return QStringLiteral("Bounty MTT");
    case T_TYPE____MTT__KNOCKOUT: return QStringLiteral("Knockout MTT");
    default: return {};
    }
}

QString GameConstants::getRoomTypeIDString(int roomType)
{
    switch (roomType) {
    case ROOM_TYPE____PUBLIC_LOBBY: return Loc(QStringLiteral("ROOM_TYPE____PUBLIC_LOBBY"));
    case ROOM_TYPE____PRIVATE_ROOM: return Loc(QStringLiteral("ROOM_TYPE____PRIVATE_ROOM"));
    case ROOM_TYPE____LEAGUE: return Loc(QStringLiteral("ROOM_TYPE____LEAGUE"));
    default: return {};
    }
}

QString GameConstants::getRoomRoleIDString(int roomRole)
{
    switch (roomRole) {
    case ROOM_ROLE_HOST: return Loc(QStringLiteral("ROOM_ROLE_HOST"));
    case ROOM_ROLE_PLAYER: return Loc(QStringLiteral("ROOM_ROLE_PLAYER"));
    case ROOM_ROLE_SUB_HOST: return Loc(QStringLiteral("ROOM_ROLE_SUB_HOST"));
    default: return {};
    }
}

QString GameConstants::getHostToPlayerTransferTypeString(int transferType)
{
    switch (transferType) {
    case HostToPlayerTransferType_ADD: return Loc(QStringLiteral("HostToPlayerTransferType_ADD"));
    case HostToPlayerTransferType_CASHOUT_APPROVED:
        return Loc(QStringLiteral("HostToPlayerTransferType_CASHOUT_APPROVED"));
    case HostToPlayerTransferType_DELETE: return Loc(QStringLiteral("HostToPlayerTransferType_DELETE"));
    default: return {};
    }
}

// The direction picks the nickname: an addition names subHostNickname as the source, a deletion
// names subHostTransferNickname as the target. An approved cash-out has no text here and gives a
// null string.
QString GameConstants::getHostToPlayerTransferTypeStringSubHostTransfer(int transferType,
                                                                       const QString& subHostNickname,
                                                                       const QString& subHostTransferNickname)
{
    switch (transferType) {
    case HostToPlayerTransferType_ADD:
        return LocArg(QStringLiteral("HostToPlayerTransferType_SH_Transfer_FROM"), {subHostNickname});
    case HostToPlayerTransferType_DELETE:
        return LocArg(QStringLiteral("HostToPlayerTransferType_SH_Transfer_TO"), {subHostTransferNickname});
    default: return {};
    }
}

} // namespace felt
