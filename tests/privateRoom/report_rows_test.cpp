// What the room reports show of their records: money texts, the colour of a
// net amount's sign, the cashier kinds, and the tournament and run-time texts.
#include "privateRoom/ReportRows.h"

#include "Loc.h"
#include "models/TourneyDetailResultsModel.h"
#include "privateRoom/PlayerFundsTransferModel.h"
#include "privateRoom/PlayerStatsModel.h"
#include "privateRoom/PointsPerPlacementModel.h"
#include "privateRoom/PrivateRoomHostPayForPlayerGold.h"
#include "privateRoom/PrivateRoomReportingModel.h"
#include "privateRoom/RakeDetailPlayerModel.h"
#include "privateRoom/RecordWire.h"
#include "privateRoom/RingGamePlayLogModel.h"
#include "util/Utils.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace felt;
using felt::test::Wire;

namespace {
// The expected colours are written out here and not taken from ReportRows, so a changed colour
// there fails these tests.
const QString kNeutral = QStringLiteral("#EEEEEE");
const QString kRed = QStringLiteral("#D50000");
const QString kGreen = QStringLiteral("#2EB463");
} // namespace

// Thousands are grouped, and decimals are shown as two digits or not at all: 2500.5 gives
// "2,500.50" and 20 gives "20". Negative zero must show neither a minus sign nor the red colour.
TEST(ReportRows, MoneyTextsAndSignColours)
{
    struct Case {
        double amount;
        const char* text;
        QString color;
    } cases[] = {
        { 2500.5, "2,500.50", kGreen },
        { 20, "20", kGreen },
        { 0, "0", kNeutral },
        { -0.0, "0", kNeutral },
        { -1234.5, "-1,234.50", kRed },
        { -1000000, "-1,000,000", kRed },
        { 0.01, "0.01", kGreen },
        // Nothing to compare: neither colour of a sign.
        { std::nan(""), nullptr, kNeutral },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReportRows::signColor(c.amount), c.color) << c.amount;
        // The NaN case has no expected text, so only its colour is checked.
        if (!c.text)
            continue;
        RakeDayLogModel rake;
        rake.gameTypeString = QStringLiteral("No Limit Holdem");
        rake.rake = c.amount;
        const ReportRow r = ReportRows::rake(rake);
        EXPECT_EQ(r.texts, QStringList({ QStringLiteral("No Limit Holdem"), QString(), QString::fromLatin1(c.text) }));

        // The cashier row colours the amount as it shows it.
        PlayerFundsTransferModel t;
        t.amount = c.amount;
        const ReportRow tr = ReportRows::transfer(t);
        // The amount is the third column, and its colour sits at the same index in the colour
        // list. An empty colour string, as for column 0, means that the cell has no colour of its
        // own.
        EXPECT_EQ(tr.texts.at(2), QString::fromLatin1(c.text));
        EXPECT_EQ(tr.colors.at(2), c.color);
        EXPECT_EQ(tr.colors.at(0), QString());
    }
}

TEST(ReportRows, MemberAndSessionNetsFromTheWire)
{
    // Added 200, withdrawn 50, available 60 + on tables 40 = total 100: net -50.
    struct Case {
        double added, withdrawn, available, table;
        const char* total;
        const char* net;
        QString color;
    } cases[] = {
        { 200, 50, 60, 40, "100", "-50", kRed },
        { 100, 0, 100, 0, "100", "0", kNeutral },
        { 1000, 1500.25, 0, 0, "0", "500.25", kGreen },
        { 0, 1234567, 0, 0, "0", "1,234,567", kGreen },
    };
    for (const Case& c : cases) {
        PlayerStatsModel m;
        m.nickname = QStringLiteral("ann");
        m.chipAdded = c.added;
        m.chipsWithdrawn = c.withdrawn;
        m.chipsAvailable = c.available;
        m.chipsTable = c.table;
        m.chipsTotal = c.available + c.table;
        // The net is worked out here from the case's numbers: 1500.25 withdrawn + 0 total - 1000
        // added = 500.25. A member who took out more than was added therefore shows a green,
        // positive net.
        m.net = c.withdrawn + m.chipsTotal - c.added;
        const ReportRow r = ReportRows::member(m);
        EXPECT_EQ(r.texts, QStringList({ QStringLiteral("ann"), QString::fromLatin1(c.total), QString::fromLatin1(c.net) }));
        EXPECT_EQ(r.colors.at(2), c.color) << c.net;
        // Only the net is coloured by its sign; the total beside it is not.
        EXPECT_EQ(r.colors.at(1), QString());
    }

    // A ring session read from the wire: brought 150, left with 100.
    RingGamePlayLogModel s;
    s.gameTypeString = QStringLiteral("NLH");
    s.numHandsPlayed = 42;
    s.dateStartedString = QStringLiteral("d");
    // Half a second is too short for any unit, so the text is empty, and so is the fourth column
    // expected below.
    s.sessionLengthString = Utils::getStringFromMS(500);
    s.net = -50;
    s.netString = QStringLiteral("-50");
    const ReportRow r = ReportRows::session(s);
    EXPECT_EQ(r.texts, QStringList({ QStringLiteral("NLH"), QStringLiteral("42"), QStringLiteral("d"), QString(), QStringLiteral("-50") }));
    EXPECT_EQ(r.colors.at(4), kRed);
}

