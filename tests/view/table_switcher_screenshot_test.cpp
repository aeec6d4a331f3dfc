// Offscreen pictures of a table with the open-tables switcher (three tables,
// the hero to act at one of them) and the chat box, and of the expanded chat.
#include "ViewHarness.h"

#include "constants/GameConstants.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/GameIDResponse.h"
#include "util/LocalizationHelper.h"
#include "view/table/FastPokerTableContainer.h"
#include "platform/FrameClock.h"
#include "view/table/chat/ChatExtra.h"
#include "view/table/chat/ChatExtraExpandedDialog.h"
#include "view/table/switcher/MultiTableWidget.h"

#include <QFileInfo>
#include <QTest>

using namespace felt;
using felt::test::Scene;

namespace {

// Root of the pictured scene. Its aliases are the only handles the tests use: each view is fetched
// with property(...) by alias name, so renaming one here breaks a lookup that the compiler can't
// check. autoBuild is off because the C++ side first calls setup() on the table and then invokes
// buildNow. The dimmer and the dialog come last so that they draw over the rest, and they start
// hidden so that the switcher picture doesn't show them.
const char* kTable = R"(
Rectangle {
    width: 1280; height: 800
    property alias canvas: canvasView
    property alias switcher: switcherView
    property alias chatBox: chatView
    property alias dialog: dialogView
    property alias dim: dimmer
    gradient: Gradient {
        GradientStop { position: 0; color: "#1B1D24" }
        GradientStop { position: 1; color: "#0B0C10" }
    }
    PokerTableContainerView {
        id: canvasView
        x: 80; y: 0; width: 1180; height: 600
        table.isInit: true
        autoBuild: false
    }
    MultiTableWidgetView {
        id: switcherView
        x: 18; y: 18
    }
    ChatExtraView {
        id: chatView
        x: 18; y: 612; width: 420; height: 130
    }
    Rectangle {
        id: dimmer
        anchors.fill: parent
        color: "#B8000000"
        visible: false
    }
    ChatExtraExpandedDialogView {
        id: dialogView
        anchors.centerIn: parent
        width: 1280 / 1.5; height: 800 / 1.25
        visible: false
    }
}
)";

// Makes a bare QObject carrying the three ids as dynamic properties, which is all these tests give
// the switcher for an open table. The property names are matched as strings, so they must stay
// spelled as they are. The caller owns the result.
std::unique_ptr<QObject> screen(int g, int t, int b)
{
    auto o = std::make_unique<QObject>();
    o->setProperty("gameTypeID", g);
    o->setProperty("gameTourneyID", t);
    o->setProperty("tableID", b);
    return o;
}

// Puts in eleven lines, mixing dealer, player, observer and admin ones. ExpandedChat expects
// exactly that number in the dialog, so a line added or dropped here changes that test too.
void fillChat(ChatExtra* chat)
{
    chat->setIsDealerChat(true);
    chat->dealer(QStringLiteral("Hand #48213 started."));
    chat->dealerWithNickname(QStringLiteral("FLOP"), std::nullopt, QList<int>{12, 36, 47});
    chat->player(QStringLiteral("RiverRat"), QStringLiteral("here we go again"), 0);
    chat->observer(QStringLiteral("railbird"), QStringLiteral("gl all"));
    chat->dealer(QStringLiteral("SlowrollSam calls 20.00"));
    // Markup typed by a player: the saved picture shows whether the tags come out as plain text.
    chat->player(QStringLiteral("Nadia_K"), QStringLiteral("<b>not bold</b> just text"), 1);
    chat->dealerWithNickname(QStringLiteral("TURN"), std::nullopt, QList<int>{9});
    chat->dealer(QStringLiteral("BluffingBen wins 1,234.50 with a flush"), QList<int>{12, 10, 9, 7, 3});
    chat->admin(QStringLiteral("Server restart in 10 minutes."));
    chat->dealerStrong(QStringLiteral("Table will close after this hand."));
    chat->player(QStringLiteral("Hero"), QStringLiteral("nh"), 2);
}

