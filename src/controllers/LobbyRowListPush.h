#pragma once

// The part of LobbyRowList that takes a server's push: its rows replaced where they
// stand, or its run of rows searched into the list and announced.
#include "controllers/LobbyRowList.h"

namespace felt {

template <class Row, class Traits>
bool LobbyRowList<Row, Traits>::replaceInPlace(const QString& IP_Port, const Rows& rows, const std::vector<PushedKey>& keys)
{
    if constexpr (HAS_SERVER) {
        ensureIndex();
        const Shard* own = shardOf(IP_Port);
        if (rows.isEmpty() || !own || own->places.size() != size_t(rows.size()))
            return false;
        if (keys.size() != own->places.size())
            return false;
        // Each pushed key is the server's, once (a key pushed twice leaves some row
        // of the server unpushed: the long road keeps the later row and drops the
        // other), and its row sorts where the old one does.
        std::vector<int> place(size_t(rows.size()), -1); // by place in the push
        size_t e = 0;
        for (size_t k = 0; k < keys.size(); ++k) {
            if (k > 0 && keys[k].key == keys[k - 1].key)
                return false;
            e = keyFrom(own->keys, e, keys[k].key);
            if (e == own->keys.size() || own->keys[e].key != keys[k].key)
                return false;
            const int i = own->places[size_t(own->keys[e].run)];
            const Row& old = *std::as_const(m_rows)[i];
            const Row& now = *rows[keys[k].pushed];
            if (Traits::less(old, now) || Traits::less(now, old))
                return false;
            place[size_t(keys[k].pushed)] = i;
        }
        std::vector<int> replaced;
        replaced.reserve(keys.size());
        // One detach for the whole push, not one check a row.
        RowPtr* listed = m_rows.data();
        for (qsizetype k = 0; k < rows.size(); ++k) {
            const int i = place[size_t(k)];
            if (i < 0 || listed[i] == rows[k])
                continue;
            listed[i] = rows[k];
            replaced.push_back(i);
        }
        announceDataChanged(replaced);
        return true;
    }
    Q_UNUSED(IP_Port);
    Q_UNUSED(rows);
    Q_UNUSED(keys);
    return false;
}

template <class Row, class Traits>
bool LobbyRowList<Row, Traits>::replaceServerRun(const QString& IP_Port, const Rows& rows, const std::vector<PushedKey>& keys)
{
    if constexpr (HAS_SERVER) {
        ensureIndex();
        Shard* own = shardOf(IP_Port);
        if (!own && keys.empty())
            return true; // nothing listed, nothing pushed

        // The pushed keys walk the server's index once: a key the server listed keeps
        // its old row's run; a key pushed twice keeps the later row at the first
        // one's place; a new key another server lists sends the push the long road,
        // with the list as it was.
        struct Fresh {
            const RowPtr* row; // the row in the push that wins
            int pushed; // place in the push
            int oldRun; // the server's old row of this key, or -1
        };
        std::vector<int> oldRunOf(size_t(rows.size()), -1); // by place in the push
        std::vector<int> laterOf(size_t(rows.size()), -1);  // the row that wins, by the first place
        std::vector<char> dropped(size_t(rows.size()), 0);
        {
            std::vector<qint32> newKeys;
            size_t e = 0;
            for (size_t k = 0; k < keys.size();) {
                size_t last = k;
                while (last + 1 < keys.size() && keys[last + 1].key == keys[k].key)
                    dropped[size_t(keys[++last].pushed)] = 1;
                laterOf[size_t(keys[k].pushed)] = keys[last].pushed;
                if (own)
                    e = keyFrom(own->keys, e, keys[k].key);
                if (own && e < own->keys.size() && own->keys[e].key == keys[k].key)
                    oldRunOf[size_t(keys[k].pushed)] = own->keys[e].run;
                else
                    newKeys.push_back(keys[k].key);
                k = last + 1;
            }
            if (listedElsewhere(own, newKeys))
                return false;
        }
        if (!own)
            own = &m_shards.emplace(IP_Port, Shard{IP_Port, {}, {}}).first->second;
        std::vector<Fresh> fresh;
        fresh.reserve(keys.size());
        for (qsizetype k = 0; k < rows.size(); ++k)
            if (rows[k] && !dropped[size_t(k)])
                fresh.push_back({&rows[laterOf[size_t(k)]], int(k), oldRunOf[size_t(k)]});
        const auto before = [](const Fresh& a, const Fresh& b) { return Traits::less(**a.row, **b.row); };
        if (!std::is_sorted(fresh.cbegin(), fresh.cend(), before))
            std::stable_sort(fresh.begin(), fresh.end(), before);
        const int m = int(fresh.size());

        // The server's rows now, in list order.
        const std::vector<int> oldPlaces = std::move(own->places);
        own->places.clear();
        // at[f]: the first listed row that sorts after fresh[f], so fresh[f] goes
        // after every other server's row it ties with.
        std::vector<int> at(static_cast<size_t>(m));
        std::vector<int> target(static_cast<size_t>(m)); // place in the new list
        std::vector<int> othersBefore(static_cast<size_t>(m));
        {
            int from = 0;
            size_t below = 0; // old places of the server before at[f]
            for (int f = 0; f < m; ++f) {
                // A row that ties with the one before it goes where that one does:
                // a stake tier is searched for once, not once for each of its rows.
                if (f == 0 || Traits::less(**fresh[size_t(f - 1)].row, **fresh[size_t(f)].row))
                    from = upperBoundFrom(from, **fresh[size_t(f)].row);
                at[size_t(f)] = from;
                while (below < oldPlaces.size() && oldPlaces[below] < from)
                    ++below;
                othersBefore[size_t(f)] = from - int(below);
                target[size_t(f)] = othersBefore[size_t(f)] + f;
            }
        }
        // Rows pushed again that can stay where they stand: the same other rows
        // before them, and in the same order among themselves.
        std::vector<char> stays(static_cast<size_t>(m), 0);
        std::vector<char> leaves(oldPlaces.size(), 1); // by rank in oldPlaces
        {
            struct Kept {
                int rank;
                int fresh;
            };
            std::vector<Kept> kept;
            kept.reserve(size_t(m));
            for (int f = 0; f < m; ++f) {
                const int rank = fresh[size_t(f)].oldRun;
                if (rank >= 0 && oldPlaces[size_t(rank)] - rank == othersBefore[size_t(f)])
                    kept.push_back({rank, f});
            }
            std::sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) { return a.rank < b.rank; });
            int lastFresh = -1;
            for (const Kept& k : kept) {
                if (k.fresh > lastFresh) {
                    stays[size_t(k.fresh)] = 1;
                    leaves[size_t(k.rank)] = 0;
                    lastFresh = k.fresh;
                }
            }
        }

