/*
 * Gives QML static calls for reaching the private-room screens. The first three go straight to the
 * ScreenManager and do nothing while there is none; the last two only dispatch lobby events, which
 * the handlers bound in bindPrivateRoomOpeners turn into screens.
 */
#include "view/privateRoom/PrivateRoomHub.h"

#include "events/LobbyEventDispatcher.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/privateRoom/dialogs/create/CreateRoomForm.h"
#include "view/privateRoom/prView/PRsLeaguesScreen.h"

namespace felt {

void PrivateRoomHub::createPR()
{
    if (ScreenManager* sm = ScreenManager::instance())
        sm->open(CreatePR::screenConfig());
}

void PrivateRoomHub::createLeague()
{
    if (ScreenManager* sm = ScreenManager::instance())
        sm->open(CreateLeague::screenConfig());
}

void PrivateRoomHub::openRoomsAndLeagues()
{
    if (ScreenManager* sm = ScreenManager::instance())
        sm->openGroup({ ScreenConfigGroupNames::PRIVATE_ROOMS_AND_LEAGUES, ScreenConfigGroupNames::PRIVATE_ROOMS,
                          ScreenConfigGroupNames::LEAGUES },
            PRsLeaguesScreen::screenConfig());
}

// Unlike openRoomsAndLeagues, this event's handler searches the private rooms group and the shared
// group, leaving the leagues group out.
void PrivateRoomHub::openPrivateRooms() { LobbyEventDispatcher::dispatch_VIEW_PRIVATE_ROOMS_VIEW(); }
void PrivateRoomHub::openLeagues() { LobbyEventDispatcher::dispatch_VIEW_LEAGUES_VIEW(); }

} // namespace felt
