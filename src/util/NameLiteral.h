#pragma once

#include <QString>

namespace felt {

// A name fixed when compiled that reads as a QString. It is initialized as a
// constant: ready before any static object, and a header full of them adds no
// start-up code to each file that includes it (a QString constant does). The
// QString it gives points at the literal, as QStringLiteral's does: no copy.
class NameLiteral {
public:
    template <qsizetype N>
    constexpr NameLiteral(const char16_t (&text)[N]) noexcept
        : m_text(text)
        , m_size(N - 1)
    {
    }

    operator QString() const noexcept { return toString(); }
    QString toString() const noexcept
    {
        return QString(QStringPrivate(nullptr, const_cast<char16_t*>(m_text), m_size));
    }

private:
    const char16_t* m_text;
    qsizetype m_size;
};

} // namespace felt
