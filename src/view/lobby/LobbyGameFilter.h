#pragma once

#include <QSortFilterProxyModel>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace felt {

// A filtered view over one live lobby list (never a copy): rows pass by game type and,
// for tournaments, by state. Row changes of the list reach the view in place.
class LobbyGameFilter : public QSortFilterProxyModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int gameTypeID READ gameTypeID WRITE setGameTypeID NOTIFY filterChanged)
    Q_PROPERTY(QVariantList states READ statesVariant NOTIFY filterChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    explicit LobbyGameFilter(QObject* parent = nullptr);

    void setList(QAbstractItemModel* list);
    int gameTypeID() const { return m_gameTypeID; }
    void setGameTypeID(int id);
    // {-1} or empty: every state.
    void setStates(const QList<int>& states);
    const QList<int>& states() const { return m_states; }
    int count() const { return rowCount(); }
    // The row of the live list behind a shown row, or -1.
    int sourceRowOf(int row) const;
    // The list's row that the view shows at `row`, or none.
    template <class List>
    auto rowOf(const List& list, int row) const -> typename List::RowPtr
    {
        const int source = sourceRowOf(row);
        return source >= 0 && source < list.rows().size() ? list.rows()[source] : nullptr;
    }

signals:
    void filterChanged();
    void countChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QVariantList statesVariant() const;
    void findRoles();
    int m_gameTypeID = -1;
    QList<int> m_states;
    int m_gameTypeRole = -1;
    int m_stateRole = -1;
};

} // namespace felt
