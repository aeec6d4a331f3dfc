#pragma once

namespace felt {

// Called first thing in main(), before any thread starts. Each thread that
// allocates (the picture reader, QML, D-Bus, sound, name lookups) would get a
// heap arena of its own, which keeps what it frees for the whole run; this app
// allocates little off the UI thread, so two arenas serve it (0.5 MB less
// resident at home).
void limitHeapArenas();

} // namespace felt
