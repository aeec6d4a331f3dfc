// The cashier's rules that need no screen: who is shown which cashier and member
// tool, the cash-out amount checks, and what the request, find-player and
// cash-out rows draw.
#include "privateRoom/RecordWire.h"

#include "Loc.h"
#include "privateRoom/CashierRules.h"
#include "privateRoom/PRCashoutHistoryModel.h"
#include "privateRoom/PrivateRoomInviteModel.h"
#include "privateRoom/PrivateRoomViewPlayerModel.h"
#include "privateRoom/RoomRights.h"

#include <gtest/gtest.h>

using namespace felt;
using felt::test::Wire;

namespace {

// Builds a request as the server would send it and parses it back. The times are milliseconds,
// with 0 for something that has not happened, and the amounts are hundredths, so 2550 shows as
// 25.50.
std::shared_ptr<PRCashoutHistoryModel> request(double approval, double deny, double hostEdit, double amountHundredths,
    double fromHundredths = 0, double toHundredths = 0, double requested = 1.7e12)
{
    // The order of these writes is the record's layout and differs from the order of the
    // parameters. Neighbouring doubles that change places would still parse, only with the wrong
    // meaning.
    WireReader r(Wire().i(5).i(400).i(30).d(amountHundredths).d(requested).d(approval).d(deny).s(QStringLiteral("sam"))
                     .d(hostEdit).d(fromHundredths).d(toHundredths));
    return PRCashoutHistoryModel::parse(r);
}

// Both amounts are in hundredths. The role is passed on as a raw number, so a value that is no
// role can be tested too.
std::shared_ptr<PrivateRoomViewPlayerModelWithBanned> member(qint32 role, double totalAdded, double amount, bool banned)
{
    WireReader r(Wire().i(2).i(30).i(400).d(totalAdded).d(amount).s(QStringLiteral("Maya")).i(role).b(banned));
    return PrivateRoomViewPlayerModelWithBanned::parse(r);
}

} // namespace

TEST(RoomRights, CashierAndMemberTools)
{
    // Rights follow the role alone: types 2 and 3 give the same answers. A sub-host has all but
    // paying for players, and an unknown role gets nothing.
    const struct {
        int role, type;
        bool find, settle, payFor, joinRequests;
    } rows[] = {
        // host 0, player 1, sub-host 2; 7 and -1 are no role.
        { 0, 2, true, true, true, true },
        { 2, 2, true, true, false, true },
        { 1, 2, false, false, false, false },
        { 0, 3, true, true, true, true },
        { 2, 3, true, true, false, true },
        { 1, 3, false, false, false, false },
        { 7, 2, false, false, false, false },
        { -1, 3, false, false, false, false },
    };
    for (const auto& r : rows) {
        // Names the role and type in every failure below, as the checks themselves show only true
        // or false.
        SCOPED_TRACE(testing::Message() << "role " << r.role << " room type " << r.type);
        const RoomRights x = RoomRights::of(r.role, r.type);
        EXPECT_EQ(x.canFindMembers, r.find);
        EXPECT_EQ(x.canSettleCashouts, r.settle);
        EXPECT_EQ(x.canPayForPlayers, r.payFor);
        EXPECT_EQ(x.canAnswerJoinRequests, r.joinRequests);
        // The finder's role toggle stays the host's alone.
        EXPECT_EQ(x.canToggleSubHost, r.role == 0);
    }
}

TEST(CashierRules, CashoutAmountChecksInOrder)
{
    // The field's own prompt text. An amount field that still holds it counts as not filled in.
    const QString prompt = QStringLiteral("Amount");
    const QString required = Loc("AmountFieldRequired");
    const QString aboveZero = Loc("AmountGreaterThan0");
    const QString overMax = LocArg("PRCashout_OverMax", { QStringLiteral("12.5") });
    // The checks run in this order: filled in, above zero, within the maximum. Text that is not
    // wholly a number, such as "50abc", fails the second check instead of being read as 50, while
    // spaces around a number are ignored.
    const struct {
        const char* text;
        double available;
        QString error;
        qint64 hundredths;
    } rows[] = {
        { "", 12.5, required, 0 },
        { "Amount", 12.5, required, 0 },
        { "0", 12.5, aboveZero, 0 },
        { "0.00", 12.5, aboveZero, 0 },
        { "-3", 12.5, aboveZero, 0 },
        { ".", 12.5, aboveZero, 0 },
        { "1 2", 12.5, aboveZero, 0 },
        { "nan", 12.5, aboveZero, 0 },
        { "50abc", 12.5, aboveZero, 0 },
        { "0.01", 12.5, QString(), 1 },
        { " 12.5 ", 12.5, QString(), 1250 },
        { "12.51", 12.5, overMax, 1251 },
        { "13", 12.5, overMax, 1300 },
        // Compared in whole hundredths, not as floats.
        { "0.3", 0.1 + 0.2, QString(), 30 },
        { "1", 0, LocArg("PRCashout_OverMax", { QStringLiteral("0") }), 100 },
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        // 0.1 + 0.2 is slightly more than 0.3 as a double; rounded to hundredths both are 30, so
        // cashing out the full balance passes.
        const auto c = CashierRules::checkCashoutAmount(QString::fromLatin1(r.text), prompt, r.available);
        EXPECT_EQ(c.errorText, r.error);
        // The hundredths matter only for an accepted amount; for a refused one the error text
        // alone is compared.
        if (r.error.isEmpty()) {
            EXPECT_EQ(c.hundredths, r.hundredths);
        }
    }
    EXPECT_EQ(CashierRules::plainNumber(1250.5), "1250.5");
    // Written out in full, with neither an exponent nor grouping commas.
    EXPECT_EQ(CashierRules::plainNumber(1e7), "10000000");
    EXPECT_EQ(CashierRules::plainNumber(0), "0");
}

