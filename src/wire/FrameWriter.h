#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtEndian>

#include <cmath>
#include <concepts>
#include <cstring>
#include <vector>

namespace felt {

// Money travels in hundredths: the amount times 100, rounded half away from zero.
struct Money {
    double value = 0;
    double wire() const { return std::round(value * 100.0); }
};

// Appends big-endian wire primitives to an outgoing payload.
class WireWriter {
public:
    static constexpr qsizetype INT = 4;
    static constexpr qsizetype DOUBLE = 8;

    explicit WireWriter(QByteArray& out)
        : m_out(out)
    {
    }

    void writeInt(qint32 v)
    {
        char b[INT];
        qToBigEndian<qint32>(v, b);
        m_out.append(b, INT);
    }
    void writeDouble(double v)
    {
        quint64 bits;
        std::memcpy(&bits, &v, sizeof bits);
        char b[DOUBLE];
        qToBigEndian<quint64>(bits, b);
        m_out.append(b, DOUBLE);
    }
    void writeBool(bool v) { writeInt(v ? 1 : 0); }
    void writeMoney(Money m) { writeDouble(m.wire()); }
    // A null text is written like the empty one.
    void writeString(const QString& s) { writeUtf8(s.toUtf8()); }
    void writeUtf8(const QByteArray& utf8)
    {
        writeInt(qint32(utf8.size()));
        m_out.append(utf8);
    }

private:
    QByteArray& m_out;
};

// An outbound record that writes its own fields.
template <class T>
concept WireRecord = requires(const T& t, WireWriter& w) {
    t.write(w);
    { t.length() } -> std::convertible_to<qsizetype>;
};

namespace wire {

inline qsizetype sizeOf(qint32) { return WireWriter::INT; }
inline qsizetype sizeOf(double) { return WireWriter::DOUBLE; }
inline qsizetype sizeOf(bool) { return WireWriter::INT; }
inline qsizetype sizeOf(Money) { return WireWriter::DOUBLE; }
inline qsizetype sizeOf(const QByteArray& utf8) { return WireWriter::INT + utf8.size(); }
template <WireRecord T>
qsizetype sizeOf(const T& r) { return r.length(); }
template <WireRecord T>
qsizetype sizeOf(const QList<T>& list)
{
    qsizetype n = WireWriter::INT;
    for (const T& r : list)
        n += r.length();
    return n;
}

inline void put(WireWriter& w, qint32 v) { w.writeInt(v); }
inline void put(WireWriter& w, double v) { w.writeDouble(v); }
inline void put(WireWriter& w, bool v) { w.writeBool(v); }
inline void put(WireWriter& w, Money v) { w.writeMoney(v); }
inline void put(WireWriter& w, const QByteArray& utf8) { w.writeUtf8(utf8); }
template <WireRecord T>
void put(WireWriter& w, const T& r) { r.write(w); }
template <WireRecord T>
void put(WireWriter& w, const QList<T>& list)
{
    w.writeInt(qint32(list.size()));
    for (const T& r : list)
        r.write(w);
}

// Texts are converted to UTF-8 once, so their byte count is known up front.
inline QByteArray prepare(const QString& s) { return s.toUtf8(); }
template <class T>
    requires(!std::same_as<std::decay_t<T>, QString>)
const T& prepare(const T& v) { return v; }

// Guard against silent conversions: only the wire types are accepted.
template <class T>
concept Arg = std::same_as<T, qint32> || std::same_as<T, double> || std::same_as<T, bool>
    || std::same_as<T, Money> || std::same_as<T, QByteArray> || WireRecord<T>
    || requires(const T& t) { { sizeOf(t) } -> std::convertible_to<qsizetype>; };

template <class... A>
QByteArray frameOf(qint32 id, const A&... args)
{
    static_assert((Arg<A> && ...), "not a wire type");
    const qsizetype payload = WireWriter::INT + (qsizetype(0) + ... + sizeOf(args));
    QByteArray frame;
    frame.reserve(6 + payload);
    WireWriter w(frame);
    frame.append(char(0x9C));
    w.writeInt(qint32(payload));
    frame.append(char(0x9C));
    w.writeInt(id);
    (put(w, args), ...);
    return frame;
}

} // namespace wire

// The frame marker, -100 as a signed byte.
inline constexpr char FRAME_HEADER = char(0x9C);

// One frame: marker, big-endian payload length, marker, payload (message id first).
// The length is summed from the argument types; the frame is built in one buffer.
template <class... A>
QByteArray buildFrame(qint32 messageId, const A&... args)
{
    return wire::frameOf(messageId, wire::prepare(args)...);
}

// The six-byte welcome frame: marker, the value 0, marker; no payload.
inline QByteArray welcomeFrame()
{
    return QByteArray("\x9C\x00\x00\x00\x00\x9C", 6);
}

} // namespace felt
