/*
 * Runs TableScene on a table model and a canvas and checks what is drawn, which sounds play and
 * what the bet panel receives. A test changes the model, calls the scene method for that event,
 * advances the clock and reads the sprites; until the clock moves, animations and once-a-frame
 * redraws stay pending. The FrameClock is one instance for the whole process, so it is reset
 * around each test. The last test repeats the main steps on PokerTableContainer through
 * FeltCanvasPort in place of SimpleTableCanvas.
 */
#include "constants/GameConstants.h"
#include "constants/Move.h"
#include "models/SeatModel.h"
#include "models/TableModel.h"
#include "platform/FrameClock.h"
#include "view/table/PokerTableContainer.h"
#include "view/table/scene/FeltCanvasPort.h"
#include "view/table/scene/SceneSprite.h"
#include "view/table/scene/SimpleTableCanvas.h"
#include "view/table/scene/TableScene.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QVariant>

using namespace felt;

namespace {

// A table drawing with the screen's hooks recorded.
class RecordingScene : public TableScene {
public:
    // In play order, so tests can check the last sound or the whole sequence.
    QList<Sound> sounds;
    // Held by value, so a prompt keeps what it had at the call even if the model changes later.
    QList<GamePlayPrompt> prompts;
    int overlayFades = 0;
    QList<bool> heroSeatedUI;

    // The connection and chat hooks do nothing, since no test here looks at their output.
    void view(qint32, qint32, qint32, qint32, qint32, const QString&) override {}
    void showConnectingOverlay() override {}
    void chat_admin(const QString&) override {}
    void chat_dealer(const QString&, const std::optional<QList<qint32>>&) override {}
    void chat_dealerWithNickname(const QString&, const std::optional<QString>&,
                                 const std::optional<QList<qint32>>&) override {}
    void chat_dealerStrong(const QString&) override {}
    void chat_observer(const QString&, const QString&) override {}
    void chat_player(const QString&, const QString&) override {}
    QString getTableName() const override { return {}; }
    // Reports the screen as complete from the start, because these tests have no creation phase to
    // wait for.
    bool isCreationCompleted() const override { return true; }

protected:
    // Only notes the request and does not call the base class; the three hooks below work the same
    // way.
    void play(Sound s) override { sounds << s; }
    void betPanel_setup(const GamePlayPrompt& p) override { prompts << p; }
    void connectingOverlay_fadeOut() override { ++overlayFades; }
    void render_heroSeatedUI(bool seated) override { heroSeatedUI << seated; }
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FrameClock::instance()->reset();
        // In manual mode time passes only through advance(), so the tests need no real waiting and
        // can stop halfway through an animation.
        FrameClock::instance()->setManual(true);
        makeTable(6, 2);
    }
    void TearDown() override { FrameClock::instance()->reset(); }

    // Replaces model, canvas and scene together. Sprites fetched before a second call belong to
    // the old canvas and must not be used after it.
    void makeTable(int seats, int cards)
    {
        model = std::make_shared<TableModel>(QStringLiteral("h:1"), 1, 5, GameConstants::HOLDEM_NO_LIMIT, -1, 7, seats,
                                             cards);
        // Most of the drawing is tested as on a running table; the redraw test turns this off to
        // see the state before the first synchronisation.
        model->isTableSyncedYet = true;
        canvas = std::make_unique<SimpleTableCanvas>();
        canvas->setup(seats);
        scene = std::make_unique<RecordingScene>();
        scene->setCanvas(canvas.get());
        scene->setTableModel(model);
    }
    // Changes the model only. Nothing appears on the canvas until a scene method draws it.
    void seat(int i, const QString& name, double money)
    {
        SeatModel* s = model->seatAt(i);
        s->isPlayerSeatedHere = true;
        s->isSittingIn = true;
        s->nickname = name;
        s->money = money;
    }
    // Gives cards to the occupied seats and to no others. A hero of -1 means that nobody at the
    // table is the viewer, so no card values are set; otherwise the hero holds 12 and 25, which
    // later checks look for face up.
    void dealModel(int hero)
    {
        model->heroSeat = hero;
        for (const auto& s : model->seats)
            s->isHasCards = s->isPlayerSeatedHere;
        if (hero >= 0) {
            model->seatAt(hero)->card1 = 12;
            model->seatAt(hero)->card2 = 25;
        }
    }
    // Tests pass the seat number as the view. The cast gives null if the canvas object is no
    // SceneSprite.
    SceneSprite* card(int view, int slot) const { return qobject_cast<SceneSprite*>(canvas->holeCard(view, slot)); }
    SceneSprite* board(int i) const { return qobject_cast<SceneSprite*>(canvas->communityCard(i)); }
    // Splits the time into equal frames, 0.2 s into twenty of 0.01 s, so that a step started when
    // another ends still gets frames of its own.
    static void run(double seconds, int frames = 20)
    {
        for (int i = 0; i < frames; ++i)
            FrameClock::instance()->advance(seconds / frames);
    }

