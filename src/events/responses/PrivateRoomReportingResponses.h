#pragma once

// Report carriers, filled by the decoder: room type and id, then the model or list.

#include "privateRoom/PlayerFundsTransferModel.h"
#include "privateRoom/PlayerStatsModel.h"
#include "privateRoom/PrivateRoomModel.h"
#include "privateRoom/PrivateRoomReportingModel.h"

#include <QList>

#include <memory>

namespace felt {

struct PRIVATE_ROOM_REPORTING_response {
    qint32 roomTypeID = 0;
    qint32 roomID = 0;
    std::shared_ptr<PrivateRoomReportingModel> model;
};

struct PRIVATE_ROOM_REPORTING____VIEW_RAKE_DETAIL_response {
    qint32 roomTypeID = 0;
    qint32 roomID = 0;
    QList<std::shared_ptr<RakeDayLogModel>> list;
};

struct PRIVATE_ROOM_REPORTING____PLAYER_STATS_response {
    qint32 roomTypeID = 0;
    qint32 roomID = 0;
    QList<std::shared_ptr<PlayerStatsModel>> list;
};

struct PRIVATE_ROOM_REPORTING____PLAYER_CASHIER_HISTORY_response {
    qint32 roomTypeID = 0;
    qint32 roomID = 0;
    QList<std::shared_ptr<PlayerFundsTransferModel>> list;
};

// Opens an ended room: the player's chips there, the room's row and its summary.
struct PRIVATE_ROOM_VIEW_FINISHED_Response {
    double chips = 0;
    std::shared_ptr<PrivateRoomFinishedListModel> privateRoomFinishedListModel;
    std::shared_ptr<PrivateRoomReportingModel> privateRoomReportingModel;

    qint32 roomTypeID() const
    {
        return privateRoomFinishedListModel && privateRoomFinishedListModel->room
            ? privateRoomFinishedListModel->room->roomTypeID
            : 0;
    }
    qint32 roomID() const { return privateRoomFinishedListModel ? privateRoomFinishedListModel->roomID() : 0; }
};

} // namespace felt
