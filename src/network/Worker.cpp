#include "network/Worker.h"

#include "constants/Move.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/RefusedReplyResponse.h"
#include "network/ServerConnection.h"
#include "platform/AppLifecycle.h"
#include "platform/DisplayContext.h"

#include <QLoggingCategory>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>

Q_LOGGING_CATEGORY(lcWorker, "felt.network.worker", QtWarningMsg)

namespace felt {

#define FELT_WORKER_FAMILY(name) void registerWorkerFamily_##name(Worker::HandlerTable& table);
#include "network/WorkerFamilies.def"
#undef FELT_WORKER_FAMILY

namespace {
// Orders the handler table's entries by id, for a search by id.
constexpr auto byId = [](const auto& entry, qint32 id) { return entry.id < id; };

// The lists a lobby shows: one read from a session tells that the session works.
bool isLobbyReply(qint32 id)
{
    return id == Move::s_pushRingGameTableList || id == Move::s_pushFastPokerRingGameList || id == Move::s_pushT_List
        || id == Move::s_pushGames_SlotLottoGames || id == Move::s_privateRoom_viewLobby2;
}

// A compressed body, inflated as it is read: raw DEFLATE after the id and the
// two-byte zlib header (the trailer is not checked).
class Inflater final : public WireReader::Source {
public:
    Inflater(QByteArray payload, qsizetype cap)
        : m_payload(std::move(payload))
        , m_cap(cap)
    {
        if (m_payload.size() < 6)
            throw DecodeError("compressed body missing");
        if (inflateInit2(&m_zs, -MAX_WBITS) != Z_OK)
            throw DecodeError("inflate unavailable");
        m_zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(m_payload.constData() + 6));
        m_zs.avail_in = uInt(m_payload.size() - 6);
    }
    ~Inflater() override { inflateEnd(&m_zs); }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    qsizetype limit() const override { return m_cap; }
    // The stream ended as DEFLATE ends, rather than running out of input.
    bool isComplete() const { return m_complete; }

    bool more(QByteArray& data, qsizetype want) override
    {
        if (m_done)
            return false;
        const qsizetype before = data.size();
        // A quarter again what is made, so a long body is made in linear time
        // and its buffer is never much longer than it; one byte past the cap
        // tells a body that is longer.
        const qsizetype grow = qMin(qMax(qMax(want, CHUNK), before / 4), m_cap + 1 - before);
        if (grow <= 0)
            throw DecodeError("inflated body over the limit");
        data.reserve(before + grow);
        data.resize(before + grow);
        m_zs.next_out = reinterpret_cast<Bytef*>(data.data() + before);
        m_zs.avail_out = uInt(grow);
        const int rc = inflate(&m_zs, Z_NO_FLUSH);
        data.resize(before + grow - qsizetype(m_zs.avail_out));
        if (rc == Z_STREAM_END) {
            m_done = m_complete = true;
        } else if (rc == Z_BUF_ERROR || (rc == Z_OK && m_zs.avail_out != 0)) {
            m_done = true; // the input ran out before the stream's end
        } else if (rc != Z_OK) {
            // Not DEFLATE, or it wants a dictionary.
            throw DecodeError("compressed body does not inflate");
        }
        if (data.size() > m_cap)
            throw DecodeError("inflated body over the limit");
        return data.size() > before;
    }

private:
    static constexpr qsizetype CHUNK = 64 * 1024;
    QByteArray m_payload;
    qsizetype m_cap;
    z_stream m_zs {};
    bool m_done = false;
    bool m_complete = false;
};
} // namespace

void Worker::HandlerTable::add(qint32 serverId, Handler handler, const QString& answers)
{
    if (serverId < 0 || serverId > 0xFFFF)
        return;
    const auto at = std::lower_bound(m_byId.begin(), m_byId.end(), serverId, byId);
    if (at != m_byId.end() && at->id == serverId) {
        at->handler = handler;
        at->answers = answers;
    } else {
        m_byId.insert(at, Entry { serverId, handler, answers });
    }
}

const Worker::HandlerTable::Entry* Worker::HandlerTable::entry(qint32 serverId) const
{
    const auto at = std::lower_bound(m_byId.begin(), m_byId.end(), serverId, byId);
    return at != m_byId.end() && at->id == serverId ? &*at : nullptr;
}

Worker::Handler Worker::HandlerTable::find(qint32 serverId) const
{
    const Entry* e = entry(serverId);
    return e ? e->handler : nullptr;
}

QString Worker::HandlerTable::answers(qint32 serverId) const
{
    const Entry* e = entry(serverId);
    return e ? e->answers : QString();
}

Worker::HandlerTable& Worker::mutableHandlers()
{
    static HandlerTable table = [] {
        HandlerTable t;
#define FELT_WORKER_FAMILY(name) registerWorkerFamily_##name(t);
#include "network/WorkerFamilies.def"
#undef FELT_WORKER_FAMILY
        return t;
    }();
    return table;
}

const Worker::HandlerTable& Worker::handlers()
{
    return mutableHandlers();
}

Worker::Worker(ServerConnection* parent)
    : m_parent(parent)
{
}

void Worker::processEvent(const QByteArray& payload)
{
    // While the display's context is lost and the application is active the
    // message is dropped: open tables see the gap in their event numbers and
    // ask for the whole table again.
    if (!DisplayContext::instance()->isValid() && AppLifecycle::instance()->isActive()) {
        ++m_skippedPackets;
        if (m_skippedPackets % 25 == 0)
            qCDebug(lcWorker) << "display context lost:" << m_skippedPackets + 1 << "messages dropped";
        return;
    }
    m_skippedPackets = -1;
    const qint32 id = payload.size() >= 4 ? qFromBigEndian<qint32>(payload.constData()) : -1;
    try {
        processEventReal(payload);
        if (m_parent && isLobbyReply(id))
            m_parent->lobbyReplyReceived();
        return;
    } catch (const DecodeError& e) {
        qCDebug(lcWorker) << "dropped message" << id << Move::serverName(id).data() << "-" << e.what();
    } catch (const std::exception& e) {
        qCDebug(lcWorker) << "dropped message" << id << "-" << e.what();
    }
    // Told outside the handler: whatever the listeners do, the decoder is done with it.
    refused(id);
}

void Worker::refused(qint32 id)
{
    if (id < 0 || !handlers().find(id))
        return;
    auto r = std::make_shared<RefusedReplyResponse>();
    r->messageID = id;
    r->answers = handlers().answers(id);
    if (m_parent)
        r->IP_PORT = m_parent->IP_Port;
    LobbyEventDispatcher::dispatch_REPLY_REFUSED(r);
}

void Worker::processEventReal(const QByteArray& payload)
{
    WireReader head(payload);
    const qint32 id = head.readInt();
    const Handler handler = handlers().find(id);
    if (!handler)
        return;
    if (Move::isCompressed(id)) {
        // Inflated only as far as the handler reads: a count refused at the head
        // of a long body costs no more than the head.
        WireReader body(QByteArray(), std::make_unique<Inflater>(payload, MAX_INFLATED));
        handler(*this, body);
    } else {
        handler(*this, head);
    }
}

QByteArray Worker::uncompress(const QByteArray& payload, qsizetype cap)
{
    Inflater inflater(payload, cap);
    QByteArray out;
    while (inflater.more(out, 1)) {
    }
    if (!inflater.isComplete())
        throw DecodeError("compressed body ends early");
    return out;
}

} // namespace felt
