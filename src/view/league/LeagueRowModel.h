#pragma once

#include <QAbstractListModel>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace felt {

// The rows of a league screen's list: each row's texts worked out once when a
// reply arrives, so a delegate only binds them. Roles are the column names.
class LeagueRowModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by its screen")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    explicit LeagueRowModel(QStringList roles, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_rows.size()); }
    void setRows(QList<QVariantList> rows);
    // One row's value by column name, for tests and the detail view.
    Q_INVOKABLE QVariant value(int row, const QString& role) const;

signals:
    void countChanged();

private:
    QStringList m_roles;
    QList<QVariantList> m_rows;
};

} // namespace felt
