/*
 * Checks that each SoundManager effect reaches the output with the right asset and volume, the
 * expected number of times, and that muting, hidden tables and missing files silence what they
 * should. The fixture installs a fresh manager over a recording output for each test, so the tests
 * drive the manager and then read the output's lists. The switch, the volumes and the installed
 * manager are static state shared by all tests, so whatever a test changes must be put back. Two
 * tests leave the recorder aside and use real QSoundEffect objects, for which they wait on the
 * event loop.
 */
#include "models/LocalPlayer.h"
#include "sound/SoundManager.h"
#include "sound/SoundOutput.h"
#include "sound/effects/SoundEffectOutput.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QSoundEffect>

#include <memory>

using namespace felt;
using E = SoundManager::Effect;

namespace {

// "checking" becomes qrc:/sounds/checking.wav, so a recorded source can be compared with the asset
// name that led to it.
QUrl fakeUrl(const QString& name)
{
    return QUrl(QStringLiteral("qrc:/sounds/") + name + QStringLiteral(".wav"));
}

class SoundTest : public ::testing::Test {
protected:
    // The test keeps its own share of the output, so the records stay readable when a test
    // installs another manager.
    void SetUp() override
    {
        SoundManager::isPlaySound = true;
        manager = SoundManager::installInstance(output, &fakeUrl);
    }
    // Only the instance and the switch are restored here. A test that changes another static, such
    // as checkingSoundTransformVolume or LocalPlayer::sound, restores it itself.
    void TearDown() override
    {
        SoundManager::resetInstance();
        SoundManager::isPlaySound = true;
    }

    std::shared_ptr<RecordingSoundOutput> output = std::make_shared<RecordingSoundOutput>();
    SoundManager* manager = nullptr;
};

struct EffectCase {
    E effect;
    void (SoundManager::*fn)();
    const char* asset;
    double volume;
};

// Every play function, its asset and the volume audio gets (1.3 and 1.2 play at full).
const EffectCase kCases[] = {
    {E::YourTurn, &SoundManager::play_YourTurn, "your_turn2", 0.25},
    {E::WakeUp, &SoundManager::play_WakeUp, "wake_up", 0.3},
    {E::Shuffle, &SoundManager::play_Shuffle, "shuffle_deck", 0.3},
    {E::DealCCs, &SoundManager::play_DealCCs, "flop_dealing", 0.5},
    {E::DealCard, &SoundManager::play_DealCard, "flop_dealing", 0.5},
    {E::Check, &SoundManager::play_Check, "checking", 0.5},
    {E::Bet, &SoundManager::play_Bet, "chips_betting", 1},
    {E::Raise, &SoundManager::play_Raise, "chips_betting", 1},
    {E::Fold, &SoundManager::play_Fold, "folding", 1},
    {E::Swipe, &SoundManager::play_Swipe, "swipe", 0.5},
    {E::Plus, &SoundManager::play_Plus, "click_sound", 0.7},
    {E::Minus, &SoundManager::play_Minus, "click_sound", 0.5},
    {E::WinPot, &SoundManager::play_WinPot, "win-pot-short", 0.5},
    {E::Chimes, &SoundManager::play_Chimes, "chimes", 0.5},
    {E::Blinds60SecondWarning, &SoundManager::play_Blinds60SecondWarning, "sms_alert", 0.5},
    {E::MatchDeal, &SoundManager::play_MatchDeal, "multimedia_button_click_001", 1},
    {E::LineDeal, &SoundManager::play_LineDeal, "multimedia_button_click_004", 1},
    {E::SlotLottoWin, &SoundManager::play_SlotLottoWin, "slotLottoWin", 0.4},
};

// Polls every 10 ms for up to 3 seconds; qWait keeps the event loop running, which status changes
// need to arrive. Running out of time fails nothing by itself, so a caller that needs the result
// checks it afterwards.
#define QTRY_VERIFY_WITH_TIMEOUT_GTEST(cond)                                   \
    do {                                                                        \
        QElapsedTimer t;                                                        \
        t.start();                                                              \
        while (!(cond) && t.elapsed() < 3000)                                   \
            QTest::qWait(10);                                                   \
    } while (0)

} // namespace

