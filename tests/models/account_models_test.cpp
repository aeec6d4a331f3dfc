/*
 * Checks the models for store products, bonuses, cash-outs, shutdown notices and similar records
 * against bytes built by hand. Small builders write a record field by field in wire order, a
 * WireReader is put over the bytes, and the model's static parse turns them into an object whose
 * fields and display texts are compared. The first two tests run the same decoding and size checks
 * over several models, while the later ones look at single values, mainly scaling by 100, zero
 * dates and derived texts. CurrencyModel and HandHistoryModel are built directly and never touch a
 * reader.
 */
#include "models/AndroidConfig.h"
#include "models/AndroidProductModel.h"
#include "models/CurrencyModel.h"
#include "models/DailyBonusModel.h"
#include "models/HandHistoryModel.h"
#include "models/IOSConfig.h"
#include "models/IOSProductModel.h"
#include "models/LeaderboardPlayerModel.h"
#include "models/RubyCashoutHistoryModel.h"
#include "models/ScheduledShutdownModel.h"

#include "constants/GameConstants.h"
#include "wire/WireReader.h"
#include "support/RecordBytes.h"
#include "support/TestTexts.h"
#include "util/Utils.h"

#include <gtest/gtest.h>

using namespace felt;
using felt::test::RecordBytes;

namespace {

// A whole number of milliseconds this size fits a double exactly, so the tests can compare it with
// EXPECT_EQ instead of a tolerance.
const double MAY_2024 = 1714564800000.0; // some instant, ms since 1970

// Writes the scheduled flag, the start, a downtime of 90 minutes and a further 30 minutes. The
// last two are told apart only by their position, and the maintenance estimate is expected to be
// their sum.
RecordBytes shutdownBytes(double startsMS)
{
    return RecordBytes().flag(true).d(startsMS).d(90 * 60 * 1000.0).d(30 * 60 * 1000.0);
}

// Serves both the Android and the iOS product, which share one layout. Amount and price go through
// d() and not hundredths(), because store values travel unscaled.
RecordBytes productBytes()
{
    return RecordBytes().i(9).s("gold.pack.1").d(1000).d(4.99).s("Pack").s("Gold for tables");
}

// The three dates are the request, the approval and the denial, in that order. A 0 for approval or
// deny means that it has not happened, so cashoutBytes(0, 0) is a request still pending.
RecordBytes cashoutBytes(double approval, double deny)
{
    return RecordBytes().i(31).i(7).hundredths(250000).d(MAY_2024).d(approval).d(deny).s("Mia").s(
        "mia@example.org");
}

// One row of the shared decoding checks: a label for failure messages, a valid record and the
// parser that must read it.
struct Family {
    const char* name;
    QByteArray bytes;
    test::ParseFn parse;
};

// The lambdas drop the parsed object, since these checks care only about how many bytes are read
// and whether parse throws. A new model gets all three checks by adding a row here.
QList<Family> families()
{
    return {
        { "ScheduledShutdownModel", shutdownBytes(MAY_2024),
            [](WireReader& r) { ScheduledShutdownModel::parse(r); } },
        { "DailyBonusModel", RecordBytes().hundredths(50000).hundredths(1000).hundredths(0).hundredths(5),
            [](WireReader& r) { DailyBonusModel::parse(r); } },
        { "LeaderboardPlayerModel", RecordBytes().i(1).s("Ace").s("").hundredths(123456789),
            [](WireReader& r) { LeaderboardPlayerModel::parse(r); } },
        { "AndroidConfig", RecordBytes().s("a").s("b").s("c").s("key"),
            [](WireReader& r) { AndroidConfig::parse(r); } },
        { "IOSConfig", RecordBytes().s("a").s("b").s("c"), [](WireReader& r) { IOSConfig::parse(r); } },
        { "AndroidProductModel", productBytes(), [](WireReader& r) { AndroidProductModel::parse(r); } },
        { "IOSProductModel", productBytes(), [](WireReader& r) { IOSProductModel::parse(r); } },
        { "RubyCashoutHistoryModel", cashoutBytes(0, 0),
            [](WireReader& r) { RubyCashoutHistoryModel::parse(r); } },
    };
}

} // namespace

TEST(AccountModels, ReadExactlyTheirFieldsAndRejectShortOrHostileBodies)
{
    // The name goes along with each check because one loop covers all the models, and a failure
    // would otherwise not tell which record broke.
    for (const Family& f : families()) {
        test::expectReadsExactly(f.bytes, f.parse, f.name);
        test::expectEveryTruncationThrows(f.bytes, f.parse, f.name);
        test::expectHostileWordsAreSafe(f.bytes, f.parse, f.name);
    }
}

