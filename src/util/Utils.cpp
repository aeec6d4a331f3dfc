#include "util/Utils.h"

#include "Loc.h"
#include "constants/GameConstants.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QLocale>
#include <QRandomGenerator>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace felt {

namespace {

QString digest(const QString& text, QCryptographicHash::Algorithm algorithm)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), algorithm).toHex());
}

// Drops a minus sign in front of a text made only of zeros ("-0.00" -> "0.00").
QString withoutNegativeZero(QString text)
{
    if (text.startsWith(QLatin1Char('-'))) {
        bool allZero = true;
        for (qsizetype i = 1; i < text.size(); ++i) {
            if (text[i] != QLatin1Char('0') && text[i] != QLatin1Char('.')) {
                allZero = false;
                break;
            }
        }
        if (allZero)
            text.remove(0, 1);
    }
    return text;
}

// How the shown language writes numbers: its signs, and how many digits each
// group holds (Hindi groups by two above the first three; Spanish leaves a
// four-digit number whole).
struct Conventions {
    QLocale locale { QLocale::English, QLocale::UnitedStates };
    QString decimal = QStringLiteral(".");
    QString group = QStringLiteral(",");
    int secondary = 3;
    int minimumDigits = 4; // fewest digits before the decimal sign that are grouped
    quint64 generation = 0; // changes with the language, for what caches a text
};

Conventions& conventions()
{
    static Conventions c;
    return c;
}

// A plain number text ("-1234567.5") in the shown language's signs: each run of
// digits before the first "." is grouped when asked, and that "." becomes the
// language's decimal sign. The digits and the minus stay as they are.
QString inShownSigns(const QString& plain, bool group)
{
    const Conventions& c = conventions();
    const qsizetype dot = plain.indexOf(QLatin1Char('.'));
    const QStringView whole = dot < 0 ? QStringView(plain) : QStringView(plain).left(dot);
    const auto isDigit = [](QChar ch) { return ch.unicode() >= '0' && ch.unicode() <= '9'; };
    QString out;
    out.reserve(plain.size() + plain.size() / 3 * c.group.size() + c.decimal.size());
    for (qsizetype i = 0; i < whole.size();) {
        if (!isDigit(whole[i])) {
            out += whole[i++];
            continue;
        }
        qsizetype end = i;
        while (end < whole.size() && isDigit(whole[end]))
            ++end;
        const qsizetype n = end - i;
        const bool grouped = group && n >= c.minimumDigits;
        for (qsizetype k = i; k < end; ++k) {
            const qsizetype left = end - k; // digits from here to the run's end
            if (grouped && k > i && left >= 3 && (left == 3 || (left - 3) % c.secondary == 0))
                out += c.group;
            out += whole[k];
        }
        i = end;
    }
    if (dot >= 0 && dot + 1 < plain.size()) {
        out += c.decimal;
        out += QStringView(plain).mid(dot + 1);
    }
    return out;
}

} // namespace

const QLocale& Utils::shownLocale() { return conventions().locale; }

void Utils::setShownLocale(const QLocale& locale)
{
    Conventions& c = conventions();
    c.locale = locale;
    c.decimal = locale.decimalPoint();
    c.group = locale.groupSeparator();
    c.secondary = locale.language() == QLocale::Hindi ? 2 : 3;
    c.minimumDigits = locale.language() == QLocale::Spanish ? 5 : 4;
    ++c.generation;
}

QString Utils::shownNumber(double value)
{
    if (!std::isfinite(value))
        return numberText(value);
    return inShownSigns(numberText(value), true);
}

QString Utils::sha1(const QString& text)
{
    return digest(text, QCryptographicHash::Sha1);
}

QString Utils::sha256(const QString& text)
{
    return digest(text, QCryptographicHash::Sha256);
}

