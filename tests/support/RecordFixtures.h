#pragma once

#include "wire/FrameWriter.h"
#include "util/LocData.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <ostream>
#include <utility>

// Readable QString values in test failures.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace felt::test {

// Builds a message body field by field: .i(7).m(12.5).s("ace") and so on.
class WireBytes {
public:
    WireBytes() = default;
    WireBytes(const WireBytes&) = delete;
    WireBytes& operator=(const WireBytes&) = delete;

    WireBytes& i(qint32 v) { m_w.writeInt(v); return *this; }
    WireBytes& d(double v) { m_w.writeDouble(v); return *this; }
    // Money as the wire carries it: hundredths.
    WireBytes& m(double v) { m_w.writeDouble(v * 100); return *this; }
    WireBytes& b(bool v) { m_w.writeInt(v ? 1 : 0); return *this; }
    WireBytes& s(const QString& v) { m_w.writeString(v); return *this; }
    WireBytes& raw(const QByteArray& v) { m_out.append(v); return *this; }
    const QByteArray& bytes() const { return m_out; }
    operator QByteArray() const { return m_out; }

private:
    QByteArray m_out;
    WireWriter m_w{m_out};
};

// The text that a fake dictionary gives for key with args: "key<a,b>", or "key" alone.
inline QString keyText(const QString& key, const QStringList& args = {})
{
    return args.isEmpty() ? key : key + QLatin1Char('<') + args.join(QLatin1Char(',')) + QLatin1Char('>');
}

// While alive, the current language is a dictionary in which each listed key (with its number
// of arguments) reads as keyText(key, args), so a test sees which key and which arguments a
// record used. Currency and duration words are plain ("Gold", "secs").
class ScopedKeyTexts {
public:
    ScopedKeyTexts(std::initializer_list<std::pair<const char*, int>> keys)
    {
        LangDictionary dic{{QStringLiteral("CURRENCY_CHIPS"), QStringLiteral("Chips")},
                           {QStringLiteral("CURRENCY_GOLD"), QStringLiteral("GoldCoins")},
                           {QStringLiteral("Gold"), QStringLiteral("Gold")},
                           {QStringLiteral("None"), QStringLiteral("None")},
                           {QStringLiteral("day"), QStringLiteral("day")}, {QStringLiteral("days"), QStringLiteral("days")},
                           {QStringLiteral("hr"), QStringLiteral("hr")}, {QStringLiteral("hrs"), QStringLiteral("hrs")},
                           {QStringLiteral("min"), QStringLiteral("min")}, {QStringLiteral("mins"), QStringLiteral("mins")},
                           {QStringLiteral("sec"), QStringLiteral("sec")}, {QStringLiteral("secs"), QStringLiteral("secs")}};
        for (const auto& [key, argc] : keys) {
            QStringList marks;
            for (int a = 1; a <= argc; ++a)
                marks.append(QStringLiteral("*x%1*").arg(a));
            dic.insert(QString::fromLatin1(key), keyText(QString::fromLatin1(key), marks));
        }
        const LangObject lang{QStringLiteral("English"), dic};
        LocData::setLanguage(lang, lang);
    }
    ~ScopedKeyTexts() { LocData::reset(); }
    ScopedKeyTexts(const ScopedKeyTexts&) = delete;
    ScopedKeyTexts& operator=(const ScopedKeyTexts&) = delete;
};

} // namespace felt::test
