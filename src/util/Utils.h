#pragma once

#include <QLocale>
#include <QRegularExpression>
#include <QString>

#include <optional>

namespace felt {

// Digests, amounts, ordinals, durations, dates, random numbers and input checks.
class Utils {
public:
    Utils() = delete;

    // Milliseconds.
    static constexpr double SECOND = 1000;
    static constexpr double MINUTE = 60 * SECOND;
    static constexpr double HOUR = 60 * MINUTE;
    static constexpr double DAY = 24 * HOUR;

    // Each matches every occurrence: a space, a "/".
    static inline const QRegularExpression REG_PATTERN_SPACE{QStringLiteral(" ")};
    static inline const QRegularExpression REG_PATTERN_SLASH{QStringLiteral("/")};

    // Lowercase hex digests of the text's UTF-8 bytes.
    static QString sha1(const QString& text);
    static QString sha256(const QString& text);

    // The shortest decimal that reads back as the same double, never an
    // exponent, no trailing zeros, no point for whole numbers ("1000000", "2.5").
    static QString numberText(double value);
    // value with exactly `decimals` decimals, halves rounded away from zero on
    // the exact binary value.
    static QString fixedText(double value, int decimals);

    // The conventions of the language shown, which every text below that a
    // person reads follows: its decimal sign, its digit groups, its month and
    // day names. English until a language is set.
    static const QLocale& shownLocale();
    static void setShownLocale(const QLocale& locale);

    // A count or a plain amount as the shown language writes it: the shortest
    // digits of numberText, that language's decimal sign and digit groups
    // ("1,234.5" in English, "1.234,5" in German).
    static QString shownNumber(double value);

    // Money: "0" for 0; two decimals when the number text has a fraction, none
    // otherwise; in the shown language's decimal sign, grouped when asked.
    static QString formatChipsFIXED(double amount, bool group = false);
    // The same amount as a person types it into a field, which reads plain
    // decimals only: no groups, a "." for the decimal sign ("12.50").
    static QString typedAmount(double amount);
    // A number as a person types it in the shown language, made plain
    // ("-1234.5", an exponent kept as typed): the decimals after the language's
    // decimal sign or a full stop, the whole part grouped as the language groups
    // (any blank where it groups with one). Blanks at both ends are dropped.
    // Nothing when the text is not written so: "25,5" in English, "1,2", "1.2.3".
    // Where the full stop also groups (German), it groups when every group after
    // it has three digits ("1.234"), else it is the decimal sign ("25.5").
    static std::optional<QString> plainTypedNumber(const QString& text);
    // The same for an amount of money, which has at most two decimals: a third
    // would be rounded to another figure.
    static std::optional<QString> plainTypedAmount(const QString& text);
    // Short label: 999, 1k, 1.5k, 2.05m, 2.50m, ... (empty above 999999999999999),
    // in the shown language's decimal sign.
    static QString parseChipsLabel(double amount);
    // The first step of parseChipsLabel: the amount cut to a unit.
    static QString parseChipsLabel2(double amount);
    // Thousands grouped in the part before the first ".", which becomes the
    // decimal sign: the shown language's signs ("1,234.5", "1.234,5").
    static QString addCommaInNumber(double value);
    static QString addCommaInString(const QString& text);
    // Whole hundredths, halves away from zero; a non-finite amount saturates.
    static qint64 toCents(double amount);
    // Unchanged for sit-and-go and tournament game types, else divided by 100.
    static double veskCents100(double amount, int gameTypeID);

    // 1st, 2nd, 3rd, 4th, 11th, 12th, 13th, 21st, ... (English in every language).
    static QString getPlacementString(int place);
    // "1 day 2 hrs 3 mins 4 secs"; a text without days begins with a space; "" below 1 s.
    static QString getStringFromMS(double ms);
    // The same without the leading space, for placing inside a sentence.
    static QString durationInSentence(double ms) { return getStringFromMS(ms).trimmed(); }
    // How the shown language writes a day with short names: English "ddd MMM d
    // yyyy" ("Wed Mar 5 2025"); another language its long date with the names
    // shortened ("Mi., 5. März 2025").
    static QString shownDayPattern();
    // The instant (ms since 1970) in local time by "MMM d HH:mm", in the shown language.
    static QString getSmallerDateString(double ms);
    // The instant's date and time in the shown language's short form, local time; "" for 0.
    static QString getLocaleDateString(double ms);

    // Uniform whole number from lowest to highest, both included.
    static int randomInt(int lowest, int highest);
    // floor(fraction * (highest - lowest + 1)) + lowest over doubles.
    static double randomNumber(double lowest, double highest);

    // Drops leading and trailing runs of white space and "|".
    static QString trimStringWhiteSpace(const QString& text);
    static bool isValidEmail(const QString& text);
};

} // namespace felt
