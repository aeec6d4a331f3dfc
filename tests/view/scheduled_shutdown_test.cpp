// The scheduled-shutdown notice against a scripted game server over loopback.
#include "PrintQString.h"
#include "ViewHarness.h"

#include "Loc.h"
#include "constants/Move.h"
#include "events/LobbyEventDispatcher.h"
#include "models/LocalPlayer.h"
#include "models/ScheduledShutdownModel.h"
#include "network/GameServerNetwork.h"
#include "network/ServerConnection.h"
#include "network/ServerConnectionManager.h"
#include "network/Timing.h"
#include "platform/ApplicationState.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/SecretStore.h"
#include "support/ScriptedGameServer.h"
#include "util/Utils.h"
#include "view/helpers/network/NetworkHelper.h"
#include "view/misc/scheduledShutdown/ScheduledShutdownDialog.h"
#include "view/misc/scheduledShutdown/ScheduledUpdateWidget.h"

#include <QDateTime>
#include <QtEndian>

using namespace felt;
using felt::test::PayloadBuilder;
using felt::test::ScriptedGameServer;
using felt::test::Scene;

namespace {

// Given to createConnection() and sent back in the s_connected reply, so both ends name the same
// version.
const QString VERSION = QStringLiteral("1.0");
// The id the server hands out in s_connected; the queries sent later are expected to carry it as
// field 1.
constexpr qint32 PLAYER = 4321;

// Reads a payload as a row of big-endian 32-bit integers: index 1 starts at byte 4. It fits only
// where the fields before it are four bytes wide too, and the payload must hold at least 4 *
// (index + 1) bytes.
qint32 fieldAt(const QByteArray& payload, int index)
{
    return qFromBigEndian<qint32>(payload.constData() + 4 * index);
}

// Points the process-wide models, clock and network helper at this fixture's own members, then
// takes them back after each test. A test that needs a live link calls connect() first; the others
// run with no server.
class ShutdownNoticeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Timing::setSource(&timing);
        LocalPlayer::reset();
        LocalPlayer::setStorage(&plain, &secrets);
        GameServerNetwork::reset();
        ApplicationState::instance().setActive(true);
        NetworkHelper::setSource(nullptr);
        // Counts instead of opening anything, so a network error adds no pop-up to those a test
        // counts. The lambda holds this fixture, hence the empty opener set in TearDown().
        NetworkHelper::setNetworkErrorOpener([this] { ++networkErrors; });
    }
    void TearDown() override
    {
        // Pop-ups go before the connections, so no open dialog is left when the connections are
        // reset.
        PopupManager::instance()->removeAllPopUps();
        ServerConnectionManager::reset();
        NetworkHelper::setNetworkErrorOpener({});
        // Runs pending deleteLater() calls now, while the models and the clock are still in place;
        // otherwise they would wait for an event loop in a later test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        GameServerNetwork::reset();
        LocalPlayer::reset();
        // The clock is a member of this fixture, so the global pointer to it must be cleared
        // before the fixture dies.
        Timing::setSource(nullptr);
    }

    // Goes through the whole handshake: the client connects and sends its first frame, the server
    // answers with s_connected, and the wait ends once the client marks the connection as
    // connected.
    void connect()
    {
        ASSERT_TRUE(server.listen());
        const QString key = server.addressKey();
        GameServerNetwork::GameServers.append(GameServer{1, QStringLiteral("one"), key, GameServer::SHUTTING_DOWN});
        ServerConnectionManager::createConnection(key, QStringLiteral("one"), 4, VERSION);
        ASSERT_TRUE(server.waitForConnections(1));
        ASSERT_TRUE(server.waitForFrames(1));
        server.sendPayload(0, PayloadBuilder(Move::s_connected).i32(PLAYER).str("a").str("b").str(VERSION).payload());
        ASSERT_TRUE(QTest::qWaitFor([&] {
            // Looked up again at each poll, since there may be no connection under the key yet.
            const auto* c = ServerConnectionManager::getConnection(key);
            return c && c->isConnected;
        }));
    }

    // Sends to the first client, then polls until the effect shows, because the payload arrives
    // through the event loop. Pick a condition that is false before the send, or the wait ends at
    // once and proves nothing.
    void serverSends(const QByteArray& payload, std::function<bool()> until)
    {
        server.sendPayload(0, payload);
        EXPECT_TRUE(QTest::qWaitFor(until));
        scene.settle();
    }

    // Builds the answer in wire order: the flag, then three doubles in milliseconds. The order
    // must match what the client reads.
    static QByteArray viewReply(bool scheduled, double startMs, double estimatedMs, double maintenanceMs)
    {
        return PayloadBuilder(Move::s_scheduledShutdown_view).boolean(scheduled).f64(startMs).f64(estimatedMs)
            .f64(maintenanceMs).payload();
    }

    // Two screen headers, each with a title that takes whatever room is left.
    QQuickItem* headers()
    {
        return scene.make(QStringLiteral(
            "Column { width: 360\n"
            "  property alias title1: title1\n property alias title2: title2\n"
            "  property alias widget1: widget1\n property alias widget2: widget2\n"
            "  Row { width: 360; height: 48\n"
            "    LabelHelper { id: title1; width: 360 - (widget1.visible ? widget1.width : 0); height: 48; text: 'Home' }\n"
            "    ScheduledUpdateWidgetView { id: widget1 } }\n"
            "  Row { width: 360; height: 48\n"
            "    LabelHelper { id: title2; width: 360 - (widget2.visible ? widget2.width : 0); height: 48; text: 'Lobby' }\n"
            "    ScheduledUpdateWidgetView { id: widget2 } } }"));
    }

    // Members are destroyed in reverse order, so the scene goes before the server, the stores and
    // the clock declared above it.
    ManualTiming timing;
    MemoryKeyValueStore plain;
    MemorySecretStore secrets;
    ScriptedGameServer server;
    Scene scene;
    int networkErrors = 0;
};

} // namespace

