/*
 * Builds tournament rows by hand or from wire bytes and compares their display texts: placements,
 * chips, prizes, bounty shares, blinds and rank. A fixture installs the translated texts for each
 * test, so expected values can be made with keyText from the same keys. Player rows work their
 * texts out when asked, so a changed field shows at once, while bounty results store theirs and
 * need doText() after a change.
 */
#include "models/BlindsLevelModel.h"
#include "models/BountyResultModel.h"
#include "models/BuddyPlayerPlacementModel.h"
#include "models/EnrolledUnenrolledPlayer.h"
#include "models/PlacementPaidModel.h"
#include "models/TourneyInfoDialogEntryModel.h"
#include "wire/WireReader.h"
#include "support/RecordFixtures.h"

#include <gtest/gtest.h>

#include <limits>

using namespace felt;
using felt::test::keyText;
using felt::test::WireBytes;

namespace {

class TournamentRowTexts : public ::testing::Test {
protected:
    // The number beside a key matches how many arguments the tests hand to keyText for it:
    // rankingString takes two, such as "3rd" and "40". FINISHED takes none and comes out as the
    // key itself.
    felt::test::ScopedKeyTexts texts{{"FINISHED", 0}, {"rankingString", 2}, {"Type_SATELLITE_TICKET", 1}};
};

struct PlayerRowCase {
    const char* name;
    // 0 stands for no place yet: it shows as "-" while the entry is in and as "*" once it is out.
    qint32 placement;
    double chips;
    bool stillIn;
    QString placementString;
    QString chipsLabel;
    quint32 color;
    QString weight;
};

TEST_F(TournamentRowTexts, PlayerRowTextsFollowWhetherTheEntryIsStillIn)
{
    // 12th and 22nd share a last digit, so together they show that the teens get their own ending.
    // The entry that is out with 500 chips still gives FINISHED, as the stack shows only while the
    // entry is in.
    const QList<PlayerRowCase> cases{
        {"in, no chips", 0, 0, true, "-", "", 0x35D800, "bold"},
        {"in, grouped chips", 0, 1234567, true, "-", "1,234,567", 0x35D800, "bold"},
        {"in, chips with a fraction", 0, 1234.5, true, "-", "1,234.50", 0x35D800, "bold"},
        {"out, no place yet", 0, 500, false, "*", "FINISHED", 0xEEEEEE, "normal"},
        {"out 12th", 12, 0, false, "12th", "FINISHED", 0xEEEEEE, "normal"},
        {"out 22nd", 22, 0, false, "22nd", "FINISHED", 0xEEEEEE, "normal"},
        {"out 101st", 101, 0, false, "101st", "FINISHED", 0xEEEEEE, "normal"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BuddyPlayerPlacementModel row(0, 11, 22, "ace", std::nullopt, c.placement, c.chips, c.stillIn);
        EXPECT_EQ(row.placementString(), c.placementString);
        EXPECT_EQ(row.chipsLabel(), c.chipsLabel);
        EXPECT_EQ(row.nicknameColor(), c.color);
        EXPECT_EQ(row.fontWeight(), c.weight);
    }
}

TEST_F(TournamentRowTexts, LiveUpdateChangesTheRowsTexts)
{
    BuddyPlayerPlacementModel row(3, 11, 22, "ace", QString("a.png"), 0, 0, true);
    // The label is read straight after the write, with no refresh call between.
    row.chips = 1500;
    EXPECT_EQ(row.chipsLabel(), "1,500");
    row.placement = 0;
    row.isInTournamentStill = false;
    EXPECT_EQ(row.placementString(), "*");
    EXPECT_EQ(row.chipsLabel(), "FINISHED");
    EXPECT_EQ(row.fontWeight(), "normal");
}

TEST_F(TournamentRowTexts, EnrolmentRowIsAnEntryStillInWithoutChips)
{
    const EnrolledUnenrolledPlayer row(2, 11, 22, CompactText(), std::nullopt, true);
    EXPECT_TRUE(row.isEnrolled);
    EXPECT_EQ(row.rowNum, 2);
    EXPECT_EQ(row.placement, 0);
    EXPECT_TRUE(row.isInTournamentStill);
    EXPECT_EQ(row.placementString(), "-");
    EXPECT_EQ(row.chipsLabel(), "");
    EXPECT_FALSE(row.avatar.has_value());
}

TEST_F(TournamentRowTexts, PaidPlaceJoinsItsPrizes)
{
    const PlacementPaidModel none(3, 1, 2, "ace", std::nullopt, {});
    EXPECT_EQ(none.placementLabel, "3rd");
    EXPECT_EQ(none.prizesString, "");

    // Elements of a braced list are evaluated left to right, so the two parse calls below take
    // their prizes from this one reader in wire order.
    WireReader r(WireBytes().i(0).m(12.5).i(0).i(1).i(7).i(1));
    const PlacementPaidModel two(1, 1, 2, "ace", std::nullopt,
                                 {PlacementPaidTypeModel::parse(r), PlacementPaidTypeModel::parse(r)});
    EXPECT_EQ(two.placementLabel, "1st");
    EXPECT_EQ(two.prizesString, "12.50 Chips, " + keyText("Type_SATELLITE_TICKET", {"7"}));
}

TEST_F(TournamentRowTexts, BountyLabelsListEveryShare)
{
    BountyResultModel winner("king", std::nullopt, 25, {});
    EXPECT_EQ(winner.wonBountyLabel, "");
    // The joined label is stored, so the new list shows in it only after doText().
    winner.bountySharePlayerList = {std::make_shared<BountySharePlayerModel>("ace", std::nullopt, 12.5),
                                    std::make_shared<BountySharePlayerModel>("two", std::nullopt, 100)};
    winner.doText();
    EXPECT_EQ(winner.bountySharePlayerList[0]->shareLabel, "ace (12.5)");
    EXPECT_EQ(winner.wonBountyLabel, "ace (12.5), two (100)");
}

TEST_F(TournamentRowTexts, BlindLevelLabelAndWholeMinutes)
{
    // 90 seconds give one whole minute: the remainder is dropped, which is also why 59 gives 0.
    const BlindsLevelModel level(4, 25, 50, 5, 90);
    EXPECT_EQ(level.blindsLabel, "25/50");
    EXPECT_EQ(level.minutes, 1);
    EXPECT_EQ(BlindsLevelModel(1, 10, 20, 0, 300).minutes, 5);
    EXPECT_EQ(BlindsLevelModel(1, 0.5, 1, 0, 59).blindsLabel, "0.5/1");
    EXPECT_EQ(BlindsLevelModel(1, 10, 20, 0, 59).minutes, 0);
    // Seconds from the wire that no int holds are clamped, not converted blindly.
    EXPECT_EQ(BlindsLevelModel(1, 10, 20, 0, 1e300).minutes, std::numeric_limits<qint32>::max());
    // NaN compares false with any bound, so clamping alone would let it through to the conversion.
    EXPECT_EQ(BlindsLevelModel(1, 10, 20, 0, std::numeric_limits<double>::quiet_NaN()).minutes, 0);
}

TEST_F(TournamentRowTexts, TableInfoEntryShowsRankAndGroupedStack)
{
    const TourneyInfoDialogEntryModel out(1, 2, 0, 3, 40);
    EXPECT_EQ(out.rankingString, keyText("rankingString", {"3rd", "40"}));
    EXPECT_EQ(out.chipsString, "FINISHED");
    // A fraction keeps just the digits it has here, 1,250.5, while a player row pads to two,
    // 1,234.50.
    EXPECT_EQ(TourneyInfoDialogEntryModel(1, 2, 1250.5, 1, 9).chipsString, "1,250.5");
    EXPECT_EQ(TourneyInfoDialogEntryModel(1, 2, 15000, 1, 9).chipsString, "15,000");
}

} // namespace
