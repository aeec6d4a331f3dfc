#pragma once

#include <QByteArray>
#include <QByteArrayView>

class QIODevice;

namespace felt {

// Cuts an incoming byte stream into payloads. Bytes that can't begin a header
// are skipped, so the stream resynchronises at the next valid header.
class FrameAssembler {
public:
    // A larger payload fails the connection as soon as its header is seen.
    static constexpr qint32 MAX_PAYLOAD = 16 * 1024 * 1024;

    enum class Result {
        Payload, // one whole payload was taken out
        NeedMore, // wait for the next chunk
        Oversized, // a header announced more than MAX_PAYLOAD
    };

    void append(QByteArrayView chunk);
    // Reads what the device has straight into the buffer: the bytes are copied once
    // on the way in and once more when a payload is taken out. Returns the bytes read.
    qsizetype readFrom(QIODevice& device);
    // Takes the next whole payload (message id first) out of the buffer.
    Result next(QByteArray& payload);
    void clear();

    // Bytes held that aren't delivered yet.
    qsizetype buffered() const { return m_buf.size() - m_start; }
    bool hasHeader() const { return m_isHeader; }

private:
    void compact();

    QByteArray m_buf;
    qsizetype m_start = 0; // first byte not yet consumed
    qint32 m_length = 0; // payload length of the header found last
    bool m_isHeader = false; // m_start is at the payload of a found header
};

} // namespace felt
