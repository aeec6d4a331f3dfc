#pragma once

namespace felt {

class EventListener;

// The root's reactions that open the registration and re-entry dialogs on the
// server's replies: the register and unregister query replies (broadcast), the
// bust-out report and the re-entry query reply (per tournament; the root hears
// them through its all-tables registration).
struct TourneyEntryRoutes {
    static void bindOn(EventListener& root);
};

} // namespace felt
