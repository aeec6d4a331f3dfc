/*
 * Holds display rows for a list view and limits what has to be drawn again. A whole new list comes
 * in either as ready rows or as a row count with a maker, in which case a row stays empty until a
 * read fills it. Later edits only note the row index in a shared list of changes and start a
 * zero-length timer, whose timeout announces them together. Inserting and removing are announced
 * at once, so the noted indexes must stay true to the rows as these shift.
 */
#include "view/tournament/running/TourneyRowsModel.h"

#include <algorithm>

namespace felt {

TourneyRowsModel::TourneyRowsModel(QStringList roles, QObject* parent)
    : InPlaceListModel(parent)
    , m_roles(std::move(roles))
{
    m_flush.setSingleShot(true);
    m_flush.setInterval(0);
    connect(&m_flush, &QTimer::timeout, this, &TourneyRowsModel::flushChanges);
}

void TourneyRowsModel::flushChanges()
{
    m_flush.stop();
    if (m_changed.empty())
        return;
    // The list is taken over before any signal goes out, so a slot that replaces a row while
    // handling dataChanged adds to a fresh list and not to the one being walked.
    std::vector<int> rows;
    rows.swap(m_changed);
    // Runs need ascending rows without repeats: changes noted as 7, 3, 4, 3 become 3, 4, 7 and are
    // announced as 3 to 4 and 7 to 7.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // Runs of neighbours; many runs become one span, which a view reads only where it shows.
    constexpr size_t MAX_RUNS = 64;
    std::vector<std::pair<int, int>> runs;
    for (int r : rows) {
        if (!runs.empty() && runs.back().second + 1 == r)
            runs.back().second = r;
        else
            runs.emplace_back(r, r);
    }
    // With 65 lone rows 0, 2, up to 128, one signal covers 0 to 128 in place of 65 signals.
    if (runs.size() > MAX_RUNS) {
        emit dataChanged(index(runs.front().first), index(runs.back().second));
        return;
    }
    for (const auto& [first, last] : runs)
        emit dataChanged(index(first), index(last));
}

int TourneyRowsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

// Callers check the range first. The made row is stored in the mutable list, so the maker runs
// once per row until that row is emptied again.
const TourneyRowsModel::Row& TourneyRowsModel::rowAt(int row) const
{
    Row& r = m_rows[row];
    if (r.isEmpty() && m_make)
        r = m_make(row);
    return r;
}

QVariant TourneyRowsModel::data(const QModelIndex& index, int role) const
{
    const int r = index.row();
    // Role numbers start at Qt::UserRole, in the order of m_roles; built-in roles such as
    // Qt::DisplayRole lie below it, give a negative column and get an empty value.
    const int c = role - Qt::UserRole;
    if (!index.isValid() || r < 0 || r >= m_rows.size() || c < 0)
        return {};
    return rowAt(r).value(c);
}

QHash<int, QByteArray> TourneyRowsModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int i = 0; i < m_roles.size(); ++i)
        names.insert(Qt::UserRole + i, m_roles[i].toUtf8());
    return names;
}

QVariant TourneyRowsModel::value(int row, const QString& role) const
{
    const int c = int(m_roles.indexOf(role));
    if (row < 0 || row >= m_rows.size() || c < 0)
        return {};
    return rowAt(row).value(c);
}

// The old length is read before the fill changes it, and countChanged goes out only when the two
// lengths differ. A timer still running from earlier changes then finds nothing to announce.
void TourneyRowsModel::take(int after, const std::function<void()>& fill)
{
    m_changed.clear(); // every row is announced anew
    const int before = count();
    replaceRows(before, after, fill);
    if (before != after)
        emit countChanged();
}

void TourneyRowsModel::reset(QList<Row> rows)
{
    const int after = int(rows.size());
    take(after, [&] {
        m_rows = std::move(rows);
        // Without a maker, redraw takes its values from the caller and an empty row stays empty.
        m_make = {};
    });
}

void TourneyRowsModel::reset(int count, Maker make)
{
    const int after = qMax(0, count);
    // The rows are emptied where they are: a reply of the same length reuses their storage.
    take(after, [&] {
        m_rows.clear();
        m_rows.resize(after);
        m_make = std::move(make);
    });
}

// The new row goes to the end, so indexes already noted as changed stay right.
void TourneyRowsModel::append(Row row)
{
    const int at = int(m_rows.size());
    beginInsertRows({}, at, at);
    m_rows.append(std::move(row));
    endInsertRows();
    emit countChanged();
}

void TourneyRowsModel::replace(int row, Row values)
{
    if (row < 0 || row >= m_rows.size())
        return;
    m_rows[row] = std::move(values);
    m_changed.push_back(row);
    // Only the first change of a burst starts the timer; later ones join the same announcement.
    if (!m_flush.isActive())
        m_flush.start();
}

void TourneyRowsModel::redraw(int row, const std::function<Row()>& now)
{
    if (row < 0 || row >= m_rows.size())
        return;
    if (!m_make) {
        replace(row, now());
        return;
    }
    // Emptying the row is what marks it for the maker, so `now` is not called here. The record
    // must already be up to date when the row is next read.
    m_rows[row] = Row();
    m_changed.push_back(row);
    if (!m_flush.isActive())
        m_flush.start();
}

// With 2, 5 and 7 waiting, removing row 5 leaves 2 and 6. Rows not yet made are later asked for by
// their new index, so the records the maker reads must lose the same row.
void TourneyRowsModel::remove(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    // Changes still to announce follow their rows (announcing them now could make
    // rows from records that already moved).
    std::vector<int> changed;
    changed.reserve(m_changed.size());
    for (int r : m_changed)
        if (r != row)
            changed.push_back(r > row ? r - 1 : r);
    m_changed.swap(changed);
    beginRemoveRows({}, row, row);
    m_rows.removeAt(row);
    endRemoveRows();
    emit countChanged();
}

} // namespace felt
