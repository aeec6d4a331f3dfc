// The location manager on the manual frame clock with a scripted location.
#include "dravik/gps/DesktopLocationBackend.h"
#include "dravik/gps/GPSManager.h"
#include "Loc.h"
#include "events/ConnectionEventDispatcher.h"
#include "models/GPSLocation.h"
#include "platform/AppLifecycle.h"
#include "platform/DisplayContext.h"
#include "platform/FrameClock.h"
#include "platform/location/ScriptedLocationBackend.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryFile>
#include <QTest>

using namespace felt;
using A = LocationBackend::Authorisation;

namespace {

struct Recorder : EventListener {
    Recorder()
    {
        bindTyped<std::shared_ptr<GPSLocation>>(ConnectionEventDispatcher::GPS_LOCATION____UPDATE,
            [this](const std::shared_ptr<GPSLocation>& l) { updates << (l && l->isSet); });
        bindSimple(ConnectionEventDispatcher::GPS_LOCATION____SERVICE_TURNED_OFF, [this] { ++turnedOff; });
        bindTyped<QString>(ConnectionEventDispatcher::GPS_LOCATION____INIT_STATUS, [this](const QString& s) { statuses << s; });
        bindSimple(ConnectionEventDispatcher::GPS_LOCATION____ANDROID_EMULATOR_CONTINUE, [this] { ++continues; });
        ConnectionEventDispatcher::addListener(this);
    }
    ~Recorder() { ConnectionEventDispatcher::removeListener(this); }
    QList<bool> updates;
    QStringList statuses;
    int turnedOff = 0;
    int continues = 0;
};

class GPSManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GPSManager::resetForTesting();
        FrameClock::instance()->setManual(true);
        FrameClock::instance()->reset();
        AppLifecycle::instance()->setDesktop(true);
        GPSManager::setBackend(&location);
        GPSManager::setNow([] { return 1.7e12 + FrameClock::instance()->time() * 1000; });
        GPSManager::setAndroid(false);
    }
    void TearDown() override
    {
        GPSManager::resetForTesting();
        GPSManager::setAndroid(std::nullopt);
        GPSManager::setNow({});
        FrameClock::instance()->reset();
    }
    IGPSManager* start(const QString& variant = QStringLiteral("IOS"))
    {
        IGPSManager* m = GPSManager::getInstance(variant);
        m->init();
        return m;
    }
    void advance(double seconds)
    {
        for (double t = 0; t < seconds - 1e-9; t += 0.1)
            FrameClock::instance()->advance(0.1);
    }

    ScriptedLocationBackend location;
    Recorder rec;
};

} // namespace

TEST_F(GPSManagerTest, DeniedPollsEveryTwoSecondsUntilGranted)
{
    location.setStatusQuietly(A::Denied);
    start();
    EXPECT_EQ(location.startCount(), 0);
    advance(4.1);
    EXPECT_EQ(location.startCount(), 0);
    // Granted in the settings without a change event: the next poll finds it.
    location.setStatusQuietly(A::WhenInUse);
    advance(1.0);
    EXPECT_EQ(location.startCount(), 0);
    advance(1.1);
    EXPECT_EQ(location.startCount(), 1);
    EXPECT_TRUE(location.isMonitoring());
    advance(6);
    EXPECT_EQ(location.startCount(), 1) << "polling stops once updates run";
}