// The wire amount carries no sign; the transfer type supplies it. Types 1 and 2 turn it negative,
// so 1050 with type 2 becomes "-10.50", while type 0 and the unknown type 7 leave it positive. A
// sub-host ID other than -1 changes the kind text of an add or a delete, and the FROM and TO texts
// each take the name from their own side.
TEST(ReportRows, CashierTransfersBySignKindAndSubHost)
{
    // Read from the wire, so the record's sign and kind rules are the ones shown.
    struct Case {
        qint32 type;
        qint32 subHost;
        qint32 subHostTo;
        double hundredths;
        const char* amount;
        QString color;
        QString kind;
    } cases[] = {
        { 0, -1, -1, 250000, "2,500", kGreen, Loc(QStringLiteral("HostToPlayerTransferType_ADD")) },
        { 1, -1, -1, 250000, "-2,500", kRed, Loc(QStringLiteral("HostToPlayerTransferType_CASHOUT_APPROVED")) },
        { 2, -1, -1, 1050, "-10.50", kRed, Loc(QStringLiteral("HostToPlayerTransferType_DELETE")) },
        { 0, 9, -1, 100, "1", kGreen, LocArg(QStringLiteral("HostToPlayerTransferType_SH_Transfer_FROM"), { QStringLiteral("sue") }) },
        // An approved cash-out with a sub-host: no kind text, still negative.
        { 1, 9, -1, 100, "-1", kRed, QString() },
        { 2, -1, 8, 100, "-1", kRed, LocArg(QStringLiteral("HostToPlayerTransferType_SH_Transfer_TO"), { QStringLiteral("tom") }) },
        { 7, -1, -1, 100, "1", kGreen, QString() },
        { 0, -1, -1, 0, "0", kNeutral, Loc(QStringLiteral("HostToPlayerTransferType_ADD")) },
    };
    // Both sub-host names are sent in every case, even when their IDs are -1. The plain ADD text
    // in the first case shows that the ID, not the name, decides whether a sub-host is mentioned.
    for (const Case& c : cases) {
        WireReader in(Wire().i(1).i(55).i(57).d(c.hundredths).d(0).i(c.type).i(c.subHost).s(QStringLiteral("sue"))
                          .i(c.subHostTo).s(QStringLiteral("tom")));
        const auto m = PlayerFundsTransferModel::parse(in);
        const ReportRow r = ReportRows::transfer(*m);
        EXPECT_EQ(r.texts.at(0), QString()) << "time 0 has no date";
        EXPECT_EQ(r.texts.at(1), c.kind) << c.type;
        EXPECT_EQ(r.texts.at(2), QString::fromLatin1(c.amount)) << c.type;
        EXPECT_EQ(r.colors.at(2), c.color) << c.type;
    }
}

