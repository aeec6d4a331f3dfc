/*
 * Checks the widget helpers that need no QML scene. Plain value rules run from tables of input and
 * expected result. Whatever moves with time runs on the shared FrameClock, which the fixture puts
 * in manual mode, so a test advances the frames itself and then reads the widget. The clocks of
 * EnterFilter and DateTimeCounterWidget and the rate in FPSUtil are shared by the whole process
 * too, so a test sets them before it relies on them.
 */
#include "Loc.h"
#include "customBootstrap/FPSUtil.h"
#include "platform/FrameClock.h"
#include "view/helpers/avatar/AvatarPolicy.h"
#include "view/helpers/labels/DateTimeCounterWidget.h"
#include "view/helpers/labels/Formats.h"
#include "view/helpers/labels/TickerLabel.h"
#include "view/helpers/loading/animations/RectLoadingAnimation.h"
#include "view/helpers/screenManager/ScreenConfigGroupNames.h"
#include "view/helpers/textInput/AmountRule.h"
#include "view/helpers/textInput/EnterFilter.h"
#include "view/helpers/tween/TweenChainHelper.h"
#include "view/helpers/validation/ValidateHelper.h"

#include <gtest/gtest.h>

#include "PrintQString.h"

#include <QDateTime>
#include <cmath>

using namespace felt;

namespace {
// Gives each test a frame clock that moves only when the test advances it. The clock is one shared
// instance, hence the reset on both sides.
class ManualClock : public ::testing::Test {
protected:
    void SetUp() override
    {
        FrameClock::instance()->setManual(true);
        FrameClock::instance()->reset();
        FPSUtil::reset();
    }
    void TearDown() override
    {
        FrameClock::instance()->reset();
        EnterFilter::setClock({});
        // The counter test's lambda reads a local variable by reference; taking it out here keeps
        // later ticks from reading a variable that is gone.
        DateTimeCounterWidget::setClock({});
    }
    FrameClock* clock() { return FrameClock::instance(); }
};
} // namespace

// An amount field takes the digits and every sign a shown language writes an
// amount with; it changes nothing typed (the reader refuses what is no figure).
TEST(AmountRuleTest, TakesTheSignsOfEveryShownLanguageAndNothingElse)
{
    const QRegularExpression allowed = AmountRule::allowed();
    for (const QString& typed : { QStringLiteral("1 2.5"), QStringLiteral("25,5"), QStringLiteral("1.234,50"),
             QStringLiteral("1\u202F234\u00A0567,5"), QStringLiteral("12.345"), QString() })
        EXPECT_TRUE(allowed.match(typed).hasMatch()) << typed.toStdString();
    // hasMatch() also finds a match inside a text, so these fail only because the pattern covers
    // the whole of it: -5 and 5a both hold an allowed 5.
    for (const char* typed : { "-5", "5a", "1e3", "+2", "0x10" })
        EXPECT_FALSE(allowed.match(QString::fromLatin1(typed)).hasMatch()) << typed;
}

TEST(EnterFilterTest, RepeatsWithinTheWindowAreIgnoredOnAMonotonicClock)
{
    qint64 now = 0;
    EnterFilter::setClock([&] { return now; });
    struct Case {
        int windowMs;
        std::vector<qint64> presses;
        int accepted;
    };
    // Together the rows bound each window: text presses 1000 ms apart merge and 2000 ms apart
    // don't. In the 0, 1500, 2100 row the last press is measured from 0 and accepted; measured
    // from the ignored 1500 it would be refused.
    const Case cases[] = {
        {EnterFilter::TEXT_WINDOW_MS, {10000, 10400}, 1},
        {EnterFilter::TEXT_WINDOW_MS, {10000, 11000}, 1},
        {EnterFilter::TEXT_WINDOW_MS, {10000, 12000}, 2},
        // A minute later is never lost.
        {EnterFilter::TEXT_WINDOW_MS, {10000, 70000}, 2},
        // An ignored press does not move the window.
        {EnterFilter::TEXT_WINDOW_MS, {0, 1500, 2100}, 2},
        {EnterFilter::MONEY_WINDOW_MS, {10000, 10500}, 1},
        {EnterFilter::MONEY_WINDOW_MS, {10000, 11000}, 2},
        {EnterFilter::MONEY_WINDOW_MS, {10000, 70000}, 2},
    };
    for (const Case& c : cases) {
        EnterFilter f;
        f.setWindowMs(c.windowMs);
        int accepted = 0;
        for (qint64 t : c.presses) {
            now = t;
            accepted += f.accept() ? 1 : 0;
        }
        EXPECT_EQ(accepted, c.accepted) << c.windowMs << " " << c.presses.size();
    }
}

