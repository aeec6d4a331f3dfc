/*
 * Keeps the rows in step with a wanted list of screens by removing, moving and inserting single
 * rows, each change bracketed by its begin and end call so that attached views can follow. Rows
 * hold guarded pointers, so a destroyed screen reads as null until the next apply drops its row.
 */
#include "view/drawer/DrawerTablesModel.h"

namespace felt {

int DrawerTablesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant DrawerTablesModel::data(const QModelIndex& index, int role) const
{
    if (role != TableScreenRole || !index.isValid() || index.row() >= m_rows.size())
        return {};
    return QVariant::fromValue(static_cast<QQuickItem*>(m_rows[index.row()]));
}

QHash<int, QByteArray> DrawerTablesModel::roleNames() const
{
    return { { TableScreenRole, QByteArrayLiteral("tableScreen") } };
}

void DrawerTablesModel::apply(const QList<QQuickItem*>& screens)
{
    // Rows whose screen left the list (or was destroyed) go first.
    for (int i = int(m_rows.size()) - 1; i >= 0; --i) {
        // Going from the end down, a removal never shifts a row still to be checked.
        if (!m_rows[i] || !screens.contains(m_rows[i].data())) {
            beginRemoveRows({}, i, i);
            m_rows.removeAt(i);
            endRemoveRows();
        }
    }
    // Then each wanted screen is put at its place, moving or inserting only
    // where the order differs.
    for (int i = 0; i < screens.size(); ++i) {
        QQuickItem* s = screens[i];
        if (i < m_rows.size() && m_rows[i] == s)
            continue;
        int at = -1;
        for (int j = i + 1; j < m_rows.size(); ++j)
            if (m_rows[j] == s) {
                at = j;
                break;
            }
        // Rows before i are already right, so a match lies further down and moves up. With rows A
        // B C and wanted C A B, C moves from 2 to 0 and the rest already fits.
        if (at >= 0) {
            beginMoveRows({}, at, at, {}, i);
            m_rows.move(at, i);
            endMoveRows();
        } else {
            beginInsertRows({}, i, i);
            m_rows.insert(i, QPointer<QQuickItem>(s));
            endInsertRows();
        }
    }
}

QList<QQuickItem*> DrawerTablesModel::screens() const
{
    QList<QQuickItem*> out;
    for (const auto& r : m_rows)
        out << r.data();
    return out;
}

} // namespace felt
