#include "events/LobbyEventDispatcher.h"
#include "events/responses/GameIDResponse.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace felt;
using Bus = LobbyEventDispatcher;

namespace {

enum class Delivery { Broadcast, Table, Room };

struct Row {
    const char* name;
    // Points at the dispatcher's own constant, so that its content can be compared with the name
    // written in the catalogue.
    const NameLiteral* constant;
    Delivery delivery;
};

// Each macro turns an event name into text and also takes the address of the constant of that
// name, so a new catalogue entry gets its row here without an edit to this table.
const Row kRows[] = {
#define FELT_BROADCAST_EVENT(NAME) { #NAME, &Bus::NAME, Delivery::Broadcast },
#define FELT_TABLE_EVENT(NAME) { #NAME, &Bus::NAME, Delivery::Table },
#define FELT_ROOM_EVENT(NAME) { #NAME, &Bus::NAME, Delivery::Room },
#include "events/LobbyEvents.def"
};

// Binds a handler for every event of the catalogue and keeps what it heard.
class Recorder : public EventListener {
public:
    // Binds handlers but joins no registry; each test chooses where to add the recorder, and
    // thereby which kind of delivery it can hear.
    Recorder()
    {
        for (const auto& row : kRows) {
            // Converted to a string of its own and captured by value, as the handler outlives this
            // loop round.
            const QString name = *row.constant;
            bind(name, [this, name](const EventPayload& p) {
                events << name;
                payloads.push_back(p);
            });
        }
    }
    void clear()
    {
        events.clear();
        payloads.clear();
    }
    // Grows in step with payloads: the entries at the same index belong to the same delivery, so
    // both are appended and cleared together.
    QStringList events;
    std::vector<EventPayload> payloads;
};

// The pointer form of any_cast gives null on a mismatch instead of throwing. It compares exact
// types, so a pointer to a derived record doesn't pass for one to its base, while a null
// shared_ptr of the right type does pass.
template <class T>
bool holds(const EventPayload& p)
{
    return std::any_cast<T>(&p) != nullptr;
}
bool empty(const EventPayload& p)
{
    return !p.has_value();
}

// The recorder heard exactly one event, of that name, with a payload of the expected kind.
void expectHeardOnce(Recorder& r, const char* name, bool (*payloadOk)(const EventPayload&))
{
    // An ASSERT leaves this helper before front() could be called on an empty list. It doesn't end
    // the calling test, which goes on with its next event.
    ASSERT_EQ(r.events.size(), 1) << name << " heard " << r.events.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(r.events.front(), QLatin1String(name));
    EXPECT_TRUE(payloadOk(r.payloads.front())) << name << " carried a payload of another type";
    // Makes the recorder ready for the next event. The later isEmpty() checks rely on it too,
    // since they then see only what arrived after the last expected event.
    r.clear();
}

// Stand-ins for the real records: the routing functions are templates, so any
// record with the routing fields will do.
struct StandInTableRecord {
    // The defaults 5, 12, 3 are the ids that the listeners in the table tests are built around, so
    // changing one changes who hears those events.
    qint32 gameTypeID = 5;
    qint32 gameTourneyID = 12;
    qint32 tableID = 3;
};
struct StandInRoomRecord {
    qint32 roomTypeID = 2;
    qint32 roomID = 17;
};
// Has no tournament id, so its dispatch function has to supply that part of the route itself.
struct StandInLongPress {
    qint32 gameTypeID = 5;
    qint32 tableID = 8;
};
struct StandInLottoGame {
    qint32 gameTypeID = 37;
    qint32 gameTourneyID = -1;
    qint32 tableID = 44;
};
// The game model may be held by pointer or by value. Both forms are needed because the routing
// function has to read the ids from either, and only the pointer can be null.
struct StandInLottoViewByPointer {
    std::shared_ptr<StandInLottoGame> model;
};
struct StandInLottoViewByValue {
    StandInLottoGame model;
};
// Derives from the plain identity record, to show what type a subclass has once it is inside a
// payload.
struct StandInCloseTable : GameIDResponse {
    qint32 roomTypeID = 2;
};

class EventCatalogue : public ::testing::Test {
protected:
    // The recorders are locals of the test bodies and have been destroyed by now, so a count above
    // 0 means a record outlived its listener.
    void TearDown() override
    {
        EXPECT_EQ(Bus::broadcastCount(), 0);
        EXPECT_EQ(Bus::gameSpecificCount(), 0);
        EXPECT_EQ(Bus::roomSpecificCount(), 0);
    }
};

} // namespace