    std::shared_ptr<TableModel> model;
    std::unique_ptr<SimpleTableCanvas> canvas;
    // Declared last and so destroyed first, before the canvas it points to.
    std::unique_ptr<RecordingScene> scene;
};

// A flood of money changes (every bet of every seat) is drawn once a frame per
// seat, with the last amount; the seats it does not name are not drawn again.
TEST_F(SceneTest, MoneyChangesAreDrawnOnceAFramePerSeat)
{
    seat(0, "ann", 100);
    seat(3, "bob", 100);
    scene->renderView();
    // Lets the first drawing finish before the spies are attached, so their counts cover only the
    // money changes.
    run(0.1);
    auto* ann = qobject_cast<SceneSprite*>(canvas->seatObjects().value(0));
    auto* bob = qobject_cast<SceneSprite*>(canvas->seatObjects().value(3));
    ASSERT_TRUE(ann && bob);
    ASSERT_EQ(ann->m_subText, "100");
    QSignalSpy annDrawn(ann, &SceneSprite::changed);
    QSignalSpy bobDrawn(bob, &SceneSprite::changed);
    // The amounts run from 101 to 1100. One redraw with "1,100" shows that the earlier 999 were
    // skipped and that the amount is read when drawing, not when the change is reported.
    for (int i = 1; i <= 1000; ++i) {
        model->seatAt(0)->money = 100 + i;
        scene->seat_money(0);
    }
    EXPECT_EQ(annDrawn.count(), 0) << "drawn in the next frame, not for each change";
    FrameClock::instance()->advance(0.016);
    EXPECT_EQ(annDrawn.count(), 1);
    EXPECT_EQ(ann->m_subText, "1,100");
    EXPECT_EQ(bobDrawn.count(), 0);
    // A quiet frame draws nothing.
    FrameClock::instance()->advance(0.016);
    EXPECT_EQ(annDrawn.count(), 1);
}

// The duration is a base divided by the divisor: 0.8 for the deal and 0.6 for the third flop card.
// A divisor of 4 gives 0.2 and 0.15, and 2 gives 0.4 and 0.3; 0 leaves the base undivided.
TEST_F(SceneTest, DealDurationFollowsTheTimingDivisor)
{
    seat(0, "ann", 100);
    seat(3, "bob", 100);
    dealModel(-1);
    struct Case {
        double divisor;
        double deal, flop3;
    } cases[] = { { 4, 0.2, 0.15 }, { 2, 0.4, 0.3 }, { 0, 0.8, 0.6 } };
    for (const Case& c : cases) {
        scene->game_tableTimingSpeed(c.divisor);
        scene->cards_dealPreflop();
        EXPECT_DOUBLE_EQ(scene->animator().lastDuration(card(3, 1)), c.deal) << c.divisor;
        model->flopCard1 = 1, model->flopCard2 = 2, model->flopCard3 = 3;
        scene->cards_dealFlop();
        EXPECT_DOUBLE_EQ(scene->animator().lastDuration(board(2)), c.flop3) << c.divisor;
        // One second outlasts the slowest deal of 0.8, so no tween of this case runs into the
        // next.
        run(1);
    }
}

