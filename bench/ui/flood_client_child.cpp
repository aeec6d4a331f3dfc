// The client as the flood benchmark starts it: main()'s start (the real window,
// Main.qml), then the road a person takes to the public lobby (the chooser,
// home, the public lobby), where it prints "LOBBY <width> <height>" and takes
// the benchmark's commands (ChildCommands.h, and: "tap": a tap on the lobby's
// next tab, Tables and Tournaments in turn, answered "TAPPED <tab>" once the
// frame after it is drawn; "lists": "LISTS <rows>", the rows the public lobby
// lists; "mem": "MEM <resident kB>"; "shows <text>": the pop-up on top shows
// a text holding it). It links what the client links (and the road tests'
// lookups), nothing of the benchmark library.
#include "BenchProcess.h"
#include "ChildCommands.h"
#include "ClientRoad.h"

#include "controllers/Lobby.h"
#include "controllers/LobbyFactory.h"
#include "customBootstrap/HeapArenas.h"
#include "view/QmlModules.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>

using namespace felt;

namespace {

bool holdsText(QQuickItem* item, const QString& text)
{
    if (!item || !item->isVisible())
        return false;
    if (item->property("text").toString().contains(text))
        return true;
    const QList<QQuickItem*> children = item->childItems();
    return std::any_of(children.begin(), children.end(), [&](QQuickItem* c) { return holdsText(c, text); });
}

bool popUpShows(const QString& text)
{
    return holdsText(PopupManager::instance() ? PopupManager::instance()->topPopUp() : nullptr, text);
}

int listedRows()
{
    const auto lobby = LobbyFactory::getLobby(1, -1);
    if (!lobby)
        return 0;
    return lobby->ring.rowCount() + lobby->mtt.rowCount() + lobby->sng.rowCount() + lobby->fast.rowCount();
}

// From the chooser through home to the public lobby.
class LobbyRoad : public bench::PolledRoad {
public:
    LobbyRoad(QQuickWindow* window, std::function<void()> atLobby)
        : PolledRoad(window)
        , m_atLobby(std::move(atLobby))
    {
    }

private:
    void step() override
    {
        QQuickItem* root = m_window->contentItem();
        const QString tag = bench::currentTag();
        if (m_stage == 0 && tag == QLatin1String("LanguageScreen")
            && bench::tap(m_window, test::visibleIn(root, QStringLiteral("okButton"))))
            m_stage = 1;
        else if (m_stage == 1 && tag == QLatin1String("HomeScreen")
            && bench::tap(m_window, test::visibleIn(root, QStringLiteral("publicLobbyButton"))))
            m_stage = 2;
        else if (m_stage == 2 && tag == QLatin1String("PublicLobbyScreen")) {
            m_stage = 3;
            m_poll.stop();
            QTimer::singleShot(1000, this, [this] { m_atLobby(); });
        }
    }

    std::function<void()> m_atLobby;
};

} // namespace

int main(int argc, char** argv)
{
    benchprocess::drawOffscreen(false);
    limitHeapArenas();
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    QQuickWindow* window = bench::startClient(engine, QStringLiteral("felt-flood-bench"));
    if (!window)
        return 2;
    qint64 frames = 0;
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&frames] { ++frames; });
    int taps = 0;
    const auto other = [&](const QByteArray& line) {
        if (line == "tap") {
            const QString tab = taps++ % 2 == 0 ? QStringLiteral("tab_MTTs") : QStringLiteral("tab_Tables");
            if (!bench::tap(window, test::visibleIn(ScreenManager::instance()->currentScreen(), tab))) {
                benchprocess::say("TAPPED none");
                return;
            }
            auto answered = std::make_shared<QMetaObject::Connection>();
            *answered = QObject::connect(window, &QQuickWindow::frameSwapped, &app, [answered, tab] {
                QObject::disconnect(*answered);
                benchprocess::say("TAPPED " + tab.toUtf8());
            });
            window->update();
        } else if (line == "lists") {
            benchprocess::say("LISTS " + QByteArray::number(listedRows()));
        } else if (line == "mem") {
            benchprocess::say("MEM " + QByteArray::number(qint64(benchprocess::residentKb())));
        }
    };
    std::unique_ptr<benchprocess::ChildCommands> commands;
    LobbyRoad road(window, [&] {
        commands = std::make_unique<benchprocess::ChildCommands>(frames, popUpShows, other);
        benchprocess::say("LOBBY " + QByteArray::number(window->width()) + ' ' + QByteArray::number(window->height()));
    });
    QTimer::singleShot(60000, &app, [&] {
        if (!commands)
            QCoreApplication::exit(3);
    });
    const int rc = app.exec();
    commands.reset();
    return rc;
}
