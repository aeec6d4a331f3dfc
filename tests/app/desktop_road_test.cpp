// The client on a desktop as main() starts it: the window's size and place
// between runs, settings that can't be written, and a machine with no
// location source.
#include "AppRoadFixture.h"

#include "support/ScriptedGameServer.h"

#include "Loc.h"
#include "dravik/gps/DesktopLocationBackend.h"
#include "dravik/gps/GPSManager.h"
#include "models/LocalPlayer.h"
#include "network/ServerConnectionManager.h"
#include "platform/AppLifecycle.h"
#include "platform/storage/KeyValueStore.h"
#include "util/LocalizationHelper.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/Stage.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/localization/LanguageScreen.h"

#include <QDir>
#include <QScopeGuard>
#include <QFile>
#include <QScreen>
#include <QSettings>

using namespace felt;
using namespace felt::test;

namespace {

class DesktopRoad : public AppRoadTest {
protected:
    void SetUp() override
    {
        AppRoadTest::SetUp();
        ASSERT_TRUE(game.listen());
        listOneServer(7, "Felt 1", game.port());
        greetWithSalts(game);
    }
    // The next run of the client, on what this one left in the stores.
    void runAgain()
    {
        PopupManager::instance()->removeAllPopUps();
        ScreenManager::destroyInstance();
        scene.close();
        ServerConnectionManager::reset();
        GPSManager::resetForTesting();
        LanguageScreen::IS_SET = false;
        showRoot();
    }
    QString statusShown() const
    {
        QQuickItem* l = find("statusLabel");
        return l ? l->property("text").toString() : QString();
    }

