// The client as the executable starts it: the window of Main.qml with the real
// bootstrap (asset queue, remember-me, wiring), a scripted location and
// loopback servers, over a store filled as an earlier run left it.
#include "support/StartAndLogInFixture.h"

#include "support/ScriptedGameServer.h"
#include "support/ServerListServer.h"
#include "view/RoadHelpers.h"

#include "PHPConstants.h"
#include "constants/BriselConstants.h"
#include "customBootstrap/BackgroundCleanupManager.h"
#include "customBootstrap/ClientWindow.h"
#include "dravik/gps/GPSManager.h"
#include "models/DailyBonusModel.h"
#include "models/LocalPlayer.h"
#include "network/GameServerNetwork.h"
#include "network/ServerConnectionManager.h"
#include "platform/AppLifecycle.h"
#include "platform/AssetManager.h"
#include "platform/location/ScriptedLocationBackend.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/SecretStore.h"
#include "sound/SoundManager.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/Theme.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/lobby/LobbyListRules.h"
#include "view/localization/LanguageScreen.h"

#include <QDir>
#include <QDirIterator>
#include <QQuickImageProvider>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using namespace felt;
using namespace felt::test;

namespace {

// Protected storage that answers reads only when told, as a keychain may.
struct SlowSecretStore : MemorySecretStore {
    QList<std::pair<QString, ReadCallback>> pending;
    void read(const QString& key, ReadCallback done) override { pending.append({ key, std::move(done) }); }
    void answer()
    {
        for (auto& [key, done] : std::exchange(pending, {}))
            MemorySecretStore::read(key, std::move(done));
    }
};

class Boot : public StartAndLogInTest {
protected:
    void SetUp() override
    {
        StartAndLogInTest::SetUp();
        LocalPlayer::setStorage(&plain, &secrets);
        ASSERT_TRUE(game.listen());
        listOneServer(7, "Felt 1", game.port());
        greetWithSalts(game, [this](int, const ScriptedGameServer::Frame& f) {
            if (f.messageId() == 1)
                logins << f;
        });
    }
    void TearDown() override
    {
        PopupManager::instance()->removeAllPopUps();
        engine.reset();
        if (ScreenManager::instance())
            ScreenManager::destroyInstance();
        StartAndLogInTest::TearDown();
    }
    // The window as main() loads it, on a phone's screen.
    void boot()
    {
        engine = std::make_unique<QQmlApplicationEngine>();
        engine->setInitialProperties({ { QStringLiteral("width"), 360 }, { QStringLiteral("height"), 640 } });
        loadClientWindow(*engine);
        ASSERT_FALSE(engine->rootObjects().isEmpty());
        window = qobject_cast<QQuickWindow*>(engine->rootObjects().first());
        ASSERT_TRUE(window);
        ASSERT_TRUE(waitFor([] { return ScreenManager::instance() && !ScreenManager::instance()->currentTag().isEmpty(); }));
    }
    void tapItem(QQuickItem* item) override
    {
        ASSERT_TRUE(item);
        QTest::mouseClick(window, Qt::LeftButton, {}, item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
        advance(0.1);
    }
    QString save(const QString& name)
    {
        const QString dir = QDir::current().absoluteFilePath(QStringLiteral("screenshots"));
        QDir().mkpath(dir);
        const QString path = dir + QLatin1Char('/') + name + QStringLiteral(".png");
        window->grabWindow().save(path);
        return path;
    }

    MemoryKeyValueStore plain;
    SlowSecretStore secrets;
    ScriptedGameServer game;
    QList<ScriptedGameServer::Frame> logins;
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow* window = nullptr;
};

bool mapsFile(const QString& name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly | QIODevice::Text) && QString::fromUtf8(maps.readAll()).contains(name);
}

// The files of these names that the process maps now.
QStringList mappedOf(const QStringList& names)
{
    QStringList mapped;
    for (const QString& name : names)
        if (mapsFile(name))
            mapped << name;
    return mapped;
}

// None of these files came into the process since `before` was taken.
void expectNoneMappedSince(const QStringList& names, const QStringList& before)
{
    for (const QString& name : names)
        if (!before.contains(name)) {
            EXPECT_FALSE(mapsFile(name)) << name.toStdString();
        }
}

// Every picture the code names by a literal: QML's Theme.asset("x"), the
// button skins and the daily bonus's currency pictures.
QSet<QString> namedPictures()
{
    QSet<QString> names;
    static const QRegularExpression literal(QStringLiteral(R"re(Theme\.asset\(\s*"([A-Za-z_0-9]+)"\s*\))re"));
    QDirIterator it(QStringLiteral(FELT_SOURCE_DIR), { QStringLiteral("*.qml") }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        auto m = literal.globalMatch(QString::fromUtf8(f.readAll()));
        while (m.hasNext())
            names.insert(m.next().captured(1));
    }
    const ButtonStyle& s = BriselConstants::betPanelButtonStyles();
    for (const QString& t : { s.textureUp, s.textureDown, s.textureHover, s.textureDisabled })
        names.insert(t);
    DailyBonusModel bonus;
    bonus.chips = bonus.gold = bonus.emeralds = bonus.rubies = 1;
    for (const auto& r : LobbyListRules::dailyBonusRewards(bonus))
        names.insert(r.texture);
    return names;
}

} // namespace

