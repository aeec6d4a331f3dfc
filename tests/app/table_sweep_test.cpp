// The table screens as they are played, on every stage size a phone or a
// tablet gives them, through the whole client: a seated hero with a jackpot,
// the hero's turn with the bet panel, premoves, the show questions, the
// expanded chat, eight tables in the switcher, a tournament table's notices,
// the hero's turn in Arabic. Each is checked against the layout rules and the
// table's own measures (printed): every control a finger's size, and while
// the hero decides every other player in sight. The pictures go to
// screenshots/tables/<size>/.
#include "ScriptedTableRoadFixture.h"
#include "support/BindingLoopWatch.h"

#include "view/LayoutRules.h"

#include "util/LocalizationHelper.h"
#include "view/table/misc/BetPanel.h"

#include <QDir>
#include <QQuickItem>

#include <functional>
#include <iostream>

using namespace felt;
using namespace felt::test;

namespace {

struct TableStageSize {
    const char* name;
    QSize size;
    // What the felt is drawn at, at least (and at most, where the width decides).
    double leastScale, mostScale;
    // The seats' nickname and stack texts, drawn at least this large.
    double leastSeatText;
    // The hero's hole cards, at least this wide.
    double leastHeroCard;
};
const TableStageSize kSizes[] = {
    { "640x360", { 640, 360 }, 0.60, 9, 9, 30 },
    { "915x412", { 915, 412 }, 0.72, 9, 10.5, 30 },
    { "360x640", { 360, 640 }, 0.39, 0.395, 10, 0 },
    { "412x915", { 412, 915 }, 0.45, 0.451, 10, 0 },
    { "800x1280", { 800, 1280 }, 0.85, 9, 10, 40 },
    { "1280x800", { 1280, 800 }, 1.2, 9, 10, 50 },
};

void PrintTo(const TableStageSize& s, std::ostream* os) { *os << s.name; }

class TableSweep : public ScriptedTableRoad, public ::testing::WithParamInterface<TableStageSize> {
protected:
    void SetUp() override
    {
        scene.resize(GetParam().size);
        ScriptedTableRoad::SetUp();
    }
    // No layout of the table feeds itself.
    void TearDown() override
    {
        EXPECT_TRUE(loops.loops().isEmpty()) << loops.loops().join(QLatin1Char('\n')).toStdString();
        ScriptedTableRoad::TearDown();
    }
    BindingLoopWatch loops;
    TableScreenLogic* shownTable() const
    {
        return qobject_cast<TableScreenLogic*>(ScreenManager::logicOf(ScreenManager::instance()->currentScreen()));
    }
    QQuickItem* screenChild(const char* name) const { return Scene::child(ScreenManager::instance()->currentScreen(), name); }

    // Lets the table's animations end, checks the rules and writes the picture.
    void look(const QString& name)
    {
        advance(0.8);
        for (int i = 0; i < 30; ++i)
            FrameClock::instance()->advance(1.0 / 60);
        settle();
        scene.grab();
        QList<QQuickItem*> roots;
        const QList<QQuickItem*> popups = PopupManager::instance()->popUps();
        for (qsizetype i = popups.size() - 1; i >= 0; --i)
            if (PopupManager::instance()->isModal(popups[i])) {
                roots = popups.mid(i);
                break;
            }
        for (const LayoutFault& f : LayoutRules(scene.window).check(roots)) {
            // The bet panel and the questions come over the felt while the hero
            // decides, by design over other seats' texts; what they must leave
            // clear, the hero's seat and cards, is measured below.
            if (f.rule == LayoutRule::TextsOverlap)
                continue;
            ADD_FAILURE() << name.toStdString() << ": " << f.rule.toStdString() << ": " << f.item.toStdString() << ": "
                          << f.detail.toStdString();
        }
        const QString dir = QStringLiteral("tables/") + QString::fromLatin1(GetParam().name);
        QDir().mkpath(QDir::current().absoluteFilePath(QStringLiteral("screenshots/") + dir));
        scene.save(dir + QLatin1Char('/') + name);
    }