QString Utils::numberText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    if (value == 0)
        return QStringLiteral("0");
    // A whole amount below 2^53 is exactly its own digits: written straight, as
    // lists of thousands of chip amounts ask for.
    if (std::fabs(value) < 9007199254740992.0 && value == std::trunc(value)) {
        char whole[24];
        const auto end = std::to_chars(whole, whole + sizeof whole, static_cast<long long>(value)).ptr;
        return QString::fromLatin1(whole, static_cast<qsizetype>(end - whole));
    }

    // Shortest round-trip digits, then laid out without an exponent.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    std::string s(buf, res.ptr);
    const bool negative = s[0] == '-';
    if (negative)
        s.erase(0, 1);
    const size_t e = s.find('e');
    const int exponent = std::stoi(s.substr(e + 1));
    std::string digits;
    for (size_t i = 0; i < e; ++i) {
        if (s[i] != '.')
            digits += s[i];
    }
    const int point = exponent + 1; // digits before the decimal point
    std::string out;
    if (point <= 0)
        out = "0." + std::string(static_cast<size_t>(-point), '0') + digits;
    else if (static_cast<size_t>(point) >= digits.size())
        out = digits + std::string(static_cast<size_t>(point) - digits.size(), '0');
    else
        out = digits.substr(0, static_cast<size_t>(point)) + "." + digits.substr(static_cast<size_t>(point));
    if (negative)
        out.insert(out.begin(), '-');
    return QString::fromLatin1(out.data(), static_cast<qsizetype>(out.size()));
}

QString Utils::fixedText(double value, int decimals)
{
    if (!std::isfinite(value))
        return numberText(value);
    decimals = std::clamp(decimals, 0, 20);
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    // An exact tie (the product is exact and lies halfway) rounds away from
    // zero; everything else is rounded correctly from the binary value.
    if (std::fabs(scaled) < 9007199254740992.0 && std::fma(value, scale, -scaled) == 0
        && std::fabs(scaled - std::trunc(scaled)) == 0.5) {
        const double rounded = std::trunc(scaled) + (scaled > 0 ? 1 : -1);
        std::string digits = std::to_string(static_cast<long long>(std::fabs(rounded)));
        if (digits.size() <= static_cast<size_t>(decimals))
            digits.insert(0, static_cast<size_t>(decimals) + 1 - digits.size(), '0');
        if (decimals > 0)
            digits.insert(digits.size() - static_cast<size_t>(decimals), ".");
        if (rounded < 0)
            digits.insert(digits.begin(), '-');
        return withoutNegativeZero(QString::fromLatin1(digits.data(), static_cast<qsizetype>(digits.size())));
    }
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    return withoutNegativeZero(QString::fromLatin1(buf, res.ptr - buf));
}

QString Utils::typedAmount(double amount)
{
    // Amounts whose shortest text would take an exponent show as 0.
    if (amount == 0 || std::fabs(amount) < 0.000001)
        return QStringLiteral("0");
    QString text = numberText(amount);
    if (text.contains(QLatin1Char('.')))
        text = fixedText(amount, 2);
    return text;
}

QString Utils::formatChipsFIXED(double amount, bool group)
{
    return inShownSigns(typedAmount(amount), group);
}

