// The open-tables switcher's rows, its visibility and its per-table blink
// listening, and the fast-fold canvas's display states.
#include "constants/GameConstants.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/GameIDResponse.h"
#include "platform/FrameClock.h"
#include "view/table/FastPokerTableContainer.h"
#include "view/table/switcher/MultiTableWidget.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace felt;

namespace {

// A stand-in for an open table screen: the switcher reads only its ids.
std::unique_ptr<QObject> screen(int g, int t, int b)
{
    // These are dynamic properties on a plain QObject, so a misspelt name here would not fail to
    // compile. The caller owns the object and passes only a raw pointer on.
    auto o = std::make_unique<QObject>();
    o->setProperty("gameTypeID", g);
    o->setProperty("gameTourneyID", t);
    o->setProperty("tableID", b);
    return o;
}

// Raises the turn event through the static dispatcher with ids alone. No widget is passed in, so a
// row changes only if it is listening for those ids.
void heroesTurn(int g, int t, int b, bool turn)
{
    auto ids = std::make_shared<GameIDResponse>(g, t, b);
    if (turn)
        LobbyEventDispatcher::dispatchGameSpecificEvent_HEROS_TURN_ON_TABLE(ids);
    else
        LobbyEventDispatcher::dispatchGameSpecificEvent_NOT_HEROS_TURN_ON_TABLE(ids);
}

TEST(TableSwitcher, RowsForEveryFamilyHostAndGuest)
{
    // hostTint is expected only when the row is the host's own table. A guest row shows the same
    // text and textSize in grey.
    struct Row {
        int gameTypeID, gameTourneyID, tableID;
        const char* text;
        quint32 hostTint;
        int textSize;
    };
    // Tourney ids of -1 and real ones are mixed across the families. Type 99 has no known text and
    // must give an empty badge in black, not a failure.
    const Row rows[] = {
        {0, -1, 11, "LH", 0xD50000, 0},
        {4, 300, 12, "NLH", 0x2EB463, 0},
        {16, 500, 13, "PLO", 0x2419B2, 0},
        {20, 600, 14, "PLH", 0xFFC400, 0},
        {6, -1, 15, "LO", 0xFF00FF, 0},
        {11, 301, 16, "LO8", 0x800080, 0},
        {25, -1, 17, "PLO8", 0x800080, 0},
        {31, 700, 18, "NLO8", 0x800080, 0},
        {35, 800, 19, "DC", 0x00FF00, 0},
        {37, -1, 20, "SL", 0x00FFFF, 0},
        {GameConstants::DEALERS_CHOICE____NLH_PLO, -1, 21, "NLH/PLO", 0x008080, 6},
        {99, -1, 22, "", 0x000000, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        auto s = screen(r.gameTypeID, r.gameTourneyID, r.tableID);
        // Built with the screen's own ids, so setData must recognise it as the host, use the
        // colour and not listen for turns.
        ItemRenderer_MultiTableWidget host(r.gameTypeID, r.gameTourneyID, r.tableID);
        host.setData(s.get());
        EXPECT_EQ(host.badge(), (MultiTableBadge{r.text, r.hostTint, r.textSize, true}));
        EXPECT_FALSE(host.isListening());
        // Neither type 1 nor table 999 occurs in the rows, so this one is a guest every time and
        // must register for turn events.
        ItemRenderer_MultiTableWidget guest(1, -1, 999);
        guest.setData(s.get());
        EXPECT_EQ(guest.badge(), (MultiTableBadge{r.text, ItemRenderer_MultiTableWidget::GREY, r.textSize, false}));
        EXPECT_TRUE(guest.isListening());
    }
}

TEST(TableSwitcher, HostMatchTakesMinusOneOnEitherSideButNeverAnotherGameType)
{
    // The first three ids are compared with the last three. A -1 tourney id matches 300 here, and
    // a -1 table id matches 77 below.
    EXPECT_TRUE(ItemRenderer_MultiTableWidget::isSameTable(1, -1, 5, 1, 300, 5));
    EXPECT_TRUE(ItemRenderer_MultiTableWidget::isSameTable(4, 300, -1, 4, 300, 77));
    // Game type and tourney id agree, but tables 5 and 6 are both real ids and differ.
    EXPECT_FALSE(ItemRenderer_MultiTableWidget::isSameTable(1, -1, 5, 1, -1, 6));
    // The wildcard does not extend to the game type: -1 against 1 is a mismatch even with the
    // other ids open.
    EXPECT_FALSE(ItemRenderer_MultiTableWidget::isSameTable(-1, -1, -1, 1, -1, 5));
}

TEST(TableSwitcher, ThreeTablesShowTheHostInColourAndBlinkOnlyForTheirOwnTable)
{
    // Declared before the widget, so the screens are destroyed after it and its raw pointers stay
    // valid to the end.
    auto a = screen(1, -1, 10), b = screen(7, -1, 20), c = screen(19, 900, 30);
    MultiTableWidget w;
    // These are a's ids, so entry 0 is the host row in each non-empty list below.
    w.setHost(1, -1, 10);
    w.setTables({a.get()});
    // The collection changed: shown with one table; on stage again: hidden.
    EXPECT_TRUE(w.shown());
    w.onStage();
    EXPECT_FALSE(w.shown());
    // With one table the widget is hidden but keeps its place in the layout. The empty list at the
    // end gives that up too.
    EXPECT_TRUE(w.includeInLayout());
    w.setTables({a.get(), b.get(), c.get()});
    EXPECT_TRUE(w.shown());
    ASSERT_EQ(w.entries().size(), 3);
    EXPECT_EQ(w.entries()[0]->tint(), 0x2EB463u);
    EXPECT_EQ(w.entries()[1]->tint(), ItemRenderer_MultiTableWidget::GREY);
    EXPECT_EQ(w.entries()[2]->text(), "NLH");

    // The ids are b's, so only entry 1 may react.
    heroesTurn(7, -1, 20, true);
    EXPECT_FALSE(w.entries()[0]->item()->isTurn());
    EXPECT_TRUE(w.entries()[1]->item()->isTurn());
    EXPECT_FALSE(w.entries()[2]->item()->isTurn());
    // The host's own table never blinks.
    heroesTurn(1, -1, 10, true);
    EXPECT_FALSE(w.entries()[0]->item()->isTurn());

    // Recycled for other tables: entry 1 now shows c and forgets b.
    w.setTables({a.get(), c.get()});
    ASSERT_EQ(w.entries().size(), 2);
    EXPECT_FALSE(w.entries()[1]->item()->isTurn());
    // A turn for b must no longer reach entry 1, which proves that the old registration went away
    // along with the old flag.
    heroesTurn(7, -1, 20, true);
    EXPECT_FALSE(w.entries()[1]->item()->isTurn());
    heroesTurn(19, 900, 30, true);
    EXPECT_TRUE(w.entries()[1]->item()->isTurn());
    heroesTurn(19, 900, 30, false);
    EXPECT_FALSE(w.entries()[1]->item()->isTurn());

    // Host left alone after a change: still shown until put on stage again.
    w.setTables({a.get()});
    EXPECT_TRUE(w.shown());
    w.onStage();
    EXPECT_FALSE(w.shown());
    w.setTables({});
    // An empty list hides the widget at once, without waiting for onStage().
    EXPECT_FALSE(w.shown());
    EXPECT_FALSE(w.includeInLayout());
}

TEST(TableSwitcher, RedrawingTheSameTableKeepsOneRegistration)
{
    auto b = screen(7, -1, 20);
    ItemRenderer_MultiTableWidget e(1, -1, 10);
    int turns = 0;
    // Counts changes of the turn flag: one dispatched event has to give one change, although
    // setData ran twice.
    QObject::connect(e.item(), &Item_MultiTableWidget::isTurnChanged, [&] { ++turns; });
    e.setData(b.get());
    e.setData(b.get());
    heroesTurn(7, -1, 20, true);
    EXPECT_EQ(turns, 1);
    // Null data is allowed and clears the text.
    e.setData(nullptr);
    EXPECT_EQ(e.text(), "");
}

class FastFoldCanvas : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The clock is shared by all tests in the process. In manual mode time moves only through
        // advance(), which makes the exact waits below possible.
        FrameClock::instance()->setManual(true);
        FrameClock::instance()->reset();
        canvas.setup(6, 4, PokerTableContainer::Callback());
        canvas.setIsInit(true);
        canvas.build(902, 495);
    }
    FastPokerTableContainer canvas;
};

