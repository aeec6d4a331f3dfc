/*
 * Builds the break and next-level lines of a tournament clock and counts down the times behind
 * them. The caller owns the state and the times: lineText only reads them, while tick changes them
 * in place through its references. A tick does not rebuild any text, so the line has to be
 * requested again to show the new time.
 */
#include "constants/BreakState.h"
#include "constants/LevelState.h"

#include "Loc.h"
#include "util/Utils.h"

namespace felt {

QString BreakState::lineText(int state, bool hasBreaks, double timeUntilBreakMS, double breakLengthMS)
{
    // Tested before the state, so even an unknown state gives this text when there are no breaks.
    if (!hasBreaks)
        return Loc(QStringLiteral("None"));
    switch (state) {
    case WAITING_TOURNEY_START: return Loc(QStringLiteral("BreakState.WAITING_TOURNEY_START"));
    case BREAKING_AFTER_HANDS_FINISH:
        return LocArg(QStringLiteral("BreakState.BREAKING_AFTER_HANDS_FINISH"), {Utils::durationInSentence(breakLengthMS)});
    case BREAKING_NOW:
        return LocArg(QStringLiteral("BreakState.BREAKING_NOW"), {Utils::durationInSentence(breakLengthMS)});
    case BREAKING_IN_X_TIME:
        // At zero or below, the line switches to the second text, which carries the break length
        // instead of the wait.
        if (timeUntilBreakMS > 0)
            return LocArg(QStringLiteral("BreakState.BREAKING_IN_X_TIME_1"), {Utils::durationInSentence(timeUntilBreakMS)});
        return LocArg(QStringLiteral("BreakState.BREAKING_IN_X_TIME_2"), {Utils::durationInSentence(breakLengthMS)});
    default: return {};
    }
}

// The break length runs down only during the break and the wait only before it;
// BREAKING_AFTER_HANDS_FINISH changes neither.
void BreakState::tick(int state, bool hasBreaks, double& timeUntilBreakMS, double& breakLengthMS)
{
    if (!hasBreaks)
        return;
    if (state == BREAKING_NOW)
        breakLengthMS -= Utils::SECOND;
    else if (state == BREAKING_IN_X_TIME)
        timeUntilBreakMS -= Utils::SECOND;
}

QString LevelState::lineText(int state, bool hasNextLevel, double timeUntilLevelMS, double nextSmallBlind,
                             double nextBigBlind, double nextAnte)
{
    if (!hasNextLevel)
        return Loc(QStringLiteral("None"));
    switch (state) {
    case WAITING_TOURNEY_START: return Loc(QStringLiteral("LevelState.WAITING_TOURNEY_START"));
    case LEVEL_IN_X_TIME:
        return LocArg(QStringLiteral("LevelState.LEVEL_IN_X_TIME"),
                      {Utils::durationInSentence(timeUntilLevelMS), Utils::shownNumber(nextSmallBlind),
                       Utils::shownNumber(nextBigBlind), Utils::shownNumber(nextAnte)});
    case BREAKING_NOW: return Loc(QStringLiteral("LevelState.BREAKING_NOW"));
    default: return {};
    }
}

void LevelState::setLineText(QString& line, int state, bool hasNextLevel, double timeUntilLevelMS,
                             double nextSmallBlind, double nextBigBlind, double nextAnte)
{
    // Without this return, the empty string that lineText gives for an unknown state would
    // overwrite the line. The states listed here must match the cases in lineText.
    if (hasNextLevel && state != WAITING_TOURNEY_START && state != LEVEL_IN_X_TIME && state != BREAKING_NOW)
        return;
    line = lineText(state, hasNextLevel, timeUntilLevelMS, nextSmallBlind, nextBigBlind, nextAnte);
}

void LevelState::tick(int state, bool hasNextLevel, double& timeUntilLevelMS)
{
    if (hasNextLevel && state == LEVEL_IN_X_TIME)
        timeUntilLevelMS -= Utils::SECOND;
}

} // namespace felt