// A service with no source after all: the count stops, the status says what
// to set and NO_SOURCE goes out once; a position that comes late still counts.
TEST_F(GPSManagerTest, AMissingSourceStopsTheCountAndSaysWhatToSet)
{
    int noSource = 0;
    EventListener heard;
    heard.bindSimple(ConnectionEventDispatcher::GPS_LOCATION____NO_SOURCE, [&] { ++noSource; });
    ConnectionEventDispatcher::addListener(&heard);
    const auto unbind = qScopeGuard([&] { ConnectionEventDispatcher::removeListener(&heard); });
    start();
    advance(3.05);
    location.loseSource(QStringLiteral("Set a fixed position."));
    EXPECT_EQ(rec.statuses.last(), QStringLiteral("Set a fixed position."));
    EXPECT_EQ(noSource, 1);
    advance(8);
    EXPECT_EQ(rec.statuses.last(), QStringLiteral("Set a fixed position.")) << "the count went on";
    location.sendFix(48.85, 2.35);
    EXPECT_EQ(rec.statuses.last(), Loc("LOCATION_FOUND"));
    EXPECT_EQ(rec.updates.value(rec.updates.size() - 1), true);
    // Once a position is known, a source that goes quiet is not missing.
    location.loseSource(QStringLiteral("Set a fixed position."));
    EXPECT_EQ(noSource, 1);
}

TEST_F(GPSManagerTest, PermissionLostWhileTrackingTurnsTheServiceOffOnce)
{
    start();
    ASSERT_EQ(location.startCount(), 1);
    location.changeAuthorisation(A::Denied);
    EXPECT_EQ(rec.turnedOff, 1);
    location.changeAuthorisation(A::Restricted);
    EXPECT_EQ(rec.turnedOff, 1) << "no longer tracking";
}

TEST_F(GPSManagerTest, AndroidContinuesAfterTenSecondsWithoutAFix)
{
    GPSManager::setAndroid(true);
    start(QStringLiteral("ANDROID"));
    advance(9.9);
    EXPECT_EQ(rec.continues, 0);
    advance(0.2);
    EXPECT_EQ(rec.continues, 1);
    advance(20);
    EXPECT_EQ(rec.continues, 1);
}

TEST_F(GPSManagerTest, AndroidFixBeforeTenSecondsNeverContinues)
{
    GPSManager::setAndroid(true);
    start(QStringLiteral("ANDROID"));
    advance(3.05);
    location.sendFix(1, 2);
    advance(10);
    EXPECT_EQ(rec.continues, 0);
}

TEST_F(GPSManagerTest, AFixGoesOutAtOnceThenEveryThreeSecondsAndGoesStaleAfter35)
{
    start();
    advance(0.05);
    location.sendFix(48.85, 2.35);
    ASSERT_EQ(rec.updates, (QList<bool>{ true })) << "the first fix is sent at once";
    rec.updates.clear();
    // Ticks at 3, 6, ... 33 carry the fix; from 36 s it is older than 35 s.
    advance(34);
    EXPECT_EQ(rec.updates.size(), 11);
    EXPECT_FALSE(rec.updates.contains(false));
    rec.updates.clear();
    advance(3);
    EXPECT_EQ(rec.updates, (QList<bool>{ false }));
    // A new fix sets it again and is sent at once.
    location.sendFix(48.86, 2.36);
    EXPECT_EQ(rec.updates, (QList<bool>{ false, true }));
}

// What the manager reports while the display's context is lost waits in its
// queue and goes out in its order once the context is back.
TEST_F(GPSManagerTest, ReportsWaitWhileTheDisplayContextIsLostAndGoOutWhenItIsBack)
{
    const auto back = qScopeGuard([] { DisplayContext::instance()->setValid(true); });
    start();
    advance(0.05);
    location.sendFix(48.85, 2.35);
    ASSERT_EQ(rec.updates, (QList<bool>{ true }));

    DisplayContext::instance()->setValid(false);
    rec.statuses.clear();
    location.sendFix(48.86, 2.36); // a position: its status text is held too
    advance(6.05); // two ticks
    EXPECT_EQ(rec.updates, (QList<bool>{ true }));
    EXPECT_TRUE(rec.statuses.isEmpty());
    EXPECT_EQ(GPSManager::instance()->queuedEvents(), 3u);

    DisplayContext::instance()->setValid(true);
    EXPECT_EQ(rec.updates, (QList<bool>{ true, true, true }));
    EXPECT_EQ(rec.statuses, QStringList{ Loc("LOCATION_FOUND") });
    EXPECT_EQ(GPSManager::instance()->queuedEvents(), 0u);
}

