/*
 * Reads one jackpot hit in wire order: the two hands, the list of shares, then the jackpot itself.
 */
#include "bbj/BadbeatJackPotWon.h"

#include "wire/WireReader.h"

namespace felt {

std::shared_ptr<BadbeatJackPotWon> BadbeatJackPotWon::parse(WireReader& r)
{
    auto m = std::make_shared<BadbeatJackPotWon>();
    m->id = r.readInt();
    m->winningHandValue = r.readInt();
    m->losingHandValue = r.readInt();
    m->winningCards = r.readString(TextKind::Code);
    m->losingCards = r.readString(TextKind::Code);
    m->winningBest5Cards = r.readString(TextKind::Code);
    m->losingBest5Cards = r.readString(TextKind::Code);
    m->winningHandString = r.readString(TextKind::Line);
    m->losingHandString = r.readString(TextKind::Line);
    // The list must be read whole before the jackpot behind it; an empty one still takes the 4
    // bytes that MIN_BYTES counts for it.
    m->seatsWon = r.readList(SeatWon::MIN_BYTES, [](WireReader& r) { return SeatWon::parse(r); });
    m->bbjModel = BadbeatJackpot::parse(r);
    return m;
}

} // namespace felt
