/*
 * Connects four lobby events to the dialogs that answer them. Each handler receives a shared
 * pointer to its typed reply, ignores a null one and passes the object by reference to the
 * dialog's pop(). The handlers capture nothing, so they rely on no other object staying alive.
 */
#include "view/dialog/tournament/TourneyEntryRoutes.h"

#include "events/EventListener.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/T_ReentryPlayerBustedOutResponse.h"
#include "events/responses/T_ReentryQueryResponse.h"
#include "events/responses/T_RegisterQueryResponse.h"
#include "events/responses/T_UnregisterQueryResponse.h"
#include "view/dialog/tournament/ReentryDialog.h"
#include "view/dialog/tournament/ReentryPlayerBustedOutDialog.h"
#include "view/dialog/tournament/RegisterUnregisterDialog.h"

namespace felt {

// Only binds the handlers; registering root with the dispatcher is not done here and is needed for
// the events to arrive.
void TourneyEntryRoutes::bindOn(EventListener& root)
{
    root.bindTyped<std::shared_ptr<T_RegisterQueryResponse>>(LobbyEventDispatcher::T_REGISTER_QUERY,
        [](const std::shared_ptr<T_RegisterQueryResponse>& r) {
            if (r)
                RegisterUnregisterDialog::pop(*r);
        });
    // Opens the same dialog class as the register reply; the reply's type selects the pop()
    // overload.
    root.bindTyped<std::shared_ptr<T_UnregisterQueryResponse>>(LobbyEventDispatcher::T_UNREGISTER_QUERY,
        [](const std::shared_ptr<T_UnregisterQueryResponse>& r) {
            if (r)
                RegisterUnregisterDialog::pop(*r);
        });
    root.bindTyped<std::shared_ptr<T_ReentryPlayerBustedOutResponse>>(
        LobbyEventDispatcher::T_REENTRY_PLAYER_BUSTED_OUT_DIALOG,
        [](const std::shared_ptr<T_ReentryPlayerBustedOutResponse>& r) {
            if (r)
                ReentryPlayerBustedOutDialog::pop(*r);
        });
    root.bindTyped<std::shared_ptr<T_ReentryQueryResponse>>(LobbyEventDispatcher::T_REENTRY_QUERY,
        [](const std::shared_ptr<T_ReentryQueryResponse>& r) {
            if (r)
                ReentryDialog::pop(*r);
        });
}

} // namespace felt
