/*
 * Exercises the static PushNotificationManager against a scripted backend whose fields set what
 * the platform supports and record what reaches it. A test usually sets those fields, calls
 * initLikeHomeScreen(), then raises a service event by hand through changeAuthorisation() or by
 * emitting a signal. It then compares the backend's records and the fixture's two callback
 * counters with the expected numbers. The manager's state is static, so the backend has to be
 * attached before a test and detached after it. Effects are checked directly after the call or
 * signal, with no event loop in between, so they have to happen synchronously.
 */
#include "dravik/oneSignal/PushNotificationManager.h"
#include "platform/push/DesktopPushBackend.h"
#include "platform/push/ScriptedPushBackend.h"

#include <gtest/gtest.h>

#include <memory>

using namespace felt;
using PNM = PushNotificationManager;

namespace {

// GoogleTest builds a new fixture object for each test, so the backend's records and both counters
// start fresh, although the manager they are attached to is shared by the whole process.
class PushTest : public ::testing::Test {
protected:
    void SetUp() override { PNM::setBackend(backend.get()); }
    // Runs before the fixture's members are destroyed, so the manager lets go of the raw pointer
    // while the backend still exists.
    void TearDown() override { PNM::setBackend(nullptr); }

    // The home screen's callbacks: ask for the permission, or offer the settings.
    void initLikeHomeScreen()
    {
        // Both lambdas capture the fixture, so they may be called only while the current test
        // object lives. The first one calls back into the manager from inside init(), which means
        // that init() must cope with being re-entered through requestAuthorisation().
        PNM::init([this] {
            ++notDeterminedRuns;
            PNM::requestAuthorisation();
        }, [this] { ++deniedRuns; });
    }

    std::unique_ptr<ScriptedPushBackend> backend = std::make_unique<ScriptedPushBackend>();
    int notDeterminedRuns = 0;
    int deniedRuns = 0;
};

using Tags = QList<QPair<QString, QString>>;

} // namespace

TEST_F(PushTest, DesktopHasNoPushSupport)
{
    DesktopPushBackend desktop;
    PNM::setBackend(&desktop);
    initLikeHomeScreen();
    // A null status means that there is nothing to report. It is distinct from NOT_DETERMINED,
    // which would have run the first callback.
    EXPECT_TRUE(PNM::authorisationStatus().isNull());
    EXPECT_FALSE(PNM::isDenied());
    EXPECT_TRUE(PNM::loadAuthorisationStatus().isNull());
    // The counters only go up, so a sum of 0 proves that neither callback ran.
    EXPECT_EQ(notDeterminedRuns + deniedRuns, 0);
    PNM::tag_loggedIn(1); // nothing to send it to, and no crash
}

TEST_F(PushTest, UnsupportedBackendStoresCallbacksAndDoesNothingElse)
{
    backend->supported = false;
    initLikeHomeScreen();
    PNM::tag_loggedIn(12345);
    PNM::requestAuthorisation();
    PNM::badgeNumber(3);
    EXPECT_EQ(backend->setups.size(), 0);
    EXPECT_EQ(backend->statusReads, 0);
    EXPECT_TRUE(backend->tags.isEmpty());
    EXPECT_EQ(backend->authorisationRequests, 0);
    // The badge still reads -1 after badgeNumber(3), which shows that the 3 was stopped before the
    // backend.
    EXPECT_EQ(backend->badge, -1);
    EXPECT_FALSE(PNM::isDenied());
}

TEST_F(PushTest, SetUpDescribesTheServiceAndItsOneChannel)
{
    backend->status = PushAuthorisation::AUTHORISED;
    initLikeHomeScreen();
    // Has to be an ASSERT: the next line takes a reference to the first element, which an empty
    // list doesn't have. The channel count below guards channels[0] in the same way.
    ASSERT_EQ(backend->setups.size(), 1);
    const PushServiceSetup& s = backend->setups.first();
    EXPECT_EQ(s.applicationId, PNM::ONE_SIGNAL_APP_ID);
    EXPECT_TRUE(s.showWhileActive);
    EXPECT_FALSE(s.sandbox);
    ASSERT_EQ(s.channels.size(), 1);
    EXPECT_EQ(s.channels[0].name, "General");
    EXPECT_EQ(s.channels[0].id, PNM::CHANNEL_ID);
    EXPECT_TRUE(s.channels[0].showsBadge);
    EXPECT_EQ(s.channels[0].importance, "high");
    EXPECT_EQ(backend->coreInits, 1);
}

