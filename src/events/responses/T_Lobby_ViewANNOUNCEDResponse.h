#pragma once

#include "events/responses/T_Lobby_ViewTermsResponse.h"

namespace felt {

// The lobby view of an announced tournament.
struct T_Lobby_ViewANNOUNCEDResponse : T_Lobby_ViewTermsResponse {
    // Dates are milliseconds since the epoch, durations milliseconds; 0 is no date.
    double registationOpensDateTime = 0;
    double startDateTime = 0;
    double seatsAvailableTimeBeforeTourneyStarts = 0;

    using T_Lobby_ViewTermsResponse::T_Lobby_ViewTermsResponse;
};

} // namespace felt
