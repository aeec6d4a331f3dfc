// The screen manager's rules and the drawer's open-tables rows, on real QML.
#include "ViewHarness.h"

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

#include <QQuickItem>

using namespace felt;
using G = ScreenConfigGroupNames;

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

// A stand-in for a table screen: the identity a table screen carries.
ScreenConfigPtr tableCfg(const QString& tag, qint32 gameType, qint32 table, const QString& name)
{
    return std::make_shared<ScreenConfig>(QStringLiteral("ScreenBase"), tag, G::TABLE, false,
        [=](QQuickItem* s) {
            s->setProperty("isTableView", true);
            s->setProperty("gameTypeID", gameType);
            s->setProperty("gameTourneyID", -1);
            s->setProperty("tableID", table);
            s->setProperty("tableName", name);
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
    sm->open(tableCfg("T1", 1, 11, "Alpha"));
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

TEST_F(ScreenManagerTest, DrawerRowsFollowTheOpenTables)
{
    QQuickItem* drawer = scene.make(QStringLiteral("DrawerView { }"));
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
    sm->open(tableCfg("T1", 1, 11, "Alpha"));
    sm->open(tableCfg("T2", 7, 12, "Beta"));
    sm->open(cfg("A", G::PUBLIC_LOBBY));
    scene.settle();
    EXPECT_FALSE(list->isVisible());
    QMetaObject::invokeMethod(drawer, "show");
    scene.settle();
    EXPECT_TRUE(list->isVisible());

    QList<QQuickItem*> rows;
    for (QQuickItem* r : list->childItems())
        if (r->objectName() == QLatin1String("tableRow"))
            rows << r;
    ASSERT_EQ(rows.size(), 2);
    auto* alpha = rows[0]->property("renderer").value<ItemRenderer_Table*>();
    auto* beta = rows[1]->property("renderer").value<ItemRenderer_Table*>();
    ASSERT_TRUE(alpha && beta);
    EXPECT_EQ(alpha->tableName(), "Alpha");
    EXPECT_EQ(alpha->gameCode(), "NLH");
    EXPECT_EQ(beta->gameCode(), "PLO");

    // Each row hears only its own table.
    LobbyEventDispatcher::dispatchGameSpecificEvent_HEROS_TURN_ON_TABLE(std::make_shared<GameIDResponse>(7, -1, 12));
    EXPECT_FALSE(alpha->isTurn());
    EXPECT_TRUE(beta->isTurn());
    LobbyEventDispatcher::dispatchGameSpecificEvent_HERO_CARDS_SET(
        std::make_shared<HeroCardsSetResponse>(1, -1, 11, 12, 25, -1, -1));
    EXPECT_EQ(alpha->cards(), (QVariantList{ 12, 25, -1, -1 }));
    EXPECT_EQ(beta->cards(), (QVariantList{ -1, -1, -1, -1 }));
    LobbyEventDispatcher::dispatchGameSpecificEvent_NOT_HEROS_TURN_ON_TABLE(std::make_shared<GameIDResponse>(7, -1, 12));
    EXPECT_FALSE(beta->isTurn());

    // Tapping a row brings back that table's kept screen and closes the drawer.
    for (int i = 0; i < 25; ++i)
        scene.settle();
    // These bare screens never complete, so their spinners would hide the drawer.
    for (const QString t : { "T1", "T2", "A" })
        sm->removeScreenLoadingAnimation(t);
    QTest::qWait(400); // the slide-in runs on the animation timer
    scene.save(QStringLiteral("drawer_open_tables"));
    scene.click(rows[0]);
    EXPECT_EQ(tag(), "T1");
    EXPECT_EQ(kept(), 3);
    for (int i = 0; i < 30; ++i)
        scene.settle();
    EXPECT_FALSE(drawer->isVisible());
    scene.save(QStringLiteral("drawer_after_table_tap"));

    // A row that switches tables starts afresh and leaves the old table.
    alpha->setTable(sm->screens()[1]->screen);
    EXPECT_EQ(alpha->cards(), (QVariantList{ -1, -1, -1, -1 }));
    LobbyEventDispatcher::dispatchGameSpecificEvent_HERO_CARDS_SET(
        std::make_shared<HeroCardsSetResponse>(1, -1, 11, 1, 2, -1, -1));
    EXPECT_EQ(alpha->cards(), (QVariantList{ -1, -1, -1, -1 }));
    delete drawer;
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

TEST_F(ScreenManagerTest, DrawerRowsKeepTheirBlinkAndCardsWhileOtherTablesComeAndGo)
{
    QQuickItem* drawer = scene.make(QStringLiteral("DrawerView { }"));
    ASSERT_TRUE(drawer);
    sm->open(tableCfg("T1", 1, 11, "Alpha"));
    sm->open(tableCfg("T2", 7, 12, "Beta"));
    QMetaObject::invokeMethod(drawer, "show");
    scene.settle();
    // The menu exists once shown.
    auto* list = drawer->findChild<QQuickItem*>(QStringLiteral("tablesList"));
    ASSERT_TRUE(list);
    auto rows = [&] {
        QList<ItemRenderer_Table*> out;
        for (QQuickItem* r : list->childItems())
            if (r->objectName() == QLatin1String("tableRow"))
                out << r->property("renderer").value<ItemRenderer_Table*>();
        return out;
    };
    ASSERT_EQ(rows().size(), 2);
    QPointer<ItemRenderer_Table> alpha = rows()[0], beta = rows()[1];
    LobbyEventDispatcher::dispatchGameSpecificEvent_HERO_CARDS_SET(
        std::make_shared<HeroCardsSetResponse>(1, -1, 11, 12, 25, -1, -1));
    LobbyEventDispatcher::dispatchGameSpecificEvent_HEROS_TURN_ON_TABLE(std::make_shared<GameIDResponse>(7, -1, 12));

    // A third table opens: the two rows stay as they were.
    sm->open(tableCfg("T3", 1, 13, "Gamma"));
    scene.settle();
    ASSERT_EQ(rows().size(), 3);
    EXPECT_EQ(rows()[0], alpha.data());
    EXPECT_EQ(rows()[1], beta.data());
    EXPECT_EQ(rows()[2]->tableName(), "Gamma");
    EXPECT_EQ(alpha->cards(), (QVariantList{ 12, 25, -1, -1 }));
    EXPECT_TRUE(beta->isTurn());

    // The first table closes: the others keep theirs.
    sm->close(QStringLiteral("T1"), G::TABLE, true);
    scene.settle();
    ASSERT_EQ(rows().size(), 2);
    EXPECT_TRUE(alpha.isNull() || !rows().contains(alpha.data()));
    EXPECT_EQ(rows()[0], beta.data());
    EXPECT_TRUE(beta->isTurn());
    EXPECT_EQ(rows()[1]->tableName(), "Gamma");
    delete drawer;
}