TEST_F(SceneTest, DealShowsOnlyTheHerosCardsFaceUpAtTheEnd)
{
    seat(0, "hero", 100);
    seat(2, "bob", 100);
    dealModel(0);
    scene->cards_dealPreflop();
    // Two occupied seats with two cards each. All four sounds are requested during the call,
    // before any frame has passed.
    EXPECT_EQ(scene->sounds.count(TableScene::Sound::DealCard), 4);
    // Even the hero's cards travel face down and turn over only on arrival.
    EXPECT_TRUE(card(0, 0)->m_faceDown);
    run(0.25);
    // The arguments are seat, slot and cards per seat; the spot depends on the last because hands
    // of two and four cards are laid out differently.
    const QPointF heroSpot = canvas->seatCardPoint(0, 1, 2);
    EXPECT_FALSE(card(0, 1)->m_faceDown);
    EXPECT_EQ(card(0, 1)->m_card, 25);
    EXPECT_DOUBLE_EQ(card(0, 1)->m_x, heroSpot.x());
    // The test never sets this flag: the deal also updates the model, so later redraws keep the
    // hero's cards face up.
    EXPECT_TRUE(model->seatAt(0)->isCardsExposed);
    EXPECT_TRUE(card(2, 0)->m_visible);
    EXPECT_TRUE(card(2, 0)->m_faceDown);
    EXPECT_FALSE(card(2, 2)->m_visible) << "a two-card game never shows slot 3";
    EXPECT_FALSE(card(1, 0)->m_visible) << "an empty seat gets no cards";
}

TEST_F(SceneTest, FourCardGameDealsFourAndKeepsFoldedHeroCardsAtHalfOpacity)
{
    // Replaces the two-card table from SetUp; the card count is fixed when the model is built.
    makeTable(6, 4);
    seat(1, "hero", 100);
    dealModel(1);
    // dealModel fills only the first two cards.
    model->seatAt(1)->card3 = 30, model->seatAt(1)->card4 = 40;
    scene->cards_dealPreflop();
    run(0.3);
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_FALSE(card(1, slot)->m_faceDown) << slot;

    // Set before the muck, which uses it to choose between dimming the hero's cards and removing
    // them as it does for other seats.
    model->seatAt(1)->isHeroFoldedCards = true;
    model->seatAt(1)->actionID = SeatModel::action_FOLD;
    scene->cards_muckHand(1);
    EXPECT_EQ(canvas->actionOf(1), SeatModel::action_FOLD);
    run(0.2);
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_TRUE(card(1, slot)->m_visible);
        EXPECT_DOUBLE_EQ(card(1, slot)->m_alpha, 0.5);
    }
}

TEST_F(SceneTest, MuckOfAnotherSeatRemovesItsCards)
{
    seat(0, "hero", 100);
    seat(4, "eve", 100);
    dealModel(0);
    scene->renderView();
    model->seatAt(4)->isHasCards = true;
    // Cards at -1 are drawn face down, as the next check needs something visible to remove.
    model->seatAt(4)->card1 = -1, model->seatAt(4)->card2 = -1;
    scene->render_allPlayerCards(4);
    ASSERT_TRUE(card(4, 0)->m_visible);
    // The model is changed before the scene is told. The muck animates the sprites still on the
    // canvas.
    model->seatAt(4)->card1 = -2, model->seatAt(4)->card2 = -2;
    scene->cards_muckHand(4);
    EXPECT_EQ(scene->sounds.last(), TableScene::Sound::Fold);
    run(0.2);
    EXPECT_FALSE(card(4, 0)->m_visible);
    // The fade is undone once the card is hidden, so the next card in this slot does not start out
    // transparent.
    EXPECT_DOUBLE_EQ(card(4, 0)->m_alpha, 1);
}

// The rule that holds over the plain replay: a redraw ends the old hand's steps.
TEST_F(SceneTest, ARedrawCancelsAMuckSoTheNextDealStays)
{
    seat(0, "hero", 100);
    seat(4, "eve", 100);
    dealModel(0);
    model->seatAt(4)->card1 = -1, model->seatAt(4)->card2 = -1;
    scene->renderView();
    scene->cards_muckHand(4);
    // Proves that the muck is still under way; otherwise the new hand would have nothing to
    // cancel.
    EXPECT_TRUE(scene->animator().isAnimating(card(4, 0)));

    // New hand straight away: the seat holds hidden cards again.
    scene->game_startNewHand();
    // Both kinds of leftover matter: a tween could go on fading the card, and a delayed call could
    // hide it in the new hand.
    EXPECT_EQ(scene->animator().runningTweens(), 0);
    EXPECT_EQ(scene->animator().pendingCalls(), 0);
    // Well past the 0.2 s in which a muck completes elsewhere in these tests, so a surviving step
    // would have shown itself.
    run(0.5);
    EXPECT_TRUE(card(4, 0)->m_visible);
    EXPECT_DOUBLE_EQ(card(4, 0)->m_alpha, 1);
    EXPECT_EQ(scene->sounds.last(), TableScene::Sound::Shuffle);
}

