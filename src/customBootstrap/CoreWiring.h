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

// The game servers' decoding makes way for the window's input and frames: it
// waits after input until the frame that answers it, and a costly payload's
// pause is taken only while the window has a frame on its way.
void shareTurnsWithInterface(QQuickWindow* window);

} // namespace felt
