#pragma once

#include "controllers/LobbyListModel.h"

#include <QHash>
#include <QList>
#include <QSet>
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
// Rows are grouped per server (lists whose rows name none have one group), and each
// group indexes its keys in an array sorted by key: a server's push walks its own
// index once in key order with its keys and finds its new rows' places by search,
// so the other servers' rows are shifted, not looked up, sorted or indexed again. A
// push that moves many rows of a server is announced by place (see replaceByPlace).
//
// A single new row, removal or change waits for the next frame (see LobbyListModel):
// find() sees it at once, the views and rows() when it is announced, and every push
// announces what waits first. The rows of a frame are searched into the list
// together, so a flood of them costs one pass over the list per frame.
template <class Row, class Traits>
class LobbyRowList : public LobbyListModel {
public:
    using RowPtr = std::shared_ptr<Row>;
    using Rows = QList<RowPtr>;

    explicit LobbyRowList(QObject* parent = nullptr)
        : LobbyListModel(parent)
    {
    }

    // The rows the views were told of.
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

    // The live rows as the views were told of them, never a copy.
    const Rows& rows() const { return m_rows; }
    // The live rows with what waits announced first.
    const Rows& listedRows() const
    {
        const_cast<LobbyRowList*>(this)->flush();
        return m_rows;
    }
    // The row of a key, one that waits to be announced too.
    RowPtr find(qint32 key) const
    {
        if (const auto it = m_addedAt.constFind(key); it != m_addedAt.cend())
            return m_added[*it];
        if (m_removed.contains(key))
            return nullptr;
        const int i = placeOf(key);
        return i < 0 ? nullptr : m_rows[i];
    }
    // The row's place once what waits is announced.
    int indexOfKey(qint32 key) const
    {
        const_cast<LobbyRowList*>(this)->flush();
        return placeOf(key);
    }

    // A new key: appended and the whole list sorted (at the next frame). A listed key:
    // replaced in place. A new row past a bound is dropped.
    void addRow(const RowPtr& row)
    {
        if (!row)
            return;
        const qint32 key = Traits::key(*row);
        if (replacePendingAddition(key, row))
            return;
        if (!m_removed.contains(key) && listed(key)) {
            updateRow(row);
            return;
        }
        if (!hasRoom(serverOf(*row))) {
            noteDropped(1);
            return;
        }
        m_addedAt.insert(key, m_added.size());
        m_added.append(row);
        countPending(*row, 1);
        schedule();
    }

    // Replaces the row with the same key at its place; nothing when the key isn't listed.
    void updateRow(const RowPtr& row)
    {
        if (!row)
            return;
        const qint32 key = Traits::key(*row);
        if (replacePendingAddition(key, row))
            return;
        if (m_removed.contains(key))
            return;
        const int i = placeOf(key);
        if (i < 0)
            return;
        if (serverOf(*m_rows[i]) != serverOf(*row))
            m_indexValid = false; // rare: grouped again on the next lookup
        m_rows[i] = row;
        m_sortKnown = false; // the new row may sort elsewhere
        changedAt(i);
    }

