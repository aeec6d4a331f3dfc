// Numbers and dates follow the shown language: money, counts, the lobby's short
// stakes and dates each have one formatter, which writes the language's decimal
// sign, digit groups and month names; what a field reads back stays plain.
#include "util/LocData.h"
#include "util/LocalizationHelper.h"
#include "util/Utils.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include <cstdlib>
#include <ctime>

using namespace felt;

namespace {

class ShownNumbers : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("TZ", "UTC");
        tzset();
    }
    void TearDown() override { LocalizationHelper::setLanguage(LocalizationHelper::DEFAULT_LANGUAGE); }
};

// Tuesday 29 December 2026, 13:11:32 UTC.
constexpr double DEC_29 = 1798549892000.0;

} // namespace

TEST_F(ShownNumbers, EachKindInTheShownLanguagesConventions)
{
    const QString nbsp = QString(QChar(0x00A0)), narrow = QString(QChar(0x202F));
    struct Case {
        const char* language;
        QString money; // 1234567.5, grouped
        QString count; // 3000
        QString bigCount; // 10000
        QString stakes; // 0.5/1 as the lobby writes it
        QString shortAmount; // 1500 in a short label
        QString date; // the instant in the language's short form
        QString smallDate; // "MMM d HH:mm" with the language's month
    } cases[] = {
        { "English", "1,234,567.50", "3,000", "10,000", "0.5/1", "1.5k", "12/29/26 1:11 PM", "Dec 29 13:11" },
        { "German", "1.234.567,50", "3.000", "10.000", "0,5/1", "1,5k", "29.12.26 13:11", "Dez. 29 13:11" },
        { "French", "1" + narrow + "234" + narrow + "567,50", "3" + narrow + "000", "10" + narrow + "000", "0,5/1",
            "1,5k", "29/12/2026 13:11", "déc. 29 13:11" },
        { "Russian", "1" + nbsp + "234" + nbsp + "567,50", "3" + nbsp + "000", "10" + nbsp + "000", "0,5/1", "1,5k",
            "29.12.2026 13:11", "дек. 29 13:11" },
        // Above the first thousand, Hindi groups by twos.
        { "Hindi", "12,34,567.50", "3,000", "10,000", "0.5/1", "1.5k", "29/12/26 1:11 PM", "दिस॰ 29 13:11" },
        // Spanish leaves four digits whole.
        { "Spanish", "1.234.567,50", "3000", "10.000", "0,5/1", "1,5k", "29/12/26 13:11", "dic 29 13:11" },
        { "Arabic", "1.234.567,50", "3.000", "10.000", "0,5/1", "1,5k",
            QStringLiteral("29\u200f/12\u200f/2026 1:11 م"), QStringLiteral("ديسمبر 29 13:11") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        LocalizationHelper::setLanguage(QString::fromLatin1(c.language));
        EXPECT_EQ(Utils::formatChipsFIXED(1234567.5, true), c.money);
        EXPECT_EQ(Utils::shownNumber(3000), c.count);
        EXPECT_EQ(Utils::shownNumber(10000), c.bigCount);
        EXPECT_EQ(Utils::parseChipsLabel(0.5) + QLatin1Char('/') + Utils::parseChipsLabel(1), c.stakes);
        EXPECT_EQ(Utils::parseChipsLabel(1500), c.shortAmount);
        EXPECT_EQ(Utils::getLocaleDateString(DEC_29), c.date);
        EXPECT_EQ(Utils::getSmallerDateString(DEC_29), c.smallDate);
    }
}

// What a field is given back to edit reads as the fields read it, whatever the
// language; a number with nothing to group or no decimals reads the same everywhere.
TEST_F(ShownNumbers, TypedAmountsStayPlainAndSmallNumbersAreTheSameEverywhere)
{
    for (const char* language : { "English", "German", "French", "Hindi", "Arabic" }) {
        SCOPED_TRACE(language);
        LocalizationHelper::setLanguage(QString::fromLatin1(language));
        EXPECT_EQ(Utils::typedAmount(1234.5), QStringLiteral("1234.50"));
        EXPECT_EQ(Utils::typedAmount(0), QStringLiteral("0"));
        EXPECT_EQ(Utils::numberText(0.5), QStringLiteral("0.5"));
        EXPECT_EQ(Utils::shownNumber(25), QStringLiteral("25"));
        EXPECT_EQ(Utils::formatChipsFIXED(999, true), QStringLiteral("999"));
        EXPECT_EQ(Utils::shownNumber(-40), QStringLiteral("-40"));
    }
}

// A language switch rewrites the short labels already made for the last one.
TEST_F(ShownNumbers, ALanguageSwitchRewritesTheShortLabels)
{
    LocalizationHelper::setLanguage(QStringLiteral("English"));
    EXPECT_EQ(Utils::parseChipsLabel(2500), QStringLiteral("2.5k"));
    LocalizationHelper::setLanguage(QStringLiteral("German"));
    EXPECT_EQ(Utils::parseChipsLabel(2500), QStringLiteral("2,5k"));
    LocalizationHelper::setLanguage(QStringLiteral("English"));
    EXPECT_EQ(Utils::parseChipsLabel(2500), QStringLiteral("2.5k"));
}

// A typed number reads as the shown language writes it, with the full stop as
// a decimal sign too; what the language would not write is no number, so no
// figure is ever read as another ("25,5" in English is not 255).
TEST_F(ShownNumbers, TypedNumbersReadInTheShownLanguagesWay)
{
    const QString nbsp = QString(QChar(0x00A0)), narrow = QString(QChar(0x202F));
    struct Case {
        const char* language;
        QString typed;
        std::optional<QString> plain;
    } cases[] = {
        { "English", "25.5", "25.5" },
        { "English", "1,234.50", "1234.50" },
        { "English", "12,345,678", "12345678" },
        { "English", " -3 ", "-3" },
        { "English", ".5", ".5" },
        { "English", "5.", "5." },
        { "English", "25,5", {} },
        { "English", "1,23", {} },
        { "English", "1234,567", {} },
        { "English", "1 234", {} },
        { "English", "1.2.3", {} },
        { "English", ".", {} },
        { "English", "", {} },
        { "English", "0x10", {} },
        { "English", "nan", {} },
        { "English", "50abc", {} },
        { "English", "1e3", "1e3" }, // the exponent is the reader's to allow
        { "German", "25,5", "25.5" },
        { "German", "25.5", "25.5" },
        { "German", "1.234", "1234" },
        { "German", "1.234,5", "1234.5" },
        { "German", "12.345.678,90", "12345678.90" },
        { "German", "1234.50", "1234.50" }, // as a slider writes an amount into a field
        { "German", "1.23.4", {} },
        { "German", "25,5,1", {} },
        { "German", "1,234.5", {} },
        { "French", "25,5", "25.5" },
        { "French", "25.5", "25.5" },
        { "French", "1 234,5", "1234.5" },
        { "French", "1" + narrow + "234" + nbsp + "567", "1234567" },
        { "French", "1.234,5", {} },
        { "French", "12 34", {} },
        // Hindi groups by twos above the first three.
        { "Hindi", "12,34,567.5", "1234567.5" },
        { "Hindi", "1,234,567", "1234567" },
        { "Hindi", "25,5", {} },
    };
    for (const Case& c : cases) {
        LocalizationHelper::setLanguage(QString::fromLatin1(c.language));
        EXPECT_EQ(Utils::plainTypedNumber(c.typed), c.plain) << c.language << " \"" << c.typed.toStdString() << '"';
    }
    // An amount has two decimals at most: a third would be rounded to another figure.
    LocalizationHelper::setLanguage(QStringLiteral("German"));
    EXPECT_EQ(Utils::plainTypedAmount(QStringLiteral("12,34")), QStringLiteral("12.34"));
    EXPECT_EQ(Utils::plainTypedAmount(QStringLiteral("12,345")), std::nullopt);
    EXPECT_EQ(Utils::plainTypedAmount(QStringLiteral("12.345")), QStringLiteral("12345"));
}
