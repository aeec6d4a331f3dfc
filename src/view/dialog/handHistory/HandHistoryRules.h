#pragma once

#include <QDateTime>
#include <QString>

#include <optional>
#include <utility>

namespace felt {

struct HandHistoryResponse;

// What the hand-history screens compute, apart from their views.
namespace HandHistoryRules {

// A hand number as the whole 32-bit integer the screen tags carry (wrapping like
// an integer conversion; NaN and infinities give 0).
qint32 toInt32(double value);
QString handHistoryTag(double handNumber);
QString periodTag(int roomTypeID, int roomID);

// The hand on display and its arrows.
struct HandState {
    double handNumber = 0;
    double handNumberNext = 0;
    double handNumberPrevious = 0;
    QString handHistoryText;
    bool nextButtonVisibility = false;
    bool previousButtonVisibility = false;
};
// The state after a reply: a hand that was not found keeps the hand number and
// hides both arrows; a found hand still being played shows the unfinished text.
HandState applyReply(HandState state, const HandHistoryResponse& reply);

// The period to ask for, in whole seconds since 1970 UTC; none when a date is
// missing or invalid, either bound is 0, or the end is before the start.
std::optional<std::pair<double, double>> periodRange(const QDateTime& start, const QDateTime& end);

// "Loaded: n".
QString loadedString(int count);

} // namespace HandHistoryRules

} // namespace felt
