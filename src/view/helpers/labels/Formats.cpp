#include "view/helpers/labels/Formats.h"

#include "view/helpers/Texts.h"

#include <QDateTime>
#include <QLocale>
#include <cmath>

#if __has_include("util/Utils.h")
#include "util/Utils.h"
#define FELT_HAS_UTILS 1
#endif

namespace felt {

QString Formats::chips(double amount, bool thousands)
{
#ifdef FELT_HAS_UTILS
    return Utils::formatChipsFIXED(amount, thousands);
#else
    if (!std::isfinite(amount) || amount == 0)
        return QStringLiteral("0");
    const double cents = std::round(amount * 100);
    const bool whole = std::fmod(cents, 100) == 0;
    QString s = QString::number(std::fabs(cents) / 100, 'f', whole ? 0 : 2);
    if (thousands) {
        qsizetype end = s.indexOf(QLatin1Char('.'));
        if (end < 0)
            end = s.size();
        for (qsizetype i = end - 3; i > 0; i -= 3)
            s.insert(i, QLatin1Char(','));
    }
    return cents < 0 ? QStringLiteral("-") + s : s;
#endif
}

QString Formats::duration(double ms)
{
#ifdef FELT_HAS_UTILS
    return Utils::getStringFromMS(ms);
#else
    if (!std::isfinite(ms) || ms < 1000)
        return {};
    qint64 left = qint64(ms / 1000);
    const struct {
        qint64 size;
        const char* one;
        const char* many;
    } units[] = {{86400, "day", "days"}, {3600, "hr", "hrs"}, {60, "min", "mins"}, {1, "sec", "secs"}};
    QString out;
    for (const auto& u : units) {
        const qint64 n = left / u.size;
        if (n <= 0)
            continue;
        left -= n * u.size;
        if (u.size != 86400)
            out += QLatin1Char(' ');
        out += QString::number(n) + QLatin1Char(' ') + Texts::loc(QString::fromLatin1(n == 1 ? u.one : u.many));
    }
    return out;
#endif
}

QString Formats::dateText(const QDateTime& date)
{
    if (!date.isValid())
        return {};
    return QLocale::c().toString(date.date(), QStringLiteral("ddd MMM d yyyy"));
}

} // namespace felt
