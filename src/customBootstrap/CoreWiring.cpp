#include "customBootstrap/CoreWiring.h"

#include "controllers/LobbyFactory.h"
#include "controllers/TableControllerFactory.h"
#include "customBootstrap/ShellHooks.h"
#include "constants/GameConstants.h"
#include "platform/AppLifecycle.h"
#include "platform/ApplicationState.h"
#include "platform/DisplayContext.h"

#include <QGuiApplication>
#include <QQuickWindow>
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

void watchDisplayContext(QQuickWindow* window)
{
    // The scene graph's signals may come from the render thread: each is queued
    // to the window, so none comes after it has gone (its own end invalidates).
    QObject::connect(
        window, &QQuickWindow::sceneGraphInvalidated, window,
        [window] {
            DisplayContext::instance()->setValid(false);
            // Not every render loop announces the new scene graph; it draws with it.
            QObject::connect(
                window, &QQuickWindow::frameSwapped, window, [] { DisplayContext::instance()->setValid(true); },
                Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
        },
        Qt::QueuedConnection);
    QObject::connect(
        window, &QQuickWindow::sceneGraphInitialized, window, [] { DisplayContext::instance()->setValid(true); },
        Qt::QueuedConnection);
}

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
        for (QWindow* w : QGuiApplication::topLevelWindows()) {
            watchWindow(w);
            if (auto* quick = qobject_cast<QQuickWindow*>(w))
                watchDisplayContext(quick);
        }
    }
}

} // namespace felt
