// The seat panel's states, texts, badge fades and turn bar on the manual frame clock.
#include "models/SeatModel.h"
#include "platform/FrameClock.h"
#include "util/LocalizationHelper.h"
#include "view/table/seat/Seat.h"

#include <gtest/gtest.h>

using namespace felt;

namespace {

// Drives one seat without any QML: a test sets the seat's state, moves the shared frame clock by
// hand and reads back what the view would show. No real time passes, so fades and the turn bar can
// be checked at exact moments.
class SeatPanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A static local, so the texts are loaded once per process, before the first test that
        // compares them.
        static const bool loaded = [] { LocalizationHelper::init(); return true; }();
        Q_UNUSED(loaded);
        clock()->setManual(true);
        // The clock is shared by all tests here, so each one starts it afresh.
        clock()->reset();
        // Until this call a setup is only held back, as SetupBeforeBuildWaits shows.
        seat.markBuilt();
    }
    static FrameClock* clock() { return FrameClock::instance(); }
    // Advances whole frames, rounding up: 0.125 s is 8 frames of 1/64 s, while 0.7 s takes 45 and
    // so lasts 0.703125 s. 1/64 is exact in binary, so the sums do not drift, and the 1e-9 keeps
    // rounding from adding a frame.
    static void run(double seconds, double frame = 1.0 / 64)
    {
        for (double t = 0; t < seconds - 1e-9; t += frame)
            clock()->advance(frame);
    }
    // Puts a player in the seat with left orientation and 4 as the divisor for the badge times.
    // The badge tests' numbers rest on that 4.
    void seated(bool sittingIn = true, const QString& nick = "Alice", double money = 100)
    {
        seat.setup(true, false, sittingIn, nick, money, std::optional<QString>(), true, 4);
    }
    Seat seat;
};

