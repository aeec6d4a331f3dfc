#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QList>

#include <vector>

namespace felt {

// The part of every lobby list that views see: a list model whose row count is also
// a property. The typed lists below derive from it.
class LobbyListModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    // Beyond this many separate removals, insertions and moves one change is
    // announced as a reset: a view redraws a whole push faster than it replays it.
    static constexpr int MAX_PRECISE_STEPS = 64;
    // Beyond this many single moves a re-sort is announced as a layout change.
    static constexpr int MAX_MOVES = 16;

    explicit LobbyListModel(QObject* parent = nullptr)
        : QAbstractListModel(parent)
    {
    }

    virtual int count() const = 0;
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : count(); }

signals:
    void countChanged();

protected:
    // Roles from field names, in order: the first is Qt::UserRole + 1.
    static QHash<int, QByteArray> makeRoles(const QList<QByteArray>& names);

    // The positions (into `order`) of one longest increasing run of values; these
    // rows can stay where they are while the others move.
    static std::vector<bool> longestIncreasing(const std::vector<int>& order);

    void announceDataChanged(const std::vector<int>& rows);
};

} // namespace felt