TEST_F(SoundTest, EveryPlayFunctionPlaysItsAssetOnceAtItsVolume)
{
    // A new effect without a row in kCases stops the build here instead of going untested.
    static_assert(std::size(kCases) == SoundManager::EFFECT_COUNT);
    for (const EffectCase& c : kCases) {
        // Without this the count below would be 2 from the second row on.
        output->playbacks.clear();
        (manager->*c.fn)();
        // An ASSERT, because the next lines read element 0, which an empty list does not have.
        ASSERT_EQ(output->playbacks.size(), 1) << c.asset;
        EXPECT_EQ(output->playbacks[0].name, c.asset);
        EXPECT_EQ(output->playbacks[0].source, fakeUrl(c.asset));
        EXPECT_DOUBLE_EQ(output->playbacks[0].volume, c.volume) << c.asset;
        EXPECT_EQ(SoundManager::assetName(c.effect), c.asset);
    }
}

TEST_F(SoundTest, MuteSilencesEveryEffect)
{
    SoundManager::isPlaySound = false;
    for (const EffectCase& c : kCases) {
        (manager->*c.fn)();
        manager->playAtTable(c.effect, true);
    }
    EXPECT_TRUE(output->playbacks.isEmpty());

    // "checking" is then the only name, which shows that the muted calls were dropped and not held
    // back for later.
    SoundManager::isPlaySound = true;
    manager->play_Check();
    EXPECT_EQ(output->names(), QStringList{"checking"});

    // The switch follows the player's setting.
    LocalPlayer::sound = false;
    // The play_Check after this leaves no entry: the final list holds the earlier "checking" and
    // then "folding".
    SoundManager::applyPlayerSetting();
    manager->play_Check();
    LocalPlayer::sound = true;
    SoundManager::applyPlayerSetting();
    manager->play_Fold();
    EXPECT_EQ(output->names(), (QStringList{"checking", "folding"}));
}

TEST_F(SoundTest, QuickRepeatsEachStartTheirOwnPlayback)
{
    manager->play_Raise();
    manager->play_Raise();
    ASSERT_EQ(output->playbacks.size(), 2);
    EXPECT_DOUBLE_EQ(output->playbacks[1].volume, 1.0);
    // The lottery's win is played twice at the same moment.
    manager->play_SlotLottoWin();
    manager->play_SlotLottoWin();
    EXPECT_EQ(output->names(), (QStringList{"chips_betting", "chips_betting", "slotLottoWin", "slotLottoWin"}));
}

TEST_F(SoundTest, VolumesAreFixedWhenTheManagerIsMade)
{
    // Kept for the last line of the test; other tests expect 0.5 for this effect.
    const double before = SoundManager::checkingSoundTransformVolume;
    SoundManager::checkingSoundTransformVolume = 0.1;
    manager->play_Check();
    // The manager dates from SetUp, before the change to 0.1, so it still plays at 0.5.
    EXPECT_DOUBLE_EQ(output->playbacks.last().volume, 0.5);

    // A manager made afterwards takes the new value; values outside 0..1 are clamped.
    SoundManager::checkingSoundTransformVolume = -2;
    SoundManager* again = SoundManager::installInstance(output, &fakeUrl);
    EXPECT_DOUBLE_EQ(again->volume(E::Check), 0.0);
    SoundManager::checkingSoundTransformVolume = before;
}

TEST_F(SoundTest, MissingSoundsPlayNothingAndOthersStillPlay)
{
    auto out = std::make_shared<RecordingSoundOutput>();
    SoundManager* m = SoundManager::installInstance(out, [](const QString& name) {
        // An empty URL stands for a missing sound. It must be neither prepared nor played, while
        // "folding" goes through as usual.
        return name == QLatin1String("checking") ? QUrl() : fakeUrl(name);
    });
    m->play_Check();
    m->play_Fold();
    EXPECT_EQ(out->names(), QStringList{"folding"});
    EXPECT_FALSE(out->prepared.contains("checking"));
    EXPECT_TRUE(out->prepared.contains("folding"));

    // A manager with no lookup function at all, used directly without being installed. It shares
    // the output, so the count stays at the 1 left by "folding".
    SoundManager none(out, {});
    none.play_Fold();
    EXPECT_EQ(out->playbacks.size(), 1);
}

TEST_F(SoundTest, HiddenTableIsSilentButTheHerosTurnStillSounds)
{
    struct Case {
        E effect;
        bool heardWhileHidden;
    };
    const Case cases[] = {
        {E::DealCard, false}, {E::DealCCs, false}, {E::Check, false}, {E::Bet, false}, {E::Raise, false},
        {E::Fold, false}, {E::Shuffle, false}, {E::YourTurn, true}, {E::WakeUp, true},
        {E::Blinds60SecondWarning, true},
    };
    for (const Case& c : cases) {
        output->playbacks.clear();
        manager->playAtTable(c.effect, false);
        // Check goes from 0 to 1 over the two calls and YourTurn from 1 to 2, as the visible table
        // adds one playback in both cases.
        EXPECT_EQ(output->playbacks.size(), c.heardWhileHidden ? 1 : 0) << SoundManager::assetName(c.effect).toStdString();
        manager->playAtTable(c.effect, true);
        EXPECT_EQ(output->playbacks.size(), c.heardWhileHidden ? 2 : 1);
    }
}

