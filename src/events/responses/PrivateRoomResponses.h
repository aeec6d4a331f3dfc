#pragma once

// Room replies that the decoder fills field by field: lists, views, creation,
// joining, extending, invitations, invite codes, search and the joined notice.

#include "privateRoom/PrivateRoomInviteModel.h"
#include "privateRoom/PrivateRoomModel.h"
#include "privateRoom/PrivateRoomTemplate.h"

#include <QList>
#include <QString>

#include <memory>

namespace felt {

struct SatelliteTicketPlayerWithParentTicketModel;

// roomTypeID is -1 on the reply for rooms and leagues together.
struct PrivateRooms_GetList_Response {
    qint32 roomTypeID = 0;
    QString inviteCode;
    qint32 invitesUnread = 0;
    QList<std::shared_ptr<PrivateRoomWithIsHost>> rooms;
};

// roomTypeID is -1 on the reply for rooms and leagues together.
struct PrivateRooms_ViewFinished_Response {
    qint32 roomTypeID = 0;
    QList<std::shared_ptr<PrivateRoomFinishedListModel>> rooms;
};

// Opens a running room; the root picks the room or league lobby from room->roomTypeID.
struct PRIVATE_ROOM_VIEW_LOBBY_Response {
    qint32 numPlayers = 0;
    qint32 roleID = 0;
    double chipsAvailable = 0;
    double chipsTable = 0;
    double goldAvailable = 0;
    double goldTable = 0;
    std::shared_ptr<PrivateRoomModel> room;
};

struct PRIVATE_ROOM_VIEW_SATELLITE_TICKETS_Response {
    qint32 roomID = 0;
    QList<std::shared_ptr<SatelliteTicketPlayerWithParentTicketModel>> tickets;
};

struct PrivateRoom_CreateNewRoom_Query_Response {
    qint32 roomTypeID = 0;
    double goldAvailable = 0;
    QList<std::shared_ptr<PrivateRoomTemplate>> templates;
};

struct PrivateRoom_CreateNewRoom_Response {
    bool success = false;
    qint32 roomID = 0;
};

// The price and the player's gold, when he can't pay.
struct GoldInsufficient_CreatePrivateRoom_Response {
    double gold = 0;
    double hisAvailableGold = 0;
};
struct GoldInsufficient_JoinPrivateRoom_Response {
    double gold = 0;
    double hisAvailableGold = 0;
};
struct GoldInsufficient_ExtendPrivateRoom_Response {
    double gold = 0;
    double hisAvailableGold = 0;
};

// What one extension adds (milliseconds) and costs.
struct PRIVATE_ROOM_EXTEND_ROOM_QUERY_Response {
    qint32 roomID = 0;
    double extendTimeMS = 0;
    double gold = 0;
};

struct PRIVATE_ROOM_EXTENDED_Response {
    qint32 roomID = 0;
    double newDateExpires = 0;
    double extendedTimeMS = 0;
};

// roomTypeID is -1 on the reply for rooms and leagues together.
struct PrivateRooms_getInvites_Response {
    qint32 roomTypeID = 0;
    QString inviteCode;
    QList<std::shared_ptr<PrivateRoomInviteWRoomModel>> invites;
};

struct PrivateRooms_invite_accept_Response {
    std::shared_ptr<PrivateRoomInviteWRoomModel> invite;
};

struct PrivateRooms_invite_delete_Response {
    std::shared_ptr<PrivateRoomInviteWRoomModel> invite;
};

struct PrivateRooms_invitedNotification_Response {
    qint32 roomID = 0;
    std::shared_ptr<PrivateRoomModel> room;
};

struct PrivateRooms_inviteCodeQuery_Response {
    qint32 roomID = 0;
    QString inviteCode;
    std::shared_ptr<PlayerInfoModel> playerInfoModel;
};

struct PrivateRooms_inviteSentReply_Response {
    qint32 roomID = 0;
    std::shared_ptr<PlayerInfoModel> playerInfoModel;
};

struct PrivateRooms_getPreviouslyInvitedPlayers_Response {
    qint32 roomID = 0;
    qint32 totalCount = 0;
    qint32 limit1 = 0;
    qint32 limit2 = 0;
    QList<std::shared_ptr<PrivateRoomPreviouslyInvitedPlayerModel>> invites;
};

struct PRIVATE_ROOM_HOST_IS_SEARCH_VIEW_Response {
    qint32 roomTypeID = 0;
    qint32 roomID = 0;
    bool isSearch = false;
};

struct PRIVATE_ROOM_IS_SEARCH_GET_LIST_Response {
    QString searchHostNickname;
    QList<std::shared_ptr<PrivateRoomModel>> list;
};

// Raised per room.
struct PrivateRooms_playerJoinedRoom {
    qint32 roomID = 0;
    qint32 numPlayers = 0;
    QString nickname;
};

} // namespace felt