TEST_F(FastFoldCanvas, FourStatesShowAndHideTheirParts)
{
    // board covers the community cards, player cards, bets and pot. others means every seat but
    // the hero's.
    struct Case {
        const char* state;
        bool board, others, buttons, waitingPlaying;
    };
    const Case cases[] = {
        {"play", true, true, true, false},
        {"waitingForPlayers", false, false, false, true},
        {"transitionOut", false, true, false, false},
        {"sittingOut", false, false, true, false},
    };
    Seat* hero = canvas.fastPokerHeroSeat();
    ASSERT_TRUE(hero);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // Hidden beforehand so the result is telling: the hero must stay hidden, while the dealer
        // button must be shown by each of the four states.
        hero->setVisible(false);
        canvas.dealerButton()->setVisible(false);
        canvas.setCurrentStateVesk(c.state);
        for (Card* k : canvas.communityCards())
            EXPECT_EQ(k->isVisible(), c.board);
        for (int s = 0; s < canvas.seats().size(); ++s) {
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(canvas.playerCard(s, k)->isVisible(), c.board);
            EXPECT_EQ(canvas.betAt(s)->isVisible(), c.board);
            if (canvas.seatAt(s) != hero) {
                EXPECT_EQ(canvas.seatAt(s)->isVisible(), c.others);
            }
        }
        EXPECT_EQ(canvas.potAt(0)->isVisible(), c.board);
        EXPECT_FALSE(hero->isVisible()) << "the hero spot is not touched";
        EXPECT_TRUE(canvas.dealerButton()->isVisible());
        EXPECT_EQ(canvas.isShowAddChipsButtonOrTableSettingsButton(), c.buttons);
        EXPECT_EQ(canvas.waitingForPlayersRect()->isPending(), c.waitingPlaying);
    }
}

