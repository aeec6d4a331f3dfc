#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QQuickItem>

namespace felt {

// The drawer's open-table rows as a list model. A change of the open tables
// removes and inserts only the rows that changed, so the rows that stay keep
// their renderers (the to-act blink and the hero's cards).
class DrawerTablesModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Roles { TableScreenRole = Qt::UserRole + 1 };
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Brings the rows to this list, in its order.
    void apply(const QList<QQuickItem*>& screens);
    QList<QQuickItem*> screens() const;

private:
    QList<QPointer<QQuickItem>> m_rows;
};

} // namespace felt