TEST_F(EventCatalogue, EveryConstantHoldsItsOwnNameAndEachCatalogueIsComplete)
{
    QSet<QString> names;
    int broadcast = 0, table = 0, room = 0;
    for (const auto& row : kRows) {
        EXPECT_EQ(row.constant->toString(), QLatin1String(row.name));
        names.insert(*row.constant);
        // Adds a comparison result, 1 for a match and 0 otherwise, so each row raises exactly one
        // of the three counters.
        broadcast += row.delivery == Delivery::Broadcast;
        table += row.delivery == Delivery::Table;
        room += row.delivery == Delivery::Room;
    }
    // Fixed totals, to be updated whenever an event is added to or taken out of the catalogue.
    // Together they make 177 + 66 + 29 = 272 rows.
    EXPECT_EQ(broadcast, 177); // with the decoder's notice of a refused reply
    EXPECT_EQ(table, 66);
    EXPECT_EQ(room, 29);
    // The set merges equal strings, so its size reaches the number of rows only if no two
    // constants hold the same text.
    EXPECT_EQ(names.size(), int(std::size(kRows))); // no event listed twice
    EXPECT_EQ(Bus::FAST_POKER_INSUFFICIENT_FUND, QStringLiteral("FAST_POKER_INSUFFICIENT_FUND"));
}