    ScriptedGameServer game;
};

// The first run opens landscape, as large as a laptop screen takes well and
// no larger than the screen; the next run opens where the player left it, and
// a phone's size is one resize away.
TEST_F(DesktopRoad, TheWindowOpensLandscapeAndThenWhereItWasLeft)
{
    scene.startAtItsOwnSize();
    showRoot();
    const QRect first = scene.window->geometry();
    const QRect screen = scene.window->screen()->availableGeometry();
    EXPECT_LE(first.width(), 1024);
    EXPECT_LE(first.height(), 640);
    EXPECT_NEAR(double(first.width()) / first.height(), 1024.0 / 640, 0.01) << "not the landscape shape";
    EXPECT_TRUE(screen.contains(first)) << "the window runs off the screen";
    EXPECT_GE(first.width(), std::min(1024, screen.width() * 3 / 4)) << "a small window on a large screen";
    EXPECT_FALSE(Stage::instance()->isPortrait());

    // Moved and resized by the player, it opens there the next time.
    const QRect left(screen.x() + 40, screen.y() + 30, 700, 440);
    scene.window->setGeometry(left);
    ASSERT_TRUE(waitFor([&] { return scene.window->geometry() == left; }));
    QTest::qWait(600); // the player lets go
    runAgain();
    EXPECT_EQ(scene.window->geometry(), left);
    scene.save(QStringLiteral("desktop_window_kept"));

    // A phone held upright, one resize away: the stage follows.
    scene.window->resize(PHONE_PORTRAIT);
    ASSERT_TRUE(waitFor([&] { return Stage::instance()->width() == 360 && Stage::instance()->height() == 640; }));
    EXPECT_TRUE(Stage::instance()->isPortrait());
    QTest::qWait(600);
    runAgain();
    EXPECT_EQ(scene.window->size(), PHONE_PORTRAIT);
}

// On a device the window is the screen, and nothing of its size is kept.
TEST_F(DesktopRoad, OnADeviceTheWindowIsTheScreen)
{
    AppLifecycle::instance()->setDesktop(false);
    scene.startAtItsOwnSize();
    showRoot();
    EXPECT_TRUE(waitFor([&] { return scene.window->visibility() == QWindow::FullScreen; }));
    QTest::qWait(600);
    EXPECT_FALSE(plainStore.contains(QStringLiteral("window/geometry")));
}

// The settings file is a folder: the language confirmed on the chooser can't
// be kept. The client says so once, in that language, and goes on: the gate,
// then home. A later write that fails says nothing more.
TEST_F(DesktopRoad, SettingsThatCannotBeSavedAreToldOnceAndTheClientGoesOn)
{
    const QString file = QSettings().fileName();
    QFile::remove(file);
    ASSERT_TRUE(QDir().mkpath(file));
    const auto cleanUp = qScopeGuard([&] { QDir(file).removeRecursively(); });
    SettingsKeyValueStore settings;
    LocalPlayer::setStorage(&settings, &secretStore);
    showRoot();
    ASSERT_EQ(tag(), "LanguageScreen");
    int german = -1;
    for (int i = 0; i < LocalizationHelper::LANGUAGES_ARRAY().size(); ++i)
        if (LocalizationHelper::LANGUAGES_ARRAY()[i].language == QLatin1String("German"))
            german = i;
    ASSERT_GE(german, 0);
    QMetaObject::invokeMethod(current<LanguageScreen>(), "pick", Q_ARG(int, german));
    settle();
    scene.click(find("okButton"));
    ASSERT_TRUE(waitFor([] { return topAlert() != nullptr; })) << "nothing said the settings were lost";
    EXPECT_EQ(alerts(), QStringList { Loc("Settings") + ": " + Loc("SettingsNotSaved") });
    EXPECT_EQ(LocalizationHelper::language(), "German") << "the language is kept for this run";
    EXPECT_EQ(tag(), "GPSPermissionCheckScreen");
    scene.save(QStringLiteral("desktop_settings_not_saved"));
    press(topAlert(), 0);
    passLocationGate();
    ASSERT_TRUE(waitFor([&] { return tag() == "HomeScreen"; }));

    // Another write that fails: the window's new size.
    scene.window->resize(QSize(700, 440));
    QTest::qWait(800);
    settle();
    EXPECT_TRUE(alerts().isEmpty()) << "told twice";
}

// No fixed position, no NMEA file and a system source that gives nothing: the
// gate says what to set once its count has run out, and stops its loading
// bar, since nothing is on its way.
TEST_F(DesktopRoad, WithNoLocationSourceTheGateSaysWhatToSet)
{
    // Ten seconds of the gate's count, jumped over.
    useManualClock();
    qunsetenv("FELT_FIXED_LOCATION");
    qunsetenv("FELT_NMEA_FILE");
    DesktopLocationBackend desktop;
    GPSManager::setBackend(&desktop);
    showRoot();
    scene.click(find("okButton"));
    settle();
    ASSERT_EQ(tag(), "GPSPermissionCheckScreen");
    advance(DesktopLocationBackend::NO_POSITION_SECS + 1);
    EXPECT_EQ(statusShown(), Loc("NO_LOCATION_SOURCE"));
    EXPECT_TRUE(statusShown().contains(QLatin1String("FELT_FIXED_LOCATION")));
    QQuickItem* bar = find("loadingBar");
    ASSERT_TRUE(bar);
    EXPECT_FALSE(bar->isVisible()) << "the bar runs while nothing comes";
    scene.save(QStringLiteral("desktop_no_location_source"));
    // The text fits a phone held sideways too.
    scene.resize(PHONE_LANDSCAPE);
    settle();
    QQuickItem* label = find("statusLabel");
    ASSERT_TRUE(label);
    EXPECT_LE(label->mapRectToScene(QRectF(0, 0, label->width(), label->height())).bottom(), PHONE_LANDSCAPE.height());
    scene.save(QStringLiteral("desktop_no_location_source_landscape"));
    advance(30);
    EXPECT_EQ(tag(), "GPSPermissionCheckScreen");
    EXPECT_EQ(statusShown(), Loc("NO_LOCATION_SOURCE")) << "the count came back";
    GPSManager::setBackend(&location);
}

} // namespace
