#include "view/helpers/panelScreens/ReportListModel.h"

namespace felt {

ReportListModel::ReportListModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

int ReportListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

QVariant ReportListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size())
        return {};
    const Row& r = m_rows.at(index.row());
    switch (role) {
    case TextsRole:
        return r.texts;
    case ColorsRole:
        return r.colors;
    case MarkedRole:
        return r.marked;
    default:
        return {};
    }
}

QHash<int, QByteArray> ReportListModel::roleNames() const
{
    return { { TextsRole, "texts" }, { ColorsRole, "colors" }, { MarkedRole, "marked" } };
}

void ReportListModel::reset(QList<Row> rows)
{
    const int before = count();
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    if (before != count())
        emit countChanged();
}

QString ReportListModel::text(int row, int column) const
{
    if (row < 0 || row >= m_rows.size() || column < 0 || column >= m_rows.at(row).texts.size())
        return {};
    return m_rows.at(row).texts.at(column);
}

QString ReportListModel::color(int row, int column) const
{
    if (row < 0 || row >= m_rows.size() || column < 0 || column >= m_rows.at(row).colors.size())
        return {};
    return m_rows.at(row).colors.at(column);
}

} // namespace felt
