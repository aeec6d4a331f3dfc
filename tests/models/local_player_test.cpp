/*
 * Tests the remembered login, the stored language and the build configuration. LocalPlayer keeps
 * its state in statics and works on two stores handed to it: a plain one, and a protected one for
 * passwords. The tests fill the rememberMe_ fields, call create, load or delete, and then look
 * both at the record LocalPlayer returns and at what reached each store. A reset followed by
 * setStorage on the same stores plays the part of a restart. Throughout the fixture's tests, Qt's
 * log messages are collected and searched for the passwords at the end.
 */
#include "PHPConstants.h"
#include "models/LocalPlayer.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/SecretStore.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

using namespace felt;

namespace {

// Global because qInstallMessageHandler takes a plain function pointer, which cannot carry a
// reference to the fixture.
QStringList g_log;

void captureMessages(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_log << message;
}

// Gives each test empty stores and a reset LocalPlayer. The reset is needed since statics outlive
// a test, and a login remembered by one would otherwise be visible to the next.
class RememberMe : public ::testing::Test {
protected:
    void SetUp() override
    {
        LocalPlayer::reset();
        LocalPlayer::setStorage(&plain, &secrets);
        g_log.clear();
        // Keep the returned handler, as TearDown has to put it back; the capturing one would
        // otherwise stay active for the rest of the test program.
        previous = qInstallMessageHandler(captureMessages);
    }
    void TearDown() override
    {
        qInstallMessageHandler(previous);
        LocalPlayer::reset();
        // Runs after the test body, so it covers the messages of all the calls made there. New log
        // lines in LocalPlayer are checked this way without any work in the single tests.
        for (const QString& line : g_log) {
            EXPECT_FALSE(line.contains(kPassword)) << line.toStdString();
            EXPECT_FALSE(line.contains(kLegacyPassword)) << line.toStdString();
        }
    }

    // Fills in what the login dialog would. Nothing is stored until rememberMe_create() reads
    // these fields.
    void ask(const QString& user, const QString& password, bool remember, bool keep)
    {
        LocalPlayer::rememberMe_username = user;
        LocalPlayer::rememberMe_password = password;
        LocalPlayer::rememberMe_isRemember = remember;
        LocalPlayer::rememberMe_isKeepLoggedIn = keep;
    }

    // Searches for the password as part of a value, so it is also found inside a JSON text that
    // holds the whole record.
    bool plainHoldsASecret() const
    {
        for (auto it = plain.values().constBegin(); it != plain.values().constEnd(); ++it) {
            if (it.value().toString().contains(kPassword) || it.value().toString().contains(kLegacyPassword))
                return true;
        }
        return false;
    }

