/*
 * Turns a compressed ring list into plain rows with Qt Core and zlib alone: inflatePayload makes
 * the body and readRingList takes it apart. Reader is a cursor that only moves forward, so the
 * reads must follow the wire order of the fields. Bad input ends in an exception, never in a
 * partial result.
 */
#include "PlainBaselines.h"

#include <QtEndian>

#include <zlib.h>

#include <cstring>
#include <stdexcept>

namespace plainbase {

namespace {

// Keeps bare pointers into the array, which must outlive the reader unchanged.
class Reader {
public:
    explicit Reader(const QByteArray& b)
        : m_at(b.constData())
        , m_end(b.constData() + b.size())
    {
    }
    qint32 i()
    {
        need(4);
        const qint32 v = qFromBigEndian<qint32>(m_at);
        m_at += 4;
        return v;
    }
    double d()
    {
        need(8);
        const quint64 bits = qFromBigEndian<quint64>(m_at);
        m_at += 8;
        double v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    QString s()
    {
        const qint32 n = i();
        if (n < 0)
            throw std::runtime_error("negative length");
        // A count beyond the bytes left throws here, before fromUtf8 could read past the end.
        need(n);
        const QString v = QString::fromUtf8(m_at, n);
        m_at += n;
        return v;
    }

private:
    void need(qsizetype n)
    {
        if (m_end - m_at < n)
            throw std::runtime_error("short");
    }
    const char* m_at;
    const char* m_end;
};

} // namespace

std::vector<PlainRow> readRingList(const QByteArray& body)
{
    Reader r(body);
    r.i();
    r.i();
    const qint32 n = r.i();
    // The count sizes the vector before a row is read, so the body's length bounds it. A row takes
    // at least 140 bytes (13 ints, 10 doubles, two text counts), so no readable list is refused.
    if (n < 0 || n > body.size() / 4)
        throw std::runtime_error("bad count");
    std::vector<PlainRow> rows(static_cast<size_t>(n));
    for (PlainRow& row : rows) {
        for (int k = 0; k < 5; ++k)
            row.ints[k] = r.i();
        row.tableName = r.s();
        row.ints[5] = r.i();
        for (int k = 0; k < 6; ++k)
            row.doubles[k] = r.d();
        row.ints[6] = r.i();
        row.ints[7] = r.i();
        row.ints[8] = r.i();
        row.IP_Port = r.s();
        row.ints[9] = r.i();
        row.ints[10] = r.i();
        row.doubles[6] = r.d();
        row.ints[11] = r.i();
        row.doubles[7] = r.d();
        row.doubles[8] = r.d();
        row.doubles[9] = r.d();
        row.ints[12] = r.i();
    }
    return rows;
}

QByteArray inflatePayload(const QByteArray& payload)
{
    if (payload.size() < 6)
        throw std::runtime_error("no body");
    z_stream zs {};
    if (inflateInit2(&zs, -MAX_WBITS) != Z_OK)
        throw std::runtime_error("inflateInit2");
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(payload.constData() + 6));
    zs.avail_in = uInt(payload.size() - 6);
    QByteArray out;
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        const qsizetype before = out.size();
        // zlib writes straight into the new tail, which is then cut to what it filled: 150000
        // bytes come as 65536, 65536 and 18928. The output pointer is set after the resize, which
        // may move the buffer.
        out.resize(before + 64 * 1024);
        zs.next_out = reinterpret_cast<Bytef*>(out.data() + before);
        zs.avail_out = 64 * 1024;
        rc = inflate(&zs, Z_NO_FLUSH);
        out.resize(out.size() - qsizetype(zs.avail_out));
        // A stream cut short also ends here: with no input left, inflate returns Z_BUF_ERROR.
        if (rc != Z_OK && rc != Z_STREAM_END) {
            inflateEnd(&zs);
            throw std::runtime_error("does not inflate");
        }
    }
    inflateEnd(&zs);
    return out;
}

} // namespace plainbase
