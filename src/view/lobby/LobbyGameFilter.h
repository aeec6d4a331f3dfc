#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QQuickItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <utility>
#include <vector>

namespace felt {

// A filtered view over one live lobby list (never a copy): rows pass by game type and,
// for tournaments, by state, in the order of the list. While every row passes, the
// list's announcements reach the view as they are; while some don't, each change is
// worked out on the rows that pass. A change of many separate rows is announced by
// place, as the list announces it: the shown rows between the first and the last
// that differ are changed where they stand, and the rows gained or lost come in or
// go at the end of that span.
//
// The list view that shows the filter's rows (`view`) keeps the row it shows first
// where it stands through every change, or, when that row goes, its place.
class LobbyGameFilter : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int gameTypeID READ gameTypeID WRITE setGameTypeID NOTIFY filterChanged)
    Q_PROPERTY(QVariantList states READ statesVariant NOTIFY filterChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(QQuickItem* view READ view WRITE setView NOTIFY viewChanged)
public:
    explicit LobbyGameFilter(QObject* parent = nullptr);
    ~LobbyGameFilter() override;

    void setList(QAbstractItemModel* list);
    int gameTypeID() const { return m_gameTypeID; }
    void setGameTypeID(int id);
    // {-1} or empty: every state.
    void setStates(const QList<int>& states);
    const QList<int>& states() const { return m_states; }
    int count() const { return rowCount(); }
    QQuickItem* view() const { return m_view; }
    void setView(QQuickItem* view);
    // The first and the last row the view holds on screen and below it, once it has
    // laid out what it was told, or -1.
    std::pair<int, int> shownRows() const;
    // The row of the live list behind a shown row, or -1.
    int sourceRowOf(int row) const;
    // The list's row that the view shows at `row`, or none.
    template <class List>
    auto rowOf(const List& list, int row) const -> typename List::RowPtr
    {
        const int source = sourceRowOf(row);
        return source >= 0 && source < list.rows().size() ? list.rows()[source] : nullptr;
    }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void filterChanged();
    void countChanged();
    void viewChanged();

private:
    QVariantList statesVariant() const;
    void findRoles();
    void connectList();
    void watchList(bool watch);
    // Whether every row passes: then a shown row is the list's row of that place.
    bool passesAll() const;
    bool accepts(int sourceRow) const;
    // The list's rows from `first` to `last` that pass, in order.
    std::vector<int> acceptedIn(int first, int last) const;
    // Where the shown rows in [from, to) become `now` (list rows, ascending), for
    // rows of the list as it is now.
    void announce(int from, int to, const std::vector<int>& now);
    // The filter changed: the shown rows become those that pass now.
    void refilter(bool passedAll);

    // The list's announcements.
    void listRowsAboutToBeInserted(int first, int last);
    void listRowsInserted(int first, int last);
    void listRowsAboutToBeRemoved(int first, int last);
    void listRowsRemoved(int first, int last);
    void listRowsAboutToBeMoved(int start, int end, int dest);
    void listRowsMoved(int start, int end, int dest);
    void listDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles);
    void listLayoutAboutToBeChanged(QAbstractItemModel::LayoutChangeHint hint);
    void listLayoutChanged(QAbstractItemModel::LayoutChangeHint hint);

    QPointer<QAbstractItemModel> m_list;
    QPointer<QQuickItem> m_view;
    QList<QMetaObject::Connection> m_connections;
    int m_gameTypeID = -1;
    QList<int> m_states;
    int m_gameTypeRole = -1;
    int m_stateRole = -1;
    // While some rows don't pass (m_mapped): the list rows shown, ascending.
    bool m_mapped = false;
    std::vector<int> m_shown;
    // A move of the list in step: whether it moves shown rows.
    bool m_moveShown = false;
    // The indexes views hold across a layout change of the list, as the list's.
    QModelIndexList m_heldAcrossLayout;
    QList<QPersistentModelIndex> m_heldInList;
};

} // namespace felt
