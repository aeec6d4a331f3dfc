#pragma once

#include "controllers/LobbyListModel.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace felt {

// A sorted lobby list of rows unique by a key, shown to views as a list model.
//
// Traits gives: `static qint32 key(const Row&)`, `static bool less(const Row&, const Row&)`,
// `static QList<QByteArray> roleNames()` and `static QVariant field(const Row&, int i)`
// (i indexes roleNames; the first name is also the display role).
//
// Every change is worked out as the list it leads to and then applied step by step,
// announcing exactly the rows removed, replaced, moved and inserted, so a view keeps
// its place and its delegates. Ties in the sort keep their current order.
template <class Row, class Traits>
class LobbyRowList : public LobbyListModel {
public:
    using RowPtr = std::shared_ptr<Row>;
    using Rows = QList<RowPtr>;

    explicit LobbyRowList(QObject* parent = nullptr)
        : LobbyListModel(parent)
    {
    }

    int count() const override { return int(m_rows.size()); }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size())
            return {};
        const int field = role == Qt::DisplayRole ? 0 : role - Qt::UserRole - 1;
        if (field < 0 || field >= fieldCount())
            return {};
        return Traits::field(*m_rows[index.row()], field);
    }

    QHash<int, QByteArray> roleNames() const override
    {
        static const QHash<int, QByteArray> roles = makeRoles(Traits::roleNames());
        return roles;
    }

    // The live rows, never a copy.
    const Rows& rows() const { return m_rows; }
    RowPtr find(qint32 key) const { return m_byKey.value(key); }
    int indexOfKey(qint32 key) const
    {
        if (!m_placesValid) {
            // Built once after a change of many places, and kept up to date through
            // single adds and removals, so a run of statistics pushes finds rows at once.
            m_places.clear();
            m_places.reserve(m_rows.size());
            for (int i = 0; i < m_rows.size(); ++i)
                m_places.insert(Traits::key(*m_rows[i]), i);
            m_placesValid = true;
        }
        return m_places.value(key, -1);
    }

    // A new key: appended and the whole list sorted. A listed key: replaced in place.
    void addRow(const RowPtr& row)
    {
        if (!row)
            return;
        if (m_byKey.contains(Traits::key(*row))) {
            updateRow(row);
            return;
        }
        if (isSorted()) {
            // Where a stable sort of the list with the row appended puts it.
            const auto at = std::upper_bound(m_rows.cbegin(), m_rows.cend(), row,
                [](const RowPtr& a, const RowPtr& b) { return Traits::less(*a, *b); });
            const int i = int(at - m_rows.cbegin());
            beginInsertRows({}, i, i);
            m_rows.insert(i, row);
            placeInserted(Traits::key(*row), i);
            putKey(row);
            endInsertRows();
            emit countChanged();
            return;
        }
        Rows next = m_rows;
        next.append(row);
        sortRows(next);
        commitSorted(next);
    }

    // Replaces the row with the same key at its place; nothing when the key isn't listed.
    void updateRow(const RowPtr& row)
    {
        if (!row)
            return;
        const qint32 key = Traits::key(*row);
        const int i = indexOfKey(key);
        if (i < 0)
            return;
        dropKey(key);
        m_rows[i] = row;
        putKey(row);
        m_sortKnown = false; // the new row may sort elsewhere
        announceDataChanged({i});
    }

    // addRow for each row in order, then one more sort.
    void addRows(const Rows& rows)
    {
        Rows fresh;
        merge(fresh, rows);
        // Only new keys into a sorted list: the list and the sorted new rows merge
        // as two sorted runs, which is what a stable sort of them appended gives.
        if (isSorted() && std::none_of(fresh.cbegin(), fresh.cend(),
                                       [&](const RowPtr& r) { return m_byKey.contains(Traits::key(*r)); })) {
            commitSorted(mergeRuns(m_rows, fresh));
            return;
        }
        Rows next = m_rows;
        merge(next, rows);
        sortRows(next);
        commitSorted(next);
    }

    // Drops the rows of one server, then adds the given rows: one server's list push.
    // Rows of other servers stay; a row that is pushed again is announced as changed.
    void replaceServerRows(const QString& IP_Port, const Rows& rows)
    {
        if (isSorted() && replaceInPlace(IP_Port, rows))
            return;
        Rows fresh;
        merge(fresh, rows);
        if (isSorted()) {
            // The server's rows out, its new rows sorted and merged with the others as
            // two sorted runs; a key another server lists takes the long road below.
            if (std::none_of(fresh.cbegin(), fresh.cend(), [&](const RowPtr& r) {
                    const RowPtr old = m_byKey.value(Traits::key(*r));
                    return old && Traits::server(*old) != IP_Port;
                })) {
                Rows others;
                others.reserve(m_rows.size());
                for (const RowPtr& r : m_rows)
                    if (Traits::server(*r) != IP_Port)
                        others.append(r);
                commitSorted(mergeRuns(others, fresh));
                return;
            }
        }
        Rows next;
        next.reserve(m_rows.size() + rows.size());
        for (const RowPtr& r : m_rows)
            if (Traits::server(*r) != IP_Port)
                next.append(r);
        merge(next, rows);
        sortRows(next);
        commitSorted(next);
    }

    // Replaces every row by the given ones, sorted: a push that owns the whole list.
    void replaceAllRows(const Rows& rows)
    {
        Rows next;
        merge(next, rows);
        sortRows(next);
        commitSorted(next);
    }

    void removeKey(qint32 key)
    {
        const int i = indexOfKey(key);
        if (i < 0)
            return;
        beginRemoveRows({}, i, i);
        m_rows.removeAt(i);
        placeRemoved(key, i);
        dropKey(key);
        endRemoveRows();
        emit countChanged();
    }

    // Drops every row of one server; the others keep their order.
    void removeServerRows(const QString& IP_Port)
    {
        Rows next;
        next.reserve(m_rows.size());
        for (const RowPtr& r : m_rows)
            if (Traits::server(*r) != IP_Port)
                next.append(r);
        commit(next);
    }

    void clearRows()
    {
        if (m_rows.isEmpty())
            return;
        beginRemoveRows({}, 0, int(m_rows.size()) - 1);
        m_rows.clear();
        m_placesValid = false;
        m_byKey.clear();
        m_serverRows.clear();
        m_sortKnown = true;
        m_sorted = true;
        endRemoveRows();
        emit countChanged();
    }

    // Every row computes its texts again (a new language).
    void updateTextAll()
    {
        std::vector<int> all;
        all.reserve(m_rows.size());
        for (int i = 0; i < m_rows.size(); ++i) {
            m_rows[i]->updateText();
            all.push_back(i);
        }
        announceDataChanged(all);
    }

    // Changes one row in place (no sort) and announces it; null when the key isn't listed.
    RowPtr changeRow(qint32 key, const std::function<void(Row&)>& change)
    {
        const int i = indexOfKey(key);
        if (i < 0)
            return nullptr;
        change(*m_rows[i]);
        m_sortKnown = false;
        announceDataChanged({i});
        return m_rows[i];
    }

    // Announces a row that a caller changed through find().
    void rowChanged(qint32 key)
    {
        const int i = indexOfKey(key);
        if (i >= 0) {
            m_sortKnown = false;
            announceDataChanged({i});
        }
    }

