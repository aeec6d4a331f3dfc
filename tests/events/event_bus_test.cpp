/*
 * Pins down the delivery rules of the static LobbyEventDispatcher, which keeps three separate
 * registries: broadcast, table and room. A listener first binds handlers to event names and then
 * has to be added to a registry, and a dispatch looks only in the registry of its own kind. Table
 * ids treat -1 as a wildcard, while room ids are compared exactly. Much of the file covers
 * handlers that change the registries in the middle of a delivery by removing, adding, destroying
 * or dispatching again. Probe writes its calls to a shared log, so the order of entries is the
 * order of delivery.
 */
#include "events/LobbyEventDispatcher.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace felt;
using Bus = LobbyEventDispatcher;

namespace {

const QString kPing = QStringLiteral("TEST_PING");
const QString kOther = QStringLiteral("TEST_OTHER");

// Every test leaves the process-wide registries as it found them: empty.
class EventBus : public ::testing::Test {
protected:
    void SetUp() override { expectEmpty(); }
    // Runs after the locals of the test body are gone, so a listener that is still registered
    // there passes only because its destruction takes it out of the registries.
    void TearDown() override { expectEmpty(); }
    static void expectEmpty()
    {
        EXPECT_EQ(Bus::broadcastCount(), 0);
        EXPECT_EQ(Bus::gameSpecificCount(), 0);
        EXPECT_EQ(Bus::roomSpecificCount(), 0);
    }

    // Belongs to the fixture and so outlives the probes declared in a test body, which hold a
    // reference to it.
    QStringList log;
};

// A listener that writes "<name>:<event>" into a shared log for the events it binds.
class Probe : public EventListener {
public:
    // Binds only; the test still has to add the probe to a registry. The log is kept by reference
    // and must outlive the probe.
    Probe(QString name, QStringList& log, const QStringList& events = { kPing })
        : m_name(std::move(name))
    {
        // This handler is bound during construction, so it runs before any handler that a test
        // binds later for the same event. The log entry is therefore written even if the later
        // handler removes the listener, destroys another one or throws. The event name is captured
        // by value, because the list it comes from may be a temporary.
        for (const auto& e : events)
            bind(e, [this, &log, e](const EventPayload&) { log << m_name + QLatin1Char(':') + e; });
    }

private:
    QString m_name;
};

} // namespace

TEST_F(EventBus, BroadcastRegisteringTwiceKeepsTheFirstPlaceAndOneCall)
{
    Probe a(QStringLiteral("a"), log), b(QStringLiteral("b"), log);
    Bus::addListener(&a);
    Bus::addListener(&b);
    Bus::addListener(&a);
    // Adding a, b and a again leaves two records, and the repeat doesn't move a behind b, as the
    // log order below shows.
    EXPECT_EQ(Bus::broadcastCount(), 2);
    Bus::dispatchEvent(kPing);
    EXPECT_EQ(log, (QStringList { "a:TEST_PING", "b:TEST_PING" }));
}

TEST_F(EventBus, ListenerIgnoresEventsItHasNoHandlerFor)
{
    Probe a(QStringLiteral("a"), log, { kOther });
    Bus::addListener(&a);
    Bus::dispatchEvent(kPing);
    EXPECT_TRUE(log.isEmpty());
    Bus::dispatchEvent(kOther);
    EXPECT_EQ(log, QStringList { "a:TEST_OTHER" });
}

TEST_F(EventBus, BoundHandlerHearsNothingUntilRegisteredInThatRegistry)
{
    Probe a(QStringLiteral("a"), log);
    Bus::dispatchEvent(kPing);
    Bus::addRoomSpecificListener(&a, 1, -1);
    Bus::dispatchEvent(kPing); // broadcast, but only in the room registry
    // Three -1 ids would match any table record, so the silence comes from the registry being a
    // different one and not from the ids.
    Bus::dispatchGameSpecificEvent(kPing, {}, -1, -1, -1);
    EXPECT_TRUE(log.isEmpty());
    Bus::dispatchRoomSpecificEvent(kPing, {}, 1, -1);
    EXPECT_EQ(log, QStringList { "a:TEST_PING" });
}

