#pragma once

#include "events/EventBundles.h"
#include "events/EventListener.h"
#include "events/responses/RecordTypes.h"
#include "util/NameLiteral.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <type_traits>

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

namespace detail {
// An embedded record may be held by value or through a (smart) pointer.
template <class T>
bool isPresent(const T& v)
{
    if constexpr (requires { static_cast<bool>(v); *v; })
        return static_cast<bool>(v);
    else
        return true;
}
template <class T>
const auto& deref(const T& v)
{
    if constexpr (requires { *v; })
        return *v;
    else
        return v;
}
} // namespace detail

// The application-wide event bus: a broadcast, a per-table and a per-room registry.
// Deliveries are synchronous, in registration order, to the entries registered when
// the delivery began and still registered at their turn. The bus catches nothing.
//
// Every event has a constant (its name) and an event function; both come from
// events/LobbyEvents.def. Records travel as std::shared_ptr<TheRecord> of exactly
// the type the function declares. Functions that read routing fields from their
// record are templates whose record type defaults to the real record, so they
// compile where the record is complete; tests may name a stand-in record instead.
//
//   listener.bindTyped<std::shared_ptr<GetMyAccountResponse>>(LobbyEventDispatcher::GET_MY_ACCOUNT, handler);
//   LobbyEventDispatcher::addListener(&listener);         // or add...SpecificListener, keep the record
//   LobbyEventDispatcher::dispatch_GET_MY_ACCOUNT(record); // the raiser
class LobbyEventDispatcher {
public:
    // ----- Event names -----
    // Constants, so they are ready before any static object of a file that includes this header.
#define FELT_EVENT(NAME) static constexpr NameLiteral NAME {u"" #NAME};
#include "events/LobbyEvents.def"

    // ----- Registration -----
    static void addListener(EventListener* listener);
    static void removeListener(EventListener* listener);

    static std::shared_ptr<GameSpecificListener> addGameSpecificListener(
        EventListener* listener, qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID);
    static void removeGameSpecificListener(const std::shared_ptr<GameSpecificListener>& record);
    static void removeGameSpecificListenerUsingIDs(qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID);

    static std::shared_ptr<RoomSpecificListener> addRoomSpecificListener(
        EventListener* listener, qint32 roomTypeID, qint32 roomID);
    static void removeRoomSpecificListener(const std::shared_ptr<RoomSpecificListener>& record);

    // ----- The three deliveries; the event functions call them -----
    static void dispatchEvent(const QString& event, const EventPayload& payload = {});
    static void dispatchGameSpecificEvent(const QString& event, const EventPayload& payload,
        qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID);
    static void dispatchRoomSpecificEvent(const QString& event, const EventPayload& payload,
        qint32 roomTypeID, qint32 roomID);

    // ----- Event functions -----
#define FELT_BROADCAST_NONE(NAME) static void dispatch_##NAME();
#define FELT_BROADCAST_VALUE(NAME, TYPE) static void dispatch_##NAME(const TYPE& value);
#define FELT_BROADCAST_RECORD(NAME, RECORD) static void dispatch_##NAME(const std::shared_ptr<RECORD>& record);
#define FELT_TABLE_RECORD_FN(NAME, FN, RECORD)                                      \
    template <class Record = RECORD>                                                \
    static void FN(const std::shared_ptr<std::type_identity_t<Record>>& record)     \
    {                                                                               \
        toTable(NAME, record);                                                      \
    }
#define FELT_ROOM_NONE(NAME) static void dispatch_##NAME(qint32 roomTypeID, qint32 roomID);
#define FELT_ROOM_VALUE(NAME, TYPE) static void dispatch_##NAME(qint32 roomTypeID, qint32 roomID, TYPE value);
#define FELT_ROOM_RECORD(NAME, RECORD) \
    static void dispatch_##NAME(qint32 roomTypeID, qint32 roomID, const std::shared_ptr<RECORD>& record);
#define FELT_ROOM_FROM_RECORD(NAME, RECORD)                                         \
    template <class Record = RECORD>                                                \
    static void dispatch_##NAME(const std::shared_ptr<std::type_identity_t<Record>>& record) \
    {                                                                               \
        toRoom(NAME, record);                                                       \
    }
#include "events/LobbyEvents.def"

