// The lobby's tools for the room cashier, the member finder and the join requests.
#include "view/privateRoom/lobby/PRLobbyScreen.h"

#include "view/helpers/screenManager/ScreenManager.h"
#include "view/privateRoom/cashout/PRCashoutDialog.h"
#include "view/privateRoom/cashout/PRCashoutHistory.h"
#include "view/privateRoom/cashoutHistoryHost/PRCashoutHistoryHost.h"
#include "view/privateRoom/dialogs/PRPayForPlayers.h"
#include "view/privateRoom/findPlayer/FindPlayer.h"
#include "view/privateRoom/invitesFromSearch/host/HostInvitesFromSearchView.h"

namespace felt {

// Returns true when the name matched a tool and its branch ran, false for an unknown name or when
// a screen is needed and there is no ScreenManager. The comparisons are exact, including upper and
// lower case.
bool PRLobbyScreen::runCashierTool(const QString& name)
{
    ScreenManager* sm = ScreenManager::instance();
    // Tested before sm, because the cashout popup is not opened through it: with a null sm this
    // button still returns true, while "findPlayerButton" returns false.
    if (name == QLatin1String("requestCashoutButton"))
        PRCashoutDialog::pop(roomTypeID(), m_roomID, m_roomName);
    else if (!sm)
        return false;
    else if (name == QLatin1String("cashoutHistoryButton"))
        sm->open(PRCashoutHistory::screenConfig(roomTypeID(), m_roomID, m_roomName));
    else if (name == QLatin1String("findPlayerButton"))
        sm->open(FindPlayer::screenConfig(roomTypeID(), m_roomID, m_roomName, m_ipPort, m_roleID));
    else if (name == QLatin1String("payForPlayersButton"))
        sm->open(PRPayForPlayers::screenConfig(roomTypeID(), m_roomID, m_roomName, m_ipPort));
    else if (name == QLatin1String("invitesFromSearchButton"))
        sm->open(HostInvitesFromSearchView::screenConfig(roomTypeID(), m_roomID));
    else if (name == QLatin1String("cashOutRequestsButton"))
        sm->open(PRCashoutHistoryHost::screenConfig(roomTypeID(), m_roomID, m_roomName));
    else
        return false;
    // Says only that a branch was taken; the outcome of sm->open() is not looked at.
    return true;
}

} // namespace felt
