#pragma once

#include "wire/FrameWriter.h"
#include "wire/WireReader.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace felt::test {

// Builds a record body field by field, big-endian, as the server writes it.
class Wire {
public:
    Wire& i(qint32 v)
    {
        WireWriter(m_bytes).writeInt(v);
        return *this;
    }
    Wire& d(double v)
    {
        WireWriter(m_bytes).writeDouble(v);
        return *this;
    }
    Wire& s(const QString& v)
    {
        WireWriter(m_bytes).writeString(v);
        return *this;
    }
    Wire& b(bool v) { return i(v ? 1 : 0); }
    Wire& raw(const QByteArray& v)
    {
        m_bytes.append(v);
        return *this;
    }
    const QByteArray& bytes() const { return m_bytes; }
    operator QByteArray() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// A room record body; taxFlag 1 adds three host-tax amounts (hundredths).
inline Wire roomBytes(qint32 type, qint32 id, const QString& name, qint32 taxFlag = 0, qint32 payouts = 0)
{
    Wire w;
    w.i(type).i(id).s(name).d(0).d(1700000000000.0).d(2500).d(150).d(5).d(20).s(QStringLiteral("10.0.0.1:9000"));
    w.i(4).b(true).d(0).i(taxFlag);
    if (taxFlag == 1)
        w.d(100).d(1).d(2);
    w.d(123456).i(payouts);
    for (qint32 p = 1; p <= payouts; ++p)
        w.i(p).d(100.0 / payouts);
    w.b(true);
    return w;
}

// Reads one record from the whole body and says whether every byte was used.
template <class Parse>
bool readsExactly(const QByteArray& body, Parse&& parse)
{
    WireReader r(body);
    parse(r);
    return r.atEnd();
}

} // namespace felt::test
