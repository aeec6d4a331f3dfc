#pragma once

#include "wire/WireReader.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

namespace felt {

class ServerConnection;

// The decoder of one connection. Each payload is read as its message id and
// handed to the one handler registered for that id; compressed bodies are
// inflated first. A message that can't be read (too short, bad count, bad
// inflate) is dropped and logged at debug level; the connection stays up.
// While the display's context is lost and the application is active every
// message is dropped and counted in skippedPackets (-1 after one is decoded).
//
// Handlers live in family files (network/decode/*.cpp). Each family defines
// void registerWorkerFamily_<Name>(Worker::HandlerTable&) and adds one line
// FELT_WORKER_FAMILY(<Name>) to network/WorkerFamilies.def. A handler gets the
// reader positioned at the first field (of the inflated body, for compressed
// ids); it reads every field before it changes any state.
class Worker {
public:
    using Handler = void (*)(Worker& worker, WireReader& in);

    class HandlerTable {
    public:
        void add(qint32 serverId, Handler handler);
        Handler find(qint32 serverId) const;

    private:
        // Sorted by id: the ids run to about 26,000 but only some 650 are used.
        struct Entry {
            qint32 id;
            Handler handler;
        };
        std::vector<Entry> m_byId;
    };

    // Inflated bodies above this are dropped: real compressed replies are far
    // smaller, and a few KB of compressed zeros must not cost more.
    static constexpr qsizetype MAX_INFLATED = 4 * 1024 * 1024;

    explicit Worker(ServerConnection* parent);

    ServerConnection& parent() const { return *m_parent; }
    qint32 skippedPackets() const { return m_skippedPackets; }

    // One whole payload, message id first.
    void processEvent(const QByteArray& payload);
    // Decodes one message; throws DecodeError when it can't be read.
    void processEventReal(const QByteArray& payload);

    static QString readString(WireReader& in) { return in.readString(); }
    // The body of a compressed message: skips the id and the two-byte zlib header,
    // inflates the rest as raw DEFLATE (the trailer is not checked).
    static QByteArray uncompress(const QByteArray& payload, qsizetype cap = MAX_INFLATED);

    static const HandlerTable& handlers();
    // A table the tests can extend; families are registered on first use.
    static HandlerTable& mutableHandlers();

private:
    ServerConnection* m_parent;
    qint32 m_skippedPackets = -1;
};

} // namespace felt

namespace felt {
// Set by the tournament layer: empties the joined-tournaments set when a logout
// notice arrives, before the connection handles it.
void setJoinedTournamentsClearer(std::function<void()> clear);
} // namespace felt
