#pragma once

// The part of LobbyRowList that announces, once a frame, the single additions,
// removals and changes that waited for it.
#include "controllers/LobbyRowList.h"

#include <climits>

namespace felt {

template <class Row, class Traits>
void LobbyRowList<Row, Traits>::applyPending()
{
    // Changes first, at the places they were made for.
    if (!m_changed.empty()) {
        std::vector<int> changed;
        changed.swap(m_changed);
        announceDataChanged(changed);
    }
    Rows added;
    added.reserve(m_added.size());
    for (RowPtr& r : m_added)
        if (r)
            added.append(std::move(r));
    QSet<qint32> removed;
    removed.swap(m_removed);
    dropPending();
    if (added.isEmpty() && removed.isEmpty())
        return;
    if (!added.isEmpty() && !isSorted()) {
        // In-place changes left the list out of order: appended and all sorted.
        Rows next;
        next.reserve(m_rows.size() + added.size());
        for (const RowPtr& r : m_rows)
            if (!removed.contains(Traits::key(*r)))
                next.append(r);
        next.append(added);
        sortRows(next);
        commitSorted(next);
        return;
    }
    spliceRows(std::move(added), removed);
}

template <class Row, class Traits>
void LobbyRowList<Row, Traits>::spliceRows(Rows fresh, const QSet<qint32>& removed)
{
    const std::vector<Shown> shown = shownRows();
    ensureIndex();
    // The places that go, ascending.
    std::vector<int> gone;
    gone.reserve(size_t(removed.size()));
    for (qint32 key : removed) {
        if (const Entry e = entryOf(key); e.shard) {
            gone.push_back(e.shard->places[size_t(e.run)]);
            e.shard->losesRows = true;
        }
    }
    std::sort(gone.begin(), gone.end());
    const auto before = [](const RowPtr& a, const RowPtr& b) { return Traits::less(*a, *b); };
    if (!std::is_sorted(fresh.cbegin(), fresh.cend(), before))
        std::stable_sort(fresh.begin(), fresh.end(), before);
    const int m = int(fresh.size());

    // at[f]: the first listed row that sorts after fresh[f] (a new row goes after
    // every row it ties with); target[f]: its place in the new list.
    std::vector<int> at(static_cast<size_t>(m));
    std::vector<int> target(static_cast<size_t>(m));
    {
        int from = 0;
        size_t below = 0;
        for (int f = 0; f < m; ++f) {
            if (f == 0 || Traits::less(*fresh[f - 1], *fresh[f])) // a tie goes where the row before it does
                from = upperBoundFrom(from, *fresh[f]);
            at[size_t(f)] = from;
            while (below < gone.size() && gone[below] < from)
                ++below;
            target[size_t(f)] = from - int(below) + f;
        }
    }
    // Each staying row's place in the new list (-1: it goes).
    const std::vector<int>& shiftTo = shiftAround(gone, at);

    // The index first, so that every step below leaves it right at its end: each
    // server's places, runs and keys.
    for (int f = 0; f < m; ++f) {
        const QString& server = serverOf(*fresh[f]);
        Shard* shard = shardOf(server);
        if (!shard)
            shard = &m_shards.emplace(server, Shard{server, {}, {}}).first->second;
        shard->incoming.push_back(f);
    }
    std::vector<int> runOfFresh(static_cast<size_t>(m));
    for (auto& entry : m_shards) {
        Shard& shard = entry.second;
        if (shard.incoming.empty() && !shard.losesRows) {
            for (int& place : shard.places)
                place = shiftTo[size_t(place)];
            continue;
        }
        std::vector<int> places;
        places.reserve(shard.places.size() + shard.incoming.size());
        shard.nextRun.assign(shard.places.size(), -1);
        size_t o = 0;
        size_t in = 0;
        while (o < shard.places.size() || in < shard.incoming.size()) {
            const int old = o < shard.places.size() ? shiftTo[size_t(shard.places[o])] : INT_MAX;
            if (o < shard.places.size() && old < 0) {
                ++o;
                continue;
            }
            const int coming = in < shard.incoming.size() ? target[size_t(shard.incoming[in])] : INT_MAX;
            if (old < coming) {
                shard.nextRun[o++] = int(places.size());
                places.push_back(old);
            } else {
                runOfFresh[size_t(shard.incoming[in++])] = int(places.size());
                places.push_back(coming);
            }
        }
        shard.places = std::move(places);

        // The keys that stay with their new runs, and the new ones, by key.
        std::vector<KeyRun> keys;
        keys.reserve(shard.keys.size() + shard.incoming.size());
        for (const KeyRun& k : shard.keys)
            if (const int run = shard.nextRun[size_t(k.run)]; run >= 0)
                keys.push_back({k.key, run});
        const auto staying = qsizetype(keys.size());
        for (int f : shard.incoming)
            keys.push_back({Traits::key(*fresh[f]), runOfFresh[size_t(f)]});
        std::sort(keys.begin() + staying, keys.end(), keyLess);
        std::inplace_merge(keys.begin(), keys.begin() + staying, keys.end(), keyLess);
        shard.keys = std::move(keys);
    }
    for (auto it = m_shards.begin(); it != m_shards.end();) {
        Shard& shard = it->second;
        shard.incoming.clear();
        shard.nextRun.clear();
        shard.losesRows = false;
        if (shard.places.empty())
            it = m_shards.erase(it);
        else
            ++it;
    }

    const qsizetype oldSize = m_rows.size();
    int removeRuns = 0;
    for (size_t k = 0; k < gone.size(); ++k)
        if (k == 0 || gone[k] != gone[k - 1] + 1)
            ++removeRuns;
    int insertRuns = 0;
    for (int f = 0; f < m; ++f)
        if (f == 0 || target[size_t(f - 1)] + 1 != target[size_t(f)])
            ++insertRuns;

    if (removeRuns + insertRuns > MAX_PRECISE_STEPS) {
        replaceGoneAndComing(gone, at, target, marksOf(firstRows(shown), gone, at), [&](int f) { return std::move(fresh[f]); });
    } else {
        spliceByStretches(gone, target, shown, [&](int k) { return std::move(fresh[k]); });
    }
    if (m_rows.size() != oldSize)
        emit countChanged();
}

template <class Row, class Traits>
template <class Take>
void LobbyRowList<Row, Traits>::spliceByStretches(const std::vector<int>& gone, const std::vector<int>& comingAt,
    const std::vector<Shown>& shown, Take take)
{
    const int oldSize = int(m_rows.size());
    const auto removeRows = [this](int first, int n) {
        if (n <= 0)
            return;
        beginRemoveRows({}, first, first + n - 1);
        m_rows.remove(first, n);
        endRemoveRows();
    };
    // Old place p and new place q walk together over the rows that stay.
    int p = 0;
    int q = 0;
    size_t g = 0;
    size_t c = 0;
    size_t s = 0;
    Rows borrowed;
    while (g < gone.size() || c < comingAt.size()) {
        const int toGone = g < gone.size() ? gone[g] - p : INT_MAX;
        const int toComing = c < comingAt.size() ? comingAt[c] - q : INT_MAX;
        const int staying = std::min(toGone, toComing);
        p += staying;
        q += staying;
        int r = 0;
        while (g < gone.size() && gone[g] == p + r) {
            ++g;
            ++r;
        }
        int k = 0;
        while (c + size_t(k) < comingAt.size() && comingAt[c + size_t(k)] == q + k)
            ++k;
        // The stretch starts at q now: the stretches before it are done. A view that
        // shows one of its rows that go first keeps that place on screen, and the
        // places it holds from there that go are taken by the rows that come and
        // then by the next rows that stay, so that it changes its rows where they
        // stand; the rest go below them.
        while (s < shown.size() && shown[size_t(s)].first < p)
            ++s;
        const int shownAt = s < shown.size() && shown[s].first < p + r ? shown[s].first - p : -1;
        borrowed.clear();
        if (shownAt >= 0) {
            const int window = shown[s].rows;
            const int nextGone = g < gone.size() ? gone[g] : oldSize;
            const int nextComing = c + size_t(k) < comingAt.size() ? comingAt[c + size_t(k)] : INT_MAX;
            const int stayingAfter = std::min(nextGone - (p + r), nextComing - (q + k));
            int n = 0;
            if (r - shownAt >= window && k < window)
                n = std::min(window - k, stayingAfter);
            else if (k == 0)
                n = std::min(1, stayingAfter);
            for (int i = 0; i < n; ++i)
                borrowed.append(m_rows[q + r + i]);
            if (k == 0 && n == 0 && q > 0) {
                // At the end of the list: the last row before takes the place.
                m_rows[q + shownAt] = m_rows[q - 1];
                emit dataChanged(index(q + shownAt), index(q + shownAt));
                removeRows(q + shownAt + 1, r - shownAt - 1);
                removeRows(q - 1, shownAt + 1);
                p += r;
                continue;
            }
        }
        // Rows that go are replaced in place by those that come (and the rows
        // borrowed), around the shown place when there is one: only the difference
        // goes or comes.
        const int b = int(borrowed.size());
        const int common = std::min(r + b, k + b);
        const int before = shownAt >= 0 && r > k ? std::min(shownAt, r - k) : 0;
        removeRows(q, before);
        for (int i = 0; i < common; ++i)
            m_rows[q + i] = i < k ? take(int(c) + i) : borrowed[i - k];
        if (common > 0)
            emit dataChanged(index(q), index(q + common - 1));
        if (r > k) {
            removeRows(q + common, r - k - before);
        } else if (k > r) {
            beginInsertRows({}, q + common, q + k - 1);
            m_rows.insert(q + common, k - common, RowPtr());
            for (int i = common; i < k; ++i)
                m_rows[q + i] = take(int(c) + i);
            endInsertRows();
        }
        c += size_t(k);
        p += r + b;
        q += k + b;
    }
}

} // namespace felt
