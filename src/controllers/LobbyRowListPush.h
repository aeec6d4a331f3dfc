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
        const std::vector<Shown> shown = shownRows();

        // The pushed keys walk the server's index once: a key the server listed keeps
        // its old row's run; a key pushed twice keeps the later row at the first
        // one's place; a new key another server lists sends the push the long road,
        // with the list as it was.
        struct Fresh {
            const RowPtr* row; // the row in the push that wins
            int pushed; // place in the push
            int oldRun; // the server's old row of this key, or -1
            int others = 0; // the other servers' rows it comes after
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
        sortByTiers(fresh, [](const Fresh& f) -> const Row& { return **f.row; });
        const int m = int(fresh.size());

        // The server's rows now, in list order.
        const std::vector<int> oldPlaces = std::move(own->places);
        own->places.clear();
        // How many other servers' rows each pushed row comes after: all that sort
        // before it or tie with it; or, for a row pushed again whose place still
        // sorts among them (a tie may stand anywhere in its tier), the same as
        // before, so that it can stay where it stands.
        {
            const auto ownBefore = [&](int place) {
                return int(std::lower_bound(oldPlaces.cbegin(), oldPlaces.cend(), place) - oldPlaces.cbegin());
            };
            int upper = 0;  // the first listed row that sorts after fresh[f]
            int tier = 0;   // where the search for the tier of fresh[f] started
            int lower = -1; // the other rows that sort before fresh[f], once counted
            size_t below = 0; // old places of the server before `upper`
            for (int f = 0; f < m; ++f) {
                const Row& row = **fresh[size_t(f)].row;
                // A row that ties with the one before it goes where that one does:
                // a stake tier is searched for once, not once for each of its rows.
                if (f == 0 || Traits::less(**fresh[size_t(f - 1)].row, row)) {
                    tier = upper;
                    upper = upperBoundFrom(upper, row);
                    lower = -1;
                }
                while (below < oldPlaces.size() && oldPlaces[below] < upper)
                    ++below;
                int others = upper - int(below);
                if (const int rank = fresh[size_t(f)].oldRun; rank >= 0) {
                    const int was = oldPlaces[size_t(rank)] - rank;
                    if (was < others) {
                        if (lower < 0) {
                            const int first = lowerBoundFrom(tier, row);
                            lower = first - ownBefore(first);
                        }
                        if (was >= lower)
                            others = was;
                    }
                }
                fresh[size_t(f)].others = others;
            }
            // Rows that keep their place among the others may come before rows of
            // their tier that don't: the order of a tier is free.
            const auto byOthers = [](const Fresh& a, const Fresh& b) { return a.others < b.others; };
            if (!std::is_sorted(fresh.cbegin(), fresh.cend(), byOthers))
                std::stable_sort(fresh.begin(), fresh.end(), byOthers);
        }
        // at[f]: the first other row after fresh[f] (old place), target[f]: its place
        // in the new list.
        std::vector<int> at(static_cast<size_t>(m));
        std::vector<int> target(static_cast<size_t>(m));
        {
            size_t b = 0;
            for (int f = 0; f < m; ++f) {
                const int others = fresh[size_t(f)].others;
                while (b < oldPlaces.size() && oldPlaces[b] <= others + int(b))
                    ++b;
                at[size_t(f)] = others + int(b);
                target[size_t(f)] = others + f;
            }
        }
        // Rows pushed again that can stay where they stand: the same other rows
        // before them, and in the same order among themselves.
        std::vector<char> stays(static_cast<size_t>(m), 0);
        std::vector<int> stayingAs(oldPlaces.size(), -1); // by rank in oldPlaces: the row that stays there
        {
            struct Kept {
                int rank;
                int fresh;
            };
            std::vector<Kept> kept;
            kept.reserve(size_t(m));
            for (int f = 0; f < m; ++f) {
                const int rank = fresh[size_t(f)].oldRun;
                if (rank >= 0 && oldPlaces[size_t(rank)] - rank == fresh[size_t(f)].others)
                    kept.push_back({rank, f});
            }
            std::sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) { return a.rank < b.rank; });
            int lastFresh = -1;
            for (const Kept& k : kept) {
                if (k.fresh > lastFresh) {
                    stays[size_t(k.fresh)] = 1;
                    stayingAs[size_t(k.rank)] = k.fresh;
                    lastFresh = k.fresh;
                }
            }
        }

        std::vector<int> removed;
        removed.reserve(oldPlaces.size());
        for (size_t r = 0; r < oldPlaces.size(); ++r)
            if (stayingAs[r] < 0)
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
        const std::vector<int>* shiftTo = nullptr;
        if (m_shards.size() > 1) {
            shiftTo = &shiftAround(oldPlaces, at);
            for (auto& entry : m_shards) {
                if (&entry.second == own)
                    continue;
                for (int& place : entry.second.places)
                    place = (*shiftTo)[size_t(place)];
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
            // A shown row that stays keeps its place; one of the server's that goes
            // leaves its place to the row after the last one before it that stays.
            const auto newPlace = [&](int place) {
                size_t rank = size_t(std::lower_bound(oldPlaces.cbegin(), oldPlaces.cend(), place) - oldPlaces.cbegin());
                for (int p = place; p >= 0; --p) {
                    const bool ownRow = rank < oldPlaces.size() && oldPlaces[rank] == p;
                    const int after = p == place ? 0 : 1;
                    if (!ownRow)
                        return (*shiftTo)[size_t(p)] + after;
                    if (const int f = stayingAs[rank]; f >= 0)
                        return target[size_t(f)] + after;
                    if (rank-- == 0)
                        rank = oldPlaces.size(); // no more of the server's rows before
                }
                return 0;
            };
            std::vector<PlaceMark> marks;
            for (const Shown& view : shown)
                marks.push_back({view.first, newPlace(view.first)});
            replaceGoneAndComing(oldPlaces, at, target, marks, [&](int f) { return *fresh[size_t(f)].row; });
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
            spliceByStretches(removed, comingAt, shown, [&](int k) { return *fresh[size_t(comingFresh[size_t(k)])].row; });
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
void LobbyRowList<Row, Traits>::replaceByPlace(int head, int tail, const std::vector<PlaceMark>& marks, Build build)
{
    if (!persistentIndexList().isEmpty()) {
        beginResetModel();
        m_rows = build();
        endResetModel();
        return;
    }
    const int n = int(m_rows.size());
    const Rows next = build();
    const int m = int(next.size());
    if (m == 0) {
        beginRemoveRows({}, 0, n - 1);
        m_rows.clear();
        endRemoveRows();
        return;
    }
    announceByPlace(n, m, head, tail, marks,
        [&](int at, int count) {
            std::copy(next.begin() + at, next.begin() + at + count, m_rows.begin() + at);
            emit dataChanged(index(at), index(at + count - 1));
        },
        [&](int at, int count) {
            beginRemoveRows({}, at, at + count - 1);
            m_rows.remove(at, count);
            endRemoveRows();
        },
        [&](int at, int count) {
            beginInsertRows({}, at, at + count - 1);
            m_rows.insert(at, count, RowPtr());
            std::copy(next.begin() + at, next.begin() + at + count, m_rows.begin() + at);
            endInsertRows();
        });
}

} // namespace felt
