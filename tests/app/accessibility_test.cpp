// What assistive technology reads from the running client's controls: on home,
// in the drawer and the lobby, every control has a name in the shown language
// (never a picture's or a text key's name), a place on screen where it is
// drawn and a press; at a table on the hero's turn the bet panel's controls
// and the header's are on the tree while shown, and the lobby's rows of every
// kind are items a screen reader presses as a tap does.
#include "AppRoadFixture.h"
#include "DevServerRoadFixture.h"
#include "ScriptedTableRoadFixture.h"

#include "support/ScriptedGameServer.h"

#include "customBootstrap/BackgroundCleanupManager.h"
#include "dravik/gps/GPSManager.h"
#include "Loc.h"
#include "util/LocalizationHelper.h"
#include "models/LocalPlayer.h"
#include "network/GameServerNetwork.h"
#include "network/ServerConnectionManager.h"
#include "platform/AppLifecycle.h"
#include "view/HomeScreen.h"
#include "view/dialog/BuyInDialogLogic.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/localization/LanguageScreen.h"
#include "view/table/misc/BetPanel.h"

#include <QAccessible>

using namespace felt;
using namespace felt::test;

namespace {

struct Control {
    QString name;
    QRect rect;
    QStringList actions;
    QAccessible::Role role;
    QObject* object;
};

void collect(QAccessibleInterface* at, QList<Control>& out, int depth = 0)
{
    if (!at || depth > 60)
        return;
    const QAccessible::Role r = at->role();
    if (!at->state().invisible && (r == QAccessible::Button || r == QAccessible::CheckBox || r == QAccessible::Link
                                      || r == QAccessible::EditableText || r == QAccessible::ListItem
                                      || r == QAccessible::PageTab || r == QAccessible::Slider)) {
        QStringList actions;
        if (QAccessibleActionInterface* a = at->actionInterface())
            actions = a->actionNames();
        out.append({ at->text(QAccessible::Name), at->rect(), actions, r, at->object() });
    }
    for (int i = 0; i < at->childCount(); ++i)
        collect(at->child(i), out, depth + 1);
}

QList<Control> controlsOf(QQuickWindow* window)
{
    QList<Control> out;
    collect(QAccessible::queryAccessibleInterface(window), out);
    return out;
}

// Where an item is drawn on the screen: where assistive technology must place it.
QRect drawnOnScreen(QQuickWindow* window, const QQuickItem* item)
{
    const QRectF scene = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return QRectF(window->mapToGlobal(scene.topLeft()), scene.size()).toRect();
}

// Every shown control has a name, is placed where it is drawn, on the window,
// and one that is pressed has a press.
void expectAllNamedPlacedAndPressable(QQuickWindow* window, const QList<Control>& all, const char* where)
{
    // Names that would mean a picture or a key is read out.
    static const QStringList glyphs{ "CloseX", "VerticalMore", "AddChips", "ChevronRight", "ChevronLeft", "NLH",
        "BahasaIndonesia", "BackArrow", "ExpandMore", "ExpandLess" };
    ASSERT_GT(all.size(), 3) << where;
    const QRect onWindow(window->mapToGlobal(QPoint(0, 0)), window->size());
    for (const Control& c : all) {
        SCOPED_TRACE(std::string(where) + ": " + c.name.toStdString());
        EXPECT_FALSE(c.name.trimmed().isEmpty()) << "role " << int(c.role);
        EXPECT_FALSE(glyphs.contains(c.name));
        EXPECT_FALSE(c.name.startsWith(QLatin1String("Access_"))) << "a text key";
        EXPECT_FALSE(c.rect.isEmpty()) << "no place on screen";
        if (const auto* item = qobject_cast<const QQuickItem*>(c.object); item && onWindow.intersects(c.rect)) {
            const QRect drawn = drawnOnScreen(window, item);
            EXPECT_LE((c.rect.topLeft() - drawn.topLeft()).manhattanLength(), 2) << "placed apart from where it is drawn";
            EXPECT_LE(std::abs(c.rect.width() - drawn.width()) + std::abs(c.rect.height() - drawn.height()), 2)
                << "its size is not the drawn one";
        }
        if (c.role == QAccessible::Button || c.role == QAccessible::Link || c.role == QAccessible::CheckBox
            || c.role == QAccessible::ListItem || c.role == QAccessible::PageTab) {
            EXPECT_TRUE(c.actions.contains(QAccessibleActionInterface::pressAction())) << "cannot be pressed";
        }
    }
}

// The tree's control standing for an item, if it is on the tree and shown.
const Control* controlFor(const QList<Control>& all, const QObject* item)
{
    for (const Control& c : all)
        if (c.object == item)
            return &c;
    return nullptr;
}

// Presses a control as assistive technology does.
void pressThroughTheTree(QQuickWindow* window, const QObject* item)
{
    std::function<QAccessibleInterface*(QAccessibleInterface*, int)> find = [&](QAccessibleInterface* at, int depth) -> QAccessibleInterface* {
        if (!at || depth > 60)
            return nullptr;
        if (at->object() == item)
            return at;
        for (int i = 0; i < at->childCount(); ++i)
            if (QAccessibleInterface* f = find(at->child(i), depth + 1))
                return f;
        return nullptr;
    };
    QAccessibleInterface* at = find(QAccessible::queryAccessibleInterface(window), 0);
    ASSERT_TRUE(at && at->actionInterface());
    at->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

class Accessibility : public felt::test::AppRoadTest {
protected:
    void SetUp() override
    {
        AppRoadTest::SetUp();
        QAccessible::setActive(true);
        ASSERT_TRUE(game.listen());
        listOneServer(7, "Felt 1", game.port());
        greetWithSalts(game);
        showRoot();
    }
    QList<Control> controls() { return controlsOf(scene.window); }
    void expectAllNamedPlacedAndPressable(const char* where)
    {
        ::expectAllNamedPlacedAndPressable(scene.window, controls(), where);
    }

    felt::test::ScriptedGameServer game;
};

} // namespace

TEST_F(Accessibility, HomeAndTheDrawer)
{
    ASSERT_NO_FATAL_FAILURE(startToHome());
    expectAllNamedPlacedAndPressable("home");
    QObject* drawer = root->property("drawerMenu").value<QObject*>();
    QMetaObject::invokeMethod(drawer, "show");
    QTest::qWait(350);
    scene.settle();
    expectAllNamedPlacedAndPressable("drawer");

    // The drawer's entry pressed by assistive technology opens the lobby.
    std::function<QAccessibleInterface*(QAccessibleInterface*)> entry = [&](QAccessibleInterface* at) -> QAccessibleInterface* {
        if (!at)
            return nullptr;
        if (at->role() == QAccessible::Button && at->text(QAccessible::Name) == Loc("PublicLobby")
            && !at->state().invisible && at->object() && at->object()->objectName() == QLatin1String("PublicLobbyGroup"))
            return at;
        for (int i = 0; i < at->childCount(); ++i)
            if (QAccessibleInterface* f = entry(at->child(i)))
                return f;
        return nullptr;
    };
    QAccessibleInterface* lobbyEntry = entry(QAccessible::queryAccessibleInterface(scene.window));
    ASSERT_TRUE(lobbyEntry && lobbyEntry->actionInterface());
    lobbyEntry->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    for (int i = 0; i < 30; ++i)
        scene.settle();
    ASSERT_EQ(ScreenManager::instance()->currentTag(), "PublicLobbyScreen");
    QTest::qWait(400);
    scene.settle();
    expectAllNamedPlacedAndPressable("lobby");

    // In French the lobby's close control says so in French.
    LocalizationHelper::setLanguage(QStringLiteral("French"));
    scene.settle();
    QStringList names;
    for (const Control& c : controls())
        names << c.name;
    LocalizationHelper::setLanguage(QStringLiteral("English"));
    scene.settle();
    EXPECT_TRUE(names.contains(QStringLiteral("Fermer"))) << names.join(", ").toStdString();
    EXPECT_FALSE(names.contains(QStringLiteral("Close")));
}

TEST_F(Accessibility, LanguageRowsAreNamedByTheLanguageAsItIsWritten)
{
    ASSERT_EQ(tag(), "LanguageScreen");
    expectAllNamedPlacedAndPressable("language");
    QStringList names;
    for (const Control& c : controls())
        if (c.role == QAccessible::ListItem)
            names << c.name;
    EXPECT_TRUE(names.contains(QStringLiteral("Bahasa Indonesia")) || names.contains(QStringLiteral("Français")))
        << names.join(", ").toStdString();
}

namespace {

class TableAccessibility : public ScriptedTableRoad {
protected:
    void SetUp() override
    {
        ScriptedTableRoad::SetUp();
        QAccessible::setActive(true);
    }
    QQuickItem* screenChild(const char* name) const { return Scene::child(ScreenManager::instance()->currentScreen(), name); }
};

} // namespace

// The hero's turn on a phone held sideways: every control of the bet panel,
// the sizing controls and the header is on the tree while it is shown, named
// as the table names it, where it is drawn; the call pressed through the tree
// sends the call.
TEST_F(TableAccessibility, TheHerosTurnIsOnTheTreeAndACallPressedThroughItIsSent)
{
    scene.resize(PHONE_LANDSCAPE);
    ASSERT_NO_FATAL_FAILURE(startAndLogIn());
    RingGameTableView* table = openTable(0);
    ASSERT_TRUE(table);
    herosTurn(RING, -1, table->getTableID());
    ASSERT_TRUE(waitFor([&] { return table->betPanel()->showBetControls(); }));
    advance(0.5);
    scene.grab();
    const QList<Control> all = controlsOf(scene.window);
    expectAllNamedPlacedAndPressable(scene.window, all, "the hero's turn");

    QQuickItem* panel = screenChild("betPanel");
    QQuickItem* sizing = Scene::child(panel, "nlControls");
    ASSERT_TRUE(panel && sizing);
    // The call of 4 and the raise to 10 + 4 the server offers; the sizing
    // controls with the 30 s of time bank.
    const struct {
        QQuickItem* item;
        QString name;
    } expected[] = {
        { Scene::child(panel, "foldButton"), Loc("Fold") },
        { Scene::child(panel, "callButton"), Loc("Call") + QStringLiteral(" 4") },
        { Scene::child(panel, "raiseToButton"), LocArg("RaiseToX", { QStringLiteral("14") }) },
        { Scene::child(sizing, "halfPotButton"), Loc("HalfPot") },
        { Scene::child(sizing, "potButton"), Loc("Pot") },
        { Scene::child(sizing, "twoXPotButton"), Loc("TwoXPot") },
        { Scene::child(sizing, "minusButton"), Loc("Access_LowerBet") },
        { Scene::child(sizing, "plusButton"), Loc("Access_RaiseBet") },
        { Scene::child(sizing, "betSlider"), Loc("Access_BetAmount") },
        { Scene::child(sizing, "timebankButton"), LocArg("TimeBankX", { QStringLiteral("30") }) },
        { screenChild("closeButton"), Loc("Access_Close") },
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.name.toStdString());
        ASSERT_TRUE(e.item && e.item->isVisible());
        const Control* c = controlFor(all, e.item);
        ASSERT_TRUE(c) << "not on the tree";
        EXPECT_EQ(c->name, e.name);
    }
    for (const char* name : { "addChipsButton", "tableSettingsButton", "bbjWidget" }) {
        QQuickItem* item = screenChild(name);
        ASSERT_TRUE(item && item->isVisible()) << name;
        EXPECT_TRUE(controlFor(all, item)) << name << " is not on the tree";
    }

