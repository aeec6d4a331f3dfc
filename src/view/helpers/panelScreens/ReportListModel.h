#pragma once

#include "privateRoom/ReportRows.h"
#include "view/helpers/InPlaceListModel.h"

#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

namespace felt {

// The rows of a report list: the texts of each row's labels and, per label, a
// colour ("" keeps the row's own). A delegate only binds; the list view recycles
// delegates over any count, and a new reply takes the old rows' places.
class ReportListModel : public InPlaceListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // Per column, the least room its rows shown so far need so that none of
    // their words or numbers is broken (WordFit::leastRoom of each cell).
    Q_PROPERTY(QVariantList leastRooms READ leastRooms NOTIFY leastRoomsChanged)
public:
    using Row = ReportRow;
    // Works out row i of the reply when it is first needed.
    using Maker = std::function<Row(int)>;
    // rowName: the row's texts, one after the other, for assistive technology.
    enum Roles { TextsRole = Qt::UserRole + 1, ColorsRole, MarkedRole, RowNameRole };

    explicit ReportListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Replaces every row at once (a reply is a whole list).
    void reset(QList<Row> rows);
    // The same with `count` rows that `make` works out only once shown or read,
    // so a long reply formats none of the rows nobody sees.
    void reset(int count, Maker make);
    int count() const { return int(m_rows.size()); }
    const Row& row(int i) const;
    Q_INVOKABLE QString text(int row, int column) const;
    Q_INVOKABLE QString color(int row, int column) const;
    QVariantList leastRooms() const;

signals:
    void countChanged();
    void leastRoomsChanged();

private:
    void take(QList<Row> rows, Maker make);
    // A row's cells measured once, when it is first shown; a column that
    // needs more room says so after the current binding has run.
    void measure(int i) const;

    mutable QList<Row> m_rows;
    mutable std::vector<bool> m_made;
    mutable std::vector<bool> m_measured;
    mutable QList<double> m_leastRooms;
    mutable bool m_leastRoomsPending = false;
    Maker m_make;
};

} // namespace felt
