// The client as the start-up benchmark starts it: its program links what the
// client's does (and the road tests' shown-item lookup), nothing of the
// benchmark library, and is linked as the client is.
#include "BenchProcess.h"

#include "RoadHelpers.h"
#include "customBootstrap/ClientWindow.h"
#include "customBootstrap/HeapArenas.h"
#include "models/LocalPlayer.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/screenManager/ScreenManager.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <functional>
#include <memory>

Q_IMPORT_QML_PLUGIN(FeltPlugin)

using namespace felt;

namespace {

QString currentTag()
{
    return ScreenManager::instance() ? ScreenManager::instance()->currentTag() : QString();
}

// A tap in the middle of an item, delivered to the window as a pointer would.
bool tap(QQuickWindow* window, QQuickItem* item)
{
    if (!item)
        return false;
    const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, at, at, window->mapToGlobal(at), Qt::LeftButton,
            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &e);
    }
    return true;
}

// The road to the logged-in home: the chooser's OK, then on home the login with
// the dev server's account; once logged in and the home's lists in, a frame.
class HomeRoad : public QObject {
public:
    HomeRoad(QQuickWindow* window, std::function<void()> atHome)
        : m_window(window)
        , m_atHome(std::move(atHome))
    {
        m_poll.setInterval(20);
        QObject::connect(&m_poll, &QTimer::timeout, this, [this] { step(); });
        m_poll.start();
    }

private:
    void step()
    {
        QQuickItem* root = m_window->contentItem();
        switch (m_stage) {
        case 0:
            if (currentTag() == QLatin1String("LanguageScreen") && tap(m_window, test::visibleIn(root, QStringLiteral("okButton"))))
                m_stage = 1;
            break;
        case 1:
            if (currentTag() == QLatin1String("HomeScreen") && tap(m_window, test::visibleIn(root, QStringLiteral("loginGroup"))))
                m_stage = 2;
            break;
        case 2: {
            QQuickItem* dialog = PopupManager::instance()->topPopUp();
            QQuickItem* user = dialog ? test::visibleIn(dialog, QStringLiteral("usernameInput")) : nullptr;
            QQuickItem* password = dialog ? test::visibleIn(dialog, QStringLiteral("passwordInput")) : nullptr;
            if (!user || !password)
                break;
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

    QQuickWindow* m_window;
    std::function<void()> m_atHome;
    QTimer m_poll;
    int m_stage = 0;
};

// Starts as main() starts the client, and on the frame that shows what it
// measures (the chooser, or the logged-in home) prints
// "FRAME <resident kB> <CPU ms>" and quits, as the baseline windows do.
int run(const QString& mode, int argc, char** argv)
{
    const bool home = mode == QLatin1String("home");
    limitHeapArenas();
    QGuiApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication::setApplicationName(QStringLiteral("felt-startup-bench"));
    QQmlApplicationEngine engine;
    loadClientWindow(engine);
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window)
        return 2;
    const auto report = [] {
        benchprocess::copyMappings();
        std::printf("FRAME %ld %.3f\n", benchprocess::residentKb(), benchprocess::cpuMs());
        std::fflush(stdout);
        QCoreApplication::exit(0);
    };
    std::unique_ptr<HomeRoad> road;
    bool atHome = false;
    if (home)
        road = std::make_unique<HomeRoad>(window, [&] {
            atHome = true;
            window->update();
        });
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&] {
        if (home ? !atHome : currentTag() != QLatin1String("LanguageScreen"))
            return;
        report();
    });
    QTimer::singleShot(30000, &app, [] { QCoreApplication::exit(3); });
    const int rc = app.exec();
    road.reset();
    return rc;
}

} // namespace

// felt_startup_child chooser | home
int main(int argc, char** argv)
{
    benchprocess::drawOffscreen(true);
    if (argc != 2)
        return 2;
    return run(QString::fromLatin1(argv[1]), 1, argv);
}