TEST_F(ShutdownNoticeTest, StatusOnThenOffShowsAndHidesEveryWidget)
{
    connect();
    QQuickItem* root = headers();
    ASSERT_TRUE(server.waitForMessage(Move::c_scheduledShutdown_status));
    // Each of the two widgets sends its own query. The wait above ends at the first, so this one
    // waits for the second.
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.messages(Move::c_scheduledShutdown_status).size() == 2; }));
    EXPECT_EQ(fieldAt(server.messages(Move::c_scheduledShutdown_status)[0].payload, 1), PLAYER);

    QQuickItem* w1 = Scene::child(root, "widget1");
    QQuickItem* w2 = Scene::child(root, "widget2");
    QQuickItem* t1 = Scene::child(root, "title1");
    EXPECT_FALSE(w1->isVisible());
    EXPECT_FALSE(w2->isVisible());
    // A hidden widget takes no room: the title has the full 360 until a status arrives.
    EXPECT_EQ(t1->width(), 360);

    // One reply serves both widgets. Only the first is waited for, so the second must have changed
    // by the time the scene settles.
    serverSends(PayloadBuilder(Move::s_scheduledShutdown_status).boolean(true).payload(), [&] { return w1->isVisible(); });
    EXPECT_TRUE(w2->isVisible());
    EXPECT_EQ(t1->width(), 360 - w1->width());

    serverSends(PayloadBuilder(Move::s_scheduledShutdown_status).boolean(false).payload(), [&] { return !w1->isVisible(); });
    EXPECT_FALSE(w2->isVisible());
    EXPECT_EQ(t1->width(), 360);
    EXPECT_EQ(Scene::child(root, "title2")->width(), 360);
}

TEST_F(ShutdownNoticeTest, AsksEachTimeItComesOntoTheStageAndOnlyWhenConnected)
{
    // No server: no query, and a status still reaches the widget.
    QQuickItem* widget = scene.make(QStringLiteral("ScheduledUpdateWidgetView {}"));
    LobbyEventDispatcher::dispatch_SCHEDULED_SHUTDOWN_STATUS(true);
    EXPECT_TRUE(widget->isVisible());

    connect();
    // Drops what was sent while connecting, so the count below covers only the return to the
    // stage.
    server.clearFrames();
    // The screen manager takes a hidden screen off the display and puts it back.
    widget->setParentItem(nullptr);
    widget->setParentItem(scene.stage);
    ASSERT_TRUE(server.waitForMessage(Move::c_scheduledShutdown_status));
    EXPECT_EQ(server.messages(Move::c_scheduledShutdown_status).size(), 1);
    EXPECT_TRUE(widget->isVisible()) << "keeps its look until the answer";
    // Deleted at once rather than later, so the dispatch that follows runs with the widget already
    // gone.
    delete widget;
    LobbyEventDispatcher::dispatch_SCHEDULED_SHUTDOWN_STATUS(false); // reaches no dead widget
}