        std::vector<int> removed;
        removed.reserve(oldPlaces.size());
        for (size_t r = 0; r < oldPlaces.size(); ++r)
            if (leaves[r])
                removed.push_back(oldPlaces[r]);
        int removeRuns = 0;
        for (size_t k = 0; k < removed.size(); ++k)
            if (k == 0 || removed[k] != removed[k - 1] + 1)
                ++removeRuns;
        int insertRuns = 0;
        for (int f = 0; f < m; ++f)
            if (!stays[size_t(f)] && (f == 0 || stays[size_t(f - 1)] || target[size_t(f - 1)] + 1 != target[size_t(f)]))
                ++insertRuns;

        // The indexes first, so that every step below leaves them right at its end:
        // the other servers' rows are shifted to their places in the new list.
        const qsizetype oldSize = m_rows.size();
        if (m_shards.size() > 1) {
            const std::vector<int>& shiftTo = shiftAround(oldPlaces, at);
            for (auto& entry : m_shards) {
                if (&entry.second == own)
                    continue;
                for (int& place : entry.second.places)
                    place = shiftTo[size_t(place)];
            }
        }
        // The server's keys are the pushed ones now, each with its rank in the list.
        if (m == 0) {
            m_shards.erase(IP_Port);
        } else {
            std::vector<int> runOf(size_t(rows.size()), -1); // by place in the push
            for (int f = 0; f < m; ++f)
                runOf[size_t(fresh[size_t(f)].pushed)] = f;
            own->keys.clear();
            own->keys.reserve(size_t(m));
            for (const PushedKey& k : keys)
                if (const int run = runOf[size_t(k.pushed)]; run >= 0) // not a later copy of a key
                    own->keys.push_back({k.key, run});
            own->places = target;
        }