TEST(AccountModels, MinimumSizesMatchTheSmallestRecord)
{
    // Every text empty: the record takes exactly MIN_BYTES.
    EXPECT_EQ(LeaderboardPlayerModel::MIN_BYTES, RecordBytes().i(1).s("").s("").d(0).size());
    // The numbers may be anything, as only the texts change a record's length. Adding a field to
    // the parser means changing MIN_BYTES and this record together.
    EXPECT_EQ(AndroidProductModel::MIN_BYTES, RecordBytes().i(1).s("").d(0).d(0).s("").s("").size());
    EXPECT_EQ(
        RubyCashoutHistoryModel::MIN_BYTES, RecordBytes().i(1).i(1).d(0).d(0).d(0).d(0).s("").s("").size());
    // This record holds no text, so its smallest size is also its usual one, and the non-zero
    // durations in the builder do no harm.
    EXPECT_EQ(ScheduledShutdownModel::MIN_BYTES, shutdownBytes(0).size());
}

TEST(AccountModels, ScheduledShutdownTexts)
{
    WireReader r(shutdownBytes(MAY_2024));
    const auto m = ScheduledShutdownModel::parse(r);
    EXPECT_TRUE(m->isScheduled);
    EXPECT_EQ(m->scheduledShutdownMS, MAY_2024);
    EXPECT_EQ(m->estimatedDowntimeMS, 90 * 60 * 1000.0); // durations are not scaled
    // The expected text comes from the same helper the model should use, so the test does not
    // depend on the locale of the machine. The isEmpty check that follows rules out that both
    // sides are merely blank.
    EXPECT_EQ(m->shutdownStartsString, Utils::getLocaleDateString(MAY_2024));
    EXPECT_FALSE(m->shutdownStartsString.isEmpty());
    // The estimate covers both durations: 90 + 30 = 120 minutes. The downtime field above keeps
    // just the 90.
    EXPECT_EQ(m->maintenanceEstimateString, Utils::getStringFromMS(120 * 60 * 1000.0));

    // A start of 0 stands for no time set and must give an empty text, not a date in 1970.
    WireReader unset(shutdownBytes(0));
    EXPECT_TRUE(ScheduledShutdownModel::parse(unset)->shutdownStartsString.isEmpty());
}

TEST(AccountModels, MoneyIsInHundredthsButStoreGoldIsNot)
{
    // The builder takes numbers already in hundredths: 50000 becomes 500 chips and 5 becomes 0.05
    // rubies. The four amounts differ, so two swapped fields would show up.
    WireReader bonus(RecordBytes().hundredths(50000).hundredths(1000).hundredths(0).hundredths(5));
    const auto b = DailyBonusModel::parse(bonus);
    EXPECT_DOUBLE_EQ(b->chips, 500);
    EXPECT_DOUBLE_EQ(b->gold, 10);
    EXPECT_DOUBLE_EQ(b->emeralds, 0);
    EXPECT_DOUBLE_EQ(b->rubies, 0.05);

    WireReader android(productBytes());
    const auto a = AndroidProductModel::parse(android);
    EXPECT_EQ(a->id, 9);
    EXPECT_EQ(a->productID, QStringLiteral("gold.pack.1"));
    // If the amount were scaled like the money above, 1000 would arrive here as 10 and the price
    // as 0.0499.
    EXPECT_EQ(a->amount, 1000);
    EXPECT_EQ(a->costUSD, 4.99);
    EXPECT_EQ(a->productName, QStringLiteral("Pack"));
    EXPECT_EQ(a->productDesc, QStringLiteral("Gold for tables"));
    EXPECT_EQ(a->goldAmountString, QStringLiteral("1,000"));

    WireReader ios(productBytes());
    const auto i = IOSProductModel::parse(ios);
    EXPECT_EQ(i->amount, 1000);
    EXPECT_EQ(i->goldAmountString, QStringLiteral("1,000"));
}

TEST(AccountModels, LeaderboardRowFormatsChipsWithSeparators)
{
    // 123456789 hundredths is 1234567.89. The text keeps both decimals and puts a comma between
    // groups of three digits.
    WireReader r(RecordBytes().i(3).s("Ace").s("https://cdn.example.org/a.png").hundredths(123456789));
    const auto m = LeaderboardPlayerModel::parse(r);
    EXPECT_EQ(m->rank, 3);
    EXPECT_EQ(m->nickname, QStringLiteral("Ace"));
    EXPECT_EQ(m->avatar, QStringLiteral("https://cdn.example.org/a.png"));
    EXPECT_DOUBLE_EQ(m->chips, 1234567.89);
    EXPECT_EQ(m->chipsString, QStringLiteral("1,234,567.89"));
}

TEST(AccountModels, StoreConfigurationsReadInOrder)
{
    // All four fields are texts, so a parser reading them in the wrong order would still succeed.
    // Different values for each make such a swap visible.
    WireReader a(RecordBytes().s("h1").s("dk").s("h2").s("pub"));
    const auto ac = AndroidConfig::parse(a);
    EXPECT_EQ(ac->RH1, QStringLiteral("h1"));
    EXPECT_EQ(ac->dravikKey, QStringLiteral("dk"));
    EXPECT_EQ(ac->RH2, QStringLiteral("h2"));
    EXPECT_EQ(ac->googleAppKey, QStringLiteral("pub"));

    WireReader i(RecordBytes().s("h1").s("dk").s("h2"));
    // RH2 is the last of three texts. Finding "h2" there with the reader at its end shows that no
    // fourth text, like the Android key, is expected.
    const auto ic = IOSConfig::parse(i);
    EXPECT_EQ(ic->RH2, QStringLiteral("h2"));
    EXPECT_TRUE(i.atEnd());
}

