#include "customBootstrap/CoreWiring.h"

#include "controllers/LobbyFactory.h"
#include "controllers/TableControllerFactory.h"
#include "customBootstrap/ShellHooks.h"
#include "constants/GameConstants.h"
#include "platform/AppLifecycle.h"
#include "platform/ApplicationState.h"

#include <QGuiApplication>
#include <QWindow>

namespace felt {

namespace {

    // A desktop window counts as active unless it is minimised; focus moving to
    // another window keeps the pings going.
    void watchWindow(QWindow* window)
    {
        QObject::connect(window, &QWindow::visibilityChanged, window, [](QWindow::Visibility v) {
            ApplicationState::instance().setActive(v != QWindow::Minimized && v != QWindow::Hidden);
        });
    }

} // namespace

void wireCore()
{
    static bool wired = false;
    if (wired)
        return;
    wired = true;

    LobbyFactory::installNetworkHooks();
    ShellHooks::clearAllLobbies = [] { LobbyFactory::clearAll(); };
    ShellHooks::createPublicLobby = [] {
        if (!LobbyFactory::getLobby(GameConstants::ROOM_TYPE____PUBLIC_LOBBY, -1))
            LobbyFactory::createNewLobby(GameConstants::ROOM_TYPE____PUBLIC_LOBBY, -1);
    };
    ShellHooks::detachTableViews = [] { TableControllerFactory::setTableViewsNull(); };

    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QObject::connect(app, &QGuiApplication::applicationStateChanged, app, [](Qt::ApplicationState s) {
            AppLifecycle::instance()->platformStateChanged(s == Qt::ApplicationActive);
        });
        // The root window exists by now: the bootstrap runs when it completes.
        for (QWindow* w : QGuiApplication::topLevelWindows())
            watchWindow(w);
    }
}

} // namespace felt
