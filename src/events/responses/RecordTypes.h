#pragma once

// Forward declarations of every record the application bus carries, so the bus
// compiles without the records' headers. Every RECORD named in
// events/LobbyEvents.def is declared here, plus the few the bus builds itself.
// A record must therefore be a `struct` directly in namespace felt (not a class,
// not an alias).

namespace felt {

#define FELT_BROADCAST_RECORD(NAME, RECORD) struct RECORD;
#define FELT_TABLE_RECORD_FN(NAME, FN, RECORD) struct RECORD;
#define FELT_TABLE_SPECIAL(NAME, FN, RECORD) struct RECORD;
#define FELT_ROOM_RECORD(NAME, RECORD) struct RECORD;
#define FELT_ROOM_FROM_RECORD(NAME, RECORD) struct RECORD;
#define FELT_ROOM_SPECIAL(NAME, RECORD) struct RECORD;
#include "events/LobbyEvents.def"

// Built by the bus from the arguments of dispatch_PRIVATE_ROOM_ADD_CHIPS_DIALOG_POP.
struct PRAddChipsDialogHelperModel;

} // namespace felt