TEST(AccountModels, RubyCashoutState)
{
    test::TestTexts texts({ { "Denied", "Denied" }, { "Approved", "Approved" }, { "Pending", "Pending" } });
    const double approved = MAY_2024 + 1000;
    const double denied = MAY_2024 + 2000;
    // Each case gives the two dates and what follows from them. The state date is the date of the
    // deciding step: the request date while pending, otherwise the approval or the denial date.
    // Actions are allowed only in the pending case.
    struct Case {
        double approval, deny;
        bool isDenied, isApproved, isPending, actionsAllowed;
        const char* state;
        double stateDate;
    } cases[] = {
        { 0, 0, false, false, true, true, "Pending", MAY_2024 },
        { approved, 0, false, true, false, false, "Approved", approved },
        { 0, denied, true, false, false, false, "Denied", denied },
        { approved, denied, true, false, false, false, "Denied", denied }, // both set: denied
    };
    for (const Case& c : cases) {
        WireReader r(cashoutBytes(c.approval, c.deny));
        const auto m = RubyCashoutHistoryModel::parse(r);
        SCOPED_TRACE(c.state);
        EXPECT_EQ(m->id, 31);
        EXPECT_EQ(m->playerID, 7);
        // 250000 hundredths on the wire.
        EXPECT_DOUBLE_EQ(m->amount, 2500);
        EXPECT_EQ(m->nickname, QStringLiteral("Mia"));
        EXPECT_EQ(m->contactInfo, QStringLiteral("mia@example.org"));
        EXPECT_EQ(m->isDenied, c.isDenied);
        EXPECT_EQ(m->isApproved, c.isApproved);
        EXPECT_EQ(m->isPending, c.isPending);
        EXPECT_EQ(m->actionsAllowed, c.actionsAllowed);
        EXPECT_EQ(m->state, QString::fromLatin1(c.state));
        EXPECT_EQ(m->stateDate, Utils::getLocaleDateString(c.stateDate));
        // With an approval of 0 this line and the next together require that the date helper
        // itself returns an empty text for 0.
        EXPECT_EQ(m->approvalDateString, Utils::getLocaleDateString(c.approval));
        EXPECT_EQ(m->approvalDateString.isEmpty(), c.approval == 0);
        EXPECT_EQ(m->denyDateString.isEmpty(), c.deny == 0);
    }
}

TEST(AccountModels, HandHistoryItemJoinsThePresentCards)
{
    // The third and fourth card are optional, and the expected text is the codes joined without a
    // separator. For example As, Kd and 7c give "AsKd7c".
    struct Case {
        std::optional<QString> card3, card4;
        const char* cards;
    } cases[] = {
        { std::nullopt, std::nullopt, "AsKd" }, { QStringLiteral("7c"), QStringLiteral("2h"), "AsKd7c2h" },
        { QStringLiteral("7c"), std::nullopt, "AsKd7c" },
        { std::nullopt, QStringLiteral("2h"), "AsKd" }, // no fourth card without a third
    };
    for (const Case& c : cases) {
        // Most arguments are plain numbers, so their order matters: the table id is the fourth
        // one, 12. The finish lies 60000 ms, one minute, after the start.
        const HandHistoryModel m(5, 1, -1, 12, QStringLiteral("text"), MAY_2024, MAY_2024 + 60000,
            QStringLiteral("As"), QStringLiteral("Kd"), c.card3, c.card4);
        EXPECT_EQ(m.playerCardsString, QString::fromLatin1(c.cards));
        EXPECT_EQ(m.dateStartedString, Utils::getSmallerDateString(MAY_2024));
        EXPECT_EQ(m.dateFinishedString, Utils::getSmallerDateString(MAY_2024 + 60000));
        EXPECT_EQ(m.tableID, 12);
    }
}

TEST(AccountModels, CurrencyNameComesFromItsId)
{
    // The name is looked up by the key CURRENCY_GOLD and differs from it, so a result of "Gold"
    // proves that the lookup took place.
    test::TestTexts texts({ { "CURRENCY_GOLD", "Gold" } });
    CurrencyModel fresh;
    EXPECT_EQ(fresh.currencyID, 0);
    EXPECT_TRUE(fresh.currencyName.isEmpty());

    CurrencyModel m;
    // Setting the id is not enough for a caller: doText() has to run afterwards to fill in the
    // name. A new object has id 0 and no name.
    m.currencyID = GameConstants::GOLD;
    m.doText();
    EXPECT_EQ(m.currencyName, QStringLiteral("Gold"));
}
