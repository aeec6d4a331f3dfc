#pragma once

// Replies to the queries and requests that add games and templates to a room.
// All filled by the decoder. `message` holds the text of the refusal's dialog code.

#include <QString>

#include <memory>

namespace felt {

struct ScheduledShutdownModel;

struct PrivateRooms_create_ringgame_query_Response {
    qint32 roomID = 0;
    qint32 roomTypeID = 0;
    bool isCanRake = false;
};

// scheduledShutdown is always present on the wire, whatever isGSShuttingDown holds.
struct PrivateRooms_create_SNG_query_Response {
    qint32 roomID = 0;
    qint32 roomTypeID = 0;
    bool isCanRake = false;
    bool isGSShuttingDown = false;
    std::shared_ptr<ScheduledShutdownModel> scheduledShutdown;
};

struct PrivateRooms_create_MTT_query_Response {
    qint32 roomID = 0;
    qint32 roomTypeID = 0;
    bool isCanRake = false;
    bool isGSShuttingDown = false;
    std::shared_ptr<ScheduledShutdownModel> scheduledShutdown;
};

struct PrivateRooms_create_ringgame_success_Reponse {
    qint32 roomID = 0;
    qint32 roomTypeID = 0;
};
struct PrivateRooms_create_SNG_success_Response {
    qint32 roomID = 0;
    qint32 roomTypeID = 0;
};
struct PrivateRooms_create_MTT_success_Response {
    qint32 roomID = 0;
    qint32 roomTypeID = 0;
};
struct PrivateRooms_create_template_MTT_success_Response {
    qint32 roomID = 0;
    qint32 roomTypeID = 0;
};
struct PrivateRooms_create_template_SNG_success_Response {
    qint32 roomID = 0;
    qint32 roomTypeID = 0;
};

struct PrivateRooms_create_ringgame_fails_Reponse {
    qint32 roomID = 0;
    qint32 roomTypeID = 0;
    QString message;
};
struct PrivateRooms_create_sng_fails_Reponse {
    qint32 roomID = 0;
    qint32 roomTypeID = 0;
    QString message;
};
struct PrivateRooms_create_mtt_fails_Reponse {
    qint32 roomID = 0;
    qint32 roomTypeID = 0;
    QString message;
};

// The start time collides with a scheduled shutdown; carries no reason text.
struct PrivateRooms_create_MTT_fail_startTimeConflictsWithScheduledShutdowns_Response {
    qint32 roomID = 0;
    qint32 roomTypeID = 0;
};

} // namespace felt
