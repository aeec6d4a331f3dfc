/*
 * Plays a game server on the loopback interface for tests, driven by the Qt event loop. An
 * accepted socket becomes a Connection whose ID is its index in m_connections; entries stay there
 * after closing, so IDs keep their meaning. Incoming bytes pass through readFrom into cutFrames,
 * which splits them into frames, records them, emits frameReceived and calls the auto-reply.
 * Outgoing bytes pass through sendRaw, which writes them or queues them while the connection is
 * stalled or held. PayloadBuilder and frameOfPayload make the messages to send.
 */
#include "ScriptedGameServer.h"

#include "wire/FrameWriter.h"
#include "support/GoldenCorpus.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QtEndian>

#include <sys/socket.h>
#include <zlib.h>

namespace felt::test {

namespace {

constexpr char MARKER = char(0x9C);
// Marker, four-byte length, marker: 1 + 4 + 1 bytes.
constexpr qsizetype HEADER = 6;

qint32 bigEndianInt(const char* p)
{
    return qFromBigEndian<qint32>(p);
}

} // namespace

// Gives -1 for a welcome frame or a payload too short to hold an ID. compressedPayload leaves the
// ID uncompressed, so this reads both forms that PayloadBuilder makes.
qint32 ScriptedGameServer::Frame::messageId() const
{
    if (welcome || payload.size() < 4)
        return -1;
    return bigEndianInt(payload.constData());
}

ScriptedGameServer::ScriptedGameServer(QObject* parent)
    : QObject(parent)
    , m_server(new QTcpServer(this))
{
    // Frame times (atMs) count from here, in milliseconds.
    m_clock.start();
    connect(m_server, &QTcpServer::newConnection, this, &ScriptedGameServer::onNewConnection);
}

ScriptedGameServer::~ScriptedGameServer()
{
    // Sockets are children of this object; stop their signals reaching a half-destroyed server.
    for (auto& c : m_connections) {
        if (c->socket)
            c->socket->disconnect(this);
    }
}

bool ScriptedGameServer::listen()
{
    // Port 0 lets the system pick a free port; port() tells which one it was.
    return listen(0);
}

bool ScriptedGameServer::listen(quint16 port)
{
    return m_server->listen(QHostAddress::LocalHost, port);
}

quint16 ScriptedGameServer::port() const
{
    return m_server->serverPort();
}

QString ScriptedGameServer::host() const
{
    return QStringLiteral("127.0.0.1");
}

QString ScriptedGameServer::addressKey() const
{
    return host() + QLatin1Char(':') + QString::number(port());
}

// Counts closed connections too, so the number does not fall when a client leaves.
int ScriptedGameServer::connectionCount() const
{
    return int(m_connections.size());
}

// Gives null for an ID out of range. The Connection is held through a unique_ptr, so the pointer
// stays good when more clients connect and the container grows.
ScriptedGameServer::Connection* ScriptedGameServer::connection(int id) const
{
    if (id < 0 || id >= int(m_connections.size()))
        return nullptr;
    return m_connections[size_t(id)].get();
}

bool ScriptedGameServer::isOpen(int id) const
{
    const Connection* c = connection(id);
    return c && c->open;
}

bool ScriptedGameServer::waitForConnections(int count, int timeoutMs)
{
    return QTest::qWaitFor([&] { return connectionCount() >= count; }, timeoutMs);
}

bool ScriptedGameServer::waitForDisconnected(int id, int timeoutMs)
{
    // The range test keeps a client that has not connected yet from counting as disconnected,
    // since isOpen is false for an unknown ID too.
    return QTest::qWaitFor([&] { return id < connectionCount() && !isOpen(id); }, timeoutMs);
}

QList<ScriptedGameServer::Frame> ScriptedGameServer::frames() const
{
    return m_frames;
}

QList<ScriptedGameServer::Frame> ScriptedGameServer::framesOf(int id) const
{
    QList<Frame> out;
    for (const Frame& f : m_frames) {
        if (f.connection == id)
            out.append(f);
    }
    return out;
}

QList<ScriptedGameServer::Frame> ScriptedGameServer::messages(qint32 messageId) const
{
    QList<Frame> out;
    for (const Frame& f : m_frames) {
        // A welcome frame reports -1 as its ID, so without the first test a search for -1 would
        // return welcomes.
        if (!f.welcome && f.messageId() == messageId)
            out.append(f);
    }
    return out;
}

bool ScriptedGameServer::waitForFrames(int count, int timeoutMs)
{
    return QTest::qWaitFor([&] { return m_frames.size() >= count; }, timeoutMs);
}

bool ScriptedGameServer::waitForMessage(qint32 messageId, int timeoutMs)
{
    // A message already recorded ends the wait at once; call clearFrames first to wait for a new
    // one.
    return QTest::qWaitFor([&] { return !messages(messageId).isEmpty(); }, timeoutMs);
}

qint64 ScriptedGameServer::skippedBytes(int id) const
{
    const Connection* c = connection(id);
    return c ? c->skipped : 0;
}

void ScriptedGameServer::clearFrames()
{
    m_frames.clear();
}

void ScriptedGameServer::setAutoReply(std::function<void(int, const Frame&)> fn)
{
    m_autoReply = std::move(fn);
}

void ScriptedGameServer::onNewConnection()
{
    // One newConnection signal may stand for several waiting sockets, so take them all.
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        const int id = int(m_connections.size());
        auto c = std::make_unique<Connection>();
        c->socket = socket;
        // Stored before the handlers are connected, because they look the connection up by its ID.
        m_connections.push_back(std::move(c));
        connect(socket, &QTcpSocket::readyRead, this, [this, id] { readFrom(id); });
        // Finishes a half-close that had to wait for the socket's write buffer to drain.
        connect(socket, &QTcpSocket::bytesWritten, this, [this, id] {
            Connection* c = connection(id);
            if (c && c->halfClosePending && !c->stalled && c->socket && c->socket->bytesToWrite() == 0)
                shutdownWrite(id);
        });
        connect(socket, &QTcpSocket::disconnected, this, [this, id] {
            // Takes the last bytes the client sent before it closed; markClosed then gives up the
            // socket.
            readFrom(id);
            markClosed(id);
        });
        emit clientConnected(id);
        // Bytes may have come with the connection itself.
        if (socket->bytesAvailable() > 0)
            readFrom(id);
    }
}

