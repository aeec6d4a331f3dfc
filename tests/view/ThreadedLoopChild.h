#pragma once

// Roads that need the threaded render loop, the one on which a hidden window's
// released scene graph really is invalidated (the default loop of the software
// renderer keeps it). The loop is chosen at a process's first window, so such a
// road runs in a child process of this test program, started with that loop.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

namespace felt::test {

inline constexpr const char* THREADED_LOOP_CHILD = "FELT_THREADED_LOOP_CHILD";

inline bool isThreadedLoopChild() { return qEnvironmentVariableIsSet(THREADED_LOOP_CHILD); }

// Runs the named tests in a child on the threaded loop; they must run and pass.
inline void runOnTheThreadedLoop(const QString& filter)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QSG_RENDER_LOOP"), QStringLiteral("threaded"));
    env.insert(QString::fromLatin1(THREADED_LOOP_CHILD), QStringLiteral("1"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--gtest_filter=") + filter });
    ASSERT_TRUE(child.waitForStarted(10000));
    ASSERT_TRUE(child.waitForFinished(180000));
    const QString out = QString::fromLocal8Bit(child.readAll());
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << out.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("[  PASSED  ]")) && !out.contains(QStringLiteral("[  SKIPPED ]")))
        << out.toStdString();
}

} // namespace felt::test
