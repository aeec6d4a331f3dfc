#pragma once

#include "wire/CompactText.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QtEndian>

#include <cmath>
#include <cstring>

#include <memory>
#include <optional>
#include <stdexcept>

namespace felt {

// A message that ends early, or whose counts and lengths don't fit the bytes it has.
// The decoder catches it per message: the message is dropped, the connection stays up.
class DecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a text from the wire is, and so the most of it the client keeps. A
// shown text past its bound is cut there with an ellipsis; a text the client
// computes with or opens (an address, a key, a server) is kept whole or not at
// all, since a cut one would be another.
enum class TextKind : quint8 {
    Name, // a person: a nickname, a user name, a first or last name
    Title, // what names a thing (a table, room, league, tournament, template, product, ticket), an e-mail address
    Line, // one line: a chat line, a hand's name, a note, a tooltip, a dialog's argument
    Message, // a dialog's message, a description, an error
    Document, // a hand's whole history
    Server, // a game server's "host:port"; whole or absent
    Address, // a web address (an avatar, an icon, a page); whole or absent
    Code, // a text computed with: a salt, a version, a key, a product id, cards; whole or absent
};

// Bounds-checked big-endian reader over one message payload. Every count and
// length read from the wire is checked against the bytes left before anything
// is allocated, and what the records and texts read will take in memory is
// charged to the message's budget first: a few bytes on the wire can stand for
// a record many times their size, so the bytes alone don't bound the cost.
//
// The payload may come from a source that makes it as it is read (a compressed
// body is inflated only as far as its fields go), so a count refused at the
// head of a long body costs no more than the head.
class WireReader {
public:
    static constexpr qsizetype INT = 4;
    static constexpr qsizetype DOUBLE = 8;
    // What one message may make in memory, its inflated body included: what a
    // frame costs follows it, in time too, so the worst frame the budget lets
    // through stays within a few tens of milliseconds. Real content stays under
    // it (a 50,000-member report with 12-letter names and avatars takes about
    // 26 MB of it); a frame refused at its count costs no more than its head.
    static constexpr qsizetype MEMORY_BUDGET = 32 * 1024 * 1024;
    // The budget each new reader starts with: MEMORY_BUDGET unless a harness
    // that only needs the roads, not the lengths, asks for less (the fuzz target).
    static qsizetype messageBudget() { return s_messageBudget; }
    static void setMessageBudget(qsizetype bytes) { s_messageBudget = bytes; }
    // A text's heap block besides its characters (header and allocator overhead).
    static constexpr qsizetype TEXT_OVERHEAD = 32;
    // The most UTF-16 code units (QString's length) a text of each kind keeps:
    // what such a field holds in a real service, with room to spare (a nickname
    // is at most 15 letters at sign-up, a tournament's name 200, a host name 253
    // and its port).
    static constexpr qsizetype maxLength(TextKind kind)
    {
        switch (kind) {
        case TextKind::Name: return 64;
        case TextKind::Title: return 256;
        case TextKind::Line: return 512;
        case TextKind::Message: return 4096;
        case TextKind::Document: return 16384;
        case TextKind::Server: return 261;
        case TextKind::Address: return 2048;
        case TextKind::Code: return 1024;
        }
        return 0;
    }
    static constexpr bool keptWholeOrNot(TextKind kind)
    {
        return kind == TextKind::Server || kind == TextKind::Address || kind == TextKind::Code;
    }
    // Texts cut or dropped at their bound by this thread's readers so far.
    static qint64 textsCut();
    // A record held through a shared pointer: its control block and allocator overhead.
    static constexpr qsizetype SHARED_OVERHEAD = 32;

    // What one list item of type E takes in memory, the texts and lists it reads
    // aside (those are charged as they are read). A record that makes more (other
    // records it holds, texts it formats) says so in its MEMORY_BYTES.
    template <class E> static constexpr qsizetype itemMemory()
    {
        if constexpr (requires { typename E::element_type; sizeof(typename E::element_type); }) {
            using T = typename E::element_type;
            if constexpr (requires { T::MEMORY_BYTES; })
                return qsizetype(sizeof(E)) + T::MEMORY_BYTES;
            else
                return qsizetype(sizeof(E) + sizeof(T)) + SHARED_OVERHEAD;
        } else {
            return qsizetype(sizeof(E));
        }
    }

    // Makes the rest of a payload on demand.
    class Source {
    public:
        virtual ~Source() = default;
        // Appends at least `want` more bytes to `data` when it can; false when
        // it made none and never will.
        virtual bool more(QByteArray& data, qsizetype want) = 0;
        // The most bytes the whole payload may have.
        virtual qsizetype limit() const = 0;
    };

