/*
 * Turns report records into rows of ready text, with a colour or a marker where a column needs
 * one. Each row builder passes its labels to plain, which gives every label an empty colour, and
 * then overwrites the colour of a net or transfer amount by column index. The order of the texts
 * is therefore the column order, and moving a column means changing that index too. The last three
 * functions make single texts and build no row.
 */
#include "privateRoom/ReportRows.h"

#include "Loc.h"
#include "constants/BriselConstants.h"
#include "models/TourneyDetailResultsModel.h"
#include "privateRoom/PlayerFundsTransferModel.h"
#include "privateRoom/PlayerStatsModel.h"
#include "privateRoom/PointsPerPlacementModel.h"
#include "privateRoom/PrivateRoomHostPayForPlayerGold.h"
#include "privateRoom/PrivateRoomReportingModel.h"
#include "privateRoom/RakeDetailPlayerModel.h"
#include "privateRoom/RingGamePlayLogModel.h"
#include "util/Utils.h"

namespace felt::ReportRows {

namespace {

// The mask drops anything above the low 24 bits and the padding keeps six digits: 0xFF00AB0C
// becomes "#00AB0C".
QString hex(quint32 rgb) { return QStringLiteral("#%1").arg(rgb & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper(); }
QString money(double amount) { return Utils::formatChipsFIXED(amount, true); }
QString num(qint64 n) { return QString::number(n); }

ReportRow plain(QStringList texts)
{
    ReportRow r;
    // Sized before texts is moved from, since its size can't be relied on afterwards. One colour
    // per label is what makes the indexed writes below valid.
    r.colors = QStringList(texts.size(), QString());
    r.texts = std::move(texts);
    return r;
}

} // namespace

// Both comparisons are strict, so zero, and NaN as well, falls through to the neutral grey.
QString signColor(double amount)
{
    if (amount < 0)
        return hex(BriselConstants::RED);
    if (amount > 0)
        return hex(BriselConstants::GREEN);
    return hex(0xEEEEEE);
}

ReportRow bbj(const BBJListModel& m) { return plain({ num(m.id), m.name, m.amountString, m.winnersString }); }

ReportRow tourney(const TourneyListModel& m)
{
    ReportRow r = plain({ num(m.id), m.tournamentStateString, m.name, m.tournamentTypeString, m.gameStructureString });
    r.marked = m.isRanked;
    return r;
}

ReportRow ringGame(const RingGameListModel& m) { return plain({ m.gameTypeString, num(m.numHandsPlayed) }); }

ReportRow rake(const RakeDayLogModel& m) { return plain({ m.gameTypeString, m.tournamentTypeString, money(m.rake) }); }

ReportRow goldLog(const PrivateRoomHostPayForPlayerGoldLogModel& m) { return plain({ m.nickname, money(m.amount) }); }

ReportRow member(const PlayerStatsModel& m)
{
    ReportRow r = plain({ m.nickname, money(m.chipsTotal), m.netString() });
    // Index 2 is the net text, the third label above. The colour comes from the number, not from
    // its formatted text.
    r.colors[2] = signColor(m.net);
    return r;
}

ReportRow session(const RingGamePlayLogModel& m)
{
    ReportRow r = plain({ m.gameTypeString, num(m.numHandsPlayed), m.dateStartedString, m.sessionLengthString, m.netString });
    // Index 4 is netString, the fifth label.
    r.colors[4] = signColor(m.net);
    return r;
}

ReportRow entry(const PlayerTourneyEntryPlacementModel& m)
{
    return plain({ num(m.tournamentID), m.name, m.tournamentTypeString, m.gameStructureString, num(m.placement),
        m.prizesWonString });
}

ReportRow transfer(const PlayerFundsTransferModel& m)
{
    ReportRow r = plain({ m.dateAddeddString, m.transferTypeString, money(m.amount) });
    r.colors[2] = signColor(m.amount);
    return r;
}

ReportRow placement(const TourneyEntryPrizeWon& m) { return plain({ num(m.placement), m.nickname, m.prizesWonString }); }

ReportRow points(const PointsPerPlacementModel& m) { return plain({ num(m.placement), num(m.points) }); }

QString prizePoolString(double prizePool, double guaranteedPrizePool)
{
    // Only a guarantee of exactly 0 leaves the brackets out. With a pool of 500 and a guarantee of
    // 1000 both amounts are shown; the pool is not raised to the guarantee.
    if (guaranteedPrizePool == 0)
        return money(prizePool);
    return money(prizePool) + QStringLiteral(" (") + money(guaranteedPrizePool) + QLatin1Char(' ')
        + Loc(QStringLiteral("Guaranteed")) + QLatin1Char(')');
}

QString entrantsEntriesString(int entrants, int entries)
{
    // 40 entrants with 40 entries show just 40; with 55 entries both numbers go into the localized
    // text, entrants first.
    if (entries == entrants)
        return num(entrants);
    return LocArg(QStringLiteral("entrantsEntriesString"), { num(entrants), num(entries) });
}

// The dates are in milliseconds: 1000 to 61000 formats a run of 60000. Testing !(x > 0) instead of
// x <= 0 also turns a NaN date into an empty text.
QString runTimeString(double dateCreated, double dateEnded)
{
    // A missing date would make a run time of decades.
    if (!(dateCreated > 0) || !(dateEnded > 0) || dateEnded < dateCreated)
        return {};
    return Utils::getStringFromMS(dateEnded - dateCreated);
}

} // namespace felt::ReportRows
