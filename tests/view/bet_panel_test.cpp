// The bet panel's states, sizing rules and the frames each control sends,
// seen by a scripted game server over loopback TCP.
#include "support/LoopbackClient.h"
#include "constants/GameConstants.h"
#include "constants/Move.h"
#include "controllers/TableController.h"
#include "controllers/TableControllerFactory.h"
#include "events/LobbyEventDispatcher.h"
#include "network/ServerConnection.h"
#include "network/ServerConnectionManager.h"
#include "platform/FrameClock.h"
#include "support/ScriptedGameServer.h"
#include "util/LocalizationHelper.h"
#include "view/helpers/network/NetworkHelper.h"
#include "view/table/misc/BetPanel.h"
#include "view/table/misc/BetPanelNLControls.h"
#include "network/MessageDispatcher.h"

#include <QPointer>
#include <QTest>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cstring>

using namespace felt;
using felt::test::PayloadBuilder;
using felt::test::ScriptedGameServer;

namespace {

constexpr int RING_NL = GameConstants::HOLDEM_NO_LIMIT;
constexpr int TOURNEY_NL = GameConstants::TOURNAMENT_HOLDEM_NO_LIMIT;
constexpr int PLAYER = 7;

// Frames carry their numbers in big-endian order. Neither this nor doubleAt checks the offset
// against the size, so the payload has to reach at least to the end of the field that is read.
qint32 intAt(const QByteArray& p, int offset) { return qFromBigEndian<qint32>(p.constData() + offset); }
double doubleAt(const QByteArray& p, int offset)
{
    // The eight bytes are put into host order as an integer, and memcpy then moves the bit pattern
    // into the double. A numeric conversion or a pointer cast would not do: the first changes the
    // value, the second breaks the aliasing rules.
    const quint64 bits = qFromBigEndian<quint64>(p.constData() + offset);
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

struct Move16 {
    qint32 gameType, tourney, table, player, seat, move;
    double amount;
};
// A move frame is 36 bytes: 4 at the front that are not read here, six 32-bit integers at offsets
// 4 to 24, and the amount as a double at 28.
Move16 readMove(const QByteArray& p)
{
    EXPECT_EQ(p.size(), 36);
    return {intAt(p, 4), intAt(p, 8), intAt(p, 12), intAt(p, 16), intAt(p, 20), intAt(p, 24), doubleAt(p, 28)};
}

// A connected game server with one registered table of each kind under test.
class BetPanelLoopback : public ::testing::Test {
protected:
    void SetUp() override
    {
        static const bool loaded = [] { LocalizationHelper::init(); return true; }();
        Q_UNUSED(loaded);
        // With the manual clock, panel time passes when a test advances frames, so the timer
        // checks do not depend on how fast the machine is.
        FrameClock::instance()->setManual(true);
        FrameClock::instance()->reset();
        TableControllerFactory::clear();
        NetworkHelper::setNetworkErrorOpener([this] { ++networkErrors; });
        // Keeps the answer callback instead of opening a dialog. A test can then reply when it
        // likes, including after the turn has ended.
        BetPanel::setConfirmOpener([this](std::function<void(bool)> answer) {
            confirm = std::move(answer);
            ++confirms;
            return nullptr;
        });
        ASSERT_TRUE(server.listen());
        connection = connectGreeted(server, PLAYER);
        ASSERT_TRUE(connection);
        // Registers table 42 once per game type, under the address key of the server that was just
        // connected. The panel's frames depend on finding such a controller. The tournament alone
        // gets a tournament number, 900; the others use -1.
        for (int type : {RING_NL, TOURNEY_NL, GameConstants::SIT_N_GO__DEALERS_CHOICE____NLH_PLO,
                 GameConstants::FAST_HOLDEM_NO_LIMIT})
            TableControllerFactory::addController(std::make_shared<TableController>(server.addressKey(), 1, -1, type,
                type == TOURNEY_NL ? 900 : -1, 42, 6, 2));
        listener.bindSimple(LobbyEventDispatcher::NOT_HEROS_TURN_ON_TABLE, [this] { ++notHerosTurn; });
        // The record is kept because it is what TearDown needs to unregister the listener.
        record = LobbyEventDispatcher::addGameSpecificListener(&listener, -1, -1, 42);
    }
    // The listener and both openers hold a pointer to this fixture. They are removed here so that
    // a later test cannot call into an object that is gone.
    void TearDown() override
    {
        LobbyEventDispatcher::removeGameSpecificListener(record);
        BetPanel::setConfirmOpener({});
        NetworkHelper::setNetworkErrorOpener({});
        TableControllerFactory::clear();
        ServerConnectionManager::reset();
    }

    // A no-limit ring turn: bet 2..198, raise 4..100.
    void ringTurn(bool canCheck, bool canCall, bool canBet, bool canRaise, double pot = 150, bool nl = true,
        int type = RING_NL, double timeBank = 0)
    {
        // The limits are bet 2 to 198 and raise 4 to 100, with 1.5 to call, 20 seconds and seat 3.
        // Ring amounts travel multiplied by 100, so the tests expect 150 for the call, 200 for the
        // smallest bet and 400 for the smallest raise.
        panel.setup(type, type == TOURNEY_NL ? 900 : -1, 42, nl, nl, 2, 198, 4, 100, 1.5, pot, canCheck, canCall,
            canBet, canRaise, 20, 2, 3, 1, 0.5, timeBank);
    }
    // Waits for the n-th frame of a message id and returns it.
    QByteArray nth(qint32 id, int n)
    {
        // n counts from 0 over the whole test, not from the last action, so a test that sends
        // several frames has to advance it. If the frame does not arrive within five seconds, the
        // check fails and value(n) returns an empty entry instead of reading past the list.
        EXPECT_TRUE(QTest::qWaitFor([&] { return server.messages(id).size() > n; }, 5000)) << id;
        return server.messages(id).value(n).payload;
    }
    // Flushes the client: a later frame proves the earlier ones arrived.
    void flush()
    {
        // A marker frame sent after everything else.
        const int before = int(server.messages(Move::c_chat).size());
        // TCP keeps the order of what is sent, so once the marker has arrived, anything sent
        // before it on this connection has arrived too. That is what lets a test state that a
        // frame was not sent, without waiting for a fixed time.
        MessageDispatcher::chat(connection->nio, PLAYER, 0, 0, 0, QStringLiteral("marker"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return server.messages(Move::c_chat).size() > before; }, 5000));
    }

    ScriptedGameServer server;
    ServerConnection* connection = nullptr;
    BetPanel panel;
    EventListener listener;
    std::shared_ptr<GameSpecificListener> record;
    // Counts the events that tell table 42 the hero's turn is over.
    int notHerosTurn = 0;
    int networkErrors = 0;
    int confirms = 0;
    // Holds the latest answer callback. Another fold question overwrites it, so a test that needs
    // the older one has to copy it first.
    std::function<void(bool)> confirm;
};

TEST_F(BetPanelLoopback, TurnStatesAndTheMoveEachButtonSends)
{
    struct Case {
        const char* name;
        bool canCheck, canCall, canBet, canRaise, nl;
        double pot;
        const char* state;
        void (BetPanel::*button)();
        int move;
        double amount; // on the wire
    };
    // The pot decides between two no-limit betting states. With bets from 2 to 198, a pot of 150
    // fits and so does half of 300, which gives the "extra" state. For a pot of 1000 even the
    // half, 500, is too large, and the plain state is used.
    const Case cases[] = {
        {"call/fold", false, true, false, false, true, 150, "nlCallFold", &BetPanel::callClicked, 1, 150},
        {"check, nothing else", true, false, false, false, true, 150, "nlCallFold", &BetPanel::callClicked, 1, 150},
        {"raise over a call", false, true, false, true, true, 150, "nlRaiseCallFold", &BetPanel::raiseToClicked, 3, 400},
        {"raise or check", true, false, false, true, true, 150, "nlRaiseCheckFold", &BetPanel::checkClicked, 0, 0},
        {"pot fits", true, false, true, false, true, 150, "nlBetCheckFoldextra", &BetPanel::betClicked, 2, 200},
        {"half pot fits", true, false, true, false, true, 300, "nlBetCheckFoldextra", &BetPanel::betClicked, 2, 200},
        {"no pot fits", true, false, true, false, true, 1000, "nlBetCheckFold", &BetPanel::betClicked, 2, 200},
        {"fold facing a bet", false, true, false, false, true, 150, "nlCallFold", &BetPanel::foldClicked, 4, 0},
        {"limit call", false, true, false, false, false, 150, "limitCallFold", &BetPanel::callClicked, 1, 150},
        {"limit raise", false, true, false, true, false, 150, "limitRaiseCallFold", &BetPanel::raiseToClicked, 3, 400},
        {"limit raise/check", true, false, false, true, false, 150, "limitRaiseCheckFold", &BetPanel::raiseToClicked, 3, 400},
        {"limit bet", true, false, true, false, false, 150, "limitBetCheckFold", &BetPanel::betClicked, 2, 200},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ringTurn(c.canCheck, c.canCall, c.canBet, c.canRaise, c.pot, c.nl);
        EXPECT_EQ(panel.currentStateVesk(), c.state);
        (panel.*c.button)();
        // The server's list keeps growing through the loop, so the index moves on with each case.
        const Move16 m = readMove(nth(Move::c_doMove, n++));
        EXPECT_EQ(m.gameType, RING_NL);
        EXPECT_EQ(m.tourney, -1);
        EXPECT_EQ(m.table, 42);
        EXPECT_EQ(m.player, PLAYER);
        EXPECT_EQ(m.seat, 3);
        EXPECT_EQ(m.move, c.move);
        EXPECT_EQ(m.amount, c.amount);
        EXPECT_EQ(panel.currentStateVesk(), "none");
        EXPECT_FALSE(panel.isTimerPending());
    }
    // Each move that was sent announced the end of the turn exactly once.
    EXPECT_EQ(notHerosTurn, n);
}

TEST_F(BetPanelLoopback, StateShowsExactlyItsButtons)
{
    ringTurn(false, true, false, true);
    EXPECT_TRUE(panel.showFold());
    EXPECT_TRUE(panel.showCall());
    EXPECT_TRUE(panel.showRaise());
    EXPECT_FALSE(panel.showCheck());
    EXPECT_FALSE(panel.showBet());
    EXPECT_TRUE(panel.betPanelNLControls()->controlsVisible());
    // The second turn starts without clearing the first, so the call button has to disappear
    // through the state change itself. Limit games hide the slider controls.
    ringTurn(true, false, true, false, 150, false);
    EXPECT_TRUE(panel.showBet());
    EXPECT_TRUE(panel.showCheck());
    EXPECT_FALSE(panel.showCall());
    EXPECT_FALSE(panel.betPanelNLControls()->controlsVisible());
}

TEST_F(BetPanelLoopback, ScalingOfAmounts)
{
    // A ring raise of 12.34 travels as 1234; a tournament raise of 1500 as 1500.
    panel.setup(RING_NL, -1, 42, true, true, 0.02, 50, 0.02, 50, 0, 10, false, true, false, true, 20, 0.02, 3, 0, 0, 0);
    panel.betPanelNLControls()->setSliderValue(12.34);
    EXPECT_EQ(panel.myBet(), 12.34);
    panel.raiseToClicked();
    // The comparison is exact, so 12.34 has to arrive as a whole 1234 with no binary remainder
    // from the multiplication.
    EXPECT_EQ(readMove(nth(Move::c_doMove, 0)).amount, 1234);

    panel.setup(TOURNEY_NL, 900, 42, true, true, 100, 1500, 100, 1500, 50, 300, false, true, false, true, 20, 50, 3,
        0, 0, 0);
    panel.betPanelNLControls()->setSliderValue(1500);
    panel.raiseToClicked();
    const Move16 m = readMove(nth(Move::c_doMove, 1));
    EXPECT_EQ(m.tourney, 900);
    EXPECT_EQ(m.amount, 1500);

    BlindOptions b;
    b.amount = 0.5;
    b.postSB = true;
    panel.setupBlinds(RING_NL, -1, 42, 3, b, 10);
    EXPECT_EQ(panel.currentStateVesk(), "postSB");
    EXPECT_EQ(panel.postingLabelText(), "Post the small blind of 0.5?");
    panel.postYesClicked();
    const Move16 post = readMove(nth(Move::c_doMove, 2));
    EXPECT_EQ(post.move, GameConstants::move_POST_SB);
    // Blinds follow the same scaling as ring bets: 0.5 is sent as 50.
    EXPECT_EQ(post.amount, 50);
}

TEST_F(BetPanelLoopback, OutOfBoundsNoLimitAmountsAreNotSent)
{
    ringTurn(true, false, true, false);
    EXPECT_EQ(panel.myBet(), 2);
    panel.updateSliderInput(500); // as if the slider had been pushed past its maximum
    panel.betClicked();
    EXPECT_EQ(panel.currentStateVesk(), "nlBetCheckFoldextra");
    panel.checkClicked();
    // The check was sent after the refused bet on the same connection. Had the bet of 500 gone
    // out, it would be frame 0 in place of the check.
    const Move16 m = readMove(nth(Move::c_doMove, 0));
    EXPECT_EQ(m.move, GameConstants::move_CHECK);
    EXPECT_EQ(server.messages(Move::c_doMove).size(), 1);
}

TEST_F(BetPanelLoopback, PostingStatesAndTheirMoves)
{
    struct Case {
        bool BlindOptions::*flag;
        const char* state;
        int move;
    };
    const Case cases[] = {
        {&BlindOptions::postSB, "postSB", 5}, {&BlindOptions::postBB, "postBB", 6},
        {&BlindOptions::postNewBB, "postNewBB", 7}, {&BlindOptions::postMissedSB, "postMissedSB", 8},
        {&BlindOptions::postMissedBB, "postMissedBB", 9}, {&BlindOptions::postMissedSBandBB, "postMissedSBandBB", 10},
    };
    int n = 0;
    for (bool ante : {false, true}) {
        for (const auto& c : cases) {
            BlindOptions b;
            b.amount = 1;
            // `c.flag` points to a member of BlindOptions, so this sets the one flag the case is
            // about and leaves the others at their defaults.
            b.*c.flag = true;
            b.ante = ante;
            b.anteAmount = 0.25;
            panel.setupBlinds(RING_NL, -1, 42, 3, b, 10);
            const QString state = QString(c.state) + (ante ? "Ante" : "");
            EXPECT_EQ(panel.currentStateVesk(), state);
            EXPECT_TRUE(panel.showPosting());
            EXPECT_FALSE(panel.postingLabelText().startsWith('['));
            panel.postYesClicked();
            const Move16 m = readMove(nth(Move::c_doMove, n++));
            EXPECT_EQ(m.move, c.move) << c.state;
            // The ante changes the state's name but not the move or its amount: a blind of 1 is
            // sent as 100 with or without the 0.25.
            EXPECT_EQ(m.amount, 100);
        }
    }
    // No flag: the state stays, the timer restarts.
    panel.setupShowLosingHand(RING_NL, -1, 42, 3, 5);
    panel.setupBlinds(RING_NL, -1, 42, 3, BlindOptions{}, 10);
    EXPECT_EQ(panel.currentStateVesk(), "showLosingHand");
    panel.postNoClicked(); // not a posting state: the button is hidden, but the move is fixed
    EXPECT_EQ(readMove(nth(Move::c_doMove, n++)).move, GameConstants::move_DONT_POST);
    panel.setupShowLosingHand(RING_NL, -1, 42, 3, 5);
    panel.muckLosingHandClicked();
    EXPECT_EQ(readMove(nth(Move::c_doMove, n++)).move, GameConstants::move_MUCK_LOSING_HAND);
    panel.setupShowLosingHand(RING_NL, -1, 42, 3, 5);
    panel.showLosingHandClicked();
    EXPECT_EQ(readMove(nth(Move::c_doMove, n++)).move, GameConstants::move_SHOW_LOSING_HAND);
}

TEST_F(BetPanelLoopback, FoldWhileCheckIsFreeAsksFirst)
{
    ringTurn(true, false, true, false);
    panel.foldClicked();
    EXPECT_EQ(confirms, 1);
    EXPECT_TRUE(panel.isFoldConfirmOpen());
    // Both answers end the question with a move: false checks and true folds.
    confirm(false); // "Check"
    EXPECT_EQ(readMove(nth(Move::c_doMove, 0)).move, GameConstants::move_CHECK);

    ringTurn(true, false, true, false);
    panel.foldClicked();
    confirm(true);
    EXPECT_EQ(readMove(nth(Move::c_doMove, 1)).move, GameConstants::move_FOLD);
}

TEST_F(BetPanelLoopback, AConfirmationOutlivingItsTurnSendsNothing)
{
    ringTurn(true, false, true, false);
    panel.foldClicked();
    // Copied because the next foldClicked replaces `confirm`, and the old answer has to be called
    // after that.
    auto stale = confirm;
    // The turn ends by the timer.
    FrameClock::instance()->advanceFrames(25 * 16, 0.0625);
    // 400 frames of 0.0625 s make 25 seconds, which is past the 20 the turn allows.
    EXPECT_EQ(panel.currentStateVesk(), "none");
    EXPECT_FALSE(panel.isFoldConfirmOpen());
    stale(true);
    // A new prompt ends it too.
    ringTurn(true, false, true, false);
    panel.foldClicked();
    stale = confirm;
    // The new prompt has the same rights as the old one, yet the old answer must not count for it.
    ringTurn(true, false, true, false);
    stale(true);
    panel.checkClicked();
    EXPECT_EQ(readMove(nth(Move::c_doMove, 0)).move, GameConstants::move_CHECK);
    flush();
    // The check is the one move that arrived, so neither late answer sent a fold.
    EXPECT_EQ(server.messages(Move::c_doMove).size(), 1);
}

TEST_F(BetPanelLoopback, NoConnectionKeepsThePromptAndShowsTheError)
{
    ringTurn(false, true, false, false);
    server.drop(0);
    // The root may retire the connection once it is lost.
    const QPointer<ServerConnection> lost(connection);
    // The connection may be deleted while this waits. The QPointer then becomes null, so the
    // condition can be evaluated either way.
    ASSERT_TRUE(QTest::qWaitFor([&lost] { return !lost || !lost->isConnected; }, 5000));
    panel.callClicked();
    EXPECT_EQ(networkErrors, 1);
    EXPECT_EQ(panel.currentStateVesk(), "nlCallFold");
    // A move that could not be sent leaves the buttons and the timer in place and does not
    // announce the end of the turn, so the player can try again.
    EXPECT_TRUE(panel.isTimerPending());
    EXPECT_EQ(notHerosTurn, 0);
    // A table nobody controls: nothing at all.
    panel.setup(RING_NL, -1, 77, true, true, 2, 198, 4, 100, 1.5, 150, false, true, false, false, 20, 2, 3, 1, 0, 0);
    // No controller is registered for table 77. The click then has no effect at all, and the error
    // count stays at the 1 from before.
    panel.callClicked();
    EXPECT_EQ(networkErrors, 1);
    EXPECT_EQ(panel.currentStateVesk(), "nlCallFold");
}

TEST_F(BetPanelLoopback, TimerHidesAndSecondsZeroHidesNextFrame)
{
    ringTurn(false, true, false, false);
    // 304 frames of 1/16 s are 19 seconds, just inside the limit, and the 17 that follow bring the
    // total to 20.0625. Sixteenths are exact in binary, so no rounding error builds up at the
    // border.
    FrameClock::instance()->advanceFrames(19 * 16, 0.0625);
    EXPECT_EQ(panel.currentStateVesk(), "nlCallFold");
    FrameClock::instance()->advanceFrames(17, 0.0625);
    EXPECT_EQ(panel.currentStateVesk(), "none");

    panel.setup(RING_NL, -1, 42, true, true, 2, 198, 4, 100, 1.5, 150, false, true, false, false, 0, 2, 3, 1, 0, 0);
    EXPECT_EQ(panel.currentStateVesk(), "nlCallFold");
    // A turn of 0 seconds is still set up and shown; the first frame afterwards ends it.
    FrameClock::instance()->advance(0.016);
    EXPECT_EQ(panel.currentStateVesk(), "none");

    // I'm back keeps a timer started by an earlier prompt, which still hides the panel.
    ringTurn(false, true, false, false);
    panel.setupImBack(RING_NL, -1, 42, 3);
    EXPECT_TRUE(panel.showImBack());
    // setupImBack takes no time of its own. The 21 seconds run out the 20 that the ring turn
    // before it started.
    FrameClock::instance()->advanceFrames(21 * 16, 0.0625);
    EXPECT_EQ(panel.currentStateVesk(), "none");
}

TEST_F(BetPanelLoopback, PremoveBoxesAreExclusiveAndTheLastFrameNamesTheShownBox)
{
    panel.setupPremoveVesk(RING_NL, -1, 42, 2, 198, 4, 100, 1.5, 150, 3, GameConstants::PREMOVE_VESK____FOLD, true,
        true, true);
    EXPECT_EQ(panel.currentStateVesk(), "preaction");
    EXPECT_TRUE(panel.foldBox());
    flush();
    // Counted after the flush, so frames caused by the setup itself are not mistaken for answers
    // to the tap.
    const int before = int(server.messages(Move::c_premove).size());
    panel.setPreactionBox(GameConstants::PREMOVE_VESK____CHECK_CALL, true);
    EXPECT_TRUE(panel.checkCallBox());
    EXPECT_FALSE(panel.foldBox());
    EXPECT_FALSE(panel.checkFoldBox());
    // One tap sends four frames here, so waiting for the fourth also makes the indexing in the
    // loop below valid.
    const QByteArray last = nth(Move::c_premove, before + 3);
    QList<int> options;
    for (int i = before; i < before + 4; ++i)
        options.append(intAt(server.messages(Move::c_premove)[i].payload, 24));
    // Clearing the other boxes reports 0, and the ticked box then reports 3. The order matters:
    // the last frame has to name the box that is shown, or the server would be left with a
    // different choice.
    EXPECT_EQ(options, (QList<int>{0, 0, 3, 3}));
    ASSERT_EQ(last.size(), 28);
    EXPECT_EQ(intAt(last, 4), RING_NL);
    EXPECT_EQ(intAt(last, 12), 42);
    EXPECT_EQ(intAt(last, 16), PLAYER);
    EXPECT_EQ(intAt(last, 20), 3);

    // Tapping the ticked box clears it and sends NONE; an unknown option changes nothing.
    panel.setPreactionBox(GameConstants::PREMOVE_VESK____CHECK_CALL, false);
    EXPECT_EQ(intAt(nth(Move::c_premove, before + 4), 24), 0);
    panel.premoveSelectedOptions(5);
    // A box the server no longer offers loses its tick, which sends NONE.
    panel.setupPremoveVesk(RING_NL, -1, 42, 2, 198, 4, 100, 1.5, 150, 3, GameConstants::PREMOVE_VESK____CHECK_FOLD,
        true, false, true);
    // The server preselected check/fold but did not offer it, so the tick has to go and the last
    // frame has to report 0.
    EXPECT_FALSE(panel.checkFoldBox());
    EXPECT_FALSE(panel.preactionCheckFoldEnabled());
    flush();
    const auto all = server.messages(Move::c_premove);
    EXPECT_EQ(intAt(all.last().payload, 24), 0);
}

TEST_F(BetPanelLoopback, DealersChoiceListsBelongToEachPanel)
{
    // The second panel is set up after the first and gets eight games. The first still has to show
    // its own two, which would fail if the list were shared between panels.
    BetPanel other;
    panel.setupDealersChoice(GameConstants::SIT_N_GO__DEALERS_CHOICE____NLH_PLO, -1, 42, 3, 15.9);
    other.setupDealersChoice(GameConstants::DEALERS_CHOICE, -1, 43, 1, 15);
    EXPECT_EQ(panel.dealersChoiceList().size(), 2);
    EXPECT_EQ(other.dealersChoiceList().size(), 8);
    panel.setDealersChoiceSelectedIndex(1); // "PL Omaha"
    panel.dealersChoiceChooseClicked();
    const Move16 m = readMove(nth(Move::c_doMove, 0));
    EXPECT_EQ(m.gameType, GameConstants::SIT_N_GO__DEALERS_CHOICE____NLH_PLO);
    EXPECT_EQ(m.move, GameConstants::move_DEALERS_CHOICE);
    // The choice travels in the amount field of an ordinary move. Entry 1 arrives as 16, so what
    // is sent is neither the list index nor a value multiplied by 100.
    EXPECT_EQ(m.amount, 16);
}

TEST_F(BetPanelLoopback, FastFoldImBackAndTimebank)
{
    const int fast = GameConstants::FAST_HOLDEM_NO_LIMIT;
    panel.setupFastFoldButton(fast, -1, 42, true, 2);
    EXPECT_TRUE(panel.showFastFold());
    panel.fastFoldClicked();
    // A fast fold has its own message and no amount, so the frame ends after the seat at 24 bytes.
    // It still ends the turn like a normal move.
    const QByteArray ff = nth(Move::c_fastPoker_fastFold, 0);
    ASSERT_EQ(ff.size(), 24);
    EXPECT_EQ(intAt(ff, 4), fast);
    EXPECT_EQ(intAt(ff, 12), 42);
    EXPECT_EQ(intAt(ff, 16), PLAYER);
    EXPECT_EQ(intAt(ff, 20), 2);
    EXPECT_EQ(panel.currentStateVesk(), "none");
    EXPECT_EQ(notHerosTurn, 1);
    panel.setupPremoveVesk(fast, -1, 42, 0, 0, 0, 0, 0, 0, 2, 0, true, true, true);
    // Setting the button up as not available leaves the current state alone, so the premove boxes
    // stay.
    panel.setupFastFoldButton(fast, -1, 42, false, 2);
    EXPECT_EQ(panel.currentStateVesk(), "preaction");

    panel.setupImBack(RING_NL, -1, 42, 3);
    panel.imBackClicked();
    const QByteArray back = nth(Move::c_ringGame_sitinSitOut, 0);
    ASSERT_EQ(back.size(), 28);
    EXPECT_EQ(intAt(back, 20), 3);
    EXPECT_EQ(intAt(back, 24), 1);
    // Unlike a move, this request does not close the prompt.
    EXPECT_TRUE(panel.showImBack());

    int called = 0;
    panel.setupImBackCallback([&] { ++called; });
    panel.imBackCallBackClicked();
    EXPECT_EQ(called, 1);

    ringTurn(true, false, true, false, 150, true, RING_NL, 30);
    EXPECT_TRUE(panel.betPanelNLControls()->hasTimebankButton());
    panel.betPanelNLControls()->timebankClicked();
    // Index 0 is right here because the fast fold and the sit-in used other message ids. The
    // button exists when the time bank is above zero: 30 shows it, 0 does not.
    EXPECT_EQ(readMove(nth(Move::c_doMove, 0)).move, GameConstants::move_TIMEBANK);
    ringTurn(true, false, true, false, 150, true, RING_NL, 0);
    EXPECT_FALSE(panel.betPanelNLControls()->hasTimebankButton());
}

// ----- Sizing rules, no network needed -----

struct SizingCase {
    const char* name;
    int type;
    bool canBet, canRaise;
    double betMin, betMax, raiseMin, raiseMax;
    int fixed;
    double step;
};

TEST(BetSizing, DecimalsAndStep)
{
    // Two decimals are used as soon as either limit has cents, so 2..150.75 gets them and 2..200
    // does not. Ring games then step by 0.01, while a tournament keeps a step of 1 even with a
    // minimum of 0.5. The limits that count are those of the available action, bet or raise.
    const SizingCase cases[] = {
        {"ring bet 0.5..20", RING_NL, true, false, 0.5, 20, 0, 0, 2, 0.01},
        {"ring bet 2..200", RING_NL, true, false, 2, 200, 0, 0, 0, 1},
        {"ring bet 2..150.75", RING_NL, true, false, 2, 150.75, 0, 0, 2, 0.01},
        {"ring raise 4..100", RING_NL, false, true, 0, 0, 4, 100, 0, 1},
        {"tourney bet 100..1500", TOURNEY_NL, true, false, 100, 1500, 0, 0, 0, 1},
        {"tourney bet 0.5..1500", TOURNEY_NL, true, false, 0.5, 1500, 0, 0, 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BetPanel p;
        // The tournament number is -1 for each case, so the tournament rows differ from the ring
        // rows by game type alone.
        p.setup(c.type, -1, 1, true, true, c.betMin, c.betMax, c.raiseMin, c.raiseMax, 0, 10000, true, !c.canBet,
            c.canBet, c.canRaise, 10, 1, 0, 0, 0, 0);
        EXPECT_EQ(p.FIXED(), c.fixed);
        EXPECT_EQ(p.betPanelNLControls()->sliderStep(), c.step);
        EXPECT_EQ(p.myBet(), c.canBet ? c.betMin : c.raiseMin);
    }
}

TEST(BetSizing, PlusAndMinusClamp)
{
    BetPanel p;
    // Bet 2..197: plus from 196 reaches 197, minus from 3 reaches 2.
    p.setup(RING_NL, -1, 1, true, true, 2, 197, 0, 0, 0, 1000, true, false, true, false, 10, 1, 0, 0, 0, 0);
    // The buttons move by 2 here, as the last check shows (2 to 4). From 196 that would reach 198,
    // past the maximum of 197, and from 3 it would reach 1, below the minimum of 2, so both
    // results are clamped.
    p.betPanelNLControls()->setSliderValue(196);
    p.plusClicked();
    EXPECT_EQ(p.myBet(), 197);
    EXPECT_EQ(p.betPanelNLControls()->sliderValue(), 197);
    p.betPanelNLControls()->setSliderValue(3);
    p.minusClicked();
    EXPECT_EQ(p.myBet(), 2);
    p.plusClicked();
    EXPECT_EQ(p.myBet(), 4);
}

TEST(BetSizing, PotButtons)
{
    BetPanel p;
    p.setup(RING_NL, -1, 1, true, true, 2, 198, 0, 0, 0, 43.2, true, false, true, false, 10, 1, 0, 0, 0, 0);
    EXPECT_EQ(p.currentStateVesk(), "nlBetCheckFoldextra");
    EXPECT_TRUE(p.betPanelNLControls()->isPotButtonEnabled());
    EXPECT_TRUE(p.betPanelNLControls()->isHalfPotButtonEnabled());
    EXPECT_TRUE(p.betPanelNLControls()->isTwoXPotButtonEnabled());
    p.betPot();
    // The limits 2 and 198 are whole, but the pot of 43.2 is not. Taking it switches the panel to
    // two decimals and the finer step, so the slider can hold the value.
    EXPECT_EQ(p.FIXED(), 2);
    EXPECT_EQ(p.betPanelNLControls()->sliderStep(), 0.01);
    EXPECT_DOUBLE_EQ(p.myBet(), 43.2);
    p.betHalfPot();
    EXPECT_DOUBLE_EQ(p.myBet(), 21.6);
    p.betTwoTimesPot();
    EXPECT_DOUBLE_EQ(p.myBet(), 86.4);

    BetPanel t;
    t.setup(TOURNEY_NL, 9, 1, true, true, 100, 1500, 0, 0, 0, 301, true, false, true, false, 10, 1, 0, 0, 0, 0);
    t.betHalfPot();
    EXPECT_EQ(t.FIXED(), 0);
    EXPECT_EQ(t.betPanelNLControls()->sliderStep(), 1);
    // Half of 301 is 150.5, which a panel without decimals rounds up to 151.
    EXPECT_EQ(t.myBet(), 151);

    // Only 2x pot would fit: every pot button disabled.
    BetPanel q;
    q.setup(RING_NL, -1, 1, true, true, 100, 500, 0, 0, 0, 60, true, false, true, false, 10, 1, 0, 0, 0, 0);
    // The pot of 60 and its half are below the minimum bet of 100. Twice the pot, 120, would fit,
    // but it does not bring up the extra buttons by itself. Clicking the disabled button leaves
    // the bet at 100.
    EXPECT_EQ(q.currentStateVesk(), "nlBetCheckFold");
    EXPECT_FALSE(q.betPanelNLControls()->isTwoXPotButtonEnabled());
    q.betPanelNLControls()->twoXPotClicked();
    EXPECT_EQ(q.myBet(), 100);
}

TEST(BetSizing, RaiseCaptionStyle)
{
    static const bool loaded = [] { LocalizationHelper::init(); return true; }();
    Q_UNUSED(loaded);
    BetPanel p;
    // "Raise To 10000" has 14 characters, "Raise To 100000" 15.
    p.setup(RING_NL, -1, 1, true, true, 0, 0, 4, 200000, 0, 10, false, true, false, true, 10, 1, 0, 0, 0, 0);
    p.updateSliderInput(9999);
    p.updateSliderInput(10000);
    EXPECT_EQ(p.raiseToAmountString(), "Raise To 10000");
    // The size depends on the length of the caption: 14 characters keep 16, and the fifteenth
    // brings it down to 12. Going back to 5 has to restore the larger size.
    EXPECT_EQ(p.raiseButtonFontSize(), 16);
    p.updateSliderInput(100000);
    EXPECT_EQ(p.raiseButtonFontSize(), 12);
    p.updateSliderInput(5);
    EXPECT_EQ(p.raiseToAmountString(), "Raise To 5");
    EXPECT_EQ(p.raiseButtonFontSize(), 16);

    // The language changed while the hero decides: the caption follows, the amount stays.
    const QString before = LocalizationHelper::language();
    LocalizationHelper::setLanguage(QStringLiteral("German"));
    EXPECT_EQ(p.raiseToAmountString(), QString::fromUtf8("Erhöhen auf 5"));
    // The language is shared by the whole process, so it is set back for later tests. The checks
    // in between are EXPECTs, which do not leave the function, so a failure there cannot skip
    // this.
    LocalizationHelper::setLanguage(before);
    EXPECT_EQ(p.raiseToAmountString(), "Raise To 5");
}

TEST(BetSizing, CentValues)
{
    EXPECT_TRUE(BetPanel::isCentValue(0.5));
    EXPECT_TRUE(BetPanel::isCentValue(150.75));
    EXPECT_FALSE(BetPanel::isCentValue(200));
    EXPECT_FALSE(BetPanel::isCentValue(0));
    // 150.5 lies exactly halfway, and 151 shows that halves go up; rounding to even would give
    // 150.
    EXPECT_EQ(BetPanel::roundFixed(150.5, 0), 151);
    EXPECT_EQ(BetPanel::roundFixed(12.345, 2), 12.35);
}

} // namespace
