#pragma once

#include <QString>
#include <QtGlobal>

namespace felt {

// The requests the table controllers send themselves, each on the connection
// registered under the table's IP_Port. An implementation sends nothing when no
// such connection exists or it is not connected; the controllers never learn.
class TableRequests {
public:
    virtual ~TableRequests() = default;

    virtual void sync(const QString& IP_Port, qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID) = 0;
    virtual void ringGame_leaveTable(const QString& IP_Port, qint32 gameTypeID, qint32 gameTourneyID,
                                     qint32 tableID) = 0;
    virtual void t_leaveTable(const QString& IP_Port, qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID) = 0;
    virtual void fastPoker_leaveGame(const QString& IP_Port, qint32 gameTypeID, qint32 gameTourneyID) = 0;

    // The sender in use; never null (by default one that sends nothing).
    static TableRequests& instance();
    // Not owned; nullptr restores the default.
    static void setInstance(TableRequests* requests);
};

} // namespace felt