TEST(CashierRules, CashoutRowsShowTheStateBadge)
{
    const double t = 1.7e12;
    // Denied outranks approved, approved outranks edited, and pending is what remains. The second
    // row is approved although its edit came later, so rank decides and not the newest time. The
    // edited row turns 100000 and 150000 hundredths into 1,000 and 1,500.
    const struct {
        const char* name;
        std::shared_ptr<PRCashoutHistoryModel> r;
        QString text;
        const char* color;
    } rows[] = {
        { "denied and approved", request(t, t + 1, 0, 2550), Loc("DENIED"), "#d50000" },
        { "approved and edited", request(t, 0, t + 2, 2550), Loc("APPROVED"), "#2eb463" },
        { "edited only", request(0, 0, t + 3, 2550, 100000, 150000),
            LocArg("HostEditfrom", { QStringLiteral("1,000"), QStringLiteral("1,500") }), "#ffc400" },
        { "no date", request(0, 0, 0, 2550), Loc("PENDING"), "#2419b2" },
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const QVariantMap row = CashierRules::cashoutRow(r.r.get());
        EXPECT_EQ(row.value("state").toString(), r.text);
        EXPECT_EQ(row.value("stateColor").toString(), QString::fromLatin1(r.color));
        EXPECT_EQ(row.value("nickname").toString(), "sam");
        EXPECT_EQ(row.value("amount").toString(), "25.50");
    }
    EXPECT_EQ(CashierRules::cashoutRow(request(0, 0, 0, 1250).get()).value("amount").toString(), "12.50");
    // Zero is drawn as a bare 0, without the two decimals that 12.50 gets.
    EXPECT_EQ(CashierRules::cashoutRow(request(0, 0, 0, 0).get()).value("amount").toString(), "0");
    // A request time of 0 has no date text.
    EXPECT_EQ(CashierRules::cashoutRow(request(0, 0, 0, 100, 0, 0, 0).get()).value("requestDate").toString(), "");
    EXPECT_FALSE(CashierRules::cashoutRow(request(0, 0, 0, 100).get()).value("requestDate").toString().isEmpty());
    // Cleared, every text is empty.
    const QVariantMap cleared = CashierRules::cashoutRow(nullptr);
    for (const char* key : { "requestDate", "nickname", "amount", "state" })
        EXPECT_EQ(cleared.value(key).toString(), "") << key;
    // With no record there is nothing to approve or deny, so the actions are off too.
    EXPECT_FALSE(cleared.value("actionsAllowed").toBool());
}

TEST(CashierRules, FindPlayerAndJoinRequestRows)
{
    // 1234567 hundredths become 12,345.67, with grouping, and role 2 is drawn as the sub-host's
    // name.
    const QVariantMap banned = CashierRules::findPlayerRow(member(2, 1234567, 1250, true).get());
    EXPECT_EQ(banned.value("role").toString(), Loc("ROOM_ROLE_SUB_HOST"));
    EXPECT_EQ(banned.value("nickname").toString(), "Maya");
    EXPECT_EQ(banned.value("totalAdded").toString(), "12,345.67");
    EXPECT_EQ(banned.value("amount").toString(), "12.50");
    EXPECT_EQ(banned.value("banned").toString(), Loc("true"));
    EXPECT_EQ(banned.value("nicknameColor").toString(), "#d50000");
    EXPECT_EQ(banned.value("bannedColor").toString(), "#d50000");
    // The next record a reused row gets sets every field anew.
    const QVariantMap free = CashierRules::findPlayerRow(member(7, 0, 0, false).get());
    // Equal key sets mean that no value of the banned member can linger in a row that is used
    // again.
    EXPECT_EQ(free.keys(), banned.keys());
    // Role 7 has no name, so the text stays empty.
    EXPECT_EQ(free.value("role").toString(), "");
    EXPECT_EQ(free.value("banned").toString(), "");
    EXPECT_EQ(free.value("nicknameColor").toString(), "#eeeeee");
    EXPECT_EQ(free.value("bannedColor").toString(), "#eeeeee");
    EXPECT_EQ(free.value("amount").toString(), "0");
    const QVariantMap cleared = CashierRules::findPlayerRow(nullptr);
    EXPECT_EQ(cleared.value("nickname").toString(), "");
    // Unlike the cash-out row, which clears its amount to an empty text, a cleared member row
    // shows 0 for both amounts.
    EXPECT_EQ(cleared.value("totalAdded").toString(), "0");
    EXPECT_EQ(cleared.value("amount").toString(), "0");

    PrivateRoomInviteFromSearchModel req;
    req.id = 123456;
    req.playerID = 1000001;
    // The nickname passes through with its markup characters unchanged; no escaping takes place in
    // the row.
    req.nickname = QStringLiteral("<b>Jo</b>");
    const QVariantMap row = CashierRules::joinRequestRow(&req);
    EXPECT_EQ(row.value("inviteID").toString(), "123456");
    // Ids are drawn as plain digits, without the grouping that amounts get.
    EXPECT_EQ(row.value("playerID").toString(), "1000001");
    EXPECT_EQ(row.value("nickname").toString(), "<b>Jo</b>");
    for (const char* key : { "inviteID", "playerID", "nickname" })
        EXPECT_EQ(CashierRules::joinRequestRow(nullptr).value(key).toString(), "") << key;
}
