/*
 * Checks the text, number, date, digest and random helpers of Utils, mainly as tables of an input
 * and its exact expected result. Each loop adds the input to the failure message, so a broken row
 * can be found without a debugger. The helpers need no setup except where words depend on the
 * language: the duration tests load a small English dictionary into LocData and reset it
 * afterwards. That reset matters beyond them, because the date test relies on no language being
 * set.
 */
#include "util/LocData.h"
#include "util/Utils.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QLocale>

#include <limits>

using namespace felt;

namespace {

// Shared by several tests below. The value is a plain number, a chip amount or a count of
// milliseconds, depending on the test.
struct NumberCase {
    double value;
    const char* text;
};

TEST(UtilsNumberText, ShortestRoundTripWithoutExponent)
{
    const NumberCase cases[] = {
        {0, "0"}, {-0.0, "0"}, {5, "5"}, {250, "250"}, {2.5, "2.5"}, {0.1, "0.1"}, {-1234567, "-1234567"},
        {1000000, "1000000"}, {1e21, "1000000000000000000000"}, {1e-7, "0.0000001"}, {0.1 + 0.2, "0.30000000000000004"},
        {123456.789, "123456.789"}, {1.5e-10, "0.00000000015"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utils::numberText(c.value), QString::fromLatin1(c.text)) << c.value;
}

// Rounding looks at the exact binary value. 0.125 is stored exactly, so it is a true half and goes
// up to 0.13, and its negative goes to -0.13. 1.005 is stored slightly below the half and becomes
// 1.00. A result that rounds to zero carries no minus sign, as -0.001 shows.
TEST(UtilsNumberText, FixedRoundsHalvesAwayFromZero)
{
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {0.125, 2, "0.13"}, {-0.125, 2, "-0.13"}, {0.375, 2, "0.38"}, {2.5, 0, "3"}, {0.25, 1, "0.3"},
        {1.005, 2, "1.00"}, // binary value lies below the half
        {1234567.891, 2, "1234567.89"}, {0.1, 2, "0.10"}, {-0.001, 2, "0.00"}, {999.9995, 3, "1000.000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utils::fixedText(c.value, c.decimals), QString::fromLatin1(c.text)) << c.value;
}

// Whole amounts are shown without decimals, others with exactly two: 5 gives "5", 2.5 gives
// "2.50". A tiny fraction counts as none: 1e-7 gives "0", while 1e-6 still counts as a fraction
// and gives "0.00". The flag only adds the commas.
TEST(UtilsChips, FormatChipsFixed)
{
    struct Case {
        double amount;
        bool group;
        const char* text;
    };
    const Case cases[] = {
        {0, false, "0"}, {5, false, "5"}, {2.5, false, "2.50"}, {0.1, false, "0.10"}, {3, true, "3"},
        {1000, true, "1,000"}, {1000, false, "1000"}, {1234567.891, true, "1,234,567.89"}, {1e-7, false, "0"},
        {-1234.5, true, "-1,234.50"}, {1000000, true, "1,000,000"}, {0.000001, false, "0.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utils::formatChipsFIXED(c.amount, c.group), QString::fromLatin1(c.text)) << c.amount;
}

// Amounts below 1000 and negative ones keep their plain text. Thousands get one decimal and the
// larger units two, and decimals that are all zero are dropped: 1049 rounds to 1.0 and gives "1k",
// while 2500000 gives "2.50m". The unit is chosen before rounding, so 999999 becomes "1000k" and
// not "1m". From 1e15 on the label is empty.
TEST(UtilsChips, ParseChipsLabel)
{
    const NumberCase cases[] = {
        {999, "999"}, {1000, "1k"}, {1049, "1k"}, {1500, "1.5k"}, {999999, "1000k"}, {2000000, "2m"},
        {2050000, "2.05m"}, {2500000, "2.50m"}, {105.05, "105.05"}, {12.05, "12.05"}, {0.05, "0.05"},
        {3e9, "3b"}, {1.25e12, "1.25t"}, {999999999999999, "1000t"}, {1e15, ""}, {-5000, "-5000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utils::parseChipsLabel(c.value), QString::fromLatin1(c.text)) << c.value;
    // This variant keeps the zero decimals that parseChipsLabel drops: "2.00m" instead of "2m".
    EXPECT_EQ(Utils::parseChipsLabel2(2000000), QStringLiteral("2.00m"));
    EXPECT_EQ(Utils::parseChipsLabel2(1000), QStringLiteral("1.0k"));
}

// Only the digits before the decimal point are grouped, and a minus sign isn't counted as one of
// them. The string version keeps all decimals as given, but drops a point that has nothing behind
// it.
TEST(UtilsChips, Commas)
{
    const NumberCase numbers[] = {
        {-1234567, "-1,234,567"}, {1234.56, "1,234.56"}, {999, "999"}, {1500, "1,500"}, {0.5, "0.5"},
    };
    for (const auto& c : numbers)
        EXPECT_EQ(Utils::addCommaInNumber(c.value), QString::fromLatin1(c.text)) << c.value;
    EXPECT_EQ(Utils::addCommaInString(QStringLiteral("1234.5678")), QStringLiteral("1,234.5678"));
    EXPECT_EQ(Utils::addCommaInString(QStringLiteral("12.")), QStringLiteral("12"));
    EXPECT_EQ(Utils::addCommaInString(QStringLiteral("")), QStringLiteral(""));
}

// The second argument selects the game family. For tournaments and sit-and-gos the amount comes
// back unchanged; for the other families it is divided by 100, so 400 becomes 4.
TEST(UtilsChips, VeskCents100ByFamily)
{
    EXPECT_EQ(Utils::veskCents100(400, 19), 400);  // tournament
    EXPECT_EQ(Utils::veskCents100(400, 13), 400);  // sit-and-go
    EXPECT_EQ(Utils::veskCents100(400, 1), 4);     // ring
    EXPECT_EQ(Utils::veskCents100(400, 4), 4);     // fast-fold
    EXPECT_EQ(Utils::veskCents100(400, 37), 4);    // lottery
}

// The last digit picks the ending, except when the last two digits are 11, 12 or 13: 101 gives
// "101st", but 111 gives "111th".
TEST(UtilsText, Placement)
{
    const std::pair<int, const char*> cases[] = {
        {0, "0th"}, {1, "1st"}, {2, "2nd"}, {3, "3rd"}, {4, "4th"}, {11, "11th"}, {12, "12th"}, {13, "13th"},
        {22, "22nd"}, {23, "23rd"}, {101, "101st"}, {111, "111th"}, {112, "112th"}, {1000, "1000th"},
    };
    for (const auto& [place, text] : cases)
        EXPECT_EQ(Utils::getPlacementString(place), QString::fromLatin1(text)) << place;
}

// Provides the unit words that getStringFromMS looks up, in singular and plural, and clears them
// after each test.
class UtilsDuration : public ::testing::Test {
protected:
    void SetUp() override
    {
        LangObject english{QStringLiteral("English"),
                           LangDictionary{{"day", "day"}, {"days", "days"}, {"hr", "hr"}, {"hrs", "hrs"},
                                          {"min", "min"}, {"mins", "mins"}, {"sec", "sec"}, {"secs", "secs"}}};
        LocData::setLanguage(english, english);
    }
    // LocData is shared by the whole process. Without the reset, the English set here would still
    // be active in the tests that follow.
    void TearDown() override { LocData::reset(); }
};

// 90061000 is 86400000 + 3600000 + 60000 + 1000, one of each unit. Units that are zero are left
// out. Each unit below the day brings its own leading space, so a text without days starts with
// one, as in " 2 mins 5 secs". Part seconds are cut off: 1999 gives 1 sec, and 999 or a negative
// value gives an empty text.
TEST_F(UtilsDuration, FromMilliseconds)
{
    const NumberCase cases[] = {
        {90061000, "1 day 1 hr 1 min 1 sec"}, {125000, " 2 mins 5 secs"}, {3600000, " 1 hr"}, {86400000, "1 day"},
        {999, ""}, {0, ""}, {-5000, ""}, {1999, " 1 sec"}, {2 * 86400000.0 + 7200000, "2 days 2 hrs"},
        {60000, " 1 min"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utils::getStringFromMS(c.value), QString::fromUtf8(c.text)) << c.value;
}

TEST(UtilsDates, LocaleAndShortDates)
{
    EXPECT_EQ(Utils::getLocaleDateString(0), QString());
    const double ms = 1700000000000.0;
    // The expected texts are computed instead of written out, because the local time zone decides
    // which day and hour this instant falls on.
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(1700000000000LL);
    // No language set: English's conventions, whatever the machine's.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(Utils::getLocaleDateString(ms), english.toString(when, QLocale::ShortFormat));
    EXPECT_EQ(Utils::getSmallerDateString(ms), english.toString(when, QStringLiteral("MMM d HH:mm")));
    EXPECT_FALSE(Utils::getSmallerDateString(0).isEmpty()); // the epoch is still a date here
}

// Both bounds are inclusive, and equal bounds give that one value. A random result can't be
// compared with a fixed one, so 200 draws are checked against the limits.
TEST(UtilsRandom, Bounds)
{
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(Utils::randomInt(5, 5), 5);
        const int r = Utils::randomInt(-3, 3);
        EXPECT_GE(r, -3);
        EXPECT_LE(r, 3);
        // About the widest range of positive doubles. The computation must not overflow to
        // infinity on the way.
        const double big = Utils::randomNumber(std::numeric_limits<double>::denorm_min(),
                                               std::numeric_limits<double>::max());
        EXPECT_TRUE(std::isfinite(big));
        EXPECT_GE(big, 0);
    }
}

TEST(UtilsDigest, KnownVectors)
{
    EXPECT_EQ(Utils::sha1(QStringLiteral("secret")), QStringLiteral("e53e230f35ee1f058832fec639bce320e95a6ebf"));
    EXPECT_EQ(Utils::sha1(QString()), QStringLiteral("da39a3ee5e6b4b0d3255bfef95601890afd80709"));
    EXPECT_EQ(Utils::sha256(QStringLiteral("abc")),
              QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    // UTF-8 bytes of the text: "é" is C3 A9.
    EXPECT_EQ(Utils::sha1(QString::fromUtf8("\xc3\xa9")), QStringLiteral("bf15be717ac1b080b4f1c456692825891ff5073d"));
    // The inner digest goes into the outer text as 40 lowercase hex digits, not as 20 raw bytes.
    // Uppercase digits would therefore change the outer result too.
    const QString salted = Utils::sha1(QStringLiteral("S1") + QStringLiteral("alice") + QStringLiteral("S2")
                                       + Utils::sha1(QStringLiteral("secret")));
    EXPECT_EQ(salted, QStringLiteral("5f5379e960eeff09c24f1f66342b58327b756259"));
}

// Whitespace and bars are removed from both ends in any mixture until another character is met,
// and those further in stay. " |x| y |" loses " |" on each side and leaves "x| y".
TEST(UtilsChecks, TrimWhiteSpaceAndBars)
{
    const std::pair<const char*, const char*> cases[] = {
        {"  |name| ", "name"}, {"\t\n\r\f\vname", "name"}, {"a b", "a b"}, {"||", ""}, {"na|me", "na|me"},
        {"", ""}, {" |x| y |", "x| y"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(Utils::trimStringWhiteSpace(QString::fromLatin1(in)), QString::fromLatin1(out)) << in;
}

TEST(UtilsChecks, Email)
{
    // The whole text must match, so a trailing newline is refused as well. The last label of a
    // domain name needs at least two letters. A quoted local part and an IPv4 address in brackets
    // are accepted, but no group of that address may have four digits.
    const std::pair<const char*, bool> cases[] = {
        {"a@b.cd", true}, {"a@b.c", false}, {"ab.cd", false}, {"", false}, {"First.Last@Example.COM", true},
        {"\"quoted name\"@example.com", true}, {"a@[192.168.0.1]", true}, {"a@[1922.168.0.1]", false},
        {"a..b@example.com", false}, {"a b@example.com", false}, {"a@sub-domain.example.org", true},
        {"a@b.cd\n", false}, {"a(b)@example.com", false},
    };
    for (const auto& [text, valid] : cases)
        EXPECT_EQ(Utils::isValidEmail(QString::fromLatin1(text)), valid) << text;
}

// The text holds two spaces and two slashes, so replacing just the first of each would be noticed.
// replace() changes the string in place and returns it, which is why the calls can be chained.
TEST(UtilsPatterns, ReplaceEveryOccurrence)
{
    QString text = QStringLiteral("a b/c d/e");
    text.replace(Utils::REG_PATTERN_SPACE, QStringLiteral("+")).replace(Utils::REG_PATTERN_SLASH, QStringLiteral("+"));
    EXPECT_EQ(text, QStringLiteral("a+b+c+d+e"));
}

} // namespace