TEST_F(FastFoldCanvas, WaitingLabelFadesInAfterTwoSecondsAndPlayCutsItOff)
{
    WaitingForPlayersLabel* label = canvas.waitingForPlayersRect();
    EXPECT_EQ(label->alpha(), 0);
    canvas.setCurrentStateVesk("waitingForPlayers");
    EXPECT_TRUE(label->isVisible());
    EXPECT_TRUE(label->isOnTop());
    // Just short of the two second wait, so the fade has not begun.
    FrameClock::instance()->advance(1.9);
    EXPECT_EQ(label->alpha(), 0);
    canvas.setCurrentStateVesk("play");
    FrameClock::instance()->advance(0.5);
    // 1.9 + 0.5 + 2.0 = 4.4 s since the wait began, longer than the wait and fade together (3.5
    // s). Alpha is still 0 only because play cancelled them.
    FrameClock::instance()->advance(2.0);
    EXPECT_EQ(label->alpha(), 0);

    // A repeated waiting state restarts the wait; then a 1.5 s fade to 1.
    canvas.setCurrentStateVesk("waitingForPlayers");
    FrameClock::instance()->advance(1.0);
    canvas.setCurrentStateVesk("waitingForPlayers");
    // 2.5 s after the first call but 1.5 s after the second. Alpha 0 shows that the wait counts
    // from the second.
    FrameClock::instance()->advance(1.5);
    EXPECT_EQ(label->alpha(), 0);
    FrameClock::instance()->advance(0.5);
    // The wait ends at 2.0 s. Six steps of 0.125 s are 0.75 s, half of the fade, and the bounds
    // around 0.5 leave room for frame granularity.
    for (int i = 0; i < 6; ++i)
        FrameClock::instance()->advance(0.125);
    EXPECT_GT(label->alpha(), 0.35);
    EXPECT_LT(label->alpha(), 0.75);
    // Another second brings the fade to 1.75 s, past its 1.5 s, so alpha must land on exactly 1
    // and nothing remains pending.
    for (int i = 0; i < 8; ++i)
        FrameClock::instance()->advance(0.125);
    EXPECT_DOUBLE_EQ(label->alpha(), 1.0);
    EXPECT_FALSE(label->isPending());
}

} // namespace
