#include "view/lobby/store/RubyScreen.h"

#include "events/LobbyEventDispatcher.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/lobby/LobbyScreen.h"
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

void RubyScreen::backPressed()
{
    if (ScreenManager* sm = ScreenManager::instance())
        sm->open(LobbyScreen::screenConfig());
}

void RubyScreen::menuPressed() { LobbyEventDispatcher::dispatch_MENU_HARD_BUTTON_PRESSED(); }

} // namespace felt
