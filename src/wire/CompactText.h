#pragma once

#include <QString>

#include <cstring>

namespace felt {

// A text kept inside the record that holds it when it is short ASCII, as a lobby
// row's table name nearly always is. A push of a server's tables makes thousands
// of names and drops as many of its last push's, and a heap block for each, made
// then and freed cold a push later, was the larger part of what the push cost.
// A longer or wider text is held as a QString.
class CompactText {
public:
    static constexpr qsizetype CAPACITY = 31;

    CompactText() = default;
    explicit CompactText(const QString& text)
    {
        if (!fits(text)) {
            m_text = text;
            return;
        }
        for (qsizetype i = 0; i < text.size(); ++i)
            m_ascii[i] = char(text[i].unicode());
        m_size = quint8(text.size());
    }
    // n bytes of ASCII at `at`; n is at most CAPACITY.
    static CompactText fromAscii(const char* at, qsizetype n)
    {
        CompactText t;
        std::memcpy(t.m_ascii, at, size_t(n));
        t.m_size = quint8(n);
        return t;
    }

    QString toString() const { return m_size ? QString::fromLatin1(m_ascii, m_size) : m_text; }
    bool isEmpty() const { return m_size == 0 && m_text.isEmpty(); }
    // Kept in place, not on the heap.
    bool isInline() const { return m_size != 0; }

private:
    static bool fits(const QString& text)
    {
        return !text.isEmpty() && text.size() <= CAPACITY && QtPrivate::isAscii(QStringView(text));
    }

    QString m_text;
    quint8 m_size = 0;
    char m_ascii[CAPACITY] {};
};

} // namespace felt
