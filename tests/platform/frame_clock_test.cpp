/*
 * Checks when FrameClock runs delayed calls, repeating calls and frame handlers, and how
 * AppLifecycle's active state pauses them. Both are shared instances, so the fixture switches the
 * clock to manual, resets it and makes the app active before each test; time then moves only
 * through advance() and advanceFrames(). One test leaves manual mode to measure the clock on the
 * real event loop.
 */
#include "platform/AppLifecycle.h"
#include "platform/FrameClock.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>
#include <functional>
#include <memory>
#include <vector>

using felt::AppLifecycle;
using felt::FrameClock;

namespace {
class FrameClockTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        clock = FrameClock::instance();
        clock->setManual(true);
        clock->reset();
        AppLifecycle::instance()->simulateActivate();
    }
    void TearDown() override
    {
        // Scheduled calls capture locals of the test by reference, so none may stay behind to run
        // in a later test.
        clock->reset();
        AppLifecycle::instance()->simulateActivate();
    }
    FrameClock* clock = nullptr;
};
} // namespace

TEST_F(FrameClockTest, DelayedCallNeverRunsInTheFrameThatScheduledIt)
{
    std::vector<qint64> ranAt;
    // The call is scheduled from inside a running frame, with no wait at all. It still has to come
    // in the next frame, or a call that schedules itself again could keep one frame going forever.
    clock->addFrameHandler([&](double) {
        if (ranAt.empty() && clock->frameCount() > 0)
            clock->delayedCall(0, [&] { ranAt.push_back(clock->frameCount()); });
    });
    clock->advance(0.016);
    const qint64 scheduledIn = clock->frameCount();
    clock->advance(0.016);
    ASSERT_EQ(ranAt.size(), 1u);
    EXPECT_EQ(ranAt[0], scheduledIn + 1);
}

TEST_F(FrameClockTest, DelayedCallRunsOnceAfterItsWait)
{
    int calls = 0;
    clock->delayedCall(0.5, [&] { ++calls; });
    // Four frames reach 0.4 s, short of the wait; the fifth makes it 0.5 s and the call is due.
    clock->advanceFrames(4, 0.1);
    EXPECT_EQ(calls, 0);
    clock->advance(0.1);
    EXPECT_EQ(calls, 1);
    clock->advanceFrames(10, 0.1);
    EXPECT_EQ(calls, 1);
}

TEST_F(FrameClockTest, RepeatingCallTicksEveryIntervalUntilCancelled)
{
    int calls = 0;
    const int id = clock->repeatingCall(1.0, [&] { ++calls; });
    // 3.5 s hold ticks at 1, 2 and 3 s. Stopping half way to the next keeps rounding of the 0.1
    // steps out of the result.
    clock->advanceFrames(35, 0.1);
    EXPECT_EQ(calls, 3);
    clock->cancel(id);
    // Two more seconds would have brought ticks at 4 and 5 s.
    clock->advanceFrames(20, 0.1);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(clock->isScheduled(id));
}

TEST_F(FrameClockTest, PausesInTheBackgroundAndResumesWhereItWas)
{
    int calls = 0;
    clock->delayedCall(1.0, [&] { ++calls; });
    clock->advance(0.6);
    AppLifecycle::instance()->simulateDeactivate();
    EXPECT_TRUE(clock->isPaused());
    // These ten seconds must not count. After resuming, 0.6 + 0.3 leaves the call 0.1 s short, and
    // the last step completes its wait.
    clock->advanceFrames(10, 1.0);
    EXPECT_EQ(calls, 0);
    AppLifecycle::instance()->simulateActivate();
    clock->advance(0.3);
    EXPECT_EQ(calls, 0);
    clock->advance(0.1);
    EXPECT_EQ(calls, 1);
}

TEST_F(FrameClockTest, CallsOfADestroyedContextAreDropped)
{
    int calls = 0;
    auto ctx = std::make_unique<QObject>();
    clock->delayedCall(0.1, [&] { ++calls; }, ctx.get());
    clock->repeatingCall(0.1, [&] { ++calls; }, ctx.get());
    clock->addFrameHandler([&](double) { ++calls; }, ctx.get());
    // The context goes before the first frame, so not one of the three may run, whichever way it
    // was registered.
    ctx.reset();
    clock->advanceFrames(5, 0.1);
    EXPECT_EQ(calls, 0);
}

// On the real clock, without a frame handler, the clock sleeps until a call is
// due rather than waking every frame; a frame handler brings every frame back.
TEST_F(FrameClockTest, RealClockSleepsUntilTheNextCallWhileNoFrameHandlerIsHeld)
{
    clock->setManual(false);
    // Turns the event loop until the condition holds, but gives up after 5 seconds so that a call
    // that never comes fails the test.
    const auto spin = [](const std::function<bool()>& done) {
        QElapsedTimer wall;
        wall.start();
        while (!done() && wall.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    };
    bool ran = false;
    QElapsedTimer wall;
    wall.start();
    const qint64 before = clock->frameCount();
    clock->delayedCall(0.3, [&] { ran = true; });
    spin([&] { return ran; });
    EXPECT_TRUE(ran);
    // The bound is 10 ms below the wait, to allow for timer rounding.
    EXPECT_GE(wall.elapsed(), 290) << "not before it is due";
    // At 60 frames a second, 0.3 s would take about 18 frames; three or fewer shows that the clock
    // slept.
    EXPECT_LE(clock->frameCount() - before, 3) << "a wake for the call, not one a frame";

    int frames = 0;
    clock->addFrameHandler([&](double) { ++frames; });
    spin([&] { return frames >= 5; });
    EXPECT_GE(frames, 5);
    // The frame handler refers to a local counter, so it is dropped before the test returns.
    clock->reset();
    clock->setManual(true);
}

TEST(AppLifecycleTest, DesktopIgnoresPlatformStateButTestHooksPlayTheMobileRoad)
{
    AppLifecycle* life = AppLifecycle::instance();
    ASSERT_TRUE(life->isDesktop());
    int deactivations = 0;
    // The lifecycle object outlives this test and the lambda refers to a local, hence the
    // disconnect at the end.
    auto c = QObject::connect(life, &AppLifecycle::deactivated, [&] { ++deactivations; });
    life->platformStateChanged(false);
    EXPECT_TRUE(life->isActive());
    life->simulateDeactivate();
    EXPECT_FALSE(life->isActive());
    life->simulateActivate();
    EXPECT_TRUE(life->isActive());
    life->setDesktop(false);
    life->platformStateChanged(false);
    EXPECT_FALSE(life->isActive());
    // Made active again before desktop mode returns, since a desktop would ignore this report and
    // stay inactive.
    life->platformStateChanged(true);
    life->setDesktop(true);
    // One from simulateDeactivate() and one from the platform report outside desktop mode; the
    // ignored first report adds none.
    EXPECT_EQ(deactivations, 2);
    QObject::disconnect(c);
}
