#pragma once

namespace felt {

class EventListener;

// The root's reactions to the events that open a tournament's lobby screen by its state, and its settings screen.
void bindTournamentLobbyOpeners(EventListener& root);

} // namespace felt
