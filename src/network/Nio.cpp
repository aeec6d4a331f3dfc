/*
 * Runs one TCP socket for a game-server connection and turns what arrives on it into whole
 * payloads for its listener. connect() starts an attempt under a time-out, and from then on the
 * socket's notices drive m_state. Incoming data goes through decode(), which takes payloads from
 * the assembler as long as DecodeTurns allows and is called again by resume() when it had to wait.
 * Every path that ends a connection changes m_state before it aborts the socket, so the notices
 * which the abort causes are ignored.
 */
#include "network/Nio.h"

#include "network/DecodeTurns.h"
#include "network/GameServerNetwork.h"
#include "network/Timing.h"

#include <QLoggingCategory>
#include <QTcpSocket>

Q_LOGGING_CATEGORY(lcNio, "felt.network.nio", QtWarningMsg)

namespace felt {

Nio::Nio(const QString& ipPort, Listener* listener, QObject* parent)
    : QObject(parent)
    , m_listener(listener)
{
    const auto [host, port] = GameServerNetwork::parse_IP_Port(ipPort);
    m_host = host;
    bool ok = false;
    const uint p = port.toUInt(&ok);
    m_port = (ok && p <= 65535) ? quint16(p) : 0;
}

// The socket's signals are cut off before the abort, so the listener isn't called from a
// half-destroyed object.
Nio::~Nio()
{
    if (m_socket) {
        m_state = State::Closed;
        m_socket->disconnect(this);
        m_socket->abort();
    }
}

void Nio::connect()
{
    if (m_state == State::Connecting || m_state == State::Open)
        return;
    if (!m_socket) {
        m_socket = new QTcpSocket(this);
        m_socket->setReadBufferSize(READ_BUFFER_BYTES);
        m_connectTimer = Timing::createTimer(this);
        m_connectTimer->setSingleShot(true);
        QObject::connect(m_socket, &QTcpSocket::connected, this, &Nio::connectHandler);
        QObject::connect(m_socket, &QTcpSocket::disconnected, this, &Nio::failureNotice);
        QObject::connect(m_socket, &QTcpSocket::errorOccurred, this, &Nio::failureNotice);
        QObject::connect(m_socket, &QTcpSocket::readyRead, this, &Nio::socketDataHandler);
        QObject::connect(m_connectTimer, &Timer::timeout, this, &Nio::timeoutHandler);
    }
    // m_state is still Idle, Closed or Failed here, so a notice raised by this abort isn't taken
    // as a failure of the new attempt.
    if (m_socket->state() != QAbstractSocket::UnconnectedState)
        m_socket->abort();
    m_assembler.clear();
    m_peerGone = false;
    // Tells a decode() still on the stack that its connection is gone, even if the state is Open
    // again by the time it looks.
    ++m_generation;
    m_state = State::Connecting;
    m_connectTimer->start(CONNECT_TIMEOUT_MS);
    QString host = m_host;
    // The socket wants the bare address: "[::1]" is passed on as "::1".
    if (host.startsWith(u'[') && host.endsWith(u']'))
        host = host.mid(1, host.size() - 2);
    m_socket->connectToHost(host, m_port);
}

void Nio::close()
{
    if (m_state != State::Connecting && m_state != State::Open)
        return;
    // Set before abort(), which emits disconnected() at once; failureNotice() would otherwise
    // report the client's own close as a failure.
    m_state = State::Closed;
    ++m_generation;
    m_connectTimer->stop();
    m_assembler.clear();
    m_socket->abort();
}

void Nio::writeData(const QByteArray& frame)
{
    switch (m_state) {
    case State::Open:
        break;
    case State::Closed:
    case State::Failed:
        return;
    case State::Idle:
        m_state = State::Failed;
        // No socket exists before the first connect(), so socketHosed() has nothing to abort and
        // the listener is told directly.
        m_listener->nioFailed();
        return;
    case State::Connecting:
        socketHosed();
        return;
    }
    if (m_socket->write(frame) != frame.size()) {
        socketHosed();
        return;
    }
    m_socket->flush();
}

// The one way from a live connection to nioFailed(). A socket error often brings both
// errorOccurred() and disconnected(); the first to get here leaves Connecting or Open, so the
// second does nothing. The listener is called last, as it may connect again or delete this object.
void Nio::socketHosed()
{
    if (m_state != State::Connecting && m_state != State::Open)
        return;
    m_state = State::Failed;
    ++m_generation;
    m_connectTimer->stop();
    m_assembler.clear();
    m_socket->abort();
    m_listener->nioFailed();
}

void Nio::connectHandler()
{
    if (m_state != State::Connecting)
        return;
    m_connectTimer->stop();
    // Set only now because the option acts on the system's socket, which doesn't exist before
    // connecting has begun.
    m_socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, RECEIVE_BUFFER_BYTES);
    m_state = State::Open;
    m_listener->nioConnected();
}