TEST_F(EventBus, TableRegisteringAgainReturnsTheFirstRecordWithItsIds)
{
    Probe a(QStringLiteral("a"), log);
    const auto first = Bus::addGameSpecificListener(&a, 5, 12, 3);
    // The ids 6, 20, 4 are ignored because the listener already has a record. To move a listener
    // to another table, its old record has to be removed first.
    const auto second = Bus::addGameSpecificListener(&a, 6, 20, 4);
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->gameTypeID, 5);
    EXPECT_EQ(second->gameTourneyID, 12);
    EXPECT_EQ(second->tableID, 3);
    EXPECT_EQ(Bus::gameSpecificCount(), 1);
    Bus::dispatchGameSpecificEvent(kPing, {}, 6, 20, 4);
    EXPECT_TRUE(log.isEmpty());
    Bus::dispatchGameSpecificEvent(kPing, {}, 5, 12, 3);
    EXPECT_EQ(log, QStringList { "a:TEST_PING" });
}

TEST_F(EventBus, RoomRegisteringAgainKeepsTheFirstRoom)
{
    Probe a(QStringLiteral("a"), log);
    const auto first = Bus::addRoomSpecificListener(&a, 2, 17);
    const auto second = Bus::addRoomSpecificListener(&a, 3, 4);
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->roomTypeID, 2);
    EXPECT_EQ(second->roomID, 17);
    // Goes to the ids of the second registration, which were discarded, so nobody hears it.
    Bus::dispatchRoomSpecificEvent(kPing, {}, 3, 4);
    EXPECT_TRUE(log.isEmpty());
}

// Three ids are compared place by place, and each place matches if the values are equal or either
// one is -1. Record 5,12,3 with event -1,13,-1 passes on game type and table but fails on 12
// against 13, so it isn't heard.
TEST_F(EventBus, TableMatchingTreatsMinusOneOnEitherSideAsAny)
{
    struct Case {
        std::array<qint32, 3> record;
        std::array<qint32, 3> event;
        bool heard;
    } cases[] = {
        { { 5, 12, -1 }, { 5, 12, 3 }, true },
        { { 5, 12, -1 }, { 5, 12, -1 }, true },
        { { 5, 12, -1 }, { 5, 13, 3 }, false },
        { { 5, 12, -1 }, { 6, 12, 3 }, false },
        { { 5, -1, 8 }, { 5, 40, 8 }, true },
        { { 5, -1, 8 }, { 5, -1, 8 }, true },
        { { 5, -1, 8 }, { 5, 40, 9 }, false },
        { { 5, 12, 3 }, { -1, 12, 3 }, true }, // the event's -1 reaches any game type
        { { 5, 12, 3 }, { 5, 12, -1 }, true },
        { { 5, 12, 3 }, { -1, 13, -1 }, false },
        { { -1, -1, -1 }, { 9, 99, 999 }, true },
        { { -1, -1, -1 }, { -1, -1, -1 }, true },
    };
    for (const auto& c : cases) {
        QStringList heard;
        // Destroyed at the end of each round together with its record, so the cases don't affect
        // one another and the registry ends up empty.
        Probe p(QStringLiteral("p"), heard);
        Bus::addGameSpecificListener(&p, c.record[0], c.record[1], c.record[2]);
        Bus::dispatchGameSpecificEvent(kPing, {}, c.event[0], c.event[1], c.event[2]);
        EXPECT_EQ(!heard.isEmpty(), c.heard) << "record " << c.record[0] << ',' << c.record[1] << ',' << c.record[2]
                                             << " event " << c.event[0] << ',' << c.event[1] << ',' << c.event[2];
    }
}

