/*
 * Delivers lobby events through three separate registries: one for broadcasts, one for listeners
 * keyed by game IDs and one for listeners keyed by room IDs. A listener hears only from the
 * registries it joined, so one that needs both broadcasts and room events must be added to both.
 * The macros generate most dispatch functions from the event list; the ones at the end are written
 * out because they build a bundle or fix a room type. Handlers are still chosen by event name
 * inside the listener, after its record has matched.
 */
#include "events/LobbyEventDispatcher.h"

#include "constants/GameConstants.h"

namespace felt {

namespace {

// Keeps records, each tying a listener to its IDs, in registration order. It needs only a listener
// member in Record; the matching rule is passed to deliver, so games and rooms share this code. It
// enrols with the forgetters so that a dying listener takes its records along.
template <class Record>
class KeyedRegistry {
public:
    KeyedRegistry()
    {
        detail::registerForgetter(this, [this](EventListener* l) { forget(l); });
    }
    ~KeyedRegistry() { detail::unregisterForgetter(this); }

    std::shared_ptr<Record> find(const EventListener* listener) const
    {
        for (const auto& e : m_entries)
            if (e.record->listener == listener)
                return e.record;
        return {};
    }
    void append(std::shared_ptr<Record> record) { m_entries.append(Entry { std::move(record), std::make_shared<bool>(false) }); }
    // Finds the entry by the address of the record, not by equal IDs, so another listener's record
    // for the same room is left alone.
    void remove(const Record* record)
    {
        for (qsizetype i = 0; i < m_entries.size(); ++i) {
            if (m_entries[i].record.get() == record) {
                *m_entries[i].removed = true;
                m_entries.removeAt(i);
                return;
            }
        }
    }
    template <class Pred>
    void removeIf(Pred pred)
    {
        // The index advances only when nothing was removed, as the next entry moves into the freed
        // place. If entries 1 and 2 both match, both are tested at index 1.
        for (qsizetype i = 0; i < m_entries.size();) {
            if (pred(*m_entries[i].record)) {
                *m_entries[i].removed = true;
                m_entries.removeAt(i);
            } else {
                ++i;
            }
        }
    }
    void forget(EventListener* listener)
    {
        removeIf([listener](const Record& r) { return r.listener == listener; });
    }
    template <class Match>
    void deliver(const QString& event, const EventPayload& payload, Match match)
    {
        // The copied entries share their removed flags with the originals. A record removed by an
        // earlier handler is therefore skipped, which also keeps its listener pointer from being
        // used after the listener is destroyed.
        const auto snapshot = m_entries;
        for (const auto& e : snapshot) {
            // The match is tested when the record's turn comes, not when the delivery begins.
            if (*e.removed || !match(*e.record))
                continue;
            e.record->listener->post(event, payload);
        }
    }
    int size() const { return int(m_entries.size()); }

private:
    struct Entry {
        std::shared_ptr<Record> record;
        // Shared rather than a plain bool, since a snapshot copies the Entry and must still see a
        // later removal.
        std::shared_ptr<bool> removed;
    };
    QList<Entry> m_entries;
};

BroadcastRegistry& dispatchers()
{
    static BroadcastRegistry r;
    return r;
}
KeyedRegistry<GameSpecificListener>& gameSpecificDispatchers()
{
    static KeyedRegistry<GameSpecificListener> r;
    return r;
}
KeyedRegistry<RoomSpecificListener>& roomSpecificDispatchers()
{
    static KeyedRegistry<RoomSpecificListener> r;
    return r;
}

} // namespace

void LobbyEventDispatcher::addListener(EventListener* listener)
{
    dispatchers().add(listener);
}

void LobbyEventDispatcher::removeListener(EventListener* listener)
{
    dispatchers().remove(listener);
}

// A listener has at most one record here. Adding it again with other IDs returns the first record
// unchanged: registered for table 5 and then for table 9, it stays on table 5. To move it, remove
// the record first. A null listener gives a null record.
std::shared_ptr<GameSpecificListener> LobbyEventDispatcher::addGameSpecificListener(
    EventListener* listener, qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID)
{
    if (!listener)
        return {};
    if (auto existing = gameSpecificDispatchers().find(listener))
        return existing;
    auto record = std::make_shared<GameSpecificListener>(GameSpecificListener { listener, gameTypeID, gameTourneyID, tableID });
    gameSpecificDispatchers().append(record);
    return record;
}

// Takes the record that the add function returned. A null record, or one that has already left the
// registry, changes nothing.
void LobbyEventDispatcher::removeGameSpecificListener(const std::shared_ptr<GameSpecificListener>& record)
{
    if (record)
        gameSpecificDispatchers().remove(record.get());
}

// Removes the records of every listener that matches these IDs, not just one. Wildcard records
// stay, although they might match as well, because they are not tied to this one game.
void LobbyEventDispatcher::removeGameSpecificListenerUsingIDs(qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID)
{
    gameSpecificDispatchers().removeIf([=](const GameSpecificListener& r) {
        return !r.isWildCard() && r.matches(gameTypeID, gameTourneyID, tableID);
    });
}

// Follows the same rule as the game registry: the first record of a listener wins until it is
// removed. The two registries are independent, so a listener can hold one record in each.
std::shared_ptr<RoomSpecificListener> LobbyEventDispatcher::addRoomSpecificListener(
    EventListener* listener, qint32 roomTypeID, qint32 roomID)
{
    if (!listener)
        return {};
    if (auto existing = roomSpecificDispatchers().find(listener))
        return existing;
    auto record = std::make_shared<RoomSpecificListener>(RoomSpecificListener { listener, roomTypeID, roomID });
    roomSpecificDispatchers().append(record);
    return record;
}

void LobbyEventDispatcher::removeRoomSpecificListener(const std::shared_ptr<RoomSpecificListener>& record)
{
    if (record)
        roomSpecificDispatchers().remove(record.get());
}

void LobbyEventDispatcher::dispatchEvent(const QString& event, const EventPayload& payload)
{
    dispatchers().deliver(event, payload);
}

// The IDs select the listeners and are not added to the payload; a handler that needs them must
// get them from the payload or from its own state.
void LobbyEventDispatcher::dispatchGameSpecificEvent(const QString& event, const EventPayload& payload,
    qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID)
{
    gameSpecificDispatchers().deliver(event, payload, [=](const GameSpecificListener& r) {
        return r.matches(gameTypeID, gameTourneyID, tableID);
    });
}

void LobbyEventDispatcher::dispatchRoomSpecificEvent(const QString& event, const EventPayload& payload,
    qint32 roomTypeID, qint32 roomID)
{
    roomSpecificDispatchers().deliver(event, payload, [=](const RoomSpecificListener& r) {
        return r.matches(roomTypeID, roomID);
    });
}

int LobbyEventDispatcher::broadcastCount() { return dispatchers().size(); }
int LobbyEventDispatcher::gameSpecificCount() { return gameSpecificDispatchers().size(); }
int LobbyEventDispatcher::roomSpecificCount() { return roomSpecificDispatchers().size(); }

// Writes a debug message only and delivers nothing. The category's default threshold is warning,
// so the message shows only when debug output is enabled for it.
void LobbyEventDispatcher::dropped(const QString& event)
{
    qCDebug(lcEvents) << "dropped" << event << "raised without a record";
}

// ----- Event functions -----
#define FELT_BROADCAST_NONE(NAME) \
    void LobbyEventDispatcher::dispatch_##NAME() { dispatchEvent(NAME); }
// The payload holds TYPE itself, so listeners must name exactly that type in bindTyped.
#define FELT_BROADCAST_VALUE(NAME, TYPE) \
    void LobbyEventDispatcher::dispatch_##NAME(const TYPE& value) { dispatchEvent(NAME, EventPayload(value)); }
// The payload holds the shared_ptr, not the record: listeners bind std::shared_ptr<RECORD>, and
// all of them see the same object.
#define FELT_BROADCAST_RECORD(NAME, RECORD)                                                \
    void LobbyEventDispatcher::dispatch_##NAME(const std::shared_ptr<RECORD>& record)     \
    {                                                                                      \
        dispatchEvent(NAME, EventPayload(record));                                         \
    }
// The payload is empty, so a bindTyped handler would not run for these events; bindSimple suits
// them.
#define FELT_ROOM_NONE(NAME)                                                               \
    void LobbyEventDispatcher::dispatch_##NAME(qint32 roomTypeID, qint32 roomID)           \
    {                                                                                      \
        dispatchRoomSpecificEvent(NAME, {}, roomTypeID, roomID);                           \
    }
#define FELT_ROOM_VALUE(NAME, TYPE)                                                        \
    void LobbyEventDispatcher::dispatch_##NAME(qint32 roomTypeID, qint32 roomID, TYPE value) \
    {                                                                                      \
        dispatchRoomSpecificEvent(NAME, EventPayload(value), roomTypeID, roomID);          \
    }
// The two IDs choose the rooms that are told, while the listeners receive just the record.
#define FELT_ROOM_RECORD(NAME, RECORD)                                                     \
    void LobbyEventDispatcher::dispatch_##NAME(                                            \
        qint32 roomTypeID, qint32 roomID, const std::shared_ptr<RECORD>& record)           \
    {                                                                                      \
        dispatchRoomSpecificEvent(NAME, EventPayload(record), roomTypeID, roomID);         \
    }