TEST_F(ShutdownNoticeTest, TwoOpenDialogsLoadFromOneReply)
{
    connect();
    auto* widget = qobject_cast<ScheduledUpdateWidget*>(scene.make(QStringLiteral("ScheduledUpdateWidgetView {}")));
    ASSERT_TRUE(widget);
    // The widget starts hidden; the status shows it so that the click can land on it.
    LobbyEventDispatcher::dispatch_SCHEDULED_SHUTDOWN_STATUS(true);
    scene.click(widget);
    // A second opening adds another dialog instead of reusing the one the click opened.
    widget->openDialog();
    const QList<QQuickItem*> dialogs = PopupManager::instance()->popUps();
    ASSERT_EQ(dialogs.size(), 2);
    EXPECT_TRUE(PopupManager::instance()->isModal(dialogs[0]));
    // 400 wide as designed, fitted into the phone's stage with a margin.
    EXPECT_EQ(dialogs[0]->width(), 360 - 2 * 8);
    EXPECT_EQ(dialogs[0]->height(), 260);
    for (QQuickItem* d : dialogs)
        EXPECT_EQ(d->property("currentStateVesk").toString(), "loading");
    // Each dialog asks for itself, yet the single reply sent below must load both.
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.messages(Move::c_scheduledShutdown_view).size() == 2; }));
    EXPECT_EQ(fieldAt(server.messages(Move::c_scheduledShutdown_view)[0].payload, 1), PLAYER);

    // Ninety minutes of maintenance, nothing estimated, no start time.
    serverSends(viewReply(true, 0, 0, 90 * 60 * 1000), [&] {
        return dialogs[1]->property("currentStateVesk").toString() == "loaded";
    });
    for (QQuickItem* d : dialogs) {
        auto* logic = d->property("logic").value<ScheduledShutdownDialog*>();
        ASSERT_TRUE(logic);
        EXPECT_EQ(logic->currentStateVesk(), "loaded");
        EXPECT_TRUE(logic->isShutdownScheduled());
        // A start time of 0 means none is known, and gives an empty text rather than a date in
        // 1970.
        EXPECT_EQ(logic->shutdownStartsString(), QString());
        // 90 * 60 * 1000 is 5,400,000 ms, an hour and a half, so the text has both an hours and a
        // minutes part.
        EXPECT_EQ(logic->maintenanceEstimateString(), Utils::getStringFromMS(5'400'000));
        EXPECT_TRUE(logic->maintenanceEstimateString().contains(Loc("hr")));
        EXPECT_TRUE(logic->maintenanceEstimateString().contains(Loc("mins")));
        // Only the loaded group shows.
        const QList<QQuickItem*> groups =
            d->property("body").value<QQuickItem*>()->property("contentItem").value<QQuickItem*>()->childItems();
        for (QQuickItem* g : groups)
            EXPECT_EQ(g->isVisible(), g->objectName() == "loaded") << g->objectName().toStdString();
    }

    // A later reply replaces the values.
    serverSends(viewReply(false, 0, 60'000, 0), [&] {
        return !dialogs[0]->property("logic").value<ScheduledShutdownDialog*>()->isShutdownScheduled();
    });
    // This time the estimated field carries the value and the maintenance field is 0; above it was
    // the other way round. Either one alone fills the text.
    EXPECT_EQ(dialogs[0]->property("logic").value<ScheduledShutdownDialog*>()->maintenanceEstimateString(),
        Utils::getStringFromMS(60'000));
}

TEST_F(ShutdownNoticeTest, WithoutAConnectionTheDialogStaysLoadingUntilClosed)
{
    QQuickItem* dialog = PopupManager::instance()->pop(QStringLiteral("ScheduledShutdownDialogView"));
    ASSERT_TRUE(dialog);
    scene.settle();
    // Opening the dialog with no connection reports the error once, through the counter set in
    // SetUp().
    EXPECT_EQ(networkErrors, 1);
    EXPECT_EQ(dialog->property("currentStateVesk").toString(), "loading");
    scene.click(dialog->property("closeIcon").value<QQuickItem*>());
    EXPECT_EQ(PopupManager::instance()->count(), 0);
}

TEST_F(ShutdownNoticeTest, Screenshot)
{
    connect();
    QQuickItem* dialog = PopupManager::instance()->pop(QStringLiteral("ScheduledShutdownDialogView"));
    ASSERT_TRUE(dialog);
    // Built in local time, so the millisecond value sent depends on the machine's time zone.
    const double start = double(QDateTime(QDate(2031, 5, 14), QTime(3, 30)).toMSecsSinceEpoch());
    serverSends(viewReply(true, start, 30 * 60 * 1000, 90 * 60 * 1000), [&] {
        return dialog->property("currentStateVesk").toString() == "loaded";
    });
    const QString path = scene.save(QStringLiteral("scheduled_shutdown_dialog"));
    // Checks only that a readable image was written; its pixels are compared with nothing.
    EXPECT_FALSE(QImage(path).isNull());
}
