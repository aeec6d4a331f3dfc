#pragma once

#include <QString>

namespace felt {

// State of a running tournament's blind-level clock (numbered apart from BreakState).
class LevelState {
public:
    LevelState() = delete;

    static constexpr int WAITING_TOURNEY_START = 1;
    static constexpr int LEVEL_IN_X_TIME = 2;
    static constexpr int BREAKING_NOW = 3;

    // The next-level line of the tournament views; the time in milliseconds.
    static QString lineText(int state, bool hasNextLevel, double timeUntilLevelMS, double nextSmallBlind,
                            double nextBigBlind, double nextAnte);
    // Sets a view's next-level line from the state; an unknown state with a
    // next level keeps the line it had.
    static void setLineText(QString& line, int state, bool hasNextLevel, double timeUntilLevelMS,
                            double nextSmallBlind, double nextBigBlind, double nextAnte);
    // One second of the view's clock.
    static void tick(int state, bool hasNextLevel, double& timeUntilLevelMS);
};

} // namespace felt
