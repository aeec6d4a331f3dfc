#pragma once

class QQmlApplicationEngine;

namespace felt {

// Loads the client's window (the QML module's main view) into the engine: the
// one start of the interface, for the program and for what starts it as it does.
void loadClientWindow(QQmlApplicationEngine& engine);

} // namespace felt