TEST_F(SeatPanel, StatesFromSetup)
{
    struct Case {
        bool seated, join, sittingIn;
        const char* state;
        bool panel, player, money, sittingOut, join_;
    };
    // The rows run in order on one seat, so each setup must also clear what the row before it
    // showed. With nobody seated the sittingIn flag has no effect, and a player sitting out has
    // the money replaced by the notice.
    const Case cases[] = {
        {false, false, true, "emptySeat", false, false, false, false, false},
        {false, true, true, "emptySeatWithJoinButton", true, false, false, false, true},
        {true, true, true, "sittingIn", true, true, true, false, false},
        {true, false, false, "sittingOut", true, true, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        seat.setup(c.seated, c.join, c.sittingIn, "Bob", 5, std::optional<QString>(), true, 4);
        EXPECT_EQ(seat.getCurrentState(), c.state);
        EXPECT_EQ(seat.showPanel(), c.panel);
        EXPECT_EQ(seat.showPlayer(), c.player);
        EXPECT_EQ(seat.showMoney(), c.money);
        EXPECT_EQ(seat.showSittingOut(), c.sittingOut);
        EXPECT_EQ(seat.showJoinButton(), c.join_);
        EXPECT_FALSE(seat.showTrough());
    }
}

TEST_F(SeatPanel, NicknameSizeAndMoneyText)
{
    seated(true, "twelve_chars");
    // Twelve characters is the longest name in the large size; the thirteenth brings it down to
    // 12.
    EXPECT_EQ(seat.nicknameSize(), 15);
    seated(true, "thirteen_char");
    EXPECT_EQ(seat.nicknameSize(), 12);
    // Whole amounts have no decimals, others have two, and thousands are grouped.
    const std::pair<double, const char*> money[] = {{0, "0"}, {999.5, "999.50"}, {1000, "1,000"}, {10000, "10,000"}};
    for (auto [m, text] : money) {
        seated(true, "A", m);
        EXPECT_EQ(seat.moneyText(), text);
    }
}

TEST_F(SeatPanel, SetupBeforeBuildWaits)
{
    Seat fresh;
    fresh.setup(true, false, true, "Early", 10, std::optional<QString>(), false, 4);
    EXPECT_EQ(fresh.getCurrentState(), "emptySeat");
    EXPECT_FALSE(fresh.showPanel());
    // Applies the setup held back above, orientation included.
    fresh.markBuilt();
    EXPECT_EQ(fresh.getCurrentState(), "sittingIn");
    EXPECT_EQ(fresh.nickname(), "Early");
    EXPECT_FALSE(fresh.leftOrientation());
}

TEST_F(SeatPanel, BadgeFadesInHoldsAndHides)
{
    seated();
    seat.setAction(SeatModel::action_FOLD);
    EXPECT_EQ(seat.badgeText(), "Fold");
    EXPECT_TRUE(seat.partVisible(Seat::Red));
    EXPECT_TRUE(seat.partVisible(Seat::Label));
    EXPECT_FALSE(seat.partVisible(Seat::Green));
    // Divisor 4: in over 0.125 s, out from 0.5 s, transparent at 0.625, hidden 0.025 later.
    run(0.125);
    EXPECT_NEAR(seat.partAlpha(Seat::Red), 1, 1e-9);
    run(0.375);
    EXPECT_NEAR(seat.partAlpha(Seat::Label), 1, 1e-9);
    // Now at 0.5625 s, halfway through the fade-out that runs from 0.5 to 0.625 s.
    run(0.0625);
    EXPECT_NEAR(seat.partAlpha(Seat::Red), 0.5, 1e-9);
    run(0.0625);
    EXPECT_NEAR(seat.partAlpha(Seat::Red), 0, 1e-9);
    EXPECT_TRUE(seat.partVisible(Seat::Red));
    // Two frames are needed: one ends at 0.640625 s, just short of the 0.65 s at which the parts
    // hide, and two end at 0.65625 s.
    run(0.03125);
    EXPECT_FALSE(seat.partVisible(Seat::Red));
    EXPECT_FALSE(seat.partVisible(Seat::Label));
}

TEST_F(SeatPanel, SecondBadgeRestartsAndNoneClearsTheText)
{
    seated();
    seat.setAction(SeatModel::action_FOLD);
    run(0.1875);
    // The first badge is in its hold at full alpha; the same action again must start over from 0.
    // Without the restart it would be gone by the check 0.5 s later.
    seat.setAction(SeatModel::action_FOLD);
    EXPECT_EQ(seat.partAlpha(Seat::Red), 0);
    run(0.5);
    EXPECT_NEAR(seat.partAlpha(Seat::Red), 1, 1e-9);
    EXPECT_NEAR(seat.partAlpha(Seat::Label), 1, 1e-9);
    // A call badge over the fold: the red panel runs its own fade to the end.
    seat.setAction(SeatModel::action_CALL);
    EXPECT_TRUE(seat.partVisible(Seat::Blue));
    // Clears the text at once but leaves the panel to finish its fade.
    seat.setAction(SeatModel::action_NONE);
    EXPECT_EQ(seat.badgeText(), "");
    EXPECT_TRUE(seat.partVisible(Seat::Blue));
    run(0.7);
    EXPECT_FALSE(seat.partVisible(Seat::Blue));
    EXPECT_FALSE(seat.partVisible(Seat::Red));
}

TEST_F(SeatPanel, BadgeTextsAndPanels)
{
    seated();
    const std::tuple<int, const char*, Seat::Part> cases[] = {
        {SeatModel::action_CHECK, "Check", Seat::Purple}, {SeatModel::action_CALL, "Call", Seat::Blue},
        {SeatModel::action_BET, "Bet", Seat::Green}, {SeatModel::action_RAISE, "Raise", Seat::Green},
        {SeatModel::action_ALLIN, "All-In", Seat::Green}, {SeatModel::action_POST_BB, "Post BB", Seat::Yellow},
        {SeatModel::action_POST_SB, "Post SB", Seat::Yellow}, {SeatModel::action_ANTE, "Ante", Seat::Yellow},
        {SeatModel::action_TIMEBANK, "Time", Seat::Yellow}};
    for (auto [id, text, part] : cases) {
        seat.setAction(id);
        EXPECT_EQ(seat.badgeText(), text);
        EXPECT_TRUE(seat.partVisible(part)) << id;
        // Lets the badge run out before the next case. Bet, Raise and All-In share the green
        // panel, so one still showing would let the next check pass by itself.
        run(1);
    }
}

TEST_F(SeatPanel, TurnBarTicksInRealTime)
{
    seated();
    seat.setProgressTimer(10, true);
    EXPECT_EQ(seat.getCurrentState(), "sittingInWithTimer");
    EXPECT_TRUE(seat.showTrough());
    EXPECT_TRUE(seat.barGreenVisible());
    EXPECT_FALSE(seat.barRedVisible());
    EXPECT_EQ(seat.barWidth(), 109);
    run(5);
    // Half of the 10 s is gone, and so is half of the full width of 109.
    EXPECT_NEAR(seat.barWidth(), 54.5, 1e-9);
    // 79 frames of 0.0625 s bring the total to 9.9375 s, the last frame before the end; the single
    // frame after it reaches 10 s and ends the timer.
    run(4.9375 - 1e-6, 0.0625);
    EXPECT_EQ(seat.getCurrentState(), "sittingInWithTimer");
    run(0.0625, 0.0625);
    EXPECT_EQ(seat.getCurrentState(), "sittingIn");
    EXPECT_FALSE(seat.isTimerRunning());
}

TEST_F(SeatPanel, ZeroSecondsStopsTheBarWhereItIs)
{
    seated();
    seat.setProgressTimer(4, false);
    EXPECT_TRUE(seat.barRedVisible());
    run(1, 0.0625);
    const double width = seat.barWidth();
    // Zero freezes the bar but keeps the timer state, and the colour passed along is ignored: the
    // bar stays red despite the true.
    seat.setProgressTimer(0, true);
    run(1, 0.0625);
    EXPECT_EQ(seat.barWidth(), width);
    EXPECT_TRUE(seat.barRedVisible());
    EXPECT_EQ(seat.getCurrentState(), "sittingInWithTimer");
    // A new call restarts full, in the colour of the new call.
    seat.setProgressTimer(8, true);
    EXPECT_EQ(seat.barWidth(), 109);
    EXPECT_TRUE(seat.barGreenVisible());
}

TEST_F(SeatPanel, AvatarLoadsOnceAndFallsBackToDefault)
{
    seat.avatar_updated(std::nullopt);
    seat.avatar_updated(std::nullopt);
    EXPECT_EQ(seat.storedAvatar(), "defaultAvatar");
    // With the default avatar there is no picture address: an empty value and one holding nullptr
    // both count.
    EXPECT_TRUE(seat.avatarValue().isNull() || seat.avatarValue().metaType().id() == QMetaType::Nullptr);
    seat.avatar_updated(QString("https://example.org/a.png"));
    seat.avatar_updated(QString("https://example.org/a.png"));
    // Neither the repeated address nor the two calls without one add a load.
    EXPECT_EQ(seat.avatarLoads(), 1);
    EXPECT_EQ(seat.avatarValue().toString(), "https://example.org/a.png");
}

TEST_F(SeatPanel, OrientationMovesTheParts)
{
    seated();
    EXPECT_EQ(seat.layoutValues().value("avatarX").toInt(), 0);
    EXPECT_EQ(seat.layoutValues().value("labelDx").toInt(), 26);
    // Turns the seat without a new setup: the avatar moves to the other side and the label's
    // offset changes sign.
    seat.updateOrientation(false);
    EXPECT_EQ(seat.layoutValues().value("avatarX").toInt(), 135);
    EXPECT_EQ(seat.layoutValues().value("labelDx").toInt(), -26);
    EXPECT_EQ(seat.layoutValues().value("purpleY").toInt(), 9);
}

} // namespace
