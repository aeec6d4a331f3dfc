#pragma once

#include <QString>
#include <QtGlobal>

namespace felt {

// The requests the table controllers send themselves, each on the connection
// registered under the table's IP_Port. Nothing is sent when no such connection
// exists or it is not connected; the controllers never learn.
class TableRequests {
public:
    virtual ~TableRequests() = default;

    virtual void sync(const QString& IP_Port, qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID) = 0;
    virtual void ringGame_leaveTable(const QString& IP_Port, qint32 gameTypeID, qint32 gameTourneyID,
                                     qint32 tableID) = 0;
    virtual void t_leaveTable(const QString& IP_Port, qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID) = 0;
    virtual void fastPoker_leaveGame(const QString& IP_Port, qint32 gameTypeID, qint32 gameTourneyID) = 0;

    // The sender in use: by default the encoder on the registered connection.
    static TableRequests& instance();
    // Not owned; nullptr restores the default (tests record requests instead).
    static void setInstance(TableRequests* requests);
};

} // namespace felt