// The filled table both chat and switcher pictures start from. It owns the three table objects
// because setTables() gets them as raw pointers, so a Shot has to stay alive as long as its widget
// is in use.
struct Shot {
    Scene scene{felt::test::TABLET_LANDSCAPE};
    QQuickItem* root = nullptr;
    PokerTableContainer* table = nullptr;
    std::unique_ptr<QObject> a = screen(GameConstants::HOLDEM_NO_LIMIT, -1, 42);
    std::unique_ptr<QObject> b = screen(7, -1, 43);
    // The ids 900 and 3 are the ones the turn event names later, which is how that event finds
    // this table and not the other two.
    std::unique_ptr<QObject> c = screen(GameConstants::TOURNAMENT_HOLDEM_NO_LIMIT, 900, 3);

    // A failed ASSERT returns from this function only, not from the test that called it, so
    // callers check root before going on.
    void build()
    {
        static const bool loaded = [] { LocalizationHelper::init(); return true; }();
        Q_UNUSED(loaded);
        root = scene.make(QString::fromUtf8(kTable));
        ASSERT_TRUE(root);
        QObject* canvas = root->property("canvas").value<QObject*>();
        table = canvas->property("table").value<PokerTableContainer*>();
        ASSERT_TRUE(table);
        // The seat count and cards per seat have to be set before buildNow; the seats, cards and
        // positions used below are read after it.
        table->setup(6, 2, PokerTableContainer::Callback());
        QMetaObject::invokeMethod(canvas, "buildNow");
        scene.settle();
        const char* nicks[] = {"RiverRat", "Nadia_K", "Hero", "SlowrollSam", "BluffingBen", "Kenji"};
        const double money[] = {842.5, 1530, 2210.75, 96, 3120, 708.2};
        for (int s = 0; s < 6; ++s) {
            Seat* seat = table->seatAt(s);
            // The seat's own orientation is handed back to it, so filling in the player leaves the
            // side it faces unchanged.
            seat->setup(true, false, true, nicks[s], money[s], std::optional<QString>(), seat->leftOrientation(), 4);
            for (int k = 0; k < 2; ++k) {
                Card* card = table->playerCard(s, k);
                // Seat 2 is the hero and shows its cards, 51 then 38; the other five seats get
                // card backs.
                if (s == 2)
                    card->showValue(k ? 38 : 51);
                else
                    card->setFacedown();
                card->setVisible(true);
            }
        }
        // The same cards as in the chat's FLOP and TURN lines (12, 36, 47, then 9), so table and
        // chat tell one hand. The fifth card is hidden, as no river has been dealt.
        const int board[] = {12, 36, 47, 9};
        for (int i = 0; i < 4; ++i)
            table->communityCards()[i]->showValue(board[i]);
        table->communityCards()[4]->setVisible(false);
        table->potAt(0)->drawCenteredInBox(1234.5, int(table->positions().pots[0].x()),
            int(table->positions().pots[0].y()));
        for (int i = 1; i < table->pots().size(); ++i)
            table->potAt(i)->drawCenteredInBox(0, int(table->positions().pots[i].x()), int(table->positions().pots[i].y()));
        // Only seat 0 has a bet, of 40; the other spots are drawn with 0.
        for (int s = 0; s < 6; ++s)
            table->betAt(s)->drawCenteredInBox(s == 0 ? 40 : 0, int(table->positions().chips[s].x()),
                int(table->positions().chips[s].y()));
        const QPointF db = table->positions().dealerButtons[1];
        table->dealerButton()->move(db.x(), db.y());

        auto* widget = root->property("switcher").value<QObject*>()->property("widget").value<MultiTableWidget*>();
        ASSERT_TRUE(widget);
        // The host's ids equal those of the first table in the list, so the host is one of the
        // three entries and not a fourth.
        widget->setHost(GameConstants::HOLDEM_NO_LIMIT, -1, 42);
        widget->setTables({a.get(), b.get(), c.get()});
        auto* chat = root->property("chatBox").value<QObject*>()->property("chat").value<ChatExtra*>();
        ASSERT_TRUE(chat);
        chat->setup(GameConstants::HOLDEM_NO_LIMIT, -1, 42, QStringLiteral("127.0.0.1:1"), true);
        fillChat(chat);
        for (int i = 0; i < 6; ++i)
            scene.settle();
    }
};

