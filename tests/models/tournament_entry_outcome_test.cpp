/*
 * Checks the texts produced when a player registers for, leaves or re-enters a tournament, for
 * success and for refusal. A success record starts with an option type and a row id, and a refusal
 * record starts with a reason code that may lead into such an option. Case tables run each record
 * through its parser, compare the text with keyText and check that the reader has reached the end.
 * An unknown code or option type gives a null text without throwing, while missing bytes or a
 * negative league pot raise DecodeError.
 */
#include "models/EntranceRegisterFailureTypeModel.h"
#include "models/EntranceRegisterSuccessTypeModel.h"
#include "models/EntranceUnregisterFailureTypeModel.h"
#include "models/EntranceUnregisterSuccessTypeModel.h"
#include "models/ReentryFailureTypeModel.h"
#include "models/ReentrySuccessTypeModel.h"
#include "wire/WireReader.h"
#include "support/RecordFixtures.h"

#include <gtest/gtest.h>

#include <functional>

using namespace felt;
using felt::test::keyText;
using felt::test::WireBytes;

namespace {

class EntryOutcomeTexts : public ::testing::Test {
protected:
    // The number beside each key equals the count of arguments the cases pass to keyText. The
    // FailType_ keys are shared between operations: the full and multiple-address texts serve
    // registration and re-entry, and the not-joined text serves unregistration and re-entry.
    // Changing one of them therefore affects more than one test.
    felt::test::ScopedKeyTexts texts{
        {"EntranceRegisterSuccessTypeModel_Type_BUYIN_FEE", 0},
        {"EntranceRegisterSuccessTypeModel_Type_BUYIN_FEE_Multiple", 3},
        {"EntranceRegisterSuccessTypeModel_Type_FREEROLL", 0},
        {"EntranceRegisterSuccessTypeModel_Type_FREEROLL_Multiple", 3},
        {"EntranceRegisterSuccessTypeModel_Type_SATELLITE", 1},
        {"EntranceRegisterSuccessTypeModel_Type_SATELLITE_Multiple", 4},
        {"EntranceUnregisterSuccessTypeModel_Type_BUYIN_FEE", 3},
        {"EntranceUnregisterSuccessTypeModel_Type_BUYIN_FEE_multiEntry", 6},
        {"EntranceUnregisterSuccessTypeModel_Type_FREEROLL", 0},
        {"EntranceUnregisterSuccessTypeModel_Type_FREEROLL_multiEntry", 3},
        {"EntranceUnregisterSuccessTypeModel_Type_SATELLITE", 1},
        {"EntranceUnregisterSuccessTypeModel_Type_SATELLITE_multiEntry", 4},
        {"ReentrySuccessTypeModel_Type_BUYIN_FEE", 3},
        {"ReentrySuccessTypeModel_Type_FREEROLL", 0},
        {"ReentrySuccessTypeModel_Type_SATELLITE", 1},
        {"FailType_REGISTERING_STATE_OVER", 0},
        {"FailType_TOURNEY_FULL", 0},
        {"FailType_NUM_ENTRIES", 0},
        {"FailType_NUM_ENTRIES_NUM_ENTRIES", 2},
        {"FailType_MULTIPLE_IPS", 0},
        {"FailType_ENTRANCE_TYPE_FAIL", 0},
        {"FailType_ENTRANCE_TYPE_FAIL____Type_BUYIN_FEE", 2},
        {"FailType_ENTRANCE_TYPE_FAIL____Type_BUYIN_FEE_LEAGUE_POT", 3},
        {"FailType_ENTRANCE_TYPE_FAIL____Type_SATELLITE", 0},
        {"FailType_UNREGISTERING_NOT_ALLOWED", 0},
        {"FailType_UNREGISTERING_PERIOD_EXPIRED", 0},
        {"FailType_PLAYER_NOT_JOINED", 0},
        {"FailType_RUNNING_REENTRY_OPEN_STATE_OVER", 0},
        {"FailType_REENTRIES_USED_UP", 0},
        {"FailType_TOURNAMENT_IS_OVER", 0},
        {"FailType_NOT_BUSTED_OUT", 0},
    };
};

// Option bodies after the type and row ids.
QByteArray buyin(double buyIn, double fee, double leaguePot, qint32 currency = 1)
{
    // The order is currency, buy-in, fee, gold, room type, room id, league pot. The pot is the
    // third parameter but the last field written, so cutting bytes from the end damages the pot
    // first. Gold is fixed at 0, since the cases pass gold to the parser separately.
    return WireBytes().i(currency).m(buyIn).m(fee).m(0).i(2).i(5).m(leaguePot);
}
// Ticket id, gold, room type and room id. The last int is the room id, which no message shows.
QByteArray satellite(qint32 ticket) { return WireBytes().i(ticket).m(0).i(2).i(5); }
QByteArray freeroll() { return WireBytes().m(0).i(2).i(5); }

// One row for the three success tests. multi and gold are not part of the record: the registration
// and unregistration parsers take them as arguments, and the re-entry parser takes neither.
struct SuccessCase {
    const char* name;
    QByteArray option; // type id, row id, body
    bool multi;
    double gold;
    QString message; // null: no message
};

TEST_F(EntryOutcomeTexts, RegistrationSuccessPerOptionTypeAndEntryMode)
{
    // Only the multi-entry texts carry the entry numbers. The satellite texts also need the ticket
    // id, which goes last when there are several arguments. The single satellite case passes 4
    // gold and expects the same text as without it, so gold leaves that message alone.
    const QList<SuccessCase> cases{
        {"buy-in", WireBytes().i(0).i(8).raw(buyin(10, 1, 0)), false, 0,
         keyText("EntranceRegisterSuccessTypeModel_Type_BUYIN_FEE")},
        {"buy-in, multi-entry", WireBytes().i(0).i(8).raw(buyin(10, 1, 0)), true, 0,
         keyText("EntranceRegisterSuccessTypeModel_Type_BUYIN_FEE_Multiple", {"2", "3", "5"})},
        {"freeroll", WireBytes().i(4).i(8).raw(freeroll()), false, 0,
         keyText("EntranceRegisterSuccessTypeModel_Type_FREEROLL")},
        {"freeroll, multi-entry", WireBytes().i(4).i(8).raw(freeroll()), true, 0,
         keyText("EntranceRegisterSuccessTypeModel_Type_FREEROLL_Multiple", {"2", "3", "5"})},
        {"satellite", WireBytes().i(1).i(8).raw(satellite(7)), false, 4,
         keyText("EntranceRegisterSuccessTypeModel_Type_SATELLITE", {"7"})},
        {"satellite, multi-entry", WireBytes().i(1).i(8).raw(satellite(7)), true, 0,
         keyText("EntranceRegisterSuccessTypeModel_Type_SATELLITE_Multiple", {"2", "3", "5", "7"})},
        {"type 3: no body, no message", WireBytes().i(3).i(8), true, 0, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WireReader r(c.option);
        // The numbers go in as 3, 2, 5 but appear in the text as "2", "3", "5", so the first two
        // change places. They differ from one another so that a mix-up shows.
        const auto m = EntranceRegisterSuccessTypeModel::parseSuccessMessage(r, 3, 2, 5, c.multi, c.gold);
        EXPECT_EQ(m->successMessage, c.message);
        // Checked for type 3 as well, so the row id must be kept even when there is no body and no
        // message.
        EXPECT_EQ(m->entranceTypeRowID, 8);
        EXPECT_TRUE(r.atEnd());
    }
}

TEST_F(EntryOutcomeTexts, UnregistrationSuccessShowsTheRefundAndGold)
{
    // The refund is buy-in plus fee plus league pot: 10 + 1 + 2 = 13. Added as doubles, 0.1 + 0.2
    // gives 0.30000000000000004, while in hundredths 10 + 20 = 30 gives "0.3". The gold text is an
    // argument of its own, empty when the gold is 0. In multi-entry mode the three entry numbers
    // come before the refund.
    const QList<SuccessCase> cases{
        {"buy-in refund adds pot and fee", WireBytes().i(0).i(8).raw(buyin(10, 1, 2)), false, 0,
         keyText("EntranceUnregisterSuccessTypeModel_Type_BUYIN_FEE", {"13", "GoldCoins", ""})},
        {"buy-in with gold back", WireBytes().i(0).i(8).raw(buyin(10, 1, 2)), false, 5,
         keyText("EntranceUnregisterSuccessTypeModel_Type_BUYIN_FEE", {"13", "GoldCoins", "+5 Gold"})},
        {"refund sums in hundredths", WireBytes().i(0).i(8).raw(buyin(0.1, 0.2, 0, 0)), false, 0,
         keyText("EntranceUnregisterSuccessTypeModel_Type_BUYIN_FEE", {"0.3", "Chips", ""})},
        {"buy-in, multi-entry", WireBytes().i(0).i(8).raw(buyin(10, 1, 0)), true, 0.5,
         keyText("EntranceUnregisterSuccessTypeModel_Type_BUYIN_FEE_multiEntry",
                 {"2", "3", "0", "11", "GoldCoins", "+0.5 Gold"})},
        {"freeroll", WireBytes().i(4).i(8).raw(freeroll()), false, 0,
         keyText("EntranceUnregisterSuccessTypeModel_Type_FREEROLL")},
        {"freeroll, multi-entry", WireBytes().i(4).i(8).raw(freeroll()), true, 0,
         keyText("EntranceUnregisterSuccessTypeModel_Type_FREEROLL_multiEntry", {"2", "3", "0"})},
        {"satellite", WireBytes().i(1).i(8).raw(satellite(7)), false, 0,
         keyText("EntranceUnregisterSuccessTypeModel_Type_SATELLITE", {"7"})},
        {"satellite, multi-entry", WireBytes().i(1).i(8).raw(satellite(7)), true, 0,
         keyText("EntranceUnregisterSuccessTypeModel_Type_SATELLITE_multiEntry", {"2", "3", "0", "7"})},
        {"type 3", WireBytes().i(3).i(8), false, 0, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WireReader r(c.option);
        // The 0 passed here must appear as "0" in the multi-entry texts, not as an empty argument.
        const auto m = EntranceUnregisterSuccessTypeModel::parse(r, 3, 2, 0, c.multi, c.gold);
        EXPECT_EQ(m->successMessage, c.message);
        EXPECT_TRUE(r.atEnd());
    }
}

TEST_F(EntryOutcomeTexts, ReentrySuccessHasOneFormPerOptionType)
{
    // The buy-in record has a league pot of 2, but the text shows just buy-in, fee and currency.
    // The pot must still be read, or the reader would not be at its end.
    const QList<SuccessCase> cases{
        {"buy-in", WireBytes().i(0).i(8).raw(buyin(10, 1, 2)), false, 0,
         keyText("ReentrySuccessTypeModel_Type_BUYIN_FEE", {"10", "1", "GoldCoins"})},
        {"freeroll", WireBytes().i(4).i(8).raw(freeroll()), false, 0, keyText("ReentrySuccessTypeModel_Type_FREEROLL")},
        {"satellite", WireBytes().i(1).i(8).raw(satellite(7)), false, 0,
         keyText("ReentrySuccessTypeModel_Type_SATELLITE", {"7"})},
        {"type 3", WireBytes().i(3).i(8), false, 0, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WireReader r(c.option);
        // This parser takes the reader alone, so the multi and gold columns of the table have no
        // effect here.
        EXPECT_EQ(ReentrySuccessTypeModel::parseSuccessMessage(r)->successMessage, c.message);
        EXPECT_TRUE(r.atEnd());
    }
}

// One refusal record and its expected text. A null message marks a reason that is read in full but
// has nothing to show.
struct FailureCase {
    const char* name;
    QByteArray body; // from the reason code on
    QString message;
};

using FailureReader = std::function<QString(WireReader&)>;

// Runs one table against any of the three refusal parsers. The parsers return different record
// types, so the caller passes a function that gives back just the text. That text is returned by
// value because the parsed record may be gone once the function returns.
void expectFailures(const FailureReader& read, const QList<FailureCase>& cases)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WireReader r(c.body);
        EXPECT_EQ(read(r), c.message);
        // Also holds for refusals without a text: their extra fields must be consumed too.
        EXPECT_TRUE(r.atEnd());
    }
}

TEST_F(EntryOutcomeTexts, RegistrationRefusals)
{
    // Code 3 is followed by two entry numbers. 1 of 1 gives the plain text, 3 of 3 and 2 of 4 give
    // the text with numbers, and 4 of 2, where the first exceeds the second, gives none. Code 5 is
    // followed by an option: buy-in and ticket refusals carry the full body, while a freeroll
    // stops after its type and row id.
    expectFailures([](WireReader& r) { return EntranceRegisterFailureTypeModel::parseFailureMessage(r)->failureMessage; },
                   {
                       {"state over", WireBytes().i(0), keyText("FailType_REGISTERING_STATE_OVER")},
                       {"full", WireBytes().i(1), keyText("FailType_TOURNEY_FULL")},
                       {"constraint", WireBytes().i(2), QString()},
                       {"entries 1 of 1", WireBytes().i(3).i(1).i(1), keyText("FailType_NUM_ENTRIES")},
                       {"entries 3 of 3", WireBytes().i(3).i(3).i(3),
                        keyText("FailType_NUM_ENTRIES_NUM_ENTRIES", {"3", "3"})},
                       {"entries 2 of 4", WireBytes().i(3).i(2).i(4),
                        keyText("FailType_NUM_ENTRIES_NUM_ENTRIES", {"2", "4"})},
                       {"entries 4 of 2", WireBytes().i(3).i(4).i(2), QString()},
                       {"multiple addresses", WireBytes().i(4), keyText("FailType_MULTIPLE_IPS")},
                       {"buy-in refused", WireBytes().i(5).i(0).i(8).raw(buyin(10, 1, 0)),
                        keyText("FailType_ENTRANCE_TYPE_FAIL____Type_BUYIN_FEE", {"10", "1"})},
                       {"buy-in with pot refused", WireBytes().i(5).i(0).i(8).raw(buyin(10, 1, 0.5)),
                        keyText("FailType_ENTRANCE_TYPE_FAIL____Type_BUYIN_FEE_LEAGUE_POT", {"10", "0.5", "1"})},
                       {"ticket refused", WireBytes().i(5).i(1).i(8).raw(satellite(7)),
                        keyText("FailType_ENTRANCE_TYPE_FAIL____Type_SATELLITE")},
                       {"freeroll refused: ids only", WireBytes().i(5).i(4).i(8), QString()},
                   });
}

TEST_F(EntryOutcomeTexts, ANegativeLeaguePotIsNoRefusalToShow)
{
    // A pot is never below zero: the refusal that names one is dropped, never
    // shown with "-1" or as if it had no pot.
    WireReader registration(WireBytes().i(5).i(0).i(8).raw(buyin(10, 1, -1)));
    // The record is complete, so the exception comes from the value of the pot and not from
    // missing bytes.
    EXPECT_THROW(EntranceRegisterFailureTypeModel::parseFailureMessage(registration), DecodeError);
    // The same option under code 4, which is the re-entry number for an entrance refusal.
    // Registration uses 5.
    WireReader reentry(WireBytes().i(4).i(0).i(8).raw(buyin(10, 1, -1)));
    EXPECT_THROW(ReentryFailureTypeModel::parseFailureMessage(reentry), DecodeError);
}

TEST_F(EntryOutcomeTexts, UnregistrationRefusalsReadOnlyTheCode)
{
    // Here the entrance refusal, code 3, has no option after it, unlike code 5 in registration and
    // code 4 in re-entry. Trying to read one would run past the end of the record.
    expectFailures([](WireReader& r) { return EntranceUnregisterFailureTypeModel::parseFailureMessage(r)->failureMessage; },
                   {
                       {"state over", WireBytes().i(0), keyText("FailType_REGISTERING_STATE_OVER")},
                       {"not allowed", WireBytes().i(1), keyText("FailType_UNREGISTERING_NOT_ALLOWED")},
                       {"period expired", WireBytes().i(2), keyText("FailType_UNREGISTERING_PERIOD_EXPIRED")},
                       {"entrance", WireBytes().i(3), keyText("FailType_ENTRANCE_TYPE_FAIL")},
                       {"not joined", WireBytes().i(4), keyText("FailType_PLAYER_NOT_JOINED")},
                   });
}

TEST_F(EntryOutcomeTexts, ReentryRefusals)
{
    // The codes are numbered separately for each operation. 3 means multiple addresses here but an
    // entry limit in registration, so a code must not be carried from one parser to another.
    expectFailures([](WireReader& r) { return ReentryFailureTypeModel::parseFailureMessage(r)->failureMessage; },
                   {
                       {"state over", WireBytes().i(0), keyText("FailType_RUNNING_REENTRY_OPEN_STATE_OVER")},
                       {"full", WireBytes().i(1), keyText("FailType_TOURNEY_FULL")},
                       {"constraint", WireBytes().i(2), QString()},
                       {"multiple addresses", WireBytes().i(3), keyText("FailType_MULTIPLE_IPS")},
                       {"buy-in refused", WireBytes().i(4).i(0).i(8).raw(buyin(10, 1, 0)),
                        keyText("FailType_ENTRANCE_TYPE_FAIL____Type_BUYIN_FEE", {"10", "1"})},
                       {"buy-in with pot refused", WireBytes().i(4).i(0).i(8).raw(buyin(10, 1, 0.5)),
                        keyText("FailType_ENTRANCE_TYPE_FAIL____Type_BUYIN_FEE_LEAGUE_POT", {"10", "0.5", "1"})},
                       {"ticket refused", WireBytes().i(4).i(1).i(8).raw(satellite(7)),
                        keyText("FailType_ENTRANCE_TYPE_FAIL____Type_SATELLITE")},
                       {"used up", WireBytes().i(5), keyText("FailType_REENTRIES_USED_UP")},
                       {"over", WireBytes().i(6), keyText("FailType_TOURNAMENT_IS_OVER")},
                       {"not busted", WireBytes().i(7), keyText("FailType_NOT_BUSTED_OUT")},
                       {"not joined shares the unregistration text", WireBytes().i(8),
                        keyText("FailType_PLAYER_NOT_JOINED")},
                   });
}

// The outcome ends its message, so an unknown code or option type reads nothing more
// and leaves the text unset; the record still comes back for the decoder to raise.
TEST_F(EntryOutcomeTexts, UnknownCodesAndTypesReadNothingMoreAndSetNoText)
{
    // Some rows have a bad reason code and nothing else. Others have a valid entrance code, or no
    // code at all in the success parsers, followed by an unknown option type and a row id. In
    // those rows the row id must still be read, or the end check below fails.
    const QList<std::pair<FailureReader, QByteArray>> unknown{
        {[](WireReader& r) { return EntranceRegisterFailureTypeModel::parseFailureMessage(r)->failureMessage; },
         WireBytes().i(6)},
        {[](WireReader& r) { return EntranceRegisterFailureTypeModel::parseFailureMessage(r)->failureMessage; },
         WireBytes().i(-1)},
        {[](WireReader& r) { return EntranceRegisterFailureTypeModel::parseFailureMessage(r)->failureMessage; },
         WireBytes().i(5).i(2).i(8)},
        {[](WireReader& r) { return EntranceUnregisterFailureTypeModel::parseFailureMessage(r)->failureMessage; },
         WireBytes().i(5)},
        {[](WireReader& r) { return ReentryFailureTypeModel::parseFailureMessage(r)->failureMessage; },
         WireBytes().i(9)},
        {[](WireReader& r) { return ReentryFailureTypeModel::parseFailureMessage(r)->failureMessage; },
         WireBytes().i(4).i(7).i(8)},
        {[](WireReader& r) { return EntranceRegisterSuccessTypeModel::parseSuccessMessage(r, 1, 1, 1, false, 0)->successMessage; },
         WireBytes().i(2).i(8)},
        {[](WireReader& r) { return EntranceUnregisterSuccessTypeModel::parse(r, 1, 1, 1, true, 0)->successMessage; },
         WireBytes().i(5).i(8)},
        {[](WireReader& r) { return ReentrySuccessTypeModel::parseSuccessMessage(r)->successMessage; },
         WireBytes().i(99).i(8)},
    };
    for (qsizetype k = 0; k < unknown.size(); ++k) {
        WireReader r(unknown[k].second);
        // Starts as a non-null text, so the null check below proves that the parser's result was
        // really assigned.
        QString text = QStringLiteral("not read");
        // The text is declared outside the macro because it is needed after it. The index is
        // printed on failure, since these rows have no names.
        EXPECT_NO_THROW(text = unknown[k].first(r)) << k;
        // isNull is needed because QString's == treats null and empty texts as equal, so a
        // comparison could not show that the text was left unset.
        EXPECT_TRUE(text.isNull()) << k;
        EXPECT_TRUE(r.atEnd()) << k;
    }
}

TEST_F(EntryOutcomeTexts, ShortBodiesAreDecodeErrors)
{
    // Each row ends too early: the second entry number is missing, the pot lacks one byte, the
    // freeroll's room id lacks two, the satellite's room id is gone, and the last record is empty.
    // The room id never shows in a text, so these rows prove that fields without a visible use are
    // still read and checked.
    const QList<std::pair<FailureReader, QByteArray>> bad{
        {[](WireReader& r) { return EntranceRegisterFailureTypeModel::parseFailureMessage(r)->failureMessage; },
         WireBytes().i(3).i(1)},
        {[](WireReader& r) { return ReentryFailureTypeModel::parseFailureMessage(r)->failureMessage; },
         WireBytes().i(4).i(0).i(8).raw(buyin(10, 1, 0).chopped(1))},
        {[](WireReader& r) { return EntranceUnregisterSuccessTypeModel::parse(r, 1, 1, 1, false, 0)->successMessage; },
         WireBytes().i(4).i(8).raw(freeroll().chopped(2))},
        {[](WireReader& r) { return ReentrySuccessTypeModel::parseSuccessMessage(r)->successMessage; },
         WireBytes().i(1).i(8).raw(satellite(7).chopped(4))},
        {[](WireReader& r) { return ReentrySuccessTypeModel::parseSuccessMessage(r)->successMessage; }, QByteArray()},
    };
    for (qsizetype k = 0; k < bad.size(); ++k) {
        WireReader r(bad[k].second);
        // A record that merely came back without a text would fail here. Running out of bytes must
        // throw, unlike an unknown code.
        EXPECT_THROW(bad[k].first(r), DecodeError) << k;
    }
}

} // namespace
