#pragma once

#include "view/helpers/InPlaceListModel.h"

#include <QList>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <vector>

namespace felt {

// Rows of display values under fixed role names. A list view keeps its delegates
// across every change, a whole new list included: only the rows on show are
// redrawn, and rows of a long list are worked out only when first shown. Rows
// replaced one by one are announced together once the event loop turns, so a
// burst of updates rebinds each shown delegate once.
class TourneyRowsModel : public InPlaceListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the screens")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    using Row = QList<QVariant>; // one value per role, in role order
    using Maker = std::function<Row(int)>;

    explicit TourneyRowsModel(QStringList roles, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_rows.size()); }
    // The value of one role of a row, by role name; empty for a bad row or name.
    Q_INVOKABLE QVariant value(int row, const QString& role) const;

    void reset(QList<Row> rows);
    // A whole new list of `count` rows, row i worked out by `make` when first needed.
    void reset(int count, Maker make);
    void append(Row row);
    void replace(int row, Row values);
    // The record behind a row changed: a row worked out when shown is worked out
    // again when next read (only the shown rows are, once a frame); otherwise `now`.
    void redraw(int row, const std::function<Row()>& now);
    void remove(int row);
    // Announces the rows replaced since the last announcement.
    void flushChanges();

signals:
    void countChanged();

private:
    const Row& rowAt(int row) const;
    void take(int after, const std::function<void()>& fill);

    QStringList m_roles;
    // A row not yet worked out is empty (a made row has a value per role).
    mutable QList<Row> m_rows;
    Maker m_make;
    std::vector<int> m_changed;
    QTimer m_flush;
};

} // namespace felt