// Each named picture is drawn through the engine's picture provider, which
// loads only the handler of its format: none of the other image plugins (and
// the libraries under them) gets into the process.
TEST_F(Boot, EveryNamedPictureIsFoundOnceTheAssetQueueHasLoaded)
{
    const QStringList otherFormats = { QStringLiteral("imageformats/libqgif"), QStringLiteral("imageformats/libqjpeg"),
        QStringLiteral("imageformats/libqwebp"), QStringLiteral("imageformats/libqtiff") };
    const QStringList mappedBefore = mappedOf(otherFormats);
    boot();
    ASSERT_TRUE(BriselConstants::assets() && BriselConstants::assets()->isLoaded());
    const QSet<QString> names = namedPictures();
    for (const char* expected : { "defaultAvatar", "seatPanel_avatar_Background", "seatPanel_avatar_Chrome", "redChip",
             "goldCoin", "emerald", "ruby" })
        ASSERT_TRUE(names.contains(QString::fromLatin1(expected))) << expected;
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QUrl url = Theme::instance()->asset(name);
        ASSERT_EQ(url.scheme(), "image") << "blank";
        auto* provider = dynamic_cast<QQuickImageProvider*>(engine->imageProvider(url.host()));
        ASSERT_TRUE(provider);
        QSize natural;
        EXPECT_FALSE(provider->requestImage(url.path().mid(1), &natural, QSize(40, 40)).isNull());
        EXPECT_FALSE(natural.isEmpty());
    }
    window->grabWindow();
    expectNoneMappedSince(otherFormats, mappedBefore);
    // The chooser's opening spinner goes once its creation completes.
    EXPECT_TRUE(waitFor([] { return PopupManager::instance()->popUpsOfType(QStringLiteral("ScreenLoadingAnimation")).isEmpty(); }));
    save(QStringLiteral("boot_language"));
}

// The root's first frame is the chooser's: the splash is gone by then, not drawn
// over it for another 150 ms.
TEST_F(Boot, TheChoosersFirstFrameHasNoSplash)
{
    boot();
    ASSERT_EQ(tag(), "LanguageScreen");
    auto* splash = window->findChild<QQuickItem*>(QStringLiteral("splash"));
    ASSERT_TRUE(splash);
    EXPECT_FALSE(splash->property("active").toBool());
    EXPECT_EQ(splash->property("item").value<QObject*>(), nullptr);
    const QImage frame = window->grabWindow();
    const QColor splashColour(0x26, 0x28, 0x28);
    int splashPixels = 0;
    for (int y = 0; y < frame.height(); y += 8)
        for (int x = 0; x < frame.width(); x += 8)
            if (frame.pixelColor(x, y) == splashColour)
                ++splashPixels;
    EXPECT_LT(splashPixels, (frame.width() / 8) * (frame.height() / 8) / 10) << "the splash still covers the chooser";
}

