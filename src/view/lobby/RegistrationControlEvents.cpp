/*
 * Routes three kinds of tournament event to one decision function, passing the game type and
 * tournament ids, so that a registration control can be chosen afresh after each.
 */
#include "view/lobby/RegistrationControlEvents.h"

#include "events/EventListener.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/PushT_TournamentStateChangeResponse.h"
#include "events/responses/T_ReconnectTourneyResponse.h"
#include "events/responses/T_RegisterUnregisterResponse.h"

#include <memory>

namespace felt {

void bindRegistrationControlEvents(EventListener& listener, std::function<void(int, int)> decide)
{
    // Every handler holds its own copy of decide, so state kept inside it isn't shared between the
    // three. Anything it refers to must live as long as the bindings.
    listener.bindTyped<std::shared_ptr<PushT_TournamentStateChangeResponse>>(
        LobbyEventDispatcher::PUSHT_TOURNAMENT_STATE_CHANGE,
        [decide](const std::shared_ptr<PushT_TournamentStateChangeResponse>& r) {
            // An empty response carries no ids and is dropped.
            if (r)
                decide(r->gameTypeID, r->gameTourneyID);
        });
    listener.bindTyped<std::shared_ptr<T_RegisterUnregisterResponse>>(LobbyEventDispatcher::T_REGISTER_UNREGISTER,
        [decide](const std::shared_ptr<T_RegisterUnregisterResponse>& r) {
            if (r)
                decide(r->gameTypeID, r->gameTourneyID);
        });
    listener.bindTyped<std::shared_ptr<T_ReconnectTourneyResponse>>(LobbyEventDispatcher::T_RECONNECT_TOURNEY,
        [decide](const std::shared_ptr<T_ReconnectTourneyResponse>& r) {
            if (r)
                decide(r->gameTypeID, r->gameTourneyID);
        });
}

} // namespace felt