// Unlike a table id, -1 is no wildcard here. The record 1,-1 hears neither room 4 of type 1 nor an
// event sent to -1,-1, only the exact pair 1,-1.
TEST_F(EventBus, RoomMatchingIsExactAndMinusOneIsAnOrdinaryId)
{
    Probe lobby(QStringLiteral("lobby"), log);
    Bus::addRoomSpecificListener(&lobby, 1, -1);
    Bus::dispatchRoomSpecificEvent(kPing, {}, 1, 4);
    Bus::dispatchRoomSpecificEvent(kPing, {}, 2, -1);
    Bus::dispatchRoomSpecificEvent(kPing, {}, -1, -1);
    EXPECT_TRUE(log.isEmpty());
    Bus::dispatchRoomSpecificEvent(kPing, {}, 1, -1);
    EXPECT_EQ(log, QStringList { "lobby:TEST_PING" });
}

TEST_F(EventBus, RemovalByIdsTakesEveryMatchingRecordButTheWildcard)
{
    // Neighbouring matches are there to catch a removal loop that steps over the record following
    // an erased one, and matches at both ends to catch one that stops short.
    struct Sub {
        const char* name;
        std::array<qint32, 3> ids;
    };
    // Matching records stand next to each other, and at both ends.
    const Sub subs[] = {
        { "t", { 5, 12, -1 } },
        { "wild", { -1, -1, -1 } },
        { "t7", { 5, 12, 7 } },
        { "any7", { -1, 12, 7 } },
        { "g7", { 5, -1, 7 } },
        { "other_game", { 6, 12, 7 } },
        { "other_tourney", { 5, 13, 7 } },
        { "last", { 5, 12, 9 } },
    };
    // The registry refers to probes by address. Holding them through pointers keeps those
    // addresses fixed when the vector grows.
    std::vector<std::unique_ptr<Probe>> probes;
    for (const auto& s : subs) {
        probes.push_back(std::make_unique<Probe>(QString::fromLatin1(s.name), log));
        Bus::addGameSpecificListener(probes.back().get(), s.ids[0], s.ids[1], s.ids[2]);
    }
    // The ids match by the same wildcard rule as an event: t, t7, any7, g7 and last go, five of
    // the eight. other_game fails on 6 against 5 and other_tourney on 13 against 12. wild would
    // match too, but a record of three -1 ids is exempt.
    Bus::removeGameSpecificListenerUsingIDs(5, 12, -1);
    EXPECT_EQ(Bus::gameSpecificCount(), 3);
    // An event with three -1 ids reaches whatever is left in the registry, so the log lists the
    // survivors in the order they were registered.
    Bus::dispatchGameSpecificEvent(kPing, {}, -1, -1, -1);
    EXPECT_EQ(log, (QStringList { "wild:TEST_PING", "other_game:TEST_PING", "other_tourney:TEST_PING" }));

    // The wildcard survives even a removal by the wildcard's own ids.
    Bus::removeGameSpecificListenerUsingIDs(-1, -1, -1);
    // These ids match the two remaining specific records as well, so both are removed and only the
    // exempt one is left.
    EXPECT_EQ(Bus::gameSpecificCount(), 1);
}

TEST_F(EventBus, RemovingTwiceOrNothingChangesNothing)
{
    Probe a(QStringLiteral("a"), log), b(QStringLiteral("b"), log);
    Bus::addListener(&a);
    // Single records are removed by the pointer returned here, so a caller that wants to remove
    // just this one has to keep it.
    const auto t = Bus::addGameSpecificListener(&a, 1, 2, 3);
    const auto r = Bus::addRoomSpecificListener(&a, 2, 5);
    Bus::addGameSpecificListener(&b, 1, 2, 3);
    Bus::addRoomSpecificListener(&b, 2, 5);

    Bus::removeListener(&b); // never registered for broadcasts
    Bus::removeGameSpecificListener(nullptr);
    Bus::removeRoomSpecificListener(nullptr);
    Bus::removeGameSpecificListener(t);
    Bus::removeGameSpecificListener(t);
    Bus::removeRoomSpecificListener(r);
    Bus::removeRoomSpecificListener(r);
    // A record equal in value but not the same object is not removed.
    Bus::removeGameSpecificListener(std::make_shared<GameSpecificListener>(GameSpecificListener { &b, 1, 2, 3 }));
    // What remains is a in the broadcast registry and b in the other two; the null, repeated and
    // look-alike removals took nothing away.
    EXPECT_EQ(Bus::broadcastCount(), 1);
    EXPECT_EQ(Bus::gameSpecificCount(), 1);
    EXPECT_EQ(Bus::roomSpecificCount(), 1);
    Bus::removeListener(&a);
}