TEST_F(SceneTest, MoveSoundsBySubMove)
{
    seat(2, "bob", 100);
    // Call and bet share one sound, and an unknown sub-move is silent.
    struct Case {
        int subMove;
        std::optional<TableScene::Sound> sound;
    } cases[] = {
        { Move::s_betMove_check, TableScene::Sound::Check }, { Move::s_betMove_call, TableScene::Sound::Bet },
        { Move::s_betMove_bet, TableScene::Sound::Bet },     { Move::s_betMove_raise, TableScene::Sound::Raise },
        { -1, std::nullopt },
    };
    for (const Case& c : cases) {
        scene->sounds.clear();
        model->seatAt(2)->subBetMove = c.subMove;
        // The action stays the same in every case, so the differing sounds can come only from the
        // sub-move, while the label on the canvas follows the action.
        model->seatAt(2)->actionID = SeatModel::action_CALL;
        scene->seat_move(2);
        if (c.sound)
            EXPECT_EQ(scene->sounds, QList<TableScene::Sound>{ *c.sound }) << c.subMove;
        else
            EXPECT_TRUE(scene->sounds.isEmpty()) << c.subMove;
        EXPECT_EQ(canvas->actionOf(2), SeatModel::action_CALL);
    }
}

// The prompt gathers values from several places: the seconds from the call, heroChips from the
// hero's seat, and pot and call amount from the table.
TEST_F(SceneTest, PromptToActHandsTheBetPanelTheModelAndPicksTheSound)
{
    seat(3, "hero", 100);
    model->heroSeat = 3;
    model->seatAt(3)->chips = 4;
    model->pot = 30;
    model->bb = 2;
    model->moveOptions.isShowNLControls = true;
    model->moveOptions.canCall = true;
    model->moveOptions.callAmount = 6;
    // The first argument picks the sound, 0 for YourTurn and 1 for WakeUp; the second is the time
    // to act. Both calls also set up the bet panel.
    scene->controls_gamePlay(0, 12);
    scene->controls_gamePlay(1, 5);
    ASSERT_EQ(scene->prompts.size(), 2);
    const auto& p = scene->prompts[0];
    EXPECT_TRUE(p.isShowDoublePot);
    EXPECT_EQ(p.seconds, 12);
    EXPECT_EQ(p.heroSeat, 3);
    EXPECT_DOUBLE_EQ(p.heroChips, 4);
    EXPECT_DOUBLE_EQ(p.pot, 30);
    EXPECT_DOUBLE_EQ(p.callAmount, 6);
    EXPECT_EQ(scene->sounds, (QList<TableScene::Sound>{ TableScene::Sound::YourTurn, TableScene::Sound::WakeUp }));
}

TEST_F(SceneTest, AwardFliesToTheWinnerAndARedrawRemovesTheFlyingBox)
{
    seat(1, "ann", 100);
    // The pot is already empty in the model, so the flying amount must come from the call. The
    // winner's 40 chips are set beforehand too, which is what the bet box shows on landing.
    model->pots = { 0 };
    model->seatAt(1)->chips = 40;
    scene->chips_awardPot(1, 40, 0);
    ASSERT_EQ(canvas->tempObjects().size(), 1);
    run(0.2);
    EXPECT_TRUE(canvas->tempObjects().isEmpty());
    auto* bet = qobject_cast<SceneSprite*>(canvas->bet(1));
    EXPECT_TRUE(bet->m_visible);
    EXPECT_DOUBLE_EQ(bet->m_amount, 40);

    // The redraw comes before any frame has passed, so the box must be removed by the redraw and
    // not by its own arrival.
    scene->chips_awardPot(1, 40, 0);
    scene->renderView();
    EXPECT_TRUE(canvas->tempObjects().isEmpty());
    // An award from a pot the canvas has no spot for flies nothing.
    scene->chips_awardPot(1, 5, 20);
    EXPECT_TRUE(canvas->tempObjects().isEmpty());
}

TEST_F(SceneTest, AntesFlyOnlyForPositiveAmounts)
{
    seat(0, "a", 10);
    seat(1, "b", 10);
    // Each entry holds seat, money left and ante. Seat 0 pays 0.5 and keeps 9.5; seat 1 pays
    // nothing, so it gets neither a flying chip nor the ante label.
    scene->chips_ante(1, { AnteObject{ 0, 9.5, 0.5 }, AnteObject{ 1, 10, 0 } });
    EXPECT_EQ(canvas->tempObjects().size(), 1);
    EXPECT_EQ(canvas->actionOf(0), SeatModel::action_ANTE);
    EXPECT_NE(canvas->actionOf(1), SeatModel::action_ANTE);
    run(0.2);
    EXPECT_TRUE(canvas->tempObjects().isEmpty());
}

