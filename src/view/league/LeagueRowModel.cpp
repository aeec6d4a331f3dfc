/*
 * Serves rows of ready values to a list view, with one role for each column name. A cell is found
 * by its position, so the values in a row must follow the order of the role names.
 */
#include "view/league/LeagueRowModel.h"

namespace felt {

LeagueRowModel::LeagueRowModel(QStringList roles, QObject* parent)
    : QAbstractListModel(parent)
    , m_roles(std::move(roles))
{
}

int LeagueRowModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

QVariant LeagueRowModel::data(const QModelIndex& index, int role) const
{
    // Roles count up from Qt::UserRole, as in roleNames(): for the roles rank and nickname,
    // Qt::UserRole + 1 is column 1.
    const int col = role - Qt::UserRole;
    // A row may be shorter than the role list; its absent columns give an empty value.
    if (!index.isValid() || index.row() >= m_rows.size() || col < 0 || col >= m_rows[index.row()].size())
        return {};
    return m_rows[index.row()][col];
}

QHash<int, QByteArray> LeagueRowModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int i = 0; i < m_roles.size(); ++i)
        names.insert(Qt::UserRole + i, m_roles[i].toUtf8());
    return names;
}

void LeagueRowModel::setRows(QList<QVariantList> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    emit countChanged();
}

QVariant LeagueRowModel::value(int row, const QString& role) const
{
    const int col = int(m_roles.indexOf(role));
    if (row < 0 || row >= m_rows.size() || col < 0 || col >= m_rows[row].size())
        return {};
    return m_rows[row][col];
}

} // namespace felt
