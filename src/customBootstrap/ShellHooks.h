#pragma once

#include <functional>

namespace felt {

class ServerConnection;

// Where the lobby and table layers plug into the shell's teardowns and
// wake-up. Each hook is empty until its layer sets it; an empty hook does nothing.
struct ShellHooks {
    // LobbyFactory.clearAll: every lobby emptied and forgotten.
    static inline std::function<void()> clearAllLobbies;
    // LobbyFactory.createNewLobby(1, -1) unless it exists.
    static inline std::function<void()> createPublicLobby;
    // TableControllerFactory.setTableViewsNull.
    static inline std::function<void()> detachTableViews;
    // The per-table wake-up: overlay, resync flag, re-bind, then the checks of
    // each open table on its own connection (a table whose connection is gone
    // is left to the teardown).
    static inline std::function<void()> resyncTablesAfterWakeUp;
};

} // namespace felt