TEST_F(SceneTest, HighlightsOfSeveralSeatsStandUntilTheHandEnds)
{
    seat(0, "a", 10);
    seat(1, "b", 10);
    model->flopCard1 = 1, model->flopCard2 = 2, model->flopCard3 = 3, model->flopCard4 = 4, model->flopCard5 = 5;
    for (int i : { 0, 1 }) {
        model->seatAt(i)->isHasCards = true;
        model->seatAt(i)->isCardsExposed = true;
        // The values 10, 20, 11 and 21 differ from each other and from the board's 1 to 5, so each
        // one matches a single sprite.
        model->seatAt(i)->card1 = 10 + i;
        model->seatAt(i)->card2 = 20 + i;
    }
    scene->cards_highlightBestHand(1, 2, 3, 10, 20, 0, {}, {});
    // Hole card highlights add up over seats, but the board shows only the latest hand: card 3
    // counted for seat 0 and goes dark, while card 4 lights up for seat 1.
    scene->cards_highlightBestHand(1, 2, 4, 11, 21, 1, {}, {});
    EXPECT_TRUE(card(0, 0)->m_highlighted);
    EXPECT_TRUE(card(1, 1)->m_highlighted);
    EXPECT_FALSE(board(2)->m_highlighted);
    EXPECT_TRUE(board(3)->m_highlighted);
    // This reset leaves the seats' highlights standing; only the end of the hand clears them.
    scene->cards_highlightBestHand_reset();
    EXPECT_TRUE(card(0, 0)->m_highlighted);
    scene->game_endHand();
    EXPECT_FALSE(card(0, 0)->m_highlighted);
    EXPECT_FALSE(board(3)->m_highlighted);
}

TEST_F(SceneTest, RedrawDrawsTheModel)
{
    seat(0, "a", 10);
    model->flopCard1 = 7;
    // The empty middle pot is hidden without moving the third one into its place: pots keep their
    // index.
    model->pots = { 12, 0, 3 };
    model->dealerButtonSeat = 0;
    // Before synchronisation the redraw still draws cards and pots, but it keeps the connecting
    // overlay and offers no join buttons.
    model->isTableSyncedYet = false;
    scene->renderView();
    EXPECT_EQ(scene->overlayFades, 0);
    EXPECT_TRUE(board(0)->m_visible);
    EXPECT_FALSE(board(1)->m_visible);
    EXPECT_TRUE(qobject_cast<SceneSprite*>(canvas->pot(0))->m_visible);
    EXPECT_FALSE(qobject_cast<SceneSprite*>(canvas->pot(1))->m_visible);
    EXPECT_TRUE(qobject_cast<SceneSprite*>(canvas->pot(2))->m_visible);
    EXPECT_TRUE(canvas->dealerButton()->property("visible").toBool());
    // Join buttons wait for the first synchronisation and vanish once the hero sits.
    auto* empty = qobject_cast<SceneSprite*>(canvas->seat(3));
    EXPECT_EQ(empty->m_state, QStringLiteral("emptySeat"));
    model->isTableSyncedYet = true;
    scene->renderView();
    EXPECT_EQ(scene->overlayFades, 1);
    EXPECT_EQ(empty->m_state, QStringLiteral("emptySeatWithJoinButton"));
    model->heroSeat = 0;
    scene->renderView();
    EXPECT_EQ(empty->m_state, QStringLiteral("emptySeat"));
    EXPECT_EQ(scene->heroSeatedUI.last(), true);
}

TEST_F(SceneTest, TurnBarGoesOnlyToTheSeatToAct)
{
    seat(0, "a", 10);
    seat(2, "b", 10);
    // The bar's owner comes from the model; the call carries only the 15 seconds and the hurry
    // flag.
    model->seatsTurn = 2;
    scene->controls_progressTimer(15, 1);
    auto* s0 = qobject_cast<SceneSprite*>(canvas->seat(0));
    auto* s2 = qobject_cast<SceneSprite*>(canvas->seat(2));
    EXPECT_DOUBLE_EQ(s2->m_timer, 15);
    EXPECT_TRUE(s2->m_hurry);
    EXPECT_DOUBLE_EQ(s0->m_timer, 0);
}