std::optional<QString> Utils::plainTypedNumber(const QString& text)
{
    const Conventions& c = conventions();
    QStringView t = QStringView(text).trimmed();
    QString out;
    if (!t.isEmpty() && (t.front() == QLatin1Char('-') || t.front() == QLatin1Char('+'))) {
        out += t.front();
        t = t.mid(1);
    }
    // An exponent is passed on as typed; whether it may be there is the reader's to say.
    QStringView exponent;
    if (const qsizetype e = t.indexOf(QLatin1Char('e'), 0, Qt::CaseInsensitive); e >= 0) {
        exponent = t.mid(e);
        t = t.left(e);
    }
    const QChar point(QLatin1Char('.'));
    const QChar decimal = c.decimal.isEmpty() ? point : c.decimal.front();
    const QChar group = c.group.isEmpty() ? QChar() : c.group.front();
    const bool blankGroups = group.isSpace();
    const auto isGroup = [&](QChar ch) { return blankGroups ? ch.isSpace() : ch == group; };
    const auto isDigit = [](QChar ch) { return ch.unicode() >= '0' && ch.unicode() <= '9'; };
    // The digits between group signs: the first one to three, the last three,
    // those between three (or the language's second group size).
    const auto grouped = [&](QStringView whole) {
        qsizetype run = 0;
        int groups = 0;
        for (qsizetype i = 0; i <= whole.size(); ++i) {
            if (i < whole.size() && isDigit(whole[i])) {
                ++run;
                continue;
            }
            if (i < whole.size() && !isGroup(whole[i]))
                return false;
            const bool last = i == whole.size();
            if (groups == 0 ? (run < 1 || run > 3) : last ? run != 3 : (run != 3 && run != c.secondary))
                return groups == 0 && last; // no group sign at all: any run of digits
            ++groups;
            run = 0;
        }
        return true;
    };
    qsizetype at = -1; // the decimal sign
    if (decimal == point) {
        at = t.indexOf(point);
    } else if (t.count(decimal) > 0) {
        at = t.indexOf(decimal);
    } else if (const qsizetype dots = t.count(point); dots > 0) {
        // No decimal sign of the language: a full stop groups where it can, else it is one.
        if (!(group == point && grouped(t)) && dots == 1)
            at = t.indexOf(point);
    }
    const QStringView whole = at < 0 ? t : t.left(at);
    const QStringView decimals = at < 0 ? QStringView() : t.mid(at + 1);
    if (!grouped(whole) || (whole.isEmpty() && decimals.isEmpty()))
        return std::nullopt;
    for (QChar ch : whole)
        if (isDigit(ch))
            out += ch;
    if (at >= 0) {
        for (QChar ch : decimals)
            if (!isDigit(ch))
                return std::nullopt;
        out += point;
        out += decimals;
    }
    out += exponent;
    return out;
}

std::optional<QString> Utils::plainTypedAmount(const QString& text)
{
    std::optional<QString> plain = plainTypedNumber(text);
    const qsizetype point = plain ? plain->indexOf(QLatin1Char('.')) : -1;
    if (point >= 0 && plain->size() - point - 1 > 2)
        return std::nullopt;
    return plain;
}

QString Utils::parseChipsLabel2(double amount)
{
    if (std::isnan(amount))
        return {};
    if (amount <= 999)
        return numberText(amount);
    if (amount <= 999999)
        return fixedText(amount / 1000, 1) + QLatin1Char('k');
    if (amount <= 999999999)
        return fixedText(amount / 1000000, 2) + QLatin1Char('m');
    if (amount <= 999999999999.0)
        return fixedText(amount / 1000000000, 2) + QLatin1Char('b');
    if (amount <= 999999999999999.0)
        return fixedText(amount / 1000000000000.0, 2) + QLatin1Char('t');
    return {};
}

QString Utils::parseChipsLabel(double amount)
{
    // Lobby lists and tables ask for the same few amounts again and again; the cache
    // is bounded because amounts come from the wire.
    thread_local QHash<quint64, QString> cache;
    thread_local quint64 cachedFor = 0;
    if (cachedFor != conventions().generation) {
        cache.clear(); // the texts of another language's signs
        cachedFor = conventions().generation;
    }
    quint64 bits;
    std::memcpy(&bits, &amount, sizeof bits);
    if (const auto it = cache.constFind(bits); it != cache.constEnd())
        return *it;
    QString text = parseChipsLabel2(amount);
    if (amount >= 0.1) {
        // A fraction of only zeros goes, before the unit letter if there is one.
        qsizetype end = text.size();
        if (end > 0 && QStringView(u"kmbt").contains(text.at(end - 1)))
            --end;
        const QStringView body = QStringView(text).left(end);
        if (body.endsWith(u".00"))
            text.remove(end - 3, 3);
        else if (body.endsWith(u".0"))
            text.remove(end - 2, 2);
    }
    text = inShownSigns(text, false);
    if (cache.size() >= 4096)
        cache.clear();
    cache.insert(bits, text);
    return text;
}

QString Utils::addCommaInNumber(double value)
{
    return addCommaInString(numberText(value));
}

QString Utils::addCommaInString(const QString& text)
{
    return inShownSigns(text, true);
}

qint64 Utils::toCents(double amount)
{
    if (!std::isfinite(amount))
        return amount > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return qint64(std::llround(amount * 100));
}