    // Both are unusual enough not to turn up in a log line or stored value by chance.
    static inline const QString kPassword = QStringLiteral("hunter2-secret");
    static inline const QString kLegacyPassword = QStringLiteral("legacy-pw-99");
    // LocalPlayer receives pointers to these two, so they are members that last through TearDown.
    MemoryKeyValueStore plain;
    MemorySecretStore secrets;
    QtMessageHandler previous = nullptr;
};

TEST_F(RememberMe, CreateStoresOrDeletesByTheFlags)
{
    struct Case {
        bool remember;
        bool keep;
        bool stored;
    };
    // One flag is enough to store the record; with neither, create acts as a delete.
    const Case cases[] = {{true, false, true}, {false, true, true}, {true, true, true}, {false, false, false}};
    for (const auto& c : cases) {
        // Without a stored record to begin with, the case with both flags off would pass even if
        // nothing were deleted.
        ask("alice", kPassword, true, false);
        LocalPlayer::rememberMe_create(); // something stored first
        ask("alice", kPassword, c.remember, c.keep);
        LocalPlayer::rememberMe_create();
        const auto record = LocalPlayer::rememberMe_get();
        EXPECT_EQ(record.has_value(), c.stored);
        EXPECT_EQ(secrets.values().contains(LocalPlayer::REMEMBER_ENTRY), c.stored);
        if (record) {
            EXPECT_EQ(*record, LoggedInRememberModel("alice", kPassword, c.remember, c.keep));
        }
    }
    EXPECT_FALSE(plainHoldsASecret());
}

TEST_F(RememberMe, RecordSurvivesARestartInProtectedStorage)
{
    ask("bob", kPassword, true, false);
    LocalPlayer::rememberMe_create();
    // Reads the stored text itself instead of going through LocalPlayer. The JSON names have to
    // stay as they are, or records saved by users earlier could no longer be read.
    const QString stored = secrets.values().value(LocalPlayer::REMEMBER_ENTRY);
    const QJsonObject o = QJsonDocument::fromJson(stored.toUtf8()).object();
    EXPECT_EQ(o.value("username").toString(), "bob");
    EXPECT_EQ(o.value("password").toString(), kPassword);
    EXPECT_TRUE(o.value("isRemember").toBool());
    EXPECT_FALSE(o.value("isKeepLoggedIn").toBool());

    // The record in memory is gone after this, while the stores keep their contents as a disk
    // would.
    LocalPlayer::reset(); // a new run
    LocalPlayer::setStorage(&plain, &secrets);
    // Having storage is not enough: until a load has run there is no record to return.
    EXPECT_FALSE(LocalPlayer::rememberMe_get());
    bool done = false;
    // The in-memory store answers within the call, so done is already true on the next line. A
    // real keychain may answer later.
    LocalPlayer::loadRememberMe([&]() { done = true; });
    EXPECT_TRUE(done);
    EXPECT_TRUE(LocalPlayer::isRememberMeLoaded());
    EXPECT_EQ(LocalPlayer::rememberMe_get(), LoggedInRememberModel("bob", kPassword, true, false));

    LocalPlayer::rememberMe_delete();
    EXPECT_FALSE(LocalPlayer::rememberMe_get());
    EXPECT_TRUE(secrets.values().isEmpty());
}

TEST_F(RememberMe, LegacyPlainRecordMovesToProtectedStorage)
{
    // The old record may be a map or a JSON text, and each form is tried with and without a
    // keychain.
    struct Case {
        QVariant legacy;
        bool keychain;
    };
    QVariantMap map{{"username", "carol"}, {"password", kLegacyPassword}, {"isRemember", true}, {"isKeepLoggedIn", true}};
    const QString json = LoggedInRememberModel("carol", kLegacyPassword, true, true).toJson();
    const Case cases[] = {{map, true}, {json, true}, {map, false}, {json, false}};
    for (const auto& c : cases) {
        // Each case starts from nothing, so a record left by the previous one cannot make it pass.
        LocalPlayer::reset();
        MemoryKeyValueStore plainStore;
        MemorySecretStore secretStore;
        secretStore.setAvailable(c.keychain);
        LocalPlayer::setStorage(&plainStore, &secretStore);
        // The old record has to be in place before the load, which is the step that moves it.
        plainStore.setValue(LocalPlayer::REMEMBER_LEGACY_KEY, c.legacy);

        LocalPlayer::loadRememberMe();
        EXPECT_FALSE(plainStore.contains(LocalPlayer::REMEMBER_LEGACY_KEY)); // gone even when the move fails
        // The removal must also be written out, since a password deleted only in memory would
        // still be on the disk.
        EXPECT_GE(plainStore.syncCount(), 1);
        // Holds without a keychain too: the user stays remembered for this run, though nothing is
        // saved.
        EXPECT_EQ(LocalPlayer::rememberMe_get(), LoggedInRememberModel("carol", kLegacyPassword, true, true));
        EXPECT_EQ(secretStore.values().contains(LocalPlayer::REMEMBER_ENTRY), c.keychain);
    }
}

TEST_F(RememberMe, BrokenLegacyRecordIsDroppedAndProtectedOneRead)
{
    // Stores a good record under the protected entry, with another user name than the other tests.
    // Getting "dan" back shows that the unreadable old record neither replaced it nor ended the
    // load.
    secrets.write(LocalPlayer::REMEMBER_ENTRY, LoggedInRememberModel("dan", kPassword, true, false).toJson(), {});
    plain.setValue(LocalPlayer::REMEMBER_LEGACY_KEY, QStringLiteral("{not json"));
    LocalPlayer::loadRememberMe();
    EXPECT_FALSE(plain.contains(LocalPlayer::REMEMBER_LEGACY_KEY));
    EXPECT_EQ(LocalPlayer::rememberMe_get(), LoggedInRememberModel("dan", kPassword, true, false));
}

TEST_F(RememberMe, WithoutAKeychainNothingIsPersisted)
{
    EXPECT_FALSE(LocalPlayer::isRememberMeSessionOnly());
    // Before the load the store has not been tried, so session-only is still false. The failed
    // read is what turns it on.
    secrets.setAvailable(false);
    bool done = false;
    // The callback must come even when nothing can be read, because start-up may be waiting for
    // it.
    LocalPlayer::loadRememberMe([&]() { done = true; });
    EXPECT_TRUE(done);
    EXPECT_FALSE(LocalPlayer::rememberMe_get());
    EXPECT_TRUE(LocalPlayer::isRememberMeSessionOnly()) << "the login dialog will say so";

    ask("erin", kPassword, true, true);
    LocalPlayer::rememberMe_create();
    EXPECT_TRUE(secrets.values().isEmpty());
    EXPECT_FALSE(plainHoldsASecret());
    EXPECT_TRUE(plain.values().isEmpty());
    // Kept in memory for this run only.
    EXPECT_EQ(LocalPlayer::rememberMe_get(), LoggedInRememberModel("erin", kPassword, true, true));
    EXPECT_FALSE(g_log.isEmpty()); // says so (TearDown checks it names no secret)

    // A second run starts with no record, which proves that the one above lived in memory alone.
    LocalPlayer::reset();
    LocalPlayer::setStorage(&plain, &secrets);
    LocalPlayer::loadRememberMe();
    EXPECT_FALSE(LocalPlayer::rememberMe_get());
}

TEST_F(RememberMe, AChoiceMadeWhileLoadingWins)
{
    // A store that answers reads later, as a keychain does.
    struct SlowStore : MemorySecretStore {
        ReadCallback pending;
        // Keeps the callback instead of calling it, so the test decides when the answer arrives.
        void read(const QString&, ReadCallback done) override { pending = std::move(done); }
    } slow;
    slow.write(LocalPlayer::REMEMBER_ENTRY, LoggedInRememberModel("old", kPassword, true, false).toJson(), {});
    LocalPlayer::setStorage(&plain, &slow);
    LocalPlayer::loadRememberMe();
    EXPECT_FALSE(LocalPlayer::isRememberMeLoaded());
    // The user's delete comes between the question and its answer.
    LocalPlayer::rememberMe_delete();
    // Delivers the outdated record. The load must count as finished, but the answer has to be
    // thrown away, or a login the user has just removed would return.
    slow.pending(SecretStore::Result::Ok, LoggedInRememberModel("old", kPassword, true, false).toJson());
    EXPECT_TRUE(LocalPlayer::isRememberMeLoaded());
    EXPECT_FALSE(LocalPlayer::rememberMe_get());
}

// Start-up asks protected storage only after its first frame, or sooner when a
// greeting waits for the record; whoever waits meanwhile gets the stored record.
TEST_F(RememberMe, ADeferredLoadAsksOnceWhenFirstNeeded)
{
    // Counts the reads and otherwise behaves like the in-memory store. The count matters because
    // asking a keychain can be slow or make the system prompt the user.
    struct CountingStore : MemorySecretStore {
        int reads = 0;
        void read(const QString& key, ReadCallback done) override
        {
            ++reads;
            MemorySecretStore::read(key, std::move(done));
        }
    };
    const auto stored = LoggedInRememberModel("fay", kPassword, true, true);
    // Both orders must end with one read. With true, the waiting callback starts it; with false,
    // the deferred load has already done so and the callback finds the record ready.
    for (const bool waitedFor : {true, false}) {
        SCOPED_TRACE(waitedFor ? "a greeting waits first" : "the first frame comes first");
        LocalPlayer::reset();
        CountingStore store;
        store.write(LocalPlayer::REMEMBER_ENTRY, stored.toJson(), {});
        LocalPlayer::setStorage(&plain, &store);
        // Only notes that a load is wanted, hence no read yet.
        LocalPlayer::deferRememberMe();
        EXPECT_EQ(store.reads, 0);
        EXPECT_FALSE(LocalPlayer::isRememberMeLoaded());
        if (!waitedFor)
            LocalPlayer::loadDeferredRememberMe();
        // Filled inside the callback, so it proves that the record was there when the callback
        // ran, not merely afterwards.
        std::optional<LoggedInRememberModel> seen;
        LocalPlayer::whenRememberMeLoaded([&] { seen = LocalPlayer::rememberMe_get(); });
        EXPECT_EQ(seen, stored);
        LocalPlayer::loadDeferredRememberMe(); // the other one comes later: nothing more
        EXPECT_EQ(store.reads, 1);
    }
}

TEST_F(RememberMe, AChoiceMadeBeforeADeferredLoadWins)
{
    // No keychain: the choice lives in memory only, and the late answer (none)
    // must not wipe it.
    secrets.setAvailable(false);
    // The order is the point here: the load is put off, the user makes a choice, and only then is
    // the store asked.
    LocalPlayer::deferRememberMe();
    ask("gil", kPassword, true, false);
    LocalPlayer::rememberMe_create();
    LocalPlayer::loadDeferredRememberMe();
    EXPECT_TRUE(LocalPlayer::isRememberMeLoaded());
    EXPECT_EQ(LocalPlayer::rememberMe_get(), LoggedInRememberModel("gil", kPassword, true, false));
}

TEST_F(RememberMe, StoredLanguage)
{
    EXPECT_FALSE(LocalPlayer::language_get());
    LocalPlayer::language_create("French");
    EXPECT_EQ(LocalPlayer::language_get(), QString("French"));
    EXPECT_EQ(plain.value("language/language").toString(), "French");
    EXPECT_GE(plain.syncCount(), 1);
    // An empty name counts as no language, with the same result as language_delete().
    LocalPlayer::language_create("");
    EXPECT_FALSE(LocalPlayer::language_get());
    LocalPlayer::language_create("German");
    LocalPlayer::language_delete();
    EXPECT_FALSE(LocalPlayer::language_get());
}

// Resets by itself because it does not use the fixture. Sound is on from the start, while
// everything about a login is off or empty.
TEST(LocalPlayerState, InitialValues)
{
    LocalPlayer::reset();
    EXPECT_TRUE(LocalPlayer::sound);
    EXPECT_FALSE(LocalPlayer::isLoggedIn);
    EXPECT_FALSE(LocalPlayer::isConnected);
    EXPECT_TRUE(LocalPlayer::avatar.isNull());
    EXPECT_TRUE(LocalPlayer::username.isEmpty());
    EXPECT_FALSE(LocalPlayer::rememberMe_isKeepLoggedIn);
}

TEST(BuildConfiguration, LoginTypeAndEndpoints)
{
    EXPECT_EQ(PHPConstants::VERSION, "0.0.28");
    // The first flag outranks the other two and gives 4 whichever of them is set. Without it the
    // second alone gives 3, the third alone 2, and no flag at all -1.
    EXPECT_EQ(PHPConstants::loginTypeFor(true, true, false), 4);
    EXPECT_EQ(PHPConstants::loginTypeFor(true, false, true), 4);
    EXPECT_EQ(PHPConstants::loginTypeFor(false, true, false), 3);
    EXPECT_EQ(PHPConstants::loginTypeFor(false, false, true), 2);
    EXPECT_EQ(PHPConstants::loginTypeFor(false, false, false), -1);
    EXPECT_EQ(PHPConstants::LOGIN_TYPE, PHPConstants::getServerConnectionLoginType());

    // The base is given without a final slash, and the getter adds it. The other addresses are
    // built by appending to that base, so a missing slash would run two path parts together.
    qputenv("FELT_PHP_URL", "http://127.0.0.1:8080/poker/php");
    // Must be unset here, or the server list would come from the variable instead of the base.
    qunsetenv("FELT_SERVER_LIST_URL");
    EXPECT_EQ(PHPConstants::PHP_URL(), "http://127.0.0.1:8080/poker/php/");
    EXPECT_EQ(PHPConstants::GAME_SERVER_LIST_IP(), "http://127.0.0.1:8080/poker/php/getNetwork.php");
    EXPECT_EQ(PHPConstants::REGISTER_URL(), "http://127.0.0.1:8080/poker/php/register/");
    EXPECT_EQ(PHPConstants::FORGOT_PASSWORD_URL(), "http://127.0.0.1:8080/poker/php/forgotPassword/");
    EXPECT_EQ(PHPConstants::FORGOT_USERNAME_URL(), "http://127.0.0.1:8080/poker/php/forgotUsername/");
    EXPECT_EQ(PHPConstants::UPDATE_AVATAR_URL(), "http://127.0.0.1:8080/poker/php/updateAvatar.php");
    // Overrides the server list alone and is used exactly as given. The new result right after the
    // call shows that the getters read the environment each time.
    qputenv("FELT_SERVER_LIST_URL", "http://127.0.0.1:9/list.php");
    EXPECT_EQ(PHPConstants::GAME_SERVER_LIST_IP(), "http://127.0.0.1:9/list.php");
    // Removing both variables brings back the built-in addresses tested below, and keeps these
    // values from reaching later tests in the same process.
    qunsetenv("FELT_SERVER_LIST_URL");
    qunsetenv("FELT_PHP_URL");
    EXPECT_TRUE(PHPConstants::PHP_URL().startsWith("https://"));
    EXPECT_TRUE(PHPConstants::PHP_URL().endsWith("/poker/php/"));
    EXPECT_TRUE(PHPConstants::USER_MANUAL_URL().endsWith("/user-manual/"));
    EXPECT_TRUE(PHPConstants::PRIVACY_POLICY_URL().endsWith("/privacypolicy/"));
}

} // namespace
