#pragma once

#include "view/helpers/InPlaceListModel.h"

#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace felt {

// A list whose row i is the map `make(i)` returns, asked for only while the row
// is shown (a delegate reads it as modelData). A new list takes the old rows'
// places, so the delegates on show are bound again rather than made again.
class MapRowsModel : public InPlaceListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    using Maker = std::function<QVariantMap(int)>;
    explicit MapRowsModel(Maker make, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_count; }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return { { Qt::UserRole, "row" } }; }

    int count() const { return m_count; }
    // The maker now gives `count` rows: every shown row is read again.
    void update(int count);

signals:
    void countChanged();

private:
    Maker m_make;
    int m_count = 0;
};

} // namespace felt
