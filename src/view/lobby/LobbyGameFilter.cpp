/*
 * Keeps m_shown, an ascending vector of list row numbers, in step with the source list, and turns
 * the list's signals into signals about positions in that vector. setList wires those signals and
 * picks the mode: unmapped, where positions equal list rows and m_shown stays empty, or mapped,
 * where m_shown decides. The filter setters go through refilter, and changed data through
 * listDataChanged, to announce, which edits m_shown and tells the views in matching steps. The
 * handlers come in pairs, before and after a list change, and the binary searches in them need
 * m_shown to stay ascending.
 */
#include "view/lobby/LobbyGameFilter.h"

#include "controllers/LobbyListModel.h"
#include "view/lobby/LobbyListRules.h"

#include <algorithm>
#include <numeric>

namespace felt {

namespace {

// The mapping in which each position is its own list row: 4 gives 0, 1, 2, 3. Zero or a negative
// count gives an empty vector.
std::vector<int> allRows(int n)
{
    std::vector<int> rows(size_t(std::max(0, n)));
    std::iota(rows.begin(), rows.end(), 0);
    return rows;
}

} // namespace

LobbyGameFilter::LobbyGameFilter(QObject* parent)
    : QAbstractListModel(parent)
{
    // countChanged hangs on this model's own signals, so the handlers below need not emit it. It
    // may fire when the number is unchanged, as after a reset to the same size.
    for (auto sig : { &QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved })
        connect(this, sig, this, &LobbyGameFilter::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &LobbyGameFilter::countChanged);
    connect(this, &QAbstractItemModel::layoutChanged, this, &LobbyGameFilter::countChanged);
}

LobbyGameFilter::~LobbyGameFilter() { watchList(false); }

// A null list is allowed and leaves the filter empty. The whole switch sits inside one reset, so
// views drop what they hold of the former list.
void LobbyGameFilter::setList(QAbstractItemModel* list)
{
    beginResetModel();
    for (const auto& c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    // Must come before m_list is replaced, because watchList finds the list to leave through
    // m_list.
    watchList(false);
    m_list = list;
    watchList(true);
    // The roles come first: passesAll and accepts read them, and role numbers may differ from list
    // to list.
    findRoles();
    m_mapped = m_list && !passesAll();
    m_shown = m_mapped ? acceptedIn(0, m_list->rowCount() - 1) : std::vector<int>();
    connectList();
    endResetModel();
}

void LobbyGameFilter::connectList()
{
    QAbstractItemModel* l = m_list;
    if (!l)
        return;
    // The handles are kept so that setList can cut exactly these connections. The handlers ignore
    // the parent index, treating the list as flat.
    m_connections = {
        connect(l, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this](const QModelIndex&, int first, int last) { listRowsAboutToBeInserted(first, last); }),
        connect(l, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { listRowsInserted(first, last); }),
        connect(l, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex&, int first, int last) { listRowsAboutToBeRemoved(first, last); }),
        connect(l, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex&, int first, int last) { listRowsRemoved(first, last); }),
        connect(l, &QAbstractItemModel::rowsAboutToBeMoved, this,
            [this](const QModelIndex&, int start, int end, const QModelIndex&, int dest) {
                listRowsAboutToBeMoved(start, end, dest);
            }),
        connect(l, &QAbstractItemModel::rowsMoved, this,
            [this](const QModelIndex&, int start, int end, const QModelIndex&, int dest) {
                listRowsMoved(start, end, dest);
            }),
        connect(l, &QAbstractItemModel::dataChanged, this, &LobbyGameFilter::listDataChanged),
        connect(l, &QAbstractItemModel::layoutAboutToBeChanged, this,
            [this](const QList<QPersistentModelIndex>&, QAbstractItemModel::LayoutChangeHint hint) {
                listLayoutAboutToBeChanged(hint);
            }),
        connect(l, &QAbstractItemModel::layoutChanged, this,
            [this](const QList<QPersistentModelIndex>&, QAbstractItemModel::LayoutChangeHint hint) {
                listLayoutChanged(hint);
            }),
        connect(l, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); }),
        connect(l, &QAbstractItemModel::modelReset, this,
            [this] {
                // Row numbers from before the reset mean nothing now, so the mapping is rebuilt
                // before endResetModel lets views read again.
                m_shown = m_mapped ? acceptedIn(0, m_list->rowCount() - 1) : std::vector<int>();
                endResetModel();
            }),
        connect(l, &QObject::destroyed, this,
            [this] {
                // QPointers to the list are already null when destroyed is emitted, so rowCount()
                // gives 0 here and the list must not be touched. Only the mapping is left to drop.
                beginResetModel();
                m_mapped = false;
                m_shown.clear();
                endResetModel();
            }),
    };
}

