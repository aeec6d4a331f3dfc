// The lottery's bet rules, draw checks, draw schedule and card rows, then the
// board playing whole draws on the manual frame clock.
#include "Loc.h"
#include "constants/GameConstants.h"
#include "models/SlotLotto_LineModel.h"
#include "platform/FrameClock.h"
#include "sound/SoundManager.h"
#include "sound/SoundOutput.h"
#include "util/LocalizationHelper.h"
#include "view/lobby/slotLotto/misc/SlotLottoRules.h"
#include "view/lobby/slotLotto/misc/SlotLotto_Game.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using namespace felt;
namespace R = felt::SlotLottoRules;
using Result = SlotLotto_LineWagerResultModel;

namespace {

R::BetTexts bets(std::initializer_list<const char*> texts)
{
    R::BetTexts b;
    int i = 0;
    for (const char* t : texts)
        b[std::size_t(i++)] = QString::fromLatin1(t);
    return b;
}

// Builds one line's part of a wager reply. In these tests type 0 is an accepted wager, 1 and 2 are
// refusals and 3 is a line that was dealt but not wagered. matchCards names the cards that took
// part in the match win, which the board frames.
std::shared_ptr<Result> result(int line, int type, const char* cards = "", double match = 0, double bonus = 0,
                               const char* matchCards = "")
{
    auto r = std::make_shared<Result>();
    r->responseTypeID = type;
    r->lineModel = std::make_shared<SlotLotto_LineModel>();
    r->lineModel->lineNumber = line;
    r->lineModel->cards = QString::fromLatin1(cards);
    r->lineModel->wonAmount_matchCards = match;
    r->lineModel->wonAmount_handBonus = bonus;
    r->lineModel->handWon_matchCards = QString::fromLatin1(matchCards);
    return r;
}

} // namespace

// The expected texts are what stays in the field, not valid amounts: "1.2.3" and ".." are kept
// here and turned down later, when betCents reads them.
TEST(SlotLottoRules, BetInputKeepsTheFigureAsTypedAndDropsWhatNoAmountHas)
{
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {
        { "1.2.3", "1.2.3" }, { "12.345", "12.345" }, { " 5 ", "5" }, { "5.", "5." },
        { "a1b", "1" },       { "0.50", "0.50" },     { "..", ".." }, { "-3", "3" }, { "2,5", "2,5" },
    };
    // Typed one key at a time, as the field applies the rule after every change.
    for (const auto& c : cases) {
        // Each step feeds the rule its own last output plus one character. For "a1b" the text goes
        // from "" to "", then "1", and "1b" comes back as "1".
        QString text;
        for (QChar ch : QString::fromLatin1(c.typed))
            text = R::betInputRule(text + ch);
        EXPECT_EQ(text, QLatin1String(c.kept)) << c.typed;
    }
    EXPECT_EQ(R::betInputRule(QStringLiteral("12.345")), QStringLiteral("12.345")); // a paste
}

// A third decimal is refused instead of rounded, so "1.234" gives nothing while "2.25" gives 225.
// Exponents, hex, signs and trailing letters are refused too, although some number parsers would
// take them.
TEST(SlotLottoRules, BetsReadAsWholeHundredthsOrNothing)
{
    const struct {
        const char* text;
        // An empty optional means the text is no amount. The comparison keeps that apart from 0,
        // which is what an empty text gives.
        std::optional<qint64> cents;
    } cases[] = {
        { "", 0 },    { "5.", 500 },          { "0.5", 50 },           { "2.25", 225 },       { "1000000", 100000000 },
        { ".", {} },  { "1.2.3", {} },        { "1.234", {} },         { "-1", {} },          { "5e2", {} },
        { "nan", {} }, { "0x10", {} },        { "50abc", {} },
    };
    for (const auto& c : cases)
        EXPECT_EQ(R::betCents(QString::fromLatin1(c.text)), c.cents) << c.text;
}