// The chooser shows each language's name as a picture drawn in its own script
// (its rows show no text): the first frame opens no face for the scripts it
// lists, and the pictures it shows are read and drawn on the rows' strip.
TEST_F(Boot, TheChoosersNamesArePicturesThatOpenNoFaceForTheirScripts)
{
    const QStringList faces = { QStringLiteral("NotoSansCJK-Regular.ttc"), QStringLiteral("NotoNaskhArabic-Regular.ttf"),
        QStringLiteral("NotoSansDevanagari-Regular.ttf"), QStringLiteral("NotoSansThai-Regular.ttf") };
    const QStringList mappedBefore = mappedOf(faces);
    boot();
    ASSERT_EQ(tag(), "LanguageScreen");
    auto* picker = window->findChild<QQuickItem*>(QStringLiteral("picker"));
    ASSERT_TRUE(picker);
    const QImage frame = window->grabWindow();
    const QRectF shown = picker->mapRectToScene(QRectF(0, 0, picker->width(), picker->height()));
    QList<QQuickItem*> pictures;
    test::collectVisible(picker, QStringLiteral("languagePicture"), pictures);
    QStringList seen;
    for (QQuickItem* picture : std::as_const(pictures)) {
        const QRectF at = picture->mapRectToScene(QRectF(0, 0, picture->width(), picture->height())) & shown;
        if (at.height() < 16)
            continue;
        const QString label = picture->parentItem()->property("entry").toMap().value(QStringLiteral("label")).toString();
        SCOPED_TRACE(label.toStdString());
        seen << label;
        EXPECT_EQ(picture->property("status").toInt(), 1) << "not ready";
        EXPECT_EQ(picture->height(), 32);
        EXPECT_GT(picture->width(), 16);
        const qreal dpr = qreal(frame.width()) / window->width();
        int ink = 0;
        for (int y = int(at.top() * dpr); y < int(at.bottom() * dpr); ++y)
            for (int x = int(at.left() * dpr); x < int(at.right() * dpr); ++x)
                if (qGray(frame.pixel(x, y)) > 180)
                    ++ink;
        EXPECT_GT(ink, 20) << "no light ink where the name is";
    }
    for (const char* expected : { "English", "العربية", "中文", "हिंदी" })
        EXPECT_TRUE(seen.contains(QString::fromUtf8(expected))) << expected;
    expectNoneMappedSince(faces, mappedBefore);
    save(QStringLiteral("boot_language_pictures"));
}

