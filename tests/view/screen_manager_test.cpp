// The screen manager's rules and the drawer's open-tables rows, on real QML.
#include "ViewHarness.h"
#include "TableRoadFixture.h"

#include "events/ConnectionEventDispatcher.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/GameIDResponse.h"
#include "events/responses/HeroCardsSetResponse.h"
#include "models/LocalPlayer.h"
#include "constants/BriselConstants.h"
#include "view/drawer/Drawer.h"
#include "view/drawer/ItemRenderer_Table.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/localization/LanguageScreen.h"
#include "view/table/RingGameTableView.h"

#include <QQuickItem>

using namespace felt;
using G = ScreenConfigGroupNames;
using felt::test::RING;
using felt::test::findIn;

namespace {

struct LoginRequiredCounter : EventListener {
    LoginRequiredCounter()
    {
        bindSimple(ConnectionEventDispatcher::LOGIN_REQUIRED, [this] { ++count; });
        ConnectionEventDispatcher::addListener(this);
    }
    ~LoginRequiredCounter() { ConnectionEventDispatcher::removeListener(this); }
    int count = 0;
};

ScreenConfigPtr cfg(const QString& tag, const QString& group, bool login = false)
{
    return std::make_shared<ScreenConfig>(QStringLiteral("ScreenBase"), tag, group, login);
}

// A stand-in for a table screen, for the manager's own rules only: what it
// reads to keep the open-tables collection. What the drawer and the switcher
// read of a table is tested on real table screens.
ScreenConfigPtr tableCfg(const QString& tag, qint32 gameType, qint32 table)
{
    return std::make_shared<ScreenConfig>(QStringLiteral("ScreenBase"), tag, G::TABLE, false,
        [=](QQuickItem* s) {
            s->setProperty("isTableView", true);
            s->setProperty("gameTypeID", gameType);
            s->setProperty("gameTourneyID", -1);
            s->setProperty("tableID", table);
        });
}

class ScreenManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        LocalPlayer::reset();
        group = scene.make(QStringLiteral("Item { width: 360; height: 640 }"));
        ASSERT_TRUE(group);
        sm = ScreenManager::create(group, cfg(QStringLiteral("Home"), G::HOME));
    }
    void TearDown() override { ScreenManager::destroyInstance(); delete group; }
    QString tag() const { return sm->currentTag(); }
    int kept() const { return int(sm->screens().size()); }

    test::Scene scene{ 360, 640 };
    QQuickItem* group = nullptr;
    ScreenManager* sm = nullptr;
};

} // namespace

TEST_F(ScreenManagerTest, OpenCloseByTagAndGroup)
{
    struct Step {
        const char* what;
        std::function<void(ScreenManager*)> act;
        QString shown;
        int kept;
    };
    const QList<Step> steps{
        { "open A of the lobby", [](ScreenManager* m) { m->open(cfg("A", G::PUBLIC_LOBBY)); }, "A", 1 },
        { "open B of rooms", [](ScreenManager* m) { m->open(cfg("B", G::PRIVATE_ROOMS)); }, "B", 2 },
        { "open C of the lobby", [](ScreenManager* m) { m->open(cfg("C", G::PUBLIC_LOBBY)); }, "C", 3 },
        { "re-open A brings the kept one back", [](ScreenManager* m) { m->open(cfg("A", G::PUBLIC_LOBBY)); }, "A", 3 },
        { "the group's newest kept screen", [](ScreenManager* m) { m->openGroup({ G::PRIVATE_ROOMS }, cfg("X", G::PRIVATE_ROOMS)); }, "B", 3 },
        { "an empty group opens the fallback", [](ScreenManager* m) { m->openGroup({ G::LEAGUES }, cfg("L", G::LEAGUES)); }, "L", 4 },
        { "close L shows its group's newest, else the default", [](ScreenManager* m) { m->close("L", G::LEAGUES, true); }, "Home", 3 },
        { "close C shows the newest of the lobby", [](ScreenManager* m) { m->close("C", G::PUBLIC_LOBBY, true); }, "A", 2 },
        { "close an unknown tag only shows", [](ScreenManager* m) { m->close("nope", G::PRIVATE_ROOMS, true); }, "B", 2 },
        { "close without showing leaves the display", [](ScreenManager* m) { m->close("A", G::PUBLIC_LOBBY, false); }, "B", 1 },
    };
    for (const Step& s : steps) {
        s.act(sm);
        scene.settle();
        EXPECT_EQ(tag(), s.shown) << s.what;
        EXPECT_EQ(kept(), s.kept) << s.what;
        EXPECT_EQ(group->childItems().size(), 1) << s.what << ": one screen on display";
    }
}

