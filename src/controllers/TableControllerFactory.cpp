/*
 * Holds one process-wide list of shared controllers and answers lookups by walking it from the
 * front, so when wildcard ids fit several entries the earliest registered wins. Adding goes
 * through the same lookup, which keeps a controller out when an existing entry already answers to
 * its ids. Removal works by object address, and the list's reference is dropped only after the
 * entry has left the list. Nothing here locks, so callers have to keep to one thread.
 */
#include "controllers/TableControllerFactory.h"

#include "controllers/TableController.h"

namespace felt {

namespace {
QList<std::shared_ptr<TableController>>& registry()
{
    // Built on the first call, so use during static initialisation elsewhere finds a constructed
    // list.
    static QList<std::shared_ptr<TableController>> list;
    return list;
}

bool wild(qint32 own, qint32 asked)
{
    // Own 7 against asked 9 fails, while own -1 against asked 9 passes.
    return own == asked || own == -1 || asked == -1;
}
} // namespace

bool TableControllerFactory::idsMatch(qint32 ownType, qint32 ownTourney, qint32 ownTable, qint32 gameTypeID,
                                      qint32 gameTourneyID, qint32 tableID)
{
    return ownType == gameTypeID && wild(ownTourney, gameTourneyID) && wild(ownTable, tableID);
}

QList<std::shared_ptr<TableController>>& TableControllerFactory::getList()
{
    return registry();
}

std::shared_ptr<TableController> TableControllerFactory::getController(qint32 gameTypeID, qint32 gameTourneyID,
                                                                       qint32 tableID)
{
    for (const auto& c : registry()) {
        if (idsMatch(c->getGameTypeID(), c->getGameTourneyID(), c->getTableID(), gameTypeID, gameTourneyID, tableID))
            return c;
    }
    return nullptr;
}

std::shared_ptr<TableController> TableControllerFactory::getControllerOnConnection(const QString& IP_Port,
                                                                                   qint32 gameTypeID,
                                                                                   qint32 gameTourneyID,
                                                                                   qint32 tableID)
{
    for (const auto& c : registry()) {
        if (c->getIP_Port() == IP_Port
            && idsMatch(c->getGameTypeID(), c->getGameTourneyID(), c->getTableID(), gameTypeID, gameTourneyID, tableID))
            return c;
    }
    return nullptr;
}

bool TableControllerFactory::addController(const std::shared_ptr<TableController>& controller)
{
    // The wildcard applies here too: with (5, -1, 12) registered, a new (5, 3, 12) is refused.
    if (!controller
        || getController(controller->getGameTypeID(), controller->getGameTourneyID(), controller->getTableID()))
        return false;
    registry().append(controller);
    return true;
}

void TableControllerFactory::deleteController(const TableController* controller)
{
    auto& list = registry();
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list[i].get() == controller) {
            const auto keep = list[i]; // released after the list no longer holds it
            list.removeAt(i);
            return;
        }
    }
}

void TableControllerFactory::deleteControllerByTableID(qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID)
{
    if (const auto c = getController(gameTypeID, gameTourneyID, tableID))
        deleteController(c.get());
}

void TableControllerFactory::setTableViewsNull()
{
    // The copy holds its own references, so a registry change during a call can't disturb the
    // walk.
    const auto copy = registry();
    for (const auto& c : copy)
        c->setTableView(nullptr);
}

QList<std::shared_ptr<TableController>> TableControllerFactory::getNonSeated()
{
    QList<std::shared_ptr<TableController>> out;
    for (const auto& c : registry()) {
        if (c->getTableModel()->heroSeat == -1)
            out.append(c);
    }
    return out;
}

void TableControllerFactory::clear()
{
    // The controllers are released when old goes out of scope, by which time the registry is
    // already empty.
    auto old = std::move(registry());
    registry().clear();
}

} // namespace felt
