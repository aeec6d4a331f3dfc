#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QTcpServer;
class QTcpSocket;

namespace felt::test {

// A game server on 127.0.0.1 (ephemeral port) that a test scripts: it records every
// frame each client sends, sends the frames the test builds, and breaks connections
// on command (drop, half-close, stall) to exercise the client's fault handling.
class ScriptedGameServer : public QObject {
    Q_OBJECT
public:
    struct Frame {
        int connection = -1;
        bool welcome = false; // the six-byte welcome, which has no payload
        QByteArray payload;   // message id first; empty for the welcome
        qint64 atMs = 0;      // arrival, in ms since the server was created
        // -1 for the welcome frame (and a payload too short to hold an id),
        // else the first four payload bytes, big-endian.
        qint32 messageId() const;
    };

    explicit ScriptedGameServer(QObject* parent = nullptr);
    ~ScriptedGameServer() override;

    bool listen(); // 127.0.0.1, ephemeral port
    bool listen(quint16 port); // 127.0.0.1, a given port (0: ephemeral)
    quint16 port() const;
    QString host() const; // "127.0.0.1"
    QString addressKey() const; // host + ":" + port

    int connectionCount() const; // connections ever accepted; ids 0, 1, 2... in accept order
    bool isOpen(int connection) const;
    bool waitForConnections(int count, int timeoutMs = 5000);
    bool waitForDisconnected(int connection, int timeoutMs = 5000);

    QList<Frame> frames() const; // every frame received, in arrival order
    QList<Frame> framesOf(int connection) const;
    QList<Frame> messages(qint32 messageId) const; // the frames with this message id
    bool waitForFrames(int count, int timeoutMs = 5000); // total frames received >= count
    bool waitForMessage(qint32 messageId, int timeoutMs = 5000);
    // Bytes thrown away on a connection because they could not begin a frame header.
    qint64 skippedBytes(int connection) const;

    void sendRaw(int connection, const QByteArray& bytes); // bytes as given
    void sendPayload(int connection, const QByteArray& payload); // wraps in a frame
    void sendPayloadToAll(const QByteArray& payload);
    void drop(int connection); // abort the socket, with a reset
    void halfClose(int connection); // shut down the write side only, after what is queued
    // A stalled connection is neither read nor written: the client's bytes back up in
    // the kernel buffers and sends are queued until it is released.
    void setStalled(int connection, bool stalled);
    // What is sent to a connection between these two leaves in one write, as a
    // server writes the messages one request brings about.
    void holdWrites(int connection);
    void releaseWrites(int connection);
    // What the server has taken to send on a connection and not yet handed to
    // the system; a flood sends more only when it is low.
    qint64 bytesToWrite(int connection) const;
    // The system's send buffer of a connection, in bytes: a small one leaves
    // what a flood has queued in the server's own hands.
    void setSendBufferBytes(int connection, int bytes);
    // Called for each frame received, after it has been recorded and signalled.
    void setAutoReply(std::function<void(int connection, const Frame&)> fn);
    // A long-running server (the dev server) can stop keeping frames; signals still fire.
    void setRecording(bool on) { m_recording = on; }
    void clearFrames();

signals:
    void clientConnected(int connection);
    void frameReceived(const felt::test::ScriptedGameServer::Frame& frame);
    void clientDisconnected(int connection);

private:
    struct Connection {
        QPointer<QTcpSocket> socket;
        QByteArray inBuffer;
        QByteArray queuedOut;
        qint64 skipped = 0;
        bool open = true;
        bool stalled = false;
        bool held = false;
        bool halfClosePending = false;
        bool cutting = false;
    };

    void onNewConnection();
    void readFrom(int id);
    void cutFrames(int id);
    void flushQueued(int id);
    void shutdownWrite(int id);
    void markClosed(int id);
    Connection* connection(int id) const;

    QTcpServer* m_server = nullptr;
    std::vector<std::unique_ptr<Connection>> m_connections;
    QList<Frame> m_frames;
    std::function<void(int, const Frame&)> m_autoReply;
    QElapsedTimer m_clock;
    bool m_recording = true;
};

// Builds a server payload: the message id first, then the fields.
class PayloadBuilder {
public:
    explicit PayloadBuilder(qint32 messageId);
    PayloadBuilder& i32(qint32 v);
    PayloadBuilder& f64(double v);
    PayloadBuilder& boolean(bool v); // int32 1 or 0
    PayloadBuilder& str(const QString& s); // int32 UTF-8 byte count + bytes
    PayloadBuilder& money(double amount); // amount x 100, rounded, as f64
    PayloadBuilder& raw(const QByteArray& bytes);

    QByteArray fields() const { return m_fields; }
    QByteArray payload() const; // id + fields
    // id + zlib stream (2-byte header, DEFLATE, adler32) of the fields
    QByteArray compressedPayload() const;
    QByteArray frame() const;
    QByteArray compressedFrame() const;

private:
    qint32 m_id;
    QByteArray m_fields;
};

// 9C, big-endian int32 payload length, 9C, payload.
QByteArray frameOfPayload(const QByteArray& payload);
// A zlib stream (header, DEFLATE, adler32) of the bytes.
QByteArray zlibCompress(const QByteArray& bytes);

} // namespace felt::test

Q_DECLARE_METATYPE(felt::test::ScriptedGameServer::Frame)
