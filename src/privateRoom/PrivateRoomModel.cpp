/*
 * Reads rooms and leagues from the wire, alone or as list rows that add the player's role.
 * PrivateRoomModel::parse does the main work; both row types go through parseRoomRow, which calls
 * it and then reads the role. Display texts are derived from the raw values while parsing.
 */
#include "privateRoom/PrivateRoomModel.h"

#include "constants/GameConstants.h"
#include "util/Utils.h"

namespace felt {

std::shared_ptr<PrivateRoomModel> PrivateRoomModel::parse(WireReader& r)
{
    auto m = std::make_shared<PrivateRoomModel>();
    m->roomTypeID = r.readInt();
    m->roomID = r.readInt();
    m->roomName = r.readString(TextKind::Title);
    m->dateCreated = r.readDouble();
    m->dateExpires = r.readDouble();
    m->gold_createRoom = r.readUnsignedMoney();
    m->gold_joinRoom = r.readUnsignedMoney();
    m->gold_ringGameHand = r.readUnsignedMoney();
    m->gold_joinTourney = r.readUnsignedMoney();
    m->IP_PORT = r.readString(TextKind::Server);
    m->seasonID = r.readInt();
    m->isRenewSeason = r.readBool();
    m->dateEnded = r.readDouble();

    m->dateCreatedString = Utils::getLocaleDateString(m->dateCreated);
    m->dateExpiresString = Utils::getLocaleDateString(m->dateExpires);
    m->dateEndedString = Utils::getLocaleDateString(m->dateEnded);
    m->isLeague = m->roomTypeID == GameConstants::ROOM_TYPE____LEAGUE;
    m->roomOrLeague = GameConstants::getRoomTypeIDString(m->roomTypeID);

    // A flag comes first, and tax data follows only when it is 1. For other values nothing more is
    // read here and the pointer is null, so users must test it.
    m->hostTaxModel = r.readInt() == 1 ? HostTaxModel::parse(r) : nullptr;
    m->leaguePot = r.readUnsignedMoney();
    // Entries of this list have a fixed size, so WIRE_BYTES is passed rather than a minimum.
    m->leaguePayoutList = r.readList(PrizeTypePerPoolModel::WIRE_BYTES,
                                     [](WireReader& r) { return PrizeTypePerPoolModel::parse(r); });
    m->isHostPayGoldForPlayers = r.readBool();
    return m;
}

namespace {

// Row must have room, roleID and hostOrPlayer as members; the two row types share no base class,
// hence the template.
template <class Row>
std::shared_ptr<Row> parseRoomRow(WireReader& r)
{
    auto m = std::make_shared<Row>();
    m->room = PrivateRoomModel::parse(r);
    m->roleID = r.readInt();
    m->hostOrPlayer = GameConstants::getRoomRoleIDString(m->roleID);
    return m;
}

} // namespace

std::shared_ptr<PrivateRoomWithIsHost> PrivateRoomWithIsHost::parse(WireReader& r)
{
    return parseRoomRow<PrivateRoomWithIsHost>(r);
}

std::shared_ptr<PrivateRoomFinishedListModel> PrivateRoomFinishedListModel::parse(WireReader& r)
{
    return parseRoomRow<PrivateRoomFinishedListModel>(r);
}

} // namespace felt
