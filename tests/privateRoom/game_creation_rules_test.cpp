// The checks of the ring-game, lottery and jackpot forms: one failing input per
// check with its key and field (an empty field is an alert), and the requests
// the good forms give, amounts in units as the senders take them.
#include "privateRoom/GameCreationRules.h"

#include "../view/PrintQString.h"

#include <gtest/gtest.h>

#include <functional>

namespace felt {
namespace {

using namespace GameCreationRules;

// Returns a ring form that passes validation, so that a test can spoil one value and know which
// check refused it. Pickers not set here keep the defaults of RingGameInput: a minimum of 50 big
// blinds, no maximum, a rake of 5 and 30 seconds to act.
RingGameInput goodRing()
{
    RingGameInput in;
    // The rake rows depend on this flag: with it off, validateRingGame ignores both rake controls,
    // so a rake of 11 or a cap of -1 would pass.
    in.isCanRake = true;
    in.tableName = QStringLiteral("Friday 1/2");
    in.smallBlind = QStringLiteral("1");
    in.bigBlind = QStringLiteral("2");
    in.ante = QStringLiteral("0");
    in.rakeCap = QStringLiteral("3");
    in.currencyForBBJ = QStringLiteral("0.1");
    in.hitAndRunMinutes = QStringLiteral("0");
    // Maps a field to its placeholder text. A text equal to the placeholder counts as not filled
    // in, so "Table name" as a table name fails like an empty one.
    in.prompts = { { QStringLiteral("tableNameInput"), QStringLiteral("Table name") } };
    return in;
}

// Applies one edit per row to a fresh good form and compares the whole failure. The remaining
// values are good, so the key shows which check fired.
TEST(RingGameForm, EachCheckFailsWithItsKeyOnItsField)
{
    // Seventeen letters, nine playing-card symbols and one more letter are 27 characters but 17 +
    // 9 * 2 + 1 = 36 UTF-16 code units, and it is the code units that the name limit counts. A
    // blind that is not a number is reported on its own field, while blinds out of range are
    // reported on bigBlindInput, even when the small blind is the one at 0.
    const struct {
        const char* what;
        std::function<void(RingGameInput&)> edit;
        const char* key;
        const char* field; // empty: an alert
    } rows[] = {
        { "no name", [](RingGameInput& i) { i.tableName.clear(); }, "TableNameRequired", "tableNameInput" },
        { "name is the prompt", [](RingGameInput& i) { i.tableName = QStringLiteral("Table name"); }, "TableNameRequired", "tableNameInput" },
        { "no big blind", [](RingGameInput& i) { i.bigBlind.clear(); }, "BigBlindRequired", "bigBlindInput" },
        { "no small blind", [](RingGameInput& i) { i.smallBlind.clear(); }, "SmallBlindRequired", "smallBlindInput" },
        { "no ante", [](RingGameInput& i) { i.ante.clear(); }, "AnteRequired", "anteInput" },
        { "no rake cap", [](RingGameInput& i) { i.rakeCap.clear(); }, "RakeCapRequired", "rakeCapInput" },
        { "no jackpot chips", [](RingGameInput& i) { i.currencyForBBJ.clear(); }, "ChipsforBBJRequired", "currencyForBBJInput" },
        { "no hit-and-run", [](RingGameInput& i) { i.hitAndRunMinutes.clear(); }, "HitAndRunMinutesRequired", "hitAndRunMinutesInput" },
        { "36 characters", [](RingGameInput& i) { i.tableName = QString(36, QLatin1Char('x')); }, "TableNameRequiredLentgth", "tableNameInput" },
        { "36 code units", [](RingGameInput& i) { i.tableName = QString(17, QLatin1Char('x')) + QString::fromUtf8("\xF0\x9F\x82\xA1").repeated(9) + QStringLiteral("x"); }, "TableNameRequiredLentgth", "tableNameInput" },
        { "sit-and-go type", [](RingGameInput& i) { i.gameTypeID = 13; }, "GameTypeNotRing", "" },
        { "one seat", [](RingGameInput& i) { i.maxTablePlayers = 1; }, "PlayersPerTableError", "" },
        { "eleven seats", [](RingGameInput& i) { i.maxTablePlayers = 11; }, "PlayersPerTableError", "" },
        { "small above big", [](RingGameInput& i) { i.smallBlind = QStringLiteral("3"); }, "SBSmallerThanBB", "smallBlindInput" },
        { "small blind 0", [](RingGameInput& i) { i.smallBlind = QStringLiteral("0"); }, "BBandSBConstraints", "bigBlindInput" },
        { "blinds above 2,000,000", [](RingGameInput& i) { i.smallBlind = i.bigBlind = QStringLiteral("2000000.01"); }, "BBandSBConstraints", "bigBlindInput" },
        { "small blind a lone point", [](RingGameInput& i) { i.smallBlind = QStringLiteral("."); }, "BBandSBConstraints", "smallBlindInput" },
        { "big blind split by a blank", [](RingGameInput& i) { i.bigBlind = QStringLiteral("1 2"); }, "BBandSBConstraints", "bigBlindInput" },
        { "ante a cent above the small blind", [](RingGameInput& i) { i.ante = QStringLiteral("1.01"); }, "AnteSizeError", "anteInput" },
        { "ante not a number", [](RingGameInput& i) { i.ante = QStringLiteral("1.2.3"); }, "AnteSizeError", "anteInput" },
        { "rake 11", [](RingGameInput& i) { i.rake = 11; }, "RakeSizeError", "" },
        { "rake cap below 0", [](RingGameInput& i) { i.rakeCap = QStringLiteral("-1"); }, "RakeCapError", "rakeCapInput" },
        { "minimum 5 big blinds", [](RingGameInput& i) { i.minBuyinBBs = 5; }, "MinBuyinError", "" },
        { "maximum under the minimum", [](RingGameInput& i) { i.maxBuyinBBs = 40; }, "MaxBuyinError", "" },
        { "action time 4", [](RingGameInput& i) { i.playerTimeoutSeconds = 4; }, "GameSpeedError", "" },
        { "action time 121", [](RingGameInput& i) { i.playerTimeoutSeconds = 121; }, "GameSpeedError", "" },
        { "jackpot chips below 0", [](RingGameInput& i) { i.currencyForBBJ = QStringLiteral("-0.01"); }, "GoldForBBJError", "currencyForBBJInput" },
        { "jackpot chips not a number", [](RingGameInput& i) { i.currencyForBBJ = QStringLiteral("abc"); }, "GoldForBBJError", "currencyForBBJInput" },
        { "hit-and-run below 0", [](RingGameInput& i) { i.hitAndRunMinutes = QStringLiteral("-1"); }, "HitAndRunTimeMintuesError", "hitAndRunMinutesInput" },
    };
    for (const auto& r : rows) {
        RingGameInput in = goodRing();
        r.edit(in);
        const auto out = validateRingGame(in);
        // Ends the test on a wrong result, because std::get in the next check would throw if the
        // form had passed.
        ASSERT_TRUE(std::holds_alternative<FormFailure>(out)) << r.what;
        EXPECT_EQ(std::get<FormFailure>(out), (FormFailure { QString::fromLatin1(r.key), {}, QString::fromLatin1(r.field), 0 }))
            << r.what;
    }
}

// Changes one input step by step and validates after each step, so a value set early stays in
// force later: the big blind of 2.5 still applies when the maximum becomes 100 big blinds, which
// gives 250.
TEST(RingGameForm, TheRequestCarriesScaledBuyinsTimeoutsAndRakeRules)
{
    // Big blind 2.5, 50 big blinds to no maximum: 125 and 0.
    RingGameInput in = goodRing();
    in.smallBlind = QStringLiteral("1.25");
    in.bigBlind = QStringLiteral("2.5");
    in.ante = QStringLiteral("1.25"); // equal to the small blind passes
    // Minutes may have a fraction: 1.5 * 60 * 1000 gives the 90000 milliseconds expected below.
    in.hitAndRunMinutes = QStringLiteral("1.5");
    in.tableName = QString(35, QLatin1Char('n'));
    // Ranked is asked for while the room type still has its default, so the request must drop the
    // flag. It comes through once roomTypeID is 3.
    in.isRanked = true;
    auto req = std::get<RingGameRequest>(validateRingGame(in));
    EXPECT_EQ(req.tableName.size(), 35);
    EXPECT_DOUBLE_EQ(req.minBuyin, 125);
    EXPECT_EQ(req.maxBuyin, 0);
    EXPECT_EQ(std::llround(req.minBuyin * 100), 12500);
    EXPECT_DOUBLE_EQ(req.hitAndRunMS, 90000);
    EXPECT_EQ(req.rake, 5);
    EXPECT_DOUBLE_EQ(req.rakeCap, 3);
    EXPECT_FALSE(req.isRanked) << "ranked only in a league";
    EXPECT_EQ(req.playerTimeoutSeconds, 30);
    // The form does not hold this value; it is derived from the action time as in secondTimeout:
    // 30 / 4 = 7.5, cut to 7.
    EXPECT_EQ(req.playerTimeoutSeconds2, 7);

    in.roomTypeID = 3;
    in.maxBuyinBBs = 100;
    req = std::get<RingGameRequest>(validateRingGame(in));
    EXPECT_TRUE(req.isRanked);
    EXPECT_DOUBLE_EQ(req.maxBuyin, 250);

    // A room without rake sends none, whatever the controls hold.
    in.isCanRake = false;
    // Both values would be refused with rake on. That the form passes shows the rake checks are
    // skipped, not just that the results are set to 0.
    in.rake = 11;
    in.rakeCap = QStringLiteral("not a number");
    req = std::get<RingGameRequest>(validateRingGame(in));
    EXPECT_EQ(req.rake, 0);
    EXPECT_EQ(req.rakeCap, 0);

    // Blinds of a cent pass.
    in.smallBlind = in.bigBlind = QStringLiteral("0.01");
    // A lone blank counts as filled in and passes the ante check. The 1.25 left from the first
    // step would be above the small blind of 0.01 and fail.
    in.ante = QStringLiteral(" ");
    EXPECT_TRUE(std::holds_alternative<RingGameRequest>(validateRingGame(in)));
}

// The expected pairs follow one rule: a quarter of the action time with the fraction dropped, but
// at least 5. So 90 gives 22, 25 gives 6, and 15 gives 5 instead of 3.
TEST(RingGameForm, SecondTimeoutOfEachActionTime)
{
    const int expected[][2] = { { 5, 5 }, { 10, 5 }, { 15, 5 }, { 20, 5 }, { 25, 6 }, { 30, 7 }, { 40, 10 },
        { 50, 12 }, { 60, 15 }, { 90, 22 }, { 120, 30 } };
    // Ties the table to the picker: a speed added to GAME_SPEED_SECONDS without a pair here fails
    // the test. The cast avoids comparing a signed with an unsigned size.
    ASSERT_EQ(GAME_SPEED_SECONDS.size(), qsizetype(std::size(expected)));
    for (const auto& e : expected)
        EXPECT_EQ(secondTimeout(e[0]), e[1]) << e[0];
}

// Takes the values from the picker lists by index, so moving an entry changes what this form
// holds. With the big blind of 2, index 5 of the minimum buy-ins must be 50 to give the expected
// 100.
TEST(RingGameForm, DefaultPickersPassEveryPickerCheck)
{
    RingGameInput in = goodRing();
    in.gameTypeID = 1;
    in.maxTablePlayers = PLAYERS_PER_TABLE[8];
    in.minBuyinBBs = MIN_BUY_IN_BBS[5];
    in.maxBuyinBBs = MAX_BUY_IN_BBS[0];
    in.rake = RAKE_PERCENT[5];
    in.playerTimeoutSeconds = GAME_SPEED_SECONDS[5];
    const auto req = std::get<RingGameRequest>(validateRingGame(in));
    EXPECT_EQ(req.maxTablePlayers, 10);
    EXPECT_DOUBLE_EQ(req.minBuyin, 100);
}

// A missing name, minimum or maximum gives the same key, so the field alone tells which one is
// missing; with all three empty the name is reported first. A bet that is present but unusable has
// a different key.
TEST(SlotLottoForm, ChecksAndRequest)
{
    const struct {
        const char* what;
        const char* name;
        const char* minBet;
        const char* maxBet;
        const char* key;
        const char* field;
    } rows[] = {
        { "no name, no bets", "", "", "", "PleaseFillOutAllFields", "tableNameInput" },
        { "name is the prompt", "Game name", "1", "2", "PleaseFillOutAllFields", "tableNameInput" },
        { "no minimum", "Lotto", "", "2", "PleaseFillOutAllFields", "minBetInput" },
        { "no maximum", "Lotto", "1", "", "PleaseFillOutAllFields", "maxBetInput" },
        { "minimum 0", "Lotto", "0", "2", "SlotLottoMinMaxBetConstraints", "minBetInput" },
        { "minimum a lone point", "Lotto", ".", "2", "SlotLottoMinMaxBetConstraints", "minBetInput" },
        { "maximum above 1,000,000", "Lotto", "1", "1000000.01", "SlotLottoMinMaxBetConstraints", "maxBetInput" },
        { "maximum split by a blank", "Lotto", "1", "1 0", "SlotLottoMinMaxBetConstraints", "maxBetInput" },
    };
    for (const auto& r : rows) {
        SlotLottoInput in;
        in.tableName = QString::fromLatin1(r.name);
        in.minBet = QString::fromLatin1(r.minBet);
        in.maxBet = QString::fromLatin1(r.maxBet);
        in.prompts = { { QStringLiteral("tableNameInput"), QStringLiteral("Game name") } };
        const auto out = validateSlotLotto(in);
        ASSERT_TRUE(std::holds_alternative<FormFailure>(out)) << r.what;
        EXPECT_EQ(std::get<FormFailure>(out), (FormFailure { QString::fromLatin1(r.key), {}, QString::fromLatin1(r.field), 0 }))
            << r.what;
    }
    // The bounds pass, and a minimum above the maximum is the server's to refuse.
    SlotLottoInput in;
    in.tableName = QStringLiteral("Lotto");
    in.minBet = QStringLiteral("1000000");
    in.maxBet = QStringLiteral("0.01");
    in.is5CardGame = true;
    in.slotLottoPrizeTier = QStringLiteral("TIER1");
    const auto req = std::get<SlotLottoRequest>(validateSlotLotto(in));
    EXPECT_EQ(req.minBet, 1000000);
    EXPECT_DOUBLE_EQ(req.maxBet, 0.01);
    EXPECT_TRUE(req.is5CardGame);
    EXPECT_EQ(req.slotLottoPrizeTier, QStringLiteral("TIER1"));
}

// Returns a jackpot form that passes validation: five different cards in ten characters, four
// shares that add up to 100 (70 + 20 + 10 + 0) and two game types. Changing one share alone
// therefore breaks the sum.
JackpotInput goodJackpot()
{
    JackpotInput in;
    in.name = QStringLiteral("Aces cracked");
    in.description = QStringLiteral("Quads or better beaten");
    in.seededAmount = QStringLiteral("12.34");
    in.minCardsToWin = QStringLiteral("AcKdQhJsTc");
    in.loserPercentage = QStringLiteral("70");
    in.winnerPercentage = QStringLiteral("20");
    in.tableSharePercentage = QStringLiteral("10");
    in.reseedPercentage = QStringLiteral("0");
    in.gameTypeIDs = { 1, 4 };
    in.prompts = { { QStringLiteral("nameInput"), QStringLiteral("Name") } };
    return in;
}

TEST(JackpotForm, EachCheckFailsWithItsKeyOnItsField)
{
    // The card text is checked for length, then repeats, then valid cards: ten Z are five equal
    // pairs and fail as repeats, although ZZ is no card. The text is cut into pairs from the
    // start, so "Ac Kd Qh Js Tc" gives "Ac", " K", "d " and so on, and the first bad pair is the
    // one named. Ranks are upper case with T for ten, suits lower case.
    const struct {
        const char* what;
        std::function<void(JackpotInput&)> edit;
        const char* key;
        // Values that go with the key: the first pair that is not a card, or the sum the shares
        // came to. The other failures have none.
        QStringList args;
        const char* field;
    } rows[] = {
        { "no name", [](JackpotInput& i) { i.name.clear(); }, "NameRequired", {}, "nameInput" },
        { "name is the prompt", [](JackpotInput& i) { i.name = QStringLiteral("Name"); }, "NameRequired", {}, "nameInput" },
        { "no description", [](JackpotInput& i) { i.description.clear(); }, "DescriptionRequired", {}, "descriptionInput" },
        { "no seed", [](JackpotInput& i) { i.seededAmount.clear(); }, "SeededAmountRequired", {}, "seededAmountInput" },
        { "no cards", [](JackpotInput& i) { i.minCardsToWin.clear(); }, "MinCardsToWinRequired", {}, "minCardsToWinInput" },
        { "no loser share", [](JackpotInput& i) { i.loserPercentage.clear(); }, "LoserPercentageRequired", {}, "loserPercentageInput" },
        { "no winner share", [](JackpotInput& i) { i.winnerPercentage.clear(); }, "WinnerPercentageRequired", {}, "winnerPercentageInput" },
        { "no table share", [](JackpotInput& i) { i.tableSharePercentage.clear(); }, "TableSharePercentageRequired", {}, "tableSharePercentageInput" },
        { "no reseed share", [](JackpotInput& i) { i.reseedPercentage.clear(); }, "ReseedPercentageRequired", {}, "reseedPercentageInput" },
        { "seed a lone point", [](JackpotInput& i) { i.seededAmount = QStringLiteral("."); }, "SeededAmountRequired", {}, "seededAmountInput" },
        { "share split by a blank", [](JackpotInput& i) { i.winnerPercentage = QStringLiteral("2 0"); }, "WinnerPercentageRequired", {}, "winnerPercentageInput" },
        { "four cards", [](JackpotInput& i) { i.minCardsToWin = QStringLiteral("AcKdQhJs"); }, "CardsLength", {}, "" },
        { "a card twice", [](JackpotInput& i) { i.minCardsToWin = QStringLiteral("AcAcQhJsTc"); }, "CardsUsedOnce", {}, "" },
        { "ten Z: repeats first", [](JackpotInput& i) { i.minCardsToWin = QString(10, QLatin1Char('Z')); }, "CardsUsedOnce", {}, "" },
        { "lower-case rank", [](JackpotInput& i) { i.minCardsToWin = QStringLiteral("acKdQhJsTc"); }, "CardNotValid", { "ac" }, "" },
        { "rank 1", [](JackpotInput& i) { i.minCardsToWin = QStringLiteral("1cKdQhJsTc"); }, "CardNotValid", { "1c" }, "" },
        { "blanks between cards", [](JackpotInput& i) { i.minCardsToWin = QStringLiteral("Ac Kd Qh Js Tc"); }, "CardNotValid", { " K" }, "" },
        { "upper-case suit", [](JackpotInput& i) { i.minCardsToWin = QStringLiteral("AcKdQhJsTC"); }, "CardNotValid", { "TC" }, "" },
        { "shares 99.99999999999999", [](JackpotInput& i) {
             // These shares add up to 100 on paper, but as doubles 80.1 + 10.1 + 9.8 comes to
             // 99.99999999999999. The sum is compared without a tolerance, and the failure carries
             // that value instead of a rounded 100.
             i.loserPercentage = QStringLiteral("80.1");
             i.winnerPercentage = QStringLiteral("10.1");
             i.tableSharePercentage = QStringLiteral("9.8");
         }, "BBJAddUpTo100", { "99.99999999999999" }, "" },
        { "shares 110", [](JackpotInput& i) { i.reseedPercentage = QStringLiteral("10"); }, "BBJAddUpTo100", { "110" }, "" },
        { "no game type", [](JackpotInput& i) { i.gameTypeIDs.clear(); }, "OneGameRequired", {}, "" },
    };
    for (const auto& r : rows) {
        JackpotInput in = goodJackpot();
        r.edit(in);
        const auto out = validateJackpot(in);
        ASSERT_TRUE(std::holds_alternative<FormFailure>(out)) << r.what;
        EXPECT_EQ(std::get<FormFailure>(out), (FormFailure { QString::fromLatin1(r.key), r.args, QString::fromLatin1(r.field), 0 }))
            << r.what;
    }
}

TEST(JackpotForm, TheRequestKeepsTheWholeCardTextAndRenewsWithAReseedShare)
{
    JackpotInput in = goodJackpot();
    // The card check stops after the first five pairs, so the words that follow neither fail the
    // form nor get cut off.
    in.minCardsToWin = QStringLiteral("AcKdQhJsTc and more");
    auto req = std::get<JackpotRequest>(validateJackpot(in));
    EXPECT_EQ(req.minCardsToWin, QStringLiteral("AcKdQhJsTc and more"));
    EXPECT_EQ(std::llround(req.seededAmount * 100), 1234);
    EXPECT_FALSE(req.isRenew);
    EXPECT_EQ(req.gameTypeIDs, (QList<int> { 1, 4 }));

    // The loser share gives up the 10 that reseeding takes, to keep the sum: 60 + 20 + 10 + 10 =
    // 100. A reseed share above 0 is what turns isRenew on.
    in.loserPercentage = QStringLiteral("60");
    in.reseedPercentage = QStringLiteral("10");
    in.seededAmount = QStringLiteral("0");
    req = std::get<JackpotRequest>(validateJackpot(in));
    EXPECT_TRUE(req.isRenew);
    EXPECT_EQ(req.seededAmount, 0);
    EXPECT_EQ(req.reseedPercentage, 10);

    // A share of one blank is there, and reads 0.
    in.loserPercentage = QStringLiteral("70");
    // The blank adds nothing, so the loser share is back at 70 to reach 100 again, and isRenew
    // follows the reseed share back to false.
    in.reseedPercentage = QStringLiteral(" ");
    req = std::get<JackpotRequest>(validateJackpot(in));
    EXPECT_EQ(req.reseedPercentage, 0);
    EXPECT_FALSE(req.isRenew);
}

} // namespace
} // namespace felt
