#pragma once

#include "privateRoom/ReportRows.h"

#include <QAbstractListModel>
#include <QStringList>

#include <utility>

namespace felt {

// The rows of a report list: the texts of each row's labels and, per label, a
// colour ("" keeps the row's own). Rows are worked out when a reply is read, so
// a delegate only binds; the list view recycles delegates over any count.
class ReportListModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    using Row = ReportRow;
    enum Roles { TextsRole = Qt::UserRole + 1, ColorsRole, MarkedRole };

    explicit ReportListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Replaces every row at once (a reply is a whole list).
    void reset(QList<Row> rows);
    int count() const { return int(m_rows.size()); }
    const Row& row(int i) const { return m_rows.at(i); }
    Q_INVOKABLE QString text(int row, int column) const;
    Q_INVOKABLE QString color(int row, int column) const;

signals:
    void countChanged();

private:
    QList<Row> m_rows;
};

} // namespace felt
