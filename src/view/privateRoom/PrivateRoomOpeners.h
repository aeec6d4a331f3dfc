#pragma once

namespace felt {

class EventListener;

// The root's handlers of the room hub: entering a room through its waiting
// screen, opening the lobby or finished view a view reply names, the hub's own
// screens, gold shortages and the notice of a new invitation.
void bindPrivateRoomOpeners(EventListener& root);

} // namespace felt