TEST_F(EventBus, ListenerThatRemovesItselfDoesNotMakeTheNextOneMissTheEvent)
{
    // The same rule in each registry.
    for (int registry = 0; registry < 3; ++registry) {
        log.clear();
        Probe a(QStringLiteral("a"), log), b(QStringLiteral("b"), log);
        // Only the pointer for the current round's registry gets set. The handler below still
        // calls all three removals, which works because removing a null record or an unregistered
        // listener changes nothing.
        std::shared_ptr<GameSpecificListener> ta;
        std::shared_ptr<RoomSpecificListener> ra;
        // Captures by reference, since ta and ra are assigned after this binding and have to be
        // read at delivery time.
        a.bind(kPing, [&](const EventPayload&) {
            Bus::removeListener(&a);
            Bus::removeGameSpecificListener(ta);
            Bus::removeRoomSpecificListener(ra);
        });
        switch (registry) {
        case 0:
            Bus::addListener(&a);
            Bus::addListener(&b);
            Bus::dispatchEvent(kPing);
            Bus::dispatchEvent(kPing);
            break;
        case 1:
            // The wildcard record and b's record 4,1,1 both match the event, with a in front of b,
            // so a's removal happens while b is still waiting.
            ta = Bus::addGameSpecificListener(&a, -1, -1, -1);
            Bus::addGameSpecificListener(&b, 4, 1, 1);
            Bus::dispatchGameSpecificEvent(kPing, {}, 4, 1, 1);
            Bus::dispatchGameSpecificEvent(kPing, {}, 4, 1, 1);
            break;
        case 2:
            ra = Bus::addRoomSpecificListener(&a, 2, 9);
            Bus::addRoomSpecificListener(&b, 2, 9);
            Bus::dispatchRoomSpecificEvent(kPing, {}, 2, 9);
            Bus::dispatchRoomSpecificEvent(kPing, {}, 2, 9);
            break;
        }
        // The first dispatch gives a and b, the second only b. If removing a shifted b into a
        // place already passed, the first b entry would be missing.
        EXPECT_EQ(log, (QStringList { "a:TEST_PING", "b:TEST_PING", "b:TEST_PING" })) << "registry " << registry;
    }
}

TEST_F(EventBus, ListenerRemovedByAnEarlierHandlerIsNotCalled)
{
    Probe a(QStringLiteral("a"), log), b(QStringLiteral("b"), log), c(QStringLiteral("c"), log);
    std::shared_ptr<GameSpecificListener> tb;
    a.bind(kPing, [&](const EventPayload&) {
        Bus::removeListener(&b);
        Bus::removeGameSpecificListener(tb);
    });
    // The order matters: a has to come before b, so that b is removed while its turn is still
    // ahead.
    Bus::addListener(&a);
    Bus::addListener(&b);
    Bus::addListener(&c);
    Bus::dispatchEvent(kPing);
    EXPECT_EQ(log, (QStringList { "a:TEST_PING", "c:TEST_PING" }));

    log.clear();
    // The second half repeats the rule for table records. tb was null during the broadcast above
    // and is set before this dispatch, so now a's handler really removes it.
    Bus::addGameSpecificListener(&a, -1, -1, -1);
    tb = Bus::addGameSpecificListener(&b, -1, -1, -1);
    Bus::addGameSpecificListener(&c, -1, -1, -1);
    Bus::dispatchGameSpecificEvent(kPing, {}, 1, 1, 1);
    EXPECT_EQ(log, (QStringList { "a:TEST_PING", "c:TEST_PING" }));
}

