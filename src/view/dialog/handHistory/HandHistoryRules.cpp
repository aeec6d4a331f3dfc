/*
 * Holds the calculations of the hand-history screens as free functions without shared state:
 * screen tags, the display state after a reply, and the period to request. Results depend on the
 * arguments and, for shown messages, on the Loc texts.
 */
#include "view/dialog/handHistory/HandHistoryRules.h"

#include "Loc.h"
#include "events/responses/HandHistoryResponse.h"

#include <cmath>

namespace felt::HandHistoryRules {

qint32 toInt32(double value)
{
    if (!std::isfinite(value))
        return 0;
    // Reduce modulo 2^32 before the cast, so no out-of-range conversion happens.
    double m = std::fmod(std::trunc(value), 4294967296.0);
    // fmod keeps the sign of its first argument, so a negative value is moved up into the unsigned
    // range: -1 becomes 4294967295, which the casts turn back into -1. 3000000000 ends as
    // -1294967296.
    if (m < 0)
        m += 4294967296.0;
    return qint32(quint32(m));
}

QString handHistoryTag(double handNumber)
{
    return QStringLiteral("HandHistory handNumber: ") + QString::number(toInt32(handNumber));
}

QString periodTag(int roomTypeID, int roomID)
{
    return QStringLiteral("HandHistoryForPeriod roomTypeID: %1 roomID: %2").arg(roomTypeID).arg(roomID);
}

HandState applyReply(HandState state, const HandHistoryResponse& reply)
{
    // state is a copy, so the caller's own state changes only when it stores the result.
    if (!reply.isFound) {
        state.handHistoryText = Loc(QStringLiteral("HandHistoryCouldNotLoad"));
        state.handNumberNext = 0;
        state.handNumberPrevious = 0;
        state.nextButtonVisibility = false;
        state.previousButtonVisibility = false;
        return state;
    }
    state.handNumber = reply.handNumber;
    state.handNumberNext = reply.handNumberNext;
    state.handNumberPrevious = reply.handNumberPrevious;
    // NaN is not a hand to step to.
    state.nextButtonVisibility = reply.handNumberNext != 0 && !std::isnan(reply.handNumberNext);
    state.previousButtonVisibility = reply.handNumberPrevious != 0 && !std::isnan(reply.handNumberPrevious);
    // A found hand with an empty text is treated as unfinished; its number and arrows are still
    // taken from the reply.
    state.handHistoryText = reply.handHistoryText.isEmpty() ? Loc(QStringLiteral("HandNotFinished")) : reply.handHistoryText;
    return state;
}

std::optional<std::pair<double, double>> periodRange(const QDateTime& start, const QDateTime& end)
{
    if (!start.isValid() || !end.isValid())
        return std::nullopt;
    // floor rounds down before 1970 too: -1500 ms gives -2. Bounds in the same second pass as
    // equal, so 1500 ms and 1900 ms give (1, 1).
    const double s = std::floor(double(start.toMSecsSinceEpoch()) / 1000.0);
    const double e = std::floor(double(end.toMSecsSinceEpoch()) / 1000.0);
    if (s == 0 || e == 0 || e < s)
        return std::nullopt;
    return std::make_pair(s, e);
}

QString loadedString(int count) { return Loc(QStringLiteral("Loaded")) + QStringLiteral(": ") + QString::number(count); }

} // namespace felt::HandHistoryRules
