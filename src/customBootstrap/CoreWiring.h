#pragma once

class QQuickWindow;

namespace felt {

// Connects the core's registries to the shell once at start: lobbies leave with
// their server, the teardowns reach the lobby and table registries, and the
// window's state drives the application's active flag.
void wireCore();

// The display's context follows the window's scene graph: lost when it is
// invalidated, valid again when it is initialised or draws a frame.
void watchDisplayContext(QQuickWindow* window);

} // namespace felt