TEST_F(EventCatalogue, EveryBroadcastFunctionRaisesItsEventWithItsDeclaredPayload)
{
    Recorder r;
    Bus::addListener(&r);
// The three macros follow the payload kinds: nothing, a default-made value and a record pointer.
// Each expands to a dispatch and its check, so a failure names the event concerned.
#define FELT_BROADCAST_NONE(NAME) \
    Bus::dispatch_##NAME();       \
    expectHeardOnce(r, #NAME, empty);
#define FELT_BROADCAST_VALUE(NAME, TYPE) \
    Bus::dispatch_##NAME(TYPE {});       \
    expectHeardOnce(r, #NAME, holds<TYPE>);
// The record pointer is null but still has its type, which is enough for holds(). A broadcast
// needs no ids from the record, so a null one is delivered all the same.
#define FELT_BROADCAST_RECORD(NAME, RECORD)          \
    Bus::dispatch_##NAME(std::shared_ptr<RECORD> {}); \
    expectHeardOnce(r, #NAME, holds<std::shared_ptr<RECORD>>);
#include "events/LobbyEvents.def"
    Bus::removeListener(&r);
}

TEST_F(EventCatalogue, EveryTableFunctionRoutesByTheRecordsThreeIds)
{
    Recorder tourney, wildcard, otherTourney, otherTable;
    Bus::addGameSpecificListener(&tourney, 5, 12, -1);
    Bus::addGameSpecificListener(&wildcard, -1, -1, -1);
    Bus::addGameSpecificListener(&otherTourney, 5, 13, -1);
    Bus::addGameSpecificListener(&otherTable, 5, 12, 4);
    Bus::addListener(&otherTable); // a broadcast listener hears no table event
    const auto record = std::make_shared<StandInTableRecord>();
#define FELT_TABLE_RECORD_FN(NAME, FN, RECORD)                                     \
    Bus::FN<StandInTableRecord>(record);                                           \
    expectHeardOnce(tourney, #NAME, holds<std::shared_ptr<StandInTableRecord>>);   \
    expectHeardOnce(wildcard, #NAME, holds<std::shared_ptr<StandInTableRecord>>);
#include "events/LobbyEvents.def"
    // Checked once after the whole run. These two recorders are never cleared, so a single wrong
    // delivery of any table event would still show here.
    EXPECT_TRUE(otherTourney.events.isEmpty());
    EXPECT_TRUE(otherTable.events.isEmpty());
    Bus::removeListener(&otherTable);
}

TEST_F(EventCatalogue, EveryRoomFunctionReachesExactlyItsRoom)
{
    // Only the first recorder has both ids right. The next two differ in one id each, and the last
    // would hear the events if -1 were a wildcard for rooms.
    Recorder room, sameTypeOtherId, otherTypeSameId, publicLobby;
    Bus::addRoomSpecificListener(&room, 2, 17);
    Bus::addRoomSpecificListener(&sameTypeOtherId, 2, 18);
    Bus::addRoomSpecificListener(&otherTypeSameId, 3, 17);
    Bus::addRoomSpecificListener(&publicLobby, 1, -1);
    const auto record = std::make_shared<StandInRoomRecord>();
#define FELT_ROOM_NONE(NAME)    \
    Bus::dispatch_##NAME(2, 17); \
    expectHeardOnce(room, #NAME, empty);
#define FELT_ROOM_VALUE(NAME, TYPE)       \
    Bus::dispatch_##NAME(2, 17, TYPE {}); \
    expectHeardOnce(room, #NAME, holds<TYPE>);
#define FELT_ROOM_RECORD(NAME, RECORD)                        \
    Bus::dispatch_##NAME(2, 17, std::shared_ptr<RECORD> {});  \
    expectHeardOnce(room, #NAME, holds<std::shared_ptr<RECORD>>);
// Takes no ids as arguments, unlike the three kinds above: the route 2,17 is read from the record,
// which therefore can't be null here.
#define FELT_ROOM_FROM_RECORD(NAME, RECORD)          \
    Bus::dispatch_##NAME<StandInRoomRecord>(record); \
    expectHeardOnce(room, #NAME, holds<std::shared_ptr<StandInRoomRecord>>);
#include "events/LobbyEvents.def"
    EXPECT_TRUE(sameTypeOtherId.events.isEmpty());
    EXPECT_TRUE(otherTypeSameId.events.isEmpty());
    EXPECT_TRUE(publicLobby.events.isEmpty());
}

TEST_F(EventCatalogue, PackedBroadcastsDeliverOneBundleOfTheirArguments)
{
    EventListener l;
    MiniStatsPollRequest poll;
    ReentryButtonVisibleQuery reentry;
    SatelliteTicketViewRequest ticket;
    // A typed handler gets only this exact bundle type. If the arguments arrived in any other form
    // it would be skipped, and the values checked below would never be filled in.
    l.bindTyped<MiniStatsPollRequest>(Bus::MINI_STATS_POLL_REQUEST, [&](const auto& v) { poll = v; });
    l.bindTyped<ReentryButtonVisibleQuery>(Bus::REENTRY_BUTTON_VISIBLE_QUERY, [&](const auto& v) { reentry = v; });
    l.bindTyped<SatelliteTicketViewRequest>(Bus::VIEW_SATELLITE_TICKET_VIEW, [&](const auto& v) { ticket = v; });
    Bus::addListener(&l);

    Bus::dispatch_MINI_STATS_POLL_REQUEST(6, 10);
    Bus::dispatch_REENTRY_BUTTON_VISIBLE_QUERY(901, true);
    Bus::dispatch_VIEW_SATELLITE_TICKET_VIEW(2, 17, 55);
    EXPECT_EQ(poll.repeat, 6);
    EXPECT_DOUBLE_EQ(poll.delay, 10.0);
    EXPECT_EQ(reentry.tournamentID, 901);
    EXPECT_TRUE(reentry.isVisible);
    EXPECT_EQ(ticket.roomTypeID, 2);
    EXPECT_EQ(ticket.roomID, 17);
    EXPECT_EQ(ticket.satelliteTicketID, 55);
    Bus::removeListener(&l);
}

namespace {
// Declares its fields in another order than the arguments: filled by name.
struct AggregateAddChipsModel {
    // The starting value -9 is none of the arguments passed in, so a field left unset is noticed,
    // even the role, whose expected value is 0.
    qint32 roleID = -9;
    qint32 roomID = -9;
    qint32 roomTypeID = -9;
    qint32 addPlayerID = -9;
    QString nickname;
};
struct ConstructedAddChipsModel {
    // Takes the arguments in the order in which the dispatch function passes them. It also removes
    // the default constructor, so this model can be built only through the call.
    ConstructedAddChipsModel(qint32 type, qint32 room, QString nick, qint32 player, qint32 role)
        : roomTypeID(type)
        , roomID(room)
        , nickname(std::move(nick))
        , addPlayerID(player)
        , roleID(role)
    {
    }
    qint32 roomTypeID, roomID;
    QString nickname;
    qint32 addPlayerID, roleID;
};
} // namespace

TEST_F(EventCatalogue, AddChipsDialogPopBuildsANewModelFromItsFiveArguments)
{
    EventListener l;
    std::shared_ptr<AggregateAddChipsModel> aggregate;
    std::shared_ptr<ConstructedAddChipsModel> constructed;
    // Both handlers listen to the same event, but each dispatch carries a pointer to one model
    // type, so only the matching handler runs and the other drops the payload.
    l.bindTyped<std::shared_ptr<AggregateAddChipsModel>>(Bus::PRIVATE_ROOM_ADD_CHIPS_DIALOG_POP, [&](const auto& m) { aggregate = m; });
    l.bindTyped<std::shared_ptr<ConstructedAddChipsModel>>(Bus::PRIVATE_ROOM_ADD_CHIPS_DIALOG_POP, [&](const auto& m) { constructed = m; });
    Bus::addListener(&l);

    Bus::dispatch_PRIVATE_ROOM_ADD_CHIPS_DIALOG_POP<AggregateAddChipsModel>(2, 17, QStringLiteral("Ann"), 4242, 0);
    // Ends the test if no model arrived, before the lines below dereference the pointer.
    ASSERT_TRUE(aggregate);
    EXPECT_EQ(aggregate->roomTypeID, 2);
    EXPECT_EQ(aggregate->roomID, 17);
    EXPECT_EQ(aggregate->nickname, QStringLiteral("Ann"));
    EXPECT_EQ(aggregate->addPlayerID, 4242);
    EXPECT_EQ(aggregate->roleID, 0);

    Bus::dispatch_PRIVATE_ROOM_ADD_CHIPS_DIALOG_POP<ConstructedAddChipsModel>(3, 8, QStringLiteral("Bo"), 7, 2);
    ASSERT_TRUE(constructed);
    EXPECT_EQ(constructed->roomTypeID, 3);
    EXPECT_EQ(constructed->roomID, 8);
    EXPECT_EQ(constructed->nickname, QStringLiteral("Bo"));
    EXPECT_EQ(constructed->addPlayerID, 7);
    EXPECT_EQ(constructed->roleID, 2);
    Bus::removeListener(&l);
}

TEST_F(EventCatalogue, RingGameLongPressRoutesByGameTypeAndTableWithAnyTournament)
{
    Recorder dialog, anyTourney, otherTable;
    Bus::addGameSpecificListener(&dialog, 5, -1, 8);
    Bus::addGameSpecificListener(&anyTourney, 5, 40, 8);
    Bus::addGameSpecificListener(&otherTable, 5, -1, 9);
    // The record gives game type 5 and table 8, and the tournament goes out as -1. That matches
    // the listener for tournament 40 as well as the one registered with -1, while table 9 stays
    // silent.
    Bus::dispatch_RING_GAME_LONG_PRESS<StandInLongPress>(std::make_shared<StandInLongPress>());
    expectHeardOnce(dialog, "RING_GAME_LONG_PRESS", holds<std::shared_ptr<StandInLongPress>>);
    expectHeardOnce(anyTourney, "RING_GAME_LONG_PRESS", holds<std::shared_ptr<StandInLongPress>>);
    EXPECT_TRUE(otherTable.events.isEmpty());
}

TEST_F(EventCatalogue, SlotLottoViewTableRoutesByItsGameModel)
{
    Recorder table, otherTable;
    Bus::addGameSpecificListener(&table, 37, -1, 44);
    Bus::addGameSpecificListener(&otherTable, 37, -1, 45);

    auto byPointer = std::make_shared<StandInLottoViewByPointer>();
    // The ids 37, -1, 44 come from this inner model, not from the view. Without this line the view
    // would have no route and the event would be dropped.
    byPointer->model = std::make_shared<StandInLottoGame>();
    Bus::dispatchGameSpecificEvent_SLOT_LOTTO_VIEW_TABLE<StandInLottoViewByPointer>(byPointer);
    expectHeardOnce(table, "SLOT_LOTTO_VIEW_TABLE", holds<std::shared_ptr<StandInLottoViewByPointer>>);

    Bus::dispatchGameSpecificEvent_SLOT_LOTTO_VIEW_TABLE<StandInLottoViewByValue>(std::make_shared<StandInLottoViewByValue>());
    expectHeardOnce(table, "SLOT_LOTTO_VIEW_TABLE", holds<std::shared_ptr<StandInLottoViewByValue>>);

    // Without a game there is no table to route to.
    Bus::dispatchGameSpecificEvent_SLOT_LOTTO_VIEW_TABLE<StandInLottoViewByPointer>(std::make_shared<StandInLottoViewByPointer>());
    // Empty because the two earlier events were cleared by their checks, so anything found here
    // would come from the view without a model.
    EXPECT_TRUE(table.events.isEmpty());
    EXPECT_TRUE(otherTable.events.isEmpty());
}

TEST_F(EventCatalogue, FastPokerInsufficientFundsFunctionRaisesTheEventWithoutTheFinalS)
{
    Recorder r;
    Bus::addGameSpecificListener(&r, -1, -1, -1);
    // The function's name and the event's name differ by one letter, and listeners have to bind
    // the event's constant. A handler bound under the function's spelling would hear nothing.
    Bus::dispatchGameSpecificEvent_FAST_POKER_INSUFFICIENT_FUNDS<StandInTableRecord>(std::make_shared<StandInTableRecord>());
    expectHeardOnce(r, "FAST_POKER_INSUFFICIENT_FUND", holds<std::shared_ptr<StandInTableRecord>>);
}

TEST_F(EventCatalogue, LeagueResultsGoToTheLeagueWithThatId)
{
    Recorder league, room;
    Bus::addRoomSpecificListener(&league, 3, 17);
    Bus::addRoomSpecificListener(&room, 2, 17);
    // Only the league id is passed; the function adds room type 3 itself, so room 17 of type 2
    // hears nothing. The null result is still delivered, since the route doesn't depend on it.
    Bus::dispatch_LEAGUE_RESULTS(17, nullptr);
    expectHeardOnce(league, "LEAGUE_RESULTS", holds<std::shared_ptr<LeagueResultsResponse>>);
    EXPECT_TRUE(room.events.isEmpty());
}

TEST_F(EventCatalogue, TableEventsOfTheBareIdentityCarryAGameIDResponse)
{
    Recorder r;
    Bus::addGameSpecificListener(&r, 5, 12, 3);
    auto record = std::make_shared<StandInCloseTable>();
    *static_cast<GameIDResponse*>(record.get()) = GameIDResponse(5, 12, 3);
    // A subclass handed in travels as the declared record type.
    Bus::dispatchGameSpecificEvent_HEROS_TURN_ON_TABLE(record);
    // A payload keeps the static type it was stored with, so handlers have to be bound for the
    // base record. One bound for the subclass would be skipped.
    expectHeardOnce(r, "HEROS_TURN_ON_TABLE", holds<std::shared_ptr<GameIDResponse>>);
    // Tournament 13 doesn't match the listener's 12, so this second event has nobody to reach.
    Bus::dispatchGameSpecificEvent_NOT_HEROS_TURN_ON_TABLE(std::make_shared<GameIDResponse>(5, 13, 3));
    EXPECT_TRUE(r.events.isEmpty());
}

TEST_F(EventCatalogue, RoutedEventWithoutARecordIsDropped)
{
    Recorder table, room;
    // Listens with three -1 ids, so it would hear a table event whatever ids were made up for it.
    // Its silence shows that a null record raises no event at all.
    Bus::addGameSpecificListener(&table, -1, -1, -1);
    Bus::addRoomSpecificListener(&room, 2, 17);
    Bus::dispatchGameSpecificEvent_HERO_CARDS_SET<StandInTableRecord>(nullptr);
    Bus::dispatch_RING_GAME_LONG_PRESS<StandInLongPress>(nullptr);
    Bus::dispatchGameSpecificEvent_SLOT_LOTTO_VIEW_TABLE<StandInLottoViewByPointer>(nullptr);
    Bus::dispatch_UPDATE_LOBBY_SIT_N_GO_LIST_ADDITION<StandInRoomRecord>(nullptr);
    EXPECT_TRUE(table.events.isEmpty());
    EXPECT_TRUE(room.events.isEmpty());
}

TEST_F(EventCatalogue, TournamentLeavingTheListSilencesItsTableEventsButNotTheLobby)
{
    Recorder root, tournamentScreen, longPressDialog, lobby;
    Bus::addGameSpecificListener(&root, -1, -1, -1);
    // This listener and the next share the same ids, as removal by ids has to take both and not
    // stop at the first match.
    Bus::addGameSpecificListener(&tournamentScreen, 5, 12, -1);
    Bus::addGameSpecificListener(&longPressDialog, 5, 12, -1);
    Bus::addRoomSpecificListener(&lobby, 1, -1);

    // What the decoder does when a tournament leaves a lobby list.
    Bus::removeGameSpecificListenerUsingIDs(5, 12, -1);
    // Here 1 and -1 are the room ids and 12 is the payload, the tournament that left. The removal
    // above touched only the table registry, so the lobby's record is still in place.
    Bus::dispatch_UPDATE_LOBBY_TOURNAMENT_REMOVAL(1, -1, 12);
    auto push = std::make_shared<StandInTableRecord>();
    // The push now carries 5,12,-1, which would match both removed records. Their silence below is
    // therefore due to the removal and not to the ids.
    push->tableID = -1;
    Bus::dispatchGameSpecificEvent_PUSHT_LOBBY_PLAYERS<StandInTableRecord>(push);

    expectHeardOnce(lobby, "UPDATE_LOBBY_TOURNAMENT_REMOVAL", holds<qint32>);
    expectHeardOnce(root, "PUSHT_LOBBY_PLAYERS", holds<std::shared_ptr<StandInTableRecord>>);
    EXPECT_TRUE(tournamentScreen.events.isEmpty());
    EXPECT_TRUE(longPressDialog.events.isEmpty());
}

TEST_F(EventCatalogue, BackButtonCarriesTheScreensOwnBackAction)
{
    EventListener root;
    // The payload is itself a function, which the root listener calls without knowing which screen
    // sent it.
    root.bindTyped<BackAction>(Bus::BACK_BUTTON_PRESSED, [](const BackAction& back) { back(); });
    Bus::addListener(&root);
    int backs = 0;
    Bus::dispatch_BACK_BUTTON_PRESSED([&] { ++backs; });
    // Holds straight after the dispatch because the handler, and the action inside it, run before
    // the dispatch returns.
    EXPECT_EQ(backs, 1);
    Bus::removeListener(&root);
}

TEST_F(EventCatalogue, ValuePayloadsTravelAsTheirDeclaredType)
{
    EventListener l;
    double time = 0;
    QPointer<QObject> screen;
    l.bindTyped<double>(Bus::SET_TIME, [&](double t) { time = t; });
    // The raw pointer passed to the dispatch arrives as a QPointer, and the handler must name that
    // exact type. A QPointer turns null when its object is destroyed, so a handler that keeps one
    // can test it later.
    l.bindTyped<QPointer<QObject>>(Bus::REMOVE_APPLICATION_TAB_WINDOW, [&](const QPointer<QObject>& s) { screen = s; });
    Bus::addListener(&l);
    Bus::dispatch_SET_TIME(1700000000); // an integer argument still arrives as a double
    EXPECT_DOUBLE_EQ(time, 1700000000.0);
    QObject lobbyScreen;
    Bus::dispatch_REMOVE_APPLICATION_TAB_WINDOW(&lobbyScreen);
    EXPECT_EQ(screen.data(), &lobbyScreen);
    Bus::removeListener(&l);
}
