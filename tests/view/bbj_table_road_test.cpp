// The jackpot views at a ring table over loopback: the label's subscription
// reaches the server, the server's jackpot push fills the label, a hit at the
// table pops the won dialog with its shares, and the label opens the
// information screen, whose close returns to the table.
#include "RoadHelpers.h"
#include "view/TableRoadFixture.h"

#include "Loc.h"
#include "bbj/BadbeatJackPotWon.h"
#include "controllers/LobbyFactory.h"
#include "events/ConnectionEventDispatcher.h"
#include "events/LobbyEventDispatcher.h"
#include "models/LobbyRingGameTableModel.h"
#include "network/ServerConnectionManager.h"
#include "sound/SoundManager.h"
#include "view/HomeScreen.h"
#include "view/bbj/BBJInfo.h"
#include "view/bbj/BBJTable.h"
#include "view/bbj/BBJWonDialog.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/lobby/LobbyScreen.h"
#include "view/table/FastPokerTableView.h"
#include "view/table/RingGameTableView.h"
#include "view/table/RootTableRouting.h"
#include "view/table/ScreenManagerTableHost.h"
#include "view/table/SitnGoTourneyTableView.h"

#include <QQuickItem>
#include <QTest>
#include <QtEndian>

using namespace felt;
using namespace felt::test;
using LED = LobbyEventDispatcher;

