// The client as the chat benchmark starts it: main()'s start (the real window,
// Main.qml), then the road a person takes to a table of the dev server (the
// chooser, the login, the public lobby, the first ring table, watched). At the
// table it prints "TABLE <width> <height>" and takes the benchmark's commands
// (ChildCommands.h; "shows": the chat, a tablet's box or a phone's ticker, shows
// a line holding the text). It links what the client links (and the road tests'
// lookups), nothing of the benchmark library.
#include "BenchProcess.h"
#include "ChildCommands.h"
#include "ClientRoad.h"

#include "controllers/LobbyFactory.h"
#include "customBootstrap/HeapArenas.h"
#include "models/TableModel.h"
#include "view/QmlModules.h"
#include "view/table/ConnectingOverlay.h"
#include "view/table/RingGameTableView.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <memory>

using namespace felt;

namespace {

QObject* shownLogic() { return ScreenManager::logicOf(ScreenManager::instance()->currentScreen()); }

// The table's chat as shown: the box's list of lines on a tablet, the one-line
// ticker on a phone.
QQuickItem* shownChat()
{
    QQuickItem* screen = ScreenManager::instance()->currentScreen();
    QQuickItem* list = test::visibleIn(screen, QStringLiteral("chatList"));
    return list ? list : test::visibleIn(screen, QStringLiteral("chatBox"));
}

// The texts of the chat's rows inside its visible area.
bool chatShows(const QString& text)
{
    QQuickItem* list = shownChat();
    QQuickItem* content = !list ? nullptr
        : list->objectName() == QLatin1String("chatList") ? list->property("contentItem").value<QQuickItem*>()
                                                          : list;
    if (!content)
        return false;
    const QRectF view(0, 0, list->width(), list->height());
    std::function<bool(QQuickItem*)> holds = [&](QQuickItem* item) {
        for (QQuickItem* child : item->childItems()) {
            if (!child->isVisible())
                continue;
            const QRectF at = child->mapRectToItem(list, QRectF(0, 0, child->width(), child->height()));
            if (child->property("text").toString().contains(text) && at.intersects(view))
                return true;
            if (holds(child))
                return true;
        }
        return false;
    };
    return holds(content);
}

// From the logged-in home to the first ring table of the public lobby, watched.
class TableRoad : public bench::PolledRoad {
public:
    TableRoad(QQuickWindow* window, std::function<void()> atTable)
        : PolledRoad(window)
        , m_atTable(std::move(atTable))
    {
    }

private:
    void step() override
    {
        switch (m_stage) {
        case 0:
            if (bench::tap(m_window, test::visibleIn(m_window->contentItem(), QStringLiteral("publicLobbyButton"))))
                m_stage = 1;
            break;
        case 1: {
            const auto lobby = LobbyFactory::getLobby(1, -1);
            if (bench::currentTag() == QLatin1String("PublicLobbyScreen") && lobby && !lobby->ring.rows().empty()
                && QMetaObject::invokeMethod(shownLogic(), "ringGameTapped", Q_ARG(int, 0)))
                m_stage = 2;
            break;
        }
        case 2: {
            auto* table = qobject_cast<RingGameTableView*>(shownLogic());
            if (table && table->tableModel() && table->tableModel()->isTableSyncedYet
                && !table->connectingOverlay()->isVisible() && shownChat()) {
                m_stage = 3;
                m_poll.stop();
                // The table's first frames (its seats, the felt) before anything is measured.
                QTimer::singleShot(1000, this, [this] { m_atTable(); });
            }
            break;
        }
        default:
            break;
        }
    }

    std::function<void()> m_atTable;
};

} // namespace

// felt_chat_client_child [<width>x<height>]: the window at that size once shown,
// as a person sizes it on a desktop.
int main(int argc, char** argv)
{
    benchprocess::drawOffscreen(false);
    QSize size;
    if (argc > 1) {
        const QList<QByteArray> wh = QByteArray(argv[1]).split('x');
        if (wh.size() == 2)
            size = QSize(wh[0].toInt(), wh[1].toInt());
    }
    limitHeapArenas();
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    QQuickWindow* window = bench::startClient(engine, QStringLiteral("felt-chat-bench"));
    if (!window)
        return 2;
    qint64 frames = 0;
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&frames] { ++frames; });
    std::unique_ptr<TableRoad> toTable;
    std::unique_ptr<benchprocess::ChildCommands> commands;
    bench::HomeRoad home(window, [&] {
        if (size.isValid())
            window->resize(size);
        toTable = std::make_unique<TableRoad>(window, [&] {
            commands = std::make_unique<benchprocess::ChildCommands>(frames, chatShows);
            benchprocess::say("TABLE " + QByteArray::number(window->width()) + ' ' + QByteArray::number(window->height()));
        });
    });
    QTimer::singleShot(60000, &app, [&] {
        if (!commands)
            QCoreApplication::exit(3);
    });
    const int rc = app.exec();
    commands.reset();
    toTable.reset();
    return rc;
}