    WireReader() = default;
    // Holds a (shared, not copied) reference to the bytes, so a temporary buffer can't dangle.
    explicit WireReader(QByteArray data)
        : m_data(std::move(data))
    {
    }
    // The bytes made so far, then whatever the source makes; what it makes is
    // charged to the budget as it comes.
    WireReader(QByteArray start, std::unique_ptr<Source> rest);
    WireReader(WireReader&&) noexcept;
    WireReader& operator=(WireReader&&) noexcept;
    // A copy reads from where this one is, over the bytes made so far: copy only
    // a reader that holds its whole payload.
    WireReader(const WireReader& other);
    WireReader& operator=(const WireReader& other);
    ~WireReader();

    // The field readers are inline: a lobby list reads them millions of times a
    // second; only the error path is out of line.
    qint32 readInt()
    {
        if (remaining() < INT) [[unlikely]]
            fill(INT);
        const qint32 v = qFromBigEndian<qint32>(m_data.constData() + m_pos);
        m_pos += INT;
        return v;
    }
    // A figure (a time, a duration, a rate, a share): one that is not a number
    // (NaN, infinity) can't be shown or counted with, so it is a decode error.
    double readDouble()
    {
        const double v = readRawDouble();
        if (!std::isfinite(v)) [[unlikely]]
            notANumber();
        return v;
    }
    // True exactly when the wire value is 1.
    bool readBool() { return readInt() == 1; }
    // int32 byte count, then UTF-8; a count of 0 gives the empty text. What it
    // keeps is bounded by what the text is (see TextKind).
    QString readString(TextKind kind)
    {
        const qint32 n = readInt();
        if (n == 0)
            return QString();
        return makeText(takeText(n, kind), n, kind);
    }
    // The same text read whole, whatever its length: only for a reader of this
    // client's own frames (the test servers); the client names each text's kind.
    QString readString()
    {
        const qint32 n = readInt();
        if (n == 0)
            return QString();
        if (n < 0 || n > remaining()) [[unlikely]]
            fillText(n);
        charge(textMemory(n));
        const char* at = m_data.constData() + m_pos;
        m_pos += n;
        return QString::fromUtf8(at, n);
    }
    // n bytes of UTF-8 whose count was read otherwise; n is at least 1.
    QString readText(qsizetype n, TextKind kind)
    {
        need(n);
        const char* at = m_data.constData() + m_pos;
        m_pos += n;
        return makeText(at, n, kind);
    }
    // A text that often repeats (a server's address on each of its rows): when its
    // bytes are those of the last one read into `last`, the same text is shared.
    struct SharedText {
        QByteArray bytes;
        QString text;
    };
    QString readSharedString(SharedText& last, TextKind kind)
    {
        const qint32 n = readInt();
        if (n == 0)
            return QString();
        const char* at = takeText(n, kind);
        if (n != last.bytes.size() || std::memcmp(at, last.bytes.constData(), size_t(n)) != 0) {
            const QByteArrayView bytes(at, n);
            last.text = makeText(at, n, kind);
            // An over-long text is not kept to compare with: it would be held as long as the reader.
            last.bytes = n <= maxLength(kind) ? bytes.toByteArray() : QByteArray();
        }
        return last.text;
    }
    // A text of the kind kept inside its record when it is short ASCII (see
    // CompactText); otherwise read as readString reads it.
    CompactText readCompactString(TextKind kind)
    {
        const qint32 n = readInt();
        if (n == 0)
            return CompactText();
        const char* at = takeText(n, kind);
        if (n <= CompactText::CAPACITY && QtPrivate::isAscii(QLatin1StringView(at, n)))
            return CompactText::fromAscii(at, n);
        return CompactText(makeText(at, n, kind));
    }
    // Optional text: no text when the count is 0 or below, or when a text kept
    // whole or not at all is too long.
    std::optional<QString> readOptionalString(TextKind kind);
    // Optional text whose bytes follow whenever the count is not 0: a negative
    // count can't be skipped, so it makes the message unreadable.
    std::optional<QString> readOptionalStringNonZero(TextKind kind);
    // Money as sent. Money that is not a number (NaN, infinity) can be neither
    // shown nor compared: it is a decode error, so its message is dropped and
    // logged, never shown as 0 or as sent.
    double readMoneyAsSent()
    {
        const double v = readRawDouble();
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
    // minItemBytes, so a count the payload can't hold is a decode error; then
    // count items of itemBytes each are charged to the message's memory budget,
    // so a count whose records would take more is one too. Neither bound is a
    // count: real lists of any length fit them.
    // A count of 0 or below gives 0.
    qint32 readCount(qsizetype minItemBytes, qsizetype itemBytes)
    {
        return checkCount(readInt(), minItemBytes, itemBytes);
    }
    // The same checks for a count that was read as a field of its own.
    qint32 checkCount(qint32 count, qsizetype minItemBytes, qsizetype itemBytes);

    template <class F>
    auto readList(qsizetype minItemBytes, F&& readItem) -> QList<decltype(readItem(*this))>
    {
        using Item = decltype(readItem(*this));
        const qint32 count = readCount(minItemBytes, itemMemory<Item>());
        QList<Item> items;
        items.reserve(count);
        for (qint32 i = 0; i < count; ++i)
            items.append(readItem(*this));
        return items;
    }

    // A view of the next n bytes, good until the next read.
    QByteArrayView readBytes(qsizetype n)
    {
        need(n);
        QByteArrayView v(m_data.constData() + m_pos, n);
        m_pos += n;
        return v;
    }
    void skip(qsizetype n) { readBytes(n); }

    // Memory the message may still make.
    qsizetype budgetLeft() const { return m_budget; }
    // Charges bytes the message will make to its budget; past it, a decode error.
    void charge(qsizetype bytes)
    {
        if (bytes > m_budget) [[unlikely]]
            overBudget();
        m_budget -= bytes;
    }
    static constexpr qsizetype textMemory(qsizetype utf8Bytes) { return TEXT_OVERHEAD + 2 * utf8Bytes; }

    qsizetype position() const { return m_pos; }
    // The bytes made so far that are not read yet.
    qsizetype remaining() const { return m_data.size() - m_pos; }
    // The most bytes that may still come: what a count is checked against.
    qsizetype mostRemaining() const;
    bool atEnd() const { return m_pos >= m_data.size() && !m_rest; }
    const QByteArray& data() const { return m_data; }

private:
    void need(qsizetype n)
    {
        if (n < 0 || n > remaining()) [[unlikely]]
            fill(n);
    }
    // Makes the source add bytes until n are unread, or ends the message early.
    void fill(qsizetype n);
    // A text's n bytes made, or a decode error for a length below 0 or past the
    // payload, or for what the text would keep past the budget.
    void fillText(qsizetype n, std::optional<TextKind> kind = std::nullopt);
    // The n bytes of a text of the kind whose count was just read (not 0): made
    // ready, or a decode error, and passed.
    const char* takeText(qint32 n, TextKind kind)
    {
        if (n < 0 || n > remaining()) [[unlikely]]
            fillText(n, kind);
        const char* at = m_data.constData() + m_pos;
        m_pos += n;
        return at;
    }
    // The text of n bytes at `at`, charged to the budget as what it keeps.
    QString makeText(const char* at, qsizetype n, TextKind kind)
    {
        // n bytes of UTF-8 make at most n code units.
        if (n > maxLength(kind)) [[unlikely]]
            return boundedText(at, n, kind);
        charge(textMemory(n));
        return fromWire(at, n);
    }
    // Most texts on the wire are ASCII (names, numbers, addresses): widened as
    // Latin-1 they cost a third less than through the UTF-8 decoder.
    // Qt's check looks at many bytes a step, not one.
    static QString fromWire(const char* at, qsizetype n)
    {
        return QtPrivate::isAscii(QLatin1StringView(at, n)) ? QString::fromLatin1(at, n) : QString::fromUtf8(at, n);
    }
    QString boundedText(const char* at, qsizetype n, TextKind kind);
    // The most bytes a text of the kind is decoded from: past them it has more
    // code units than it keeps, since no code unit takes more than 4 bytes.
    static constexpr qsizetype decodedBytes(TextKind kind) { return 4 * (maxLength(kind) + 1); }
    [[noreturn]] static void endsEarly();
    [[noreturn]] static void badLength(qint32 n);
    [[noreturn]] static void badMoney(double v);
    [[noreturn]] static void notANumber();
    double readRawDouble()
    {
        if (remaining() < DOUBLE) [[unlikely]]
            fill(DOUBLE);
        const quint64 bits = qFromBigEndian<quint64>(m_data.constData() + m_pos);
        m_pos += DOUBLE;
        double v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    [[noreturn]] static void overBudget();

    static inline qsizetype s_messageBudget = MEMORY_BUDGET;

    QByteArray m_data;
    qsizetype m_pos = 0;
    qsizetype m_budget = s_messageBudget;
    std::unique_ptr<Source> m_rest; // none once it has made all it can

};

} // namespace felt
