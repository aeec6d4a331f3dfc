#pragma once

#include <QHash>
#include <QList>

#include <memory>

namespace felt {

// Records listed in row order and found by their id, with one lookup table for
// where each id stands. The table holds only the ids of the current list and of
// the records put since: a whole new list forgets the ids it leaves out, which
// no row shows any more, so replies with ever new ids can't grow it. A new list
// of the ids already known (the same tournament's entries again) updates the
// table in place rather than building it anew.
template <class T, qint32 T::*Id>
class ListedById {
public:
    using Ptr = std::shared_ptr<T>;

    // The list anew in the order given, without null records; an id met again
    // points at its newest record and place.
    void list(QList<Ptr> rows)
    {
        rows.removeAll(nullptr);
        // The same ids in the same rows (a reply again of a list nothing reordered):
        // the table already says where each stands and holds no other id.
        if (sameIdsAs(rows)) {
            m_rows = std::move(rows);
            return;
        }
        m_rows = std::move(rows);
        ++m_list; // slots not stamped below belong to ids the new list leaves out
        qsizetype listed = 0;
        for (int i = 0; i < m_rows.size(); ++i) {
            Slot& s = m_byId[m_rows[i].get()->*Id];
            if (s.list != m_list)
                ++listed;
            s = { i, m_list };
        }
        if (m_byId.size() > listed)
            m_byId.removeIf([this](const auto& it) { return it.value().list != m_list; });
        m_unique = listed == m_rows.size();
    }

    const QList<Ptr>& rows() const { return m_rows; }
    Ptr find(qint32 id) const
    {
        const int row = rowOf(id);
        return row >= 0 ? m_rows[row] : nullptr;
    }
    // How many ids the lookup table holds.
    qsizetype known() const { return m_byId.size(); }

    // Where id stands in the list, -1 when it is not listed.
    int rowOf(qint32 id) const
    {
        const auto at = m_byId.constFind(id);
        return at != m_byId.cend() ? at->row : -1;
    }
    // The row of this very record, -1 when another record (or none) is listed under its id.
    int rowOf(const T& record) const
    {
        const int row = rowOf(record.*Id);
        return row >= 0 && m_rows[row].get() == &record ? row : -1;
    }

    // Lists a record after the others, or in place of the one listed under its id; its row.
    int put(Ptr record)
    {
        const qint32 id = record.get()->*Id;
        int row = rowOf(id);
        if (row >= 0) {
            m_rows[row] = std::move(record);
        } else {
            row = int(m_rows.size());
            m_rows.append(std::move(record));
        }
        m_byId[id] = { row, m_list };
        return row;
    }

    // Forgets id; its former row, or -1 when it was not listed. The rows after it move up.
    int remove(qint32 id)
    {
        const int row = rowOf(id);
        m_byId.remove(id);
        if (row < 0)
            return -1;
        m_rows.removeAt(row);
        for (int i = row; i < m_rows.size(); ++i) {
            // A record listed twice under one id is found at its newest row only.
            const auto at = m_byId.find(m_rows[i].get()->*Id);
            if (at != m_byId.end() && at->row == i + 1)
                at->row = i;
        }
        return row;
    }

private:
    bool sameIdsAs(const QList<Ptr>& rows) const
    {
        // An id listed twice may have lost its older row's place to a removal.
        if (!m_unique || rows.size() != m_rows.size() || rows.isEmpty())
            return false;
        for (qsizetype i = 0; i < rows.size(); ++i)
            if (rows[i].get()->*Id != m_rows[i].get()->*Id)
                return false;
        return true;
    }
    // The table's slot of an id: its row, and the list that stamped it.
    struct Slot {
        int row = -1;
        quint32 list = 0;
    };
    QList<Ptr> m_rows;
    QHash<qint32, Slot> m_byId;
    quint32 m_list = 0;
    bool m_unique = false; // the last list named each id once (puts keep it so)
};

} // namespace felt
