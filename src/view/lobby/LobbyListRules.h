#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <QVariantList>

#include <memory>

namespace felt {

struct LobbyTourneyGridRowModel;
struct DailyBonusModel;

// The rules of the lobby lists and their pop-ups that hold no view state: the pickers,
// the filters, the captions, which tournament screen a state opens, the registration
// controls, the row tints and the start-time texts, the pop-up sizes.
namespace LobbyListRules {

enum class ListKind { Ring, Fast, SitnGo, Tournament, SlotLotto };

// One game-type picker entry: its label is shown as it is in every language.
struct GameTypeEntry {
    QString label;
    int gameTypeID;
};
// "All" and the ten game types of the list's kind (empty for the lottery list).
const QList<GameTypeEntry>& gameTypePicker(ListKind kind);

// One tournament-state picker entry: the key of its label and the states it passes
// ({-1} for every state).
struct StateEntry {
    QString labelKey;
    QList<int> states;
};
const QList<StateEntry>& tournamentStatePicker();
// The state picker starts on "Registering".
constexpr int DEFAULT_STATE_INDEX = 1;
// The pickers' labels as shown, and what an entry picks: an index outside the
// picker picks every game type (-1) or every state.
QStringList gameTypeLabels(ListKind kind);
QStringList tournamentStateLabels();
int gameTypeAt(ListKind kind, int index);
QList<int> statesAt(int index);
// Picker indexes as the views read them.
QVariantList indexList(const int* indexes, int count);

bool passesGameType(int pickerGameTypeID, int rowGameTypeID);
bool passesState(const QList<int>& pickerStates, int rowState);

// The caption of a list for the game type its picker shows.
QString caption(ListKind kind, int pickerGameTypeID);

// Which tournament lobby a tap on a tournament in that state opens.
enum class TournamentView { None, Announced, Registering, Running, Completed, Canceled };
TournamentView tournamentViewFor(int tournamentState);

// The one registration control a tournament's detail shows, if any.
enum class RegistrationControl { None, Register, Unregister, RegisterOrUnregister, Reentry };
RegistrationControl registrationControl(const LobbyTourneyGridRowModel* row, bool joined, bool allowReentry);
// The same, looked up in a room's lobby and the joined set: the sit-and-go list for
// sit-and-go game types, the tournament list otherwise; no lobby or no row gives None.
RegistrationControl registrationControlFor(int roomTypeID, int roomID, int gameTypeID, int tournamentID,
    bool allowReentry);

// The tint of a ring or fast-fold row by its currency.
quint32 currencyTint(int currencyID);
// Whether a row shows the league medal's place.
bool isMedalShown(int roomTypeID);

// What a multi-table row shows for a start `remainingMs` ahead (negative: passed).
struct StartDisplay {
    bool clockShown = false;
    QString text;
    bool ticking = false; // keeps ticking while the start is still ahead
};
StartDisplay startDisplay(double startDateTime, double nowMs);
// The text for a start within the hour: "Now" below a minute, else the whole minutes.
QString getMinutesOnlyFromStringFromMS(double ms);

// The server message pop-up's size by the length of its text in UTF-16 units.
struct Size {
    int width;
    int height;
};
Size lobbyDialogSize(int length);

// One line of the daily bonus.
struct DailyBonusReward {
    int currencyID;
    double amount;
    QString texture;
    QString currencyString;
    quint32 color;
};
QList<DailyBonusReward> dailyBonusRewards(const DailyBonusModel& bonus);
// The reward area's height for that many lines (0 keeps the initial 200).
int dailyBonusRewardHeight(int count);

// A play-now request's id: the low 32 bits of the time in ms, as a signed number.
qint32 playNowRequestID(qint64 nowMs);

} // namespace LobbyListRules

} // namespace felt
