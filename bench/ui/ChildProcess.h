#pragma once

// A program a benchmark starts (the client as main() starts it, or a baseline
// window) and talks to one line at a time (bench/baselines/ChildCommands.h),
// drawn offscreen on the software renderer unless the environment says otherwise.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>

namespace felt::bench {

class Child {
public:
    // Starts the program with `env` added to this process's environment and
    // waits for its line starting with `ready`. `stderrVariable` names the
    // variable that may give a file for its standard error.
    bool start(const QString& path, const QStringList& args, const QByteArray& ready,
        const QProcessEnvironment& env, const char* stderrVariable)
    {
        QProcessEnvironment all = QProcessEnvironment::systemEnvironment();
        if (!all.contains(QStringLiteral("QT_QPA_PLATFORM")))
            all.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        if (!all.contains(QStringLiteral("QT_QUICK_BACKEND")) && !all.contains(QStringLiteral("QSG_RHI_BACKEND")))
            all.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
        all.insert(env);
        m_process.setProcessEnvironment(all);
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.setStandardErrorFile(qEnvironmentVariable(stderrVariable, QProcess::nullDevice()));
        m_process.start(path, args);
        return m_process.waitForStarted(5000) && !reply(ready, 60000).isEmpty();
    }
    // The next line that starts with `head`, without it; empty after `ms` or if the child ended.
    QByteArray reply(const QByteArray& head, int ms = 5000)
    {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < ms) {
            while (m_process.canReadLine()) {
                const QByteArray line = m_process.readLine().trimmed();
                if (line.startsWith(head + ' '))
                    return line.mid(head.size() + 1);
            }
            if (m_process.state() == QProcess::NotRunning)
                return {};
            // The servers in this process keep serving meanwhile.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            m_process.waitForReadyRead(5);
        }
        return {};
    }
    void send(const QByteArray& command) { m_process.write(command + '\n'); }
    // CPU ms and frames drawn so far.
    bool cpu(double& ms, qint64& frames)
    {
        send("cpu");
        const QList<QByteArray> parts = reply("CPU").split(' ');
        if (parts.size() != 2)
            return false;
        ms = parts[0].toDouble();
        frames = parts[1].toLongLong();
        return true;
    }
    bool shows(const QByteArray& text)
    {
        send("shows " + text);
        return reply("SHOWS") == "1";
    }
    ~Child()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        send("quit");
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

private:
    QProcess m_process;
};

} // namespace felt::bench