// The list has one check mark, on the chosen row's far side from where the name
// starts; it moves to a row that is tapped, and to the left when the chosen
// language is written right to left.
TEST_F(Boot, TheOneCheckMarkStandsOnTheChosenRow)
{
    boot();
    ASSERT_EQ(tag(), "LanguageScreen");
    auto* picker = window->findChild<QQuickItem*>(QStringLiteral("picker"));
    ASSERT_TRUE(picker);
    const auto rowAt = [&](int index) {
        QQuickItem* row = nullptr;
        QMetaObject::invokeMethod(picker, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, index));
        return row;
    };
    // A mirrored list makes its rows and its mark again: the mark is looked up each time.
    const auto shownMarks = [&] {
        QList<QQuickItem*> marks;
        test::collectVisible(picker, QStringLiteral("checkMark"), marks);
        return marks;
    };
    const auto sceneRect = [](QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };
    // The mark, 18 px square, stands 16 px in from the row's side, in the middle of its height.
    const auto expectOn = [&](int index, bool fromTheRight) {
        SCOPED_TRACE(index);
        QQuickItem* row = rowAt(index);
        ASSERT_TRUE(row);
        const QList<QQuickItem*> marks = shownMarks();
        ASSERT_EQ(marks.size(), 1);
        QQuickItem* mark = marks.first();
        const QRectF r = sceneRect(row);
        const QRectF m = sceneRect(mark);
        EXPECT_EQ(m.size(), QSizeF(18, 18));
        EXPECT_NEAR(m.center().y(), r.center().y(), 0.5);
        if (fromTheRight)
            EXPECT_NEAR(r.right() - m.right(), 16, 0.5);
        else
            EXPECT_NEAR(m.left() - r.left(), 16, 0.5);
        const QImage frame = window->grabWindow();
        const qreal dpr = qreal(frame.width()) / window->width();
        int yellow = 0;
        for (int y = int(m.top() * dpr); y < int(m.bottom() * dpr); ++y)
            for (int x = int(m.left() * dpr); x < int(m.right() * dpr); ++x)
                if (const QColor c = frame.pixelColor(x, y); c.red() > 200 && c.green() > 150 && c.blue() < 90)
                    ++yellow;
        EXPECT_GT(yellow, 10) << "no mark drawn";
    };
    expectOn(picker->property("currentIndex").toInt(), true);
    tapItem(rowAt(4));
    ASSERT_TRUE(waitFor([&] { return picker->property("currentIndex").toInt() == 4; }));
    expectOn(4, true);
    // Arabic, second in the list, mirrors the chooser.
    tapItem(rowAt(1));
    ASSERT_TRUE(waitFor([&] { return picker->property("currentIndex").toInt() == 1; }));
    expectOn(1, false);
    save(QStringLiteral("boot_language_right_to_left"));
    // Turned, the rows take the new width and the mark stands on its row at once.
    const qreal before = picker->width();
    window->resize(window->height(), window->width());
    ASSERT_TRUE(waitFor([&] { return picker->width() != before; }));
    window->grabWindow();
    expectOn(1, false);
}

// The audio libraries stay out of the process until the first table (or lottery
// draw) readies the sounds; then they load and the sounds are ready to play.
TEST_F(Boot, TheAudioLoadsWhenTheFirstSoundsAreReadied)
{
    const QString audio = QStringLiteral("libQt6Multimedia");
    boot();
    ASSERT_EQ(tag(), "LanguageScreen");
    passLanguageAndLocation();
    window->grabWindow();
    EXPECT_FALSE(mapsFile(audio));
    SoundManager::isPlaySound = true;
    SoundManager::prepareSoundsIfOn();
    EXPECT_TRUE(mapsFile(audio));
    EXPECT_TRUE(mapsFile(QStringLiteral("felt_sound_effects")));
}

TEST_F(Boot, KeepLoggedInLogsInAutomaticallyAndTheGreetingWaitsForTheStore)
{
    secrets.write(LocalPlayer::REMEMBER_ENTRY, LoggedInRememberModel("anna", "secret", true, true).toJson(), {});
    boot();
    EXPECT_FALSE(LocalPlayer::isRememberMeLoaded()) << "the store has not answered yet";
    passLanguageAndLocation();
    ASSERT_TRUE(game.waitForConnections(1));
    // Connected, but no greeting until the store has answered.
    QTest::qWait(300);
    for (const auto& f : game.frames())
        EXPECT_FALSE(f.welcome);
    secrets.answer();
    ASSERT_TRUE(waitFor([&] { return !logins.isEmpty(); }));
    EXPECT_EQ(loginHashOf(logins.first()), loginHash("anna", "secret"));
    game.sendPayload(0, loggedInAs(42, "Anna"));
    ASSERT_TRUE(waitFor([] { return LocalPlayer::isLoggedIn; }));
    ASSERT_TRUE(waitFor([&] { return tag() == "HomeScreen"; }));
    advance(0.5);
    EXPECT_TRUE(find("loggedInGroup")->isVisible());
    save(QStringLiteral("boot_kept_logged_in"));
}