void ScriptedGameServer::readFrom(int id)
{
    Connection* c = connection(id);
    // While stalled, input is left in the socket; setStalled reads it when the stall ends.
    if (!c || c->stalled || !c->socket)
        return;
    c->inBuffer.append(c->socket->readAll());
    cutFrames(id);
}

void ScriptedGameServer::cutFrames(int id)
{
    Connection* c = connection(id);
    // A callback that spins the event loop may bring more bytes; they are appended to
    // the buffer and the loop below picks them up.
    if (c->cutting)
        return;
    c->cutting = true;

    // Counts the bytes dealt with. The buffer is trimmed only once, after the loop, so bytes
    // appended by a callback do not shift the position.
    qsizetype pos = 0;
    for (;;) {
        const QByteArray& buf = c->inBuffer;
        while (pos < buf.size() && buf[pos] != MARKER) {
            ++pos;
            ++c->skipped;
        }
        if (buf.size() - pos < HEADER)
            break;
        const qint32 length = bigEndianInt(buf.constData() + pos + 1);
        // A marker byte may turn up in stray data. If the second marker or the length does not
        // fit, step one byte on and search again. For a stray 00 before 9C 00 00 00 04 9C, one
        // byte is skipped and the frame ends at offset 1 + 6 + 4 = 11.
        if (buf[pos + 5] != MARKER || length < 0) {
            ++pos;
            ++c->skipped;
            continue;
        }
        // The body is not all here yet: leave the header in the buffer and try again after the
        // next read.
        if (buf.size() - pos - HEADER < length)
            break;
        Frame f;
        f.connection = id;
        f.welcome = length == 0;
        f.payload = buf.mid(pos + HEADER, length);
        f.atMs = m_clock.elapsed();
        pos += HEADER + length;

        // Recorded before the signal and the auto-reply, so that their handlers already find the
        // frame in the list. With recording off, both still run.
        if (m_recording)
            m_frames.append(f);
        emit frameReceived(f);
        if (m_autoReply)
            m_autoReply(id, f);
    }
    c->inBuffer.remove(0, pos);
    c->cutting = false;
}

