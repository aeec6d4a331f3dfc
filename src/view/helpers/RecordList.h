#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace felt {

// What a list of one reply's records shows QML: its rows and their count.
class RecordListBase : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    using QAbstractListModel::QAbstractListModel;
    virtual int count() const = 0;
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : count(); }

signals:
    void countChanged();
};

// The records of one reply in the order received; a missing record is no row.
// A reply replaces the rows as a whole.
template <class T>
class RecordList : public RecordListBase {
public:
    using RecordListBase::RecordListBase;
    int count() const override { return int(m_rows.size()); }
    void reset(const QList<std::shared_ptr<T>>& rows)
    {
        beginResetModel();
        m_rows.clear();
        for (const auto& r : rows)
            if (r)
                m_rows.append(r);
        endResetModel();
        emit countChanged();
    }
    std::shared_ptr<T> at(int row) const { return row >= 0 && row < m_rows.size() ? m_rows[row] : nullptr; }

protected:
    QList<std::shared_ptr<T>> m_rows;
};

} // namespace felt
