#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QLoggingCategory>
#include <QTimer>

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

private:
    QTimer m_frame;
    QElapsedTimer m_sinceFlush;
    bool m_pending = false;
    mutable bool m_droppedNoted = false;
};

} // namespace felt
