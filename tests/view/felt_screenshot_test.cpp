// Offscreen pictures of 2-, 6- and 9-seat tables in the middle of a hand,
// with the bet panel and its sizing slider open.
#include "ViewHarness.h"

#include "constants/GameConstants.h"
#include "models/SeatModel.h"
#include "view/table/PokerTableContainer.h"
#include "view/table/chips/ChipStackPainter.h"
#include "view/table/misc/BetPanel.h"

#include <QFileInfo>

#include <functional>

using namespace felt;
using felt::test::Scene;

namespace {

// The two aliases let the test reach the canvas and the bet panel as properties of the root.
// autoBuild is off so that the test can set the seat count before the canvas is built.
const char* kTable = R"(
Rectangle {
    width: 1280; height: 800
    property alias canvas: canvasView
    property alias betPanel: betView
    gradient: Gradient {
        GradientStop { position: 0; color: "#1B1D24" }
        GradientStop { position: 1; color: "#0B0C10" }
    }
    PokerTableContainerView {
        id: canvasView
        x: 0; y: 0; width: 1280; height: 650
        table.isInit: true
        autoBuild: false
    }
    BetPanelView {
        id: betView
        anchors.right: parent.right; anchors.rightMargin: 16
        anchors.bottom: parent.bottom; anchors.bottomMargin: 10
    }
}
)";

// One line of the table's script. An empty nick stands for an empty seat, and action holds one of
// the SeatModel action constants.
struct Player {
    const char* nick;
    double money;
    double bet;
    int action;
    bool sittingOut;
};

// Puts a hand in progress straight onto a built table, without any game model. hero and turn are
// seat indexes in the masked table, and the positions come from the same masked lists.
void deal(PokerTableContainer* t, int seats, const QList<Player>& players, int hero, int turn)
{
    const int heroCards[] = {51, 38}; // As Ah
    for (int s = 0; s < seats; ++s) {
        Seat* seat = t->seatAt(s);
        // The remainder lets a short player list fill a larger table by repeating its lines.
        const Player& p = players[s % players.size()];
        const bool empty = QString(p.nick).isEmpty();
        seat->setup(!empty, false, !p.sittingOut, p.nick, p.money, std::optional<QString>(), seat->leftOrientation(), 4);
        if (empty || p.sittingOut) {
            // A bet of 0 gives the box no label and no chips, but still places it.
            t->betAt(s)->drawCenteredInBox(0, int(t->positions().chips[s].x()), int(t->positions().chips[s].y()));
            continue;
        }
        if (p.action != SeatModel::action_NONE)
            seat->setAction(p.action);
        for (int k = 0; k < 2; ++k) {
            Card* c = t->playerCard(s, k);
            // A folded player's cards are left as the build made them, hidden.
            if (p.action == SeatModel::action_FOLD)
                continue;
            if (s == hero)
                c->showValue(heroCards[k]);
            else
                c->setFacedown();
            // The cards are hidden after a build, so the ones dealt have to be shown explicitly.
            c->setVisible(true);
        }
        t->betAt(s)->drawCenteredInBox(p.bet, int(t->positions().chips[s].x()), int(t->positions().chips[s].y()));
    }
    const int board[] = {12, 36, 47}; // Ac Jh Ts
    for (int i = 0; i < 3; ++i)
        t->communityCards()[i]->showValue(board[i]);
    // Three board cards are open, so the last two are hidden.
    for (int i = 3; i < 5; ++i)
        t->communityCards()[i]->setVisible(false);
    t->potAt(0)->drawCenteredInBox(1234.5, int(t->positions().pots[0].x()), int(t->positions().pots[0].y()));
    for (int i = 1; i < t->pots().size(); ++i)
        t->potAt(i)->drawCenteredInBox(0, int(t->positions().pots[i].x()), int(t->positions().pots[i].y()));
    // Larger tables also get a side pot. It must come after the loop above, which draws that same
    // box with 0.
    if (seats > 6)
        t->potAt(1)->drawCenteredInBox(310, int(t->positions().pots[1].x()), int(t->positions().pots[1].y()));
    // The button goes to the seat before the hero. Adding seats first keeps the index from going
    // negative: hero 0 of 2 gives (0 + 2 - 1) % 2 = 1.
    const QPointF db = t->positions().dealerButtons[(hero + seats - 1) % seats];
    t->dealerButton()->move(db.x(), db.y());
    t->seatAt(turn)->setProgressTimer(12, true);
}