TEST(SoundEffectOutput, RepeatsTakeTheNextEffectOfThePoolInTurn)
{
    SoundEffectOutput out;
    const QUrl a(QStringLiteral("qrc:/a.wav"));
    const QUrl b(QStringLiteral("qrc:/b.wav"));
    // Only a is prepared. The first play of b further down has to make its pool by itself.
    out.prepare(QStringLiteral("a"), a);
    ASSERT_EQ(out.pool(a).size(), SoundEffectOutput::POOL_SIZE);
    EXPECT_EQ(out.pool(a)[0]->source(), a);
    out.play(QStringLiteral("a"), a, 0.7);
    out.play(QStringLiteral("a"), a, 0.2);
    EXPECT_FLOAT_EQ(out.pool(a)[0]->volume(), 0.7f);
    EXPECT_FLOAT_EQ(out.pool(a)[1]->volume(), 0.2f);
    // Two playbacks used effects 0 and 1, so 2 is next; the third wraps the index to 0.
    EXPECT_EQ(out.nextIndex(a), 2);
    out.play(QStringLiteral("a"), a, 1);
    EXPECT_EQ(out.nextIndex(a), 0); // the fourth playback cuts the oldest
    out.play(QStringLiteral("b"), b, 1); // another sound has its own pool
    EXPECT_EQ(out.nextIndex(a), 0);
    EXPECT_EQ(out.nextIndex(b), 1);
    // Qt loads the samples on a thread of its own: the test ends once it is done,
    // as a process that exits while it still loads can have its plugins freed under it.
    for (const QUrl& u : {a, b})
        for (QSoundEffect* e : out.pool(u))
            QTRY_VERIFY_WITH_TIMEOUT_GTEST(e->status() != QSoundEffect::Loading && e->status() != QSoundEffect::Null);
}

TEST(SoundAssets, EveryNamedSoundShipsWithTheClient)
{
    // Drops whatever manager is installed, so that getInstance gives one with the client's own
    // sources and not fakeUrl.
    SoundManager::resetInstance();
    SoundManager* m = SoundManager::getInstance();
    for (const EffectCase& c : kCases) {
        const QUrl url = m->source(c.effect);
        ASSERT_FALSE(url.isEmpty()) << c.asset;
        // QFile wants ":/sounds/x.wav" where the URL is "qrc:/sounds/x.wav", whose path is
        // "/sounds/x.wav"; hence the colon in front.
        EXPECT_TRUE(QFile::exists(QLatin1Char(':') + url.path())) << c.asset;
        // Each file is a WAV that the audio layer decodes.
        QSoundEffect probe;
        probe.setSource(url);
        QTRY_VERIFY_WITH_TIMEOUT_GTEST(probe.status() != QSoundEffect::Loading && probe.status() != QSoundEffect::Null);
        // Also catches a file that is still loading when the wait gives up.
        EXPECT_EQ(probe.status(), QSoundEffect::Ready) << c.asset;
    }
    SoundManager::resetInstance();
}

// The sounds are loaded into the output when a screen that plays them asks, or
// at the first playback, once: not when the manager is made at start-up.
TEST_F(SoundTest, SoundsLoadOnceWhenFirstNeeded)
{
    EXPECT_TRUE(output->prepared.isEmpty());
    manager->prepareSounds();
    QStringList expected;
    // Relies on the effects being numbered from 0 without gaps. The list has one entry per effect,
    // so "flop_dealing" stands in it twice.
    for (int i = 0; i < SoundManager::EFFECT_COUNT; ++i)
        expected << SoundManager::assetName(E(i));
    EXPECT_EQ(output->prepared, expected);
    manager->prepareSounds();
    manager->play_Fold();
    EXPECT_EQ(output->prepared.size(), expected.size());

    auto later = std::make_shared<RecordingSoundOutput>();
    SoundManager* m = SoundManager::installInstance(later, &fakeUrl);
    EXPECT_TRUE(later->prepared.isEmpty());
    m->play_Check();
    // One playback loads the whole set, not just its own sound.
    EXPECT_EQ(later->prepared, expected);
    EXPECT_EQ(later->names(), QStringList{"checking"});
}