TEST(ValidateHelperTest, NumbersAreReadStrictlyFromTheWholeText)
{
    // Blank text reads as 0 and outer spaces are dropped, but trailing letters, exponents, hex and
    // inner spaces make the whole text NaN: 50abc is not read as 50.
    const struct {
        const char* text;
        double value; // NaN for "not a number"
    } cases[] = {
        {"", 0}, {"   ", 0}, {" 12 ", 12}, {"12.5", 12.5}, {".5", 0.5}, {"5.", 5}, {"-3", -3},
        {"nan", NAN}, {"inf", NAN}, {"0x10", NAN}, {"1.2.3", NAN}, {"50abc", NAN}, {".", NAN},
        {"1e5", NAN}, {"1 000", NAN}, {"+", NAN},
    };
    for (const auto& c : cases) {
        const double v = ValidateHelper::toNumber(QString::fromLatin1(c.text));
        if (std::isnan(c.value))
            EXPECT_TRUE(std::isnan(v)) << c.text;
        else
            EXPECT_DOUBLE_EQ(v, c.value) << c.text;
    }
}

TEST(ValidateHelperTest, RangesCompareWholeHundredths)
{
    // 0.1 + 0.2 is slightly above 0.3 as a double; both come to 30 hundredths, so the value is in
    // range.
    EXPECT_TRUE(ValidateHelper::inRange(0.1 + 0.2, 0, 0.3));
    EXPECT_TRUE(ValidateHelper::inRange(10, 10, 20));
    EXPECT_TRUE(ValidateHelper::inRange(20, 10, 20));
    EXPECT_FALSE(ValidateHelper::inRange(20.01, 10, 20));
    EXPECT_FALSE(ValidateHelper::inRange(9.99, 10, 20));
    EXPECT_FALSE(ValidateHelper::inRange(NAN, 0, 1));
    EXPECT_FALSE(ValidateHelper::inRange(1, NAN, NAN));
    EXPECT_TRUE(ValidateHelper::inRange(0, 0, 100)); // an empty field reads 0
    EXPECT_FALSE(ValidateHelper::inRange(0, 1, 100));
}

TEST(FormatsTest, MoneyAndDurations)
{
    const struct {
        double amount;
        const char* text;
    } money[] = {{0, "0"}, {1000, "1,000"}, {0.5, "0.50"}, {1234.567, "1,234.57"}, {1234.5, "1,234.50"},
        {-1234, "-1,234"}, {2500, "2,500"}, {1234567, "1,234,567"}};
    for (const auto& m : money)
        EXPECT_EQ(Formats::chips(m.amount, true), QString::fromLatin1(m.text)) << m.amount;
    // 90500 ms is 1 min 30.5 s, and the half second is cut. The text starts with a space when
    // minutes lead, but not when days do.
    EXPECT_EQ(Formats::duration(90500), " 1 " + Loc("min") + " 30 " + Loc("secs"));
    EXPECT_EQ(Formats::duration(999), QString());
    EXPECT_EQ(Formats::duration(-5000), QString());
    // Parts that are zero are left out, here the minutes, and a count of 1 takes the singular.
    EXPECT_EQ(Formats::duration(86400000.0 + 3600000 + 1000), "1 " + Loc("day") + " 1 " + Loc("hr") + " 1 " + Loc("sec"));
    EXPECT_EQ(Formats::dateText(QDateTime(QDate(2025, 3, 5), QTime(10, 0))), QStringLiteral("Wed Mar 5 2025"));
}

