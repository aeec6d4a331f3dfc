// Tables as a player meets them on the dev server's road, through the whole
// client: the fast-fold pool's first table with the other players drawn while
// its first hand is played, and what closing a ring table asks, which names a
// hand only while the hero holds cards in one.
#include "DevServerRoadFixture.h"
#include "view/TableRoadFixture.h"

#include "Loc.h"
#include "constants/GameConstants.h"
#include "constants/Move.h"
#include "controllers/Lobby.h"
#include "controllers/LobbyFactory.h"
#include "models/SeatModel.h"
#include "models/TableModel.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/table/FastPokerTableContainer.h"
#include "view/table/FastPokerTableView.h"
#include "view/table/RingGameTableView.h"
#include "view/table/chips/Chips.h"
#include "view/table/misc/BetPanel.h"
#include "view/table/seat/Seat.h"

#include <QElapsedTimer>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSet>

using namespace felt;
using namespace felt::test;

namespace {

// A shown text of exactly that content below root.
bool showsText(QQuickItem* root, const QString& text)
{
    if (!root || !root->isVisible())
        return false;
    if (root->property("text").toString() == text)
        return true;
    for (QQuickItem* child : root->childItems())
        if (showsText(child, text))
            return true;
    return false;
}

class DevTableRoad : public DevServerRoad {
protected:
    QQuickItem* shownScreen() const { return ScreenManager::instance()->currentScreen(); }

    // The public lobby's tab, then its first row of the kind (a row of a lobby
    // list carries its key: the table or pool id).
    void openFromLobbyTab(const char* tab, const char* group, const char* key)
    {
        scene.click(find("publicLobbyButton"));
        ASSERT_TRUE(waitFor([&] { return tag() == "PublicLobbyScreen"; }));
        ASSERT_NO_FATAL_FAILURE(tapNamed(QStringLiteral("tab_") + QLatin1String(tab)));
        QQuickItem* row = nullptr;
        ASSERT_TRUE(waitFor([&] {
            QQuickItem* list = visibleIn(shownScreen(), QLatin1String(group));
            row = list ? firstWith(list, key) : nullptr;
            return row != nullptr;
        }));
        scene.window->grabWindow();
        scene.click(row);
    }
    static QQuickItem* firstWith(QQuickItem* root, const char* key)
    {
        for (QQuickItem* child : root->childItems()) {
            if (!child->isVisible())
                continue;
            if (child->property(key).isValid() && child->property("index").toInt() == 0)
                return child;
            if (QQuickItem* found = firstWith(child, key))
                return found;
        }
        return nullptr;
    }
    // The shown OK of the pop-up on top (the buy-in dialog's).
    static QQuickItem* okOfTopPopup()
    {
        QQuickItem* top = PopupManager::instance()->topPopUp();
        QQuickItem* ok = top ? Scene::child(top, "okButton") : nullptr;
        return ok && ok->isVisible() ? ok : nullptr;
    }
    // The lobby's first ring table, a free seat's join and the buy-in the dialog
    // offers: the hero sits in.
    void sitAtTheFirstRingTable(RingGameTableView*& table, const QString& buyIn = {})
    {
        openFromLobbyTab("Tables", "ringGamesGroup", "tableID");
        ASSERT_TRUE(waitFor([&] {
            table = current<RingGameTableView>();
            return table && table->tableModel() && table->tableModel()->isTableSyncedYet;
        }));
        QQuickItem* join = nullptr;
        ASSERT_TRUE(waitFor([&] {
            for (Seat* s : table->feltTable().seats())
                if ((join = joinIn(shownScreen(), s)) != nullptr)
                    return true;
            return false;
        }));
        scene.window->grabWindow();
        scene.click(join);
        QQuickItem* ok = nullptr;
        ASSERT_TRUE(waitFor([&] { return (ok = okOfTopPopup()) != nullptr; }));
        if (!buyIn.isEmpty()) {
            ASSERT_NO_FATAL_FAILURE(typeInto(Scene::child(PopupManager::instance()->topPopUp(), "addInput"), buyIn));
        }
        scene.window->grabWindow();
        scene.click(ok);
        const auto& m = table->tableModel();
        ASSERT_TRUE(waitFor([&] { return m->heroSeat >= 0 && m->seatAt(m->heroSeat)->isSittingIn; }));
    }