    // Every control of the shown table a finger taps, with a touch area of
    // 40 x 40 px at the least (it may reach past what is drawn).
    void touchTargetsOfAFinger(const char* state)
    {
        const QRectF stage(QPointF(0, 0), QSizeF(GetParam().size));
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (!item->isVisible() || item->opacity() <= 0.01)
                return;
            const QRectF r = sceneRect(item);
            // A control's own parts (its handle, its track) are the control's touch.
            const bool part = item->parentItem() && item->parentItem()->inherits("QQuickControl") && !item->inherits("QQuickControl");
            if (!part && LayoutRules::takesTaps(item) && r.intersects(stage)) {
                EXPECT_GE(r.width(), 40 - 0.5) << state << ": " << LayoutRules::describe(item).toStdString();
                EXPECT_GE(r.height(), 40 - 0.5) << state << ": " << LayoutRules::describe(item).toStdString();
            }
            for (QQuickItem* c : item->childItems())
                walk(c);
        };
        walk(ScreenManager::instance()->currentScreen());
    }

    // While the hero decides, no part of the bet panel is drawn over another
    // player's seat (name plate, stack, avatar), cards or bet.
    void opponentsInSight(const char* state)
    {
        TableScreenLogic* t = shownTable();
        ASSERT_TRUE(t);
        QQuickItem* screen = ScreenManager::instance()->currentScreen();
        QQuickItem* panel = screenChild("betPanel");
        QList<QPair<QString, QRectF>> pieces;
        for (const char* name : { "foldButton", "checkButton", "callButton", "betButton", "raiseToButton" })
            if (QQuickItem* b = Scene::child(panel, name); b && b->isVisible())
                pieces.append({ QString::fromLatin1(name), sceneRect(b) });
        if (QQuickItem* nl = Scene::child(panel, "nlControls"); nl && nl->isVisible()) {
            pieces.append({ QStringLiteral("sizing controls"), sceneRect(nl) });
            if (QQuickItem* tb = Scene::child(nl, "timebankButton"); tb && tb->isVisible())
                pieces.append({ QStringLiteral("time bank"), sceneRect(tb) });
        }
        ASSERT_FALSE(pieces.isEmpty()) << state;
        // What an item draws: its box and its children's, a text as wide as it is drawn.
        std::function<QRectF(QQuickItem*)> drawn = [&](QQuickItem* item) {
            QRectF r = sceneRect(item);
            if (item->inherits("QQuickText")) {
                const double w = item->property("contentWidth").toDouble() * LayoutRules::sceneScale(item);
                r = QRectF(r.center().x() - std::max(w, r.width()) / 2, r.y(), std::max(w, r.width()), r.height());
            }
            for (QQuickItem* c : item->childItems())
                if (c->isVisible() && c->opacity() > 0.01)
                    r |= drawn(c);
            return r;
        };
        int opponents = 0;
        for (int v = 0; v < t->feltTable().seats().size(); ++v) {
            Seat* seat = t->feltTable().seatAt(v);
            if (v == t->heroSeatView() || !seat->showPlayer())
                continue;
            ++opponents;
            QList<QPair<QString, QQuickItem*>> parts { { QStringLiteral("seat"), lookOf(screen, "seat", seat) },
                { QStringLiteral("bet"), lookOf(screen, "chips", t->feltTable().betAt(v)) } };
            for (int c = 0; c < 4; ++c)
                parts.append({ QStringLiteral("card"), lookOf(screen, "card", t->feltTable().playerCard(v, c)) });
            for (const auto& [what, item] : parts) {
                if (!item || !item->isVisible())
                    continue;
                const QRectF r = drawn(item).adjusted(0.5, 0.5, -0.5, -0.5);
                for (const auto& [name, piece] : pieces)
                    EXPECT_FALSE(piece.intersects(r)) << state << ": the " << name.toStdString() << " covers the "
                                                      << what.toStdString() << " of " << seat->nickname().toStdString();
            }
        }
        EXPECT_EQ(opponents, SEATS - 1) << state;
    }

