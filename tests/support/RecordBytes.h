#pragma once

#include "wire/WireReader.h"

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace felt::test {

// Builds a message body field by field, big-endian, independently of the
// client's own writer, so record fixtures read like the layouts they test.
class RecordBytes {
public:
    RecordBytes& i(qint32 v)
    {
        char b[4];
        qToBigEndian<qint32>(v, b);
        m_bytes.append(b, 4);
        return *this;
    }
    RecordBytes& d(double v)
    {
        quint64 bits;
        std::memcpy(&bits, &v, sizeof bits);
        char b[8];
        qToBigEndian<quint64>(bits, b);
        m_bytes.append(b, 8);
        return *this;
    }
    // A money field as the server sends it: the amount in hundredths.
    RecordBytes& hundredths(double v) { return d(v); }
    RecordBytes& flag(bool v) { return i(v ? 1 : 0); }
    RecordBytes& s(const QString& text)
    {
        const QByteArray utf8 = text.toUtf8();
        i(qint32(utf8.size()));
        m_bytes.append(utf8);
        return *this;
    }
    RecordBytes& raw(const QByteArray& bytes)
    {
        m_bytes.append(bytes);
        return *this;
    }
    RecordBytes& add(const RecordBytes& other) { return raw(other.m_bytes); }

    const QByteArray& bytes() const { return m_bytes; }
    qsizetype size() const { return m_bytes.size(); }
    operator QByteArray() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

using ParseFn = std::function<void(WireReader&)>;

// The whole fixture is read, to its last byte.
inline void expectReadsExactly(const QByteArray& bytes, const ParseFn& parse, const char* what)
{
    WireReader r(bytes);
    ASSERT_NO_THROW(parse(r)) << what;
    EXPECT_TRUE(r.atEnd()) << what << ": " << r.remaining() << " bytes left";
}

// Every cut of a valid fixture ends the record early: a decode error, never a crash.
inline void expectEveryTruncationThrows(const QByteArray& bytes, const ParseFn& parse, const char* what)
{
    for (qsizetype n = 0; n < bytes.size(); ++n) {
        WireReader r(bytes.first(n));
        EXPECT_THROW(parse(r), DecodeError) << what << " cut to " << n << " of " << bytes.size() << " bytes";
    }
}

// Each 32-bit word, at every offset, overwritten with hostile values (negative, huge, just too large)
// either still reads or gives a decode error; nothing else may happen.
inline void expectHostileWordsAreSafe(const QByteArray& bytes, const ParseFn& parse, const char* what)
{
    const qint32 hostile[] = { -1, -2147483647 - 1, 2147483647, qint32(bytes.size()), 0x7FFF, 1 };
    for (qsizetype at = 0; at + 4 <= bytes.size(); ++at) {
        for (qint32 v : hostile) {
            QByteArray bad = bytes;
            qToBigEndian<qint32>(v, bad.data() + at);
            WireReader r(bad);
            try {
                parse(r);
            } catch (const DecodeError&) {
            } catch (...) {
                ADD_FAILURE() << what << ": unexpected exception with " << v << " at " << at;
            }
        }
    }
}

} // namespace felt::test
