// The public lobby's Tables tab while one of 8 game servers pushes its list, in the
// client as main() starts it: 5,000 tables a server with 12-letter names, their
// stakes shared in eight tiers (0.25/0.5 to 32/64). Whatever the push (other
// tables, half of them, all again), the row the player looks at stays where
// it is on the screen, or, when it goes, its place does: the row shown there is
// one that took it, after the last row before it that stayed and no later than the
// first after it that stayed.
#include "AppRoadFixture.h"

#include "support/RealNames.h"
#include "support/ShownRowPlace.h"

#include "constants/Move.h"
#include "controllers/Lobby.h"
#include "controllers/LobbyFactory.h"
#include "models/LobbyRingGameTableModel.h"
#include "network/ServerConnectionManager.h"

#include <QQuickItem>

#include <array>

using namespace felt;
using namespace felt::test;

namespace {

constexpr int SERVERS = 8;
constexpr int EACH = 5000;
constexpr int PUSHER = SERVERS - 1;
// The first table of a server's other list.
constexpr qint32 OTHER = 1000000;

// The rows of a half list: every other run of eight tables (one of each tier).
bool inHalf(int i) { return i / 8 % 2 == 0; }

class LobbyPushRoad : public AppRoadTest, public ::testing::WithParamInterface<QSize> {
protected:
    void SetUp() override
    {
        AppRoadTest::SetUp();
        QList<ServerListServer::ServerEntry> entries;
        for (int s = 0; s < SERVERS; ++s) {
            ASSERT_TRUE(games[s].listen());
            greetWithSalts(games[s]);
            entries.append({ s + 1, QStringLiteral("Felt %1").arg(s + 1), QStringLiteral("127.0.0.1"), int(games[s].port()) });
        }
        ASSERT_TRUE(list.listen());
        qputenv("FELT_SERVER_LIST_URL", list.listUrl().toUtf8());
        list.setJson(ServerListServer::networkJson(true, entries));
        scene.resize(GetParam());
        ASSERT_NO_FATAL_FAILURE(showRoot());
        ASSERT_NO_FATAL_FAILURE(startToHome());
        ASSERT_TRUE(waitFor([] { return ServerConnectionManager::getConnectedConnections() == SERVERS; }));
        scene.click(find("publicLobbyButton"));
        ASSERT_TRUE(waitFor([&] { return tag() == "PublicLobbyScreen"; }));
        QQuickItem* tab = nullptr;
        ASSERT_TRUE(waitFor([&] { return (tab = visibleIn(ScreenManager::instance()->currentScreen(), "tab_Tables")); }));
        scene.click(tab);
        QQuickItem* group = nullptr;
        ASSERT_TRUE(waitFor([&] { return (group = visibleIn(ScreenManager::instance()->currentScreen(), "ringGamesGroup")); }));
        view = group->property("list").value<QQuickItem*>();
        ASSERT_TRUE(view);
        lobby = LobbyFactory::getLobby(1, -1);
        ASSERT_TRUE(lobby);
    }

    // Server s lists its tables: its first list or its other one, all or half of it.
    void push(int s, int set, bool half = false)
    {
        const qint32 first = (set ? OTHER : 0) + s * EACH;
        PayloadBuilder p(Move::s_pushRingGameTableList);
        int n = 0;
        for (int i = 0; i < EACH; ++i)
            n += !half || inHalf(i);
        p.i32(1).i32(-1).i32(n);
        for (int i = 0; i < EACH; ++i) {
            if (half && !inHalf(i))
                continue;
            const qint32 id = first + i;
            const double blind = 0.25 * (1 << (id % 8));
            p.i32(1).i32(-1).i32(1).i32(id).i32(0).str(realNickname(id & 0xFFFF)).i32(9);
            p.money(blind).money(blind * 2).f64(5).money(3).money(blind * 40).money(blind * 200).i32(15).i32(30).boolean(true);
            p.str(games[s].addressKey()).i32(60).i32(35).money(blind * 12).i32(id % 10).money(0).money(0).money(0);
            p.boolean(false);
        }
        games[s].sendPayload(0, p.compressedPayload());
        sets[size_t(s)] = set;
        // Listed when its first and last tables are, and the list holds what it should.
        const qint32 last = first + EACH - 1;
        ASSERT_TRUE(waitFor([&] {
            const auto& ring = lobby->ring;
            return ring.getTable(first) && ring.getTable(last) && bool(ring.getTable(first + 8)) != half;
        })) << "server " << s << " listed";
        settleFrames();
    }
    // Everyone but the pusher lists anew: the pusher's rows start every tier again.
    void othersListAnew()
    {
        for (int s = 0; s < PUSHER; ++s)
            ASSERT_NO_FATAL_FAILURE(push(s, sets[size_t(s)] ^ 1));
    }
    void settleFrames()
    {
        for (int i = 0; i < 3; ++i) {
            scene.settle();
            scene.window->grabWindow();
        }
    }

