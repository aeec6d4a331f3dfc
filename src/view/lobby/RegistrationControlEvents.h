#pragma once

#include <functional>

namespace felt {

class EventListener;

// The broadcasts after which a register, unregister or re-entry control is
// decided again (a state push, a registration result, a reconnect): each hands
// the tournament's game type and id to `decide`.
void bindRegistrationControlEvents(EventListener& listener, std::function<void(int gameTypeID, int tournamentID)> decide);

} // namespace felt