    const qsizetype moves = game.messages(Move::c_doMove).size();
    ASSERT_NO_FATAL_FAILURE(pressThroughTheTree(scene.window, Scene::child(panel, "callButton")));
    ASSERT_TRUE(waitFor([&] { return game.messages(Move::c_doMove).size() == moves + 1; }));
    EXPECT_EQ(intAt(game.messages(Move::c_doMove).last().payload, 6), GameConstants::move_CALL);
    EXPECT_TRUE(waitFor([&] { return !panel->isVisible(); }));
    // Hidden, the panel's buttons are off the tree's shown controls.
    EXPECT_FALSE(controlFor(controlsOf(scene.window), Scene::child(panel, "foldButton")));
}

namespace {

class LobbyAccessibility : public DevServerRoad {
protected:
    void SetUp() override
    {
        DevServerRoad::SetUp();
        QAccessible::setActive(true);
    }
    // The rows a lobby list shows now: its delegates on show inside its view.
    static QList<QQuickItem*> shownRows(QQuickItem* group, const char* key)
    {
        QList<QQuickItem*> rows;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (!item->isVisible())
                return;
            if (item->property(key).isValid() && item->property("rowIndex").toInt() >= 0) {
                rows.append(item);
                return;
            }
            for (QQuickItem* c : item->childItems())
                walk(c);
        };
        walk(group);
        return rows;
    }
    struct Kind {
        const char* tab;
        const char* group;
        const char* key;
        const char* name;
    };
    // The lobby's tab of a kind of game, pressed through the tree: its list, once it shows rows.
    QQuickItem* listOf(const Kind& kind)
    {
        QQuickItem* screen = ScreenManager::instance()->currentScreen();
        pressThroughTheTree(scene.window, findIn(screen, QStringLiteral("tab_") + QLatin1String(kind.tab)));
        QQuickItem* group = nullptr;
        if (!waitFor([&] {
                group = visibleIn(screen, QString::fromLatin1(kind.group));
                return group && !shownRows(group, kind.key).isEmpty();
            }))
            return nullptr;
        scene.grab();
        return group;
    }
};

} // namespace