TEST_F(EventBus, ListenerRegisteredDuringADeliveryHearsOnlyLaterEvents)
{
    Probe a(QStringLiteral("a"), log), late(QStringLiteral("late"), log);
    a.bind(kPing, [&](const EventPayload&) {
        Bus::addListener(&late);
        Bus::addRoomSpecificListener(&late, 1, -1);
    });
    Bus::addListener(&a);
    Bus::addRoomSpecificListener(&a, 1, -1);
    Bus::dispatchEvent(kPing);
    // "late" was added to the broadcast registry during this delivery and has a handler for the
    // event, yet the running delivery doesn't pick it up.
    EXPECT_EQ(log, QStringList { "a:TEST_PING" });
    Bus::dispatchRoomSpecificEvent(kOther, {}, 1, -1); // a delivery of its own, still without "late"
    log.clear();
    Bus::dispatchEvent(kPing);
    // Here a's handler adds "late" again. As it is already registered, it keeps its place and is
    // called once.
    EXPECT_EQ(log, (QStringList { "a:TEST_PING", "late:TEST_PING" }));
}

TEST_F(EventBus, NestedDeliveryCompletesBeforeTheOuterOneGoesOn)
{
    Probe a(QStringLiteral("a"), log, { kPing, kOther }), b(QStringLiteral("b"), log, { kPing, kOther }),
        c(QStringLiteral("c"), log, { kPing, kOther });
    a.bind(kPing, [](const EventPayload&) { Bus::dispatchEvent(kOther); });
    // b, hearing the inner event, removes c: the outer delivery must not call c afterwards.
    b.bind(kOther, [&](const EventPayload&) { Bus::removeListener(&c); });
    Bus::addListener(&a);
    Bus::addListener(&b);
    Bus::addListener(&c);
    Bus::dispatchEvent(kPing);
    // a logs the ping, then its second handler raises the other event, which runs to the end
    // first: a, then b, which removes c before c's turn. Only then does the outer ping go on to b,
    // and c appears in neither delivery.
    EXPECT_EQ(log, (QStringList { "a:TEST_PING", "a:TEST_OTHER", "b:TEST_OTHER", "b:TEST_PING" }));
}

TEST_F(EventBus, DestroyedListenerIsNeverCalledAndLeavesEveryRegistry)
{
    Probe a(QStringLiteral("a"), log);
    auto b = std::make_unique<Probe>(QStringLiteral("b"), log);
    Probe c(QStringLiteral("c"), log);
    // Destroys b outright instead of removing it, so the running delivery must not touch b's
    // address afterwards.
    a.bind(kPing, [&](const EventPayload&) { b.reset(); });
    for (EventListener* l : std::initializer_list<EventListener*> { &a, b.get(), &c }) {
        Bus::addListener(l);
        Bus::addGameSpecificListener(l, -1, -1, -1);
        Bus::addRoomSpecificListener(l, 1, -1);
    }
    Bus::dispatchEvent(kPing); // a destroys b before b's turn
    EXPECT_EQ(log, (QStringList { "a:TEST_PING", "c:TEST_PING" }));
    EXPECT_EQ(Bus::broadcastCount(), 2);
    EXPECT_EQ(Bus::gameSpecificCount(), 2);
    EXPECT_EQ(Bus::roomSpecificCount(), 2);
    log.clear();
    // a's handler runs here again, but b is already gone and resetting an empty pointer does
    // nothing.
    Bus::dispatchGameSpecificEvent(kPing, {}, 1, 1, 1);
    Bus::dispatchRoomSpecificEvent(kPing, {}, 1, -1);
    EXPECT_EQ(log, (QStringList { "a:TEST_PING", "c:TEST_PING", "a:TEST_PING", "c:TEST_PING" }));
}