    // The pool of the lobby's Fast tab, joined with the buy-in the dialog offers.
    FastPokerTableView* joinThePool()
    {
        openFromLobbyTab("Fast", "fastPokerGamesGroup", "gameID");
        EXPECT_TRUE(waitFor([] { return PopupManager::instance()->count() > 0; }));
        QQuickItem* ok = nullptr;
        EXPECT_TRUE(waitFor([&] { return (ok = okOfTopPopup()) != nullptr; }));
        if (!ok)
            return nullptr;
        scene.window->grabWindow();
        scene.click(ok);
        FastPokerTableView* pool = nullptr;
        EXPECT_TRUE(waitFor([&] {
            pool = current<FastPokerTableView>();
            return pool && pool->tableModel() && pool->tableModel()->isTableSyncedYet && pool->tableModel()->heroSeat >= 0;
        }));
        return pool;
    }

    // Every player but the hero who sits at the pool's table, drawn at his turned
    // seat: the panel shown, with his nickname on it.
    static bool othersDrawn(FastPokerTableView* pool, QQuickItem* screen, int* drawn = nullptr)
    {
        const auto& m = pool->tableModel();
        int n = 0;
        for (int seat = 0; seat < m->maxTablePlayers; ++seat) {
            const SeatModel* s = m->seatAt(seat);
            if (!s->isPlayerSeatedHere || seat == m->heroSeat)
                continue;
            QQuickItem* panel = lookOf(screen, "seat", pool->feltTable().seatAt(pool->seatView(seat)));
            if (!panel || !panel->isVisible() || !showsText(panel, s->nickname.value_or(QString())))
                return false;
            ++n;
        }
        if (drawn)
            *drawn = n;
        return n > 0;
    }
};

} // namespace

// The pool's first table comes in before its screen is built: the others at
// the table are drawn while the first hand is still being played, not only
// from its showdown on.
TEST_F(DevTableRoad, FastFoldFirstTableShowsTheOtherPlayersDuringItsFirstHand)
{
    // Players who think as long as people do: at the road tests' pace a first
    // hand folded round to the hero can end before a loaded machine draws a frame.
    game.setPoolPacing(DevPacing { 300, 300, 400, 30 });
    ASSERT_NO_FATAL_FAILURE(startAndLogIn());
    FastPokerTableView* pool = joinThePool();
    ASSERT_TRUE(pool);
    const qint32 firstTable = pool->tableModel()->tableID;
    QQuickItem* screen = shownScreen();
    int drawn = 0;
    // While the hero holds the first table's cards, before any showdown.
    ASSERT_TRUE(waitFor([&] {
        const auto& m = pool->tableModel();
        const SeatModel* hero = m->seatAt(m->heroSeat);
        const bool inTheFirstHand = m->tableID == firstTable && hero && hero->isHasCards
            && m->bettingRound >= GameConstants::betting_round_PREFLOP && m->bettingRound < GameConstants::betting_round_SHOWDOWN;
        return inTheFirstHand && othersDrawn(pool, screen, &drawn);
    })) << "the first table's players stay undrawn through its first hand";
    EXPECT_GE(drawn, 2);
    scene.window->grabWindow();
    scene.save(QStringLiteral("devserver_table_1_pool_first_hand"));
}

