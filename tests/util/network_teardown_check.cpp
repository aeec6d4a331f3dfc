// Its own program: the check needs an application that it can end.
#include "support/ServerListServer.h"
#include "util/URLRequestHelper.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <thread>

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
    // A stopped thread's task can stay listed for a moment after it is joined
    // while its stack unwinds: it is given up to 2 s to go. One that still
    // runs its event loop never goes.
    qAddPostRoutine([] {
        for (int waited = 0; (threadsAtTeardown = networkThreads()) > 0 && waited < 2000; ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });

    auto* server = new felt::test::ServerListServer;
    if (!server->listen())
        return 2;
    server->setJson("ok");

    QEventLoop loop;
    bool ok = false;
    new felt::URLRequestHelper(server->listUrl(),
                               [&](const QString& text) { ok = text == QLatin1String("ok"); loop.quit(); },
                               [&] { loop.quit(); });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    const int threadsRunning = networkThreads();
    // Its kept-alive connection closes just before the application goes, as a
    // test's servers close theirs.
    delete server;
    delete app;

    std::printf("reply %s; network threads while running %d, as the application ends %d\n", ok ? "ok" : "failed",
                threadsRunning, threadsAtTeardown);
    return ok && threadsRunning > 0 && threadsAtTeardown == 0 ? 0 : 1;
}
