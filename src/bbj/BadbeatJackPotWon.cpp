#include "bbj/BadbeatJackPotWon.h"

#include "wire/WireReader.h"

namespace felt {

std::shared_ptr<BadbeatJackPotWon> BadbeatJackPotWon::parse(WireReader& r)
{
    auto m = std::make_shared<BadbeatJackPotWon>();
    m->id = r.readInt();
    m->winningHandValue = r.readInt();
    m->losingHandValue = r.readInt();
    m->winningCards = r.readString();
    m->losingCards = r.readString();
    m->winningBest5Cards = r.readString();
    m->losingBest5Cards = r.readString();
    m->winningHandString = r.readString();
    m->losingHandString = r.readString();
    m->seatsWon = r.readList(SeatWon::MIN_BYTES, [](WireReader& r) { return SeatWon::parse(r); });
    m->bbjModel = BadbeatJackpot::parse(r);
    return m;
}

} // namespace felt