// A screen is built in the group it is shown in, so that its bindings first run
// at the group's size: built outside it, it would first be laid out at its
// fallback size (a phone's), every row and text, and again for the stage. Its
// setup step, which runs as it is built, finds it there.
TEST_F(ScreenManagerTest, AScreenIsBuiltAtItsGroupsSize)
{
    QSizeF atSetup;
    QQuickItem* parentAtSetup = nullptr;
    const auto probe = [&](const QString& tag) {
        return std::make_shared<ScreenConfig>(QStringLiteral("ScreenBase"), tag, G::PUBLIC_LOBBY, false,
            [&](QQuickItem* s) {
                atSetup = s->size();
                parentAtSetup = s->parentItem();
            });
    };
    // A tablet on its side, and the same turned: neither is the fallback's size.
    for (const QSizeF size : { QSizeF(1280, 800), QSizeF(800, 1280) }) {
        group->setSize(size);
        const QString name = QStringLiteral("Probe%1").arg(size.width());
        sm->open(probe(name));
        EXPECT_EQ(tag(), name);
        EXPECT_EQ(parentAtSetup, group) << qPrintable(name);
        EXPECT_EQ(atSetup, size) << qPrintable(name);
        EXPECT_EQ(group->childItems().size(), 1);
    }
    // One built behind the front screen stays out of the group until it is shown.
    parentAtSetup = group;
    sm->handOver(QStringLiteral("Probe1280"), { G::PUBLIC_LOBBY }, [&] { sm->open(probe(QStringLiteral("Behind"))); });
    scene.settle();
    EXPECT_EQ(parentAtSetup, nullptr);
    EXPECT_EQ(tag(), "Probe800");
    EXPECT_EQ(kept(), 2);
    EXPECT_EQ(group->childItems().size(), 1);
}

TEST_F(ScreenManagerTest, LoginRequiredScreensRaiseTheEventInsteadOfOpening)
{
    LoginRequiredCounter counter;
    sm->open(cfg("Open", G::HOME));
    sm->open(cfg("Account", G::ACCOUNT, true));
    EXPECT_EQ(counter.count, 1);
    EXPECT_EQ(tag(), "Open");
    EXPECT_EQ(kept(), 1);
    // The fallback of a group goes through the same rule.
    sm->openGroup({ G::ACCOUNT }, cfg("Account", G::ACCOUNT, true));
    EXPECT_EQ(counter.count, 2);
    LocalPlayer::isLoggedIn = true;
    sm->open(cfg("Account", G::ACCOUNT, true));
    EXPECT_EQ(counter.count, 2);
    EXPECT_EQ(tag(), "Account");
}

TEST_F(ScreenManagerTest, TheDefaultScreenIsBuiltWhenNothingIsLeftAndIsNotKept)
{
    sm->open(cfg("A", G::PUBLIC_LOBBY));
    sm->close("A", G::PUBLIC_LOBBY, true);
    scene.settle();
    EXPECT_EQ(tag(), "Home");
    EXPECT_EQ(kept(), 0);
    // A reset default is what the next empty close shows.
    sm->resetDefaultScreenConfig(cfg("Other", G::HOME));
    sm->open(cfg("B", G::PUBLIC_LOBBY));
    sm->close("B", G::PUBLIC_LOBBY, true);
    scene.settle();
    EXPECT_EQ(tag(), "Other");
}

TEST_F(ScreenManagerTest, ClearEverythingDropsScreensPopUpsAndTables)
{
    sm->open(tableCfg("T1", 1, 11));
    sm->open(cfg("A", G::PUBLIC_LOBBY));
    PopupManager::instance()->pop(QStringLiteral("ScreenBase"));
    ASSERT_EQ(sm->tableCount(), 1);
    sm->clearEverything();
    scene.settle();
    EXPECT_EQ(kept(), 0);
    EXPECT_EQ(sm->tableCount(), 0);
    EXPECT_EQ(PopupManager::instance()->count(), 0);
    EXPECT_EQ(group->childItems().size(), 0);
}