// Builds the table, deals, opens the panel, saves a picture and then checks the painted chips. A
// failed ASSERT leaves this function, which ends the calling test as well, since each test does
// nothing else.
void shoot(int seats, int hero)
{
    Scene scene(felt::test::TABLET_LANDSCAPE);
    QQuickItem* root = scene.make(QString::fromUtf8(kTable));
    ASSERT_TRUE(root);
    QObject* canvas = root->property("canvas").value<QObject*>();
    auto* table = canvas->property("table").value<PokerTableContainer*>();
    ASSERT_TRUE(table);
    // setup has to come before buildNow, because the build uses the seat count to choose the
    // positions.
    table->setup(seats, 2, PokerTableContainer::Callback());
    QMetaObject::invokeMethod(canvas, "buildNow");
    scene.settle();
    ASSERT_TRUE(table->isBuilt());
    // Checked before dealing, since deal indexes the seats up to this count.
    ASSERT_EQ(table->seats().size(), seats);
    const QList<Player> players = {
        {"RiverRat", 842.5, 40, SeatModel::action_RAISE, false},
        {"Nadia_K", 1530, 0, SeatModel::action_FOLD, false},
        {"Hero", 2210.75, 0, SeatModel::action_NONE, false},
        {"SlowrollSam", 96, 20, SeatModel::action_CALL, false},
        {"Mia", 455, 0, SeatModel::action_NONE, true},
        {"BluffingBen", 3120, 40, SeatModel::action_CALL, false},
        {"", 0, 0, SeatModel::action_NONE, false},
        {"Kenji", 708.2, 0, SeatModel::action_CHECK, false},
        {"Luca", 12500, 0, SeatModel::action_NONE, false},
    };
    QList<Player> pick = players;
    // Heads-up the hero's line comes first, matching hero seat 0 in the two-seat test.
    if (seats == 2)
        pick = {players[2], players[0]};
    // The hero sits at seat `hero`; move the hero's line there.
    if (seats > 2)
        pick.swapItemsAt(hero % pick.size(), 2);
    deal(table, seats, pick, hero, hero);
    auto* panel = root->property("betPanel").value<QObject*>()->property("panel").value<BetPanel*>();
    ASSERT_TRUE(panel);
    panel->setup(GameConstants::HOLDEM_NO_LIMIT, -1, 7, true, true, 2, 2210.75, 80, 2210.75, 40, 1234.5, false,
        true, false, true, 12, 2, hero, 40, 0, 30);
    // Moves the slider off its starting value, so that the picture shows a chosen bet size.
    panel->betPanelNLControls()->setSliderValue(320);
    for (int i = 0; i < 8; ++i)
        scene.settle();
    const QString path = scene.save(QStringLiteral("felt_table_%1_seats").arg(seats));
    EXPECT_TRUE(QFileInfo::exists(path));
    const QImage img = scene.grab();
    // The cloth is drawn in the middle of the table.
    const QColor mid = img.pixelColor(640, 160);
    EXPECT_GT(mid.green(), mid.red());
    // Every box with an amount has its chips painted, as big as its stack.
    int painted = 0;
    QList<ChipStackPainter*> painters;
    // A std::function, because the lambda calls itself to go down the item tree and an auto
    // variable could not be named in its own initialiser.
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (auto* p = qobject_cast<ChipStackPainter*>(item))
            painters.append(p);
        for (QQuickItem* child : item->childItems())
            walk(child);
    };
    walk(root);
    for (auto* painter : painters) {
        const auto* chips = qobject_cast<Chips*>(painter->chips());
        ASSERT_TRUE(chips);
        // The size is compared for empty boxes too, where both sides should be 0. Only visible
        // boxes with an amount count as painted.
        EXPECT_EQ(painter->width(), chips->stackWidth());
        EXPECT_EQ(painter->height(), chips->stackHeight());
        if (chips->amount() > 0 && chips->isVisible()) {
            EXPECT_GT(painter->width(), 0);
            ++painted;
        }
    }
    EXPECT_GE(painted, 2); // a bet and the pot at least
}

// The second argument is a seat index, not a position: seat 0 of two is position 2 and seat 2 of
// six is position 4.
TEST(FeltScreenshots, TwoSeats) { shoot(2, 0); }
TEST(FeltScreenshots, SixSeats) { shoot(6, 2); }
TEST(FeltScreenshots, NineSeats) { shoot(9, 4); }

} // namespace
