/*
 * Decodes the detail of one ring table by reading the fields in message order from a shared
 * reader, so the assignments can't be reordered.
 */
#include "events/responses/RingGame_longPress_Response.h"

#include "wire/WireReader.h"

namespace felt {

std::shared_ptr<RingGame_longPress_Response> RingGame_longPress_Response::parse(WireReader& r)
{
    auto m = std::make_shared<RingGame_longPress_Response>();
    m->gameTypeID = r.readInt();
    m->tableID = r.readInt();
    m->averagePot = r.readUnsignedMoney();
    m->plrsFlop = r.readInt();
    m->handsPerHour = r.readDouble();
    m->playerTimeoutSeconds = r.readDouble();
    m->playerTimeoutSeconds2 = r.readDouble();
    m->rakePercentage = r.readDouble();
    m->rakeCap = r.readUnsignedMoney();
    m->currencyForBBJ = r.readUnsignedMoney();
    m->currencyID = r.readInt();
    // Each seat is read from the same reader; the flag below is found only if every seat consumes
    // exactly its own bytes.
    m->players = r.readList(SeatSummaryModel::MIN_BYTES, [](WireReader& in) { return SeatSummaryModel::parse(in); });
    m->isGPS = r.readBool();
    return m;
}

} // namespace felt