namespace {

constexpr qint32 TABLE = 42;
// The id the client is greeted with, through the fixture's override below, and therefore the
// second field of each subscription.
constexpr qint32 PLAYER = 7;

// Writes the part that a jackpot update and a hit have in common, which is why it appends to a
// builder the caller has begun and hands the same one back. The amount is in hundredths, so
// 1234550 is shown as 12,345.50. The game list decides which tables the jackpot covers and may be
// empty, which writes a count of 0.
PayloadBuilder& jackpotFields(PayloadBuilder& p, qint32 id, qint32 roomType, qint32 roomID, double hundredths,
    const QList<qint32>& games)
{
    p.i32(id).str("Monster Beat").str("Lose with quads or better.").boolean(true).f64(1714564800000.0);
    p.i32(roomType).i32(roomID).f64(50).f64(25).f64(15).f64(10).str("8s8h8d8c2s").boolean(true);
    p.i32(qint32(games.size()));
    for (qint32 g : games)
        p.i32(g);
    return p.f64(hundredths).str("8s8h8d8c2s").str("Four Eights");
}

// A six-seat snapshot with two players, no hand running.
QByteArray snapshot()
{
    SnapshotTable t;
    t.tableID = TABLE;
    return tableSnapshot(10, t, seatsWith(50000, { { 1, "bob" }, { 4, "carol" } }));
}

// One player's share. In the hit below type 1 marks the losing hand, type 0 the winning one, and
// type 2 players who get a share without showing cards, so their cards and hand stay empty.
struct Award {
    const char* nickname;
    qint32 type;
    double hundredths;
    const char* cards;
    const char* hand;
};

// The table id is what decides whether a table reacts. The jackpot at the end is always number 5
// with 1250000, so the awards of the full hit are chosen to add up to it: 625000 + 312500 + 2 x
// 156250.
PayloadBuilder hitAtTable(qint32 tableID, const QList<Award>& awards)
{
    PayloadBuilder p(Move::s_bbjWon2);
    p.i32(RING).i32(-1).i32(tableID).i32(1).i32(-1);
    p.i32(3).i32(900).i32(800).str("9hTh").str("8s8h").str("9hTh JhQhKh").str("8s8h8d8c2s");
    p.str("a Straight Flush").str("Four Eights");
    p.i32(qint32(awards.size()));
    for (const Award& a : awards)
        p.str(a.nickname).i32(a.type).f64(a.hundredths).str(a.cards).str("").str(a.hand).str(a.hand).i32(0);
    return jackpotFields(p, 5, 1, -1, 1250000, { RING });
}

// The greeting has to carry PLAYER, or the subscription's player field would not match the
// expected lists.
class BBJTableRoad : public TableRoadTest {
protected:
    qint32 greetedPlayerID() const override { return PLAYER; }
};

TEST_F(BBJTableRoad, SubscriptionLabelHitDialogAndInformationScreen)
{
    RingGameTableView* logic = openRingTable();
    ASSERT_TRUE(logic);
    // Kept so that closing the information screen can be shown to bring back this very screen and
    // not a rebuilt one.
    QQuickItem* tableScreen = sm->currentScreen();

    // The label subscribes with the table's identity once the screen is complete.
    ASSERT_TRUE(server.waitForMessage(Move::c_bbj_addSubscription));
    const QByteArray sub = server.messages(Move::c_bbj_addSubscription)[0].payload;
    // Seven integers of four bytes each. The size is asserted first, so that the loop cannot read
    // past the end of a shorter message.
    ASSERT_EQ(sub.size(), 28);
    const QList<qint32> expected = { Move::c_bbj_addSubscription, PLAYER, 1, -1, RING, -1, TABLE };
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(intAt(sub, i), expected[i]) << i;
    BBJTable* label = logic->bbjWidget();
    ASSERT_TRUE(label);
    // Subscribing alone shows nothing; the label stays hidden until a jackpot that covers this
    // table arrives.
    EXPECT_FALSE(label->isVisible());
    server.sendPayload(0, snapshot());
    ASSERT_TRUE(waitFor([&] { return logic->tableModel()->isTableSyncedYet; }));
    // Moves the frame clock on by one second in sixty steps, so that timed work begun by the
    // snapshot has that second to run before the label is looked at.
    for (int i = 0; i < 60; ++i)
        FrameClock::instance()->advance(1.0 / 60);

    // A jackpot of another game type stays away; the covering one shows.
    PayloadBuilder other(Move::s_bbjView_addUpdate2);
    // Number 4 is sent before number 5. When the label appears, the foreign jackpot has already
    // been handled, and the id check shows that it was not the one taken.
    server.sendPayload(0, jackpotFields(other, 4, 1, -1, 50000, { RING + 1 }).compressedPayload());
    PayloadBuilder covering(Move::s_bbjView_addUpdate2);
    server.sendPayload(0, jackpotFields(covering, 5, 1, -1, 1234550, { RING }).compressedPayload());
    ASSERT_TRUE(waitFor([&] { return label->isVisible(); }));
    EXPECT_EQ(label->bbjID(), 5);
    QQuickItem* labelView = findIn(tableScreen, "bbjWidget");
    ASSERT_TRUE(labelView);
    EXPECT_TRUE(labelView->isVisible());
    EXPECT_EQ(findIn(labelView, "amountLabel")->property("text").toString(), QStringLiteral("12,345.50"));
    // Carries only the id and the new amount, so the label has to find jackpot 5 among those it
    // already holds. The 1300000 hundredths are shown as "13,000", without decimals because the
    // amount is whole.
    server.sendPayload(0, PayloadBuilder(Move::s_bbjView_amountUpdate).i32(5).f64(1300000).payload());
    ASSERT_TRUE(waitFor([&] { return label->amountLabel() == QLatin1String("13,000"); }));
    scene.save("bbj_table_label");

    // A hit at another table pops nothing; at this one the dialog shows the shares.
    server.sendPayload(0, hitAtTable(TABLE + 1, { { "bob", 1, 625000, "8s8h", "Four Eights" } }).compressedPayload());
    server.sendPayload(0,
        hitAtTable(TABLE,
            { { "bob", 1, 625000, "8s8h", "Four Eights" }, { "ann", 0, 312500, "9hTh", "Straight Flush" },
                { "cid", 2, 156250, "", "" }, { "dee", 2, 156250, "", "" } })
            .compressedPayload());
    ASSERT_TRUE(waitFor([] { return !PopupManager::instance()->popUpsOfType("BBJWonDialogView").isEmpty(); }));
    EXPECT_EQ(PopupManager::instance()->count(), 1);
    QQuickItem* dialog = PopupManager::instance()->topPopUp();
    auto* won = qobject_cast<BBJWonDialog*>(dialog->property("logic").value<QObject*>());
    ASSERT_TRUE(won);
    EXPECT_EQ(won->losingNickname(), QStringLiteral("bob"));
    // Taken from the award of the winning hand; the header's own text would read "a Straight
    // Flush".
    EXPECT_EQ(won->winningHandString(), QStringLiteral("Straight Flush"));
    EXPECT_FALSE(won->isPlayersTied());
    // The amount of the hit, 1250000 hundredths, and not the 13,000 that the label shows by now.
    EXPECT_EQ(findIn(dialog, "amountLabel")->property("text").toString(), QStringLiteral("12,500"));
    BBJSeatsWonList* rows = won->seatsWonListCollection();
    ASSERT_EQ(rows->count(), 4);
    // In the order the awards were sent. 156250 hundredths give 1,562.50, while the whole amounts
    // have no decimals.
    const QStringList amounts = { "6,250", "3,125", "1,562.50", "1,562.50" };
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(rows->data(rows->index(i), BBJSeatsWonList::AmountStringRole).toString(), amounts[i]) << i;
    EXPECT_EQ(rows->data(rows->index(0), BBJSeatsWonList::HandLabelStringRole).toString(),
        QStringLiteral("Four Eights (8s8h)"));
    scene.save("bbj_table_won_dialog");
    scene.click(Scene::child(dialog, "closeIcon"));
    EXPECT_EQ(PopupManager::instance()->count(), 0);

    // The label opens the information screen; its close returns to the table.
    scene.click(labelView);
    // The tag contains the jackpot's id, so this also checks that the label opened the jackpot it
    // was showing.
    ASSERT_TRUE(waitFor([&] { return sm->currentTag() == BBJInfo::getTag(5); }));
    // The hit carried jackpot 5 with 12,500, yet the screen shows the last amount update: a hit
    // does not overwrite the running amount.
    EXPECT_EQ(findIn(sm->currentScreen(), "amountLabel")->property("text").toString(), QStringLiteral("13,000"));
    scene.click(findIn(sm->currentScreen(), "closeIcon"));
    ASSERT_TRUE(waitFor([&] { return sm->currentScreen() == tableScreen; }));

    // A new game-server handshake makes the label subscribe again.
    ConnectionEventDispatcher::dispatch_CONNECTED_TO_A_GAME_SERVER(connection);
    ASSERT_TRUE(waitFor([&] { return server.messages(Move::c_bbj_addSubscription).size() == 2; }));
    EXPECT_EQ(server.messages(Move::c_bbj_addSubscription)[1].payload, sub);
}

TEST_F(BBJTableRoad, LobbyBannerSubscribesToTheRoomAndShowsItsJackpots)
{
    // The lobbies are kept by the factory across tests, so they are cleared before this one is
    // made and again at the end.
    LobbyFactory::clearAll();
    LobbyFactory::createNewLobby(1, -1);
    sm->open(LobbyScreen::screenConfig());
    QQuickItem* screen = sm->currentScreen();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(server.waitForMessage(Move::c_bbj_addSubscription));
    const QByteArray sub = server.messages(Move::c_bbj_addSubscription)[0].payload;
    // The same layout as the table's subscription, with -1 for game type and table: the banner
    // asks for the whole room and not for one table.
    const QList<qint32> expected = { Move::c_bbj_addSubscription, PLAYER, 1, -1, -1, -1, -1 };
    ASSERT_EQ(sub.size(), 28);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(intAt(sub, i), expected[i]) << i;

    QQuickItem* banner = findIn(screen, "bbjWidget");
    ASSERT_TRUE(banner);
    EXPECT_FALSE(banner->isVisible());
    PayloadBuilder a(Move::s_bbjView_addUpdate2);
    server.sendPayload(0, jackpotFields(a, 5, 1, -1, 1250000, { RING }).compressedPayload());
    PayloadBuilder b(Move::s_bbjView_addUpdate2);
    // A second jackpot is needed for the "more" button to show. The banner keeps the first one's
    // 12,500 and does not switch to the 750 that came last.
    server.sendPayload(0, jackpotFields(b, 6, 1, -1, 75000, { RING }).compressedPayload());
    ASSERT_TRUE(waitFor([&] { return banner->isVisible() && findIn(banner, "moreButton")->isVisible(); }));
    EXPECT_EQ(findIn(banner, "amountLabel")->property("text").toString(), QStringLiteral("12,500"));
    scene.save("bbj_lobby_banner");
    LobbyFactory::clearAll();
}

// Fast-fold tables carry the jackpot views too; tournament tables have none.
TEST_F(BBJTableRoad, RingAndFastFoldScreensOnly)
{
    // The views are built on their own, without a screen or a server message, since having a
    // jackpot widget depends on the type of the view alone.
    FastPokerTableView fast;
    SitnGoTourneyTableView sng;
    RingGameTableView ring;
    EXPECT_TRUE(fast.bbjWidget());
    EXPECT_TRUE(ring.bbjWidget());
    EXPECT_FALSE(sng.bbjWidget());

    auto won = std::make_shared<BadbeatJackPotWon>();
    won->bbjModel = std::make_shared<BadbeatJackpot>();
    // Handing a hit directly to the tournament view must have no effect; it is done first, while
    // the pop-up count is still expected to be zero.
    sng.badbeatJackpotWon(won);
    EXPECT_EQ(PopupManager::instance()->count(), 0);
    fast.badbeatJackpotWon(won);
    // The very same object is passed twice, so two dialogs mean that hits are not compared with
    // one another.
    fast.badbeatJackpotWon(won);
    // A new dialog for every hit.
    EXPECT_EQ(PopupManager::instance()->popUpsOfType("BBJWonDialogView").size(), 2);
}

} // namespace

