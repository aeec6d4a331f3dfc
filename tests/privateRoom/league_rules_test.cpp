// The league rules without a screen: points typed by the host, the pot payout
// text, what a jackpot report makes of a result, and what a role is offered.
#include "bbj/BBJResultModel.h"
#include "bbj/BadbeatJackpot.h"
#include "privateRoom/LeagueRules.h"
#include "privateRoom/RoomRights.h"

#include <gtest/gtest.h>

namespace felt {
namespace {

using namespace LeagueRules;

// Any role sees the standings in a league, even the unknown role 7, and nobody here sees them in a
// private room. Adding points follows the role alone, so host and type 2 still gives true. The pot
// needs both conditions: role 0 has it with type 3 and loses it with type 2.
TEST(LeagueRights, StandingsForAllStaffToolsForHostAndSubHost)
{
    struct Row {
        int role, type;
        bool standings, addPoints, pot;
    };
    // host 0, player 1, sub-host 2; room 2 private room, 3 league; 7 is no role.
    const Row rows[] = {
        { 0, 3, true, true, true },
        { 2, 3, true, true, true },
        { 1, 3, true, false, false },
        { 7, 3, true, false, false },
        { 0, 2, false, true, false },
        { 1, 2, false, false, false },
    };
    for (const Row& r : rows) {
        // The role and room type are added to any failure inside this pass. The EXPECT checks do
        // not stop the loop, so several rows can fail in one run and still be told apart.
        SCOPED_TRACE(testing::Message() << "role " << r.role << " room type " << r.type);
        const RoomRights x = RoomRights::of(r.role, r.type);
        EXPECT_EQ(x.showLeagueStandings, r.standings);
        EXPECT_EQ(x.leaderboardAsHost, r.addPoints);
        EXPECT_EQ(x.canEditLeaguePot, r.pot);
    }
}

// A successful read leaves the error key empty; every refusal here leaves points at 0, so 0 alone
// does not tell a typed zero from a failure. The bounds apply to the cut value: "1000000.9"
// becomes 1000000 and passes, while "1000001" is refused.
TEST(LeagueRules, PointsAreTypedNumbersCutTowardZeroWithinTheFieldsBounds)
{
    // The prompt counts as an unfilled field. Typing exactly "Points" gives PointsFieldRequired,
    // just as empty text does.
    const QString prompt = QStringLiteral("Points");
    struct Row {
        const char* text;
        const char* error;
        qint32 points;
    };
    const QString bounds = QStringLiteral("Validate_NumberMinMax");
    // Spaces around a number are ignored, but a field of spaces only is not treated as empty: it
    // gets the bounds error, not the required one. The two values at 2147483648 check that numbers
    // at the edge of qint32 are refused and do not wrap into range.
    const Row rows[] = {
        { "12", "", 12 },
        { " -3 ", "", -3 },
        { "0", "", 0 },
        { "+7", "", 7 },
        { "1000000", "", 1000000 },
        { "-1000000", "", -1000000 },
        // A fraction is cut toward zero, never refused.
        { "25.9", "", 25 },
        { "12.9", "", 12 },
        { "-3.7", "", -3 },
        { "0.99", "", 0 },
        { "1000000.9", "", 1000000 },
        { "", "PointsFieldRequired", 0 },
        { "Points", "PointsFieldRequired", 0 },
        // Text that is not a plain decimal number does not read.
        { "abc", "Validate_NumberMinMax", 0 },
        { "1e3", "Validate_NumberMinMax", 0 },
        { "0x10", "Validate_NumberMinMax", 0 },
        { "nan", "Validate_NumberMinMax", 0 },
        { "inf", "Validate_NumberMinMax", 0 },
        { "1.2.3", "Validate_NumberMinMax", 0 },
        { "50abc", "Validate_NumberMinMax", 0 },
        { ".", "Validate_NumberMinMax", 0 },
        { "   ", "Validate_NumberMinMax", 0 },
        { "1000001", "Validate_NumberMinMax", 0 },
        { "2147483648", "Validate_NumberMinMax", 0 },
        { "-2147483648", "Validate_NumberMinMax", 0 },
    };
    for (const Row& r : rows) {
        const PointsInput in = readPoints(QString::fromLatin1(r.text), prompt);
        EXPECT_EQ(in.errorKey, QString::fromLatin1(r.error)) << r.text;
        EXPECT_EQ(in.points, r.points) << r.text;
    }
    // The arguments are compared as an ordered list: prompt, lower bound, upper bound. The bounds
    // are already formatted with thousands separators.
    EXPECT_EQ(readPoints(QStringLiteral("1000001"), prompt).errorArgs,
        (QStringList{ prompt, QStringLiteral("-1,000,000"), QStringLiteral("1,000,000") }));
    // While typing, an empty field says nothing; anything unreadable names the bounds.
    EXPECT_TRUE(checkPointsTyping(QString(), prompt).ok());
    EXPECT_TRUE(checkPointsTyping(QStringLiteral("-40"), prompt).ok());
    // The comma is not a decimal separator here, so "4,5" is unreadable and is not cut to 4.
    EXPECT_EQ(checkPointsTyping(QStringLiteral("4,5"), prompt).errorKey, bounds);
    // A fraction is cut, and the field says to what before OK sends it.
    for (const auto& [typed, whole] : { std::pair { "4.5", "4" }, std::pair { "-3.7", "-3" } }) {
        // The typing check is stricter in what it reports than readPoints, which takes "25.9" with
        // no error key. Here "-3.7" yields a key and the argument "-3", the same cut toward zero
        // that readPoints makes.
        const PointsInput in = checkPointsTyping(QString::fromLatin1(typed), prompt);
        EXPECT_EQ(in.errorKey, QStringLiteral("PointsAreWhole")) << typed;
        EXPECT_EQ(in.errorArgs, QStringList { QString::fromLatin1(whole) }) << typed;
    }
}

// Commas separate the places, and a piece's position is its placement. An empty piece uses up its
// place without an entry, so "50,,50" pays places 1 and 3. The range of each piece is judged
// before the sum: "-5, 105" adds up to 100 and is still refused, and "120" gets the range error,
// not the sum error.
TEST(LeagueRules, PotPayoutPlacesPercentagesAndRefusals)
{
    struct Row {
        const char* text;
        const char* error;
        // For a piece that does not parse, this is the piece as typed, with its leading space ("
        // 5%"). For a wrong sum it is the sum itself, such as "99.99". Other refusals leave it
        // empty.
        const char* arg;
        // Pairs of placement, counted from 1, and percentage. Refused text must produce no entries
        // at all, even when some of its pieces were readable.
        QList<QPair<int, double>> sent;
    };
    // Exponents are accepted in this field, unlike in the points field: "5e1" is 50 and "2.5E+1"
    // is 25. Half an exponent, as in "5e" or "e5", is refused. Empty text and blank text have
    // different error keys.
    const Row rows[] = {
        { "50, 30, 20", "", "", { { 1, 50 }, { 2, 30 }, { 3, 20 } } },
        { "50,,50", "", "", { { 1, 50 }, { 3, 50 } } },
        { "50, 50,", "", "", { { 1, 50 }, { 2, 50 } } },
        { "33.33, 33.33, 33.34", "", "", { { 1, 33.33 }, { 2, 33.33 }, { 3, 33.34 } } },
        { "33.333, 33.333, 33.334", "", "", { { 1, 33.333 }, { 2, 33.333 }, { 3, 33.334 } } },
        { "100", "", "", { { 1, 100 } } },
        { "60,\n 40\n", "", "", { { 1, 60 }, { 2, 40 } } },
        { "33.33, 33.33, 33.33", "PrizeScheduleShouldAddUpTo100", "99.99", {} },
        { "50.5, 50", "PrizeScheduleShouldAddUpTo100", "100.5", {} },
        { "75, 75", "PrizeScheduleShouldAddUpTo100", "150", {} },
        { "50, 5%", "XCouldNotBeParsed", " 5%", {} },
        { "5e1, 5e1", "", "", { { 1, 50 }, { 2, 50 } } },
        { "2.5E+1, 75", "", "", { { 1, 25 }, { 2, 75 } } },
        { "50, 5e", "XCouldNotBeParsed", " 5e", {} },
        { "50, e5", "XCouldNotBeParsed", " e5", {} },
        { "50, inf", "XCouldNotBeParsed", " inf", {} },
        { "120", "createTourney__constraint__payoutList0to100", "", {} },
        { "-5, 105", "createTourney__constraint__payoutList0to100", "", {} },
        { "   ", "PrizeScheduleNotSet", "", {} },
        { "", "PayoutIsRequired", "", {} },
    };
    for (const Row& r : rows) {
        const RoomRules::PayoutList p = readPotPayout(QString::fromLatin1(r.text));
        EXPECT_EQ(p.errorKey, QString::fromLatin1(r.error)) << r.text;
        EXPECT_EQ(p.errorArg, QString::fromLatin1(r.arg)) << r.text;
        // A size mismatch has to end the test here, because the loop below indexes both lists with
        // the same i.
        ASSERT_EQ(p.entries.size(), r.sent.size()) << r.text;
        for (int i = 0; i < p.entries.size(); ++i) {
            EXPECT_EQ(p.entries[i].placement, r.sent[i].first) << r.text;
            EXPECT_DOUBLE_EQ(p.entries[i].percentage, r.sent[i].second) << r.text;
        }
    }
}

// Builds one payout row of a jackpot. The type is one of the BadbeatJackpot constants and decides
// how the summary uses the row.
std::shared_ptr<BBJWinnerModel> share(int type, const char* nickname, const char* hand)
{
    auto w = std::make_shared<BBJWinnerModel>();
    w->type = type;
    w->nickname = QString::fromLatin1(nickname);
    w->handString = QString::fromLatin1(hand);
    return w;
}

// Builds a won jackpot around the given rows. The losing hand text in the record differs from any
// hand passed to share(), so a test can tell which of the two sources the summary used.
BBJResultModel hit(QList<std::shared_ptr<BBJWinnerModel>> shares)
{
    BBJResultModel r;
    r.isWon = true;
    r.bBJWonModel = std::make_shared<BBJWonModel>();
    r.bBJWonModel->winningCards = QStringLiteral("Ah Kh");
    r.bBJWonModel->losingCards = QStringLiteral("Qs Qd");
    r.bBJWonModel->losingHandString = QStringLiteral("record's losing hand");
    r.bBJWinnerModels = std::move(shares);
    return r;
}

// Cards come from the win record, while names and hand texts come from the rows. One loser row
// gives a nickname and a hand; several losers make a tie.
TEST(LeagueRules, JackpotSummaryTakesLoserWinnerAndTie)
{
    using J = BadbeatJackpot;
    {
        // A result that was not won yields an empty summary, and the tie label passed in does not
        // leak into tieString.
        BBJResultModel r;
        const JackpotSummary s = summarizeJackpot(r, QStringLiteral("Tied:"));
        EXPECT_FALSE(s.isWon);
        EXPECT_FALSE(s.isPlayersTied);
        EXPECT_TRUE(s.tieString.isEmpty() && s.losingHandString.isEmpty() && s.winningCards.isEmpty());
    }
    {
        const JackpotSummary s = summarizeJackpot(
            hit({ share(J::TYPE_LOSER, "Ann", "Four queens"), share(J::TYPE_WINNER, "Bob", "Royal flush") }), "Tied:");
        // The loser's own hand, "Four queens", takes precedence over the losing hand stored in the
        // record.
        EXPECT_EQ(s.losingNickname, "Ann");
        EXPECT_EQ(s.losingHandString, "Four queens");
        EXPECT_EQ(s.winningHandString, "Royal flush");
        EXPECT_EQ(s.winningCards, "Ah Kh");
        EXPECT_EQ(s.losingCards, "Qs Qd");
        EXPECT_FALSE(s.isPlayersTied);
    }
    {
        // With two winner rows the last one in list order decides the winning hand, so "later"
        // replaces "first".
        const JackpotSummary s = summarizeJackpot(hit({ share(J::TYPE_WINNER, "W1", "first"), share(J::TYPE_LOSER, "L", "x"),
                                                      share(J::TYPE_WINNER, "W2", "later") }),
            "Tied:");
        EXPECT_EQ(s.winningHandString, "later");
    }
    {
        // Losers are joined in list order after the label. The table share "T" sits between them
        // and is left out, and losingNickname stays empty because no single loser can be named.
        const JackpotSummary s = summarizeJackpot(hit({ share(J::TYPE_LOSER, "A", ""), share(J::TYPE_TABLE_SHARE, "T", ""),
                                                      share(J::TYPE_LOSER, "B", ""), share(J::TYPE_LOSER, "C", "") }),
            QStringLiteral("Tied:"));
        EXPECT_TRUE(s.isPlayersTied);
        EXPECT_EQ(s.tieString, "Tied: A, B, C");
        EXPECT_TRUE(s.losingNickname.isEmpty());
        EXPECT_TRUE(s.winningHandString.isEmpty());
    }
    {
        // A hit without loser or winner rows keeps the win record's losing hand.
        BBJResultModel r = hit({ share(J::TYPE_TABLE_SHARE, "T", "") });
        // A null row in the list must be skipped, not dereferenced.
        r.bBJWinnerModels.append(nullptr);
        const JackpotSummary s = summarizeJackpot(r, "Tied:");
        EXPECT_EQ(s.losingHandString, "record's losing hand");
        EXPECT_TRUE(s.losingNickname.isEmpty());
        EXPECT_TRUE(s.winningHandString.isEmpty());
        // Whether the jackpot was won is read from the result's own flag, so the summary still
        // says so when the win record is null.
        BBJResultModel noRecord = hit({});
        noRecord.bBJWonModel.reset();
        EXPECT_TRUE(summarizeJackpot(noRecord, "Tied:").isWon);
    }
}

} // namespace
} // namespace felt
