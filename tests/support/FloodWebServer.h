#pragma once

#include <QAtomicInteger>
#include <QString>
#include <QThread>

class QObject;
class QTcpServer;

namespace felt::test {

// A hostile web service on 127.0.0.1 that answers every request with a body of
// `bytes` spaces, as fast as the client takes them. It runs in a thread of its
// own, so it keeps sending while the client's thread is busy, as a real server
// on the network would; it never holds more than one chunk of the body.
class FloodWebServer {
public:
    // announced: with a Content-Length; else the body ends when the connection does.
    FloodWebServer(qint64 bytes, bool announced);
    ~FloodWebServer();

    QString url(const QString& path = QStringLiteral("/poker/php/forgotPassword/")) const;
    qint64 sentBytes() const { return m_sent.loadRelaxed(); } // body bytes written so far

private:
    QThread m_thread;
    QObject* m_home = nullptr; // lives in m_thread, as the server does
    QTcpServer* m_server = nullptr;
    quint16 m_port = 0;
    QAtomicInteger<qint64> m_sent = 0;
};

} // namespace felt::test
