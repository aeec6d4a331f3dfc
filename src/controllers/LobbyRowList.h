#pragma once

#include "controllers/LobbyListModel.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <utility>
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
//
// Rows are indexed per server (lists whose rows name none have one index), so a
// server's push looks up only that server's rows and finds its new rows' places by
// search: the other servers' rows are shifted, not hashed or sorted again.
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
    RowPtr find(qint32 key) const
    {
        const auto [shard, s] = locate(key);
        return s ? s->row : nullptr;
    }
    int indexOfKey(qint32 key) const
    {
        ensurePlaces();
        const auto [shard, s] = locate(key);
        return s ? shard->places[size_t(s->run)] : -1;
    }

    // A new key: appended and the whole list sorted. A listed key: replaced in place.
    void addRow(const RowPtr& row)
    {
        if (!row)
            return;
        if (listed(Traits::key(*row))) {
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
            shiftPlaces(i, 1);
            putKey(row, i);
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
        m_rows[i] = row;
        replaceKeyed(row);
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
                                       [&](const RowPtr& r) { return listed(Traits::key(*r)); })) {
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
        if (isSorted() && (replaceInPlace(IP_Port, rows) || replaceServerRun(IP_Port, rows)))
            return;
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
        dropKey(key);
        shiftPlaces(i + 1, -1);
        endRemoveRows();
        emit countChanged();
    }

    // Drops every row of one server; the others keep their order.
    void removeServerRows(const QString& IP_Port)
    {
        static_assert(HAS_SERVER, "rows of this list name no server");
        replaceServerRun(IP_Port, {});
    }

    void clearRows()
    {
        if (m_rows.isEmpty())
            return;
        beginRemoveRows({}, 0, int(m_rows.size()) - 1);
        m_rows.clear();
        m_placesValid = true;
        m_shards.clear();
        m_shardOfKey.clear();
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
            Shard* own = shardOf(IP_Port);
            if (rows.isEmpty() || !own || own->byKey.size() != rows.size())
                return false;
            ensurePlaces();
            std::vector<Slot*> at;
            at.reserve(size_t(rows.size()));
            // A key pushed twice leaves some row of the server unpushed: the long road
            // keeps the later row and drops the other. Slots met in this push are marked.
            const quint32 mark = ++m_pushMark;
            for (const RowPtr& r : rows) {
                if (!r || Traits::server(*r) != IP_Port)
                    return false;
                const auto old = own->byKey.find(Traits::key(*r));
                if (old == own->byKey.end() || old->mark == mark || Traits::less(*old->row, *r)
                    || Traits::less(*r, *old->row))
                    return false;
                old->mark = mark;
                at.push_back(&*old);
            }
            std::vector<int> replaced;
            replaced.reserve(at.size());
            for (size_t k = 0; k < at.size(); ++k) {
                const RowPtr& r = rows[qsizetype(k)];
                Slot& slot = *at[k];
                if (slot.row == r)
                    continue;
                slot.row = r;
                const int i = own->places[size_t(slot.run)];
                m_rows[i] = r;
                replaced.push_back(i);
            }
            announceDataChanged(replaced);
            return true;
        }
        Q_UNUSED(IP_Port);
        Q_UNUSED(rows);
        return false;
    }

    // A server's push that adds, drops or moves its rows, none of them another
    // server's: each pushed row's place is searched for in the sorted list, the
    // server's old rows leave and the new ones come in there. Only the pushed rows and
    // the server's old rows are looked up or compared; the others are shifted. A row
    // pushed again stays where it stands when nothing but itself changed around it
    // (announced as changed); otherwise it leaves and comes in at its new place.
    bool replaceServerRun(const QString& IP_Port, const Rows& rows)
    {
        if constexpr (HAS_SERVER) {
            Rows fresh;
            const QHash<qint32, qsizetype> freshKeys = merge(fresh, rows);
            for (const RowPtr& r : std::as_const(fresh))
                if (Traits::server(*r) != IP_Port)
                    return false;
            ensurePlaces();
            Shard* own = shardOf(IP_Port);
            const bool created = !own && !fresh.isEmpty();
            if (created)
                own = &m_shards.emplace(IP_Port, Shard{IP_Port, {}, {}}).first->second;
            // New keys become the server's here, in one lookup each; a key another
            // server lists takes the long road, with the list as it was.
            std::vector<qint32> added;
            for (const RowPtr& r : std::as_const(fresh)) {
                Shard*& owner = m_shardOfKey[Traits::key(*r)];
                if (!owner) {
                    owner = own;
                    added.push_back(Traits::key(*r));
                } else if (owner != own) {
                    for (qint32 key : added)
                        m_shardOfKey.remove(key);
                    if (created)
                        m_shards.erase(IP_Port);
                    return false;
                }
            }
            sortRows(fresh);
            const int n = int(m_rows.size());
            const int m = int(fresh.size());

            // The server's rows now, in list order.
            const std::vector<int> oldPlaces = own ? own->places : std::vector<int>();
            // at[f]: the first listed row that sorts after fresh[f], so fresh[f] goes
            // after every other server's row it ties with.
            std::vector<int> at(static_cast<size_t>(m));
            std::vector<int> target(static_cast<size_t>(m)); // place in the new list
            std::vector<int> othersBefore(static_cast<size_t>(m));
            {
                int from = 0;
                size_t below = 0; // old places of the server before at[f]
                for (int f = 0; f < m; ++f) {
                    from = upperBoundFrom(from, *fresh[f]);
                    at[size_t(f)] = from;
                    while (below < oldPlaces.size() && oldPlaces[below] < from)
                        ++below;
                    othersBefore[size_t(f)] = from - int(below);
                    target[size_t(f)] = othersBefore[size_t(f)] + f;
                }
            }
            // Rows pushed again that can stay where they stand: the same other rows
            // before them, and in the same order among themselves.
            std::vector<bool> stays(static_cast<size_t>(m), false);
            std::vector<bool> leaves(oldPlaces.size(), true); // by rank in oldPlaces
            if (own) {
                struct Kept {
                    int rank;
                    int fresh;
                };
                std::vector<Kept> kept;
                for (int f = 0; f < m; ++f) {
                    const auto old = own->byKey.constFind(Traits::key(*fresh[f]));
                    if (old == own->byKey.constEnd())
                        continue;
                    const int rank = old->run;
                    if (oldPlaces[size_t(rank)] - rank == othersBefore[size_t(f)])
                        kept.push_back({rank, f});
                }
                std::sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) { return a.rank < b.rank; });
                int lastFresh = -1;
                for (const Kept& k : kept) {
                    if (k.fresh > lastFresh) {
                        stays[size_t(k.fresh)] = true;
                        leaves[size_t(k.rank)] = false;
                        lastFresh = k.fresh;
                    }
                }
            }

            std::vector<int> removed;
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

            // Each other row's place in the new list: the server's old rows before it
            // leave, the new rows that sort before it come in.
            std::vector<int> shiftTo(static_cast<size_t>(n), -1);
            {
                size_t o = 0;
                int f = 0;
                int out = 0;
                for (int p = 0; p < n; ++p) {
                    while (f < m && at[size_t(f)] <= p) {
                        ++f;
                        ++out;
                    }
                    if (o < oldPlaces.size() && oldPlaces[o] == p) {
                        ++o;
                        continue;
                    }
                    shiftTo[size_t(p)] = out++;
                }
            }

            // The indexes first, so that every step below leaves them right at its end.
            const qsizetype oldSize = m_rows.size();
            for (auto& entry : m_shards) {
                if (&entry.second == own)
                    continue;
                for (int& place : entry.second.places)
                    place = shiftTo[size_t(place)];
            }
            // The server's index made anew from the pushed rows, which are its rows
            // in list order; the old rows stay alive in the list until they leave it.
            if (own) {
                for (auto it = own->byKey.cbegin(); it != own->byKey.cend(); ++it)
                    if (!freshKeys.contains(it.key()))
                        m_shardOfKey.remove(it.key());
                own->byKey.clear();
            }
            if (m == 0) {
                if (own)
                    m_shards.erase(IP_Port);
            } else {
                own->byKey.reserve(m);
                for (int f = 0; f < m; ++f)
                    own->byKey.insert(Traits::key(*fresh[f]), Slot{fresh[f], f, 0});
                own->places = target;
            }

            if (removeRuns + insertRuns > MAX_PRECISE_STEPS) {
                beginResetModel();
                Rows next;
                next.reserve(oldSize - qsizetype(oldPlaces.size()) + m);
                size_t o = 0;
                int f = 0;
                for (int p = 0; p <= n; ++p) {
                    while (f < m && (p == n || at[size_t(f)] <= p))
                        next.append(fresh[f++]);
                    if (p == n)
                        break;
                    if (o < oldPlaces.size() && oldPlaces[o] == p) {
                        ++o;
                        continue;
                    }
                    next.append(std::move(m_rows[p]));
                }
                m_rows = std::move(next);
                endResetModel();
            } else {
                // Removals, last run first so earlier places stay valid.
                for (size_t end = removed.size(); end > 0;) {
                    size_t start = end - 1;
                    while (start > 0 && removed[start - 1] == removed[start] - 1)
                        --start;
                    beginRemoveRows({}, removed[start], removed[end - 1]);
                    m_rows.remove(removed[start], removed[end - 1] - removed[start] + 1);
                    endRemoveRows();
                    end = start;
                }
                // The rows that stay, pushed again: replaced where they stand now.
                std::vector<int> replaced;
                int comingBefore = 0; // new rows before f, not in the list yet
                for (int f = 0; f < m; ++f) {
                    if (!stays[size_t(f)]) {
                        ++comingBefore;
                        continue;
                    }
                    const int i = target[size_t(f)] - comingBefore;
                    if (m_rows[i] != fresh[f]) {
                        m_rows[i] = fresh[f];
                        replaced.push_back(i);
                    }
                }
                announceDataChanged(replaced);
                // Insertions in list order: every row before a run is in place.
                for (int f = 0; f < m;) {
                    if (stays[size_t(f)]) {
                        ++f;
                        continue;
                    }
                    int last = f;
                    while (last + 1 < m && !stays[size_t(last + 1)] && target[size_t(last + 1)] == target[size_t(last)] + 1)
                        ++last;
                    beginInsertRows({}, target[size_t(f)], target[size_t(last)]);
                    m_rows.insert(target[size_t(f)], last - f + 1, RowPtr());
                    for (int k = f; k <= last; ++k)
                        m_rows[target[size_t(k)]] = fresh[k];
                    endInsertRows();
                    f = last + 1;
                }
            }
            m_placesValid = true;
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
        return false;
    }

    // The first row from `from` on that sorts after `row`, found by galloping: the
    // pushed rows come in order, so each search starts where the last one ended.
    int upperBoundFrom(int from, const Row& row) const
    {
        const int n = int(m_rows.size());
        int lo = from;
        int bound = from;
        int step = 1;
        while (bound < n && !Traits::less(row, *m_rows[bound])) {
            lo = bound + 1;
            bound = lo + step;
            step *= 2;
        }
        const auto end = m_rows.cbegin() + std::min(bound, n);
        return int(std::upper_bound(m_rows.cbegin() + lo, end, row,
                       [](const Row& a, const RowPtr& b) { return Traits::less(a, *b); })
            - m_rows.cbegin());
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

    // One listed row and, while places are valid, its rank among its server's rows.
    struct Slot {
        RowPtr row;
        mutable int run = -1;
        mutable quint32 mark = 0; // the last in-place push that met it
    };
    // The rows of one server (or of the whole list when rows name no server), and
    // while places are valid where each stands: places[run], ascending, so a change
    // elsewhere shifts them in one pass in order.
    struct Shard {
        QString server;
        QHash<qint32, Slot> byKey;
        mutable std::vector<int> places;
    };

    static QString serverOf(const Row& row)
    {
        if constexpr (HAS_SERVER)
            return Traits::server(row);
        else
            return {};
    }

    bool listed(qint32 key) const { return m_shardOfKey.contains(key); }

    std::pair<const Shard*, const Slot*> locate(qint32 key) const
    {
        const Shard* shard = m_shardOfKey.value(key);
        if (!shard)
            return {nullptr, nullptr};
        const auto it = shard->byKey.constFind(key);
        return {shard, it == shard->byKey.constEnd() ? nullptr : &*it};
    }

    Shard* shardOf(const QString& server)
    {
        const auto it = m_shards.find(server);
        return it == m_shards.end() ? nullptr : &it->second;
    }

    // A key not listed yet, standing at `place` (when places are valid).
    void putKey(const RowPtr& row, int place = -1)
    {
        const QString server = serverOf(*row);
        auto it = m_shards.find(server);
        if (it == m_shards.end())
            it = m_shards.emplace(server, Shard{server, {}, {}}).first;
        Shard& shard = it->second;
        int run = -1;
        if (m_placesValid) {
            if (place < 0) {
                m_placesValid = false;
            } else {
                run = int(std::lower_bound(shard.places.begin(), shard.places.end(), place) - shard.places.begin());
                shard.places.insert(shard.places.begin() + run, place);
                for (Slot& s : shard.byKey)
                    if (s.run >= run)
                        ++s.run;
            }
        }
        shard.byKey.insert(Traits::key(*row), Slot{row, run, 0});
        m_shardOfKey.insert(Traits::key(*row), &shard);
    }

    void dropKey(qint32 key)
    {
        Shard* shard = m_shardOfKey.take(key);
        if (!shard)
            return;
        const Slot gone = shard->byKey.take(key);
        if (shard->byKey.isEmpty()) {
            m_shards.erase(shard->server);
            return;
        }
        if (m_placesValid && gone.run >= 0) {
            shard->places.erase(shard->places.begin() + gone.run);
            for (Slot& s : shard->byKey)
                if (s.run > gone.run)
                    --s.run;
        }
    }

    // A listed key's new row, which may name another server; its place stays.
    void replaceKeyed(const RowPtr& row)
    {
        const qint32 key = Traits::key(*row);
        Shard* shard = m_shardOfKey.value(key);
        if (shard && shard->server == serverOf(*row)) {
            shard->byKey[key].row = row;
            return;
        }
        m_placesValid = false; // rare: made again on the next lookup
        dropKey(key);
        putKey(row);
    }

    // Places are valid after every change of the list but a rebuild (commit), after
    // which they are made again on the next lookup.
    void ensurePlaces() const
    {
        if (m_placesValid)
            return;
        for (auto& entry : m_shards) {
            entry.second.places.clear();
            entry.second.places.reserve(size_t(entry.second.byKey.size()));
        }
        for (int i = 0; i < m_rows.size(); ++i) {
            const qint32 key = Traits::key(*m_rows[i]);
            const auto [shard, s] = locate(key);
            if (s) {
                s->run = int(shard->places.size());
                shard->places.push_back(i);
            }
        }
        m_placesValid = true;
    }

    // Every row from `from` on moves by `by` places (one insertion or removal).
    void shiftPlaces(int from, int by)
    {
        if (!m_placesValid)
            return;
        for (auto& entry : m_shards) {
            auto& places = entry.second.places;
            for (auto it = std::lower_bound(places.begin(), places.end(), from); it != places.end(); ++it)
                *it += by;
        }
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
    // Returns every key of `next` with its place plus one.
    static QHash<qint32, qsizetype> merge(Rows& next, const Rows& rows)
    {
        QHash<qint32, qsizetype> at;
        at.reserve(next.size() + rows.size());
        for (qsizetype i = 0; i < next.size(); ++i)
            at.insert(Traits::key(*next[i]), i + 1);
        for (const RowPtr& row : rows) {
            if (!row)
                continue;
            qsizetype& place = at[Traits::key(*row)];
            if (place) {
                next[place - 1] = row;
            } else {
                next.append(row);
                place = next.size();
            }
        }
        return at;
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
        m_placesValid = false; // many places change: made again on the next lookup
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
            if (!listed(Traits::key(*next[j]))) {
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
                m_rows[i] = now;
                replaceKeyed(now);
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
        m_shards.clear();
        m_shardOfKey.clear();
        m_shardOfKey.reserve(m_rows.size());
        for (const RowPtr& r : m_rows)
            putKey(r);
    }

    Rows m_rows;
    std::map<QString, Shard> m_shards;  // by server; a shard stays where it is in memory
    QHash<qint32, Shard*> m_shardOfKey; // whose row each key is
    mutable bool m_placesValid = true;
    mutable bool m_sortKnown = true;
    mutable bool m_sorted = true;
    quint32 m_pushMark = 0;
};

} // namespace felt
