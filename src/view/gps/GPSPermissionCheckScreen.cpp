/*
 * Shows the location manager's status texts and leaves for the connecting screen once a position
 * arrives or the emulator event says to continue. The events are bound in initialize(), the
 * manager is started in creationComplete(), and both ways out meet in continueToGame().
 */
#include "view/gps/GPSPermissionCheckScreen.h"

#include "PHPConstants.h"
#include "dravik/gps/GPSManager.h"
#include "events/ConnectionEventDispatcher.h"
#include "view/ConnectingScreen.h"
#include "view/HomeScreen.h"
#include "view/helpers/screenManager/ScreenManager.h"

namespace felt {

GPSPermissionCheckScreen::GPSPermissionCheckScreen(QObject* parent)
    : ScreenLogic(parent)
{
}

ScreenConfigPtr GPSPermissionCheckScreen::screenConfig()
{
    return std::make_shared<ScreenConfig>(QStringLiteral("GPSPermissionCheckScreenView"), getTag(), getGroupName(), false);
}

void GPSPermissionCheckScreen::initialize()
{
    bindTyped<QString>(ConnectionEventDispatcher::GPS_LOCATION____INIT_STATUS, [this](const QString& text) {
        m_message = text;
        // A new status text turns waiting back on after a missing source had turned it off; the
        // one signal covers both properties.
        m_waiting = true;
        emit messageChanged();
    });
    bindSimple(ConnectionEventDispatcher::GPS_LOCATION____NO_SOURCE, [this] {
        m_waiting = false;
        emit messageChanged();
    });
    bindTyped<std::shared_ptr<GPSLocation>>(ConnectionEventDispatcher::GPS_LOCATION____UPDATE,
        [this](const std::shared_ptr<GPSLocation>& l) {
            // Reports that are null or carry no set position are passed over, and the gate stays
            // open for the next one.
            if (l && l->isSet)
                continueToGame();
        });
    bindSimple(ConnectionEventDispatcher::GPS_LOCATION____ANDROID_EMULATOR_CONTINUE, [this] { continueToGame(); });
    ConnectionEventDispatcher::addListener(this);
}

void GPSPermissionCheckScreen::creationComplete()
{
    ScreenLogic::creationComplete();
    GPSManager::getInstance(PHPConstants::GPS_LOCATION_TYPE)->init();
}

void GPSPermissionCheckScreen::continueToGame()
{
    // Location updates can keep coming, so the flag lets only the first one open a screen and
    // close this one.
    if (m_continued || isDisposed())
        return;
    m_continued = true;
    ScreenManager* sm = ScreenManager::instance();
    sm->open(ConnectingScreen::screenConfig(HomeScreen::screenConfig()));
    sm->close(getTag(), getGroupName(), false);
}

} // namespace felt
