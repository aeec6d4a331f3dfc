/*
 * Closes a hub screen through the ScreenManager by its tag and closeGroups(), which a subclass may
 * widen. The back and menu keys are dispatched as lobby events instead of being handled here.
 */
#include "view/privateRoom/RoomScreen.h"

#include "events/EventBundles.h"
#include "events/LobbyEventDispatcher.h"
#include "view/helpers/screenManager/ScreenManager.h"

#include <QPointer>

namespace felt {

void RoomScreen::close()
{
    if (ScreenManager* sm = ScreenManager::instance())
        sm->close(tag(), closeGroups(), true);
}

void RoomScreen::closeQuietly()
{
    if (ScreenManager* sm = ScreenManager::instance())
        sm->close(tag(), closeGroups(), false);
}

void RoomScreen::backPressed()
{
    // The action may run after this screen has been destroyed; the guarded pointer then reads null
    // and nothing is closed.
    QPointer<RoomScreen> self(this);
    LobbyEventDispatcher::dispatch_BACK_BUTTON_PRESSED(BackAction([self] {
        if (self)
            self->close();
    }));
}

void RoomScreen::menuPressed() { LobbyEventDispatcher::dispatch_MENU_HARD_BUTTON_PRESSED(); }

} // namespace felt
