// The display's context lost and back, through the real window: its scene graph
// let go while the window is hidden, then drawn again. Messages that come
// meanwhile are dropped, the open table asks for the whole table again at the
// next one, and the location reports held meanwhile go out when the context is
// back. The road runs on the threaded render loop, in a child process.
#include "TableRoadFixture.h"
#include "ThreadedLoopChild.h"

#include "customBootstrap/CoreWiring.h"
#include "dravik/gps/GPSManager.h"
#include "events/ConnectionEventDispatcher.h"
#include "models/GPSLocation.h"
#include "platform/DisplayContext.h"
#include "platform/location/ScriptedLocationBackend.h"

#if FELT_DEV_TOOLS_BUILT
#include "view/_TEST/DebugScreen.h"
#endif

#include <QQuickWindow>

using namespace felt;
using namespace felt::test;

namespace {

constexpr qint32 TABLE = 42;

class LostContextRoad : public TableRoadTest {
protected:
    void SetUp() override
    {
        if (!isThreadedLoopChild())
            GTEST_SKIP() << "runs on the threaded render loop, started by LostContext.*";
        TableRoadTest::SetUp();
        watchDisplayContext(scene.window);
        GPSManager::resetForTesting();
        GPSManager::setBackend(&location);
        ConnectionEventDispatcher::addListener(&reports);
        reports.bindTyped<std::shared_ptr<GPSLocation>>(ConnectionEventDispatcher::GPS_LOCATION____UPDATE,
            [this](const std::shared_ptr<GPSLocation>&) { ++updates; });
    }
    void TearDown() override
    {
        if (!isThreadedLoopChild())
            return;
        ConnectionEventDispatcher::removeListener(&reports);
        GPSManager::resetForTesting();
        DisplayContext::instance()->setValid(true);
        TableRoadTest::TearDown();
    }
    static bool contextValid() { return DisplayContext::instance()->isValid(); }
    // The table's own model, whichever screen is in front.
    static TableModel& model()
    {
        return *TableControllerFactory::getController(RING, -1, TABLE)->getTableModel();
    }
    // A ring table shown in sync at event 10, its button on seat 1.
    bool tableInSync()
    {
        if (!openRingTable(TABLE) || !server.waitForMessage(Move::c_viewTable))
            return false;
        SnapshotTable t;
        t.tableID = TABLE;
        t.dealerButtonSeat = 1;
        server.sendPayload(0, tableSnapshot(10, t, seatsWith(10000, { { 1, "ann" }, { 3, "bob" } })));
        return waitFor([&] { return model().isTableSyncedYet; });
    }
    void sendButton(qint32 eventNumber, qint32 seat)
    {
        server.sendPayload(0, numbered(Move::s_assignDB, eventNumber, RING, -1, TABLE).i32(seat).payload());
    }
    // While lost: three messages come and are dropped, and a location report is held.
    void whileLost()
    {
        const int reported = updates;
        for (qint32 n = 11; n <= 13; ++n)
            sendButton(n, 3);
        ASSERT_TRUE(waitFor([&] { return connection->worker().skippedPackets() == 2; }));
        EXPECT_EQ(model().eventNumber, 10);
        EXPECT_EQ(model().dealerButtonSeat, 1);
        runClock(GPSManager::DISPATCH_LOCATION_SECS + 0.1);
        EXPECT_EQ(updates, reported);
        EXPECT_GE(GPSManager::instance()->queuedEvents(), 1u);
    }
    // Back: the held report goes out, the next message shows the gap and the table
    // asks for itself; the snapshot that answers brings it back in sync.
    void afterwards(int reportedBefore)
    {
        EXPECT_GT(updates, reportedBefore);
        EXPECT_EQ(GPSManager::instance()->queuedEvents(), 0u);
        const int syncs = count(Move::c_sync);
        sendButton(14, 4);
        ASSERT_TRUE(waitCount(Move::c_sync, syncs + 1));
        EXPECT_FALSE(model().isTableSyncedYet);
        EXPECT_EQ(model().dealerButtonSeat, 1);
        SnapshotTable t;
        t.tableID = TABLE;
        t.dealerButtonSeat = 4;
        server.sendPayload(0, tableSnapshot(14, t, seatsWith(10000, { { 1, "ann" }, { 3, "bob" } })));
        ASSERT_TRUE(waitFor([&] { return model().isTableSyncedYet; }));
        EXPECT_EQ(model().dealerButtonSeat, 4);
        sendButton(15, 3);
        ASSERT_TRUE(waitFor([&] { return model().dealerButtonSeat == 3; }));
        EXPECT_EQ(connection->worker().skippedPackets(), -1);
    }
    void startLocation()
    {
        GPSManager::getInstance(QStringLiteral("IOS"))->init();
        runClock(0.1);
        location.sendFix(48.85, 2.35);
    }

    ScriptedLocationBackend location;
    EventListener reports;
    int updates = 0;
};

} // namespace

TEST_F(LostContextRoad, AReleasedSceneGraphDropsMessagesAndTheTableAndReportsRecover)
{
    ASSERT_TRUE(tableInSync());
    startLocation();
    const int reportedBefore = updates;
    ASSERT_GE(reportedBefore, 1);

    // As a device drops the context of an app it hides.
    scene.window->setPersistentSceneGraph(false);
    scene.window->hide();
    scene.window->releaseResources();
    ASSERT_TRUE(QTest::qWaitFor([] { return !contextValid(); }, 5000));
    whileLost();
    const int heldReports = updates;

    scene.window->setPersistentSceneGraph(true);
    scene.window->show();
    ASSERT_TRUE(QTest::qWaitFor([] { return contextValid(); }, 5000));
    afterwards(heldReports);
    scene.save(QStringLiteral("lost_context_table_back_in_sync"));
}

TEST(LostContext, AReleasedSceneGraphDropsMessagesAndTheTableAndReportsRecover)
{
    runOnTheThreadedLoop(QStringLiteral("LostContextRoad.AReleasedSceneGraphDropsMessagesAndTheTableAndReportsRecover"));
}

#if FELT_DEV_TOOLS_BUILT
// The developer screen's operation sends the app down the same road: the context
// is lost until the window shows again by itself.
TEST_F(LostContextRoad, TheDeveloperScreensOperationDestroysTheContext)
{
    ASSERT_TRUE(tableInSync());
    startLocation();
    DebugScreen::open();
    settleFor(30);
    ASSERT_EQ(sm->currentTag(), QStringLiteral("DebugScreen"));
    auto* debug = current<DebugScreen>();
    ASSERT_TRUE(debug);

    debug->run(QStringLiteral("destroyContextButton_triggeredHandler"));
    ASSERT_TRUE(QTest::qWaitFor([] { return !contextValid(); }, 5000));
    EXPECT_FALSE(scene.window->isVisible());
    whileLost();
    const int heldReports = updates;
    ASSERT_TRUE(QTest::qWaitFor([] { return contextValid(); }, DebugScreen::CONTEXT_LOST_MS + 5000));
    EXPECT_TRUE(scene.window->isVisible());
    EXPECT_TRUE(scene.window->isPersistentSceneGraph());
    afterwards(heldReports);
}
#endif
