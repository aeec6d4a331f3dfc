#include "wire/WireReader.h"

namespace felt {

void WireReader::endsEarly()
{
    throw DecodeError("message ends before its fields do");
}

void WireReader::badLength(qint32 n)
{
    if (n < 0)
        throw DecodeError("negative text length");
    endsEarly();
}

void WireReader::badMoney(double v)
{
    if (!std::isfinite(v))
        throw DecodeError("money that is not a number");
    throw DecodeError("money below zero where it has no sign");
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
    if (qsizetype(count) > remaining() / qMax<qsizetype>(minItemBytes, 1))
        throw DecodeError("list count larger than the message");
    return count;
}

} // namespace felt