void LobbyGameFilter::watchList(bool watch)
{
    // Any other kind of model is filtered just the same, but is not told which rows are on screen.
    auto* list = qobject_cast<LobbyListModel*>(m_list.data());
    if (!list)
        return;
    if (watch)
        list->watchShownRows(this, [this] {
            // Worked out anew at each call. With m_shown {2, 5, 9} and positions 0 to 1 on screen,
            // the answer starts at list row 2 and spans 5 - 2 + 1 = 4 rows, hidden rows 3 and 4
            // included. With nothing on screen it is row -1 and count 0.
            const auto [first, last] = shownRows();
            // A list's rows in order are this filter's in order: the list's rows
            // from the first to the last shown.
            return LobbyListModel::Shown{sourceRowOf(first), first < 0 ? 0 : sourceRowOf(last) - sourceRowOf(first) + 1};
        });
    else
        list->unwatchShownRows(this);
}

void LobbyGameFilter::setView(QQuickItem* view)
{
    if (view == m_view)
        return;
    m_view = view;
    emit viewChanged();
}

std::pair<int, int> LobbyGameFilter::shownRows() const
{
    QQuickItem* view = m_view;
    if (!view || rowCount() == 0)
        return {-1, -1};
    // What the view was told since its last frame is laid out first, so that its
    // rows are this filter's as they are now.
    QMetaObject::invokeMethod(view, "forceLayout");
    // indexAt takes content coordinates, so the scroll offsets are added. The probe runs down the
    // middle of the view's width.
    const qreal x = view->property("contentX").toReal() + view->width() / 2;
    const qreal top = view->property("contentY").toReal();
    const auto rowAt = [&](qreal y) {
        int row = -1;
        QMetaObject::invokeMethod(view, "indexAt", Q_RETURN_ARG(int, row), Q_ARG(qreal, x), Q_ARG(qreal, y));
        return row;
    };
    const int first = rowAt(top);
    // indexAt gives -1 where no row lies, for instance in the spacing between two rows. That
    // counts as nothing shown.
    if (first < 0)
        return {-1, -1};
    // The rows below the view that it keeps made count too.
    const int last = rowAt(top + view->height() + view->property("cacheBuffer").toReal());
    // No row at the lower point means the rows end above it, so the last row is taken.
    return {first, last < 0 ? rowCount() - 1 : last};
}

void LobbyGameFilter::findRoles()
{
    // A role the list lacks stays -1, and the filter on that field is then skipped. A list without
    // tournamentState ignores the states.
    m_gameTypeRole = m_stateRole = -1;
    if (!m_list)
        return;
    const auto roles = m_list->roleNames();
    for (auto it = roles.cbegin(); it != roles.cend(); ++it) {
        if (it.value() == "gameTypeID")
            m_gameTypeRole = it.key();
        else if (it.value() == "tournamentState")
            m_stateRole = it.key();
    }
}

void LobbyGameFilter::setGameTypeID(int id)
{
    if (id == m_gameTypeID)
        return;
    // Unmapped means m_shown is empty and can't serve as the state before the change; refilter
    // needs to know that. Without a list the new value is just stored, and setList applies it
    // later.
    const bool passedAll = !m_mapped;
    m_gameTypeID = id;
    refilter(passedAll);
    emit filterChanged();
    emit countChanged();
}

