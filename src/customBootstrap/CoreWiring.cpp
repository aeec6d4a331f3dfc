#include "customBootstrap/CoreWiring.h"

#include "controllers/LobbyFactory.h"
#include "controllers/TableControllerFactory.h"
#include "customBootstrap/ShellHooks.h"
#include "constants/GameConstants.h"
#include "network/DecodeTurns.h"
#include "platform/AppLifecycle.h"
#include "platform/ApplicationState.h"
#include "platform/DisplayContext.h"

#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickWindow>
#include <QWindow>

#include <algorithm>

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

    // Input to a window holds the game servers' decoding back until the frame that answers it.
    class InputWatch : public QObject {
    public:
        using QObject::QObject;

    protected:
        bool eventFilter(QObject* watched, QEvent* e) override
        {
            switch (e->type()) {
            case QEvent::MouseMove:
                if (static_cast<QMouseEvent*>(e)->buttons() == Qt::NoButton)
                    break; // a pointer passing over answers nothing
                [[fallthrough]];
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::TouchBegin:
            case QEvent::TouchUpdate:
            case QEvent::TouchEnd:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::Wheel:
                DecodeTurns::inputTaken();
                break;
            default:
                break;
            }
            return QObject::eventFilter(watched, e);
        }
    };

    // A window that asked for its next frame holds a timer of its own until it
    // is due, where the platform doesn't draw in step with the display's
    // refresh; where it does, none shows, no pause is taken and input's hold
    // alone keeps taps answered.
    bool framePending()
    {
        const QAbstractEventDispatcher* loop = QAbstractEventDispatcher::instance();
        if (!loop)
            return false;
        const QWindowList windows = QGuiApplication::topLevelWindows();
        return std::any_of(windows.begin(), windows.end(), [loop](QWindow* w) {
            return w->isExposed() && !loop->registeredTimers(w).isEmpty();
        });
    }

} // namespace

void shareTurnsWithInterface(QQuickWindow* window)
{
    window->installEventFilter(new InputWatch(window));
    // Queued from the render thread, where it draws.
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [] { DecodeTurns::frameDrawn(); });
    DecodeTurns::setFramePending(&framePending);
}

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
            if (auto* quick = qobject_cast<QQuickWindow*>(w)) {
                watchDisplayContext(quick);
                shareTurnsWithInterface(quick);
            }
        }
    }
}

} // namespace felt
