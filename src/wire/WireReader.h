#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QtEndian>

#include <cmath>
#include <cstring>

#include <optional>
#include <stdexcept>

namespace felt {

// A message that ends early, or whose counts and lengths don't fit the bytes it has.
// The decoder catches it per message: the message is dropped, the connection stays up.
class DecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Bounds-checked big-endian reader over one message payload. Every count and
// length read from the wire is checked against the bytes left before anything
// is allocated.
class WireReader {
public:
    static constexpr qsizetype INT = 4;
    static constexpr qsizetype DOUBLE = 8;

    WireReader() = default;
    // Holds a (shared, not copied) reference to the bytes, so a temporary buffer can't dangle.
    explicit WireReader(QByteArray data)
        : m_data(std::move(data))
    {
    }

    // The field readers are inline: a lobby list reads them millions of times a
    // second; only the error path is out of line.
    qint32 readInt()
    {
        if (remaining() < INT) [[unlikely]]
            endsEarly();
        const qint32 v = qFromBigEndian<qint32>(m_data.constData() + m_pos);
        m_pos += INT;
        return v;
    }
    double readDouble()
    {
        if (remaining() < DOUBLE) [[unlikely]]
            endsEarly();
        const quint64 bits = qFromBigEndian<quint64>(m_data.constData() + m_pos);
        m_pos += DOUBLE;
        double v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    // True exactly when the wire value is 1.
    bool readBool() { return readInt() == 1; }
    // int32 byte count, then UTF-8; a count of 0 gives the empty text.
    QString readString()
    {
        const qint32 n = readInt();
        if (n == 0)
            return QString();
        if (n < 0 || n > remaining()) [[unlikely]]
            badLength(n);
        const char* at = m_data.constData() + m_pos;
        m_pos += n;
        return QString::fromUtf8(at, n);
    }
    // A text that often repeats (a server's address on each of its rows): when its
    // bytes are those of the last one read into `last`, the same text is shared.
    struct SharedText {
        QByteArray bytes;
        QString text;
    };
    QString readSharedString(SharedText& last)
    {
        const qint32 n = readInt();
        if (n == 0)
            return QString();
        if (n < 0 || n > remaining()) [[unlikely]]
            badLength(n);
        const QByteArrayView bytes(m_data.constData() + m_pos, n);
        m_pos += n;
        if (bytes != QByteArrayView(last.bytes)) {
            last.bytes = bytes.toByteArray();
            last.text = QString::fromUtf8(bytes);
        }
        return last.text;
    }
    // Optional text: no text when the count is 0 or below.
    std::optional<QString> readOptionalString();
    // Money as sent. Money that is not a number (NaN, infinity) can be neither
    // shown nor compared: it is a decode error, so its message is dropped and
    // logged, never shown as 0 or as sent.
    double readMoneyAsSent()
    {
        const double v = readDouble();
        if (!std::isfinite(v)) [[unlikely]]
            badMoney(v);
        return v;
    }
    // Money in hundredths: the wire value divided by 100.
    double readMoney() { return readMoneyAsSent() / 100.0; }
    // An amount sent whole, unscaled, that has no sign (tournament chips and
    // blinds, a price in dollars, a payout multiple): not a number or below
    // zero, it is a decode error.
    double readUnsignedMoneyAsSent()
    {
        const double v = readMoneyAsSent();
        if (v < 0) [[unlikely]]
            badMoney(v);
        return v;
    }
    // Money that has no sign (a limit, a stake, a price, a balance, a prize):
    // below zero it is a decode error too.
    double readUnsignedMoney()
    {
        const double v = readMoney();
        if (v < 0) [[unlikely]]
            badMoney(v);
        return v;
    }

    // A list count checked against what remains: each item takes at least
    // minItemBytes, so a count the payload can't hold is a decode error. What a
    // message costs is bounded by its bytes (and a compressed body by the inflate
    // cap), never by a count that real lists can exceed.
    // A count of 0 or below gives 0.
    qint32 readCount(qsizetype minItemBytes) { return checkCount(readInt(), minItemBytes); }
    // The same check for a count that was read as a field of its own.
    qint32 checkCount(qint32 count, qsizetype minItemBytes);

    template <class F>
    auto readList(qsizetype minItemBytes, F&& readItem) -> QList<decltype(readItem(*this))>
    {
        const qint32 count = readCount(minItemBytes);
        QList<decltype(readItem(*this))> items;
        items.reserve(count);
        for (qint32 i = 0; i < count; ++i)
            items.append(readItem(*this));
        return items;
    }

    QByteArrayView readBytes(qsizetype n)
    {
        need(n);
        QByteArrayView v(m_data.constData() + m_pos, n);
        m_pos += n;
        return v;
    }
    void skip(qsizetype n) { readBytes(n); }

    qsizetype position() const { return m_pos; }
    qsizetype remaining() const { return m_data.size() - m_pos; }
    bool atEnd() const { return m_pos >= m_data.size(); }
    const QByteArray& data() const { return m_data; }

private:
    void need(qsizetype n) const
    {
        if (n < 0 || n > remaining()) [[unlikely]]
            endsEarly();
    }
    [[noreturn]] static void endsEarly();
    [[noreturn]] static void badLength(qint32 n);
    [[noreturn]] static void badMoney(double v);

    QByteArray m_data;
    qsizetype m_pos = 0;
};

} // namespace felt
