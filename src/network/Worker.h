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
//
// A message that is dropped is reported on the application bus
// (REPLY_REFUSED), with the event it answers when its family registered one, so
// the screen that waits for that reply shows the error instead of waiting on.
class Worker {
public:
    using Handler = void (*)(Worker& worker, WireReader& in);

    class HandlerTable {
    public:
        // `answers`: the event the message raises as the reply to a request.
        void add(qint32 serverId, Handler handler, const QString& answers = QString());
        Handler find(qint32 serverId) const;
        QString answers(qint32 serverId) const;

    private:
        // Sorted by id: the ids run to about 26,000 but only some 650 are used.
        struct Entry {
            qint32 id;
            Handler handler;
            QString answers;
        };
        const Entry* entry(qint32 serverId) const;
        std::vector<Entry> m_byId;
    };

    // Inflated bodies above this are dropped: a body may be as long as a frame
    // (FrameAssembler::MAX_PAYLOAD). What its records may make is bounded by the
    // reader's memory budget, not by this.
    static constexpr qsizetype MAX_INFLATED = 16 * 1024 * 1024;

    explicit Worker(ServerConnection* parent);

    ServerConnection& parent() const { return *m_parent; }
    qint32 skippedPackets() const { return m_skippedPackets; }

    // One whole payload, message id first.
    void processEvent(const QByteArray& payload);
    // Decodes one message; throws DecodeError when it can't be read.
    void processEventReal(const QByteArray& payload);

    // The whole body of a compressed message: skips the id and the two-byte zlib
    // header, inflates the rest as raw DEFLATE (the trailer is not checked). The
    // decoder itself inflates a body only as far as its handler reads.
    static QByteArray uncompress(const QByteArray& payload, qsizetype cap = MAX_INFLATED);

    static const HandlerTable& handlers();
    // A table the tests can extend; families are registered on first use.
    static HandlerTable& mutableHandlers();

private:
    void refused(qint32 id);

    ServerConnection* m_parent;
    qint32 m_skippedPackets = -1;
};

} // namespace felt

namespace felt {
// Set by the tournament layer: empties the joined-tournaments set when a logout
// notice arrives, before the connection handles it.
void setJoinedTournamentsClearer(std::function<void()> clear);
} // namespace felt
