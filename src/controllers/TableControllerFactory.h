#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <memory>

namespace felt {

class TableController;

// The registry of table controllers, in registration order. In lookups -1 on
// either side of the tournament and table ids matches any value; the game type
// must be equal.
class TableControllerFactory {
public:
    TableControllerFactory() = delete;

    // The live list itself.
    static QList<std::shared_ptr<TableController>>& getList();
    static std::shared_ptr<TableController> getController(qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID);
    // As getController, among the controllers of the table's own server only: a
    // table message is applied only when it arrives on that server's connection.
    static std::shared_ptr<TableController> getControllerOnConnection(const QString& IP_Port, qint32 gameTypeID,
                                                                      qint32 gameTourneyID, qint32 tableID);
    // Registers the controller unless one already matches its ids; false then.
    static bool addController(const std::shared_ptr<TableController>& controller);
    static void deleteController(const TableController* controller);
    static void deleteControllerByTableID(qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID);
    static void setTableViewsNull();
    static QList<std::shared_ptr<TableController>> getNonSeated();

    // For tests: empties the registry.
    static void clear();

    static bool idsMatch(qint32 ownType, qint32 ownTourney, qint32 ownTable, qint32 gameTypeID, qint32 gameTourneyID,
                         qint32 tableID);
};

} // namespace felt
