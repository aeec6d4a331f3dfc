/*
 * Holds only a row count and calls the maker each time a row's data is read, so no row maps are
 * stored here.
 */
#include "view/helpers/MapRowsModel.h"

namespace felt {

MapRowsModel::MapRowsModel(Maker make, QObject* parent)
    : InPlaceListModel(parent)
    , m_make(std::move(make))
{
}

QVariant MapRowsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_count || role != Qt::UserRole)
        return {};
    return m_make(index.row());
}

void MapRowsModel::update(int count)
{
    const int before = m_count;
    const int after = qMax(0, count);
    // The count changes inside the callback, between the model's begin and end notifications; a
    // negative count is taken as 0.
    replaceRows(before, after, [&] { m_count = after; });
    if (before != after)
        emit countChanged();
}

} // namespace felt
