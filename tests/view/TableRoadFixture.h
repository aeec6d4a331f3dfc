#pragma once

// A client connected over loopback to one scripted game server, logged in,
// with a screen manager on the scene and the root's table routing listening:
// the ground the table-screen tests stand on.
#include "decode/TableWireFixture.h"
#include "view/ViewHarness.h"

#include "controllers/LobbyFactory.h"
#include "events/LobbyEventDispatcher.h"
#include "models/LobbyRingGameTableModel.h"
#include "controllers/TableControllerFactory.h"
#include "models/LocalPlayer.h"
#include "network/ServerConnection.h"
#include "network/ServerConnectionManager.h"
#include "sound/SoundManager.h"
#include "view/HomeScreen.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/table/RingGameTableView.h"
#include "view/table/RootTableRouting.h"
#include "view/table/ScreenManagerTableHost.h"

#include <QQuickItem>
#include <QTest>

#include <array>

namespace felt::test {

// One seat of a table snapshot: money in hundredths, hole cards as the server
// sends them (-2 none, -1 hidden, 0..51 a card).
struct SnapshotSeat {
    qint32 seat = 0;
    QString nickname;
    double money = 10000;
    std::array<qint32, 4> cards { -2, -2, -2, -2 };
    double chips = 0;
};

// The table-wide part of a snapshot.
struct SnapshotTable {
    qint32 game = RING;
    qint32 tourney = -1;
    qint32 tableID = 42;
    qint32 heroSeat = -1;
    qint32 dealerButtonSeat = -1;
    std::array<qint32, 5> board { -1, -1, -1, -1, -1 };
    QList<double> pots; // hundredths
};

inline QByteArray tableSnapshot(qint32 eventNumber, const SnapshotTable& t, const QList<SnapshotSeat>& seats)
{
    PayloadBuilder p(Move::s_sync);
    p.i32(eventNumber).i32(t.game).i32(t.tourney).i32(t.tableID).f64(0).f64(0).i32(-1).i32(t.dealerButtonSeat);
    p.i32(-1).i32(-1);
    for (qint32 card : t.board)
        p.i32(card);
    p.f64(0).f64(0).f64(0);
    p.i32(qint32(seats.size())).i32(t.heroSeat).i32(qint32(t.pots.size()));
    for (double pot : t.pots)
        p.f64(pot);
    p.boolean(false).f64(0).i32(-1);
    for (const SnapshotSeat& s : seats) {
        p.i32(s.seat).str(s.nickname).f64(s.money).f64(s.chips).i32(0);
        for (qint32 card : s.cards)
            p.i32(card);
        p.i32(0).i32(0).i32(0);
        for (int i = 0; i < 8; ++i)
            p.boolean(i == 0);
    }
    return p.compressedPayload();
}

class TableRoadTest : public ::testing::Test {
protected:
    // The player id the server greets with.
    virtual qint32 greetedPlayerID() const { return 7; }

    void SetUp() override
    {
        TableControllerFactory::clear();
        LobbyFactory::clearAll();
        LocalPlayer::username = QStringLiteral("alice");
        LocalPlayer::password = QStringLiteral("s3cret");
        ASSERT_TRUE(server.listen());
        connection = new ServerConnection(server.addressKey(), "test", ServerConnection::LOGIN_TYPE_MOBILE_DEV, "1.0");
        ServerConnectionManager::add(connection);
        connection->connect();
        ASSERT_TRUE(server.waitForConnections(1));
        server.sendPayload(
            0, PayloadBuilder(Move::s_connected).i32(greetedPlayerID()).str("s1").str("s2").str("1.0").payload());
        ASSERT_TRUE(QTest::qWaitFor([this] { return connection->isConnected; }, 5000));
        LocalPlayer::isLoggedIn = true;
        // No sound effects: the effect pool outlives the multimedia backend at exit.
        LocalPlayer::sound = false;
        SoundManager::isPlaySound = false;
        ScreenManager::destroyInstance();
        sm = ScreenManager::create(scene.stage, HomeScreen::screenConfig());
        routing.registerOnBuses();
    }
    void TearDown() override
    {
        PopupManager::instance()->removeAllPopUps();
        if (sm)
            sm->clearEverything();
        ScreenManager::destroyInstance();
        TableControllerFactory::clear();
        LobbyFactory::clearAll();
        ServerConnectionManager::reset();
        LocalPlayer::reset();
        SoundManager::isPlaySound = true;
    }

    // Lets the socket deliver, then runs the frame clock for the animations.
    // A control below the fold of its scrolling parent is scrolled up first, as a
    // player would. Lists may be passed over for the view that scrolls them.
    void scrollIntoView(QQuickItem* item, bool passOverLists = false)
    {
        for (QQuickItem* p = item ? item->parentItem() : nullptr; p; p = p->parentItem()) {
            if (!p->inherits("QQuickFlickable") || (passOverLists && p->inherits("QQuickListView")))
                continue;
            const double y = item->mapToItem(p->property("contentItem").value<QQuickItem*>(), QPointF(0, 0)).y();
            const double maxY = std::max(0.0, p->property("contentHeight").toDouble() - p->height());
            p->setProperty("contentY", std::min(maxY, std::max(0.0, y - 40)));
            settleFor(20);
            return;
        }
    }
    void settleFor(int ms, double animationSeconds = 0)
    {
        QTest::qWait(ms);
        scene.settle();
        for (int i = 0; i < int(animationSeconds * 60); ++i)
            FrameClock::instance()->advance(1.0 / 60);
        scene.settle();
    }
    template <class F>
    bool waitFor(F&& f)
    {
        return QTest::qWaitFor(
            [&] {
                scene.settle();
                return f();
            },
            5000);
    }
    // Searches the visual tree: delegates of a Repeater are not QObject children.
    static QQuickItem* findIn(QQuickItem* item, const QString& name)
    {
        if (!item)
            return nullptr;
        if (item->objectName() == name)
            return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = findIn(child, name))
                return found;
        return nullptr;
    }
    QQuickItem* find(const QString& name) const { return findIn(scene.window->contentItem(), name); }
    void send(const PayloadBuilder& p) { server.sendPayload(0, p.payload()); }

    // A lobby row of a six-seat ring table on this server, viewed as an observer.
    RingGameTableView* openRingTable(qint32 tableID = 42, const QString& name = QStringLiteral("Emerald 1/2"))
    {
        auto row = std::make_shared<LobbyRingGameTableModel>();
        row->IP_Port = server.addressKey();
        row->roomTypeID = 1;
        row->roomID = -1;
        row->gameTypeID = RING;
        row->tableID = tableID;
        row->maxTablePlayers = 6;
        row->tableName = name;
        LobbyEventDispatcher::dispatch_LOBBY_VIEW_RING_GAME_TABLE_AS_OBSERVER(row);
        settleFor(50);
        return qobject_cast<RingGameTableView*>(ScreenManager::logicOf(sm->currentScreen()));
    }

    Scene scene { 960, 600 };
    ScriptedGameServer server;
    ServerConnection* connection = nullptr;
    ScreenManager* sm = nullptr;
    ScreenManagerTableHost host;
    RootTableRouting routing { &host };
};

} // namespace felt::test