void ScriptedGameServer::sendRaw(int id, const QByteArray& bytes)
{
    Connection* c = connection(id);
    if (!c || !c->open || !c->socket)
        return;
    // Queued bytes are kept in order and go out together in flushQueued.
    if (c->stalled || c->held) {
        c->queuedOut.append(bytes);
        return;
    }
    c->socket->write(bytes);
    c->socket->flush();
}

void ScriptedGameServer::sendPayload(int id, const QByteArray& payload)
{
    sendRaw(id, frameOfPayload(payload));
}

void ScriptedGameServer::sendPayloadToAll(const QByteArray& payload)
{
    const QByteArray frame = frameOfPayload(payload);
    for (int id = 0; id < connectionCount(); ++id)
        sendRaw(id, frame);
}

void ScriptedGameServer::drop(int id)
{
    Connection* c = connection(id);
    if (!c || !c->open || !c->socket)
        return;
    // Linger with a zero time-out makes the close a reset rather than an orderly FIN.
    const qintptr fd = c->socket->socketDescriptor();
    if (fd >= 0) {
        linger l { 1, 0 };
        ::setsockopt(int(fd), SOL_SOCKET, SO_LINGER, &l, sizeof l);
    }
    c->socket->abort();
    // abort() may already have run the disconnected handler; markClosed then returns early, so
    // clientDisconnected is emitted once.
    markClosed(id);
}

qint64 ScriptedGameServer::bytesToWrite(int id) const
{
    const Connection* c = connection(id);
    // Adds the bytes queued here to those in Qt's buffer; what the kernel has taken is not
    // counted.
    return c && c->socket ? c->socket->bytesToWrite() + c->queuedOut.size() : 0;
}

void ScriptedGameServer::setSendBufferBytes(int id, int bytes)
{
    const Connection* c = connection(id);
    if (c && c->socket)
        c->socket->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, bytes);
}

void ScriptedGameServer::halfClose(int id)
{
    Connection* c = connection(id);
    if (!c || !c->open || !c->socket)
        return;
    c->halfClosePending = true;
    if (!c->stalled && c->socket->bytesToWrite() == 0)
        shutdownWrite(id);
}

// Ends only the sending direction, so the client's bytes can still be read. It works on the
// descriptor because QTcpSocket offers no half-close. Callers must have checked that the socket
// exists.
void ScriptedGameServer::shutdownWrite(int id)
{
    Connection* c = connection(id);
    c->halfClosePending = false;
    const qintptr fd = c->socket->socketDescriptor();
    if (fd >= 0)
        ::shutdown(int(fd), SHUT_WR);
}

void ScriptedGameServer::setStalled(int id, bool stalled)
{
    Connection* c = connection(id);
    if (!c || c->stalled == stalled)
        return;
    // Must change before the calls below, since readFrom returns at once while the flag is set.
    c->stalled = stalled;
    if (!c->socket)
        return;
    // A full one-byte read buffer stops Qt reading the socket, so the kernel buffers
    // fill up and the client's writes back up as they would against a hung server.
    c->socket->setReadBufferSize(stalled ? 1 : 0);
    // Older queued output goes first, so replies to the input read next follow it.
    if (!stalled) {
        flushQueued(id);
        readFrom(id);
    }
}

// Holds back output only; unlike a stall, frames from the client are still read and handled.
void ScriptedGameServer::holdWrites(int id)
{
    if (Connection* c = connection(id))
        c->held = true;
}