// Both limits are inclusive. An empty text passes although it counts as 0, which is below the
// minimum of 1, because a player may leave lines without a bet.
TEST(SlotLottoRules, OneLineCheck)
{
    const struct {
        const char* text;
        bool passes;
    } cases[] = {
        { "", true },      // an empty line is no bet
        { "1", true },     // the minimum
        { "5", true },     // the maximum
        { "0.99", false }, { "5.01", false },
        { ".", false },    // no number
        { "3.99", true },
    };
    for (const auto& c : cases)
        EXPECT_EQ(R::betValidate(QString::fromLatin1(c.text), 1, 5), c.passes) << c.text;
}

// Several rows fail more than one check, and that is what pins the order. Five bets of 50 break
// the limit of 5 as well as the amount of 20, and the amount is what gets reported; with 0.5 at
// the table, the missing currency is reported before the bet of 2 is looked at.
TEST(SlotLottoRules, DrawChecksRunInOrder)
{
    using C = R::DrawCheck;
    const struct {
        double currency;
        R::BetTexts bets;
        C::Outcome outcome;
        int line;
    } cases[] = {
        { 0.5, bets({ "2" }), C::OpenAddCurrency, 0 },                       // below the minimum bet
        { 10, bets({}), C::EnterBetCallout, 0 },                             // five empty lines
        { 20, bets({ "50", "50", "50", "50", "50" }), C::WagerAmountCallout, 0 }, // every bet above the amount
        { 20, bets({ "2", "6", "0.5" }), C::LineCallout, 2 },                // the first failing line only

        { 10, bets({ "2.5" }), C::Send, 0 },
    };
    for (const auto& c : cases) {
        const auto check = R::checkDraw(c.currency, 1, 5, c.bets);
        EXPECT_EQ(check.outcome, c.outcome) << c.currency;
        EXPECT_EQ(check.line, c.line);
    }
    // With 20 at the table and limits 1 to 100, a bet of 30 is the server's to refuse.
    EXPECT_EQ(R::checkDraw(20, 1, 100, bets({ "30", "10" })).outcome, C::Send);
    // A draw that may be sent carries a wager for each of the five lines, with 0 for the empty
    // ones, so the request has the same length however many lines were bet on.
    const auto send = R::checkDraw(10, 1, 5, bets({ "2.5", "", "", "", "" }));
    // The size has to stop the test when it is wrong, since the loop below indexes five wagers.
    ASSERT_EQ(send.wagers.size(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(send.wagers[i].lineNumber, i + 1);
        EXPECT_DOUBLE_EQ(send.wagers[i].wagerAmount, i == 0 ? 2.5 : 0);
    }
    // The total skips "." and takes 0.01 although a limit check would refuse it: 1.1 + 2.2 + 0.01.
    // The comparison is exact, and plain doubles already drift at 1.1 + 2.2, so the sum must come
    // out as the very double written here.
    EXPECT_EQ(R::getBets(bets({ "1.1", "", "2.2", ".", "0.01" })), 3.31);
}

// A draw takes 1.45 seconds plus 0.75 for each revealed line. Types 0 and 3 are revealed; refused
// lines, missing lines and unknown types add no time. Five revealed lines give 1.45 + 3.75 = 5.2.
TEST(SlotLottoRules, DrawScheduleTimings)
{
    const struct {
        const char* name;
        R::ResultList results;
        double completion;
        // Line numbers in the order of their reveal. They rise even when the results arrive in
        // reverse, so comparing the lists checks the order as well as which lines are there.
        QList<int> revealed;
    } cases[] = {
        { "every line refused",
          { result(1, 1), result(2, 2), result(3, 1), result(4, 2), result(5, 2) }, 1.45, {} },
        { "five lines revealed",
          { result(1, 0), result(2, 3), result(3, 0), result(4, 0), result(5, 3) }, 5.2, { 1, 2, 3, 4, 5 } },
        { "results in reverse order",
          { result(5, 0), result(4, 2), result(3, 3), result(2, 0), result(1, 0) }, 1.45 + 4 * 0.75, { 1, 2, 3, 5 } },
        { "a missing line and an unknown type",
          { result(1, 0), result(3, 7), result(4, 3) }, 1.45 + 2 * 0.75, { 1, 4 } },
    };
    for (const auto& c : cases) {
        const auto steps = R::drawSchedule(c.results);
        EXPECT_NEAR(R::completionSeconds(steps), c.completion, 1e-9) << c.name;
        QList<int> revealed;
        for (const auto& s : steps)
            if (s.kind == R::DrawStep::HighlightCards)
                revealed.append(s.line);
        EXPECT_EQ(revealed, c.revealed) << c.name;
        // The schedule is framed by these two steps even when no line is revealed, so the board
        // has a step that ends the draw in that case too.
        EXPECT_EQ(steps.first().kind, R::DrawStep::MatchDeal);
        EXPECT_EQ(steps.last().kind, R::DrawStep::Completed);
    }
}

// Ten characters make a five-card row. Shorter texts are laid out as three cards in the middle
// slots 2 to 4, so slots 1 and 5 stay empty and whatever follows the sixth character is dropped.
TEST(SlotLottoRules, CardTextsFillTheirSlots)
{
    const struct {
        const char* text;
        bool five;
        std::array<const char*, 5> codes;
    } cases[] = {
        { "AhKd2c3s9h", true, { "Ah", "Kd", "2c", "3s", "9h" } },
        { "AhKd2c", false, { "", "Ah", "Kd", "2c", "" } },
        { "AhKd2c3s", false, { "", "Ah", "Kd", "2c", "" } }, // eight characters: three cards
        { "Ah5", false, { "", "Ah", "5", "", "" } },         // short: the piece names no card
        { "", false, { "", "", "", "", "" } },
    };
    for (const auto& c : cases) {
        const auto s = R::splitCards(QString::fromLatin1(c.text));
        EXPECT_EQ(s.is5Cards, c.five) << c.text;
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(s.codes[std::size_t(k)], QLatin1String(c.codes[std::size_t(k)])) << c.text << " slot " << k + 1;
    }
    // Five cards 66 wide with gaps of 3 span 5 * 66 + 4 * 3 = 342. In a width of 400 that leaves
    // 58, half of it on each side, so the first card starts at 29 and the next ones follow in
    // steps of 69.
    const auto x = R::slotPositions(400, 66);
    EXPECT_EQ(x, (std::array<double, 5> { 29, 98, 167, 236, 305 }));
}

// The sign of the net picks the colour, with zero as a neutral third case. Stripes alternate by
// line number, odd lines sharing one colour and even lines the other.
TEST(SlotLottoRules, ReportColours)
{
    EXPECT_EQ(R::netColor(0), 0xEEEEEEu);
    EXPECT_EQ(R::netColor(10 - 10.0), 0xEEEEEEu);
    EXPECT_EQ(R::netColor(-2.5), 0xD50000u);
    EXPECT_EQ(R::netColor(1234.5), 0x2EB463u);
    EXPECT_EQ(R::lineStripeColor(1), 0x404453u);
    EXPECT_EQ(R::lineStripeColor(2), 0x263237u);
    EXPECT_EQ(R::lineStripeColor(5), 0x404453u);
}

// Board tests without a window or real waiting: time moves when a test advances the frame clock,
// and the sounds go to a recorder whose list can be compared.
class SlotLottoBoardTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { LocalizationHelper::init(); }
    void SetUp() override
    {
        FrameClock::instance()->setManual(true);
        SoundManager::isPlaySound = true;
        sounds = std::make_shared<RecordingSoundOutput>();
        // The resolver turns any name into a URL without looking whether such a resource exists,
        // so a test can check names alone.
        SoundManager::installInstance(sounds, [](const QString& n) { return QUrl(QStringLiteral("qrc:/") + n); });
    }
    void TearDown() override { SoundManager::resetInstance(); }
    // Runs the frame clock until the board says the draw is over; the seconds it took.
    double playToEnd(SlotLotto_Game& game)
    {
        // The spy has to exist before the clock moves, because a signal sent earlier is not seen
        // by it. Call this after showWinnings has started a draw.
        QSignalSpy done(&game, &SlotLotto_Game::showWinningsAnimationsCompleted);
        double t = 0;
        // The cap of 20 seconds keeps a draw that never completes from hanging the run. The time
        // returned is then about 20, and the caller's comparison fails.
        while (done.isEmpty() && t < 20) {
            // The end is noticed at a step boundary, so the result can be up to one step late.
            // Callers therefore allow 1.0 / 120 plus a little for rounding.
            FrameClock::instance()->advance(1.0 / 120);
            t += 1.0 / 120;
        }
        return t;
    }
    std::shared_ptr<RecordingSoundOutput> sounds;
};

