#include "wire/WireReader.h"

namespace felt {

WireReader::WireReader(QByteArray start, std::unique_ptr<Source> rest)
    : m_data(std::move(start))
    , m_rest(std::move(rest))
{
}

WireReader::WireReader(WireReader&&) noexcept = default;
WireReader& WireReader::operator=(WireReader&&) noexcept = default;
WireReader::~WireReader() = default;

WireReader::WireReader(const WireReader& other)
    : m_data(other.m_data)
    , m_pos(other.m_pos)
    , m_budget(other.m_budget)
{
    Q_ASSERT(!other.m_rest);
}

WireReader& WireReader::operator=(const WireReader& other)
{
    Q_ASSERT(!other.m_rest);
    m_data = other.m_data;
    m_pos = other.m_pos;
    m_budget = other.m_budget;
    m_rest.reset();
    return *this;
}

qsizetype WireReader::mostRemaining() const
{
    return (m_rest ? qMax(m_rest->limit(), m_data.size()) : m_data.size()) - m_pos;
}

void WireReader::fill(qsizetype n)
{
    if (n < 0)
        endsEarly();
    while (remaining() < n) {
        if (!m_rest)
            endsEarly();
        const qsizetype before = m_data.capacity();
        if (!m_rest->more(m_data, n - remaining())) {
            m_rest.reset();
            continue;
        }
        // The buffer it grows is memory of the message too.
        charge(qMax<qsizetype>(0, m_data.capacity() - before));
    }
}

void WireReader::fillText(qsizetype n)
{
    if (n < 0)
        badLength(-1);
    if (n > mostRemaining())
        endsEarly();
    // Refused before a long text is made, not after.
    if (textMemory(n) > m_budget)
        overBudget();
    fill(n);
}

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

void WireReader::notANumber() { throw DecodeError("a figure that is not a number"); }

void WireReader::overBudget()
{
    throw DecodeError("message would take more memory than its budget");
}

std::optional<QString> WireReader::readOptionalString()
{
    const qint32 n = readInt();
    if (n <= 0)
        return std::nullopt;
    return readText(n);
}

qint32 WireReader::checkCount(qint32 count, qsizetype minItemBytes, qsizetype itemBytes)
{
    if (count <= 0)
        return 0;
    if (qsizetype(count) > mostRemaining() / qMax<qsizetype>(minItemBytes, 1))
        throw DecodeError("list count larger than the message");
    // The count is at most the bytes left, so the product can't overflow.
    charge(qsizetype(count) * itemBytes);
    return count;
}

} // namespace felt