    // The row the view shows at its top edge: its place in the list, its table and
    // the height of its top from the view's top; and the list's tables in order.
    struct Look {
        int index = -1;
        qint32 table = -1;
        qreal offset = 0;
        QList<qint32> listed;
    };
    Look look() const
    {
        Look l;
        const qreal top = view->property("contentY").toReal();
        QMetaObject::invokeMethod(view, "indexAt", Q_RETURN_ARG(int, l.index),
            Q_ARG(qreal, view->property("contentX").toReal() + view->width() / 2), Q_ARG(qreal, top));
        QQuickItem* row = nullptr;
        QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, l.index));
        if (row) {
            l.table = row->property("tableID").toInt();
            l.offset = row->y() - top;
        }
        for (const auto& r : lobby->ring.rows())
            l.listed.append(r->tableID);
        return l;
    }
    // The view still shows what it showed in `was`, once the push is drawn.
    void expectPlaceKept(const Look& was, const char* push)
    {
        SCOPED_TRACE(push);
        const Look now = look();
        const auto& ring = lobby->ring;
        ASSERT_GE(now.index, 0);
        EXPECT_EQ(now.table, ring.rows()[now.index]->tableID) << "the view draws the list's rows";
        EXPECT_NEAR(now.offset, was.offset, 0.5) << "the first shown row's height";
        const auto [lo, hi] = shownRowPlace(was.listed, was.index, ring.count(),
            [&](qint32 table) { return ring.getTable(table) ? ring.indexOfKey(table) : -1; });
        EXPECT_GE(now.index, lo) << "row " << was.index << " (table " << was.table << ") was shown first";
        EXPECT_LE(now.index, hi) << "row " << was.index << " (table " << was.table << ") was shown first";
    }
    // A finger drags the list up by `dy`, slowly, and lifts once it holds still.
    void dragUp(int dy)
    {
        const QPoint from = scene.center(view) + QPoint(0, int(view->height() / 3));
        QTest::mousePress(scene.window, Qt::LeftButton, {}, from);
        for (int step = 1; step <= 20; ++step) {
            QTest::mouseMove(scene.window, from - QPoint(0, dy * step / 20), 16);
            scene.settle();
        }
        QTest::qWait(200);
        QTest::mouseRelease(scene.window, Qt::LeftButton, {}, from - QPoint(0, dy));
        ASSERT_TRUE(waitFor([&] { return !view->property("moving").toBool(); }));
        settleFrames();
    }

    std::array<ScriptedGameServer, SERVERS> games;
    std::array<int, SERVERS> sets {};
    std::shared_ptr<Lobby> lobby;
    QQuickItem* view = nullptr;
};

} // namespace

TEST_P(LobbyPushRoad, TheRowLookedAtStaysThroughEveryPushOfOneServer)
{
    // The pusher lists first: its rows start every tier, and the view at the top
    // shows them.
    ASSERT_NO_FATAL_FAILURE(push(PUSHER, 0));
    for (int s = 0; s < PUSHER; ++s)
        ASSERT_NO_FATAL_FAILURE(push(s, 0));
    ASSERT_EQ(lobby->ring.count(), SERVERS * EACH);
    Look was = look();
    ASSERT_EQ(was.index, 0);
    ASSERT_EQ(lobby->ring.getTable(was.table)->IP_Port, games[PUSHER].addressKey());

    // Its other 5,000 tables end their tiers: the top of the list stays on show.
    ASSERT_NO_FATAL_FAILURE(push(PUSHER, 1));
    expectPlaceKept(was, "other tables, the view at the top");
    EXPECT_EQ(look().index, 0);
    EXPECT_DOUBLE_EQ(lobby->ring.rows()[look().index]->blind1, 0.25);
    scene.save(QStringLiteral("lobby_push_top_%1x%2").arg(GetParam().width()).arg(GetParam().height()));

    // Down among the pusher's rows again, it lists half of them (many gaps open
    // above and below the row looked at), then all again.
    ASSERT_NO_FATAL_FAILURE(othersListAnew());
    ASSERT_NO_FATAL_FAILURE(dragUp(int(view->height() / 2)));
    ASSERT_NO_FATAL_FAILURE(dragUp(int(view->height() / 2)));
    was = look();
    ASSERT_GT(was.index, 0);
    ASSERT_EQ(lobby->ring.getTable(was.table)->IP_Port, games[PUSHER].addressKey());
    ASSERT_NO_FATAL_FAILURE(push(PUSHER, 1, true));
    expectPlaceKept(was, "half of its tables");
    was = look();
    ASSERT_NO_FATAL_FAILURE(push(PUSHER, 1));
    expectPlaceKept(was, "all of its tables again");

    scene.save(QStringLiteral("lobby_push_half_%1x%2").arg(GetParam().width()).arg(GetParam().height()));
}

INSTANTIATE_TEST_SUITE_P(Stages, LobbyPushRoad,
    ::testing::Values(PHONE_PORTRAIT, PHONE_LANDSCAPE, TABLET_PORTRAIT, TABLET_LANDSCAPE),
    [](const ::testing::TestParamInfo<QSize>& info) {
        return QStringLiteral("w%1h%2").arg(info.param.width()).arg(info.param.height()).toStdString();
    });
