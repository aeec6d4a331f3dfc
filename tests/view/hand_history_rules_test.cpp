/*
 * Checks the rules behind the hand history screens as plain function calls, with no server or
 * screen involved. The tests cover the tag strings, the state that follows a server reply, and the
 * turning of two dates into a request range. Expected texts are looked up through Loc, so the
 * fixture initialises localization before any test body runs.
 */
#include "PrintQString.h"

#include "Loc.h"
#include "events/responses/HandHistoryResponse.h"
#include "util/LocalizationHelper.h"
#include "view/dialog/handHistory/HandHistoryRules.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include <cmath>
#include <limits>

using namespace felt;
using namespace felt::HandHistoryRules;

namespace {
class HandHistoryRulesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { LocalizationHelper::init(); }
};
} // namespace

TEST_F(HandHistoryRulesTest, TagsCarryTheHandAsA32BitInteger)
{
    // The hand is a double but is printed as a signed 32-bit integer: the fraction is cut, then
    // the value wraps modulo 2^32. So 4294967297, which is 2^32 + 1, gives 1, and 2147483648 is
    // one past the largest int and gives the smallest. NaN and infinity give 0.
    struct Case {
        double hand;
        const char* tag;
    } cases[] = {
        { 100, "HandHistory handNumber: 100" },
        { 100.9, "HandHistory handNumber: 100" },
        { 2147483647.0, "HandHistory handNumber: 2147483647" },
        { 2147483648.0, "HandHistory handNumber: -2147483648" }, // wraps like an integer conversion
        { 4294967297.0, "HandHistory handNumber: 1" },
        { -5, "HandHistory handNumber: -5" },
        { std::nan(""), "HandHistory handNumber: 0" },
        { std::numeric_limits<double>::infinity(), "HandHistory handNumber: 0" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(handHistoryTag(c.hand), QString::fromLatin1(c.tag)) << c.hand;
    EXPECT_EQ(periodTag(1, -1), "HandHistoryForPeriod roomTypeID: 1 roomID: -1");
    EXPECT_EQ(periodTag(2, 77), "HandHistoryForPeriod roomTypeID: 2 roomID: 77");
}

TEST_F(HandHistoryRulesTest, ReplyDecidesTextNumbersAndArrows)
{
    struct Case {
        const char* name;
        bool found;
        double number, next, previous;
        const char* text;
        double wantNumber, wantNext, wantPrevious;
        bool wantNextArrow, wantPreviousArrow;
        QString wantText;
    };
    // A neighbour of 0 means there is no hand on that side, so its arrow is hidden. In the
    // not-found case the reply's 999, 1000, 998 and text are all dropped: the number stays at the
    // 100 set below and both neighbours become 0.
    const Case cases[] = {
        { "middle hand", true, 101, 102, 100, "Hand 101", 101, 102, 100, true, true, "Hand 101" },
        { "first hand of the table", true, 1, 2, 0, "Hand 1", 1, 2, 0, true, false, "Hand 1" },
        { "latest finished hand", true, 205, 0, 204, "Hand 205", 205, 0, 204, false, true, "Hand 205" },
        { "hand still being played", true, 206, 0, 205, "", 206, 0, 205, false, true, Loc("HandNotFinished") },
        { "not found keeps the hand stepped from", false, 999, 1000, 998, "ignored", 100, 0, 0, false, false,
            Loc("HandHistoryCouldNotLoad") },
        { "NaN neighbours show no arrows", true, 7, std::nan(""), std::nan(""), "x", 7, std::nan(""), std::nan(""),
            false, false, "x" },
    };
    for (const Case& c : cases) {
        HandState before;
        before.handNumber = 100;
        before.handNumberNext = 101;
        before.handNumberPrevious = 99;
        // Both arrows start visible, so a case that expects false proves applyReply switched the
        // arrow off rather than left it alone.
        before.nextButtonVisibility = before.previousButtonVisibility = true;
        HandHistoryResponse r(1, -1, 5, c.found, c.number, c.next, c.previous, QString::fromUtf8(c.text));
        const HandState s = applyReply(before, r);
        EXPECT_EQ(s.handNumber, c.wantNumber) << c.name;
        // NaN is unequal to itself, so EXPECT_EQ would fail even when the value was passed through
        // correctly.
        if (std::isnan(c.wantNext))
            EXPECT_TRUE(std::isnan(s.handNumberNext)) << c.name;
        else
            EXPECT_EQ(s.handNumberNext, c.wantNext) << c.name;
        if (std::isnan(c.wantPrevious))
            EXPECT_TRUE(std::isnan(s.handNumberPrevious)) << c.name;
        else
            EXPECT_EQ(s.handNumberPrevious, c.wantPrevious) << c.name;
        EXPECT_EQ(s.nextButtonVisibility, c.wantNextArrow) << c.name;
        EXPECT_EQ(s.previousButtonVisibility, c.wantPreviousArrow) << c.name;
        EXPECT_EQ(s.handHistoryText, c.wantText) << c.name;
    }
}

TEST_F(HandHistoryRulesTest, PeriodRangeInWholeSecondsAndRejectsBadRanges)
{
    const Qt::TimeSpec utc = Qt::UTC;
    // The 750 and 999 milliseconds tell cutting from rounding: rounding would move both ends up by
    // a second.
    const QDateTime a(QDate(2026, 3, 1), QTime(10, 0, 0, 750), utc);
    const QDateTime b(QDate(2026, 3, 8), QTime(23, 59, 59, 999), utc);
    const QDateTime epoch(QDate(1970, 1, 1), QTime(0, 0, 0, 400), utc);
    const QDateTime none;

    auto r = periodRange(a, b);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->first, double(a.toSecsSinceEpoch())); // milliseconds dropped
    EXPECT_EQ(r->second, double(b.toSecsSinceEpoch()));
    EXPECT_EQ(std::fmod(r->first, 1.0), 0.0);

    // Equal ends are a valid range of zero length; only an end before the start is refused for its
    // order.
    auto same = periodRange(a, a);
    ASSERT_TRUE(same);
    EXPECT_EQ(same->first, same->second);

    EXPECT_FALSE(periodRange(b, a)); // end before start
    EXPECT_FALSE(periodRange(none, b));
    EXPECT_FALSE(periodRange(a, none));
    EXPECT_FALSE(periodRange(epoch, b)); // the very start of 1970 counts as no date
    EXPECT_EQ(loadedString(0), Loc("Loaded") + ": 0");
    EXPECT_EQ(loadedString(12), Loc("Loaded") + ": 12");
}