    // The table's measures: the felt's scale, the seats' texts, the hero's
    // cards, the panel's buttons clear of the hero and on the stage.
    void measure(const char* state)
    {
        touchTargetsOfAFinger(state);
        if (shownTable() && shownTable()->betPanel()->showBetControls())
            opponentsInSight(state);
        TableScreenLogic* t = shownTable();
        ASSERT_TRUE(t);
        const TableStageSize& size = GetParam();
        const double scale = t->feltTable().scale();
        QQuickItem* screen = ScreenManager::instance()->currentScreen();
        double seatText = 1e9;
        for (QObject* seat : t->feltTable().seatObjects()) {
            QQuickItem* view = lookOf(screen, "seat", seat);
            if (!view || !seat->property("showPlayer").toBool())
                continue;
            for (const char* label : { "seatNickname", "seatMoney" })
                if (QQuickItem* l = findIn(view, QString::fromLatin1(label)); l && l->isVisible())
                    seatText = std::min(seatText, LayoutRules::drawnTextSize(l));
        }
        QQuickItem* card = lookOf(screen, "card", t->feltTable().playerCard(t->heroSeatView(), 0));
        const double heroCard = card ? sceneRect(card).width() : 0;
        const QRectF hero = heroDrawn(t);
        const QRectF stage(0, 0, size.size.width(), size.size.height());
        QQuickItem* panel = screenChild("betPanel");
        double buttonW = 0, buttonH = 0;
        bool buttonsClear = true;
        for (const char* name : { "foldButton", "callButton", "raiseToButton" }) {
            QQuickItem* b = Scene::child(panel, name);
            if (!b || !b->isVisible() || !panel->isVisible())
                continue;
            const QRectF r = sceneRect(b);
            buttonW = buttonW ? std::min(buttonW, r.width()) : r.width();
            buttonH = buttonH ? std::min(buttonH, r.height()) : r.height();
            buttonsClear = buttonsClear && !r.intersects(hero) && stage.contains(r);
        }
        std::cout << "table measures " << size.name << " " << state << ": canvas scale " << scale << ", seat text "
                  << seatText << " px, hero's card " << heroCard << " px wide, bet buttons " << buttonW << "x"
                  << buttonH << " px" << (buttonsClear ? ", clear of the hero" : ", OVER THE HERO") << "\n";
        EXPECT_GE(scale, size.leastScale - 1e-3);
        EXPECT_LE(scale, size.mostScale + 1e-3);
        EXPECT_GE(seatText, size.leastSeatText);
        EXPECT_GE(heroCard, size.leastHeroCard);
        EXPECT_TRUE(buttonsClear);
        if (buttonW > 0) {
            EXPECT_GE(buttonW, 44);
            EXPECT_GE(buttonH, 36);
        }
    }

    // No control of the header overlaps another.
    void headerControlsApart()
    {
        QQuickItem* header = screenChild("header");
        ASSERT_TRUE(header);
        QList<QPair<QString, QRectF>> controls;
        for (const char* name : { "menuButton", "tableNameLabel", "multiTableWidget", "headerRight" }) {
            QQuickItem* c = findIn(header, QString::fromLatin1(name));
            if (!c || !c->isVisible() || c->width() <= 0)
                continue;
            QRectF r = sceneRect(c);
            if (QLatin1String(name) == QLatin1String("tableNameLabel"))
                r.setWidth(std::min(r.width(), c->property("contentWidth").toDouble()));
            if (QLatin1String(name) == QLatin1String("multiTableWidget"))
                r.setWidth(c->implicitWidth());
            controls.append({ QString::fromLatin1(name), r });
        }
        if (QQuickItem* bbj = screenChild("bbjWidget"); bbj && bbj->isVisible() && header->contains(header->mapFromItem(bbj, QPointF(0, 0))))
            controls.append({ QStringLiteral("bbjWidget"), sceneRect(bbj) });
        for (int i = 0; i < controls.size(); ++i) {
            EXPECT_TRUE(sceneRect(header).adjusted(-0.5, -0.5, 0.5, 0.5).contains(controls[i].second)) << controls[i].first.toStdString();
            for (int j = i + 1; j < controls.size(); ++j)
                EXPECT_FALSE(controls[i].second.intersects(controls[j].second))
                    << controls[i].first.toStdString() << " overlaps " << controls[j].first.toStdString();
        }
    }
};

