#pragma once

#include <QtGlobal>

#include <functional>

namespace felt {

// Small bundles of named values that travel as one bus payload, by value
// (listeners bind them with bindTyped<TheBundle>).

// MINI_STATS_POLL_REQUEST: query the mini statistics `repeat` times, `delay` seconds apart.
struct MiniStatsPollRequest {
    qint32 repeat = 0;
    double delay = 0;
};

// REENTRY_BUTTON_VISIBLE_QUERY.
struct ReentryButtonVisibleQuery {
    qint32 tournamentID = -1;
    bool isVisible = false;
};

// VIEW_SATELLITE_TICKET_VIEW.
struct SatelliteTicketViewRequest {
    qint32 roomTypeID = -1;
    qint32 roomID = -1;
    qint32 satelliteTicketID = -1;
};

// PRIVATE_ROOM_GENERIC_RETURN_FROM_LOADING_STATE (built by the decoder).
struct RoomLoadingStateReturn {
    qint32 roomTypeID = -1;
    qint32 roomID = -1;
};

// PRIVATE_ROOM_ADD_CHIPS_TO_PLAYER_AS_SUBHOST (built by the decoder).
struct SubHostAddChipsResult {
    qint32 roomID = -1;
    bool isSuccess = false;
};

// BACK_BUTTON_PRESSED: the raising screen's own back action.
using BackAction = std::function<void()>;

} // namespace felt
