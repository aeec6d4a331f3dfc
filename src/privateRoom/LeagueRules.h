#pragma once

#include "privateRoom/RoomRules.h"

#include <QString>
#include <QStringList>

namespace felt {

struct BBJResultModel;

// The league rules that need no screen: the points a host adds by hand, the
// league pot's payout text, and what a jackpot report shows of a result.
namespace LeagueRules {

// Points added by hand: a decimal number read strictly, its fraction cut toward
// zero, between the field's bounds, zero and negative included. An empty field,
// or one holding its prompt, asks for the points; anything else that is not such
// a number gets the bounds' message, which names the prompt and both bounds.
inline constexpr qint32 POINTS_MIN = -1000000;
inline constexpr qint32 POINTS_MAX = 1000000;
struct PointsInput {
    QString errorKey; // empty when the points read
    QStringList errorArgs;
    qint32 points = 0;
    bool ok() const { return errorKey.isEmpty(); }
};
PointsInput readPoints(const QString& text, const QString& prompt);
// What the field shows while it is typed in: the bounds' message, the whole
// points that a typed fraction adds ("PointsAreWhole"), or nothing.
PointsInput checkPointsTyping(const QString& text, const QString& prompt);

// The pot editor's text, checked as the payout lists of the room forms are; a sum
// that misses 100 names the sum in its shortest form (99.99, 100.5, 150).
RoomRules::PayoutList readPotPayout(const QString& text);

// What the jackpot report shows of one result. The loser and winner rows are
// looked for, never assumed: a hit jackpot without them keeps the win record's texts.
struct JackpotSummary {
    bool isWon = false;
    QString winningCards;
    QString losingCards;
    QString losingHandString;
    QString winningHandString;
    QString losingNickname;
    bool isPlayersTied = false;
    QString tieString;
};
JackpotSummary summarizeJackpot(const BBJResultModel& result, const QString& tieWord);

} // namespace LeagueRules
} // namespace felt
