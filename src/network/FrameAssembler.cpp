/*
 * Buffers a connection's bytes and cuts payloads from behind six-byte headers: a marker, a
 * big-endian 32-bit length and the marker again. append() and readFrom() add bytes at the end,
 * while next() moves m_start over what it has consumed. A header whose payload isn't whole yet
 * stays noted in m_length and m_isHeader, so a later call goes on from there.
 */
#include "network/FrameAssembler.h"

#include <QIODevice>
#include <QtEndian>

namespace felt {

namespace {
constexpr char MARKER = char(0x9C);
}

void FrameAssembler::append(QByteArrayView chunk)
{
    if (chunk.isEmpty())
        return;
    compact();
    m_buf.append(chunk.data(), chunk.size());
}

qsizetype FrameAssembler::readFrom(QIODevice& device)
{
    const qint64 available = device.bytesAvailable();
    if (available <= 0)
        return 0;
    compact();
    const qsizetype before = m_buf.size();
    m_buf.resize(before + qsizetype(available));
    const qint64 got = device.read(m_buf.data() + before, available);
    // Trims the buffer to what was really read; a failed read returns -1 and counts as 0, so no
    // unfilled bytes are left to be parsed.
    m_buf.resize(before + qsizetype(qMax<qint64>(got, 0)));
    return qsizetype(qMax<qint64>(got, 0));
}

// Moves the remaining bytes only once 4096 bytes or half the buffer are consumed, so small
// payloads don't each cost a move: of 100 bytes, 40 consumed stay and 50 are removed.
void FrameAssembler::compact()
{
    if (m_start == 0)
        return;
    if (m_start >= m_buf.size()) {
        m_buf.clear();
        m_start = 0;
    } else if (m_start >= 4096 || m_start * 2 >= m_buf.size()) {
        m_buf.remove(0, m_start);
        m_start = 0;
    }
}

void FrameAssembler::clear()
{
    m_buf.clear();
    m_start = 0;
    m_length = 0;
    m_isHeader = false;
}

FrameAssembler::Result FrameAssembler::next(QByteArray& payload)
{
    const char* d = m_buf.constData();
    const qsizetype size = m_buf.size();
    if (!m_isHeader) {
        qsizetype p = m_start;
        qsizetype stop = size; // where the kept bytes begin when no header is found
        bool found = false;
        while (p < size) {
            if (d[p] != MARKER) {
                ++p;
                continue;
            }
            if (size - p < 6) { // the marker's check can't be completed yet
                stop = p;
                break;
            }
            const qint32 len = qFromBigEndian<qint32>(d + p + 1);
            if (len <= 0) {
                // The sixth byte hasn't been looked at and may itself be a marker, so the search
                // goes on from it.
                p += 5;
                continue;
            }
            if (d[p + 5] == MARKER) {
                found = true;
                m_length = len;
                break;
            }
            p += 6;
        }
        if (!found) {
            m_start = stop;
            compact();
            return Result::NeedMore;
        }
        m_start = p + 6;
        m_isHeader = true;
        if (m_length > MAX_PAYLOAD)
            return Result::Oversized;
    }
    if (size - m_start < m_length) {
        compact();
        return Result::NeedMore;
    }
    payload = m_buf.mid(m_start, m_length);
    m_start += m_length;
    m_isHeader = false;
    if (m_start >= size) {
        m_buf.clear();
        m_start = 0;
    }
    return Result::Payload;
}

} // namespace felt
