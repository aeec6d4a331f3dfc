#pragma once

#include <QString>
#include <QStringList>

namespace felt {

struct BBJListModel;
struct TourneyListModel;
struct RingGameListModel;
struct RakeDayLogModel;
struct PrivateRoomHostPayForPlayerGoldLogModel;
struct PlayerStatsModel;
struct RingGamePlayLogModel;
struct PlayerTourneyEntryPlacementModel;
struct PlayerFundsTransferModel;
struct TourneyEntryPrizeWon;
struct PointsPerPlacementModel;

// One row of a report list as shown: the text of each label and, per label, a
// colour ("#RRGGBB", or "" for the row's own). `marked` shows the row's marker
// (the medal of a ranked tournament).
struct ReportRow {
    QStringList texts;
    QStringList colors;
    bool marked = false;
};

// The rows and texts of the room reports, worked out from the records so the
// lists only bind. Every amount is in currency units already.
namespace ReportRows {

// The colour of a net amount: 0 neutral, below 0 red, above 0 green.
QString signColor(double amount);

// Jackpot: id, name, amount, winners.
ReportRow bbj(const BBJListModel& m);
// Tournament of the room: id, state, name, type, game code; marked when ranked.
ReportRow tourney(const TourneyListModel& m);
// Ring games of one game type: game, hands played.
ReportRow ringGame(const RingGameListModel& m);
// Rake line: game, tournament type, rake.
ReportRow rake(const RakeDayLogModel& m);
// Gold the host paid for a player: nickname, amount.
ReportRow goldLog(const PrivateRoomHostPayForPlayerGoldLogModel& m);
// Member: nickname, chips total, net (coloured).
ReportRow member(const PlayerStatsModel& m);
// Ring session of a member: game, hands, started, length, net (coloured).
ReportRow session(const RingGamePlayLogModel& m);
// Tournament entry of a member: id, name, type, game code, placement, prizes.
ReportRow entry(const PlayerTourneyEntryPlacementModel& m);
// Cashier transfer: date, kind, amount (coloured).
ReportRow transfer(const PlayerFundsTransferModel& m);
// Tournament result: placement, nickname, prizes.
ReportRow placement(const TourneyEntryPrizeWon& m);
// League points of a placement: placement, points.
ReportRow points(const PointsPerPlacementModel& m);

// The pool alone, or "pool (guarantee Guaranteed)" when a guarantee is set.
QString prizePoolString(double prizePool, double guaranteedPrizePool);
// The entrants, or both counts when re-entries made them differ.
QString entrantsEntriesString(int entrants, int entries);
// How long a room ran; empty unless both dates are set and the end is not before the start.
QString runTimeString(double dateCreated, double dateEnded);

} // namespace ReportRows

} // namespace felt