TEST(TableSwitcherScreenshots, ThreeTablesWithTheHeroToActAtOne)
{
    Shot shot;
    shot.build();
    ASSERT_TRUE(shot.root);
    auto* widget = shot.root->property("switcher").value<QObject*>()->property("widget").value<MultiTableWidget*>();
    ASSERT_EQ(widget->entries().size(), 3);
    // The check follows at once, with no event loop run between, so the turn mark has to be set
    // during the dispatch itself. Index 2 relies on the entries keeping the order given to
    // setTables().
    LobbyEventDispatcher::dispatchGameSpecificEvent_HEROS_TURN_ON_TABLE(
        std::make_shared<GameIDResponse>(GameConstants::TOURNAMENT_HOLDEM_NO_LIMIT, 900, 3));
    EXPECT_TRUE(widget->entries()[2]->item()->isTurn());
    // Mid-fade of the blinking badge.
    QTest::qWait(450);
    const QString path = shot.scene.save(QStringLiteral("table_switcher_three_tables"));
    EXPECT_TRUE(QFileInfo::exists(path));
    const QImage img = shot.scene.grab();
    // The host's badge carries the no-limit green.
    const QColor host = img.pixelColor(18 + 6 + 20, 18 + 6 + 20 - 12);
    EXPECT_GT(host.green(), host.red());
}

TEST(TableSwitcherScreenshots, ExpandedChat)
{
    Shot shot;
    shot.build();
    ASSERT_TRUE(shot.root);
    auto* chat = shot.root->property("chatBox").value<QObject*>()->property("chat").value<ChatExtra*>();
    QObject* dialogView = shot.root->property("dialog").value<QObject*>();
    auto* dialog = dialogView->property("logic").value<ChatExtraExpandedDialog*>();
    ASSERT_TRUE(dialog);
    // The dialog takes its lines from the box that build() already filled, and is shown only
    // afterwards.
    dialog->setupFromBox(chat);
    shot.root->property("dim").value<QObject*>()->setProperty("visible", true);
    dialogView->setProperty("visible", true);
    // The box's delayed scroll to its newest line.
    QTest::qWait(350);
    for (int i = 0; i < 6; ++i)
        shot.scene.settle();
    EXPECT_EQ(dialog->lines().size(), 11);
    const QString path = shot.scene.save(QStringLiteral("table_chat_expanded"));
    EXPECT_TRUE(QFileInfo::exists(path));
}

} // namespace

namespace {

TEST(TableSwitcherScreenshots, FastFoldWaitingForPlayers)
{
    // Separate from the static in Shot::build, so running all these tests in one process calls
    // init() once for each.
    static const bool loaded = [] { LocalizationHelper::init(); return true; }();
    Q_UNUSED(loaded);
    Scene scene(felt::test::TABLET_LANDSCAPE);
    QQuickItem* root = scene.make(QStringLiteral(R"(
Rectangle {
    width: 1280; height: 800
    color: "#12141A"
    property alias canvas: canvasView
    FastPokerTableContainerView { id: canvasView; anchors.fill: parent; table.isInit: true; autoBuild: false }
}
)"));
    ASSERT_TRUE(root);
    QObject* canvas = root->property("canvas").value<QObject*>();
    auto* table = canvas->property("fastTable").value<FastPokerTableContainer*>();
    ASSERT_TRUE(table);
    table->setup(6, 2, PokerTableContainer::Callback());
    QMetaObject::invokeMethod(canvas, "buildNow");
    scene.settle();
    table->setCurrentStateVesk(FastPokerTableContainer::WAITING_FOR_PLAYERS);
    // Time is moved by hand on the shared frame clock instead of waited for: one step of 2.0, then
    // twelve of 0.125, 3.5 in all. The alpha check needs the fade to have ended by then, so a
    // longer delay or fade calls for more steps.
    FrameClock::instance()->advance(2.0);
    for (int i = 0; i < 12; ++i)
        FrameClock::instance()->advance(0.125);
    EXPECT_DOUBLE_EQ(table->waitingForPlayersRect()->alpha(), 1.0);
    const QString path = scene.save(QStringLiteral("table_fast_fold_waiting"));
    EXPECT_TRUE(QFileInfo::exists(path));
}

} // namespace
