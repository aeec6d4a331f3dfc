#pragma once

namespace felt {

// Called first thing in main(), before any thread starts. Each thread that
// allocates (the picture reader, QML, D-Bus, sound, name lookups) would get a
// heap arena of its own, which keeps what it frees for the whole run; this app
// allocates little off the UI thread, so the main heap serves them all. A
// thread's own arena also grows a page per system call, where the main heap
// grows by 128 kB: the QML loader's alone made some 300 calls before the first
// frame.
void limitHeapArenas();

} // namespace felt
