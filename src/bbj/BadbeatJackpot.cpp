/*
 * Reads one jackpot definition, field by field in wire order. It also sits nested at the end of
 * BadbeatJackPotWon and at the start of BBJResultModel, so a changed read here moves the fields of
 * both, and MIN_BYTES, now 92, must change with it.
 */
#include "bbj/BadbeatJackpot.h"

#include "wire/WireReader.h"

namespace felt {

std::shared_ptr<BadbeatJackpot> BadbeatJackpot::parse(WireReader& r)
{
    auto m = std::make_shared<BadbeatJackpot>();
    m->id = r.readInt();
    m->bbjName = r.readString(TextKind::Title);
    m->description = r.readString(TextKind::Message);
    m->isLive = r.readBool();
    m->dateCreated = r.readDouble();
    m->roomTypeID = r.readInt();
    m->roomID = r.readInt();
    m->loserPercentage = r.readDouble();
    m->winnerPercentage = r.readDouble();
    m->tableSharePercentage = r.readDouble();
    m->reseedPercentage = r.readDouble();
    m->minCardsToWin = r.readString(TextKind::Line);
    m->isRenew = r.readBool();
    m->gameTypeIDs = r.readList(WireReader::INT, [](WireReader& r) { return r.readInt(); });
    m->currentBBJAmount = r.readUnsignedMoney();
    m->cardsToWin = r.readString(TextKind::Code);
    m->cardsToWinString = r.readString(TextKind::Line);
    return m;
}

} // namespace felt
