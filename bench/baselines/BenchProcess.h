#pragma once

// What the benchmarks and the baseline programs read of their own process, and
// how they draw. Qt only: the baselines include it too.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QtGlobal>

#include <ctime>

#include <sys/resource.h>

namespace benchprocess {

// Resident memory in kB.
inline long residentKb()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> parts = f.readAll().split(' ');
    return parts.size() > 1 ? parts[1].toLong() * 4 : 0;
}

// User and system time of this process so far, in ms.
inline double cpuMs()
{
    rusage u {};
    getrusage(RUSAGE_SELF, &u);
    return (double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

// This thread's CPU time in ms: the frames are drawn on it (software renderer).
inline double threadCpuMs()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Offscreen unless a platform is set; the software renderer when asked and no
// renderer is set. Before the application is made.
inline void drawOffscreen(bool software)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (software && qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND"))
        qputenv("QSG_RHI_BACKEND", "software");
}

// With FELT_STARTUP_SMAPS set, a copy of this process's mappings goes to that
// file: where the memory is at the measured frame.
inline void copyMappings()
{
    const QString to = qEnvironmentVariable("FELT_STARTUP_SMAPS");
    if (to.isEmpty())
        return;
    QFile in(QStringLiteral("/proc/self/smaps"));
    QFile out(to);
    // The file reports no size: read it until it ends.
    if (in.open(QIODevice::ReadOnly | QIODevice::Unbuffered) && out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        char chunk[65536];
        qint64 n;
        while ((n = in.read(chunk, sizeof chunk)) > 0)
            out.write(chunk, n);
    }
}

} // namespace benchprocess