// A table in front is never under another screen's modal pop-up: the lobby's
// dialog is put away while the table is in front and comes back, as it was,
// with any screen that is not a table; the table's own dialog and the lobby's
// non-modal notice stay; the back key passes a put-away dialog by.
TEST_F(ScreenManagerTest, ATableInFrontPutsAwayOtherScreensModalPopUps)
{
    PopupManager* pm = PopupManager::instance();
    sm->open(cfg("Lobby", G::PUBLIC_LOBBY));
    QQuickItem* detail = pm->pop(QStringLiteral("ScreenBase"));
    QQuickItem* notice = pm->pop(QStringLiteral("ScreenBase"), {}, false);
    ASSERT_TRUE(detail && notice);
    detail->setProperty("kept", 7);

    sm->open(tableCfg("T1", 1, 11));
    scene.settle();
    EXPECT_FALSE(detail->isVisible());
    EXPECT_FALSE(pm->isModal(detail));
    EXPECT_EQ(pm->topModalPopUp(), nullptr);
    EXPECT_TRUE(notice->isVisible()) << "a notice that takes no touch stays";
    QQuickItem* own = pm->pop(QStringLiteral("ScreenBase"));
    ASSERT_TRUE(own);
    EXPECT_EQ(pm->topModalPopUp(), own);

    // Another table: the first table's dialog is put away too.
    sm->open(tableCfg("T2", 1, 12));
    scene.settle();
    EXPECT_FALSE(own->isVisible());
    EXPECT_EQ(pm->topModalPopUp(), nullptr);
    QTest::keyClick(scene.window, Qt::Key_Escape);
    EXPECT_TRUE(pm->isPopUp(detail) && pm->isPopUp(own)) << "the back key closes no dialog put away";

    sm->open(tableCfg("T1", 1, 11));
    scene.settle();
    EXPECT_TRUE(own->isVisible());
    EXPECT_FALSE(detail->isVisible());

    sm->open(cfg("Lobby", G::PUBLIC_LOBBY));
    scene.settle();
    EXPECT_TRUE(detail->isVisible());
    EXPECT_TRUE(pm->isModal(detail));
    EXPECT_EQ(detail->property("kept").toInt(), 7);
    pm->removeAllPopUps();
}


TEST(ItemRendererTable, BadgeColoursAndTheSmallDealersChoiceText)
{
    EXPECT_EQ(ItemRenderer_Table::familyColor(0), QColor::fromRgb(QRgb(BriselConstants::RED)));
    EXPECT_EQ(ItemRenderer_Table::familyColor(13), QColor::fromRgb(QRgb(BriselConstants::GREEN)));
    EXPECT_EQ(ItemRenderer_Table::familyColor(37), QColor(QStringLiteral("aqua")));
    EXPECT_EQ(ItemRenderer_Table::familyColor(33), QColor(QStringLiteral("lime")));
    EXPECT_EQ(ItemRenderer_Table::familyColor(41), QColor(QStringLiteral("teal")));
    for (int g : { 38, 39, 40, 41 })
        EXPECT_EQ(ItemRenderer_Table::badgeSizeFor(g), 6) << g;
    EXPECT_EQ(ItemRenderer_Table::badgeSizeFor(33), 0);
}

TEST_F(ScreenManagerTest, AScreenThatCannotBeBuiltLeavesTheDisplayAsItWas)
{
    sm->open(cfg("A", G::PUBLIC_LOBBY));
    sm->open(std::make_shared<ScreenConfig>(QStringLiteral("NoSuchScreenView"), QStringLiteral("Z"), G::HOME, false));
    scene.settle();
    EXPECT_EQ(tag(), "A");
    EXPECT_EQ(kept(), 1);
    EXPECT_EQ(sm->spinnerCount(), 1) << "only A's own spinner";
}

// A screen that completes as it is shown (the chooser) never has a spinner over
// it; one still loading after that has its own up by the next frame, until it
// completes.
TEST_F(ScreenManagerTest, OnlyAScreenStillLoadingOnceShownPutsUpItsSpinner)
{
    const auto spinners = [] { return PopupManager::instance()->popUpsOfType(QStringLiteral("ScreenLoadingAnimation")); };
    sm->open(LanguageScreen::screenConfig(false));
    EXPECT_TRUE(spinners().isEmpty());
    scene.settle();
    EXPECT_EQ(tag(), "LanguageScreen");
    EXPECT_TRUE(spinners().isEmpty());
    EXPECT_EQ(sm->spinnerCount(), 0);

    // Bare screens never complete on their own.
    sm->open(cfg("A", G::PUBLIC_LOBBY));
    sm->open(cfg("B", G::PRIVATE_ROOMS));
    EXPECT_EQ(sm->spinnerCount(), 2);
    scene.settle();
    QStringList up;
    for (QQuickItem* s : spinners())
        up << s->property("tag").toString();
    EXPECT_EQ(up, (QStringList{ "A", "B" }));
    sm->removeScreenLoadingAnimation(QStringLiteral("A"));
    ASSERT_EQ(spinners().size(), 1);
    EXPECT_EQ(spinners().first()->property("tag").toString(), "B");
    EXPECT_EQ(sm->spinnerCount(), 1);

    // One that completes before its spinner's turn never shows one.
    sm->open(cfg("C", G::PUBLIC_LOBBY));
    sm->removeScreenLoadingAnimation(QStringLiteral("C"));
    scene.settle();
    EXPECT_EQ(spinners().size(), 1);
    EXPECT_EQ(sm->spinnerCount(), 1);
}

