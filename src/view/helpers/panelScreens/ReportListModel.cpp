/*
 * Holds a report's rows and can fill them lazily: a reset with a maker stores empty placeholders,
 * and row() works each one out on first access and keeps it. Reading the texts role also measures
 * that row's cells, which can raise the least room of a column. The made and measured flags run
 * parallel to the rows, so they are replaced together with them.
 */
#include "view/helpers/panelScreens/ReportListModel.h"

#include "view/helpers/Theme.h"
#include "view/helpers/labels/WordFit.h"

namespace felt {

ReportListModel::ReportListModel(QObject* parent)
    : InPlaceListModel(parent)
{
}

int ReportListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

// The index must be in range; data(), text() and color() check it first. The reference points into
// the model, so it holds only until the next reset.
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
        // Only this role measures: text(), color() and the other roles leave the column widths
        // alone. The row is already made here, so r stays valid through the call.
        measure(index.row());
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
        // Ready rows count as made, rows with a maker don't. The test must read m_make, since make
        // was moved from just above.
        m_made.assign(size_t(after), !m_make);
        m_measured.assign(size_t(after), false);
        m_leastRooms.clear();
    });
    emit leastRoomsChanged();
    if (before != after)
        emit countChanged();
}

void ReportListModel::reset(QList<Row> rows) { take(std::move(rows), {}); }

// A negative count gives an empty list.
void ReportListModel::reset(int count, Maker make) { take(QList<Row>(qMax(0, count)), std::move(make)); }

void ReportListModel::measure(int i) const
{
    if (m_measured[size_t(i)])
        return;
    m_measured[size_t(i)] = true;
    const QStringList& texts = row(i).texts;
    const QString family = Theme::instance()->fontFamily();
    bool wider = false;
    for (qsizetype c = 0; c < texts.size(); ++c) {
        // Rows may differ in length: a row of three cells after rows of two adds a third column,
        // starting at 0.
        if (m_leastRooms.size() <= c)
            m_leastRooms.resize(c + 1, 0.0);
        // No piece of a text is wider than the whole of it.
        if (WordFit::textWidth(texts[c], family, false, WordFit::MIN_SIZE) <= m_leastRooms[c])
            continue;
        const double room = WordFit::leastRoom(texts[c], family, false);
        if (room > m_leastRooms[c]) {
            m_leastRooms[c] = room;
            wider = true;
        }
    }
    // One queued signal serves every row measured before it runs: if ten rows each widen a column
    // in one pass, the first queues it and the other nine return here.
    if (!wider || m_leastRoomsPending)
        return;
    m_leastRoomsPending = true;
    QMetaObject::invokeMethod(const_cast<ReportListModel*>(this), [this] {
        m_leastRoomsPending = false;
        emit const_cast<ReportListModel*>(this)->leastRoomsChanged();
    }, Qt::QueuedConnection);
}

QVariantList ReportListModel::leastRooms() const { return QVariantList(m_leastRooms.cbegin(), m_leastRooms.cend()); }

QString ReportListModel::text(int row, int column) const
{
    if (row < 0 || row >= m_rows.size())
        return {};
    // value() gives an empty string for a column the row doesn't have, so only the row needs a
    // check.
    return this->row(row).texts.value(column);
}

QString ReportListModel::color(int row, int column) const
{
    if (row < 0 || row >= m_rows.size())
        return {};
    return this->row(row).colors.value(column);
}

} // namespace felt
