/*
 * Turns picker indexes, tournament states, start times and amounts into the values that the lobby
 * lists and pop-ups show. The pickers are static tables built once. An index read through
 * gameTypeAt or statesAt gives an id or a list of states in the form that passesGameType and
 * passesState compare with a row, where -1 lets everything through. The registration choice works
 * on a row at hand or on one looked up in a room's lobby. Apart from the static tables nothing is
 * kept between calls, so they need no order.
 */
#include "view/lobby/LobbyListRules.h"

#include "Loc.h"
#include "constants/BriselConstants.h"
#include "constants/GameConstants.h"
#include "controllers/LobbyFactory.h"
#include "models/DailyBonusModel.h"
#include "models/JoinedTournaments.h"
#include "models/LobbyTourneyGridRowModel.h"
#include "util/Utils.h"

#include <cmath>

namespace felt::LobbyListRules {

// The returned reference points into a function-local static, so it stays valid after the call and
// a caller may keep it.
const QList<GameTypeEntry>& gameTypePicker(ListKind kind)
{
    // Per label: the game type id in the ring, fast-fold, sit-and-go and tournament lists.
    struct Line {
        const char* label;
        // Columns follow ListKind from Ring to Tournament, and the switch below relies on that
        // order.
        int ids[4];
    };
    // A row's position here is its picker index in all four lists. Index 2 is "Limit Holdem", so
    // gameTypeAt gives 0 for Ring and 18 for Tournament. Inserting or moving a row changes what a
    // stored index means.
    static const Line lines[] = {
        { "All", { -1, -1, -1, -1 } },
        { "No Limit Holdem", { 1, 4, 13, 19 } },
        { "Limit Holdem", { 0, 3, 12, 18 } },
        { "Pot Limit Holdem", { 2, 5, 14, 20 } },
        { "Limit Omaha", { 6, 9, 15, 21 } },
        { "Pot Limit Omaha", { 7, 10, 16, 23 } },
        { "Limit Omaha Hi/Lo", { 8, 11, 17, 24 } },
        { "No Limit Omaha Hi/Lo", { 26, 28, 32, 31 } },
        { "Pot Limit Omaha Hi/Lo", { 25, 27, 29, 30 } },
        { "Dealer's Choice", { 33, 34, 35, 36 } },
        { "NLH/PLO", { 38, 39, 40, 41 } },
    };
    // Runs on the first call only and turns the table round: one row per label becomes one list
    // per kind, each with the labels in the same order.
    static const QList<QList<GameTypeEntry>> all = [] {
        QList<QList<GameTypeEntry>> out(4);
        for (const Line& l : lines)
            for (int k = 0; k < 4; ++k)
                out[k].append({ QString::fromUtf8(l.label), l.ids[k] });
        return out;
    }();
    // An empty result needs an object of its own that outlives the call, because the function
    // returns a reference.
    static const QList<GameTypeEntry> none;
    switch (kind) {
    case ListKind::Ring: return all[0];
    case ListKind::Fast: return all[1];
    case ListKind::SitnGo: return all[2];
    case ListKind::Tournament: return all[3];
    case ListKind::SlotLotto: break;
    }
    // Reached by SlotLotto, and by a kind added to the enum without a case above.
    return none;
}

// The order matters: DEFAULT_STATE_INDEX is 1, the position of "Registering" here, so an entry put
// before it changes the state that the picker starts on.
const QList<StateEntry>& tournamentStatePicker()
{
    static const QList<StateEntry> entries = {
        { QStringLiteral("All"), { -1 } },
        { QStringLiteral("Registering"), { GameConstants::REGISTERING } },
        { QStringLiteral("Announced"), { GameConstants::ANNOUNCED } },
        { QStringLiteral("Running"),
            { GameConstants::RUNNING_REENTRY_OPEN, GameConstants::RUNNING_REBUY_ADDON_OPEN, GameConstants::RUNNING } },
        { QStringLiteral("Finished"), { GameConstants::COMPLETED, GameConstants::CANCELED } },
    };
    return entries;
}

QStringList gameTypeLabels(ListKind kind)
{
    QStringList out;
    for (const GameTypeEntry& e : gameTypePicker(kind))
        out << e.label;
    return out;
}

// The static table holds keys, and they are translated on each call.
QStringList tournamentStateLabels()
{
    QStringList out;
    for (const StateEntry& e : tournamentStatePicker())
        out << Loc(e.labelKey);
    return out;
}

// SlotLotto has an empty picker, so any index for it, 0 included, gives -1.
int gameTypeAt(ListKind kind, int index)
{
    const auto& list = gameTypePicker(kind);
    return index >= 0 && index < list.size() ? list[index].gameTypeID : -1;
}

// Index 3 gives the three running states, index 0 gives {-1}, and so does an index outside the
// picker such as 5 or -1.
QList<int> statesAt(int index)
{
    const auto& list = tournamentStatePicker();
    return index >= 0 && index < list.size() ? list[index].states : QList<int> { -1 };
}

// The caller must supply at least count values; with a count of 0 or less the pointer isn't read.
QVariantList indexList(const int* indexes, int count)
{
    QVariantList out;
    for (int i = 0; i < count; ++i)
        out << indexes[i];
    return out;
}

bool passesGameType(int pickerGameTypeID, int rowGameTypeID)
{
    return pickerGameTypeID == -1 || rowGameTypeID == pickerGameTypeID;
}

// An empty list passes every row. The value -1 is special only when it stands alone: in a list of
// two or more it is compared like any other state.
bool passesState(const QList<int>& pickerStates, int rowState)
{
    if (pickerStates.isEmpty())
        return true;
    // A single entry of -1 lets every state through; a list names its states.
    if (pickerStates.size() == 1)
        return pickerStates[0] == -1 || pickerStates[0] == rowState;
    return pickerStates.contains(rowState);
}

// Ring and fast-fold captions name the game type, while sit-and-go and tournament captions take
// the structure's name for the same kind of id. The lottery list has one caption and ignores the
// picker.
QString caption(ListKind kind, int pickerGameTypeID)
{
    const bool all = pickerGameTypeID == -1;
    switch (kind) {
    case ListKind::Ring:
        return all ? Loc(QStringLiteral("AllTables"))
                   : LocArg(QStringLiteral("xTables"), { GameConstants::getGameTypeString(pickerGameTypeID) });
    case ListKind::Fast:
        return all ? Loc(QStringLiteral("AllGames"))
                   : LocArg(QStringLiteral("xGames"), { GameConstants::getGameTypeString(pickerGameTypeID) });
    case ListKind::SitnGo:
        return all ? Loc(QStringLiteral("AllSNGs"))
                   : LocArg(QStringLiteral("xSNGs"),
                         { GameConstants::getGameStructureString_usingGameTypeID(pickerGameTypeID) });
    case ListKind::Tournament:
        return all ? Loc(QStringLiteral("AllMTTs"))
                   : LocArg(QStringLiteral("xMTTs"),
                         { GameConstants::getGameStructureString_usingGameTypeID(pickerGameTypeID) });
    case ListKind::SlotLotto:
        return Loc(QStringLiteral("SlotLottoGames"));
    }
    return {};
}

// The three running states share one view, and a state without a case gives None.
TournamentView tournamentViewFor(int state)
{
    switch (state) {
    case GameConstants::ANNOUNCED: return TournamentView::Announced;
    case GameConstants::REGISTERING: return TournamentView::Registering;
    case GameConstants::RUNNING_REENTRY_OPEN:
    case GameConstants::RUNNING_REBUY_ADDON_OPEN:
    case GameConstants::RUNNING: return TournamentView::Running;
    case GameConstants::COMPLETED: return TournamentView::Completed;
    case GameConstants::CANCELED: return TournamentView::Canceled;
    default: return TournamentView::None;
    }
}

RegistrationControl registrationControl(const LobbyTourneyGridRowModel* row, bool joined, bool allowReentry)
{
    if (!row)
        return RegistrationControl::None;
    // This test has to come before the next one, which returns None for every state but
    // REGISTERING and would hide the re-entry control.
    if (allowReentry && row->tournamentState == GameConstants::RUNNING_REENTRY_OPEN && joined)
        return RegistrationControl::Reentry;
    if (row->tournamentState != GameConstants::REGISTERING)
        return RegistrationControl::None;
    if (!joined)
        return RegistrationControl::Register;
    // A joined player gets both choices in a multi-entry tournament, otherwise just the way out.
    return GameConstants::isMultiEntryTournamentType(row->tournamentTypeID) ? RegistrationControl::RegisterOrUnregister
                                                                              : RegistrationControl::Unregister;
}

RegistrationControl registrationControlFor(int roomTypeID, int roomID, int gameTypeID, int tournamentID,
    bool allowReentry)
{
    const auto lobby = LobbyFactory::getLobby(roomTypeID, roomID);
    if (!lobby)
        return RegistrationControl::None;
    const auto row = GameConstants::isSitnGoStructure(gameTypeID) ? lobby->sng.getTourney(tournamentID)
                                                                  : lobby->mtt.getTourney(tournamentID);
    if (!row)
        return RegistrationControl::None;
    // The joined test uses the ids stored in the row rather than the arguments. The local row
    // holds the object while its raw pointer is in use.
    return registrationControl(row.get(), JoinedTournaments::isPlayerJoined(row->gameTypeID, row->tournamentID),
        allowReentry);
}

quint32 currencyTint(int currencyID) { return BriselConstants::currencyGetColor(currencyID); }

bool isMedalShown(int roomTypeID) { return roomTypeID == GameConstants::ROOM_TYPE____LEAGUE; }

// Rounds down, so one and a half minutes reads as 1. A negative time also gives "Now".
QString getMinutesOnlyFromStringFromMS(double ms)
{
    if (ms < Utils::MINUTE)
        return Loc(QStringLiteral("Now"));
    return LocArg(QStringLiteral("InXMinutes"), { QString::number(qint64(std::floor(ms / Utils::MINUTE))) });
}

StartDisplay startDisplay(double startDateTime, double nowMs)
{
    const double remaining = startDateTime - nowMs;
    StartDisplay d;
    if (startDateTime <= 0)
        return d; // no start time: nothing to show
    // Both ends count as within the hour: a start at this very moment shows "Now", and one exactly
    // an hour away shows its minutes. Once the start has passed, the date text returns and ticking
    // stops.
    if (remaining >= 0 && remaining <= Utils::HOUR) {
        d.clockShown = true;
        d.text = getMinutesOnlyFromStringFromMS(remaining);
        d.ticking = true;
        return d;
    }
    d.text = Utils::getSmallerDateString(startDateTime);
    d.ticking = remaining > 0; // far ahead: it comes within the hour by itself
    return d;
}

// Each limit belongs to the next size up: 99 gives 250 by 150, 100 gives 300 by 150, and 500 gives
// 380 by 300.
Size lobbyDialogSize(int length)
{
    if (length < 100)
        return { 250, 150 };
    if (length < 250)
        return { 300, 150 };
    if (length < 500)
        return { 320, 250 };
    return { 380, 300 };
}

QList<DailyBonusReward> dailyBonusRewards(const DailyBonusModel& bonus)
{
    struct Currency {
        int id;
        double amount;
        const char* texture;
        const char* key;
        quint32 color;
    };
    // This order is the order of the reward lines.
    const Currency currencies[] = {
        { GameConstants::CHIPS, bonus.chips, "redChip", "ChipsX", 0xFFFFFF },
        { GameConstants::GOLD, bonus.gold, "goldCoin", "GoldX", 0xF7CD06 },
        { GameConstants::EMERALDS, bonus.emeralds, "emerald", "EmeraldsX", BriselConstants::GREEN },
        { GameConstants::RUBIES, bonus.rubies, "ruby", "RubiesX", BriselConstants::PINK },
    };
    QList<DailyBonusReward> out;
    for (const Currency& c : currencies) {
        // Written as a negated test so that NaN is skipped too, along with zero and negative
        // amounts.
        if (!(c.amount > 0))
            continue;
        out.append({ c.id, c.amount, QString::fromLatin1(c.texture),
            LocArg(QString::fromLatin1(c.key), { Utils::formatChipsFIXED(c.amount, true) }), c.color });
    }
    return out;
}

// Four lines, the most that dailyBonusRewards returns, take the default of 200.
int dailyBonusRewardHeight(int count)
{
    switch (count) {
    case 1: return 100;
    case 2: return 120;
    case 3: return 150;
    default: return 200;
    }
}

// The unsigned steps drop the high bits before the sign is applied: 2147483648 becomes
// -2147483648, and 4294967296 becomes 0. Ids therefore start over after 2^32 ms, about 49.7 days.
qint32 playNowRequestID(qint64 nowMs) { return static_cast<qint32>(static_cast<quint32>(static_cast<quint64>(nowMs))); }

} // namespace felt::LobbyListRules
