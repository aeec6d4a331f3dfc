#pragma once

#include "events/EventListener.h"

#include <QList>
#include <QString>

#include <memory>

namespace felt {

// One listener's subscription to the events of a table, a tournament, or any (-1 matches anything).
struct GameSpecificListener {
    EventListener* listener = nullptr;
    qint32 gameTypeID = -1;
    qint32 gameTourneyID = -1;
    qint32 tableID = -1;

    bool isWildCard() const { return gameTypeID == -1 && gameTourneyID == -1 && tableID == -1; }
    bool matches(qint32 g, qint32 t, qint32 b) const
    {
        return (gameTypeID == g || gameTypeID == -1 || g == -1)
            && (gameTourneyID == t || gameTourneyID == -1 || t == -1)
            && (tableID == b || tableID == -1 || b == -1);
    }
};

// One listener's subscription to the events of exactly one room (no wildcard).
struct RoomSpecificListener {
    EventListener* listener = nullptr;
    qint32 roomTypeID = 0;
    qint32 roomID = -1;

    bool matches(qint32 type, qint32 id) const { return roomTypeID == type && roomID == id; }
};

// The application-wide event bus: a broadcast, a per-table and a per-room registry.
// Deliveries are synchronous, in registration order, to the entries registered when
// the delivery began and still registered at their turn.
class LobbyEventDispatcher {
public:
    static void addListener(EventListener* listener);
    static void removeListener(EventListener* listener);

    static std::shared_ptr<GameSpecificListener> addGameSpecificListener(
        EventListener* listener, qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID);
    static void removeGameSpecificListener(const std::shared_ptr<GameSpecificListener>& record);
    static void removeGameSpecificListenerUsingIDs(qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID);

    static std::shared_ptr<RoomSpecificListener> addRoomSpecificListener(
        EventListener* listener, qint32 roomTypeID, qint32 roomID);
    static void removeRoomSpecificListener(const std::shared_ptr<RoomSpecificListener>& record);

    // The three deliveries; the event functions call them.
    static void dispatchEvent(const QString& event, const EventPayload& payload = {});
    static void dispatchGameSpecificEvent(const QString& event, const EventPayload& payload,
        qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID);
    static void dispatchRoomSpecificEvent(const QString& event, const EventPayload& payload,
        qint32 roomTypeID, qint32 roomID);

    // For tests and diagnostics.
    static int broadcastCount();
    static int gameSpecificCount();
    static int roomSpecificCount();
};

} // namespace felt
