#pragma once

#include "wire/WireReader.h"
#include "privateRoom/PrivateRoomInviteModel.h"

#include <QList>
#include <QString>

#include <memory>

namespace felt {

// The bare room reply: room type and room id. Screens ignore one about another room.
struct GenericRoomResponse {
    static constexpr qsizetype MIN_WIRE_BYTES = 2 * WireReader::INT;

    qint32 roomTypeID = 0;
    qint32 roomID = 0;

    GenericRoomResponse() = default;
    GenericRoomResponse(qint32 roomType, qint32 room)
        : roomTypeID(roomType)
        , roomID(room)
    {
    }
    virtual ~GenericRoomResponse() = default;

    static std::shared_ptr<GenericRoomResponse> parse(WireReader& r)
    {
        auto m = std::make_shared<GenericRoomResponse>();
        m->readHead(r);
        return m;
    }

protected:
    void readHead(WireReader& r)
    {
        roomTypeID = r.readInt();
        roomID = r.readInt();
    }
};

// The host approved (or failed to approve) a join request from search.
struct PRIVATE_ROOM__INVITE_FROM_SEARCH____HOST_APPROVE_Response : GenericRoomResponse {
    qint32 inviteID = 0;
    bool isSuccess = false;
    qint32 errorLobbyDialogMessageID = 0;
    // The text of the dialog code, whether or not the approval succeeded.
    QString responseMessage;

    static std::shared_ptr<PRIVATE_ROOM__INVITE_FROM_SEARCH____HOST_APPROVE_Response> parse(WireReader& r);
};

// Asking to join was refused for lack of gold. Filled by the decoder.
struct PR_SEARCH_INVITE_QUERY_DIALOG_ERROR_INSUFFICIENT_GOLD_Response : GenericRoomResponse {
    double goldToJoinRoom = 0;
    double availableGold = 0;
};

// The player already has an open request to that room. Filled by the decoder.
struct PR_SEARCH_INVITE_QUERY_DIALOG_ERROR_UNANSWERED_INVITE_Response : GenericRoomResponse {
    std::shared_ptr<PrivateRoomInviteFromSearchModel> unansweredInviteModel;
};

// The open join requests to a room.
struct PRIVATE_ROOM__INVITE_FROM_SEARCH____HOST_VIEW_LIST_Response : GenericRoomResponse {
    QList<std::shared_ptr<PrivateRoomInviteFromSearchModel>> list;

    static std::shared_ptr<PRIVATE_ROOM__INVITE_FROM_SEARCH____HOST_VIEW_LIST_Response> parse(WireReader& r);
};

// The number of join requests waiting for the host (same head, not an extension).
struct PRIVATE_ROOM__INVITE_FROM_SEARCH____NUM_UNANSWERED_Response {
    qint32 roomTypeID = 0;
    qint32 roomID = 0;
    qint32 numUnanswered = 0;

    static std::shared_ptr<PRIVATE_ROOM__INVITE_FROM_SEARCH____NUM_UNANSWERED_Response> parse(WireReader& r)
    {
        auto m = std::make_shared<PRIVATE_ROOM__INVITE_FROM_SEARCH____NUM_UNANSWERED_Response>();
        m->roomTypeID = r.readInt();
        m->roomID = r.readInt();
        m->numUnanswered = r.readInt();
        return m;
    }
};

} // namespace felt
