/*
 * Reads fields one after another from a byte buffer, moving a single position forward. need() runs
 * before the bytes of each field are touched, so a short message throws instead of reading past
 * the end.
 */
#include "network/WireReader.h"

#include <QtEndian>

#include <cmath>
#include <cstring>

namespace felt {

void WireReader::need(qsizetype n) const
{
    if (n < 0 || n > remaining())
        throw DecodeError("message ends before its fields do");
}

qint32 WireReader::readInt()
{
    need(INT);
    const qint32 v = qFromBigEndian<qint32>(m_data.constData() + m_pos);
    m_pos += INT;
    return v;
}

double WireReader::readDouble()
{
    need(DOUBLE);
    const quint64 bits = qFromBigEndian<quint64>(m_data.constData() + m_pos);
    m_pos += DOUBLE;
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

double WireReader::readMoney()
{
    const double v = readDouble();
    return std::isfinite(v) ? v / 100.0 : 0.0;
}

QString WireReader::readString()
{
    const qint32 n = readInt();
    if (n == 0)
        return QString();
    if (n < 0)
        throw DecodeError("negative text length");
    return QString::fromUtf8(readBytes(n));
}

std::optional<QString> WireReader::readOptionalString()
{
    const qint32 n = readInt();
    if (n <= 0)
        return std::nullopt;
    return QString::fromUtf8(readBytes(n));
}

qint32 WireReader::checkCount(qint32 count, qsizetype minItemBytes)
{
    if (count <= 0)
        return 0;
    // Dividing avoids the overflow that count times size could cause: with 50 bytes left and 20
    // per item, a count of 3 is refused.
    if (qsizetype(count) > remaining() / qMax<qsizetype>(minItemBytes, 1))
        throw DecodeError("list count larger than the message");
    if (count > m_itemsLeft)
        throw DecodeError("more list items than one message may hold");
    // One budget serves all lists, nested ones too: after a list of 6000, 4000 items remain.
    m_itemsLeft -= count;
    return count;
}

QByteArrayView WireReader::readBytes(qsizetype n)
{
    need(n);
    // The view points into m_data, so it is valid only while that buffer lives.
    QByteArrayView v = QByteArrayView(m_data).sliced(m_pos, n);
    m_pos += n;
    return v;
}

} // namespace felt
