/*
 * Turns a room's summary into display rows and keeps the tournament and jackpot records behind
 * them. fill() replaces everything at once and then emits changed(). tourneyAt() and bbjAt() lead
 * from a tapped row back to its record.
 */
#include "view/privateRoom/reporting/RoomReportLists.h"

#include "privateRoom/PrivateRoomReportingModel.h"
#include "privateRoom/ReportRows.h"

namespace felt {

RoomReportLists::RoomReportLists(QObject* parent)
    : QObject(parent)
{
}

namespace {
// Null records are skipped in the rows and in kept alike, so the indexes stay equal: from A, null,
// C come rows A, C and kept A, C, and row 1 finds C.
template <class T, class F>
QList<ReportRow> rowsOf(const QList<std::shared_ptr<T>>& records, F make, QList<std::shared_ptr<T>>* kept = nullptr)
{
    QList<ReportRow> rows;
    rows.reserve(records.size());
    if (kept)
        kept->clear();
    for (const auto& r : records) {
        if (!r)
            continue;
        rows.append(make(*r));
        if (kept)
            kept->append(r);
    }
    return rows;
}
} // namespace

void RoomReportLists::fill(const PrivateRoomReportingModel* model)
{
    // An empty summary stands in for a missing one, so lists, flags and totals are all overwritten
    // and nothing of an earlier room summary stays behind.
    static const PrivateRoomReportingModel none;
    const PrivateRoomReportingModel& m = model ? *model : none;
    m_ring.reset(rowsOf(m.ringGameStats, ReportRows::ringGame));
    m_tourneys.reset(rowsOf(m.tourneyStats, ReportRows::tourney, &m_tourneyRecords));
    m_bbjs.reset(rowsOf(m.bbjs, ReportRows::bbj, &m_bbjRecords));
    // Counted from the refilled models, so these lines must follow the resets.
    m_noRing = m_ring.count() == 0;
    m_noTourneys = m_tourneys.count() == 0;
    m_noBbjs = m_bbjs.count() == 0;
    m_players = m.players;
    m_chipsAdded = m.chipsAddedString;
    m_chipsRemaining = m.chipsRemainingString;
    m_rakeEarned = m.rakeEarnedString;
    emit changed();
}

std::shared_ptr<TourneyListModel> RoomReportLists::tourneyAt(int row) const
{
    return row >= 0 && row < m_tourneyRecords.size() ? m_tourneyRecords.at(row) : nullptr;
}

std::shared_ptr<BBJListModel> RoomReportLists::bbjAt(int row) const
{
    return row >= 0 && row < m_bbjRecords.size() ? m_bbjRecords.at(row) : nullptr;
}

} // namespace felt