// Closing a ring table asks first while the hero sits in; the question names
// the hand only while he holds cards in one.
TEST_F(DevTableRoad, ClosingARingTableAsksAboutTheHandOnlyWhileTheHeroHoldsCards)
{
    ASSERT_NO_FATAL_FAILURE(startAndLogIn());
    RingGameTableView* table = nullptr;
    ASSERT_NO_FATAL_FAILURE(sitAtTheFirstRingTable(table));
    const auto& m = table->tableModel();

    const QString inHand = Loc(QStringLiteral("CloseTable")) + QStringLiteral(": ") + Loc(QStringLiteral("ConfirmLeaveInHand"));
    const QString seated = Loc(QStringLiteral("CloseTable")) + QStringLiteral(": ") + Loc(QStringLiteral("ConfirmLeave"));
    // Asks, is told No, and the table stays.
    const auto askAndStay = [&](const QString& question) {
        QQuickItem* close = Scene::child(shownScreen(), "closeButton");
        ASSERT_TRUE(close && close->isVisible());
        scene.click(close);
        ASSERT_TRUE(waitFor([] { return topAlert() != nullptr; }));
        EXPECT_EQ(alerts().value(alerts().size() - 1), question);
        press(topAlert(), 1);
        ASSERT_TRUE(waitFor([] { return topAlert() == nullptr; }));
        EXPECT_EQ(current<RingGameTableView>(), table);
    };

    // Dealt in and to act: the hand is named.
    ASSERT_TRUE(waitFor([&] { return table->betPanel()->showBetControls() && m->seatAt(m->heroSeat)->isHasCards; }, 60000));
    ASSERT_NO_FATAL_FAILURE(askAndStay(inHand));
    // Folded: still seated, but in no hand.
    QQuickItem* fold = Scene::child(Scene::child(shownScreen(), "betPanel"), "foldButton");
    ASSERT_TRUE(fold && fold->isVisible());
    // The dev server may have moved the hand on since the last frame (a new
    // street changes the panel's buttons): a frame lays the panel's row out
    // again before the tap, as a person's tap always comes after one.
    scene.window->grabWindow();
    scene.click(fold);
    if (table->betPanel()->isFoldConfirmOpen())
        press(topAlert(), 0);
    ASSERT_TRUE(waitFor([&] { return !m->seatAt(m->heroSeat)->isHasCards; }));
    ASSERT_NO_FATAL_FAILURE(askAndStay(seated));
    scene.save(QStringLiteral("devserver_table_2_ring_folded"));
}

namespace {

// How the hero sizes his bet or raise before he presses it. The pot buttons
// size bets only; the slider's end is last, since it puts the whole stack in.
enum class Sizing { Smallest, Plus, Minus, HalfPot, Pot, TwoXPot, SliderEnd };
struct SizingCase {
    Sizing sizing;
    const char* name;
    const char* potButton; // the pot button of a bet; none for a raise
};
const SizingCase kSizings[] = {
    { Sizing::Smallest, "the smallest raise", nullptr },
    { Sizing::Plus, "a raise one step up", nullptr },
    { Sizing::Minus, "a raise two steps up and one down", nullptr },
    { Sizing::HalfPot, "a half-pot bet", "halfPotButton" },
    { Sizing::Pot, "a pot bet", "potButton" },
    { Sizing::TwoXPot, "a 2x-pot bet", "twoXPotButton" },
    { Sizing::SliderEnd, "a raise at the slider's end", nullptr },
};

// The amount a caption or a label of the felt ends with, as English writes it
// ("Raise To 1,234.50"); -1 when it ends with none.
double amountAtTheEnd(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("([0-9][0-9,]*(?:\\.[0-9]+)?)\\s*$"));
    const QRegularExpressionMatch m = number.match(text);
    return m.hasMatch() ? m.captured(1).remove(QLatin1Char(',')).toDouble() : -1;
}
qint64 hundredths(double amount) { return std::llround(amount * 100); }

} // namespace