// A seated hero at a table with a jackpot: the label lies on the stage and
// clear of the header's controls (the seat icons above all), on a phone either
// way up and on a tablet.
TEST_F(BBJTableRoad, TheLabelOfASeatedHeroKeepsClearOfTheHeaderControls)
{
    RingGameTableView* logic = openRingTable();
    ASSERT_TRUE(logic);
    SnapshotTable t;
    t.tableID = TABLE;
    // Seats the player in one of the two occupied seats, with long nicknames in both. The wait
    // below needs the seated flag as well as the synced table, because this layout is the one for
    // a seated hero.
    t.heroSeat = 1;
    server.sendPayload(0, tableSnapshot(10, t, seatsWith(50000, { { 1, "Konstantinos" }, { 4, "Alessandrina" } })));
    ASSERT_TRUE(waitFor([&] { return logic->tableModel()->isTableSyncedYet && logic->property("heroSeated").toBool(); }));
    PayloadBuilder covering(Move::s_bbjView_addUpdate2);
    server.sendPayload(0, jackpotFields(covering, 5, 1, -1, 1234550, { RING }).compressedPayload());
    ASSERT_TRUE(waitFor([&] { return logic->bbjWidget()->isVisible(); }));
    QQuickItem* screen = sm->currentScreen();
    // One screen is resized through all three sizes and not opened anew, so the label also has to
    // follow each change of layout.
    for (const QSize size : { PHONE_PORTRAIT, PHONE_LANDSCAPE, TABLET_LANDSCAPE }) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        scene.resize(size);
        // The layout needs frames to settle after a resize; rectangles read earlier could still
        // belong to the previous size.
        settleFor(10, 0.3);
        scene.grab();
        QQuickItem* label = findIn(screen, QStringLiteral("bbjWidget"));
        ASSERT_TRUE(label && label->isVisible());
        const QRectF r = sceneRect(label);
        // The whole rectangle has to lie on the stage, so a label cut off at an edge fails too.
        EXPECT_TRUE(QRectF(QPointF(0, 0), QSizeF(size)).contains(r));
        for (const char* control : { "addChipsButton", "tableSettingsButton", "closeButton" }) {
            QQuickItem* c = Scene::child(screen, control);
            // A hidden or missing control would make the overlap check meaningless, so each has to
            // be visible before its rectangle is compared.
            ASSERT_TRUE(c && c->isVisible()) << control;
            EXPECT_FALSE(r.intersects(sceneRect(c))) << control;
        }
        QQuickItem* title = findIn(screen, QStringLiteral("tableNameLabel"));
        EXPECT_FALSE(r.intersects(sceneRect(title)));
        // The size is part of the name, so the three pictures do not replace one another.
        scene.save(QStringLiteral("bbj_table_label_seated_%1x%2").arg(size.width()).arg(size.height()));
    }
}
