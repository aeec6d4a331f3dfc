#pragma once

#include <QString>

namespace felt {

// State of a running tournament's break clock.
class BreakState {
public:
    BreakState() = delete;

    static constexpr int WAITING_TOURNEY_START = 1;
    static constexpr int BREAKING_AFTER_HANDS_FINISH = 2;
    static constexpr int BREAKING_NOW = 3;
    static constexpr int BREAKING_IN_X_TIME = 4;

    // The next-break line of the tournament views; durations in milliseconds.
    static QString lineText(int state, bool hasBreaks, double timeUntilBreakMS, double breakLengthMS);
    // One second of the view's clock: counts down the value that the state runs on.
    static void tick(int state, bool hasBreaks, double& timeUntilBreakMS, double& breakLengthMS);
};

} // namespace felt