void LobbyGameFilter::setStates(const QList<int>& states)
{
    if (states == m_states)
        return;
    const bool passedAll = !m_mapped;
    m_states = states;
    refilter(passedAll);
    emit filterChanged();
    emit countChanged();
}

void LobbyGameFilter::refilter(bool passedAll)
{
    if (!m_list)
        return;
    const int n = m_list->rowCount();
    // Every row passed and still does, for instance when the list has no role for the field that
    // changed.
    if (passedAll && passesAll())
        return;
    // announce compares against m_shown, so the one-to-one mapping is written out first.
    if (passedAll)
        m_shown = allRows(n);
    // Set before announcing, because rowCount and data must answer from m_shown while views react
    // to the separate steps.
    m_mapped = true;
    announce(0, int(m_shown.size()), passesAll() ? allRows(n) : acceptedIn(0, n - 1));
    // m_shown now holds all rows in order, so dropping it changes no answer and needs no signal.
    if (passesAll()) {
        m_mapped = false;
        m_shown.clear();
    }
}

bool LobbyGameFilter::passesAll() const
{
    // "All" and every state: no row's fields need reading.
    const bool everyType = m_gameTypeRole < 0 || m_gameTypeID == -1;
    // A lone -1 stands for every state; -1 beside other values does not take this shortcut, and
    // the rows are then checked one by one.
    const bool everyState = m_stateRole < 0 || m_states.isEmpty() || (m_states.size() == 1 && m_states[0] == -1);
    return everyType && everyState;
}

bool LobbyGameFilter::accepts(int sourceRow) const
{
    const QModelIndex i = m_list->index(sourceRow, 0);
    if (m_gameTypeRole >= 0 && !LobbyListRules::passesGameType(m_gameTypeID, m_list->data(i, m_gameTypeRole).toInt()))
        return false;
    if (m_stateRole >= 0 && !LobbyListRules::passesState(m_states, m_list->data(i, m_stateRole).toInt()))
        return false;
    return true;
}

// Going upwards gives the ascending order the binary searches need. A `last` below `first`, as for
// an empty list (0 to -1), gives no rows.
std::vector<int> LobbyGameFilter::acceptedIn(int first, int last) const
{
    std::vector<int> rows;
    for (int r = first; r <= last; ++r)
        if (accepts(r))
            rows.push_back(r);
    return rows;
}

int LobbyGameFilter::rowCount(const QModelIndex& parent) const
{
    // A valid parent has no children, as the model is flat.
    if (parent.isValid() || !m_list)
        return 0;
    return m_mapped ? int(m_shown.size()) : m_list->rowCount();
}

int LobbyGameFilter::sourceRowOf(int row) const
{
    if (row < 0 || row >= rowCount())
        return -1;
    return m_mapped ? m_shown[size_t(row)] : row;
}

QVariant LobbyGameFilter::data(const QModelIndex& index, int role) const
{
    const int source = index.isValid() ? sourceRowOf(index.row()) : -1;
    return source < 0 ? QVariant() : m_list->data(m_list->index(source, 0), role);
}

QHash<int, QByteArray> LobbyGameFilter::roleNames() const
{
    return m_list ? m_list->roleNames() : QHash<int, QByteArray>();
}

