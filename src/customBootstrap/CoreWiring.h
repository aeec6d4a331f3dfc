#pragma once

namespace felt {

// Connects the core's registries to the shell once at start: lobbies leave with
// their server, the teardowns reach the lobby and table registries, and the
// window's state drives the application's active flag.
void wireCore();

} // namespace felt
