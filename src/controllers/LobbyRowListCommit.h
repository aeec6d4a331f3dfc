/*
 * Turns the present rows into `next` while attached views keep their selection and scroll position
 * where possible. Rows are matched by key, and the difference is told as removals, replacements,
 * moves and then insertions, in that order, because the places worked out for each step count on
 * the earlier ones being done. When that would take too many steps, the whole model is reset
 * instead. `moveInto` and `relayout` are two ways to reorder the rows that stay, for few and for
 * many moves.
 */
#pragma once

// The part of LobbyRowList that applies a worked-out change to the list, step by
// step, as the views are told of it.
#include "controllers/LobbyRowList.h"

namespace felt {

template <class Row, class Traits>
void LobbyRowList<Row, Traits>::commit(const Rows& next)
{
    m_indexValid = false;
    const qsizetype oldSize = m_rows.size();
    // Keys in `next` must be unique: for a repeated key the hash keeps only the last place.
    QHash<qint32, qsizetype> nextPos;
    nextPos.reserve(next.size());
    for (qsizetype j = 0; j < next.size(); ++j)
        nextPos.insert(Traits::key(*next[j]), j);

    std::vector<int> removed;
    std::vector<int> order; // target places of the rows that stay, in their present order
    std::vector<bool> inserted(next.size(), true);
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        const auto it = nextPos.constFind(Traits::key(*m_rows[i]));
        if (it == nextPos.constEnd()) {
            removed.push_back(int(i));
        } else {
            order.push_back(int(*it));
            inserted[*it] = false;
        }
    }
    int insertRuns = 0;
    for (qsizetype j = 0; j < next.size(); ++j)
        if (inserted[j] && (j == 0 || !inserted[j - 1]))
            ++insertRuns;
    int removeRuns = 0;
    for (size_t k = 0; k < removed.size(); ++k)
        if (k == 0 || removed[k] != removed[k - 1] + 1)
            ++removeRuns;
    // Rows marked true already stand in the right order among themselves, so only the others need
    // a move. For order {1, 2, 0} the first two can stay and one row moves.
    const std::vector<bool> stays = longestIncreasing(order);
    const int moves = int(std::count(stays.begin(), stays.end(), false));

    // Moves are capped at MAX_MOVES + 1 because beyond that they are told as one layout change,
    // however many there are.
    if (removeRuns + insertRuns + std::min(moves, MAX_MOVES + 1) > MAX_PRECISE_STEPS) {
        beginResetModel();
        m_rows = next;
        m_indexValid = false;
        endResetModel();
        if (m_rows.size() != oldSize)
            emit countChanged();
        return;
    }

    // Removals, last run first so earlier places stay valid.
    for (size_t end = removed.size(); end > 0;) {
        // With removed {1, 2, 5}, row 5 goes first and then rows 1 to 2 as one run.
        size_t start = end - 1;
        while (start > 0 && removed[start - 1] == removed[start] - 1)
            --start;
        const int first = removed[start];
        const int last = removed[end - 1];
        beginRemoveRows({}, first, last);
        m_rows.remove(first, last - first + 1);
        m_indexValid = false;
        endRemoveRows();
        end = start;
    }

    // Rows that stay but are new objects: replaced where they stand.
    std::vector<int> replaced;
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        // The removals are done, so m_rows and `order` have the same length and match index by
        // index.
        const RowPtr& now = next[order[i]];
        if (m_rows[i] != now) {
            m_rows[i] = now;
            replaced.push_back(int(i));
        }
    }
    m_indexValid = false;
    // These indexes hold only until rows move, so they are announced before the reordering.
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
        // Null places are made in one go so the tail shifts once, and are filled before
        // endInsertRows lets views read them.
        m_rows.insert(j, k - j + 1, RowPtr());
        for (qsizetype p = j; p <= k; ++p)
            m_rows[p] = next[p];
        m_indexValid = false;
        endInsertRows();
        j = k + 1;
    }

    if (m_rows.size() != oldSize)
        emit countChanged();
}

template <class Row, class Traits>
void LobbyRowList<Row, Traits>::moveInto(const std::vector<int>& order, const std::vector<bool>& stays)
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
        // Targets are settled from the front, so the row before this one is already placed and
        // this one goes right after it.
        const int dest = t == 0 ? 0 : int(m_rows.indexOf(sequence[t - 1])) + 1;
        if (dest == s || dest == s + 1)
            continue;
        if (!beginMoveRows({}, s, s, {}, dest))
            continue;
        // beginMoveRows counts the destination before the row is taken out, QList::move after.
        // Moving row 0 to the end of three rows is 3 for the first and 2 for the second.
        m_rows.move(s, dest > s ? dest - 1 : dest);
        m_indexValid = false;
        endMoveRows();
    }
}

template <class Row, class Traits>
void LobbyRowList<Row, Traits>::relayout(const std::vector<int>& order)
{
    std::vector<int> byTarget(order.size());
    for (size_t i = 0; i < order.size(); ++i)
        byTarget[i] = int(i);
    std::sort(byTarget.begin(), byTarget.end(), [&](int a, int b) { return order[a] < order[b]; });
    // Targets in `order` have gaps where new rows will come, so the rank is used: {4, 0, 2} gives
    // newRow {2, 0, 1}.
    std::vector<int> newRow(order.size());
    for (size_t r = 0; r < byTarget.size(); ++r)
        newRow[byTarget[r]] = int(r);

    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    Rows sorted;
    sorted.reserve(m_rows.size());
    for (int i : byTarget)
        sorted.append(m_rows[i]);
    // Persistent indexes are read after layoutAboutToBeChanged, since views may create some in
    // response to it, and are remapped before layoutChanged so selections follow their rows.
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex& p : from)
        to.append(p.row() >= 0 && p.row() < int(newRow.size()) ? index(newRow[p.row()]) : QModelIndex());
    changePersistentIndexList(from, to);
    m_rows = sorted;
    m_indexValid = false;
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

} // namespace felt
