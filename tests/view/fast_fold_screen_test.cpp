// The fast-fold pool screen over loopback, on its real fast-fold canvas: where
// the hero is drawn for every table size, and what each of the canvas's four
// states shows as the server moves the hero between tables. Screenshots of a
// 6-seat and a 2-seat pool mid-hand, between tables and waiting go to
// screenshots/.
#include "view/TableRoadFixture.h"

#include "models/TableModel.h"
#include "view/table/FastPokerTableContainer.h"
#include "view/table/FastPokerTableView.h"

using namespace felt;
using namespace felt::test;

namespace {

QString hero() { return QStringLiteral("alice"); }

class FastFoldScreen : public TableRoadTest {
protected:
    void openPlay(qint32 pool, qint32 tableID, qint32 seats, qint32 heroSeat)
    {
        PayloadBuilder p(Move::s_fastPoker_openTablePlay);
        p.i32(1).i32(-1).i32(FAST).i32(pool).i32(tableID).i32(seats).i32(heroSeat).i32(2).str("Turbo Pool");
        p.str(hero()).i32(0).f64(12000);
        send(p);
    }
    void openWaiting(qint32 pool, qint32 seats)
    {
        PayloadBuilder p(Move::s_fastPoker_openTableWaitingForPlayers);
        p.i32(1).i32(-1).i32(FAST).i32(pool).i32(seats).str(hero()).i32(0).f64(12000).i32(2).str("Turbo Pool");
        send(p);
    }
    void openSittingOut(qint32 pool, qint32 seats)
    {
        PayloadBuilder p(Move::s_fastPoker_openTableSittingOut);
        p.i32(1).i32(-1).i32(FAST).i32(pool).i32(seats).i32(2).str("Turbo Pool").str(hero()).i32(0).f64(12000);
        send(p);
    }
    FastPokerTableView* poolScreen(qint32 pool)
    {
        FastPokerTableView* found = nullptr;
        waitFor([&] {
            for (const QPointer<QQuickItem>& item : sm->tablesListCollection())
                if (auto* v = qobject_cast<FastPokerTableView*>(ScreenManager::logicOf(item)))
                    if (v->getGameTourneyID() == pool && v->isCreationCompleted())
                        found = v;
            return found != nullptr;
        });
        return found;
    }
    static bool anyVisible(const QList<Card*>& cards)
    {
        for (const Card* c : cards)
            if (c->isVisible())
                return true;
        return false;
    }
    void playThroughStates(int seats, int heroSeat, int otherSeat, QPointF heroCard1, const QString& shot);
    static int otherSeatsVisible(FastPokerTableView* v)
    {
        int n = 0;
        for (const Seat* s : v->feltTable().seats())
            if (s != v->feltTable().fastPokerHeroSeat() && s->isVisible())
                ++n;
        return n;
    }
};

// The hero spot of each table size: its index among the seat views, and the
// seat-panel point of the design position it stands on.
struct HeroSpotCase {
    int seats;
    int spot;
    QPointF point;
};

TEST_F(FastFoldScreen, TheHeroIsDrawnAtTheHeroSpotOfEveryTableSize)
{
    const QPointF pos2(686, 229), pos3(683, 350), pos4(454, 408);
    const QList<HeroSpotCase> cases{ { 2, 0, pos2 }, { 3, 1, pos4 }, { 4, 1, pos3 },  { 5, 2, pos4 }, { 6, 2, pos4 },
                                     { 7, 3, pos4 }, { 8, 3, pos4 }, { 9, 3, pos4 }, { 10, 4, pos4 } };
    for (const HeroSpotCase& c : cases) {
        SCOPED_TRACE(c.seats);
        const qint32 pool = 30 + c.seats;
        const qint32 heroSeat = c.seats - 1;
        openPlay(pool, 500 + c.seats, c.seats, heroSeat);
        FastPokerTableView* v = poolScreen(pool);
        ASSERT_TRUE(v);
        settleFor(20);
        ASSERT_EQ(v->feltTable().seats().size(), c.seats);
        EXPECT_EQ(v->heroSpot(), c.spot);
        EXPECT_EQ(v->seatView(heroSeat), c.spot) << "the hero's model seat turns onto the hero spot";
        Seat* spot = v->feltTable().seatAt(c.spot);
        ASSERT_EQ(spot, v->feltTable().fastPokerHeroSeat());
        EXPECT_EQ(QPointF(spot->x(), spot->y()), c.point);
        // Shown at once, before any transition-in, as the pool's hero.
        EXPECT_TRUE(spot->isVisible());
        EXPECT_EQ(spot->nickname(), hero());
        EXPECT_TRUE(spot->moneyText().startsWith(QLatin1String("120"))) << spot->moneyText().toStdString();
        EXPECT_TRUE(spot->leftOrientation());
        EXPECT_EQ(otherSeatsVisible(v), 0);
    }
}

// One pool of the given size through a hand, off the table, waiting, sitting
// out and onto a new table; each state shows what the canvas's state allows.
void FastFoldScreen::playThroughStates(int seats, int heroSeat, int otherSeat, QPointF heroCard1, const QString& shot)
{
    FastFoldScreen* self = this;
    constexpr qint32 POOL = 12;
    self->openPlay(POOL, 100, seats, heroSeat);
    FastPokerTableView* v = self->poolScreen(POOL);
    ASSERT_TRUE(v);
    QQuickItem* screen = self->sm->currentScreen();
    QQuickItem* addChips = Scene::child(screen, "addChipsButton");
    EXPECT_EQ(v->containerState(), FastPokerTableContainer::PLAY);

    SnapshotTable snap{ FAST, POOL, 100, heroSeat, otherSeat, { 8, 21, 30, -1, -1 }, { 450 } };
    self->server.sendPayload(0, tableSnapshot(5, snap,
                                              { { heroSeat, hero(), 12000, { 12, 25, -2, -2 }, 100 },
                                                { otherSeat, QStringLiteral("hank"), 9000, { -1, -1, -2, -2 }, 200 } }));
    ASSERT_TRUE(self->waitFor([&] { return v->tableModel()->isTableSyncedYet; }));
    self->send(table(Move::s_fastPoker_initTransitionIn, FAST, POOL, 100));
    self->settleFor(20, 0.6); // the seats' fade-in and the overlay's fade-out

    // Mid-hand: board, bets, pot, both hands and every seat.
    const PokerTableContainer& felt = v->feltTable();
    EXPECT_TRUE(felt.cc1()->isVisible() && felt.cc3()->isVisible());
    EXPECT_FALSE(felt.cc4()->isVisible());
    Card* heroCard = felt.playerCard(v->heroSpot(), 0);
    EXPECT_TRUE(heroCard->isVisible());
    EXPECT_FALSE(heroCard->isFacedown());
    EXPECT_EQ(QPointF(heroCard->x(), heroCard->y()), heroCard1) << "the left-oriented hero spot's first card place";
    EXPECT_TRUE(felt.playerCard(v->seatView(otherSeat), 0)->isFacedown());
    EXPECT_TRUE(felt.seatAt(v->seatView(otherSeat))->isVisible());
    EXPECT_EQ(felt.seatAt(v->seatView(otherSeat))->nickname(), QStringLiteral("hank"));
    EXPECT_TRUE(felt.potAt(0)->isVisible());
    EXPECT_TRUE(addChips->isVisible());
    self->scene.save(shot + QStringLiteral("_mid_hand"));

    // Between tables: cards, bets and pots go; the other seats fade but stay.
    self->send(PayloadBuilder(Move::s_fastPoker_initTransitionOut).i32(FAST).i32(POOL));
    ASSERT_TRUE(self->waitFor([&] { return v->containerState() == FastPokerTableContainer::TRANSITION_OUT; }));
    EXPECT_FALSE(felt.cc1()->isVisible());
    EXPECT_FALSE(anyVisible(felt.playerCards1()) || anyVisible(felt.playerCards2()));
    EXPECT_FALSE(felt.potAt(0)->isVisible());
    EXPECT_FALSE(felt.betAt(v->seatView(otherSeat))->isVisible());
    EXPECT_EQ(otherSeatsVisible(v), seats - 1);
    EXPECT_FALSE(addChips->isVisible());
    self->settleFor(10, 0.1);
    self->scene.save(shot + QStringLiteral("_between_tables"));

    // Waiting: only the hero spot, and the notice lifted above the table,
    // fading in after 2 s over 1.5 s. The hero spot's turn bar is stopped.
    felt.fastPokerHeroSeat()->setProgressTimer(10, true);
    self->openWaiting(POOL, seats);
    ASSERT_TRUE(self->waitFor([&] { return v->containerState() == FastPokerTableContainer::WAITING_FOR_PLAYERS; }));
    EXPECT_FALSE(felt.fastPokerHeroSeat()->barGreenVisible());
    EXPECT_EQ(otherSeatsVisible(v), 0);
    EXPECT_TRUE(felt.fastPokerHeroSeat()->isVisible());
    EXPECT_FALSE(felt.cc1()->isVisible());
    EXPECT_FALSE(addChips->isVisible());
    QQuickItem* notice = findIn(screen, QStringLiteral("waitingForPlayersRect"));
    ASSERT_TRUE(notice);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_DOUBLE_EQ(notice->opacity(), 0);
    self->settleFor(10, 1.9);
    EXPECT_DOUBLE_EQ(notice->opacity(), 0) << "nothing shows before 2 s";
    self->settleFor(10, 1.7);
    EXPECT_DOUBLE_EQ(notice->opacity(), 1);
    EXPECT_GT(notice->z(), 0);
    self->scene.save(shot + QStringLiteral("_waiting"));

    // Sitting out: the notice goes, the icons come back with the I'm-back offer.
    self->openSittingOut(POOL, seats);
    ASSERT_TRUE(self->waitFor([&] { return v->containerState() == FastPokerTableContainer::SITTING_OUT; }));
    self->settleFor(10);
    EXPECT_DOUBLE_EQ(notice->opacity(), 0);
    EXPECT_TRUE(addChips->isVisible());
    EXPECT_EQ(otherSeatsVisible(v), 0);
    EXPECT_FALSE(anyVisible(felt.playerCards1()));

    // A new table: nothing of the last one is left, only the hero spot shows.
    self->openPlay(POOL, 101, seats, 0);
    ASSERT_TRUE(self->waitFor([&] { return v->tableModel()->tableID == 101; }));
    self->settleFor(10);
    EXPECT_EQ(v->containerState(), FastPokerTableContainer::PLAY);
    EXPECT_FALSE(felt.cc1()->isVisible());
    EXPECT_FALSE(anyVisible(felt.playerCards1()) || anyVisible(felt.playerCards2()));
    EXPECT_FALSE(felt.dealerButton()->isVisible());
    EXPECT_EQ(otherSeatsVisible(v), 0);
    EXPECT_TRUE(felt.fastPokerHeroSeat()->isVisible());
    EXPECT_EQ(v->seatView(0), v->heroSpot());
    EXPECT_EQ(self->sm->tableCount(), 1);
}

TEST_F(FastFoldScreen, SixSeatPoolShowsWhatEachStateAllows)
{
    // Hero spot: position 4 at (454, 408), left-oriented: first card at x + 78, y - 30.
    playThroughStates(6, 3, 0, QPointF(532, 378), QStringLiteral("fast_fold_6_seats"));
}

TEST_F(FastFoldScreen, TwoSeatPoolShowsWhatEachStateAllows)
{
    // Hero spot: position 2 at (686, 229).
    playThroughStates(2, 1, 0, QPointF(764, 199), QStringLiteral("fast_fold_2_seats"));
}

} // namespace
