#pragma once

#include "events/EventListener.h"
#include "events/LobbyEventDispatcher.h"
#include "view/table/TableScreenHost.h"

#include <memory>

namespace felt {

// The root container's table handlers: turns table events into controllers and
// table screens, closes screens and picks the next one, and shows the server's
// join and add-chips replies. It keeps no table state of its own.
class RootTableRouting : public EventListener {
public:
    explicit RootTableRouting(TableScreenHost* host);
    ~RootTableRouting() override;

    // Joins the broadcast bus and listens for every table (-1, -1, -1).
    void registerOnBuses();

    static QString ringTag(qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID);
    static QString fastPokerTag(qint32 gameTypeID, qint32 gameTourneyID);
    static QString tourneyTag(qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID);
    static QString slotLottoTag(qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID);
    static TableScreenSpec slotLottoScreen(qint32 roomTypeID, qint32 roomID, qint32 gameTypeID, qint32 gameTourneyID,
                                           qint32 tableID, const QString& tableName);
    static TableScreenSpec ringScreen(qint32 roomTypeID, qint32 roomID, qint32 gameTypeID, qint32 gameTourneyID,
                                      qint32 tableID, const QString& tableName);
    static TableScreenSpec fastPokerScreen(qint32 roomTypeID, qint32 roomID, qint32 gameTypeID,
                                           qint32 gameTourneyID, qint32 tableID, const QString& tableName);
    static TableScreenSpec tourneyScreen(qint32 roomTypeID, qint32 roomID, qint32 gameTypeID, qint32 gameTourneyID,
                                         qint32 tableID, const QString& tableName);

    // The closing rule: optionally deletes the controller, closes the table's
    // screen by its family's tag and shows the next screen.
    void closeTableHelper(bool deleteController, qint32 roomTypeID, qint32 roomID, qint32 gameTypeID,
                          qint32 gameTourneyID, qint32 tableID);

private:
    void bindHandlers();
    void findOrCreateRing(const QString& IP_Port, qint32 roomTypeID, qint32 roomID, qint32 gameTypeID,
                          qint32 tableID, qint32 seats);
    void findOrCreateTourney(const QString& IP_Port, qint32 roomTypeID, qint32 roomID, qint32 gameTypeID,
                             qint32 gameTourneyID, qint32 tableID, qint32 seats);
    void alertKey(const QString& textKey, const QString& titleKey);

    TableScreenHost* m_host;
    std::shared_ptr<GameSpecificListener> m_tableListener;
    bool m_onBroadcast = false;
};

} // namespace felt