// m_shown must already use the list's current row numbers, and both it and `now` must ascend.
// Equal contents announce nothing.
void LobbyGameFilter::announce(int from, int to, const std::vector<int>& now)
{
    const auto begin = m_shown.begin();
    // The rows that go and those that come, by their place among the shown rows
    // before and after.
    std::vector<int> gone;
    std::vector<int> come;
    {
        // A merge of two ascending sequences. With m_shown {2, 5, 6, 9}, from 0, to 4 and `now`
        // {2, 6, 7}, rows 5 and 9 go (gone {1, 3}) and row 7 comes (come {2}), which makes three
        // runs.
        int i = from;
        size_t j = 0;
        while (i < to || j < now.size()) {
            if (j == now.size() || (i < to && m_shown[size_t(i)] < now[j])) {
                gone.push_back(i++);
            } else if (i == to || now[j] < m_shown[size_t(i)]) {
                come.push_back(from + int(j++));
            } else {
                ++i;
                ++j;
            }
        }
    }
    int runs = 0;
    for (size_t k = 0; k < gone.size(); ++k)
        if (k == 0 || gone[k] != gone[k - 1] + 1)
            ++runs;
    for (size_t k = 0; k < come.size(); ++k)
        if (k == 0 || come[k] != come[k - 1] + 1)
            ++runs;
    if (runs == 0)
        return;

    // Removing from the back keeps the smaller places in `gone` right, and keeps `begin` valid,
    // since erase leaves iterators before the erased part alone. In the example {2, 5, 6, 9}
    // becomes {2, 5, 6}, then {2, 6}, and inserting at 2 gives {2, 6, 7}. Insertions go upwards so
    // that the rows before each place are already final.
    if (runs <= LobbyListModel::MAX_PRECISE_STEPS) {
        // Removals, last run first; then insertions in order, each where it ends up.
        for (size_t end = gone.size(); end > 0;) {
            size_t start = end - 1;
            while (start > 0 && gone[start - 1] == gone[start] - 1)
                --start;
            beginRemoveRows({}, gone[start], gone[end - 1]);
            m_shown.erase(begin + gone[start], begin + gone[end - 1] + 1);
            endRemoveRows();
            end = start;
        }
        for (size_t k = 0; k < come.size();) {
            size_t last = k;
            while (last + 1 < come.size() && come[last + 1] == come[last] + 1)
                ++last;
            beginInsertRows({}, come[k], come[last]);
            const auto first = now.begin() + (come[k] - from);
            m_shown.insert(m_shown.begin() + come[k], first, first + int(last - k + 1));
            endInsertRows();
            k = last + 1;
        }
        return;
    }

    // By place: the span between the first and the last shown row that differ, in
    // stretches around the row the view shows first.
    const int oldSpan = to - from;
    const int newSpan = int(now.size());
    int head = 0;
    while (head < oldSpan && head < newSpan && m_shown[size_t(from + head)] == now[size_t(head)])
        ++head;
    // Counted within what `head` left over, so that no row is taken as both head and tail.
    int tail = 0;
    while (tail < oldSpan - head && tail < newSpan - head
        && m_shown[size_t(to - 1 - tail)] == now[size_t(newSpan - 1 - tail)])
        ++tail;
    std::vector<PlaceMark> marks;
    // The row at the top of the view is paired with its place in `now`, or with that of the next
    // later row if it goes: list row 5 against {2, 6, 7} gives 1. shownRows makes the view lay
    // itself out, so it is asked before any step begins, while m_shown still matches what the view
    // was told.
    if (const int shown = shownRows().first; shown >= from && shown < to)
        marks.push_back({shown - from,
            int(std::lower_bound(now.begin(), now.end(), m_shown[size_t(shown)]) - now.begin())});
    // Places handed to the callbacks count from `from`, hence `from + at`. Each callback changes
    // m_shown together with its signal, so the row count agrees with what was announced.
    announceByPlace(oldSpan, newSpan, head, tail, marks,
        [&](int at, int n) {
            std::copy(now.begin() + at, now.begin() + at + n, m_shown.begin() + from + at);
            emit dataChanged(index(from + at), index(from + at + n - 1));
        },
        [&](int at, int n) {
            beginRemoveRows({}, from + at, from + at + n - 1);
            m_shown.erase(m_shown.begin() + from + at, m_shown.begin() + from + at + n);
            endRemoveRows();
        },
        [&](int at, int n) {
            beginInsertRows({}, from + at, from + at + n - 1);
            m_shown.insert(m_shown.begin() + from + at, now.begin() + at, now.begin() + at + n);
            endInsertRows();
        });
}

// ---- The list's announcements ----

void LobbyGameFilter::listRowsAboutToBeInserted(int first, int last)
{
    // In mapped mode this waits for listRowsInserted, as the new rows' fields can't be read until
    // the list has them.
    if (!m_mapped)
        beginInsertRows({}, first, last);
}