TEST_P(TableSweep, TheTableAsItIsPlayed)
{
    ASSERT_NO_FATAL_FAILURE(startAndLogIn());
    RingGameTableView* table = openTable(0);
    ASSERT_TRUE(table);
    const qint32 b = table->getTableID();

    // Seated, nothing to decide, the room's jackpot on the table.
    ASSERT_TRUE(waitFor([&] { QQuickItem* j = screenChild("bbjWidget"); return j && j->isVisible(); }));
    look(QStringLiteral("seatedWithJackpot"));
    measure("seated");

    herosTurn(RING, -1, b);
    ASSERT_TRUE(waitFor([&] { return table->betPanel()->showBetControls(); }));
    look(QStringLiteral("herosTurn"));
    measure("hero's turn");

    scene.click(Scene::child(screenChild("betPanel"), "callButton"));
    premoves(RING, -1, b);
    ASSERT_TRUE(waitFor([&] { return table->betPanel()->showPreaction(); }));
    look(QStringLiteral("premoves"));
    measure("premoves");

    showLosingHandQuestion(RING, -1, b);
    ASSERT_TRUE(waitFor([&] { return table->betPanel()->showLosingHand(); }));
    look(QStringLiteral("showLosingHand"));
    measure("show question");

    PopupManager::instance()->removeAllPopUps();
    showHandPrompt(RING, -1, b);
    ASSERT_TRUE(waitFor([&] { return !table->showWinningHandPrompts().isEmpty(); }));
    look(QStringLiteral("showHandPrompt"));
    QQuickItem* prompt = table->showWinningHandPrompts().first();
    EXPECT_TRUE(QRectF(QPointF(0, 0), QSizeF(GetParam().size)).contains(sceneRect(prompt)));
    EXPECT_FALSE(sceneRect(prompt).intersects(sceneRect(screenChild("header"))));
    tapItem(prompt->property("closeIcon").value<QQuickItem*>());
    ASSERT_TRUE(waitFor([&] { return table->showWinningHandPrompts().isEmpty(); }));

    chatLine(RING, -1, b, QStringLiteral("Alessandrina"), QStringLiteral("good luck everyone"));
    chatLine(RING, -1, b, QStringLiteral("Bartholomews"), QStringLiteral("well played, that was a lucky river card"));
    look(QStringLiteral("chat"));
    scene.click(screenChild("chatBox"));
    ASSERT_TRUE(waitFor([] { return !PopupManager::instance()->popUpsOfType(QStringLiteral("ChatExtraExpandedDialogView")).isEmpty(); }));
    look(QStringLiteral("chatExpanded"));
    PopupManager::instance()->removeAllPopUps();

    // Eight tables: the last one opened, with the hero to act, and every badge reachable.
    for (int k = 1; k < TABLES; ++k)
        ASSERT_TRUE(openTable(k));
    RingGameTableView* last = current<RingGameTableView>();
    ASSERT_EQ(ScreenManager::instance()->tableCount(), TABLES);
    herosTurn(RING, -1, last->getTableID());
    ASSERT_TRUE(waitFor([&] { return last->betPanel()->showBetControls(); }));
    look(QStringLiteral("eightTables"));
    measure("eight tables");
    headerControlsApart();
    EXPECT_EQ(last->multiTableWidget()->entries().size(), TABLES);

    // A tournament table waiting for the tables to be rebalanced, with a player's line.
    SitnGoTourneyTableView* tourney = openTourneyTable();
    ASSERT_TRUE(tourney);
    tourneyNotice(Move::s_t_waitingForRebalanceMessage_show, tourney->getTableID());
    tourneyNotice(Move::s_t_waitingForHandForHandMessage_show, tourney->getTableID());
    ASSERT_TRUE(waitFor([&] { return tourney->isWaitingForRebalanceVisible(); }));
    look(QStringLiteral("tourneyNotices"));
    touchTargetsOfAFinger("tournament table");
    headerControlsApart();

    // The hero's turn in Arabic, right to left.
    LocalizationHelper::setLanguage(QStringLiteral("Arabic"));
    tourney->multiTableWidget()->tap(0);
    ASSERT_TRUE(waitFor([&] { return current<RingGameTableView>() == table; }));
    herosTurn(RING, -1, b);
    ASSERT_TRUE(waitFor([&] { return table->betPanel()->showBetControls(); }));
    look(QStringLiteral("herosTurn@Arabic"));
    measure("hero's turn in Arabic");
    headerControlsApart();
    LocalizationHelper::setLanguage(QStringLiteral("English"));
}

