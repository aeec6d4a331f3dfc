/*
 * Turns lobby events into open screens: each bound event carries a record whose ids, state,
 * address and name become a screen configuration handed to the ScreenManager. One template serves
 * the four views chosen by tournament state, and a separate handler serves the settings screen.
 * Nothing is kept here between events, and a record that fails the checks is dropped without a
 * message.
 */
#include "view/tournament/TournamentLobbyOpeners.h"

#include "events/EventListener.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/T_ViewTournamentViewResponse.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "events/responses/T_ViewTournamentInfoResponse.h"
#include "view/tournament/TournamentInfo.h"
#include "view/tournament/TournamentViewANNOUNCED.h"
#include "view/tournament/TournamentViewCOMPLETED.h"
#include "view/tournament/TournamentViewREGISTERING.h"
#include "view/tournament/TournamentViewRUNNING.h"

namespace felt {

namespace {
using Record = std::shared_ptr<T_ViewTournamentViewResponse>;

// Screen must offer a static screenConfig taking these nine arguments, as
// TournamentLobbyScreenStatics does.
template <class Screen>
void openScreen(const Record& r)
{
    ScreenManager* sm = ScreenManager::instance();
    // The screens exist only for the three kinds of room.
    if (!r || !sm || r->roomTypeID < 1 || r->roomTypeID > 3)
        return;
    sm->open(Screen::screenConfig(r->roomTypeID, r->roomID, r->tournamentID, r->gameTypeID, r->tournamentTypeID,
        r->tournamentState, r->IP_Port, r->tournamentName, r->isFocusWindow));
}
} // namespace

void bindTournamentLobbyOpeners(EventListener& root)
{
    // The event alone picks the screen; tournamentState in the record is passed on, not compared
    // with it.
    root.bindTyped<Record>(LobbyEventDispatcher::VIEW_TOURNAMENT_ANNOUNCED_VIEW, openScreen<TournamentViewANNOUNCED>);
    root.bindTyped<Record>(LobbyEventDispatcher::VIEW_TOURNAMENT_REGISTERING_VIEW, openScreen<TournamentViewREGISTERING>);
    root.bindTyped<Record>(LobbyEventDispatcher::VIEW_TOURNAMENT_RUNNING_VIEW, openScreen<TournamentViewRUNNING>);
    root.bindTyped<Record>(LobbyEventDispatcher::VIEW_TOURNAMENT_COMPLETED_VIEW, openScreen<TournamentViewCOMPLETED>);
    // Needs its own handler: the record is of another type and this screenConfig takes no
    // isFocusWindow.
    root.bindTyped<std::shared_ptr<T_ViewTournamentInfoResponse>>(LobbyEventDispatcher::VIEW_TOURNAMENT_INFO,
        [](const std::shared_ptr<T_ViewTournamentInfoResponse>& r) {
            ScreenManager* sm = ScreenManager::instance();
            if (!r || !sm || r->roomTypeID < 1 || r->roomTypeID > 3)
                return;
            sm->open(TournamentInfo::screenConfig(r->roomTypeID, r->roomID, r->tournamentID, r->gameTypeID,
                r->tournamentTypeID, r->tournamentState, r->IP_Port, r->tournamentName));
        });
}

} // namespace felt
