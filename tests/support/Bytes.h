#pragma once

#include <QByteArray>
#include <QString>

namespace felt::test {

// Bytes from a hex text such as "9C 00 00 00 04 9C"; spaces are ignored.
inline QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

inline QString toHex(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex(' ')).toUpper();
}

} // namespace felt::test