TEST(ReportRows, SummaryRowsKeepTheRecordTextsAndMarkRankedTournaments)
{
    // A jackpot without winners already holds a localized "None" in its record, and the row passes
    // that text on unchanged.
    BBJListModel none;
    none.id = 12;
    none.name = QStringLiteral("Friday");
    none.amountString = QStringLiteral("1,000");
    none.winnersString = Loc(QStringLiteral("None"));
    EXPECT_EQ(ReportRows::bbj(none).texts,
              QStringList({ QStringLiteral("12"), QStringLiteral("Friday"), QStringLiteral("1,000"), Loc(QStringLiteral("None")) }));

    TourneyListModel t;
    t.id = 301;
    t.name = QStringLiteral("Sunday");
    t.tournamentStateString = QStringLiteral("COMPLETED");
    t.tournamentTypeString = QStringLiteral("SNG");
    t.gameStructureString = QStringLiteral("NLH");
    // The same record is tested before and after isRanked is set, so the mark can only come from
    // that flag.
    EXPECT_FALSE(ReportRows::tourney(t).marked);
    t.isRanked = true;
    const ReportRow r = ReportRows::tourney(t);
    EXPECT_TRUE(r.marked);
    // The state comes before the name in the columns. The lists are compared whole, so a change of
    // column order fails here.
    EXPECT_EQ(r.texts, QStringList({ QStringLiteral("301"), QStringLiteral("COMPLETED"), QStringLiteral("Sunday"),
                                     QStringLiteral("SNG"), QStringLiteral("NLH") }));

    RingGameListModel g;
    g.gameTypeString = QStringLiteral("Pot Limit Omaha");
    g.numHandsPlayed = 1200;
    // Hand counts are shown without a thousands separator, unlike the money texts: 1200 stays
    // "1200".
    EXPECT_EQ(ReportRows::ringGame(g).texts, QStringList({ QStringLiteral("Pot Limit Omaha"), QStringLiteral("1200") }));

    PrivateRoomHostPayForPlayerGoldLogModel gold;
    gold.nickname = QStringLiteral("bob");
    // The gold amount goes in as a number and comes out in the same money format as the other
    // reports.
    gold.amount = 1234.5;
    EXPECT_EQ(ReportRows::goldLog(gold).texts, QStringList({ QStringLiteral("bob"), QStringLiteral("1,234.50") }));

    // Placements are plain numbers, no ordinal endings.
    TourneyEntryPrizeWon e;
    e.placement = 2;
    e.nickname = QStringLiteral("cat");
    // No prize text was set on the entry, and the third column is still present, just empty.
    EXPECT_EQ(ReportRows::placement(e).texts, QStringList({ QStringLiteral("2"), QStringLiteral("cat"), QString() }));
    PointsPerPlacementModel p;
    p.placement = 1;
    p.points = -3;
    EXPECT_EQ(ReportRows::points(p).texts, QStringList({ QStringLiteral("1"), QStringLiteral("-3") }));
}

TEST(ReportRows, PrizePoolEntrantsAndRunTime)
{
    // The guarantee appears in brackets only when it is not 0. It is added to the text and does
    // not raise the pool shown, which stays at 1,500.
    EXPECT_EQ(ReportRows::prizePoolString(1500, 0), QStringLiteral("1,500"));
    EXPECT_EQ(ReportRows::prizePoolString(1500, 1000),
              QStringLiteral("1,500 (1,000 ") + Loc(QStringLiteral("Guaranteed")) + QStringLiteral(")"));
    EXPECT_EQ(ReportRows::prizePoolString(0, 0), QStringLiteral("0"));

    // Equal counts collapse to a single number; the two-part text is used once entries exceed
    // entrants, as with 10 and 14.
    EXPECT_EQ(ReportRows::entrantsEntriesString(10, 10), QStringLiteral("10"));
    EXPECT_EQ(ReportRows::entrantsEntriesString(10, 14),
              LocArg(QStringLiteral("entrantsEntriesString"), { QStringLiteral("10"), QStringLiteral("14") }));

    // Any nonzero start would do, because the texts depend on the difference between the two
    // times.
    const double created = 1.7e12;
    struct Case {
        double created, ended;
        QString text;
    } cases[] = {
        { created, created + Utils::DAY + 2 * Utils::HOUR + 5 * Utils::SECOND,
          QStringLiteral("1 ") + Loc(QStringLiteral("day")) + QStringLiteral(" 2 ") + Loc(QStringLiteral("hrs"))
              + QStringLiteral(" 5 ") + Loc(QStringLiteral("secs")) },
        { created, created + 3 * Utils::HOUR, QStringLiteral(" 3 ") + Loc(QStringLiteral("hrs")) },
        { created, 0, QString() },
        { created, created - 1000, QString() },
        // No created date: not a run time of decades.
        { 0, created, QString() },
        { created, created + 999, QString() },
    };
    // The difference is split into units, and units with a count of 0 are left out: one day, two
    // hours and five seconds show no minutes. Hours carry a leading space even when no day comes
    // before them, hence " 3 ". An end of 0, an end before the start, or less than a full second
    // gives an empty text.
    for (const Case& c : cases)
        EXPECT_EQ(ReportRows::runTimeString(c.created, c.ended), c.text) << c.created << " " << c.ended;
}
