#include "view/lobby/LobbyGameFilter.h"

#include "view/lobby/LobbyListRules.h"

namespace felt {

LobbyGameFilter::LobbyGameFilter(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    // Rows keep the order of the live list, which sorts itself.
    setDynamicSortFilter(true);
    for (auto sig : { &QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved })
        connect(this, sig, this, &LobbyGameFilter::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &LobbyGameFilter::countChanged);
    connect(this, &QAbstractItemModel::layoutChanged, this, &LobbyGameFilter::countChanged);
}

void LobbyGameFilter::setList(QAbstractItemModel* list)
{
    setSourceModel(list);
    findRoles();
    invalidateFilter();
    emit countChanged();
}

void LobbyGameFilter::findRoles()
{
    m_gameTypeRole = m_stateRole = -1;
    if (!sourceModel())
        return;
    const auto roles = sourceModel()->roleNames();
    for (auto it = roles.cbegin(); it != roles.cend(); ++it) {
        if (it.value() == "gameTypeID")
            m_gameTypeRole = it.key();
        else if (it.value() == "tournamentState")
            m_stateRole = it.key();
    }
}

void LobbyGameFilter::setGameTypeID(int id)
{
    if (id == m_gameTypeID)
        return;
    m_gameTypeID = id;
    invalidateFilter();
    emit filterChanged();
    emit countChanged();
}

void LobbyGameFilter::setStates(const QList<int>& states)
{
    if (states == m_states)
        return;
    m_states = states;
    invalidateFilter();
    emit filterChanged();
    emit countChanged();
}

int LobbyGameFilter::sourceRowOf(int row) const
{
    const QModelIndex i = index(row, 0);
    return i.isValid() ? mapToSource(i).row() : -1;
}

bool LobbyGameFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    // "All" and every state: no row's fields need reading (a push re-filters them all).
    const bool everyType = m_gameTypeRole < 0 || m_gameTypeID == -1;
    const bool everyState = m_stateRole < 0 || m_states.isEmpty() || (m_states.size() == 1 && m_states[0] == -1);
    if (everyType && everyState)
        return true;
    const QAbstractItemModel* m = sourceModel();
    if (!m)
        return false;
    const QModelIndex i = m->index(sourceRow, 0, sourceParent);
    if (m_gameTypeRole >= 0 && !LobbyListRules::passesGameType(m_gameTypeID, m->data(i, m_gameTypeRole).toInt()))
        return false;
    if (m_stateRole >= 0 && !LobbyListRules::passesState(m_states, m->data(i, m_stateRole).toInt()))
        return false;
    return true;
}

QVariantList LobbyGameFilter::statesVariant() const
{
    QVariantList out;
    for (int s : m_states)
        out.append(s);
    return out;
}

} // namespace felt
