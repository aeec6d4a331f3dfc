/*
 * Builds two room replies from a WireReader: each parse makes the record, lets the base read the
 * room type and id, then reads its own fields.
 */
#include "events/responses/GenericRoomResponse.h"

#include "constants/LobbyDialogMessage.h"

namespace felt {

std::shared_ptr<PRIVATE_ROOM__INVITE_FROM_SEARCH____HOST_APPROVE_Response>
PRIVATE_ROOM__INVITE_FROM_SEARCH____HOST_APPROVE_Response::parse(WireReader& r)
{
    auto m = std::make_shared<PRIVATE_ROOM__INVITE_FROM_SEARCH____HOST_APPROVE_Response>();
    m->readHead(r);
    // Each read takes the next value from the reader, so the order int, bool, int must stay as it
    // is.
    m->inviteID = r.readInt();
    m->isSuccess = r.readBool();
    m->errorLobbyDialogMessageID = r.readInt();
    m->responseMessage = LobbyDialogMessage::getMessage(m->errorLobbyDialogMessageID);
    return m;
}

std::shared_ptr<PRIVATE_ROOM__INVITE_FROM_SEARCH____HOST_VIEW_LIST_Response>
PRIVATE_ROOM__INVITE_FROM_SEARCH____HOST_VIEW_LIST_Response::parse(WireReader& r)
{
    auto m = std::make_shared<PRIVATE_ROOM__INVITE_FROM_SEARCH____HOST_VIEW_LIST_Response>();
    // The head precedes the list in the data, so it has to be read first.
    m->readHead(r);
    m->list = r.readList(PrivateRoomInviteFromSearchModel::MIN_WIRE_BYTES,
                         [](WireReader& r) { return PrivateRoomInviteFromSearchModel::parse(r); });
    return m;
}

} // namespace felt
