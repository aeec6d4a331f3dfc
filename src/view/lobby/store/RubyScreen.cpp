#include "view/lobby/store/RubyScreen.h"

#include "events/LobbyEventDispatcher.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/lobby/store/RubyCashoutHistory.h"

namespace felt {

RubyScreen::RubyScreen(QObject* parent)
    : ScreenLogic(parent)
{
}

RubyScreen::~RubyScreen() { dispose(); }

ScreenConfigPtr RubyScreen::screenConfig()
{
    return std::make_shared<ScreenConfig>(QStringLiteral("RubyScreenView"), getTag(), getGroupName(), true);
}

void RubyScreen::requestCashout()
{
    PopupManager::instance()->pop(QStringLiteral("RubyCashoutRequestDialogView"), {}, true, true);
}

void RubyScreen::cashoutHistory()
{
    if (ScreenManager* sm = ScreenManager::instance())
        sm->open(RubyCashoutHistory::screenConfig());
}

void RubyScreen::close()
{
    if (ScreenManager* sm = ScreenManager::instance())
        sm->close(getTag(), getGroupName(), true);
}

// As the close X: the screen it was opened over comes back (opening the lobby
// instead left this screen the newest of its group, so the lobby's own back
// came back here, and back and forth for ever).
void RubyScreen::backPressed() { close(); }

void RubyScreen::menuPressed() { LobbyEventDispatcher::dispatch_MENU_HARD_BUTTON_PRESSED(); }

} // namespace felt
