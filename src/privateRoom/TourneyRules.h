#pragma once

#include "privateRoom/PointsPerPlacementModel.h"

#include <QList>
#include <QString>

namespace felt {

// The screen-free rules the tournament forms share: reading their number fields,
// the second time-out, the league ranking text and its auto-fill.
namespace TourneyRules {

// A number field: blanks at both ends ignored, an empty text reads 0; anything
// that is not a plain decimal does not read (the field's check then fails).
bool readFieldNumber(const QString& text, double& value);
// A whole-number field: the number cut toward zero; it reads only when the cut
// value fits in 32 bits.
bool readWhole(const QString& text, int& value);

// The second action time-out: the larger of t / 4 and 5, cut to a whole number.
int secondTimeout(int actionSeconds);

struct RankingList {
    QString errorKey; // empty when the text is good
    QString errorArg;
    QList<PointsPerPlacementModel> entries; // in text order
};
// "1=10, 2=5": each place once; places and points are whole numbers in 32 bits.
RankingList parseRankingList(const QString& text);
// Place p of n earns n + 1 - p points; every pair is followed by the separator.
QString autoFillRanking(int n, const QString& separator);
// A template's ranking as the form shows it: "1=10, 2=5".
QString rankingText(const QList<PointsPerPlacementModel>& entries);

} // namespace TourneyRules
} // namespace felt