TEST_F(SceneTest, BettingRoundEndSweepsBetsIntoThePot)
{
    seat(0, "a", 10);
    model->seatAt(0)->chips = 5;
    // Draws the bet of 5 first, so that there is a visible box to sweep.
    scene->render_chips();
    auto* bet = qobject_cast<SceneSprite*>(canvas->bet(0));
    ASSERT_TRUE(bet->m_visible);
    // The model already holds the result, 0 in front of the seat and 5 in the pot, while the
    // canvas still shows the old bet.
    model->seatAt(0)->chips = 0;
    model->pots = { 5 };
    scene->game_bettingRoundEnd();
    run(0.2);
    EXPECT_FALSE(bet->m_visible);
    EXPECT_TRUE(qobject_cast<SceneSprite*>(canvas->pot(0))->m_visible);
    // The sweep moves the bet box itself, so it has to go back, or the next bet would appear at
    // the pot.
    EXPECT_DOUBLE_EQ(bet->m_y, canvas->betPoint(0).y()) << "redrawn back at its own spot";
}

} // namespace

namespace {

// The same drawing on the shared table canvas.
TEST(SceneOnFeltCanvas, DealBoardAndPotsLandOnTheCanvasPoints)
{
    // This test has no fixture, so it prepares the shared clock itself and resets it again at the
    // end.
    FrameClock::instance()->reset();
    FrameClock::instance()->setManual(true);
    auto model = std::make_shared<TableModel>(QStringLiteral("h:1"), 1, 5, GameConstants::HOLDEM_NO_LIMIT, -1, 7, 6, 2);
    model->isTableSyncedYet = true;
    PokerTableContainer table;
    bool built = false;
    // The callback reports when the table's objects exist. The later steps need them, so the test
    // stops if build() has not led to it.
    table.setup(6, 2, [&] { built = true; });
    table.build(892, 485);
    ASSERT_TRUE(built);
    // Declared after the table and before the scene, so it is destroyed between them and neither
    // is left pointing at something gone.
    FeltCanvasPort port(&table);
    RecordingScene scene;
    scene.setCanvas(&port);
    scene.setTableModel(model);
    for (int i : { 0, 3 }) {
        SeatModel* s = model->seatAt(i);
        s->isPlayerSeatedHere = s->isSittingIn = s->isHasCards = true;
        s->nickname = QStringLiteral("p%1").arg(i);
        s->money = 50;
    }
    model->heroSeat = 0;
    model->seatAt(0)->card1 = 12, model->seatAt(0)->card2 = 25;
    model->flopCard1 = 1, model->flopCard2 = 2, model->flopCard3 = 3;
    model->pots = { 6 };
    // Draws the board and the pot, which the deal does not do; the deal then animates only the
    // hole cards.
    scene.renderView();
    scene.cards_dealPreflop();
    // Thirty frames of 1/60 s make half a second, enough for the deal to finish.
    for (int f = 0; f < 30; ++f)
        FrameClock::instance()->advance(1.0 / 60);
    Card* heroCard = table.playerCard(0, 1);
    ASSERT_TRUE(heroCard);
    EXPECT_FALSE(heroCard->isFacedown());
    EXPECT_EQ(heroCard->cardIndex(), 25);
    // The position comes from the port, so this checks that the tween ends on the spot the canvas
    // names for seat 0, slot 1 of two.
    EXPECT_EQ(QPointF(heroCard->x(), heroCard->y()), port.seatCardPoint(0, 1, 2));
    EXPECT_TRUE(table.playerCard(3, 0)->isFacedown());
    // The model holds three board cards, so the third is shown and the fourth stays hidden.
    EXPECT_TRUE(table.cc3()->isVisible());
    EXPECT_FALSE(table.cc4()->isVisible());
    EXPECT_TRUE(table.potAt(0)->isVisible());
    EXPECT_DOUBLE_EQ(table.potAt(0)->amount(), 6);
    scene.chips_awardPot(3, 6, 0);
    EXPECT_EQ(port.tempChips().size(), 1);
    // As on the simple canvas, a redraw removes a chip box in mid-flight, here from the port's own
    // list.
    scene.renderView();
    EXPECT_TRUE(port.tempChips().isEmpty());
    FrameClock::instance()->reset();
}

} // namespace