namespace {

// The drawer's open-table rows over the real table screens, each opened as a
// lobby row opens it.
class DrawerTableRows : public test::TableRoadTest {
protected:
    RingGameTableView* openTable(qint32 gameTypeID, qint32 tableID, const QString& name)
    {
        auto row = std::make_shared<LobbyRingGameTableModel>();
        row->IP_Port = server.addressKey();
        row->roomTypeID = 1;
        row->roomID = -1;
        row->gameTypeID = gameTypeID;
        row->tableID = tableID;
        row->maxTablePlayers = 6;
        row->setTableName(name);
        LobbyEventDispatcher::dispatch_LOBBY_VIEW_RING_GAME_TABLE_AS_OBSERVER(row);
        settleFor(50);
        return current<RingGameTableView>();
    }
    QList<QQuickItem*> rowsOf(QQuickItem* list) const
    {
        QList<QQuickItem*> rows;
        for (QQuickItem* r : list->childItems())
            if (r->objectName() == QLatin1String("tableRow"))
                rows << r;
        return rows;
    }
    static ItemRenderer_Table* rendererOf(QQuickItem* row) { return row->property("renderer").value<ItemRenderer_Table*>(); }
    // The side drawer over the screens, as the root holds it (not among them).
    QQuickItem* makeDrawer()
    {
        QQuickItem* drawer = scene.make(QStringLiteral("DrawerView { }"));
        if (drawer) {
            drawer->setParentItem(scene.window->contentItem());
            drawer->setZ(10);
        }
        return drawer;
    }

    const QString alpha = QStringLiteral("Alpha Lounge 0.50/1");
    const QString beta = QStringLiteral("Beta Lounge 1/2");
    const QString gamma = QStringLiteral("Gamma Lounge 2/4");
};

} // namespace