TEST_F(PushTest, NotDeterminedAsksAndTheAnswerArrivesAsAChange)
{
    initLikeHomeScreen();
    EXPECT_EQ(PNM::authorisationStatus(), PushAuthorisation::NOT_DETERMINED);
    EXPECT_EQ(notDeterminedRuns, 1);
    // The request comes from the home screen's own callback, run during init(), and not from the
    // manager by itself. Registration waits for the answer, hence the 0 on the next line.
    EXPECT_EQ(backend->authorisationRequests, 1);
    EXPECT_EQ(backend->registrations, 0);

    // Allowed: the device registers, and its success sets the connection type.
    backend->changeAuthorisation(PushAuthorisation::AUTHORISED);
    EXPECT_EQ(backend->registrations, 1);
    // Registering and tagging are two steps: the tag goes out on the success signal, not when
    // registration is requested.
    emit backend->registrationSucceeded(QStringLiteral("token"));
    EXPECT_EQ(backend->tags, (Tags{{"connection_type", "live_gameserver"}}));
    EXPECT_EQ(deniedRuns, 0);
}

TEST_F(PushTest, NotDeterminedThenRefusedOffersTheSettings)
{
    initLikeHomeScreen();
    backend->changeAuthorisation(PushAuthorisation::DENIED);
    EXPECT_EQ(deniedRuns, 1);
    EXPECT_TRUE(PNM::isDenied());
    EXPECT_EQ(backend->registrations, 0);
}

TEST_F(PushTest, DeniedAtSetUpRunsTheDeniedCallbackEachTimeButNotOnARereadWithoutCallbacks)
{
    backend->status = PushAuthorisation::DENIED;
    initLikeHomeScreen();
    EXPECT_EQ(deniedRuns, 1);
    EXPECT_TRUE(PNM::isDenied());

    // Closing the dialog re-reads without callbacks: it doesn't reopen.
    EXPECT_EQ(PNM::loadAuthorisationStatus(false), PushAuthorisation::DENIED);
    // The read above returned DENIED but was told to leave the callbacks alone, so the count stays
    // at 1. Otherwise closing the settings dialog would open it again.
    EXPECT_EQ(deniedRuns, 1);

    // The next home screen, and each change, do.
    initLikeHomeScreen();
    EXPECT_EQ(deniedRuns, 2);
    // The status was DENIED already, so this "change" brings no new value and still runs the
    // callback: one run from each of the two set-ups and one from here make 3.
    backend->changeAuthorisation(PushAuthorisation::DENIED);
    EXPECT_EQ(deniedRuns, 3);
}

TEST_F(PushTest, RepeatedSetUpHandlesEachServiceEventOnce)
{
    initLikeHomeScreen();
    initLikeHomeScreen();
    initLikeHomeScreen();
    // Taken as a baseline instead of a fixed number, because the repeated set-ups may ask for the
    // permission themselves. Only what the later change adds matters here.
    const int requestsBefore = backend->authorisationRequests;
    backend->changeAuthorisation(PushAuthorisation::AUTHORISED);
    EXPECT_EQ(backend->registrations, 1);
    emit backend->registrationSucceeded(QString());
    // Three set-ups that each connected their own handlers would give three registrations and
    // three tags. One of each shows that the signals stay connected once.
    EXPECT_EQ(backend->tags.size(), 1);
    EXPECT_EQ(backend->authorisationRequests, requestsBefore);
}

