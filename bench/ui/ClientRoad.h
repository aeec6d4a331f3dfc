#pragma once

// The road the client's own benchmark programs take through the running
// client, as a person would: taps delivered to the window, the dev server's
// account typed into the login dialog.
#include "RoadHelpers.h"
#include "customBootstrap/ClientWindow.h"
#include "models/LocalPlayer.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/screenManager/ScreenManager.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTimer>

#include <functional>

namespace felt::bench {

inline QString currentTag()
{
    return ScreenManager::instance() ? ScreenManager::instance()->currentTag() : QString();
}

// A tap in the middle of an item, delivered to the window as a pointer would;
// an item off the window is scrolled to first, and tapped at a later call.
inline bool tap(QQuickWindow* window, QQuickItem* item)
{
    if (!item || !test::scrollIntoView(item))
        return false;
    const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, at, at, window->mapToGlobal(at), Qt::LeftButton,
            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &e);
    }
    return true;
}

// The client's window as main() makes it, in a program called `name` whose
// settings and storage stay in test mode; null if it wasn't made.
inline QQuickWindow* startClient(QQmlApplicationEngine& engine, const QString& name)
{
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication::setApplicationName(name);
    // As main() names them: without an organisation, settings are not kept.
    QGuiApplication::setOrganizationName(QStringLiteral("felt"));
    loadClientWindow(engine);
    return qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
}

// A road through the running client, a step every 20 ms until it stops.
class PolledRoad : public QObject {
public:
    explicit PolledRoad(QQuickWindow* window)
        : m_window(window)
    {
        m_poll.setInterval(20);
        QObject::connect(&m_poll, &QTimer::timeout, this, [this] { step(); });
        m_poll.start();
    }

protected:
    virtual void step() = 0;

    QQuickWindow* m_window;
    QTimer m_poll;
    int m_stage = 0;
};

// The road to the logged-in home: the chooser's OK, then on home the login with
// the dev server's account; once logged in and the home's lists in, a frame.
class HomeRoad : public PolledRoad {
public:
    HomeRoad(QQuickWindow* window, std::function<void()> atHome)
        : PolledRoad(window)
        , m_atHome(std::move(atHome))
    {
    }

private:
    void step() override
    {
        QQuickItem* root = m_window->contentItem();
        switch (m_stage) {
        case 0:
            if (currentTag() == QLatin1String("LanguageScreen") && tap(m_window, test::visibleIn(root, QStringLiteral("okButton"))))
                m_stage = 1;
            break;
        case 1:
            if (currentTag() == QLatin1String("HomeScreen") && tap(m_window, test::visibleIn(root, QStringLiteral("loginGroup")))) {
                m_stage = 2;
                m_waited = 0;
            }
            break;
        case 2: {
            QQuickItem* dialog = PopupManager::instance()->topPopUp();
            QQuickItem* user = dialog ? test::visibleIn(dialog, QStringLiteral("usernameInput")) : nullptr;
            QQuickItem* password = dialog ? test::visibleIn(dialog, QStringLiteral("passwordInput")) : nullptr;
            if (!user || !password) {
                // A tap while home was still coming in opens nothing: tap again.
                if (++m_waited > 50)
                    m_stage = 1;
                break;
            }
            user->setProperty("text", qEnvironmentVariable("FELT_DEV_USER"));
            password->setProperty("text", qEnvironmentVariable("FELT_DEV_PASSWORD"));
            if (tap(m_window, test::visibleIn(dialog, QStringLiteral("loginButton"))))
                m_stage = 3;
            break;
        }
        case 3:
            if (LocalPlayer::isLoggedIn) {
                m_stage = 4;
                // The replies after the login (statistics, bonus, lobby lists) come in
                // meanwhile; what pops up over home is closed, as a person would.
                QTimer::singleShot(1500, this, [this] {
                    PopupManager::instance()->removeAllPopUps();
                    m_poll.stop();
                    m_atHome();
                });
            }
            break;
        default:
            break;
        }
    }

    std::function<void()> m_atHome;
    int m_waited = 0;
};

} // namespace felt::bench