double Utils::veskCents100(double amount, int gameTypeID)
{
    if (GameConstants::isTournamentStructure(gameTypeID) || GameConstants::isSitnGoStructure(gameTypeID))
        return amount;
    return amount / 100;
}

QString Utils::getPlacementString(int place)
{
    const QString text = QString::number(place);
    if (text.endsWith(QLatin1String("11")) || text.endsWith(QLatin1String("12")) || text.endsWith(QLatin1String("13")))
        return text + QLatin1String("th");
    switch (text.back().unicode()) {
    case '1': return text + QLatin1String("st");
    case '2': return text + QLatin1String("nd");
    case '3': return text + QLatin1String("rd");
    default: return text + QLatin1String("th");
    }
}

QString Utils::getStringFromMS(double ms)
{
    if (!(ms >= SECOND) || !std::isfinite(ms))
        return {};
    double seconds = std::floor(ms / SECOND);
    const double days = std::floor(seconds / 86400);
    seconds -= days * 86400;
    const double hours = std::floor(seconds / 3600);
    seconds -= hours * 3600;
    const double minutes = std::floor(seconds / 60);
    seconds -= minutes * 60;

    auto part = [](double count, const char* one, const char* many) {
        return shownNumber(count) + QLatin1Char(' ')
            + Loc(QString::fromLatin1(count == 1 ? one : many));
    };
    QString out;
    if (days >= 1)
        out += part(days, "day", "days");
    if (hours >= 1)
        out += QLatin1Char(' ') + part(hours, "hr", "hrs");
    if (minutes >= 1)
        out += QLatin1Char(' ') + part(minutes, "min", "mins");
    if (seconds >= 1)
        out += QLatin1Char(' ') + part(seconds, "sec", "secs");
    return out;
}

// Beyond this a date can't be held as whole milliseconds (and converting it would be undefined).
static bool outsideMSecRange(double ms)
{
    return !(std::fabs(ms) < 9.2e18);
}

QString Utils::shownDayPattern()
{
    const QLocale& l = shownLocale();
    if (l.language() == QLocale::English)
        return QStringLiteral("ddd MMM d yyyy");
    QString pattern = l.dateFormat(QLocale::LongFormat);
    pattern.replace(QLatin1String("dddd"), QLatin1String("ddd"));
    pattern.replace(QLatin1String("MMMM"), QLatin1String("MMM"));
    return pattern;
}

QString Utils::getSmallerDateString(double ms)
{
    if (!std::isfinite(ms) || outsideMSecRange(ms))
        return {};
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(ms));
    return shownLocale().toString(when, QStringLiteral("MMM d HH:mm"));
}

QString Utils::getLocaleDateString(double ms)
{
    if (ms == 0 || !std::isfinite(ms) || outsideMSecRange(ms))
        return {};
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(ms));
    return shownLocale().toString(when, QLocale::ShortFormat);
}

int Utils::randomInt(int lowest, int highest)
{
    const double f = QRandomGenerator::global()->generateDouble();
    return static_cast<int>(std::floor(f * (static_cast<double>(highest) - lowest + 1)) + lowest);
}

double Utils::randomNumber(double lowest, double highest)
{
    const double f = QRandomGenerator::global()->generateDouble();
    return std::floor(f * (highest - lowest + 1)) + lowest;
}

QString Utils::trimStringWhiteSpace(const QString& text)
{
    static const QRegularExpression edges(QStringLiteral("\\A[ \\t\\n\\r\\f\\v|]+|[ \\t\\n\\r\\f\\v|]+\\z"));
    QString out = text;
    out.remove(edges);
    return out;
}

bool Utils::isValidEmail(const QString& text)
{
    static const QRegularExpression email(
        QStringLiteral("\\A(?:(?:[^()<>\\[\\]\\\\.,;:\\s@\"]+(?:\\.[^()<>\\[\\]\\\\.,;:\\s@\"]+)*)|(?:\".+\"))"
                       "@(?:(?:\\[[0-9]{1,3}\\.[0-9]{1,3}\\.[0-9]{1,3}\\.[0-9]{1,3}\\])"
                       "|(?:(?:[a-z\\-0-9]+\\.)+[a-z]{2,}))\\z"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return email.match(text).hasMatch();
}

} // namespace felt