    // addRow for each row in order, then one more sort.
    void addRows(const Rows& rowsIn)
    {
        flush();
        const Rows rows = withinBounds(rowsIn);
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
    void replaceServerRows(const QString& IP_Port, const Rows& rowsIn)
    {
        flush();
        Rows rows = rowsIn;
        {
            const int own = listedOf(IP_Port);
            const int room = std::min(MAX_ROWS_PER_SERVER, MAX_ROWS - (count() - own));
            if (rows.size() > room) {
                noteDropped(int(rows.size()) - room);
                rows.resize(std::max(0, room));
            }
        }
        if constexpr (HAS_SERVER) {
            std::vector<PushedKey> keys;
            if (isSorted() && pushedKeys(IP_Port, rows, keys)
                && (replaceInPlace(IP_Port, rows, keys) || replaceServerRun(IP_Port, rows, keys)))
                return;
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
    void replaceAllRows(const Rows& rowsIn)
    {
        dropPending();
        Rows rows = rowsIn;
        const int room = HAS_SERVER ? MAX_ROWS : MAX_ROWS_PER_SERVER;
        if (rows.size() > room) {
            noteDropped(int(rows.size()) - room);
            rows.resize(room);
        }
        Rows next;
        merge(next, rows);
        sortRows(next);
        commitSorted(next);
    }

    // Drops the row at the next frame; the others keep their order.
    void removeKey(qint32 key)
    {
        if (const auto it = m_addedAt.find(key); it != m_addedAt.end()) {
            countPending(*m_added[*it], -1);
            m_added[*it] = nullptr;
            m_addedAt.erase(it);
            return;
        }
        if (m_removed.contains(key))
            return;
        const Entry e = entryOf(key);
        if (!e.shard)
            return;
        m_removed.insert(key);
        --m_pendingOf[e.shard->server];
        --m_pendingCount;
        schedule();
    }

    // Drops every row of one server; the others keep their order.
    void removeServerRows(const QString& IP_Port)
    {
        static_assert(HAS_SERVER, "rows of this list name no server");
        flush();
        replaceServerRun(IP_Port, {}, {});
    }

    void clearRows()
    {
        dropPending();
        if (m_rows.isEmpty())
            return;
        beginRemoveRows({}, 0, int(m_rows.size()) - 1);
        m_rows.clear();
        m_indexValid = true;
        m_shards.clear();
        m_sortKnown = true;
        m_sorted = true;
        endRemoveRows();
        emit countChanged();
    }

    // Every row computes its texts again (a new language).
    void updateTextAll()
    {
        flush();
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
        if (const auto it = m_addedAt.constFind(key); it != m_addedAt.cend()) {
            change(*m_added[*it]); // not shown yet
            return m_added[*it];
        }
        if (m_removed.contains(key))
            return nullptr;
        const int i = placeOf(key);
        if (i < 0)
            return nullptr;
        change(*m_rows[i]);
        m_sortKnown = false;
        changedAt(i);
        return m_rows[i];
    }

    // Announces a row that a caller changed through find().
    void rowChanged(qint32 key)
    {
        if (m_addedAt.contains(key) || m_removed.contains(key))
            return;
        const int i = placeOf(key);
        if (i >= 0) {
            m_sortKnown = false;
            changedAt(i);
        }
    }

protected:
    void applyPending() override;

private:
    // A row that replaces one added since the last frame takes its place in the batch.
    bool replacePendingAddition(qint32 key, const RowPtr& row)
    {
        const auto it = m_addedAt.constFind(key);
        if (it == m_addedAt.cend())
            return false;
        countPending(*m_added[*it], -1);
        countPending(*row, 1);
        m_added[*it] = row;
        return true;
    }

    static constexpr bool HAS_SERVER = requires(const Row& r) { Traits::server(r); };

    // A listed key of a server and its run.
    struct KeyRun {
        qint32 key;
        int run;
    };
    static bool keyLess(const KeyRun& a, const KeyRun& b) { return a.key < b.key; }
    // The rows of one server (or of the whole list when rows name none): where each
    // stands, ascending (a row's rank among them is its run), and their keys by key.
    struct Shard {
        QString server;
        std::vector<int> places;
        std::vector<KeyRun> keys;
        // While a frame's rows are searched in: the new rows of the server, the
        // runs its old rows take (-1: gone), and whether some of them go.
        std::vector<int> incoming = {};
        std::vector<int> nextRun = {};
        bool losesRows = false;
        // Whether some key in [lo, hi] can be the server's.
        bool spans(qint32 lo, qint32 hi) const { return !keys.empty() && lo <= keys.back().key && hi >= keys.front().key; }
    };
    // Where a listed key is: whose row it is (null: not listed) and its run.
    struct Entry {
        Shard* shard;
        int run;
    };
    // A key of a push and where it came in the push.
    struct PushedKey {
        qint32 key;
        int pushed;
    };
    static bool keyBefore(const PushedKey& a, const PushedKey& b)
    {
        return a.key < b.key || (a.key == b.key && a.pushed < b.pushed);
    }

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

    // The keys of a push that names the server in every row, in key order (a key pushed
    // twice: its places in the push in order); false when a row names another server.
    bool pushedKeys(const QString& IP_Port, const Rows& rows, std::vector<PushedKey>& keys) const
    {
        keys.reserve(size_t(rows.size()));
        const QChar* sameServer = nullptr; // the text of a row found to name IP_Port
        for (qsizetype k = 0; k < rows.size(); ++k) {
            const RowPtr& r = rows[k];
            if (!r)
                continue;
            const QString& server = serverOf(*r);
            if (server.constData() != sameServer) {
                if (server != IP_Port)
                    return false;
                sameServer = server.constData();
            }
            keys.push_back({Traits::key(*r), int(k)});
        }
        if (!std::is_sorted(keys.cbegin(), keys.cend(), keyBefore))
            std::sort(keys.begin(), keys.end(), keyBefore);
        return true;
    }

    // The first of `keys` from `from` on that is not below `key`, found by galloping:
    // keys are looked up in order, so each search starts where the last one ended.
    static size_t keyFrom(const std::vector<KeyRun>& keys, size_t from, qint32 key)
    {
        const size_t n = keys.size();
        size_t lo = from;
        size_t bound = from;
        size_t step = 1;
        while (bound < n && keys[bound].key < key) {
            lo = bound + 1;
            bound = lo + step;
            step *= 2;
        }
        return size_t(std::lower_bound(keys.cbegin() + qsizetype(lo), keys.cbegin() + qsizetype(std::min(bound, n)), key,
                          [](const KeyRun& e, qint32 k) { return e.key < k; })
            - keys.cbegin());
    }
    // Whether a server other than `own` lists one of `keys` (ascending).
    bool listedElsewhere(const Shard* own, const std::vector<qint32>& keys) const
    {
        if (keys.empty())
            return false;
        for (const auto& entry : m_shards) {
            const Shard& shard = entry.second;
            if (&shard == own || !shard.spans(keys.front(), keys.back()))
                continue;
            size_t e = 0;
            for (qint32 key : keys) {
                e = keyFrom(shard.keys, e, key);
                if (e == shard.keys.size())
                    break;
                if (shard.keys[e].key == key)
                    return true;
            }
        }
        return false;
    }

    // A server's push of the rows it listed before, each sorting where its old row
    // does: every row is replaced where it stands, at the cost of the pushed rows only.
    // `keys` are the push's (see pushedKeys).
    bool replaceInPlace(const QString& IP_Port, const Rows& rows, const std::vector<PushedKey>& keys);

    // A server's push that adds, drops or moves its rows, none of them another
    // server's: each pushed row's place is searched for in the sorted list, the
    // server's old rows leave and the new ones come in there. Only the pushed rows and
    // the server's old rows are compared; the others are shifted. A row pushed again
    // stays where it stands when nothing but itself changed around it (announced as
    // changed); otherwise it leaves and comes in at its new place.
    bool replaceServerRun(const QString& IP_Port, const Rows& rows, const std::vector<PushedKey>& keys);

    // The rows that waited, new and gone, searched into or out of the sorted list
    // at once; announced row by row, or by place when they fall in many places.
    void spliceRows(Rows added, const QSet<qint32>& removed);

    // Announces rows going from the old places `gone` and coming to the new places
    // `comingAt` (both ascending; row k of them from `take(k)`) stretch by stretch:
    // between two rows that stay, the rows that go are replaced in place by those
    // that come and only the difference goes or comes, so a view rebinds the
    // delegates it shows there instead of making them anew, and every row that
    // stays keeps its place on screen. A shown row that goes (`shown`, by their old
    // places) keeps its place on screen for the row that takes it.
    template <class Take>
    void spliceByStretches(const std::vector<int>& gone, const std::vector<int>& comingAt, const std::vector<Shown>& shown,
        Take take);

    // The list becomes the one `build` returns, announced by place (announceByPlace,
    // between `marks`): the rows between the first `head` and the last `tail` rows,
    // which stay, are changed where they stand, and the rows the list gains or loses
    // come in or go at the end of each stretch. A view keeps its delegates and reads
    // the rows it shows again. The list holds each row until it is announced, so
    // `build` copies the rows it keeps. An index someone holds can't follow its row
    // through this, so then the change is a reset, which lets it go.
    template <class Build>
    void replaceByPlace(int head, int tail, const std::vector<PlaceMark>& marks, Build build);

    // Where the shown places (ascending) go when the rows at the ascending old places
    // `gone` leave and a new row comes before each of the ascending old places `at`:
    // after the rows that stay or come before them.
    static std::vector<PlaceMark> marksOf(const std::vector<int>& shown, const std::vector<int>& gone,
        const std::vector<int>& at)
    {
        std::vector<PlaceMark> marks;
        marks.reserve(shown.size());
        size_t goneBefore = 0;
        size_t comingBefore = 0;
        for (int place : shown) {
            while (goneBefore < gone.size() && gone[goneBefore] < place)
                ++goneBefore;
            while (comingBefore < at.size() && at[comingBefore] <= place)
                ++comingBefore;
            marks.push_back({place, place - int(goneBefore) + int(comingBefore)});
        }
        return marks;
    }

    // replaceByPlace for rows that go from the ascending old places `gone` and fresh
    // row f (of m, from `take(f)`) that comes before old place at[f] and lands at
    // target[f]: the rows before the first and after the last place that changes
    // stay, and so do the rows at the marks' places or their places.
    template <class Take>
    void replaceGoneAndComing(const std::vector<int>& gone, const std::vector<int>& at, const std::vector<int>& target,
        const std::vector<PlaceMark>& marks, Take take)
    {
        const int n = int(m_rows.size());
        const int m = int(target.size());
        const int newSize = n - int(gone.size()) + m;
        const int head = std::min(gone.empty() ? n : gone.front(), m == 0 ? newSize : target.front());
        const int tail = std::min(gone.empty() ? n : n - 1 - gone.back(), m == 0 ? newSize : newSize - 1 - target.back());
        replaceByPlace(head, tail, marks, [&] {
            Rows next(newSize);
            RowPtr* out = next.data();
            const RowPtr* in = m_rows.constData();
            size_t g = 0;
            int f = 0;
            for (int p = 0; p <= n; ++p) {
                while (f < m && (p == n || at[size_t(f)] <= p))
                    *out++ = take(f++);
                if (p == n)
                    break;
                if (g < gone.size() && gone[g] == p) {
                    ++g;
                    continue;
                }
                *out++ = in[p];
            }
            return next;
        });
    }

    // Each row's place in the list once the rows at the ascending places `gone` leave
    // and a new row comes before each of the ascending places `at` (-1: it goes).
    const std::vector<int>& shiftAround(const std::vector<int>& gone, const std::vector<int>& at)
    {
        const int n = int(m_rows.size());
        std::vector<int>& shiftTo = m_shiftTo;
        shiftTo.resize(size_t(n));
        int delta = 0; // rows come before p less rows gone before it
        size_t g = 0;
        size_t f = 0;
        for (int p = 0; p < n;) {
            const int nextGone = g < gone.size() ? gone[g] : n;
            const int nextAt = f < at.size() ? at[f] : n;
            const int stop = std::min(nextGone, nextAt);
            for (; p < stop; ++p)
                shiftTo[size_t(p)] = p + delta;
            if (p == n)
                break;
            if (nextAt == p) {
                ++f;
                ++delta;
            } else {
                ++g;
                --delta;
                shiftTo[size_t(p++)] = -1;
            }
        }
        return shiftTo;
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

    // The first row from `from` on that does not sort before `row`, found the same way.
    int lowerBoundFrom(int from, const Row& row) const
    {
        const int n = int(m_rows.size());
        int lo = from;
        int bound = from;
        int step = 1;
        while (bound < n && Traits::less(*m_rows[bound], row)) {
            lo = bound + 1;
            bound = lo + step;
            step *= 2;
        }
        const auto end = m_rows.cbegin() + std::min(bound, n);
        return int(std::lower_bound(m_rows.cbegin() + lo, end, row,
                       [](const RowPtr& a, const Row& b) { return Traits::less(*a, b); })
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

    static const QString& serverOf(const Row& row)
    {
        if constexpr (HAS_SERVER) {
            return Traits::server(row);
        } else {
            Q_UNUSED(row);
            static const QString none;
            return none;
        }
    }

    Entry entryOf(qint32 key) const
    {
        ensureIndex();
        for (auto& entry : m_shards) {
            Shard& shard = entry.second;
            if (!shard.spans(key, key))
                continue;
            const size_t e = keyFrom(shard.keys, 0, key);
            if (e < shard.keys.size() && shard.keys[e].key == key)
                return {&shard, shard.keys[e].run};
        }
        return {nullptr, -1};
    }
    bool listed(qint32 key) const { return entryOf(key).shard != nullptr; }

    Shard* shardOf(const QString& server) const
    {
        const auto it = m_shards.find(server);
        return it == m_shards.end() ? nullptr : &it->second;
    }

    int placeOf(qint32 key) const
    {
        const Entry e = entryOf(key);
        return e.shard ? e.shard->places[size_t(e.run)] : -1;
    }

    // Listed rows of a server, as announced.
    int listedOf(const QString& server) const
    {
        ensureIndex();
        const Shard* shard = shardOf(server);
        return shard ? int(shard->places.size()) : 0;
    }
    // Whether one more new row of the server stays within the bounds.
    bool hasRoom(const QString& server) const
    {
        return count() + m_pendingCount < MAX_ROWS
            && listedOf(server) + m_pendingOf.value(server) < MAX_ROWS_PER_SERVER;
    }
    // The rows of a bulk add that the bounds leave room for, in order.
    Rows withinBounds(const Rows& rows) const
    {
        int total = count();
        QHash<QString, int> ofServer;
        Rows kept;
        kept.reserve(rows.size());
        int dropped = 0;
        for (const RowPtr& r : rows) {
            if (!r)
                continue;
            if (!listed(Traits::key(*r))) {
                const QString& server = serverOf(*r);
                auto it = ofServer.find(server);
                if (it == ofServer.end())
                    it = ofServer.insert(server, listedOf(server));
                if (total >= MAX_ROWS || *it >= MAX_ROWS_PER_SERVER) {
                    ++dropped;
                    continue;
                }
                ++total;
                ++*it;
            }
            kept.append(r);
        }
        noteDropped(dropped);
        return kept;
    }
    void countPending(const Row& row, int by)
    {
        m_pendingOf[serverOf(row)] += by;
        m_pendingCount += by;
    }
    void changedAt(int place)
    {
        m_changed.push_back(place);
        schedule();
    }
    // What waits is let go (the list is replaced or emptied).
    void dropPending()
    {
        m_added.clear();
        m_addedAt.clear();
        m_removed.clear();
        m_changed.clear();
        m_pendingOf.clear();
        m_pendingCount = 0;
    }

    // The index is right after every change of the list but a rebuild (commit), after
    // which it is made again from the rows on the next lookup.
    void ensureIndex() const
    {
        if (m_indexValid)
            return;
        m_shards.clear();
        // Rows of one push share their server's text: the last few texts seen find
        // their group without a lookup.
        constexpr int RECENT = 8;
        std::pair<const QChar*, Shard*> recent[RECENT] = {};
        int nextRecent = 0;
        for (int i = 0; i < m_rows.size(); ++i) {
            const Row& row = *m_rows[i];
            const QString& server = serverOf(row);
            Shard* shard = nullptr;
            for (const auto& [text, s] : recent)
                if (s && text == server.constData())
                    shard = s;
            if (!shard) {
                auto it = m_shards.find(server);
                if (it == m_shards.end())
                    it = m_shards.emplace(server, Shard{server, {}, {}}).first;
                shard = &it->second;
                recent[nextRecent] = {server.constData(), shard};
                nextRecent = (nextRecent + 1) % RECENT;
            }
            shard->keys.push_back({Traits::key(row), int(shard->places.size())});
            shard->places.push_back(i);
        }
        for (auto& entry : m_shards)
            sortKeys(entry.second.keys);
        m_indexValid = true;
    }

    static void sortKeys(std::vector<KeyRun>& keys)
    {
        if (!std::is_sorted(keys.cbegin(), keys.cend(), keyLess))
            std::sort(keys.begin(), keys.end(), keyLess);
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

    // Items in the order of their rows (`rowOf(item)`), stably. A push's rows share a
    // few sort values (a lobby's stakes come in tiers): each row's tier is found
    // among those seen so far and the items are laid out tier by tier, which costs
    // a few comparisons a row; rows of many values are merge-sorted.
    template <class Item, class RowOf>
    static void sortByTiers(std::vector<Item>& items, RowOf rowOf)
    {
        const auto before = [&](const Item& a, const Item& b) { return Traits::less(rowOf(a), rowOf(b)); };
        if (std::is_sorted(items.cbegin(), items.cend(), before))
            return;
        constexpr size_t MAX_TIERS = 32;
        std::vector<const Row*> tiers; // one row of each value, in order
        std::vector<unsigned char> tierOf(items.size());
        for (size_t i = 0; i < items.size(); ++i) {
            const Row& row = rowOf(items[i]);
            const auto at = std::lower_bound(tiers.begin(), tiers.end(), &row,
                [](const Row* a, const Row* b) { return Traits::less(*a, *b); });
            if (at == tiers.end() || Traits::less(row, **at)) {
                if (tiers.size() == MAX_TIERS) {
                    std::stable_sort(items.begin(), items.end(), before);
                    return;
                }
                // A new value: the tiers after it move up one.
                const auto t = static_cast<unsigned char>(at - tiers.begin());
                for (size_t j = 0; j < i; ++j)
                    tierOf[j] += tierOf[j] >= t ? 1 : 0;
                tierOf[i] = t;
                tiers.insert(at, &row);
            } else {
                tierOf[i] = static_cast<unsigned char>(at - tiers.begin());
            }
        }
        std::vector<size_t> start(tiers.size() + 1, 0);
        for (unsigned char t : tierOf)
            ++start[size_t(t) + 1];
        for (size_t t = 1; t < start.size(); ++t)
            start[t] += start[t - 1];
        std::vector<Item> sorted(items.size());
        for (size_t i = 0; i < items.size(); ++i)
            sorted[start[tierOf[i]]++] = std::move(items[i]);
        items = std::move(sorted);
    }

    // Adds rows to `next` by the add rule: a key already there is replaced at its place.
    static void merge(Rows& next, const Rows& rows)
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
    }

    void commitSorted(const Rows& next)
    {
        commit(next);
        m_sortKnown = true;
        m_sorted = true;
    }

    // Turns the list into `next` (unique keys), announcing each step. The index is
    // made again from the rows when next looked up.
    void commit(const Rows& next);

    // Moves the rows outside the longest increasing run, in target order, each to just
    // after its target predecessor.
    void moveInto(const std::vector<int>& order, const std::vector<bool>& stays);

    // A re-sort of many rows: one layout change that carries the views' indexes along.
    void relayout(const std::vector<int>& order);

    Rows m_rows;
    // The rows' groups by server (a group stays where it is in memory), made again
    // from the rows after a rebuild.
    mutable std::map<QString, Shard> m_shards;
    mutable bool m_indexValid = true;
    // Where each row of the list goes in a change being worked out; kept, so that a
    // push of one server doesn't allocate for every row listed.
    std::vector<int> m_shiftTo;
    mutable bool m_sortKnown = true;
    mutable bool m_sorted = true;

    // Waiting for the next frame: new rows in arrival order (null: taken back) and
    // their places there, listed keys that go, places of changed rows, and the rows
    // each server gains or loses by them.
    Rows m_added;
    QHash<qint32, qsizetype> m_addedAt;
    QSet<qint32> m_removed;
    std::vector<int> m_changed;
    QHash<QString, int> m_pendingOf;
    int m_pendingCount = 0;
};

} // namespace felt

// A server's push, and the step-by-step application of a change.
#include "controllers/LobbyRowListPush.h"
#include "controllers/LobbyRowListCommit.h"
#include "controllers/LobbyRowListFrame.h"