// On the dev server's public lobby, each kind of row (ring tables, fast-fold
// pools, sit-and-goes, tournaments) is an item of the tree named by its game,
// with a press; the tabs are pressed through the tree as well, and a ring row
// pressed through it opens its table, a fast-fold row its pool's buy-in.
TEST_F(LobbyAccessibility, EveryKindOfLobbyRowIsAnItemNamedByItsGameAndPressedAsATap)
{
    ASSERT_NO_FATAL_FAILURE(startAndLogIn());
    scene.click(find("publicLobbyButton"));
    ASSERT_TRUE(waitFor([&] { return tag() == "PublicLobbyScreen"; }));
    const Kind kinds[] = {
        { "Tables", "ringGamesGroup", "tableID", "tableName" },
        { "Fast", "fastPokerGamesGroup", "gameID", "tableName" },
        { "SNGs", "sngsGroup", "tournamentID", "tournamentName" },
        { "MTTs", "mttsGroup", "tournamentID", "tournamentName" },
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.tab);
        QQuickItem* group = listOf(kind);
        ASSERT_TRUE(group);
        const QList<Control> all = controlsOf(scene.window);
        expectAllNamedPlacedAndPressable(scene.window, all, kind.tab);
        for (QQuickItem* row : shownRows(group, kind.key)) {
            const Control* c = controlFor(all, row);
            ASSERT_TRUE(c) << row->property(kind.name).toString().toStdString() << " is not on the tree";
            EXPECT_EQ(c->role, QAccessible::ListItem);
            EXPECT_TRUE(c->name.startsWith(row->property(kind.name).toString())) << c->name.toStdString();
        }
    }

    // A ring row and a fast-fold row, pressed through the tree.
    for (const auto& kind : { kinds[0], kinds[1] }) {
        SCOPED_TRACE(kind.tab);
        if (tag() != "PublicLobbyScreen") {
            ScreenManager::instance()->open(LobbyScreen::screenConfig());
            ASSERT_TRUE(waitFor([&] { return tag() == "PublicLobbyScreen"; }));
        }
        QQuickItem* group = listOf(kind);
        ASSERT_TRUE(group);
        ASSERT_NO_FATAL_FAILURE(pressThroughTheTree(scene.window, shownRows(group, kind.key).first()));
        if (kind.key == QLatin1String("tableID")) {
            EXPECT_TRUE(waitFor([&] { return current<RingGameTableView>() != nullptr; }));
        } else {
            // A pool is joined with a buy-in first.
            EXPECT_TRUE(waitFor([&] { return newestPopup<BuyInDialogLogic>() != nullptr; }));
        }
    }
}