TEST_F(SlotLottoBoardTest, DrawRevealsEachLineByItsOwnResult)
{
    SlotLotto_Game game;
    game.tickerSet(10, 0);
    // Lines arrive in reverse; line 4 is refused, line 5 was not wagered.
    const R::ResultList results = {
        result(5, 3, "2h3h4h5h6h", 40, 3, "2h"),
        result(4, 2),
        result(3, 0, "9c9d2s3s4s", 0, 0),
        result(2, 0, "AhKhQhJhTh", 4, 0, "AhKh"),
        result(1, 0, "AsKdQc5d6d", 1, 2, "As"),
    };
    game.showWinnings(QStringLiteral("AhKhAs2h7c"), results);
    // Read before the clock has moved, so showWinnings itself must set the match cards.
    EXPECT_EQ(game.matchCardsCardGroup()->shownCodes(), QStringList({ "Ah", "Kh", "As", "2h", "7c" }));
    // Four of the five lines are revealed, the refused one taking no time: 1.45 + 3 = 4.45
    // seconds.
    EXPECT_NEAR(playToEnd(game), 1.45 + 4 * 0.75, 1.0 / 120 + 1e-6);

    EXPECT_EQ(game.getLine(1)->cardGroup()->shownCodes(), QStringList({ "As", "Kd", "Qc", "5d", "6d" }));
    EXPECT_EQ(game.getLine(2)->cardGroup()->highlightedSlots(), QList<int>({ 1, 2 }));
    // The match row's frames add up over the lines.
    EXPECT_EQ(game.matchCardsCardGroup()->highlightedSlots(), QList<int>({ 1, 2, 3, 4 }));
    // A wagered line without wins still shows both boxes.
    EXPECT_EQ(game.getLine(3)->matchText(), QStringLiteral("0"));
    EXPECT_EQ(game.getLine(3)->handBonusText(), QStringLiteral("0"));
    EXPECT_TRUE(game.getLine(3)->isHighlighted());
    EXPECT_FALSE(game.getLine(3)->isErrorOverlay());
    // The refused line: its error, no cards, no reveal.
    EXPECT_TRUE(game.getLine(4)->isErrorOverlay());
    EXPECT_EQ(game.getLine(4)->errorString(), Loc(QStringLiteral("SlotLottoLineError__ERROR_INSUFFICIENT_FUNDS")));
    EXPECT_TRUE(game.getLine(4)->cardGroup()->shownCodes().isEmpty());
    EXPECT_FALSE(game.getLine(4)->isHighlighted());
    // The line not wagered: its would-be wins under an overlay without text.
    EXPECT_EQ(game.getLine(5)->matchText(), QStringLiteral("40"));
    EXPECT_TRUE(game.getLine(5)->isErrorOverlay());
    EXPECT_TRUE(game.getLine(5)->errorString().isEmpty());
    // Only wagered wins count up: 1 + 2 + 4, not line 5's 43.
    EXPECT_DOUBLE_EQ(game.currencyTicker()->targetAmount(), 17);
    const QStringList played = sounds->names();
    EXPECT_EQ(played.count(QStringLiteral("slotLottoWin")), 2 * 3); // line 1 twice, line 2 once, two plays each
    EXPECT_EQ(played.count(QStringLiteral("multimedia_button_click_004")), 5);
    EXPECT_EQ(played.first(), QStringLiteral("multimedia_button_click_001"));

    // The next wager clears the last draw and keeps the bets.
    game.getLine(2)->setBetText(QStringLiteral("3"));
    // The reset takes away frames, overlays and win texts. The bet was typed after the draw, so
    // finding it afterwards shows that the reset leaves the entry fields alone.
    game.resetBetweenHands();
    EXPECT_TRUE(game.matchCardsCardGroup()->highlightedSlots().isEmpty());
    EXPECT_FALSE(game.getLine(5)->isErrorOverlay());
    EXPECT_TRUE(game.getLine(5)->matchText().isEmpty());
    EXPECT_EQ(game.getLine(2)->betText(), QStringLiteral("3"));
}