TEST_F(PushTest, FailedOrMissingSetUpReadsNoStatusButStillSendsTags)
{
    // The last field is the number of set-up calls expected to reach the backend. A missing
    // service type stops before the call, giving 0, while a refusal or an exception comes from
    // within it, giving 1.
    struct Case {
        const char* name;
        bool serviceType, setupOk, throws;
        int setups;
    };
    for (const Case& c : { Case{"service type missing", false, true, false, 0},
             Case{"set-up refused", true, false, false, 1}, Case{"set-up throws", true, true, true, 1} }) {
        auto b = std::make_unique<ScriptedPushBackend>();
        b->serviceTypeSupported = c.serviceType;
        b->setupSucceeds = c.setupOk;
        b->throwOnSetup = c.throws;
        // DENIED is chosen because reading it would run the denied callback. A zero count below
        // therefore also shows that the status was not acted on.
        b->status = PushAuthorisation::DENIED;
        PNM::setBackend(b.get());
        // The three cases share one fixture object, so its counters must be reset by hand, while
        // the backend is new in each round.
        deniedRuns = notDeterminedRuns = 0;
        initLikeHomeScreen();
        EXPECT_EQ(b->setups.size(), c.setups) << c.name;
        EXPECT_EQ(b->statusReads, 0) << c.name;
        EXPECT_EQ(deniedRuns + notDeterminedRuns, 0) << c.name;
        EXPECT_FALSE(PNM::isDenied()) << c.name;
        PNM::tag_hasCreatedPRLeague(true);
        EXPECT_EQ(b->tags, (Tags{{"hasCreatedPRLeague", "TRUE"}})) << c.name;
        // Detached here because b is destroyed at the end of this round, before the next round
        // attaches its own backend.
        PNM::setBackend(nullptr);
    }
}

TEST_F(PushTest, TheThreeTags)
{
    // No init() comes first: sending a tag needs only an attached backend that supports it.
    PNM::tag_loggedIn(12345);
    PNM::tag_loggedIn(12345); // a second connection logs in
    PNM::tag_hasCreatedPRLeague(false);
    PNM::tag_hasCreatedPRLeague(true);
    PNM::tag_connectionType();
    // The repeated user_id is expected twice, so tags are passed on in call order without dropping
    // duplicates.
    EXPECT_EQ(backend->tags, (Tags{{"user_id", "12345"}, {"user_id", "12345"}, {"hasCreatedPRLeague", "FALSE"},
                                 {"hasCreatedPRLeague", "TRUE"}, {"connection_type", "live_gameserver"}}));
    EXPECT_EQ(PNM::connectionTypeFor(true), "local_debug");
    EXPECT_EQ(PNM::connectionTypeFor(false), "live_gameserver");
}

TEST_F(PushTest, PayloadsAreReadAndDroppedWhateverTheyHold)
{
    initLikeHomeScreen();
    emit backend->notificationReceived(QStringLiteral("{\"a\":1}"));
    emit backend->notificationSelected(QStringLiteral("not json {"));
    emit backend->notificationReceived(QString());
    emit backend->actionSelected(QStringLiteral("x"), QStringLiteral("{"));
    // Broken JSON must neither throw, which would fail the test, nor lead to a tag being sent.
    EXPECT_TRUE(backend->tags.isEmpty());
}

TEST_F(PushTest, SettingsPageOpensOnlyWhereThePlatformHasOne)
{
    PNM::openDeviceSettingsForIOS();
    EXPECT_EQ(backend->settingsOpened, 1);
    backend->settingsPage = false;
    PNM::openDeviceSettingsForIOS();
    // Still 1 from the first call: without a settings page the second call never reaches the
    // backend.
    EXPECT_EQ(backend->settingsOpened, 1);
}

TEST_F(PushTest, TopicsOnlyWhereTheServiceHasThem)
{
    PNM::subscribeToTopic("news");
    PNM::unsubscribeFromTopic("news");
    backend->topics = false;
    PNM::subscribeToTopic("other");
    // "other" is absent because topics were switched off before it was requested. The earlier
    // subscription stays recorded.
    EXPECT_EQ(backend->subscribed, QStringList{"news"});
    EXPECT_EQ(backend->unsubscribed, QStringList{"news"});
}