TEST_F(ManualClock, TickerCountsUpInThirtySixStepsAtSixtyFps)
{
    TickerLabel t;
    t.setPostString("Gold");
    t.setAmount(0);
    EXPECT_EQ(t.text(), QStringLiteral("0 Gold"));
    t.add(0);
    EXPECT_EQ(t.targetAmount(), 0);
    t.add(1);
    // Counts changes of the text, not frames, since a frame may pass without a step. The cap of
    // 400 frames ends the loop if the target isn't reached.
    int steps = 0;
    QString last = t.text();
    for (int frame = 0; frame < 400 && t.shownAmount() < 1; ++frame) {
        clock()->advance(1.0 / 60);
        if (t.text() != last) {
            ++steps;
            last = t.text();
        }
    }
    EXPECT_EQ(steps, 36);
    // Compared exactly: the last step must land on the target itself, not on a sum of 36 rounded
    // fractions.
    EXPECT_EQ(t.shownAmount(), 1.0);
    EXPECT_EQ(t.text(), QStringLiteral("1 Gold"));
    t.reset();
    EXPECT_TRUE(t.text().isEmpty());
}

TEST_F(ManualClock, TickerUsesTheMinimumRateAndNeverDividesByZero)
{
    TickerLabel t;
    t.add(0.05);
    EXPECT_DOUBLE_EQ(t.rate(), 0.01);
    clock()->advanceFrames(25, 1.0 / 60);
    EXPECT_DOUBLE_EQ(t.shownAmount(), 0.05);

    // The first frame measures 0 fps: still a finite step, no NaN.
    FPSUtil::onEnterFrame(0.016);
    FPSUtil::onEnterFrame(0);
    EXPECT_EQ(FPSUtil::FPS, 0);
    TickerLabel u;
    u.add(10);
    EXPECT_TRUE(std::isfinite(u.rate()));
    clock()->advanceFrames(5, 1.0 / 60);
    EXPECT_FALSE(u.text().contains("nan", Qt::CaseInsensitive));
    EXPECT_EQ(u.text(), QStringLiteral("10 "));
}

TEST(FPSUtilTest, RateOfTheLastFrame)
{
    FPSUtil::reset();
    EXPECT_EQ(FPSUtil::FPS, 60);
    FPSUtil::onEnterFrame(0.02);
    EXPECT_DOUBLE_EQ(FPSUtil::FPS, 50);
    FPSUtil::onEnterFrame(0.04);
    // 1 / 0.04 is 25, so the last frame alone counts; an average with the 0.02 frame would give
    // about 33.
    EXPECT_DOUBLE_EQ(FPSUtil::FPS, 25);
    FPSUtil::reset();
}

TEST_F(ManualClock, CounterTicksOncePerSecondAndKeepsOneTickAfterASecondSetup)
{
    qint64 now = 1'000'000;
    DateTimeCounterWidget::setClock([&] { return now; });
    DateTimeCounterWidget w;
    w.setup(double(now) + 90500);
    EXPECT_EQ(w.text(), " 1 " + Loc("min") + " 30 " + Loc("secs"));
    w.setup(double(now) + 90500);
    int changes = 0;
    QObject::connect(&w, &DateTimeCounterWidget::textChanged, [&] { ++changes; });
    // Two clocks move: the frame clock triggers the tick, and the tick works out the time left
    // from now. 90500 - 1000 leaves 89500 ms, shown as 1 min 29 secs.
    now += 1000;
    clock()->advance(1.0);
    EXPECT_EQ(w.text(), " 1 " + Loc("min") + " 29 " + Loc("secs"));
    EXPECT_EQ(changes, 1);
    now += 100000;
    clock()->advance(1.0);
    EXPECT_EQ(w.text(), QString());
    EXPECT_NE(w.tweenID(), -1);
}

TEST_F(ManualClock, ClockAdvancesOneSecondPerSecondAfterTwoSetups)
{
    DateTimeWidget w;
    w.setup(0);
    w.setup(0);
    // Setup ticks once straight away, so 0 reads 1000, and the second setup starts again from 0.
    // Three seconds then give 4000; a tick left from the first setup would make it 7000.
    EXPECT_EQ(w.startDateTime(), 1000);
    clock()->advanceFrames(3, 1.0);
    EXPECT_EQ(w.startDateTime(), 4000);
    EXPECT_TRUE(w.text().contains("GMT"));
}

