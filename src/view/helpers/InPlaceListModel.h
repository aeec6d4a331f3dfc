#pragma once

#include <QAbstractListModel>

#include <algorithm>

namespace felt {

// A list model that takes a reply's rows in place of the shown ones: rows past
// the new count are removed, rows past the old count inserted, and the rows both
// have reported changed. A list view keeps its delegates (and where it was
// scrolled to) and rebinds only those on show; a model reset would make every
// delegate again on each reply. A list that was empty, or becomes empty, is
// reset: there are no delegates to keep, and the view lays it out at once.
class InPlaceListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

protected:
    // `swap` puts the new rows in place; the model holds `before` rows until it runs and `after` rows from then on.
    template <class Swap>
    void replaceRows(int before, int after, Swap&& swap)
    {
        if (before == 0 || after == 0) {
            beginResetModel();
            swap();
            endResetModel();
            return;
        }
        if (after < before) {
            beginRemoveRows({}, after, before - 1);
            swap();
            endRemoveRows();
        } else if (after > before) {
            beginInsertRows({}, before, after - 1);
            swap();
            endInsertRows();
        } else {
            swap();
        }
        if (const int common = std::min(before, after); common > 0)
            emit dataChanged(index(0), index(common - 1));
    }
};

} // namespace felt
