#include "view/helpers/panelScreens/ReportListModel.h"

namespace felt {

ReportListModel::ReportListModel(QObject* parent)
    : InPlaceListModel(parent)
{
}

int ReportListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

const ReportListModel::Row& ReportListModel::row(int i) const
{
    if (m_make && !m_made[size_t(i)]) {
        m_rows[i] = m_make(i);
        m_made[size_t(i)] = true;
    }
    return m_rows.at(i);
}

QVariant ReportListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size())
        return {};
    const Row& r = row(index.row());
    switch (role) {
    // As plain lists, which a delegate reads as arrays of its own: a string
    // list would hand it a wrapper that makes a new script string on every
    // read, and each row a label shows reads it several times.
    case TextsRole:
        return QVariantList(r.texts.cbegin(), r.texts.cend());
    case ColorsRole:
        return QVariantList(r.colors.cbegin(), r.colors.cend());
    case MarkedRole:
        return r.marked;
    case RowNameRole:
        return r.texts.join(u' ');
    default:
        return {};
    }
}

QHash<int, QByteArray> ReportListModel::roleNames() const
{
    return { { TextsRole, "texts" }, { ColorsRole, "colors" }, { MarkedRole, "marked" }, { RowNameRole, "rowName" } };
}

void ReportListModel::take(QList<Row> rows, Maker make)
{
    const int before = count();
    const int after = int(rows.size());
    replaceRows(before, after, [&] {
        m_rows = std::move(rows);
        m_make = std::move(make);
        m_made.assign(size_t(after), !m_make);
    });
    if (before != after)
        emit countChanged();
}

void ReportListModel::reset(QList<Row> rows) { take(std::move(rows), {}); }

void ReportListModel::reset(int count, Maker make) { take(QList<Row>(qMax(0, count)), std::move(make)); }

QString ReportListModel::text(int row, int column) const
{
    if (row < 0 || row >= m_rows.size())
        return {};
    return this->row(row).texts.value(column);
}

QString ReportListModel::color(int row, int column) const
{
    if (row < 0 || row >= m_rows.size())
        return {};
    return this->row(row).colors.value(column);
}

} // namespace felt
