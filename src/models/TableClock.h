#pragma once

#include <functional>

namespace felt {

// The wall clock that table timers are measured against, in milliseconds since
// 1970. Tests set a clock of their own so countdowns are exact.
class TableClock {
public:
    static double nowMs();
    // An empty function returns to the system clock.
    static void set(std::function<double()> clock);
};

} // namespace felt