#include "events/LobbyEvents.def"

void LobbyEventDispatcher::dispatch_MINI_STATS_POLL_REQUEST(qint32 repeat, double delay)
{
    dispatchEvent(MINI_STATS_POLL_REQUEST, EventPayload(MiniStatsPollRequest { repeat, delay }));
}

void LobbyEventDispatcher::dispatch_REENTRY_BUTTON_VISIBLE_QUERY(qint32 tournamentID, bool isVisible)
{
    dispatchEvent(REENTRY_BUTTON_VISIBLE_QUERY, EventPayload(ReentryButtonVisibleQuery { tournamentID, isVisible }));
}

void LobbyEventDispatcher::dispatch_VIEW_SATELLITE_TICKET_VIEW(qint32 roomTypeID, qint32 roomID, qint32 satelliteTicketID)
{
    dispatchEvent(VIEW_SATELLITE_TICKET_VIEW,
        EventPayload(SatelliteTicketViewRequest { roomTypeID, roomID, satelliteTicketID }));
}

// Goes to room listeners, not to the broadcast registry. The caller gives only the room ID,
// because the room type is fixed to the league type; a record registered under another specific
// room type is not meant to match.
void LobbyEventDispatcher::dispatch_LEAGUE_RESULTS(qint32 roomID, const std::shared_ptr<LeagueResultsResponse>& record)
{
    dispatchRoomSpecificEvent(LEAGUE_RESULTS, EventPayload(record), GameConstants::ROOM_TYPE____LEAGUE, roomID);
}

} // namespace felt