TEST_F(EventBus, HandlerThatDestroysItsOwnListenerStopsThatListenersLaterHandlers)
{
    // The empty event list leaves out the usual logging handler, so the two handlers bound below
    // are the only ones a has.
    auto a = std::make_unique<Probe>(QStringLiteral("a"), log, QStringList {});
    Probe b(QStringLiteral("b"), log);
    bool laterHandlerRan = false;
    // The listener is destroyed while one of its own handlers is running, so the dispatcher must
    // not go back to its handler list afterwards. The delivery itself still continues with b.
    a->bind(kPing, [&](const EventPayload&) { a.reset(); });
    a->bind(kPing, [&](const EventPayload&) { laterHandlerRan = true; });
    Bus::addListener(a.get());
    Bus::addListener(&b);
    Bus::dispatchEvent(kPing);
    EXPECT_FALSE(laterHandlerRan);
    EXPECT_EQ(log, QStringList { "b:TEST_PING" });
}

TEST_F(EventBus, HandlersOfOneListenerRunInBindingOrder)
{
    EventListener l;
    QStringList order;
    l.bind(kPing, [&](const EventPayload&) { order << "first"; });
    l.bindSimple(kPing, [&] { order << "second"; });
    l.bindTyped<qint32>(kPing, [&](qint32 v) { order << QString::number(v); });
    Bus::addListener(&l);
    // The payload is built from an explicit qint32, because a typed handler gets only the exact
    // type it was bound with. The other two handlers run whatever the payload is.
    Bus::dispatchEvent(kPing, EventPayload(qint32(7)));
    EXPECT_EQ(order, (QStringList { "first", "second", "7" }));
}

TEST_F(EventBus, TypedHandlerDropsAPayloadOfAnotherType)
{
    EventListener l;
    int calls = 0;
    l.bindTyped<QString>(kPing, [&](const QString&) { ++calls; });
    Bus::addListener(&l);
    // A payload of the wrong type and, on the next line, an empty one are both skipped quietly. A
    // mismatch thus shows up only as a handler that doesn't run.
    EXPECT_NO_THROW(Bus::dispatchEvent(kPing, EventPayload(qint32(3))));
    EXPECT_NO_THROW(Bus::dispatchEvent(kPing));
    EXPECT_EQ(calls, 0);
    Bus::dispatchEvent(kPing, EventPayload(QStringLiteral("x")));
    EXPECT_EQ(calls, 1);
}

TEST_F(EventBus, FailureInAHandlerReachesTheRaiserAndEndsTheDelivery)
{
    Probe a(QStringLiteral("a"), log), b(QStringLiteral("b"), log);
    a.bind(kPing, [](const EventPayload&) { throw std::runtime_error("handler failed"); });
    Bus::addListener(&a);
    Bus::addListener(&b);
    // The exception passes through dispatchEvent() to the caller, and b, next in line, is not
    // called. a's entry is in the log because its logging handler ran before the throwing one.
    EXPECT_THROW(Bus::dispatchEvent(kPing), std::runtime_error);
    EXPECT_EQ(log, QStringList { "a:TEST_PING" });
    // The bus itself is unharmed.
    a.unbind(kPing);
    log.clear();
    Bus::dispatchEvent(kPing);
    // unbind() dropped both of a's handlers for this event, the logging one included. a is still
    // registered but has nothing left to run, so only b writes.
    EXPECT_EQ(log, QStringList { "b:TEST_PING" });
}

// Nothing is queued: an event with no listener at the time of the dispatch is lost, so a listener
// has to be registered before the event is raised.
TEST_F(EventBus, UndeliveredEventIsNotKeptForLaterListeners)
{
    Bus::dispatchEvent(kPing);
    Probe a(QStringLiteral("a"), log);
    Bus::addListener(&a);
    EXPECT_TRUE(log.isEmpty());
    Bus::removeListener(&a);
}