void Nio::failureNotice()
{
    if (m_state != State::Connecting && m_state != State::Open)
        return;
    // What came before the close is handled first, in its turns; the failure follows.
    if (m_state == State::Open && undecodedBytes() > 0) {
        // Makes decode() report the failure itself once nothing is left to take out. If a turn is
        // already awaited, resume() will get there.
        m_peerGone = true;
        if (!m_waiting)
            decode();
        return;
    }
    qCDebug(lcNio) << "socket failure" << m_socket->error();
    socketHosed();
}

qint64 Nio::undecodedBytes() const
{
    return m_assembler.buffered() + (m_socket ? m_socket->bytesAvailable() : 0);
}

void Nio::timeoutHandler()
{
    if (m_state == State::Connecting)
        socketHosed();
}

void Nio::socketDataHandler()
{
    // A connection waiting for its turn reads nothing more until then.
    if (m_state == State::Open && !m_waiting)
        decode();
}

void Nio::resume()
{
    // Cleared whatever the state is: if the connection was closed and opened again while waiting,
    // socketDataHandler() would otherwise go on leaving its data unread.
    m_waiting = false;
    if (m_state == State::Open)
        decode();
}

// Takes out one payload a round and asks DecodeTurns before each. The loop ends when the turn's
// time is spent, when neither assembler nor socket has more to give, or when the connection fails
// or is replaced.
void Nio::decode()
{
    // A payload's handler that turns the event loop finds the outer call still going.
    if (m_decoding)
        return;
    // A payload's decoding may close this transport or schedule its deletion;
    // stop as soon as it is no longer the same open connection.
    const QPointer<Nio> self(this);
    const quint64 generation = m_generation;
    m_decoding = true;
    QByteArray payload;
    for (;;) {
        if (!DecodeTurns::mayDecode()) {
            m_waiting = true;
            DecodeTurns::wait(this);
            break;
        }
        const FrameAssembler::Result r = m_assembler.next(payload);
        if (r == FrameAssembler::Result::NeedMore) {
            // The socket is read only when the payloads read before are decoded,
            // so what it holds stays within its buffer.
            if (m_assembler.readFrom(*m_socket) > 0)
                continue;
            if (m_peerGone) {
                // Cleared before socketHosed(), whose listener may connect again or delete this
                // object; no member may be touched after that call.
                m_decoding = false;
                qCDebug(lcNio) << "socket failure" << m_socket->error();
                socketHosed();
                return;
            }
            break;
        }
        if (r == FrameAssembler::Result::Oversized) {
            qCDebug(lcNio) << "frame over the size limit";
            m_decoding = false;
            socketHosed();
            return;
        }
        m_listener->nioPayload(payload);
        // The handler deleted this object, so not even m_decoding may be reset.
        if (!self)
            return;
        if (m_generation != generation || m_state != State::Open)
            break;
    }
    m_decoding = false;
}

} // namespace felt
