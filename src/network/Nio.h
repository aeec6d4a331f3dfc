#pragma once

#include "network/FrameAssembler.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QTcpSocket;

namespace felt {

class Timer;

// The transport of one game-server connection: one TCP socket carrying frames
// both ways. Every socket failure becomes exactly one nioFailed(); a close the
// client performs raises nothing; once closed or failed, later notices of the
// socket are ignored until the next connect().
class Nio : public QObject {
    Q_OBJECT
public:
    static constexpr int CONNECT_TIMEOUT_MS = 5000;
    // What the socket holds that is not read yet: past it the socket stops
    // reading and the sender waits on TCP's own flow control. A frame larger
    // than this still comes whole, a buffer at a time. Small, as a few
    // compressed frames of a few KiB can each cost tens of milliseconds.
    static constexpr qint64 READ_BUFFER_BYTES = 64 * 1024;
    // The system's receive buffer, bounded: left to itself it grows to hold
    // hundreds of KiB of a flood, each frame of which waits to be decoded
    // before what the server sends next. It bounds the window too, about
    // this much a round trip (1.3 MB/s over 100 ms), which a list of a few
    // hundred KiB doesn't reach while its sender's window still grows.
    static constexpr int RECEIVE_BUFFER_BYTES = 128 * 1024;

    // Told about the socket; owned elsewhere and must outlive the Nio.
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void nioConnected() = 0;
        // The failure path: the socket is already closed.
        virtual void nioFailed() = 0;
        // One whole payload (message id first), in arrival order.
        virtual void nioPayload(const QByteArray& payload) = 0;
    };

    enum class State { Idle, Connecting, Open, Closed, Failed };

    Nio(const QString& ipPort, Listener* listener, QObject* parent = nullptr);
    ~Nio() override;

    void connect();
    void close();
    // Writes whole frames and flushes. A write before the socket is up fails the
    // connection; after a close or failure it is dropped (the connection is gone).
    void writeData(const QByteArray& frame);
    // Gives up on a connecting or open socket as if it had failed: closed, then
    // one nioFailed(). Nothing when it is neither.
    void fail() { socketHosed(); }
    // Goes on decoding after a wait for its turn (DecodeTurns).
    void resume();
    // Bytes received and not yet decoded: in the socket and in the reassembly.
    qint64 undecodedBytes() const;

    State state() const { return m_state; }
    bool isOpen() const { return m_state == State::Open; }
    const QString& host() const { return m_host; }
    quint16 port() const { return m_port; }

private:
    void socketHosed();
    void connectHandler();
    void failureNotice();
    void socketDataHandler();
    void timeoutHandler();
    // Hands over the whole payloads received while this turn of the event
    // loop has time for them; the rest waits for a later turn.
    void decode();

    QString m_host; // bracketed for IPv6, as in the address key
    quint16 m_port = 0;
    Listener* m_listener;
    QTcpSocket* m_socket = nullptr;
    Timer* m_connectTimer = nullptr;
    FrameAssembler m_assembler;
    State m_state = State::Idle;
    quint64 m_generation = 0;
    bool m_waiting = false; // for a turn of DecodeTurns
    bool m_decoding = false;
    bool m_peerGone = false; // the socket went while payloads were still undecoded
};

} // namespace felt