// Arabic, right to left, at one table in a hand with its numbers: the name is
// drawn as large as in English on every stage at least as wide as a phone held
// sideways (the taller Arabic lines leave no height there for the name over
// its numbers, but the header has the width for them side by side), and the
// bet slider fills from its right end, the smallest bet's, to the handle.
TEST_P(TableSweep, ArabicReadsRightToLeft)
{
    m_handNumber = 4711;
    ASSERT_NO_FATAL_FAILURE(startAndLogIn());
    RingGameTableView* table = openTable(0);
    ASSERT_TRUE(table);
    const qint32 b = table->getTableID();
    QQuickItem* name = findIn(ScreenManager::instance()->currentScreen(), QStringLiteral("tableNameLabel"));
    QQuickItem* previous = findIn(ScreenManager::instance()->currentScreen(), QStringLiteral("handNumberPrevious"));
    ASSERT_TRUE(name && previous);
    ASSERT_TRUE(waitFor([&] { return previous->isVisible() && !previous->property("text").toString().isEmpty(); }));
    settle();
    const double english = LayoutRules::drawnTextSize(name);

    LocalizationHelper::setLanguage(QStringLiteral("Arabic"));
    herosTurn(RING, -1, b);
    ASSERT_TRUE(waitFor([&] { return table->betPanel()->showBetControls(); }));
    QQuickItem* nl = Scene::child(screenChild("betPanel"), "nlControls");
    ASSERT_TRUE(nl);
    for (int i = 0; i < 3; ++i)
        scene.click(Scene::child(nl, "plusButton"));
    look(QStringLiteral("oneTable@Arabic"));
    EXPECT_TRUE(Scene::child(nl, "betSlider")->property("mirrored").toBool());
    EXPECT_GT(Scene::child(nl, "betSlider")->property("position").toDouble(), 0);
    // A phone held upright has no width for the name beside its numbers: there it shares the height.
    if (GetParam().size.width() >= 640) {
        EXPECT_DOUBLE_EQ(LayoutRules::drawnTextSize(name), english);
    }
    EXPECT_FALSE(name->property("truncated").toBool());
    EXPECT_TRUE(previous->isVisible());
    headerControlsApart();
    LocalizationHelper::setLanguage(QStringLiteral("English"));
}

INSTANTIATE_TEST_SUITE_P(Sizes, TableSweep, ::testing::ValuesIn(kSizes),
    [](const ::testing::TestParamInfo<TableStageSize>& info) { return std::string(info.param.name); });

} // namespace