TEST_F(GPSManagerTest, UnsupportedDeviceNeverStarts)
{
    location.setSupported(false);
    start();
    advance(5);
    EXPECT_EQ(location.startCount(), 0);
    EXPECT_EQ(location.requestCount(), 0);
}

// A desktop has no permission prompt: an undecided setting must not leave the
// gate waiting for an answer that never comes.
TEST_F(GPSManagerTest, DesktopWithAnUndecidedSettingAsksToEnableAndFollowsTheSetting)
{
    for (const char* undecided : { "notDetermined", "shouldExplain" }) {
        SCOPED_TRACE(undecided);
        GPSManager::resetForTesting();
        rec.statuses.clear();
        rec.updates.clear();
        qputenv("FELT_FIXED_LOCATION", "48.85,2.35");
        qputenv("FELT_LOCATION_AUTHORISATION", undecided);
        DesktopLocationBackend desktop;
        GPSManager::setBackend(&desktop);
        start();
        QTest::qWait(50); // the desktop answers the request from the event loop
        ASSERT_FALSE(rec.statuses.isEmpty());
        EXPECT_EQ(rec.statuses.last(), Loc("LOCATION_SERVICE_REQUIRED_ENABLE"));
        EXPECT_TRUE(rec.updates.isEmpty());

        // The person grants it in the settings: the next check finds it.
        qputenv("FELT_LOCATION_AUTHORISATION", "granted");
        advance(2.1);
        QTest::qWait(50);
        EXPECT_TRUE(rec.statuses.contains(LocArg("STARTING_LOCATION_UPDATES_X", { "10" })));
        GPSManager::resetForTesting();
        GPSManager::setBackend(&location);
    }
    qunsetenv("FELT_FIXED_LOCATION");
    qunsetenv("FELT_LOCATION_AUTHORISATION");
}

// The desktop's own sources come from a library of the client's that loads
// with the first backend needing one, and Qt Positioning with it: a fixed
// position never loads them. An NMEA file replayed through it gives the
// file's position (48 deg 07.038' N, 11 deg 31.000' E).
TEST_F(GPSManagerTest, DesktopPositioningLoadsOnlyForASourceAndReplaysAnNmeaFile)
{
    const auto positioningMapped = [] {
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Positioning");
    };
    const auto restore = qScopeGuard([] {
        qunsetenv("FELT_FIXED_LOCATION");
        qunsetenv("FELT_NMEA_FILE");
    });
    qputenv("FELT_FIXED_LOCATION", "48.85,2.35");
    {
        DesktopLocationBackend fixed;
        EXPECT_TRUE(fixed.isSupported());
    }
    EXPECT_FALSE(positioningMapped()) << "a fixed position loaded the positioning";

    qunsetenv("FELT_FIXED_LOCATION");
    QTemporaryFile nmea;
    ASSERT_TRUE(nmea.open());
    nmea.write("$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A\r\n"
               "$GPRMC,123520,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*60\r\n");
    nmea.close();
    qputenv("FELT_NMEA_FILE", nmea.fileName().toLocal8Bit());
    DesktopLocationBackend desktop;
    EXPECT_TRUE(positioningMapped());
    ASSERT_TRUE(desktop.isSupported());
    QList<QPair<double, double>> fixes;
    QObject::connect(&desktop, &LocationBackend::positionUpdated, [&](double latitude, double longitude) {
        fixes.append({ latitude, longitude });
    });
    ASSERT_TRUE(desktop.startUpdates(10, 1000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fixes.isEmpty(); }, 5000));
    EXPECT_NEAR(fixes.first().first, 48.1173, 1e-4);
    EXPECT_NEAR(fixes.first().second, 11.516667, 1e-4);
    desktop.stopUpdates();
}