TEST_F(ManualClock, TweenChainTimingFollowsEachStepsWait)
{
    std::vector<double> ranAt;
    const double start = clock()->time();
    {
        // The chain object dies at the end of this block, before the clock moves, so its pending
        // steps must outlive it.
        TweenChainHelper chain;
        chain.addFunction([&] { ranAt.push_back(clock()->time()); }, 0.2)
            .addPause(0.25)
            .addFunction([&] { ranAt.push_back(clock()->time()); }, 0);
        chain.play();
    } // nobody refers to the chain any more
    // play() runs the first step at once, without a frame. The second comes after the first one's
    // wait of 0.2 plus the pause of 0.25, hence 0.45.
    ASSERT_EQ(ranAt.size(), 1u);
    EXPECT_EQ(ranAt[0], start);
    clock()->advanceFrames(100, 0.01);
    ASSERT_EQ(ranAt.size(), 2u);
    EXPECT_NEAR(ranAt[1] - start, 0.45, 1e-9);
}

TEST_F(ManualClock, TweenChainOfZeroWaitsRunsOneStepPerFrame)
{
    std::vector<qint64> frames;
    TweenChainHelper chain;
    for (int i = 0; i < 3; ++i)
        chain.addFunction([&] { frames.push_back(clock()->frameCount()); }, 0);
    const qint64 start = clock()->frameCount();
    chain.play();
    clock()->advanceFrames(5, 0.016);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0], start);
    // A step with no wait still hands over to the next frame instead of running the next step in
    // the same one.
    EXPECT_EQ(frames[1], start + 1);
    EXPECT_EQ(frames[2], start + 2);
    chain.play(); // ended: nothing more
    clock()->advanceFrames(3, 0.016);
    EXPECT_EQ(frames.size(), 3u);
    TweenChainHelper empty;
    empty.play();
    EXPECT_EQ(empty.pending(), 0u);
}

TEST_F(ManualClock, LoadingBarAlternatesSlowAndFastPasses)
{
    RectLoadingAnimation bar;
    bar.setBarWidth(300);
    EXPECT_EQ(bar.blockWidth(), 180);
    EXPECT_EQ(bar.blockX(), -180);
    // Advances until the speed changes, which marks the end of a pass, so each call has to start
    // where the last one stopped.
    const auto passTime = [&] {
        const double speed = bar.currentSpeed();
        double t = 0;
        while (bar.currentSpeed() == speed && t < 10) {
            clock()->advance(0.01);
            t += 0.01;
        }
        return t;
    };
    // The block steps 30 times a second: a pass ends at the first step past its time.
    const double step = RectLoadingAnimation::STEP_SECONDS + 0.011;
    EXPECT_NEAR(passTime(), 2.4, step);
    EXPECT_NEAR(passTime(), 1.2, step);
    EXPECT_NEAR(passTime(), 2.4, step);
}

TEST(AvatarPolicyTest, OnlyHttpsOrLoopbackHttpIsLoaded)
{
    // Plain http is accepted for loopback hosts alone, the case of the scheme doesn't matter, and
    // https without a host is refused.
    const struct {
        const char* address;
        bool loadable;
    } cases[] = {
        {"https://cdn.example.org/a.png", true}, {"HTTPS://cdn.example.org/a.png", true},
        {"http://127.0.0.1:8080/a.png", true}, {"http://localhost/a.png", true}, {"http://[::1]/a.png", true},
        {"http://cdn.example.org/a.png", false}, {"file:///etc/passwd", false}, {"qrc:/x.png", false},
        {"image://provider/x", false}, {"", false}, {"https:///nohost.png", false}, {"/relative.png", false},
        {"javascript:alert(1)", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AvatarPolicy::isLoadable(QString::fromLatin1(c.address)), c.loadable) << c.address;
}

TEST(ScreenConfigGroupNamesTest, RoomTypesMapToGroupsAndUnknownOnesToNoGroup)
{
    EXPECT_EQ(ScreenConfigGroupNames::getRoomTypeID(1), QStringLiteral("PUBLIC_LOBBY"));
    EXPECT_EQ(ScreenConfigGroupNames::getRoomTypeID(2), QStringLiteral("PRIVATE_ROOMS"));
    EXPECT_EQ(ScreenConfigGroupNames::getRoomTypeID(3), QStringLiteral("LEAGUES"));
    for (int bad : {0, 4, -1, 1 << 30})
        EXPECT_TRUE(ScreenConfigGroupNames::getRoomTypeID(bad).isEmpty()) << bad;
}
