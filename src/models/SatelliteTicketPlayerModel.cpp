/*
 * Decodes a player's ticket, either alone or followed by its kind. The combined parse reads the
 * ticket into an object of its own, then the kind, and builds the joined record by copying the
 * ticket's fields and taking over the pointer to the kind. Both ways end in doText, so the date
 * texts match the dates.
 */
#include "models/SatelliteTicketPlayerModel.h"

#include "models/SatelliteTicketPlayerWithParentTicketModel.h"
#include "wire/WireReader.h"
#include "util/Utils.h"

namespace felt {

std::shared_ptr<SatelliteTicketPlayerModel> SatelliteTicketPlayerModel::parse(WireReader& r)
{
    auto m = std::make_shared<SatelliteTicketPlayerModel>();
    m->id = r.readInt();
    m->satelliteTicketID = r.readInt();
    m->playerID = r.readInt();
    m->isUsed = r.readBool();
    m->dateCreated = r.readDouble();
    m->dateUsed = r.readDouble();
    m->note = r.readString(TextKind::Line);
    m->roomTypeID = r.readInt();
    m->roomID = r.readInt();
    m->doText();
    return m;
}

void SatelliteTicketPlayerModel::doText()
{
    dateCreatedString = Utils::getLocaleDateString(dateCreated);
    dateUsedString = Utils::getLocaleDateString(dateUsed);
}

SatelliteTicketPlayerWithParentTicketModel::SatelliteTicketPlayerWithParentTicketModel(
    const SatelliteTicketPlayerModel& ticket, std::shared_ptr<SatelliteTicketModel> kind)
    : satelliteTicketModel(std::move(kind))
{
    // The base fields are copied one by one: a field added to the base keeps its default in the
    // joined record unless it is copied here too.
    id = ticket.id;
    satelliteTicketID = ticket.satelliteTicketID;
    playerID = ticket.playerID;
    isUsed = ticket.isUsed;
    dateCreated = ticket.dateCreated;
    dateUsed = ticket.dateUsed;
    note = ticket.note;
    roomTypeID = ticket.roomTypeID;
    roomID = ticket.roomID;
    doText();
}

std::shared_ptr<SatelliteTicketPlayerWithParentTicketModel> SatelliteTicketPlayerWithParentTicketModel::parse(WireReader& r)
{
    // Separate statements fix the order, ticket before kind. As two arguments of one call, the
    // parses could run in either order and read each other's bytes.
    const auto ticket = SatelliteTicketPlayerModel::parse(r);
    auto kind = SatelliteTicketModel::parse(r);
    return std::make_shared<SatelliteTicketPlayerWithParentTicketModel>(*ticket, std::move(kind));
}

} // namespace felt
