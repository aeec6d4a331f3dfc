/*
 * Feeds hand-built wire bodies to the tournament rule models and checks the lobby label, the
 * fields and the exact number of bytes taken. A body opens with a type number, which decides the
 * fields that follow. The label table reaches different model classes through one function type,
 * so a single loop runs them all. Separate tests look at fields left at their start values, a
 * minute count too large for int arithmetic, and bodies that must end in DecodeError.
 */
#include "models/BountyKnockoutTypeModel.h"
#include "models/BreaksTypeModel.h"
#include "models/EndConditionTypeModel.h"
#include "models/RebuyAddonTypeModel.h"
#include "models/ReentryTypeModel.h"
#include "models/StartConditionTypeModel.h"
#include "models/TimeBankTypeModel.h"
#include "wire/WireReader.h"
#include "support/RecordFixtures.h"
#include "util/Utils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace felt;
using felt::test::keyText;
using felt::test::WireBytes;

namespace {

// Parses one rule model of any kind and gives its label.
using Reader = std::function<QString(WireReader&)>;
// Wraps M::parse in a callable of one common type, so that rules of different classes can sit in
// one table. The label is returned by value and doesn't depend on the model, which nothing here
// keeps.
template <class M>
Reader reader()
{
    return [](WireReader& r) { return M::parse(r)->getLobbyGridLabel(); };
}

struct RuleCase {
    const char* name;
    Reader read;
    // Holds the type number and its fields only; the loop adds the word that follows.
    QByteArray body;
    QString label;
};

class TournamentRuleTexts : public ::testing::Test {
protected:
    // The number beside a key is how many values fill its label. The last one takes four: the
    // regular time, the level count, the time per level and the final table time.
    felt::test::ScopedKeyTexts texts{{"StartConditionTypeModel_Type_SIT_N_GO", 1},
                                     {"EndConditionTypeModel_Type_STANDARD", 0},
                                     {"EndConditionTypeModel_Type_NUM_PLAYERS", 1},
                                     {"EndConditionTypeModel_Type_PCT_OF_PLAYERS", 1},
                                     {"EndConditionTypeModel_Type_TIME_BASED", 1},
                                     {"BreaksTypeModel_Type_SET_TIME", 2},
                                     {"BreaksTypeModel_Type_EVERY_X_MINUTES", 2},
                                     {"ReentryTypeModel_Type_NOT_ALLOWED", 0},
                                     {"ReentryTypeModel_Type_TO_LEVEL", 2},
                                     {"ReentryTypeModel_Type_CERTAIN_TIME", 2},
                                     {"Type_KNOCKOUT", 1},
                                     {"Type_REGULAR_PLUS_FINAL_TABLE", 2},
                                     {"Type_PER_BLIND_LEVEL_PLUS_FINAL_TABLE", 3},
                                     {"Type_REGUGLR_PLUS_PER_BLIND_LEVEL_PLUS_FINAL_TABLE", 4}};
};

TEST_F(TournamentRuleTexts, EveryTypeOfEveryRuleReadsItsFieldsAndLabel)
{
    // The expected date is made from this value by a Utils helper, so no date text is written out
    // that would hold for one locale only.
    const double start = 1700000000000.0;
    // Units differ by rule: break length comes in seconds (300 is 5 mins), re-entry time in
    // minutes (90 is 1 hr 30 mins), time banks in milliseconds (30000 is 30 secs) and the knockout
    // amount in hundredths (250 is 2.5). A bare duration label keeps its leading space, while one
    // that fills a key has none. Types with an empty label are listed too, since the loop also
    // checks what they read.
    const QList<RuleCase> cases{
        {"sit-and-go start", reader<StartConditionTypeModel>(), WireBytes().i(0).i(9),
         keyText("StartConditionTypeModel_Type_SIT_N_GO", {"9"})},
        {"scheduled start", reader<StartConditionTypeModel>(), WireBytes().i(1).d(start),
         Utils::getLocaleDateString(start)},
        {"scheduled start, no date", reader<StartConditionTypeModel>(), WireBytes().i(1).d(0), ""},
        {"standard end reads a count it doesn't show", reader<EndConditionTypeModel>(), WireBytes().i(0).i(3),
         keyText("EndConditionTypeModel_Type_STANDARD")},
        {"end at players", reader<EndConditionTypeModel>(), WireBytes().i(1).i(3),
         keyText("EndConditionTypeModel_Type_NUM_PLAYERS", {"3"})},
        {"end at a percentage", reader<EndConditionTypeModel>(), WireBytes().i(2).d(12.5),
         keyText("EndConditionTypeModel_Type_PCT_OF_PLAYERS", {"12.5"})},
        {"end after minutes", reader<EndConditionTypeModel>(), WireBytes().i(3).i(120),
         keyText("EndConditionTypeModel_Type_TIME_BASED", {"120"})},
        {"no breaks", reader<BreaksTypeModel>(), WireBytes().i(0), "None"},
        {"breaks past the hour", reader<BreaksTypeModel>(), WireBytes().i(1).i(55).i(300),
         keyText("BreaksTypeModel_Type_SET_TIME", {"55", "5 mins"})},
        {"breaks every 55 minutes", reader<BreaksTypeModel>(), WireBytes().i(2).i(55).i(300),
         keyText("BreaksTypeModel_Type_EVERY_X_MINUTES", {"55", "5 mins"})},
        {"no re-entry", reader<ReentryTypeModel>(), WireBytes().i(0), keyText("ReentryTypeModel_Type_NOT_ALLOWED")},
        {"re-entry to a level", reader<ReentryTypeModel>(), WireBytes().i(1).i(2).i(6),
         keyText("ReentryTypeModel_Type_TO_LEVEL", {"2", "6"})},
        {"re-entry for 90 minutes", reader<ReentryTypeModel>(), WireBytes().i(2).i(1).i(90),
         keyText("ReentryTypeModel_Type_CERTAIN_TIME", {"1", "1 hr 30 mins"})},
        {"no rebuy", reader<RebuyAddonTypeModel>(), WireBytes().i(0), "None"},
        {"rebuy by buy-in", reader<RebuyAddonTypeModel>(), WireBytes().i(1), ""},
        {"rebuy by ticket", reader<RebuyAddonTypeModel>(), WireBytes().i(2), ""},
        {"rebuy by hands played", reader<RebuyAddonTypeModel>(), WireBytes().i(3), ""},
        {"no bounty", reader<BountyKnockoutTypeModel>(), WireBytes().i(0), "None"},
        {"knockout bounty is money", reader<BountyKnockoutTypeModel>(), WireBytes().i(1).d(250),
         keyText("Type_KNOCKOUT", {"2.5"})},
        {"fixed bounty", reader<BountyKnockoutTypeModel>(), WireBytes().i(2), ""},
        {"no time bank", reader<TimeBankTypeModel>(), WireBytes().i(0), "None"},
        {"regular time bank is the bare duration", reader<TimeBankTypeModel>(), WireBytes().i(1).d(30000), " 30 secs"},
        {"regular plus final table", reader<TimeBankTypeModel>(), WireBytes().i(2).d(30000).d(60000),
         keyText("Type_REGULAR_PLUS_FINAL_TABLE", {"30 secs", "1 min"})},
        {"per level plus final table", reader<TimeBankTypeModel>(), WireBytes().i(3).i(4).d(5000).d(60000),
         keyText("Type_PER_BLIND_LEVEL_PLUS_FINAL_TABLE", {"4", "5 secs", "1 min"})},
        {"regular, per level and final table", reader<TimeBankTypeModel>(),
         WireBytes().i(4).d(30000).i(4).d(5000).d(60000),
         keyText("Type_REGUGLR_PLUS_PER_BLIND_LEVEL_PLUS_FINAL_TABLE", {"30 secs", "4", "5 secs", "1 min"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A marker word goes behind the body. If a parser left a field unread, readInt() below
        // would return that field, and if it read too far, the marker would be used up. The
        // standard end, whose count 3 doesn't show in its label, can only be checked this way.
        WireReader r(WireBytes().raw(c.body).i(0x7E57).bytes());
        // This call does the parsing, so it has to run before the marker is read.
        EXPECT_EQ(c.read(r), c.label);
        EXPECT_EQ(r.readInt(), 0x7E57);
        EXPECT_TRUE(r.atEnd());
    }
}

TEST_F(TournamentRuleTexts, FieldsLandWhereTheirTypeSaysAndOthersKeepTheirStart)
{
    WireReader sng(WireBytes().i(0).i(9));
    const auto start = StartConditionTypeModel::parse(sng);
    EXPECT_EQ(start->players, 9);
    // A start date that was not sent stays NaN, which is unequal even to itself, so a plain
    // comparison could not check it.
    EXPECT_TRUE(std::isnan(start->startDateTime));

    // Type 3 sends the level count, the time per level and the final table time, in this order. It
    // has no regular time, hence the 0 expected for timeBankTimeMS.
    WireReader bank(WireBytes().i(3).i(4).d(5000).d(60000));
    const auto tb = TimeBankTypeModel::parse(bank);
    EXPECT_EQ(tb->everyXBlindRounds, 4);
    EXPECT_DOUBLE_EQ(tb->timePerBlindRoundMS, 5000);
    EXPECT_DOUBLE_EQ(tb->finalTimebankTimeMS, 60000);
    EXPECT_DOUBLE_EQ(tb->timeBankTimeMS, 0);

    WireReader knock(WireBytes().i(1).d(250));
    EXPECT_DOUBLE_EQ(BountyKnockoutTypeModel::parse(knock)->amount, 2.5);
}

TEST_F(TournamentRuleTexts, HugeMinuteCountsDoNotOverflow)
{
    WireReader r(WireBytes().i(2).i(1).i(0x7FFFFFFF));
    // In milliseconds this count comes to about 1.29e14, far past a 32-bit int but below 2^53, so
    // a double holds it exactly. The model therefore has to widen the count before it multiplies.
    const auto reentry = ReentryTypeModel::parse(r);
    EXPECT_EQ(reentry->lobbyGridLabel,
              keyText("ReentryTypeModel_Type_CERTAIN_TIME",
                      {"1", Utils::getStringFromMS(double(0x7FFFFFFF) * Utils::MINUTE).trimmed()}));
}

TEST_F(TournamentRuleTexts, UnknownTypesAndShortBodiesAreDecodeErrors)
{
    // Each number is the first one past the types its rule knows, such as 2 after the start types
    // 0 and 1; the last pair adds a number below zero.
    const QList<std::pair<Reader, qint32>> unknown{
        {reader<StartConditionTypeModel>(), 2}, {reader<EndConditionTypeModel>(), 4},
        {reader<BreaksTypeModel>(), 3},         {reader<ReentryTypeModel>(), 3},
        {reader<RebuyAddonTypeModel>(), 4},     {reader<BountyKnockoutTypeModel>(), 3},
        {reader<TimeBankTypeModel>(), 5},       {reader<TimeBankTypeModel>(), -1},
    };
    for (const auto& [read, type] : unknown) {
        // Zero fields follow the type, so a parser that let the number through would find bytes to
        // read rather than fail at once for lack of them.
        WireReader r(WireBytes().i(type).i(0).i(0).d(0).d(0));
        EXPECT_THROW(read(r), DecodeError) << type;
    }
    // Type 4 has the longest time bank body: 4 + 8 + 4 + 8 + 8 = 32 bytes. Cuts of 0 to 31 bytes
    // end before or inside the type or a field, so each has to throw; the full length is left out
    // because it parses.
    const QByteArray longest = WireBytes().i(4).d(30000).i(4).d(5000).d(60000);
    for (qsizetype n = 0; n < longest.size(); ++n) {
        WireReader r(longest.left(n));
        EXPECT_THROW(TimeBankTypeModel::parse(r), DecodeError) << n;
    }
}

} // namespace