private:
    static constexpr bool HAS_SERVER = requires(const Row& r) { Traits::server(r); };

    // In-place changes may have left the list out of order; then a new row sorts it all.
    // Checked once after such a change, not on every add.
    bool isSorted() const
    {
        if (!m_sortKnown) {
            m_sorted = std::is_sorted(m_rows.cbegin(), m_rows.cend(),
                [](const RowPtr& a, const RowPtr& b) { return Traits::less(*a, *b); });
            m_sortKnown = true;
        }
        return m_sorted;
    }

    // A server's push of the rows it listed before, each sorting where its old row
    // does: every row is replaced where it stands, at the cost of the pushed rows only.
    bool replaceInPlace(const QString& IP_Port, const Rows& rows)
    {
        if constexpr (HAS_SERVER) {
            const auto listed = m_serverRows.constFind(IP_Port);
            if (rows.isEmpty() || listed == m_serverRows.constEnd() || *listed != rows.size())
                return false;
            std::vector<bool> seen(size_t(m_rows.size()), false);
            std::vector<int> at;
            at.reserve(size_t(rows.size()));
            for (const RowPtr& r : rows) {
                if (!r || Traits::server(*r) != IP_Port)
                    return false;
                const auto old = m_byKey.constFind(Traits::key(*r));
                if (old == m_byKey.constEnd() || Traits::server(**old) != IP_Port || Traits::less(**old, *r)
                    || Traits::less(*r, **old))
                    return false;
                const int i = indexOfKey(Traits::key(*r));
                if (seen[size_t(i)])
                    return false; // a key pushed twice: the long road keeps the later row
                seen[size_t(i)] = true;
                at.push_back(i);
            }
            // Every row of the server is pushed again, once, with its own place.
            std::vector<int> replaced;
            replaced.reserve(at.size());
            for (size_t k = 0; k < at.size(); ++k) {
                const RowPtr& r = rows[qsizetype(k)];
                const int i = at[k];
                if (m_rows[i] == r)
                    continue;
                m_rows[i] = r;
                m_byKey[Traits::key(*r)] = r;
                replaced.push_back(i);
            }
            announceDataChanged(replaced);
            return true;
        }
        Q_UNUSED(IP_Port);
        Q_UNUSED(rows);
        return false;
    }

    // Two sorted runs as one, stable: on a tie the first run's row comes first.
    static Rows mergeRuns(const Rows& first, Rows second)
    {
        sortRows(second);
        Rows out;
        out.reserve(first.size() + second.size());
        std::merge(first.cbegin(), first.cend(), second.cbegin(), second.cend(), std::back_inserter(out),
            [](const RowPtr& a, const RowPtr& b) { return Traits::less(*a, *b); });
        return out;
    }

    void putKey(const RowPtr& row)
    {
        m_byKey.insert(Traits::key(*row), row);
        if constexpr (HAS_SERVER)
            ++m_serverRows[Traits::server(*row)];
    }

    void dropKey(qint32 key)
    {
        const RowPtr old = m_byKey.take(key);
        if constexpr (HAS_SERVER) {
            if (old) {
                const auto it = m_serverRows.find(Traits::server(*old));
                if (it != m_serverRows.end() && --*it <= 0)
                    m_serverRows.erase(it);
            }
        }
    }

    // The row index follows one insertion or removal instead of being built again.
    void placeInserted(qint32 key, int at)
    {
        if (!m_placesValid)
            return;
        for (auto it = m_places.begin(); it != m_places.end(); ++it)
            if (*it >= at)
                ++*it;
        m_places.insert(key, at);
    }

    void placeRemoved(qint32 key, int at)
    {
        if (!m_placesValid)
            return;
        m_places.remove(key);
        for (auto it = m_places.begin(); it != m_places.end(); ++it)
            if (*it > at)
                --*it;
    }

    static int fieldCount()
    {
        static const int n = int(Traits::roleNames().size());
        return n;
    }

    static void sortRows(Rows& rows)
    {
        std::stable_sort(rows.begin(), rows.end(),
            [](const RowPtr& a, const RowPtr& b) { return Traits::less(*a, *b); });
    }

    // Adds rows to `next` by the add rule: a key already there is replaced at its place.
    static void merge(Rows& next, const Rows& rows)
    {
        QHash<qint32, qsizetype> at;
        at.reserve(next.size() + rows.size());
        for (qsizetype i = 0; i < next.size(); ++i)
            at.insert(Traits::key(*next[i]), i);
        for (const RowPtr& row : rows) {
            if (!row)
                continue;
            const qint32 key = Traits::key(*row);
            const auto it = at.constFind(key);
            if (it != at.constEnd()) {
                next[*it] = row;
            } else {
                at.insert(key, next.size());
                next.append(row);
            }
        }
    }

    void commitSorted(const Rows& next)
    {
        commit(next);
        m_sortKnown = true;
        m_sorted = true;
    }

    // Turns the list into `next` (unique keys), announcing each step.
    void commit(const Rows& next)
    {
        const qsizetype oldSize = m_rows.size();
        QHash<qint32, qsizetype> nextPos;
        nextPos.reserve(next.size());
        for (qsizetype j = 0; j < next.size(); ++j)
            nextPos.insert(Traits::key(*next[j]), j);

        std::vector<int> removed;
        std::vector<int> order; // target places of the rows that stay, in their present order
        for (qsizetype i = 0; i < m_rows.size(); ++i) {
            const auto it = nextPos.constFind(Traits::key(*m_rows[i]));
            if (it == nextPos.constEnd())
                removed.push_back(int(i));
            else
                order.push_back(int(*it));
        }
        std::vector<bool> inserted(next.size(), false);
        int insertRuns = 0;
        for (qsizetype j = 0; j < next.size(); ++j) {
            if (!m_byKey.contains(Traits::key(*next[j]))) {
                inserted[j] = true;
                if (j == 0 || !inserted[j - 1])
                    ++insertRuns;
            }
        }
        int removeRuns = 0;
        for (size_t k = 0; k < removed.size(); ++k)
            if (k == 0 || removed[k] != removed[k - 1] + 1)
                ++removeRuns;
        const std::vector<bool> stays = longestIncreasing(order);
        const int moves = int(std::count(stays.begin(), stays.end(), false));

        if (removeRuns + insertRuns + std::min(moves, MAX_MOVES + 1) > MAX_PRECISE_STEPS) {
            beginResetModel();
            m_rows = next;
            m_placesValid = false;
            rebuildKeys();
            endResetModel();
            if (m_rows.size() != oldSize)
                emit countChanged();
            return;
        }

        // Removals, last run first so earlier places stay valid.
        for (size_t end = removed.size(); end > 0;) {
            size_t start = end - 1;
            while (start > 0 && removed[start - 1] == removed[start] - 1)
                --start;
            const int first = removed[start];
            const int last = removed[end - 1];
            beginRemoveRows({}, first, last);
            for (int i = first; i <= last; ++i)
                dropKey(Traits::key(*m_rows[i]));
            m_rows.remove(first, last - first + 1);
            m_placesValid = false;
            endRemoveRows();
            end = start;
        }

        // Rows that stay but are new objects: replaced where they stand.
        std::vector<int> replaced;
        for (qsizetype i = 0; i < m_rows.size(); ++i) {
            const RowPtr& now = next[order[i]];
            if (m_rows[i] != now) {
                dropKey(Traits::key(*now));
                m_rows[i] = now;
                putKey(now);
                replaced.push_back(int(i));
            }
        }
        announceDataChanged(replaced);

        if (moves > MAX_MOVES)
            relayout(order);
        else if (moves > 0)
            moveInto(order, stays);

        // Insertions: every row before a run is in place, so a run goes where `next` has it.
        for (qsizetype j = 0; j < next.size();) {
            if (!inserted[j]) {
                ++j;
                continue;
            }
            qsizetype k = j;
            while (k + 1 < next.size() && inserted[k + 1])
                ++k;
            beginInsertRows({}, int(j), int(k));
            m_rows.insert(j, k - j + 1, RowPtr());
            for (qsizetype p = j; p <= k; ++p) {
                m_rows[p] = next[p];
                putKey(next[p]);
            }
            m_placesValid = false;
            endInsertRows();
            j = k + 1;
        }

        if (m_rows.size() != oldSize)
            emit countChanged();
    }

    // Moves the rows outside the longest increasing run, in target order, each to just
    // after its target predecessor.
    void moveInto(const std::vector<int>& order, const std::vector<bool>& stays)
    {
        std::vector<int> byTarget(order.size()); // present indexes sorted by target place
        for (size_t i = 0; i < order.size(); ++i)
            byTarget[i] = int(i);
        std::sort(byTarget.begin(), byTarget.end(), [&](int a, int b) { return order[a] < order[b]; });
        Rows sequence;
        std::vector<bool> moving;
        for (int i : byTarget) {
            sequence.append(m_rows[i]);
            moving.push_back(!stays[i]);
        }
        for (qsizetype t = 0; t < sequence.size(); ++t) {
            if (!moving[t])
                continue;
            const int s = int(m_rows.indexOf(sequence[t]));
            const int dest = t == 0 ? 0 : int(m_rows.indexOf(sequence[t - 1])) + 1;
            if (dest == s || dest == s + 1)
                continue;
            if (!beginMoveRows({}, s, s, {}, dest))
                continue;
            m_rows.move(s, dest > s ? dest - 1 : dest);
            m_placesValid = false;
            endMoveRows();
        }
    }

    // A re-sort of many rows: one layout change that carries the views' indexes along.
    void relayout(const std::vector<int>& order)
    {
        std::vector<int> byTarget(order.size());
        for (size_t i = 0; i < order.size(); ++i)
            byTarget[i] = int(i);
        std::sort(byTarget.begin(), byTarget.end(), [&](int a, int b) { return order[a] < order[b]; });
        std::vector<int> newRow(order.size());
        for (size_t r = 0; r < byTarget.size(); ++r)
            newRow[byTarget[r]] = int(r);

        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        Rows sorted;
        sorted.reserve(m_rows.size());
        for (int i : byTarget)
            sorted.append(m_rows[i]);
        const QModelIndexList from = persistentIndexList();
        QModelIndexList to;
        to.reserve(from.size());
        for (const QModelIndex& p : from)
            to.append(p.row() >= 0 && p.row() < int(newRow.size()) ? index(newRow[p.row()]) : QModelIndex());
        changePersistentIndexList(from, to);
        m_rows = sorted;
        m_placesValid = false;
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }

    void rebuildKeys()
    {
        m_byKey.clear();
        m_serverRows.clear();
        m_byKey.reserve(m_rows.size());
        for (const RowPtr& r : m_rows)
            putKey(r);
    }

    Rows m_rows;
    QHash<qint32, RowPtr> m_byKey;
    mutable QHash<qint32, int> m_places; // key -> row, while m_placesValid
    mutable bool m_placesValid = false;
    QHash<QString, qsizetype> m_serverRows; // rows each server lists (lists whose rows name one)
    mutable bool m_sortKnown = true;
    mutable bool m_sorted = true;
};

} // namespace felt
