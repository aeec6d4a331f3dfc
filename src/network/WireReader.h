#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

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

    qint32 readInt();
    double readDouble();
    // True exactly when the wire value is 1.
    bool readBool() { return readInt() == 1; }
    // int32 byte count, then UTF-8; a count of 0 gives the empty text.
    QString readString();
    // Optional text: no text when the count is 0 or below.
    std::optional<QString> readOptionalString();
    // Money in hundredths: the wire value divided by 100. A non-finite value reads as 0,
    // so NaN or infinity never reaches a balance or a comparison.
    double readMoney();

    // The list items all the lists of one message may hold together: twice the
    // largest lobby push the screens are measured with, and low enough that no
    // message can stall the UI thread or take much memory however small its
    // compressed frame (bench/hostile_frames_bench).
    static constexpr qint32 MAX_ITEMS = 10000;

    // A list count checked against what remains: each item takes at least
    // minItemBytes, so a count the payload can't hold is a decode error, and so is
    // one above the items this message has left (MAX_ITEMS in all).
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

    QByteArrayView readBytes(qsizetype n);
    void skip(qsizetype n) { readBytes(n); }

    qsizetype position() const { return m_pos; }
    qsizetype remaining() const { return m_data.size() - m_pos; }
    bool atEnd() const { return m_pos >= m_data.size(); }
    const QByteArray& data() const { return m_data; }

private:
    void need(qsizetype n) const;

    QByteArray m_data;
    qsizetype m_pos = 0;
    qint32 m_itemsLeft = MAX_ITEMS;
};

} // namespace felt
