// The chat benchmark's baseline: a plain Qt Quick window with a list of the last
// ten lines, fed 100 lines a second by its own timer, each line appended as it
// comes and the list kept at its end. Nothing of felt is linked. It prints
// "READY <width> <height>" once shown and takes the benchmark's commands
// (ChildCommands.h), and also:
//   feed   starts the lines
//   stop   stops them and prints "LAST <text of the last line>"
#include "BenchProcess.h"
#include "ChildCommands.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <functional>

namespace {

const char* kWindow = R"(import QtQuick
import QtQuick.Window
Window {
    visible: true; color: '#0B1410'
    property alias list: list
    property int fed: 0
    function line(n) { return 'player' + (n % 6) + ': line ' + n + ' of the flood, as long as a chat line may be' }
    ListModel { id: lines }
    function feed(upTo) {
        while (fed < upTo) {
            lines.append({ text: line(fed) })
            if (lines.count > 10)
                lines.remove(0)
            ++fed
        }
        list.positionViewAtEnd()
    }
    ListView {
        id: list
        x: 10; y: parent.height - height - 10; width: 300; height: 120
        clip: true; interactive: false; spacing: 1
        model: lines
        delegate: Text { width: list.width; text: model.text; color: 'white'; font.pixelSize: 10; wrapMode: Text.Wrap }
    }
})";

bool shows(QQuickItem* list, const QString& text)
{
    QQuickItem* content = list ? list->property("contentItem").value<QQuickItem*>() : nullptr;
    if (!content)
        return false;
    const QRectF view(0, 0, list->width(), list->height());
    for (QQuickItem* row : content->childItems())
        if (row->isVisible() && row->property("text").toString().contains(text)
            && row->mapRectToItem(list, QRectF(0, 0, row->width(), row->height())).intersects(view))
            return true;
    return false;
}

} // namespace

// felt_baseline_chat_window <width>x<height>
int main(int argc, char** argv)
{
    benchprocess::drawOffscreen(false);
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(kWindow);
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window)
        return 2;
    const QList<QByteArray> wh = argc > 1 ? QByteArray(argv[1]).split('x') : QList<QByteArray>();
    window->resize(wh.size() == 2 ? QSize(wh[0].toInt(), wh[1].toInt()) : QSize(640, 360));
    auto* list = window->property("list").value<QQuickItem*>();
    qint64 frames = 0;
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&frames] { ++frames; });

    // As many lines as are due by now, at 100 a second.
    QTimer feeder;
    QElapsedTimer since;
    qint64 fed = 0;
    QObject::connect(&feeder, &QTimer::timeout, window, [&] {
        const qint64 due = since.elapsed() / 10;
        if (due > fed)
            QMetaObject::invokeMethod(window, "feed", Q_ARG(QVariant, QVariant(int(due))));
        fed = due;
    });
    benchprocess::ChildCommands commands(frames, [list](const QString& text) { return shows(list, text); },
        [&](const QByteArray& line) {
            if (line == "feed") {
                since.start();
                feeder.start(1);
            } else if (line == "stop") {
                feeder.stop();
                QVariant last;
                QMetaObject::invokeMethod(window, "line", Q_RETURN_ARG(QVariant, last), Q_ARG(QVariant, QVariant(int(fed - 1))));
                benchprocess::say("LAST " + last.toString().toUtf8());
            }
        });
    QTimer::singleShot(500, &app, [window] {
        benchprocess::say("READY " + QByteArray::number(window->width()) + ' ' + QByteArray::number(window->height()));
    });
    return app.exec();
}
