#include "view/tournament/running/TourneyRowsModel.h"

namespace felt {

TourneyRowsModel::TourneyRowsModel(QStringList roles, QObject* parent)
    : QAbstractListModel(parent)
    , m_roles(std::move(roles))
{
}

int TourneyRowsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

QVariant TourneyRowsModel::data(const QModelIndex& index, int role) const
{
    const int r = index.row();
    const int c = role - Qt::UserRole;
    if (!index.isValid() || r < 0 || r >= m_rows.size() || c < 0 || c >= m_rows[r].size())
        return {};
    return m_rows[r][c];
}

QHash<int, QByteArray> TourneyRowsModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int i = 0; i < m_roles.size(); ++i)
        names.insert(Qt::UserRole + i, m_roles[i].toUtf8());
    return names;
}

QVariant TourneyRowsModel::value(int row, const QString& role) const
{
    const int c = int(m_roles.indexOf(role));
    if (row < 0 || row >= m_rows.size() || c < 0 || c >= m_rows[row].size())
        return {};
    return m_rows[row][c];
}

void TourneyRowsModel::reset(QList<Row> rows)
{
    const bool countChanges = rows.size() != m_rows.size();
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    if (countChanges)
        emit countChanged();
}

void TourneyRowsModel::append(Row row)
{
    const int at = int(m_rows.size());
    beginInsertRows({}, at, at);
    m_rows.append(std::move(row));
    endInsertRows();
    emit countChanged();
}

void TourneyRowsModel::replace(int row, Row values)
{
    if (row < 0 || row >= m_rows.size())
        return;
    m_rows[row] = std::move(values);
    const QModelIndex i = index(row);
    emit dataChanged(i, i);
}

void TourneyRowsModel::remove(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    beginRemoveRows({}, row, row);
    m_rows.removeAt(row);
    endRemoveRows();
    emit countChanged();
}

} // namespace felt
