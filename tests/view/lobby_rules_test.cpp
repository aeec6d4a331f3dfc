/*
 * Pins down the rules behind the lobby's lists, dialogs and tabs: most tests walk a table of
 * inputs with expected results and print the failing input beside the mismatch. The registration
 * test also touches shared state, the lobby registry and the joined set, so it empties both before
 * and after its lookups. The start-time test passes the current time in, so its results do not
 * depend on when it runs.
 */
#include "constants/GameConstants.h"
#include "controllers/LobbyFactory.h"
#include "models/DailyBonusModel.h"
#include "models/JoinedTournaments.h"
#include "models/LobbyTourneyGridRowModel.h"
#include "util/Utils.h"
#include "view/lobby/LobbyListRules.h"
#include "view/lobby/LobbyScreen.h"

#include <gtest/gtest.h>

#include "util/LocalizationHelper.h"

#include <QDateTime>

using namespace felt;
using namespace felt::LobbyListRules;

namespace {
class LobbyRules : public ::testing::Test {
protected:
    // Runs once for the suite, before its first test; captions, picker labels and start texts are
    // compared with displayed English words.
    static void SetUpTestSuite() { LocalizationHelper::init(); }
};
} // namespace

TEST_F(LobbyRules, FiltersByGameTypeAndStateSets)
{
    // A picker game type of -1 and a state set of { -1 } each mean no restriction.
    struct Case {
        int pickerGameType;
        QList<int> states;
        int rowGameType;
        int rowState;
        bool passes;
    };
    const QList<Case> cases = {
        { -1, { -1 }, 13, 4, true },
        { 13, { -1 }, 13, 0, true },
        { 13, { -1 }, 16, 0, false },
        { -1, { 0 }, 13, 0, true },
        { -1, { 0 }, 13, 1, false },
        { -1, { 1, 2, 3 }, 13, 2, true },
        { -1, { 1, 2, 3 }, 13, 6, false },
        { -1, { 4, 5 }, 19, 5, true }, // a cancelled tournament is "Finished"
        { 19, { 4, 5 }, 20, 4, false },
    };
    // Both rules must pass, and the failing cases split them: picker 13 against row 16 fails on
    // the type alone, state 1 against { 0 } on the state alone.
    for (const Case& c : cases)
        EXPECT_EQ(passesGameType(c.pickerGameType, c.rowGameType) && passesState(c.states, c.rowState), c.passes)
            << c.pickerGameType << " " << c.rowGameType << " " << c.rowState;
    // The pickers: "All" first, the default state "Registering".
    EXPECT_EQ(gameTypePicker(ListKind::Ring).size(), 11);
    // Positions are pinned together with ids because a picker is set by index, as
    // LobbyScreen::setPickerIndex does.
    EXPECT_EQ(gameTypePicker(ListKind::Tournament)[5].gameTypeID, 23);
    EXPECT_EQ(gameTypePicker(ListKind::SitnGo)[7].label, "No Limit Omaha Hi/Lo");
    EXPECT_EQ(gameTypePicker(ListKind::SitnGo)[7].gameTypeID, 32);
    EXPECT_EQ(tournamentStatePicker()[DEFAULT_STATE_INDEX].labelKey, "Registering");
}

TEST_F(LobbyRules, CaptionsFollowTheGameTypePicker)
{
    EXPECT_EQ(caption(ListKind::Ring, -1), "All tables");
    EXPECT_EQ(caption(ListKind::Ring, 1), "No Limit Holdem tables");
    EXPECT_EQ(caption(ListKind::Fast, 4), "Fast No Limit Holdem games");
    EXPECT_EQ(caption(ListKind::SitnGo, 13), "No Limit Holdem sit & gos");
    EXPECT_EQ(caption(ListKind::Tournament, -1), "All tournaments");
    EXPECT_EQ(caption(ListKind::SlotLotto, 5), "Lottery games");
}