// A table of sizings at the dev server's first table (blinds 0.50/1), on a
// phone held sideways, pressed as a person presses them: what the caption
// names as the move's total is the hero's bet the felt shows after the move,
// and his stack shows what he put in less (the total, less what he had
// already bet on the street).
TEST_F(DevTableRoad, EachSizingPutsTheTotalItsCaptionNamesOnTheFelt)
{
    scene.resize(PHONE_LANDSCAPE);
    ASSERT_NO_FATAL_FAILURE(startAndLogIn());
    RingGameTableView* table = nullptr;
    // The table's largest buy-in, so that the last sizings still have the pot behind them.
    ASSERT_NO_FATAL_FAILURE(sitAtTheFirstRingTable(table, QStringLiteral("100")));
    const auto& m = table->tableModel();
    BetPanel* panel = table->betPanel();
    QQuickItem* screen = shownScreen();
    QQuickItem* panelView = Scene::child(screen, "betPanel");
    ASSERT_TRUE(panelView);
    QQuickItem* nl = Scene::child(panelView, "nlControls");
    ASSERT_TRUE(nl);
    const auto shown = [](QQuickItem* item) { return item && item->isVisible(); };
    const auto tapButton = [&](QQuickItem* from, const char* name) {
        QQuickItem* b = Scene::child(from, name);
        ASSERT_TRUE(shown(b)) << name;
        scene.window->grabWindow();
        scene.click(b);
    };
    // What the felt draws at the hero's seat: his bet and his stack.
    Chips* heroBet = table->feltTable().betAt(table->heroSeatView());
    Seat* heroSeat = table->feltTable().seatAt(table->heroSeatView());
    ASSERT_TRUE(heroBet && heroSeat);
    const auto betShown = [&] { return heroBet->labelVisible() ? amountAtTheEnd(heroBet->labelText()) : 0.0; };
    const auto stackShown = [&] { return amountAtTheEnd(heroSeat->moneyText()); };

    QSet<int> done;
    const int cases = int(std::size(kSizings));
    QElapsedTimer clock;
    clock.start();
    while (done.size() < cases && clock.elapsed() < 240000) {
        ASSERT_TRUE(waitFor([&] { return panel->showBetControls() && panelView->isVisible(); }, 60000))
            << done.size() << " sizings done";
        scene.window->grabWindow();
        const QString state = panel->currentStateVesk();
        const bool raising = state == QLatin1String("nlRaiseCallFold") || state == QLatin1String("nlRaiseCheckFold");
        int pick = -1;
        for (int i = 0; i < cases && pick < 0; ++i) {
            const SizingCase& c = kSizings[i];
            if (done.contains(i) || (c.sizing == Sizing::SliderEnd && done.size() < cases - 1))
                continue;
            if (c.potButton) {
                QQuickItem* b = Scene::child(nl, c.potButton);
                if (state == QLatin1String("nlBetCheckFoldextra") && shown(b) && b->property("active").toBool())
                    pick = i;
            } else if (raising) {
                pick = i;
            }
        }
        if (pick < 0) {
            // Not a spot for what is left: on to the next, cheaply.
            const char* next = panel->showCheck() ? "checkButton"
                : panel->showCall() && panel->callAmount() <= 2 * m->bb ? "callButton" : "foldButton";
            ASSERT_NO_FATAL_FAILURE(tapButton(panelView, next));
            ASSERT_TRUE(waitFor([&] { return !panel->showBetControls(); }));
            continue;
        }
        const SizingCase& c = kSizings[pick];
        SCOPED_TRACE(c.name);
        done.insert(pick);
        // The turn can come while the last street's bets still fly to the pot:
        // what is before the move is what the felt shows once it has caught up.
        const SeatModel* hero = m->seatAt(m->heroSeat);
        ASSERT_TRUE(waitFor([&] {
            return hundredths(betShown()) == hundredths(hero->chips) && hundredths(stackShown()) == hundredths(hero->money);
        })) << "the felt shows a bet of " << betShown() << " and a stack of " << stackShown();
        const double betBefore = betShown();
        const double stackBefore = stackShown();
        ASSERT_GE(stackBefore, 0);
        switch (c.sizing) {
        case Sizing::Smallest:
            break;
        case Sizing::Plus:
            ASSERT_NO_FATAL_FAILURE(tapButton(nl, "plusButton"));
            break;
        case Sizing::Minus:
            ASSERT_NO_FATAL_FAILURE(tapButton(nl, "plusButton"));
            ASSERT_NO_FATAL_FAILURE(tapButton(nl, "plusButton"));
            ASSERT_NO_FATAL_FAILURE(tapButton(nl, "minusButton"));
            break;
        case Sizing::HalfPot:
        case Sizing::Pot:
        case Sizing::TwoXPot:
            ASSERT_NO_FATAL_FAILURE(tapButton(nl, c.potButton));
            break;
        case Sizing::SliderEnd: {
            // The handle dragged past the slider's far end.
            QQuickItem* slider = Scene::child(nl, "betSlider");
            ASSERT_TRUE(shown(slider));
            QQuickItem* handle = slider->property("handle").value<QQuickItem*>();
            ASSERT_TRUE(handle);
            const QPoint from = handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2)).toPoint();
            const QPoint to = slider->mapToScene(QPointF(slider->width() + 20, slider->height() / 2)).toPoint();
            QTest::mousePress(scene.window, Qt::LeftButton, {}, from);
            for (int step = 1; step <= 8; ++step)
                QTest::mouseMove(scene.window, from + (to - from) * step / 8);
            QTest::mouseRelease(scene.window, Qt::LeftButton, {}, to);
            settle();
            break;
        }
        }
        settle();
        // The total the caption names: the raise's own, or the amount under "Bet".
        QQuickItem* button = Scene::child(panelView, c.potButton ? "betButton" : "raiseToButton");
        ASSERT_TRUE(shown(button));
        const QString caption = c.potButton ? button->property("amount").toString() : button->property("text").toString();
        const double total = amountAtTheEnd(caption);
        ASSERT_GT(total, 0) << caption.toStdString();
        // What the sizing chose: plus and minus step by the smallest raise, the
        // pot buttons take their share of the pot, the slider's end is the most.
        const MoveOptions& o = m->moveOptions;
        const double chosen = c.sizing == Sizing::Smallest ? o.raiseMin
            : c.sizing == Sizing::Plus || c.sizing == Sizing::Minus ? std::min(2 * o.raiseMin, o.raiseMax)
            : c.sizing == Sizing::HalfPot ? m->pot / 2
            : c.sizing == Sizing::Pot ? m->pot
            : c.sizing == Sizing::TwoXPot ? 2 * m->pot
                                          : o.raiseMax;
        EXPECT_EQ(hundredths(panel->myBet()), hundredths(chosen));
        // The felt as it is first drawn after the move.
        QList<double> bets;
        QList<double> stacks;
        QObject watch;
        QObject::connect(heroBet, &Chips::drawn, &watch, [&] { bets.append(betShown()); });
        QObject::connect(heroSeat, &Seat::setupChanged, &watch, [&] { stacks.append(stackShown()); });
        scene.window->grabWindow();
        scene.click(button);
        ASSERT_TRUE(waitFor([&] {
            return std::any_of(bets.begin(), bets.end(), [&](double b) { return hundredths(b) != hundredths(betBefore); })
                && std::any_of(stacks.begin(), stacks.end(), [&](double v) { return hundredths(v) != hundredths(stackBefore); });
        })) << "nothing moved on the felt after " << caption.toStdString();
        const auto firstOther = [](const QList<double>& seen, double before) {
            for (double v : seen)
                if (hundredths(v) != hundredths(before))
                    return v;
            return before;
        };
        EXPECT_EQ(hundredths(firstOther(bets, betBefore)), hundredths(total)) << caption.toStdString();
        EXPECT_EQ(hundredths(firstOther(stacks, stackBefore)), hundredths(stackBefore) - (hundredths(total) - hundredths(betBefore)))
            << caption.toStdString() << " from a stack of " << stackBefore << " with " << betBefore << " bet";
        scene.save(QStringLiteral("devserver_table_3_sizing_%1").arg(pick + 1));
    }
    EXPECT_EQ(done.size(), cases) << "the hands gave no spot for some sizings";
}

