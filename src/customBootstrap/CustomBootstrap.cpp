#include "customBootstrap/CustomBootstrap.h"

#include "customBootstrap/CoreWiring.h"

#include "Loc.h"
#include "constants/BriselConstants.h"
#include "dravik/gps/DesktopLocationBackend.h"
#include "dravik/gps/GPSManager.h"
#include "events/LobbyEventDispatcher.h"
#include "models/LocalPlayer.h"
#include "platform/AppLifecycle.h"
#include "platform/FrameClock.h"
#include "platform/storage/KeyValueStore.h"
#include "sound/SoundManager.h"
#include "util/LocalizationHelper.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/Theme.h"
#include "view/helpers/UIHelper.h"

#include <QCoreApplication>
#include <QDir>
#include <QQmlEngine>
#include <QTimer>

namespace felt {

namespace {
// The settings could not be saved: the person hears it once, over whatever
// shows next (a language confirmed on the chooser opens the location gate).
void tellSettingsNotSaved()
{
    PopupManager* popups = PopupManager::instance();
    if (!popups->layer()) {
        QObject::connect(popups, &PopupManager::layerChanged, popups, &tellSettingsNotSaved, Qt::SingleShotConnection);
        return;
    }
    UIHelper::alert(Loc(QStringLiteral("SettingsNotSaved")), Loc(QStringLiteral("Settings")));
}
} // namespace

CustomBootstrap::CustomBootstrap(QObject* parent)
    : QObject(parent)
{
}

void CustomBootstrap::connectLifecycle()
{
    static bool connected = false;
    if (connected)
        return;
    connected = true;
    AppLifecycle* life = AppLifecycle::instance();
    QObject::connect(life, &AppLifecycle::activated, life, [] {
        FrameClock::instance()->resume();
        LobbyEventDispatcher::dispatch_NATIVE_APPLICATION_ACTIVATE();
    });
    QObject::connect(life, &AppLifecycle::deactivated, life, [] {
        FrameClock::instance()->pause();
        LobbyEventDispatcher::dispatch_NATIVE_APPLICATION_DEACTIVATE();
    });
}

void CustomBootstrap::contextCreated(double contentScaleFactor)
{
    if (m_done)
        return;
    m_done = true;
    Theme::installFontSwitch();
    LocalizationHelper::init(LocalPlayer::language_get());
    connectLifecycle();
    wireCore();
    // Settings that can't be written keep the run going on what it holds in memory.
    KeyValueStore::setWriteFailureHandler([] {
        QTimer::singleShot(0, PopupManager::instance(), &tellSettingsNotSaved);
        return true;
    });
    // Known before the first greeting (the prefill, the login prompt and the
    // automatic login come from it), which waits for it; asked for once the first
    // frame is on screen.
    LocalPlayer::deferRememberMe();
    GPSManager::setDefaultBackendFactory([] { return new DesktopLocationBackend(QCoreApplication::instance()); });
    const QString base = QCoreApplication::applicationDirPath();
    BriselConstants::initAssets(
        [this](double r) {
            m_ratio = qBound(0.0, r, 1.0);
            emit ratioChanged();
            if (r >= 1 && !m_rootInstalled) {
                m_rootInstalled = true;
                emit assetsLoaded();
            }
        },
        contentScaleFactor, AppLifecycle::instance()->isDesktop(), base);
}

void CustomBootstrap::firstFrameShown()
{
    if (m_firstFrameShown)
        return;
    m_firstFrameShown = true;
    // After the frame's own turn of the event loop: the frame is on screen first.
    QTimer::singleShot(0, this, [this] {
        LocalPlayer::loadDeferredRememberMe();
        SoundManager::getInstance();
        // What the splash held.
        if (QQmlEngine* engine = qmlEngine(this))
            engine->collectGarbage();
    });
}

} // namespace felt