void ScriptedGameServer::releaseWrites(int id)
{
    Connection* c = connection(id);
    if (!c || !c->held)
        return;
    c->held = false;
    // During a stall the queue is kept, and setStalled flushes it later.
    if (!c->stalled)
        flushQueued(id);
}

void ScriptedGameServer::flushQueued(int id)
{
    Connection* c = connection(id);
    if (!c->open || !c->socket)
        return;
    if (!c->queuedOut.isEmpty()) {
        c->socket->write(c->queuedOut);
        c->queuedOut.clear();
        c->socket->flush();
    }
    if (c->halfClosePending && c->socket->bytesToWrite() == 0)
        shutdownWrite(id);
}

// Runs once per connection; later calls stop at the open flag. The signal comes last, so listeners
// see the connection closed and its queue empty.
void ScriptedGameServer::markClosed(int id)
{
    Connection* c = connection(id);
    if (!c || !c->open)
        return;
    c->open = false;
    c->queuedOut.clear();
    if (c->socket) {
        c->socket->disconnect(this);
        // This may run inside one of the socket's own signals, so deletion waits for the event
        // loop.
        c->socket->deleteLater();
    }
    emit clientDisconnected(id);
}

// --- payloads ---

PayloadBuilder::PayloadBuilder(qint32 messageId)
    : m_id(messageId)
{
}

PayloadBuilder& PayloadBuilder::i32(qint32 v)
{
    WireWriter(m_fields).writeInt(v);
    return *this;
}

PayloadBuilder& PayloadBuilder::f64(double v)
{
    WireWriter(m_fields).writeDouble(v);
    return *this;
}

PayloadBuilder& PayloadBuilder::boolean(bool v)
{
    WireWriter(m_fields).writeBool(v);
    return *this;
}

PayloadBuilder& PayloadBuilder::str(const QString& s)
{
    WireWriter(m_fields).writeString(s);
    return *this;
}

// Takes currency units and leaves the wire scaling to writeMoney; callers must not multiply first.
PayloadBuilder& PayloadBuilder::money(double amount)
{
    WireWriter(m_fields).writeMoney(Money { amount });
    return *this;
}

PayloadBuilder& PayloadBuilder::raw(const QByteArray& bytes)
{
    m_fields.append(bytes);
    return *this;
}

QByteArray PayloadBuilder::payload() const
{
    QByteArray out;
    WireWriter(out).writeInt(m_id);
    out += m_fields;
    recordGoldenPayload(out);
    return out;
}

// Compresses the fields but not the message ID, which is why the ID is kept apart from m_fields.
QByteArray PayloadBuilder::compressedPayload() const
{
    QByteArray out;
    WireWriter(out).writeInt(m_id);
    out += zlibCompress(m_fields);
    recordGoldenPayload(out);
    return out;
}

QByteArray PayloadBuilder::frame() const
{
    return frameOfPayload(payload());
}

QByteArray PayloadBuilder::compressedFrame() const
{
    return frameOfPayload(compressedPayload());
}

// Writes the header that cutFrames reads: a 10-byte payload makes a 16-byte frame. An empty
// payload gives length 0, which cutFrames takes as a welcome.
QByteArray frameOfPayload(const QByteArray& payload)
{
    QByteArray out;
    out.reserve(HEADER + payload.size());
    out.append(MARKER);
    WireWriter(out).writeInt(qint32(payload.size()));
    out.append(MARKER);
    out.append(payload);
    return out;
}

QByteArray zlibCompress(const QByteArray& bytes)
{
    // compressBound gives the largest size the result can need; compress2 replaces it with the
    // real size, and the array is then cut to that.
    uLongf size = compressBound(uLong(bytes.size()));
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    const int rc = compress2(reinterpret_cast<Bytef*>(out.data()), &size,
        reinterpret_cast<const Bytef*>(bytes.constData()), uLong(bytes.size()), Z_DEFAULT_COMPRESSION);
    if (rc != Z_OK)
        return {};
    out.resize(qsizetype(size));
    return out;
}

} // namespace felt::test