TEST_F(LobbyRules, TournamentScreenByState)
{
    // States 1, 2 and 3 share one screen, and a state outside the known ones, such as 7 or -1,
    // gives None rather than a default screen.
    const QList<std::pair<int, TournamentView>> cases = { { 6, TournamentView::Announced },
        { 0, TournamentView::Registering }, { 1, TournamentView::Running }, { 2, TournamentView::Running },
        { 3, TournamentView::Running }, { 4, TournamentView::Completed }, { 5, TournamentView::Canceled },
        { 7, TournamentView::None }, { -1, TournamentView::None } };
    for (const auto& [state, view] : cases)
        EXPECT_EQ(tournamentViewFor(state), view) << state;
}

TEST_F(LobbyRules, RegistrationControlRule)
{
    struct Case {
        int state;
        int type;
        bool joined;
        bool reentry;
        RegistrationControl control;
    };
    // While registering (state 0), a joined player of type 12 or 14 gets both choices and one of
    // type 1 can just unregister. In state 1 a re-entry needs both flags, joined and reentry; in
    // states 2 and 3 even both give nothing.
    const QList<Case> cases = {
        { 0, 1, false, false, RegistrationControl::Register },
        { 0, 12, false, true, RegistrationControl::Register },
        { 0, 1, true, false, RegistrationControl::Unregister },
        { 0, 12, true, false, RegistrationControl::RegisterOrUnregister },
        { 0, 14, true, true, RegistrationControl::RegisterOrUnregister },
        { 1, 12, true, true, RegistrationControl::Reentry },
        { 1, 12, true, false, RegistrationControl::None }, // the sit-and-go dialog has no re-entry
        { 1, 12, false, true, RegistrationControl::None },
        { 2, 8, true, true, RegistrationControl::None },
        { 3, 8, true, true, RegistrationControl::None },
        { 6, 8, false, true, RegistrationControl::None },
    };
    for (const Case& c : cases) {
        LobbyTourneyGridRowModel row;
        row.tournamentState = c.state;
        row.tournamentTypeID = c.type;
        EXPECT_EQ(registrationControl(&row, c.joined, c.reentry), c.control) << c.state << " " << c.type;
    }
    EXPECT_EQ(registrationControl(nullptr, false, true), RegistrationControl::None);

    // Looked up in the room's lobby (sit-and-go list by game type) and the joined set.
    LobbyFactory::clearAll();
    // The joined set is static, so an entry left by another test would turn the expected Register
    // into Unregister.
    JoinedTournaments::clear();
    EXPECT_EQ(registrationControlFor(1, -1, 13, 70, false), RegistrationControl::None); // no lobby
    auto lobby = LobbyFactory::createNewLobby(1, -1);
    auto sng = std::make_shared<LobbyTourneyGridRowModel>();
    sng->tournamentID = 70;
    sng->gameTypeID = 13;
    sng->tournamentTypeID = 1;
    lobby->sng.add(sng);
    EXPECT_EQ(registrationControlFor(1, -1, 13, 70, false), RegistrationControl::Register);
    EXPECT_EQ(registrationControlFor(1, -1, 19, 70, false), RegistrationControl::None); // looks in the MTT list
    // Joining is recorded under game type 13 and id 70, so the lookup that gave Register a moment
    // ago now gives Unregister.
    JoinedTournaments::add(13, 70);
    EXPECT_EQ(registrationControlFor(1, -1, 13, 70, false), RegistrationControl::Unregister);
    JoinedTournaments::clear();
    LobbyFactory::clearAll();
}