void LobbyGameFilter::listRowsInserted(int first, int last)
{
    if (!m_mapped) {
        endInsertRows();
        return;
    }
    const int k = last - first + 1;
    // Shown rows at or after the insertion are renumbered before the new ones are added, or those
    // would be shifted too. With m_shown {1, 3, 6} and list rows 3 to 4 inserted, it becomes {1,
    // 5, 8}; if only row 4 passes, it goes in at position 1: {1, 4, 5, 8}.
    const auto at = std::lower_bound(m_shown.begin(), m_shown.end(), first);
    for (auto it = at; it != m_shown.end(); ++it)
        *it += k;
    const std::vector<int> now = acceptedIn(first, last);
    if (now.empty())
        return;
    // Taken as a number because the insert may reallocate and leave `at` invalid.
    const int pos = int(at - m_shown.begin());
    beginInsertRows({}, pos, pos + int(now.size()) - 1);
    m_shown.insert(m_shown.begin() + pos, now.begin(), now.end());
    endInsertRows();
}

void LobbyGameFilter::listRowsAboutToBeRemoved(int first, int last)
{
    if (!m_mapped) {
        beginRemoveRows({}, first, last);
        return;
    }
    // The mapped removal is finished here, while the list still has the rows and the numbers in
    // m_shown are still right. Shown rows within a stretch of the list are neighbours in m_shown,
    // so one removal covers them.
    const auto from = std::lower_bound(m_shown.begin(), m_shown.end(), first);
    const auto to = std::upper_bound(from, m_shown.end(), last);
    if (from == to)
        return;
    beginRemoveRows({}, int(from - m_shown.begin()), int(to - m_shown.begin()) - 1);
    m_shown.erase(from, to);
    endRemoveRows();
}

void LobbyGameFilter::listRowsRemoved(int first, int last)
{
    if (!m_mapped) {
        endRemoveRows();
        return;
    }
    const int k = last - first + 1;
    // No entry from first to last is left, so the search lands on the first row behind the gap.
    // Removing list rows 2 to 4 from {1, 3, 6} left {1, 6}, which becomes {1, 3}.
    for (auto it = std::lower_bound(m_shown.begin(), m_shown.end(), first); it != m_shown.end(); ++it)
        *it -= k;
}

void LobbyGameFilter::listRowsAboutToBeMoved(int start, int end, int dest)
{
    if (!m_mapped) {
        // beginMoveRows returns false when the block would stay where it is, and endMoveRows must
        // then not be called. The answer is kept for listRowsMoved.
        m_moveShown = beginMoveRows({}, start, end, {}, dest);
        return;
    }
    const auto from = std::lower_bound(m_shown.begin(), m_shown.end(), start);
    const auto to = std::upper_bound(from, m_shown.end(), end);
    // `dest` is the row the block goes in front of, numbered as before the move. In {1, 3, 6},
    // moving row 3 in front of row 5 gives position 2, right behind the block: nothing visible
    // moves, though the numbers still change afterwards.
    const int to_ = int(std::lower_bound(m_shown.begin(), m_shown.end(), dest) - m_shown.begin());
    m_moveShown = from != to
        && beginMoveRows({}, int(from - m_shown.begin()), int(to - m_shown.begin()) - 1, {}, to_);
}

void LobbyGameFilter::listRowsMoved(int start, int end, int dest)
{
    if (m_mapped) {
        const int len = end - start + 1;
        // All three places are looked up before the renumbering, which can leave m_shown out of
        // order for a while.
        const auto from = std::lower_bound(m_shown.begin(), m_shown.end(), start);
        const auto to = std::upper_bound(from, m_shown.end(), end);
        const auto place = std::lower_bound(m_shown.begin(), m_shown.end(), dest);
        // The list's rows from the block to `dest` shift over the block, which moves.
        for (int& r : m_shown) {
            // Moving rows 2 to 3 in front of 6 adds 6 - 3 - 1 = 2 to the block, giving 4 and 5,
            // while rows 4 and 5 drop by the length 2 to become 2 and 3.
            if (r >= start && r <= end)
                r += dest > end ? dest - end - 1 : dest - start;
            else if (dest > end && r > end && r < dest)
                r -= len;
            else if (dest < start && r >= dest && r < start)
                r += len;
        }
        // Brings the renumbered rows back into ascending order. With that move {1, 2, 5, 8} has
        // become {1, 4, 3, 8}, and the rotation makes it {1, 3, 4, 8}. If `place` lies within or
        // at the end of the block, the order is already right.
        if (place > to)
            std::rotate(from, to, place);
        else if (place < from)
            std::rotate(place, from, to);
    }
    if (m_moveShown)
        endMoveRows();
    m_moveShown = false;
}

