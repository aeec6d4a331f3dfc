#pragma once

// The commands a measured program (the client or a baseline window) takes, one a
// line on its standard input, from the benchmark that started it:
//   cpu           "CPU <CPU ms> <frames drawn>" since the start
//   shows <text>  "SHOWS 1" once `shows(text)` holds (polled for up to 2 s), else "SHOWS 0"
//   quit          exits
// Other commands go to `other`. Qt only: the baselines use it too.
#include "BenchProcess.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <unistd.h>

#include <cstdio>
#include <functional>
#include <memory>

namespace benchprocess {

inline void say(const QByteArray& line)
{
    std::fprintf(stdout, "%s\n", line.constData());
    std::fflush(stdout);
}

class ChildCommands : public QObject {
public:
    ChildCommands(const qint64& frames, std::function<bool(const QString&)> shows,
        std::function<void(const QByteArray&)> other = {})
        : m_frames(frames)
        , m_shows(std::move(shows))
        , m_other(std::move(other))
        , m_notifier(STDIN_FILENO, QSocketNotifier::Read)
    {
        QObject::connect(&m_notifier, &QSocketNotifier::activated, this, [this] { readSome(); });
    }

private:
    void readSome()
    {
        char chunk[4096];
        const ssize_t n = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (n <= 0) {
            // The benchmark is gone.
            m_notifier.setEnabled(false);
            QCoreApplication::exit(0);
            return;
        }
        m_pending.append(chunk, qsizetype(n));
        for (qsizetype end; (end = m_pending.indexOf('\n')) >= 0;) {
            const QByteArray line = m_pending.left(end).trimmed();
            m_pending.remove(0, end + 1);
            run(line);
        }
    }
    void run(const QByteArray& line)
    {
        if (line == "cpu") {
            say("CPU " + QByteArray::number(cpuMs(), 'f', 3) + ' ' + QByteArray::number(m_frames));
        } else if (line.startsWith("shows ")) {
            const QString text = QString::fromUtf8(line.mid(6));
            auto waited = std::make_shared<QElapsedTimer>();
            waited->start();
            auto* poll = new QTimer(this);
            poll->setInterval(20);
            QObject::connect(poll, &QTimer::timeout, this, [this, poll, waited, text] {
                const bool shown = m_shows(text);
                if (!shown && waited->elapsed() < 2000)
                    return;
                say(shown ? "SHOWS 1" : "SHOWS 0");
                poll->deleteLater();
            });
            poll->start();
        } else if (line == "quit") {
            QCoreApplication::exit(0);
        } else if (m_other) {
            m_other(line);
        }
    }

    const qint64& m_frames;
    std::function<bool(const QString&)> m_shows;
    std::function<void(const QByteArray&)> m_other;
    QSocketNotifier m_notifier;
    QByteArray m_pending;
};

} // namespace benchprocess