    // Broadcasts whose payload the bus packs from separate arguments.
    static void dispatch_MINI_STATS_POLL_REQUEST(qint32 repeat, double delay);
    static void dispatch_REENTRY_BUTTON_VISIBLE_QUERY(qint32 tournamentID, bool isVisible);
    static void dispatch_VIEW_SATELLITE_TICKET_VIEW(qint32 roomTypeID, qint32 roomID, qint32 satelliteTicketID);
    template <class Model = PRAddChipsDialogHelperModel>
    static void dispatch_PRIVATE_ROOM_ADD_CHIPS_DIALOG_POP(
        qint32 roomTypeID, qint32 roomID, const QString& nickname, qint32 addPlayerID, qint32 roleID)
    {
        std::shared_ptr<Model> model;
        // A constructor takes the five values in this order; a plain aggregate is filled
        // by field name, whatever order it declares its fields in.
        if constexpr (!std::is_aggregate_v<Model>
            && std::is_constructible_v<Model, qint32, qint32, QString, qint32, qint32>) {
            model = std::make_shared<Model>(roomTypeID, roomID, nickname, addPlayerID, roleID);
        } else {
            model = std::make_shared<Model>();
            model->roomTypeID = roomTypeID;
            model->roomID = roomID;
            model->nickname = nickname;
            model->addPlayerID = addPlayerID;
            model->roleID = roleID;
        }
        dispatchEvent(PRIVATE_ROOM_ADD_CHIPS_DIALOG_POP, EventPayload(model));
    }

    // Per table, routed by the game type and table id; the record carries no tournament.
    template <class Record = RingGame_longPress_Response>
    static void dispatch_RING_GAME_LONG_PRESS(const std::shared_ptr<std::type_identity_t<Record>>& record)
    {
        if (!record) {
            dropped(RING_GAME_LONG_PRESS);
            return;
        }
        dispatchGameSpecificEvent(RING_GAME_LONG_PRESS, EventPayload(record), record->gameTypeID, -1, record->tableID);
    }

    // Per table, routed by the identity of the lottery game the record holds.
    template <class Record = SLOT_LOTTO_VIEW_TABLE_Response>
    static void dispatchGameSpecificEvent_SLOT_LOTTO_VIEW_TABLE(const std::shared_ptr<std::type_identity_t<Record>>& record)
    {
        if (!record || !detail::isPresent(record->model)) {
            dropped(SLOT_LOTTO_VIEW_TABLE);
            return;
        }
        const auto& game = detail::deref(record->model);
        dispatchGameSpecificEvent(SLOT_LOTTO_VIEW_TABLE, EventPayload(record),
            game.gameTypeID, game.gameTourneyID, game.tableID);
    }

    // Per room, always to a league (room type 3) with the given room id.
    static void dispatch_LEAGUE_RESULTS(qint32 roomID, const std::shared_ptr<LeagueResultsResponse>& record);

    // For tests and diagnostics.
    static int broadcastCount();
    static int gameSpecificCount();
    static int roomSpecificCount();

private:
    template <class Record>
    static void toTable(const QString& event, const std::shared_ptr<Record>& record)
    {
        if (!record) {
            dropped(event);
            return;
        }
        dispatchGameSpecificEvent(event, EventPayload(record), record->gameTypeID, record->gameTourneyID, record->tableID);
    }
    template <class Record>
    static void toRoom(const QString& event, const std::shared_ptr<Record>& record)
    {
        if (!record) {
            dropped(event);
            return;
        }
        dispatchRoomSpecificEvent(event, EventPayload(record), record->roomTypeID, record->roomID);
    }
    // A routed event without a record has nowhere to go.
    static void dropped(const QString& event);
};

} // namespace felt
