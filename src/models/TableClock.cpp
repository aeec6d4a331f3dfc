/*
 * Keeps one replaceable time source for the whole process; nowMs asks it first and uses Qt's
 * system time while it is empty.
 */
#include "models/TableClock.h"

#include <QDateTime>

namespace felt {

namespace {
std::function<double()>& clockFn()
{
    static std::function<double()> fn;
    return fn;
}
} // namespace

double TableClock::nowMs()
{
    if (const auto& fn = clockFn())
        return fn();
    return static_cast<double>(QDateTime::currentMSecsSinceEpoch());
}

void TableClock::set(std::function<double()> clock)
{
    clockFn() = std::move(clock);
}

} // namespace felt
