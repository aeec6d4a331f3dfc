/*
 * Holds back list changes so that views hear of them at most once per frame, and supplies the
 * helpers that typed lists use to announce them. schedule() marks work as waiting and arms a
 * single-shot timer; flush(), run by that timer or called directly when the list must be current,
 * passes the work to the subclass's applyPending(). Views register callbacks telling which rows
 * they show, and shownRows() turns the answers into sorted, bounded places. The remaining helpers
 * choose which rows can stay put in a re-sort and group changed rows into few dataChanged signals.
 */
#include "controllers/LobbyListModel.h"

#include <algorithm>
#include <utility>

Q_LOGGING_CATEGORY(lcLobbyRows, "felt.lobby.rows", QtWarningMsg)

namespace felt {

LobbyListModel::LobbyListModel(QObject* parent)
    : QAbstractListModel(parent)
{
    m_frame.setSingleShot(true);
    connect(&m_frame, &QTimer::timeout, this, &LobbyListModel::flush);
}

void LobbyListModel::flush()
{
    m_frame.stop();
    if (!m_pending)
        return;
    // Cleared before applyPending(), so a change scheduled while views are being told arms a new
    // frame instead of being lost.
    m_pending = false;
    m_sinceFlush.start();
    applyPending();
}

void LobbyListModel::schedule()
{
    m_pending = true;
    // A running timer is left alone: restarting it on each change would let a steady stream
    // postpone the announcement for ever.
    if (m_frame.isActive())
        return;
    // A flush 5 ms ago gives a wait of 11 ms; one 40 ms ago, or none yet, gives 0, which fires on
    // the next pass of the event loop.
    const qint64 since = m_sinceFlush.isValid() ? m_sinceFlush.elapsed() : FRAME_MS;
    m_frame.start(int(std::max<qint64>(0, FRAME_MS - since)));
}

void LobbyListModel::watchShownRows(const QObject* view, ShownRows shownRows)
{
    unwatchShownRows(view);
    if (view && shownRows)
        m_shownBy.emplace_back(view, std::move(shownRows));
}

void LobbyListModel::unwatchShownRows(const QObject* view)
{
    // Entries whose view was destroyed have a null QPointer and are swept out here too.
    m_shownBy.erase(std::remove_if(m_shownBy.begin(), m_shownBy.end(),
                        [view](const auto& watch) { return !watch.first || watch.first == view; }),
        m_shownBy.end());
}

std::vector<LobbyListModel::Shown> LobbyListModel::shownRows() const
{
    std::vector<Shown> shown;
    const int n = count();
    const auto watching = m_shownBy; // a view asked may lay itself out
    for (const auto& [view, shownRows] : watching) {
        if (!view)
            continue;
        const Shown s = shownRows();
        // With 10 rows, a view at row 7 that claims 20 is cut to 3, and one that claims 0 counts
        // as 1.
        if (s.first >= 0 && s.first < n)
            shown.push_back({s.first, std::clamp(s.rows, 1, n - s.first)});
    }
    std::sort(shown.begin(), shown.end(), [](const Shown& a, const Shown& b) { return a.first < b.first; });
    shown.erase(std::unique(shown.begin(), shown.end(), [](const Shown& a, const Shown& b) { return a.first == b.first; }),
        shown.end());
    return shown;
}

std::vector<int> LobbyListModel::firstRows(const std::vector<Shown>& shown)
{
    std::vector<int> rows;
    rows.reserve(shown.size());
    for (const Shown& s : shown)
        rows.push_back(s.first);
    return rows;
}

void LobbyListModel::noteDropped(int dropped) const
{
    if (dropped <= 0 || m_droppedNoted)
        return;
    m_droppedNoted = true;
    qCWarning(lcLobbyRows).noquote()
        << QStringLiteral("lobby list full (%1 rows of a server, %2 in all): its new rows are dropped from now on")
               .arg(MAX_ROWS_PER_SERVER)
               .arg(MAX_ROWS);
}

QHash<int, QByteArray> LobbyListModel::makeRoles(const QList<QByteArray>& names)
{
    QHash<int, QByteArray> roles;
    // Name i gets role Qt::UserRole + 1 + i, which LobbyRowList::data() reverses to find the
    // field, so both must change together.
    for (qsizetype i = 0; i < names.size(); ++i)
        roles.insert(Qt::UserRole + 1 + int(i), names[i]);
    return roles;
}

std::vector<bool> LobbyListModel::longestIncreasing(const std::vector<int>& order)
{
    const int n = int(order.size());
    std::vector<int> tailValue; // smallest tail value of a run of each length
    std::vector<int> tailAt;    // position of that tail
    std::vector<int> prev(n, -1);
    for (int i = 0; i < n; ++i) {
        // lower_bound makes runs strictly increasing: an equal value replaces a tail instead of
        // extending the run.
        const auto it = std::lower_bound(tailValue.begin(), tailValue.end(), order[i]);
        const int len = int(it - tailValue.begin());
        if (len > 0)
            prev[i] = tailAt[len - 1];
        if (it == tailValue.end()) {
            tailValue.push_back(order[i]);
            tailAt.push_back(i);
        } else {
            *it = order[i];
            tailAt[len] = i;
        }
    }
    std::vector<bool> keep(n, false);
    // The tails alone needn't form a run, so it is walked back through prev. For {1, 2, 0} the
    // tails end as {0, 2}, but the walk keeps positions 0 and 1.
    for (int i = tailAt.empty() ? -1 : tailAt.back(); i >= 0; i = prev[i])
        keep[i] = true;
    return keep;
}

void LobbyListModel::announceDataChanged(const std::vector<int>& rowsIn)
{
    if (rowsIn.empty())
        return;
    // The changed rows in order, as runs of neighbours [first, last]. Many rows (a
    // whole push) are marked in a mask over their span rather than sorted.
    std::vector<std::pair<int, int>> runs;
    if (rowsIn.size() <= 32) {
        std::vector<int> rows = rowsIn;
        std::sort(rows.begin(), rows.end());
        for (int r : rows) {
            // Also absorbs duplicates: 5, 3, 4, 4, 9 becomes [3, 5] and [9, 9].
            if (!runs.empty() && r <= runs.back().second + 1)
                runs.back().second = r;
            else
                runs.emplace_back(r, r);
        }
    } else {
        const auto [lo, hi] = std::minmax_element(rowsIn.begin(), rowsIn.end());
        const int first = *lo;
        std::vector<char> changed(size_t(*hi - first) + 1, 0);
        for (int r : rowsIn)
            changed[size_t(r - first)] = 1;
        for (size_t i = 0; i < changed.size(); ++i) {
            if (!changed[i])
                continue;
            const int r = first + int(i);
            if (!runs.empty() && runs.back().second == r - 1)
                runs.back().second = r;
            else
                runs.emplace_back(r, r);
        }
    }
    // Too many runs become one span.
    if (runs.size() > size_t(MAX_PRECISE_STEPS)) {
        // The span also covers unchanged rows between the runs; views merely read those again.
        emit dataChanged(index(runs.front().first), index(runs.back().second));
        return;
    }
    for (const auto& [first, last] : runs)
        emit dataChanged(index(first), index(last));
}

} // namespace felt
