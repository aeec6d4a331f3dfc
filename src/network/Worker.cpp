#include "network/Worker.h"

#include "constants/Move.h"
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
} // namespace

void Worker::HandlerTable::add(qint32 serverId, Handler handler)
{
    if (serverId < 0 || serverId > 0xFFFF)
        return;
    const auto at = std::lower_bound(m_byId.begin(), m_byId.end(), serverId, byId);
    if (at != m_byId.end() && at->id == serverId)
        at->handler = handler;
    else
        m_byId.insert(at, Entry { serverId, handler });
}

Worker::Handler Worker::HandlerTable::find(qint32 serverId) const
{
    const auto at = std::lower_bound(m_byId.begin(), m_byId.end(), serverId, byId);
    return at != m_byId.end() && at->id == serverId ? at->handler : nullptr;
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
    try {
        processEventReal(payload);
    } catch (const DecodeError& e) {
        const qint32 id = payload.size() >= 4 ? qFromBigEndian<qint32>(payload.constData()) : -1;
        qCDebug(lcWorker) << "dropped message" << id << Move::serverName(id).data() << "-" << e.what();
    } catch (const std::exception& e) {
        qCDebug(lcWorker) << "dropped message:" << e.what();
    }
}

void Worker::processEventReal(const QByteArray& payload)
{
    WireReader head(payload);
    const qint32 id = head.readInt();
    const Handler handler = handlers().find(id);
    if (!handler)
        return;
    if (Move::isCompressed(id)) {
        WireReader body(uncompress(payload));
        handler(*this, body);
    } else {
        handler(*this, head);
    }
}

QByteArray Worker::uncompress(const QByteArray& payload, qsizetype cap)
{
    if (payload.size() < 6)
        throw DecodeError("compressed body missing");
    z_stream zs {};
    if (inflateInit2(&zs, -MAX_WBITS) != Z_OK)
        throw DecodeError("inflate unavailable");
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(payload.constData() + 6));
    zs.avail_in = uInt(payload.size() - 6);

    QByteArray out;
    const qsizetype chunk = 64 * 1024;
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        if (out.size() > cap) {
            inflateEnd(&zs);
            throw DecodeError("inflated body over the limit");
        }
        const qsizetype before = out.size();
        const qsizetype grow = qMin(chunk, cap + 1 - before);
        out.resize(before + grow);
        zs.next_out = reinterpret_cast<Bytef*>(out.data() + before);
        zs.avail_out = uInt(grow);
        rc = inflate(&zs, Z_NO_FLUSH);
        out.resize(before + grow - qsizetype(zs.avail_out));
        if (rc == Z_STREAM_END)
            break;
        if (rc != Z_OK) {
            // A stream that ends early, or isn't DEFLATE, or wants a dictionary.
            inflateEnd(&zs);
            throw DecodeError("compressed body does not inflate");
        }
        if (zs.avail_in == 0 && zs.avail_out != 0) {
            inflateEnd(&zs);
            throw DecodeError("compressed body ends early");
        }
    }
    inflateEnd(&zs);
    if (out.size() > cap)
        throw DecodeError("inflated body over the limit");
    return out;
}

} // namespace felt
