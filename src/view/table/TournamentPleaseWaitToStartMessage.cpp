/*
 * Words the countdown to the start by putting the remaining duration into the StartsX text.
 */
#include "view/table/TournamentPleaseWaitToStartMessage.h"

#include "Loc.h"
#include "util/Utils.h"

namespace felt {

TournamentPleaseWaitToStartMessage::TournamentPleaseWaitToStartMessage(QObject* parent)
    : TournamentCountdown(parent)
{
    // A single space keeps message from being empty before the first setup().
    message = QStringLiteral(" ");
}

QString TournamentPleaseWaitToStartMessage::textFor(double ms) const
{
    return LocArg(QStringLiteral("StartsX"), { Utils::durationInSentence(ms) });
}

} // namespace felt
