#pragma once

// A client connected over loopback to one scripted game server, logged in,
// with a screen manager on the scene and the root's table routing listening:
// the ground the table-screen tests stand on.
#include "decode/TableWireFixture.h"
#include "support/LoopbackClient.h"
#include "view/RoadHelpers.h"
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

#include <QImage>
#include <QPointer>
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
    double handNumber = 0, previousHand = 0; // 0: none
};

inline QByteArray tableSnapshot(qint32 eventNumber, const SnapshotTable& t, const QList<SnapshotSeat>& seats)
{
    PayloadBuilder p(Move::s_sync);
    p.i32(eventNumber).i32(t.game).i32(t.tourney).i32(t.tableID).f64(t.handNumber).f64(t.previousHand).i32(-1).i32(t.dealerButtonSeat);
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

// Seats by number and nickname, each with the same money in hundredths.
inline QList<SnapshotSeat> seatsWith(double money, const QList<std::pair<qint32, const char*>>& seats)
{
    QList<SnapshotSeat> out;
    for (const auto& [seat, nickname] : seats)
        out.append({ seat, QString::fromLatin1(nickname), money });
    return out;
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
        connection = connectGreeted(server, greetedPlayerID());
        ASSERT_TRUE(connection);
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

    // How this fixture's screens want their taps, typing and shots; a fixture
    // sets what differs in its SetUp.
    struct RoadStyle {
        bool scrollBeforeTap = true; // a control below the fold is scrolled up first, as a player would
        bool passOverLists = false; // lists are left to the view that scrolls them
        double formScrollSeconds = 0; // a form's own scroll to its last failed field ends before a tap or a shot
        int typeSettleMs = 20;
        int shotSettleMs = 40;
    };
    RoadStyle style;

    // A control below the fold of its scrolling parent is scrolled up first, as a
    // player would. Lists may be passed over for the view that scrolls them.
    void scrollIntoView(QQuickItem* item, bool passOverLists = false)
    {
        if (scrollParentTo(item, passOverLists))
            settleFor(20);
    }
    // Lets the socket deliver, then runs the frame clock for the animations.
    void settleFor(int ms, double animationSeconds = 0)
    {
        QTest::qWait(ms);
        scene.settle();
        for (int i = 0; i < int(animationSeconds * 60); ++i)
            FrameClock::instance()->advance(1.0 / 60);
        scene.settle();
    }
    // Runs the frame clock in frames of 1/60 s, with no real time passing.
    void runClock(double seconds)
    {
        for (int i = 0; i < int(seconds * 60 + 0.5); ++i)
            FrameClock::instance()->advance(1.0 / 60);
        scene.settle();
    }
    template <class F>
    bool waitFor(F&& f) { return scene.waitFor(f); }
    QQuickItem* find(const QString& name) const { return findIn(scene.window->contentItem(), name); }

    // Where visibleNamed looks unless told: the whole window.
    virtual QQuickItem* shownRoot() const { return scene.window->contentItem(); }
    QQuickItem* visibleNamed(const QString& name, QQuickItem* in = nullptr) const
    {
        return visibleIn(in ? in : shownRoot(), name);
    }
    template <class Screen>
    Screen* current() const
    {
        return qobject_cast<Screen*>(ScreenManager::logicOf(sm->currentScreen()));
    }
    void click(QQuickItem* item)
    {
        ASSERT_TRUE(item);
        scene.click(item);
        settleFor(30);
    }
    // Waits for the shown control, brings it into view and taps it.
    void tap(const QString& name, QQuickItem* in = nullptr)
    {
        QQuickItem* item = nullptr;
        const auto found = [&] { return (item = visibleNamed(name, in)) != nullptr; };
        ASSERT_TRUE(waitFor(found)) << name.toStdString();
        // A control just made may not be laid out yet (a row of tabs sits at
        // its left edge until the next frame): a frame first, so the tap goes
        // where a person would see it.
        scene.window->grabWindow();
        if (style.formScrollSeconds > 0) {
            settleFor(10, style.formScrollSeconds);
            // What was found may have been made anew meanwhile.
            ASSERT_TRUE(waitFor(found)) << name.toStdString();
        }
        if (style.scrollBeforeTap)
            scrollIntoView(item, style.passOverLists);
        click(item);
    }
    void type(const QString& inputName, const QString& text)
    {
        QQuickItem* input = visibleNamed(inputName);
        ASSERT_TRUE(input) << inputName.toStdString();
        input->setProperty("text", text);
        settleFor(style.typeSettleMs);
    }
    void tapCloseOf(QQuickItem* popup) { scene.tapCloseOf(popup); }
    // Taps the button of that text on the popup on top, once it is there.
    void answerTopPopup(const QString& buttonText)
    {
        QQuickItem* button = nullptr;
        ASSERT_TRUE(waitFor([&] {
            return (button = buttonIn(PopupManager::instance()->topPopUp(), buttonText)) != nullptr;
        })) << buttonText.toStdString();
        click(button);
    }
    void shoot(const QString& name)
    {
        settleFor(style.shotSettleMs, style.formScrollSeconds);
        ASSERT_FALSE(QImage(scene.save(name)).isNull());
    }

    int count(qint32 id) const { return int(server.messages(id).size()); }
    // The last frame of a message once n of them have come; empty if they don't.
    QByteArray last(qint32 id, int n = 1)
    {
        if (!waitFor([&] { return count(id) >= n; }))
            return {};
        return server.messages(id).last().payload;
    }
    // The n-th frame of a message, once it has come.
    QByteArray sent(qint32 id, int n = 1)
    {
        if (!waitFor([&] { return count(id) >= n; }))
            return {};
        return server.messages(id).at(n - 1).payload;
    }
    // The last frame of a message so far, without waiting.
    QByteArray lastSoFar(qint32 id) const
    {
        const auto m = server.messages(id);
        return m.isEmpty() ? QByteArray() : m.last().payload;
    }
    bool waitCount(qint32 id, int n)
    {
        return waitFor([&] { return count(id) >= n; });
    }
    int screensWithTag(const QString& tag) const
    {
        int n = 0;
        for (const auto& c : sm->screens())
            n += c->tag == tag;
        return n;
    }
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
        row->setTableName(name);
        LobbyEventDispatcher::dispatch_LOBBY_VIEW_RING_GAME_TABLE_AS_OBSERVER(row);
        settleFor(50);
        return qobject_cast<RingGameTableView*>(ScreenManager::logicOf(sm->currentScreen()));
    }

    Scene scene { PHONE_PORTRAIT };
    ScriptedGameServer server;
    ServerConnection* connection = nullptr;
    ScreenManager* sm = nullptr;
    ScreenManagerTableHost host;
    RootTableRouting routing { &host };
};

} // namespace felt::test