// With no results the schedule is the fixed 1.45 seconds, and the completed signal must still
// come. Three match cards sit in slots 2 to 4, so cards 1 and 5 are hidden.
TEST_F(SlotLottoBoardTest, DrawWithoutAnyLineStillCompletes)
{
    SlotLotto_Game game;
    game.showWinnings(QStringLiteral("AhKh2c"), {});
    EXPECT_NEAR(playToEnd(game), 1.45, 1.0 / 120 + 1e-6);
    EXPECT_EQ(game.matchCardsCardGroup()->shownCodes(), QStringList({ "Ah", "Kh", "2c" }));
    EXPECT_FALSE(game.matchCardsCardGroup()->card(1)->isVisible());
    EXPECT_FALSE(game.matchCardsCardGroup()->card(5)->isVisible());
}

TEST_F(SlotLottoBoardTest, BetChecksShowOneCalloutAtTheFirstFailingLine)
{
    SlotLotto_Game game;
    game.getLine(1)->setBetText(QStringLiteral("2"));
    game.getLine(2)->setBetText(QStringLiteral("9"));
    game.getLine(3)->setBetText(QStringLiteral("0.5"));
    EXPECT_FALSE(game.betsValidate(1, 1, 5));
    EXPECT_EQ(game.calloutKind(), QStringLiteral("enterWagers"));
    EXPECT_EQ(game.calloutLine(), 2);
    EXPECT_EQ(game.calloutText(), LocArg(QStringLiteral("Validate_WagerAmount_Error"), { "1", "5" }));
    EXPECT_EQ(game.calloutColor(), QColor(0xFFC400)); // gold
    // setBets writes the amount into the lines without checking limits: 0.5 is below the minimum
    // used above and still lands in the field.
    game.setBets(0.5);
    EXPECT_EQ(game.getLine(4)->betText(), QStringLiteral("0.5"));
    // A large amount must be written out in digits; general number formatting would turn it into
    // 1e+06.
    game.setBets(1000000);
    EXPECT_EQ(game.getLine(5)->betText(), QStringLiteral("1000000"));
    // Lines are numbered 1 to 5, and numbers outside that range give null instead of a line.
    EXPECT_EQ(game.getLine(0), nullptr);
    EXPECT_EQ(game.getLine(6), nullptr);
}

TEST_F(SlotLottoBoardTest, AddCurrencyCalloutRaisesTheDialogEvent)
{
    SlotLotto_Game game;
    QSignalSpy add(&game, &SlotLotto_Game::addChipsDialog);
    game.showAddChipsCallout(3);
    EXPECT_EQ(game.calloutColor(), QColor(0x2EB463));
    EXPECT_EQ(game.calloutText(), LocArg(QStringLiteral("AddCurrencyToStartPlayingX"),
                                         { GameConstants::getCurrencyIDString(3) }));
    // Pressing the callout's button does two things: it raises the dialog event once and closes
    // the callout, after which the kind is empty.
    game.calloutAddPressed();
    EXPECT_EQ(add.count(), 1);
    EXPECT_TRUE(game.calloutKind().isEmpty());
}