TEST_F(LobbyRules, StartTimeDisplay)
{
    const double now = 1.7e12;
    struct Case {
        double ahead;
        bool clock;
        QString text;
        bool ticking;
    };
    // Offsets are in milliseconds. Minutes are rounded down, so 45 min 30 s reads "In 45 min" and
    // 30 s reads "Now"; exactly 60 minutes still shows the clock, 61 minutes shows the date. One
    // second after the start the date stays but ticking stops.
    const QList<Case> cases = {
        { 30'000, true, "Now", true },
        { 45 * 60'000 + 30'000, true, "In 45 min", true },
        { 60 * 60'000, true, "In 60 min", true },
        { 61 * 60'000, false, Utils::getSmallerDateString(now + 61 * 60'000), true },
        { -1000, false, Utils::getSmallerDateString(now - 1000), false },
    };
    for (const Case& c : cases) {
        const StartDisplay d = startDisplay(now + c.ahead, now);
        EXPECT_EQ(d.clockShown, c.clock) << c.ahead;
        EXPECT_EQ(d.text, c.text) << c.ahead;
        EXPECT_EQ(d.ticking, c.ticking) << c.ahead;
    }
    EXPECT_EQ(startDisplay(0, now).text, QString()); // no start time
}

TEST_F(LobbyRules, TintsSizesBonusAndRequestIds)
{
    // Ids without a tint of their own, here 9 and -1, fall back to the same grey as 0 and 2.
    const QList<std::pair<int, quint32>> tints = { { 0, 0xEEEEEE }, { 1, 0xFFC400 }, { 2, 0xEEEEEE }, { 3, 0x2EB463 },
        { 4, 0xFF0000 }, { 9, 0xEEEEEE }, { -1, 0xEEEEEE } };
    for (const auto& [id, tint] : tints)
        EXPECT_EQ(currencyTint(id), tint) << id;
    EXPECT_TRUE(isMedalShown(3));
    EXPECT_FALSE(isMedalShown(1));

    // Text length, then width and height: each break is tested from both sides, so 99 still gets
    // 250 x 150 and 100 gets 300 x 150.
    const QList<std::tuple<int, int, int>> sizes = { { 0, 250, 150 }, { 99, 250, 150 }, { 100, 300, 150 },
        { 249, 300, 150 }, { 250, 320, 250 }, { 499, 320, 250 }, { 500, 380, 300 } };
    for (const auto& [len, w, h] : sizes) {
        EXPECT_EQ(lobbyDialogSize(len).width, w) << len;
        EXPECT_EQ(lobbyDialogSize(len).height, h) << len;
    }

    DailyBonusModel bonus;
    EXPECT_TRUE(dailyBonusRewards(bonus).isEmpty());
    EXPECT_EQ(dailyBonusRewardHeight(0), 200);
    bonus.chips = 1500;
    bonus.rubies = 3;
    auto two = dailyBonusRewards(bonus);
    ASSERT_EQ(two.size(), 2);
    EXPECT_EQ(two[0].currencyString, "1,500 Chips");
    EXPECT_EQ(two[1].texture, "ruby");
    EXPECT_EQ(two[1].color, 0xE10060u);
    EXPECT_EQ(dailyBonusRewardHeight(2), 120);
    bonus = {};
    bonus.gold = 2.5;
    auto gold = dailyBonusRewards(bonus);
    ASSERT_EQ(gold.size(), 1);
    EXPECT_EQ(gold[0].currencyString, "2.50 Gold");
    EXPECT_EQ(gold[0].color, 0xF7CD06u);
    EXPECT_EQ(gold[0].texture, "goldCoin");
    EXPECT_EQ(dailyBonusRewardHeight(1), 100);
    EXPECT_EQ(dailyBonusRewardHeight(3), 150);
    EXPECT_EQ(dailyBonusRewardHeight(4), 200);

    // The id is the low 32 bits of the 64-bit value: 0x180000001 loses its top 1 and leaves
    // 0x80000001, which is -2147483647 as a signed number.
    EXPECT_EQ(playNowRequestID(0x1'8000'0001LL), qint32(0x80000001u)); // top bit set: negative
    EXPECT_LT(playNowRequestID(0x1'8000'0001LL), 0);
    EXPECT_EQ(playNowRequestID(1234), 1234);
}

TEST_F(LobbyRules, TabSets)
{
    // Without the Main tab the list starts at "Tables"; passing true puts "Main" in front.
    EXPECT_EQ(LobbyScreen::tabTags(false), (QStringList { "Tables", "Fast", "SNGs", "MTTs", "Lottery", "More..." }));
    EXPECT_EQ(LobbyScreen::tabTags(true).first(), "Main");
    EXPECT_EQ(LobbyScreen::groupOfTab("More..."), "moreMiscGroup");
    EXPECT_EQ(LobbyScreen::groupOfTab("Lottery"), "slotLottoGamesGroup");
}
