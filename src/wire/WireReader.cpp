/*
 * Holds the less common paths of a bounds-checked big-endian reader: making more payload, handling
 * long or malformed texts, checking list counts and raising errors. The inline readers come here
 * when the bytes at hand are too few or a text may exceed its kind's bound. They all work on one
 * position, buffer and memory budget. A failed check throws DecodeError without rolling the reader
 * back, so the message has to be given up. Shortened and dropped texts are counted per thread and
 * logged at a limited rate.
 */
#include "wire/WireReader.h"

#include <QElapsedTimer>
#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcTexts, "felt.wire.texts", QtWarningMsg)

const char* kindName(felt::TextKind kind)
{
    using felt::TextKind;
    switch (kind) {
    case TextKind::Name: return "name";
    case TextKind::Title: return "title";
    case TextKind::Line: return "line";
    case TextKind::Message: return "message";
    case TextKind::Document: return "document";
    case TextKind::Server: return "server address";
    case TextKind::Address: return "web address";
    case TextKind::Code: return "code";
    }
    return "text";
}

// One line a second at most, however many texts a flood cuts; the next line
// counts the ones it left out.
struct CutLog {
    QElapsedTimer lastLine;
    qint64 cut = 0;
    qint64 untold = 0;
};
// One per thread, so counting needs no lock and each thread has its own one-second limit.
thread_local CutLog t_cutLog;

void tellCut(felt::TextKind kind, qsizetype bytes)
{
    CutLog& log = t_cutLog;
    ++log.cut;
    // The timer is invalid until the first line is logged, so the first cut gets through. If four
    // more follow within the second, they only raise untold, and the next line reports those 4.
    if (log.lastLine.isValid() && log.lastLine.elapsed() < 1000) {
        ++log.untold;
        return;
    }
    const qsizetype bound = felt::WireReader::maxLength(kind);
    const QString untold = log.untold > 0 ? QStringLiteral(" (and %1 more texts since the last line)").arg(log.untold) : QString();
    if (felt::WireReader::keptWholeOrNot(kind))
        qCWarning(lcTexts, "a %s of %lld bytes is longer than its %lld characters: dropped%s", kindName(kind),
            qlonglong(bytes), qlonglong(bound), qPrintable(untold));
    else
        qCWarning(lcTexts, "a %s of %lld bytes is cut to its %lld characters%s", kindName(kind), qlonglong(bytes),
            qlonglong(bound), qPrintable(untold));
    log.untold = 0;
    log.lastLine.start();
}

// n bytes (at least one) make an empty text only when it was dropped at its bound.
std::optional<QString> present(QString text)
{
    if (text.isEmpty())
        return std::nullopt;
    return text;
}
} // namespace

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
    // Any source held here belongs to the old payload and would append its bytes to the new one.
    m_rest.reset();
    return *this;
}

qsizetype WireReader::mostRemaining() const
{
    // limit() covers the whole payload, bytes already read included. With a limit of 1000, 200
    // bytes made and 50 read, 950 may still come.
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
            // Once the source is gone, the next pass ends the message if bytes are still lacking.
            // atEnd() also relies on a spent source being dropped.
            m_rest.reset();
            continue;
        }
        // The buffer it grows is memory of the message too.
        charge(qMax<qsizetype>(0, m_data.capacity() - before));
    }
}

void WireReader::fillText(qsizetype n, std::optional<TextKind> kind)
{
    if (n < 0)
        badLength(-1);
    // Tested before fill, so a length the payload can't hold is refused without making the source
    // produce anything.
    if (n > mostRemaining())
        endsEarly();
    // Refused before a long text is made, not after.
    if (textMemory(kind ? qMin(n, decodedBytes(*kind)) : n) > m_budget)
        overBudget();
    fill(n);
}

qint64 WireReader::textsCut() { return t_cutLog.cut; }

QString WireReader::boundedText(const char* at, qsizetype n, TextKind kind)
{
    const qsizetype bound = maxLength(kind);
    // A Name keeps 64 code units and is decoded from at most 4 * 65 = 260 bytes. So 300 ASCII
    // bytes are decoded as 260 and end as 63 letters and the ellipsis, while 100 bytes holding 50
    // two-byte letters fit and are returned whole.
    qsizetype take = qMin(n, decodedBytes(kind));
    // Never inside a character: back to the start of the one the cut would split.
    for (int i = 0; i < 3 && take < n && take > 0 && (uchar(at[take]) & 0xC0) == 0x80; ++i)
        --take;
    charge(textMemory(take));
    const QString text = QString::fromUtf8(at, take);
    if (take == n && text.size() <= bound)
        return text;
    tellCut(kind, n);
    if (keptWholeOrNot(kind))
        return QString();
    // The ellipsis takes the last place; a surrogate pair stays whole.
    qsizetype keep = qMin(text.size(), bound - 1);
    if (keep > 0 && text.at(keep - 1).isHighSurrogate())
        --keep;
    QString cut;
    cut.reserve(keep + 1);
    cut.append(QStringView(text).first(keep));
    cut.append(QChar(0x2026));
    return cut;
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
    // Tested first because NaN also fails a comparison with zero.
    if (!std::isfinite(v))
        throw DecodeError("money that is not a number");
    throw DecodeError("money below zero where it has no sign");
}

void WireReader::notANumber() { throw DecodeError("a figure that is not a number"); }

void WireReader::overBudget()
{
    throw DecodeError("message would take more memory than its budget");
}

std::optional<QString> WireReader::readOptionalString(TextKind kind)
{
    const qint32 n = readInt();
    if (n <= 0)
        return std::nullopt;
    return present(readText(n, kind));
}

std::optional<QString> WireReader::readOptionalStringNonZero(TextKind kind)
{
    const qint32 n = readInt();
    if (n == 0)
        return std::nullopt;
    if (n < 0)
        badLength(n);
    return present(readText(n, kind));
}

qint32 WireReader::checkCount(qint32 count, qsizetype minItemBytes, qsizetype itemBytes)
{
    if (count <= 0)
        return 0;
    // Dividing avoids overflow in count times size, and qMax avoids a division by zero. With 100
    // bytes left and items of at least 12, 8 pass and 9 are refused.
    if (qsizetype(count) > mostRemaining() / qMax<qsizetype>(minItemBytes, 1))
        throw DecodeError("list count larger than the message");
    // The count is at most the bytes left, so the product can't overflow.
    charge(qsizetype(count) * itemBytes);
    return count;
}

} // namespace felt
