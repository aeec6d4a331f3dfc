/*
 * Reads three kinds of invitation record from the wire: the invitation between two players, the
 * entry for a player invited earlier, and the join request from search. Each parse makes its reads
 * in wire order, since every read takes the next bytes, and adds date texts where the type has
 * fields for them.
 */
#include "privateRoom/PrivateRoomInviteModel.h"

#include "util/Utils.h"

namespace felt {

std::shared_ptr<PrivateRoomInviteModel> PrivateRoomInviteModel::parse(WireReader& r)
{
    auto m = std::make_shared<PrivateRoomInviteModel>();
    m->id = r.readInt();
    m->roomID = r.readInt();
    m->senderPlayerID = r.readInt();
    m->receiverPlayerID = r.readInt();
    m->dateSent = r.readDouble();
    m->dateOpened = r.readDouble();
    m->dateDeleted = r.readDouble();
    m->dateAccepted = r.readDouble();
    m->senderNickname = r.readString(TextKind::Name);
    m->receiverNickname = r.readString(TextKind::Name);
    // Each text is made once, here, and does not follow a later change of its date.
    m->dateSentString = Utils::getLocaleDateString(m->dateSent);
    m->dateOpenedString = Utils::getLocaleDateString(m->dateOpened);
    m->dateDeletedString = Utils::getLocaleDateString(m->dateDeleted);
    m->dateAcceptedString = Utils::getLocaleDateString(m->dateAccepted);
    return m;
}

std::shared_ptr<PrivateRoomPreviouslyInvitedPlayerModel> PrivateRoomPreviouslyInvitedPlayerModel::parse(WireReader& r)
{
    auto m = std::make_shared<PrivateRoomPreviouslyInvitedPlayerModel>();
    m->playerID = r.readInt();
    m->nickname = r.readString(TextKind::Name);
    m->avatar = r.readString(TextKind::Address);
    m->dateSent = r.readDouble();
    // The code sits between the date and the room, apart from the other player texts; moving this
    // line would shift the reads after it.
    m->inviteCode = r.readString(TextKind::Code);
    m->roomID = r.readInt();
    m->roomName = r.readString(TextKind::Title);
    m->dateSentString = Utils::getSmallerDateString(m->dateSent);
    return m;
}

std::shared_ptr<PrivateRoomInviteFromSearchModel> PrivateRoomInviteFromSearchModel::parse(WireReader& r)
{
    auto m = std::make_shared<PrivateRoomInviteFromSearchModel>();
    m->id = r.readInt();
    m->roomTypeID = r.readInt();
    m->roomID = r.readInt();
    m->playerID = r.readInt();
    m->dateSent = r.readDouble();
    // These dates stay raw numbers, as this type has no text fields for them.
    m->dateAccepted = r.readDouble();
    m->dateDenied = r.readDouble();
    m->dateCanceled = r.readDouble();
    m->nickname = r.readString(TextKind::Name);
    return m;
}

} // namespace felt