void LobbyGameFilter::listDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles)
{
    if (!topLeft.isValid() || !bottomRight.isValid())
        return;
    const int first = topLeft.row();
    const int last = bottomRight.row();
    // No filter is at work here, so changed fields can't alter which rows show.
    if (!m_mapped) {
        emit dataChanged(index(first), index(last), roles);
        return;
    }
    const auto shownIn = [this, first, last] {
        const auto from = std::lower_bound(m_shown.begin(), m_shown.end(), first);
        const auto to = std::upper_bound(from, m_shown.end(), last);
        return std::make_pair(int(from - m_shown.begin()), int(to - m_shown.begin()));
    };
    // An empty role list means that any field may have changed.
    const bool mayFilter = roles.isEmpty() || roles.contains(m_gameTypeRole) || roles.contains(m_stateRole);
    if (mayFilter) {
        const auto [from, to] = shownIn();
        // Rows that began or ceased to pass come in or go first, so the dataChanged below covers
        // just the rows still shown.
        announce(from, to, acceptedIn(first, last));
    }
    // Looked up again, because announce may have changed m_shown. If rows 3 to 4 change in {1, 3,
    // 6} and row 4 now passes, the range grows from position 1 to positions 1 and 2.
    const auto [from, to] = shownIn();
    if (from < to)
        emit dataChanged(index(from), index(to - 1), roles);
}

void LobbyGameFilter::listLayoutAboutToBeChanged(QAbstractItemModel::LayoutChangeHint hint)
{
    // Emitted before the indexes are collected, so that those a view creates in response are
    // included.
    emit layoutAboutToBeChanged({}, hint);
    // The list carries its own held indexes through the change: hold ours as its.
    m_heldAcrossLayout = persistentIndexList();
    m_heldInList.clear();
    for (const QModelIndex& i : std::as_const(m_heldAcrossLayout))
        m_heldInList.append(QPersistentModelIndex(m_list->index(sourceRowOf(i.row()), 0)));
}

void LobbyGameFilter::listLayoutChanged(QAbstractItemModel::LayoutChangeHint hint)
{
    // Rebuilt first: the lookups below need the rows' new numbers.
    if (m_mapped)
        m_shown = acceptedIn(0, m_list->rowCount() - 1);
    QModelIndexList to;
    to.reserve(m_heldAcrossLayout.size());
    for (const QPersistentModelIndex& held : std::as_const(m_heldInList)) {
        int row = held.isValid() ? held.row() : -1;
        // A held row that is not among the shown ones ends up as an invalid index. With m_shown
        // {1, 4, 7}, list row 4 gives position 1 and list row 5 gives none.
        if (row >= 0 && m_mapped) {
            const auto it = std::lower_bound(m_shown.begin(), m_shown.end(), row);
            row = it != m_shown.end() && *it == row ? int(it - m_shown.begin()) : -1;
        }
        // One entry is added per held index, even for a lost row, because
        // changePersistentIndexList pairs the two lists by position.
        to.append(row >= 0 ? index(row) : QModelIndex());
    }
    // Done before layoutChanged, so that views find their held indexes already pointing at the new
    // positions.
    changePersistentIndexList(m_heldAcrossLayout, to);
    m_heldAcrossLayout.clear();
    m_heldInList.clear();
    emit layoutChanged({}, hint);
}

QVariantList LobbyGameFilter::statesVariant() const
{
    QVariantList out;
    for (int s : m_states)
        out.append(s);
    return out;
}

} // namespace felt