namespace {

// The whole client, as main() starts it, with a game server scripted message by
// message: what a pool's screen shows between the steps the dev server sends at once.
class ScriptedPoolRoad : public AppRoadTest {
protected:
    static constexpr qint32 POOL = 77;
    static constexpr qint32 TABLE = 9100;
    static constexpr qint32 HERO_SEAT = 3;

    void SetUp() override
    {
        AppRoadTest::SetUp();
        SoundManager::isPlaySound = false;
        ASSERT_TRUE(game.listen());
        listOneServer(7, "Felt 1", game.port());
        greetWithSalts(game, [this](int c, const ScriptedGameServer::Frame& f) {
            if (f.messageId() == Move::c_login)
                game.sendPayload(c, loggedInAs(42, hero()));
        });
        showRoot();
    }
    static QString hero() { return QStringLiteral("Anastazja_77"); }

    // Logged in, the pool opens its first table, the hero in seat 3 of six with
    // cards, facing a twelve-letter opponent, and its seats faded in.
    FastPokerTableView* seatedAtThePool()
    {
        startToHome();
        logInFromHome(QStringLiteral("anastazja"), QStringLiteral("secret"));
        EXPECT_TRUE(waitFor([] { return LocalPlayer::isLoggedIn; }));
        PopupManager::instance()->removeAllPopUps();
        PayloadBuilder open(Move::s_fastPoker_openTablePlay);
        open.i32(1).i32(-1).i32(FAST).i32(POOL).i32(TABLE).i32(6).i32(HERO_SEAT).i32(2).str("Rush 0.25/0.50");
        open.str(hero()).i32(0).f64(12000);
        game.sendPayload(0, open.payload());
        FastPokerTableView* pool = nullptr;
        EXPECT_TRUE(waitFor([&] { return (pool = current<FastPokerTableView>()) && pool->tableModel(); }));
        if (!pool)
            return nullptr;
        SnapshotTable snap{ FAST, POOL, TABLE, HERO_SEAT, 0, { -1, -1, -1, -1, -1 }, { 75 } };
        game.sendPayload(0, tableSnapshot(1, snap,
                                          { { HERO_SEAT, hero(), 12000, { 12, 25, -2, -2 }, 50 },
                                            { 0, QStringLiteral("Bartholomew9"), 9000, { -1, -1, -2, -2 }, 25 } }));
        game.sendPayload(0, table(Move::s_fastPoker_initTransitionIn, FAST, POOL, TABLE).payload());
        EXPECT_TRUE(waitFor([&] { return pool->tableModel()->isTableSyncedYet; }));
        advance(0.5); // the seats' fade-in
        return pool;
    }
    // The views of the hero's two hole cards that are shown on the screen.
    int heroCardsShown(FastPokerTableView* pool) const
    {
        const int spot = pool->heroSpot();
        int n = 0;
        for (const Card* card : { pool->feltTable().playerCard(spot, 0), pool->feltTable().playerCard(spot, 1) }) {
            QQuickItem* view = lookOf(ScreenManager::instance()->currentScreen(), "card", card);
            n += view && view->isVisible() && view->opacity() > 0;
        }
        return n;
    }

    ScriptedGameServer game;
};

} // namespace

// The hero's fold at a pool: his cards fly to the middle and are gone; the
// pool never leaves them on the felt, faded, as a ring table does.
TEST_F(ScriptedPoolRoad, TheHerosFoldedCardsLeaveTheFelt)
{
    FastPokerTableView* pool = seatedAtThePool();
    ASSERT_TRUE(pool);
    ASSERT_TRUE(waitFor([&] { return heroCardsShown(pool) == 2; }));
    scene.save(QStringLiteral("pool_hero_holds_cards"));
    game.sendPayload(0, numbered(Move::s_muckHand, 2, FAST, POOL, TABLE).i32(HERO_SEAT).payload());
    ASSERT_TRUE(waitFor([&] { return pool->tableModel()->seatAt(HERO_SEAT)->isHeroFoldedCards; }));
    advance(0.5); // the fold's flight to the middle card and past it
    EXPECT_TRUE(waitFor([&] { return heroCardsShown(pool) == 0; }, 3000)) << "the folded cards are still drawn";
    EXPECT_EQ(pool->containerState(), FastPokerTableContainer::PLAY);
    scene.save(QStringLiteral("pool_hero_folded"));
}
