// Its own program: the check needs an application that it can end.
#include "util/URLRequestHelper.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <cstdio>

namespace {

// Threads of this process that the network manager runs.
int networkThreads()
{
    int n = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().startsWith("QNetworkAccess"))
            ++n;
    }
    return n;
}

int threadsAtTeardown = -1;

} // namespace

// A request runs, its connection stays open for the next one, and the
// application ends. The network thread must be gone before the application
// clears itself: one that still runs hands its socket events to an
// application that is half gone, and the process crashes on its way out.
int main(int argc, char** argv)
{
    auto* app = new QCoreApplication(argc, argv);
    // Post routines run newest first, so this one runs after the manager's.
    qAddPostRoutine([] { threadsAtTeardown = networkThreads(); });

    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost))
        return 2;
    QObject::connect(&server, &QTcpServer::newConnection, &server, [&server] {
        while (QTcpSocket* socket = server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                socket->readAll();
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: keep-alive\r\n\r\nok");
            });
        }
    });

    QEventLoop loop;
    bool ok = false;
    new felt::URLRequestHelper(QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort()),
                               [&](const QString& text) { ok = text == QLatin1String("ok"); loop.quit(); },
                               [&] { loop.quit(); });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    const int threadsRunning = networkThreads();
    delete app;

    std::printf("reply %s; network threads while running %d, as the application ends %d\n", ok ? "ok" : "failed",
                threadsRunning, threadsAtTeardown);
    return ok && threadsRunning > 0 && threadsAtTeardown == 0 ? 0 : 1;
}
