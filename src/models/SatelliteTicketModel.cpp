/*
 * Decodes one ticket kind in wire order, then derives its currency and date texts from the fields
 * just read. Those texts are plain copies, so after a change to the currency or a date they are
 * stale until doText runs again.
 */
#include "models/SatelliteTicketModel.h"

#include "constants/GameConstants.h"
#include "wire/WireReader.h"
#include "util/Utils.h"

namespace felt {

std::shared_ptr<SatelliteTicketModel> SatelliteTicketModel::parse(WireReader& r)
{
    auto m = std::make_shared<SatelliteTicketModel>();
    m->id = r.readInt();
    m->roomTypeID = r.readInt();
    m->roomID = r.readInt();
    m->dateExpires = r.readDouble();
    m->dateCreated = r.readDouble();
    m->note = r.readString(TextKind::Line);
    m->iconURL = r.readString(TextKind::Address);
    m->name = r.readString(TextKind::Title);
    m->description = r.readString(TextKind::Message);
    m->isExchangeable = r.readBool();
    m->exchangeCurrencyTypeID = r.readInt();
    m->exchangeAmount = r.readUnsignedMoney();
    // Has to follow the reads: run earlier, it would format the zero defaults.
    m->doText();
    return m;
}

void SatelliteTicketModel::doText()
{
    exchangeCurrencyString = GameConstants::getCurrencyIDString(exchangeCurrencyTypeID);
    dateCreatedString = Utils::getLocaleDateString(dateCreated);
    dateExpiresString = Utils::getLocaleDateString(dateExpires);
}

} // namespace felt
