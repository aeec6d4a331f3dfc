/*
 * Runs a TCP server on a thread of its own and answers each connection with one HTTP head and a
 * long body of spaces. The constructor waits until the server is listening, so url() has the port
 * as soon as the object exists. After that each connection moves forward only on its socket's
 * readyRead and bytesWritten signals.
 */
#include "support/FloodWebServer.h"

#include <QHostAddress>
#include <QMetaObject>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

namespace felt::test {

FloodWebServer::FloodWebServer(qint64 bytes, bool announced)
{
    m_home = new QObject;
    // Calls made through m_home run on m_thread, so the server created there belongs to that
    // thread and its event loop.
    m_home->moveToThread(&m_thread);
    m_thread.start();
    QMetaObject::invokeMethod(
        m_home,
        [this, bytes, announced] {
            m_server = new QTcpServer;
            m_server->listen(QHostAddress::LocalHost);
            m_port = m_server->serverPort();
            QObject::connect(m_server, &QTcpServer::newConnection, m_server, [this, bytes, announced] {
                QTcpSocket* s = m_server->nextPendingConnection();
                // topUp is copied into two signal connections, so its progress is held in shared
                // pointers that both copies update.
                auto left = std::make_shared<qint64>(bytes);
                auto started = std::make_shared<bool>(false);
                // The request is read whole (its body too) before the answer starts.
                const auto topUp = [this, s, left, started, announced] {
                    static const QByteArray chunk(256 * 1024, ' ');
                    if (!*started) {
                        // Peeking leaves a partial head in the buffer, to be looked at again with
                        // the bytes that arrive next.
                        const QByteArray seen = s->peek(64 * 1024);
                        if (!seen.contains("\r\n\r\n"))
                            return;
                        s->readAll();
                        *started = true;
                        QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n";
                        head += announced ? "Content-Length: " + QByteArray::number(*left) + "\r\n\r\n"
                                          : QByteArray("Connection: close\r\n\r\n");
                        s->write(head);
                    }
                    // Filling pauses once 512 KiB or more are queued, and bytesWritten resumes it
                    // as the client reads.
                    while (*left > 0 && s->state() == QAbstractSocket::ConnectedState
                        && s->bytesToWrite() < 2 * chunk.size()) {
                        const qint64 n = std::min<qint64>(*left, chunk.size());
                        s->write(chunk.constData(), n);
                        *left -= n;
                        m_sent.fetchAndAddRelaxed(n);
                    }
                    // Without a Content-Length, this close is what marks the end of the body.
                    if (*left == 0 && s->bytesToWrite() == 0)
                        s->disconnectFromHost();
                };
                QObject::connect(s, &QTcpSocket::readyRead, s, topUp);
                QObject::connect(s, &QTcpSocket::bytesWritten, s, topUp);
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            });
        },
        Qt::BlockingQueuedConnection);
}

FloodWebServer::~FloodWebServer()
{
    // The objects are deleted on the thread they live in, and before quit(), because the blocking
    // call needs a running event loop.
    QMetaObject::invokeMethod(
        m_home,
        [this] {
            delete m_server;
            delete m_home;
        },
        Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

QString FloodWebServer::url(const QString& path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path);
}

} // namespace felt::test
