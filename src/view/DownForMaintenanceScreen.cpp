/*
 * Polls the server list during maintenance and shows its message and finish time. The first load
 * starts once the screen is created; after that each answer, a closed list or an error, schedules
 * the next load, so the polling feeds itself. An accepting list breaks the chain and opens the
 * location check in place of this screen.
 */
#include "view/DownForMaintenanceScreen.h"

#include "PHPConstants.h"
#include "events/ConnectionEventDispatcher.h"
#include "network/GameServerNetwork.h"
#include "view/gps/GPSPermissionCheckScreen.h"
#include "view/helpers/screenManager/ScreenManager.h"

namespace felt {

DownForMaintenanceScreen::DownForMaintenanceScreen(QObject* parent)
    : ScreenLogic(parent)
{
}

ScreenConfigPtr DownForMaintenanceScreen::screenConfig()
{
    return std::make_shared<ScreenConfig>(QStringLiteral("DownForMaintenanceScreenView"), getTag(), getGroupName(), false);
}

void DownForMaintenanceScreen::readList()
{
    m_message = GameServerNetwork::downForMaintenanceMessage;
    // Without a finish time the counter is left as it was.
    if (!GameServerNetwork::maintenanceFinishedDateTime.isEmpty()) {
        m_finish = GameServerNetwork::maintenanceFinishedDateTime;
        m_finishMS = GameServerNetwork::maintenanceFinishedDateTimeMS;
    }
    emit changed();
}

void DownForMaintenanceScreen::initialize()
{
    // Shows what the last loaded list said at once, before this screen's own first load is
    // answered.
    readList();
    bindSimple(ConnectionEventDispatcher::GAME_SERVER_LIST_LOADED, [this] {
        if (!GameServerNetwork::isAcceptingConnections) {
            readList();
            // The pause starts at the answer: if a load takes 2 seconds, requests go out 12
            // seconds apart.
            later(RELOAD_SECS, [] { GameServerNetwork::loadGameServerNetwork(PHPConstants::GAME_SERVER_LIST_IP()); });
            return;
        }
        dispose();
        ScreenManager* sm = ScreenManager::instance();
        sm->open(GPSPermissionCheckScreen::screenConfig());
        sm->close(getTag(), getGroupName(), false);
    });
    bindSimple(ConnectionEventDispatcher::ERROR_LOADING_GAME_SERVER_LIST, [this] {
        // A failed load must schedule the next one too, or a single error would end the polling.
        later(RELOAD_SECS, [] { GameServerNetwork::loadGameServerNetwork(PHPConstants::GAME_SERVER_LIST_IP()); });
    });
    ConnectionEventDispatcher::addListener(this);
}

void DownForMaintenanceScreen::creationComplete()
{
    ScreenLogic::creationComplete();
    GameServerNetwork::loadGameServerNetwork(PHPConstants::GAME_SERVER_LIST_IP());
}

} // namespace felt
