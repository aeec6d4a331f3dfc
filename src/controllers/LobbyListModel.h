#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

Q_DECLARE_LOGGING_CATEGORY(lcLobbyRows)

namespace felt {

// The part of every lobby list that views see: a list model whose row count is also
// a property. The typed lists below derive from it.
//
// Single additions, removals and row changes wait for the next frame and are then
// announced together: a server that sends thousands a second costs one pass over
// the list per frame, not one per message.
class LobbyListModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    // Beyond this many separate removals, insertions and moves one change is
    // announced as a reset: a view redraws a whole push faster than it replays it.
    static constexpr int MAX_PRECISE_STEPS = 64;
    // Beyond this many single moves a re-sort is announced as a layout change.
    static constexpr int MAX_MOVES = 16;
    // A real lobby lists a few tens of thousands of rows; beyond these bounds a
    // server's new rows are dropped (logged once), so none can grow a list for ever.
    static constexpr int MAX_ROWS = 100000;
    static constexpr int MAX_ROWS_PER_SERVER = 30000;
    // Changes that wait are announced at most this often.
    static constexpr int FRAME_MS = 16;

    explicit LobbyListModel(QObject* parent = nullptr);

    virtual int count() const = 0;
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : count(); }

    // Announces now what waits for the next frame.
    void flush();
    bool hasPending() const { return m_pending; }

    // Where a view of the list looks: the row it shows first (-1: none) and how many
    // rows it holds from there on. Asked before a change is announced, which then
    // keeps that row where it stands on the screen, or, when it goes, its place,
    // which the row coming there takes. A view that holds all its rows among the
    // ones a change removes would otherwise follow whatever rows the same change
    // inserts, anywhere in the list; and the rows it holds are changed where they
    // stand where they can, so that it makes none anew.
    struct Shown {
        int first = -1;
        int rows = 1;
    };
    using ShownRows = std::function<Shown()>;
    void watchShownRows(const QObject* view, ShownRows shownRows);
    void unwatchShownRows(const QObject* view);

signals:
    void countChanged();

protected:
    // Something waits: announced within a frame, or at once after a quiet spell.
    void schedule();
    virtual void applyPending() = 0;
    // The one log line of a list that dropped rows past a bound.
    void noteDropped(int dropped) const;

    // Roles from field names, in order: the first is Qt::UserRole + 1.
    static QHash<int, QByteArray> makeRoles(const QList<QByteArray>& names);

    // The positions (into `order`) of one longest increasing run of values; these
    // rows can stay where they are while the others move.
    static std::vector<bool> longestIncreasing(const std::vector<int>& order);

    void announceDataChanged(const std::vector<int>& rows);

    // What the views show, by their first rows, ascending, each first row once.
    std::vector<Shown> shownRows() const;
    // Their first rows.
    static std::vector<int> firstRows(const std::vector<Shown>& shown);

private:
    std::vector<std::pair<QPointer<const QObject>, ShownRows>> m_shownBy;
    QTimer m_frame;
    QElapsedTimer m_sinceFlush;
    bool m_pending = false;
    mutable bool m_droppedNoted = false;
};

// An old place of a changed list and the new place it becomes.
struct PlaceMark {
    int from;
    int to;
};

// A change of a list announced by place: the rows between the first `head` and the
// last `tail`, which stay, are changed where they stand (`change(at, n)`: the new
// rows [at, at + n) take the places [at, at + n)), and the rows the list gains or
// loses come in or go (`insert(at, n)`, `remove(at, n)`) at the end of each stretch
// between two marks (ascending). The row at a mark's old place keeps its place on
// the screen or, when it goes, the row that comes to the mark's new place takes it.
template <class Change, class Remove, class Insert>
void announceByPlace(int oldSize, int newSize, int head, int tail, const std::vector<PlaceMark>& marks,
    Change change, Remove remove, Insert insert)
{
    int from = head;
    int to = head;
    const auto stretch = [&](int oldEnd, int newEnd) {
        const int common = std::min(oldEnd - from, newEnd - to);
        if (common > 0)
            change(to, common);
        if (oldEnd - from > common)
            remove(to + common, oldEnd - from - common);
        else if (newEnd - to > common)
            insert(to + common, newEnd - to - common);
        from = oldEnd;
        to = newEnd;
    };
    // A mark starts a stretch that keeps one new row at least.
    for (const PlaceMark& mark : marks)
        if (mark.from > from && mark.from < oldSize - tail && mark.to >= to && mark.to < newSize - tail)
            stretch(mark.from, mark.to);
    stretch(oldSize - tail, newSize - tail);
}

} // namespace felt