        if (removeRuns + insertRuns > MAX_PRECISE_STEPS) {
            replaceGoneAndComing(oldPlaces, at, target, [&](int f) { return *fresh[size_t(f)].row; });
        } else {
            // The rows that go and come, stretch by stretch between those that stay.
            std::vector<int> comingAt;
            std::vector<int> comingFresh;
            comingAt.reserve(size_t(m));
            comingFresh.reserve(size_t(m));
            for (int f = 0; f < m; ++f) {
                if (!stays[size_t(f)]) {
                    comingAt.push_back(target[size_t(f)]);
                    comingFresh.push_back(f);
                }
            }
            spliceByStretches(removed, comingAt, [&](int k) { return *fresh[size_t(comingFresh[size_t(k)])].row; });
            // The rows that stay, pushed again: replaced where they stand.
            std::vector<int> replaced;
            for (int f = 0; f < m; ++f) {
                const int i = target[size_t(f)];
                if (stays[size_t(f)] && m_rows[i] != *fresh[size_t(f)].row) {
                    m_rows[i] = *fresh[size_t(f)].row;
                    replaced.push_back(i);
                }
            }
            announceDataChanged(replaced);
        }
        if (m > 0) { // pushed rows were searched for in a sorted list
            m_sortKnown = true;
            m_sorted = true;
        }
        if (m_rows.size() != oldSize)
            emit countChanged();
        return true;
    }
    Q_UNUSED(IP_Port);
    Q_UNUSED(rows);
    Q_UNUSED(keys);
    return false;
}

template <class Row, class Traits>
template <class Build>
void LobbyRowList<Row, Traits>::replaceByPlace(int head, int tail, Build build)
{
    if (!persistentIndexList().isEmpty()) {
        beginResetModel();
        m_rows = build();
        endResetModel();
        return;
    }
    const int n = int(m_rows.size());
    Rows next = build();
    const int m = int(next.size());
    const int oldSpan = n - head - tail;
    const int newSpan = m - head - tail;
    const int common = std::min(oldSpan, newSpan);
    if (m == 0) { // nothing was moved out
        beginRemoveRows({}, 0, n - 1);
        m_rows.clear();
        endRemoveRows();
    } else if (newSpan < oldSpan) {
        // The places that go hold a row a view may read until they go.
        const int extra = oldSpan - newSpan;
        const RowPtr filler = next[std::max(0, head + common - 1)];
        next.insert(head + common, extra, filler);
        m_rows = std::move(next);
        emit dataChanged(index(head), index(head + oldSpan - 1));
        beginRemoveRows({}, head + common, head + oldSpan - 1);
        m_rows.remove(head + common, extra);
        endRemoveRows();
    } else if (newSpan > oldSpan) {
        // The rows that take the old places first, then the places the list gains.
        const int extra = newSpan - oldSpan;
        Rows coming(extra);
        std::move(next.begin() + head + common, next.begin() + head + newSpan, coming.begin());
        next.remove(head + common, extra);
        m_rows = std::move(next);
        if (common > 0)
            emit dataChanged(index(head), index(head + common - 1));
        beginInsertRows({}, head + common, head + newSpan - 1);
        m_rows.insert(head + common, extra, RowPtr());
        std::move(coming.begin(), coming.end(), m_rows.begin() + head + common);
        endInsertRows();
    } else {
        m_rows = std::move(next);
        if (common > 0)
            emit dataChanged(index(head), index(head + common - 1));
    }
}

} // namespace felt