TEST_F(DrawerTableRows, RowsNameTheirTablesFollowThemAndBringThemBack)
{
    QQuickItem* drawer = makeDrawer();
    ASSERT_TRUE(drawer);
    auto* logic = drawer->property("logic").value<Drawer*>();
    ASSERT_TRUE(logic);
    // The menu is made at the first show.
    EXPECT_FALSE(drawer->findChild<QQuickItem*>(QStringLiteral("tablesList")));

    // No table at the first show: no list, even once a table opens.
    QMetaObject::invokeMethod(drawer, "show");
    scene.settle();
    auto* list = drawer->findChild<QQuickItem*>(QStringLiteral("tablesList"));
    ASSERT_TRUE(list);
    EXPECT_FALSE(list->isVisible());
    RingGameTableView* first = openTable(RING, 11, alpha);
    RingGameTableView* second = openTable(GameConstants::OMAHA_POT_LIMIT, 12, beta);
    ASSERT_TRUE(first && second && first != second);
    sm->open(HomeScreen::screenConfig());
    scene.settle();
    EXPECT_FALSE(list->isVisible());
    QMetaObject::invokeMethod(drawer, "show");
    scene.settle();
    EXPECT_TRUE(list->isVisible());

    // Each row names its table and shows its game.
    const QList<QQuickItem*> rows = rowsOf(list);
    ASSERT_EQ(rows.size(), 2);
    ItemRenderer_Table* a = rendererOf(rows[0]);
    ItemRenderer_Table* b = rendererOf(rows[1]);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->tableName(), alpha);
    EXPECT_EQ(findIn(rows[0], QStringLiteral("tableName"))->property("text").toString(), alpha);
    EXPECT_EQ(b->tableName(), beta);
    EXPECT_EQ(a->gameCode(), "NLH");
    EXPECT_EQ(b->gameCode(), "PLO");

    // Each row hears only its own table.
    LobbyEventDispatcher::dispatchGameSpecificEvent_HEROS_TURN_ON_TABLE(
        std::make_shared<GameIDResponse>(GameConstants::OMAHA_POT_LIMIT, -1, 12));
    EXPECT_FALSE(a->isTurn());
    EXPECT_TRUE(b->isTurn());
    LobbyEventDispatcher::dispatchGameSpecificEvent_HERO_CARDS_SET(
        std::make_shared<HeroCardsSetResponse>(RING, -1, 11, 12, 25, -1, -1));
    EXPECT_EQ(a->cards(), (QVariantList{ 12, 25, -1, -1 }));
    EXPECT_EQ(b->cards(), (QVariantList{ -1, -1, -1, -1 }));
    LobbyEventDispatcher::dispatchGameSpecificEvent_NOT_HEROS_TURN_ON_TABLE(
        std::make_shared<GameIDResponse>(GameConstants::OMAHA_POT_LIMIT, -1, 12));
    EXPECT_FALSE(b->isTurn());

    // Tapping a row brings back that table's kept screen and closes the drawer.
    settleFor(400, 0.5); // the slide-in
    scene.save(QStringLiteral("drawer_open_tables"));
    scene.click(rows[0]);
    EXPECT_EQ(current<RingGameTableView>(), first);
    EXPECT_EQ(screensWithTag(first->tag()), 1);
    settleFor(50, 0.5);
    EXPECT_FALSE(drawer->isVisible());
    EXPECT_EQ(server.messages(Move::c_viewTable).size(), 2) << "the kept screen asks nothing again";
    scene.save(QStringLiteral("drawer_after_table_tap"));

    // A row that switches tables starts afresh and leaves the old table.
    a->setTable(sm->tablesListCollection().value(1));
    EXPECT_EQ(a->tableName(), beta);
    EXPECT_EQ(a->cards(), (QVariantList{ -1, -1, -1, -1 }));
    LobbyEventDispatcher::dispatchGameSpecificEvent_HERO_CARDS_SET(
        std::make_shared<HeroCardsSetResponse>(RING, -1, 11, 1, 2, -1, -1));
    EXPECT_EQ(a->cards(), (QVariantList{ -1, -1, -1, -1 }));
    delete drawer;
}

TEST_F(DrawerTableRows, RowsKeepTheirBlinkAndCardsWhileOtherTablesComeAndGo)
{
    QQuickItem* drawer = makeDrawer();
    ASSERT_TRUE(drawer);
    ASSERT_TRUE(openTable(RING, 11, alpha));
    ASSERT_TRUE(openTable(GameConstants::OMAHA_POT_LIMIT, 12, beta));
    QMetaObject::invokeMethod(drawer, "show");
    scene.settle();
    // The menu exists once shown.
    auto* list = drawer->findChild<QQuickItem*>(QStringLiteral("tablesList"));
    ASSERT_TRUE(list);
    auto rows = [&] {
        QList<ItemRenderer_Table*> out;
        for (QQuickItem* r : rowsOf(list))
            out << rendererOf(r);
        return out;
    };
    ASSERT_EQ(rows().size(), 2);
    QPointer<ItemRenderer_Table> a = rows()[0], b = rows()[1];
    LobbyEventDispatcher::dispatchGameSpecificEvent_HERO_CARDS_SET(
        std::make_shared<HeroCardsSetResponse>(RING, -1, 11, 12, 25, -1, -1));
    LobbyEventDispatcher::dispatchGameSpecificEvent_HEROS_TURN_ON_TABLE(
        std::make_shared<GameIDResponse>(GameConstants::OMAHA_POT_LIMIT, -1, 12));

    // A third table opens: the two rows stay as they were.
    ASSERT_TRUE(openTable(RING, 13, gamma));
    scene.settle();
    ASSERT_EQ(rows().size(), 3);
    EXPECT_EQ(rows()[0], a.data());
    EXPECT_EQ(rows()[1], b.data());
    EXPECT_EQ(rows()[2]->tableName(), gamma);
    EXPECT_EQ(a->cards(), (QVariantList{ 12, 25, -1, -1 }));
    EXPECT_TRUE(b->isTurn());

    // The first table closes: the others keep theirs.
    sm->close(QStringLiteral("RingGameTableView: 1 -1 11"), G::TABLE, true);
    scene.settle();
    ASSERT_EQ(rows().size(), 2);
    EXPECT_TRUE(a.isNull() || !rows().contains(a.data()));
    EXPECT_EQ(rows()[0], b.data());
    EXPECT_TRUE(b->isTurn());
    EXPECT_EQ(rows()[1]->tableName(), gamma);
    delete drawer;
}
