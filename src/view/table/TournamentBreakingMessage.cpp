/*
 * Passes the duration straight to Utils and returns its text unchanged.
 */
#include "view/table/TournamentBreakingMessage.h"

#include "util/Utils.h"

namespace felt {

QString TournamentBreakingMessage::textFor(double ms) const { return Utils::durationInSentence(ms); }

} // namespace felt