TEST_F(Boot, RememberedPlayerGetsTheLoginDialogPrefilled)
{
    secrets.write(LocalPlayer::REMEMBER_ENTRY, LoggedInRememberModel("bert", "hunter2", true, false).toJson(), {});
    boot();
    // Asked once the first frame is on screen, before any server is reached.
    ASSERT_TRUE(waitFor([&] { return !secrets.pending.isEmpty(); }));
    EXPECT_EQ(game.connectionCount(), 0);
    secrets.answer();
    passLanguageAndLocation();
    ASSERT_TRUE(waitFor([&] { return tag() == "HomeScreen" && loginDialog(); })) << "the login dialog came by itself";
    EXPECT_EQ(loginDialog()->findChild<QQuickItem*>(QStringLiteral("usernameInput"))->property("text").toString(), "bert");
    EXPECT_TRUE(logins.isEmpty()) << "remember without keep-logged-in waits for the player";
    advance(0.5);
    save(QStringLiteral("boot_remembered_login_dialog"));
}

TEST_F(Boot, TheOldPlainRecordMovesToProtectedStorage)
{
    plain.setValue(LocalPlayer::REMEMBER_LEGACY_KEY, LoggedInRememberModel("cora", "pw", true, false).toJson());
    boot();
    ASSERT_TRUE(waitFor([&] { return !plain.contains(LocalPlayer::REMEMBER_LEGACY_KEY); }));
    std::optional<QString> stored;
    secrets.MemorySecretStore::read(LocalPlayer::REMEMBER_ENTRY,
        [&](SecretStore::Result r, const QString& v) { if (r == SecretStore::Result::Ok) stored = v; });
    ASSERT_TRUE(stored);
    EXPECT_EQ(LoggedInRememberModel::fromJson(*stored), LoggedInRememberModel("cora", "pw", true, false));
}

TEST_F(Boot, AStoreThatNeverAnswersDelaysTheGreetingOnlyByItsBound)
{
    secrets.write(LocalPlayer::REMEMBER_ENTRY, LoggedInRememberModel("dana", "pw", true, true).toJson(), {});
    boot();
    passLanguageAndLocation();
    ASSERT_TRUE(game.waitForConnections(1));
    // Never answered: the greeting goes out after the bound, and the start goes on.
    ASSERT_TRUE(waitFor([&] { return tag() == "HomeScreen"; }, LocalPlayer::REMEMBER_LOAD_BOUND_MS + 15000));
    EXPECT_TRUE(logins.isEmpty());
    EXPECT_FALSE(LocalPlayer::isLoggedIn);
}

// Where the web service can only be reached through the device's proxy, the
// client's requests go to that proxy.
TEST_F(Boot, TheServerListIsAskedForThroughTheDevicesProxy)
{
    QTcpServer proxy;
    ASSERT_TRUE(proxy.listen(QHostAddress::LocalHost));
    QByteArray asked;
    QObject::connect(&proxy, &QTcpServer::newConnection, &proxy, [&] {
        QTcpSocket* s = proxy.nextPendingConnection();
        QObject::connect(s, &QTcpSocket::readyRead, s, [&asked, s] {
            asked += s->readAll();
            if (!asked.contains("\r\n\r\n"))
                return;
            s->write("HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\n\r\n");
            s->disconnectFromHost();
        });
    });
    qputenv("https_proxy", "http://127.0.0.1:" + QByteArray::number(proxy.serverPort()));
    const auto unset = qScopeGuard([] { qunsetenv("https_proxy"); });
    qputenv("FELT_SERVER_LIST_URL", "https://list.example/poker/php/getNetwork.php");
    boot();
    passLanguageAndLocation();
    ASSERT_TRUE(waitFor([&] { return asked.contains("\r\n\r\n"); }));
    EXPECT_TRUE(asked.startsWith("CONNECT list.example:443 ")) << asked.left(200).toStdString();
}
