/*
 * Reads one ring-game session and derives its result, length and display texts. All the wire
 * fields are read first, in the order the header declares them, and the derived values follow
 * because they combine several of them.
 */
#include "privateRoom/RingGamePlayLogModel.h"

#include "constants/GameConstants.h"
#include "util/Utils.h"

namespace felt {

std::shared_ptr<RingGamePlayLogModel> RingGamePlayLogModel::parse(WireReader& r)
{
    auto m = std::make_shared<RingGamePlayLogModel>();
    m->id = r.readInt();
    m->playerID = r.readInt();
    m->sessionID = r.readInt();
    m->startAmount = r.readMoney();
    m->endAmount = r.readMoney();
    m->dateTime_started = r.readDouble();
    m->dateTime_ended = r.readDouble();
    m->gameTypeID = r.readInt();
    m->roomID = r.readInt();
    m->numHandsPlayed = r.readInt();
    m->handsWon = r.readInt();
    m->handsWonPreflop = r.readInt();
    m->handsWonFlop = r.readInt();
    m->handsWonTurn = r.readInt();
    m->handsWonRiver = r.readInt();

    // Signed from the player's side: starting with 100 and ending with 80 gives -20. The report
    // row takes its colour from this number, so netString must be made from the same value.
    m->net = m->endAmount - m->startAmount;
    m->netString = Utils::formatChipsFIXED(m->net, true);
    m->gameTypeString = GameConstants::getGameStructureSmallerString(m->gameTypeID);
    m->dateStartedString = Utils::getLocaleDateString(m->dateTime_started);
    m->dateEndedString = Utils::getLocaleDateString(m->dateTime_ended);
    // A plain difference, so both dates must stay in milliseconds.
    m->sessionLengthString = Utils::getStringFromMS(m->dateTime_ended - m->dateTime_started);
    return m;
}

} // namespace felt
