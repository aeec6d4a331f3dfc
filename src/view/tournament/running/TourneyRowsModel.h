#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace felt {

// Rows of ready-made display values under fixed role names. A list view keeps
// its delegates across replace() and append(): only the rows named are redrawn.
class TourneyRowsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the screens")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    using Row = QList<QVariant>; // one value per role, in role order

    explicit TourneyRowsModel(QStringList roles, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_rows.size()); }
    // The value of one role of a row, by role name; empty for a bad row or name.
    Q_INVOKABLE QVariant value(int row, const QString& role) const;

    void reset(QList<Row> rows);
    void append(Row row);
    void replace(int row, Row values);
    void remove(int row);

signals:
    void countChanged();

private:
    QStringList m_roles;
    QList<Row> m_rows;
};

} // namespace felt
