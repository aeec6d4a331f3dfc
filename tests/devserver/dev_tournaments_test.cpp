// The dev server's tournaments on their own, at a fast pace, with everything
// they send read by the client's decoder: the sit-and-go waits for a person
// before it fills; the multi-table freeroll deals at its tables to its paid
// places; a busted player re-enters; a player holds several entries, each at its
// own table; the satellite tickets are taken, given back, awarded and exchanged.
#include "decode/DecodeFixture.h"
#include "support/DevRoomsTourneys.h"
#include "support/DevTournaments.h"

#include "constants/GameConstants.h"
#include "constants/LobbyDialogMessage.h"
#include "constants/Move.h"
#include "events/responses/ExchangeSatelliteTicketResponse.h"
#include "events/responses/PushT_BustOutSetPlacementResponse.h"
#include "events/responses/PushT_Lobby_ChipsResponse.h"
#include "events/responses/PushT_Lobby_PlayersResponse.h"
#include "events/responses/PushT_Lobby_PrizePoolResponse.h"
#include "events/responses/PushT_Lobby_PrizeScheduleResponse.h"
#include "events/responses/PushT_Lobby_Tables_AddResponse.h"
#include "events/responses/PushT_Lobby_Tables_DetailResponse.h"
#include "events/responses/PushT_Lobby_Tables_RemoveResponse.h"
#include "events/responses/PushT_Lobby_Tables_UpdateMoreThanOneResponse.h"
#include "events/responses/PushT_Lobby_Tables_UpdateResponse.h"
#include "events/responses/T_Lobby_ViewRUNNINGResponse.h"
#include "events/responses/ReconnectTourneynSitnGoTableResponse.h"
#include "events/responses/T_Lobby_ViewSitnGoGridBuddyResponse.h"
#include "events/responses/T_ReentryPlayerBustedOutResponse.h"
#include "events/responses/T_ReentryQueryResponse.h"
#include "events/responses/T_RegisterQueryResponse.h"
#include "events/responses/T_TourneyTableInfoDialogResponse.h"
#include "events/responses/T_UnregisterQueryResponse.h"
#include "events/responses/T_ViewTableResponse.h"
#include "events/responses/ViewSatelliteTicketForPlayerResponse.h"
#include "events/responses/ViewSatelliteTicketResponse.h"
#include "models/EntranceRegisterFailureTypeModel.h"
#include "models/EntranceTypeAllowedModel.h"
#include "models/EntranceUnregisterFailureTypeModel.h"
#include "models/ReentryFailureTypeModel.h"
#include "models/EntranceTypeModel.h"
#include "models/HisEntryHelperModel.h"
#include "models/LobbyTourneyGridRowModel.h"
#include "models/SatelliteTicketPlayerModel.h"
#include "models/T_TourneysWSatelliteTicketAsEntranceOrPrizeTypeModel.h"
#include "models/TourneyInfoDialogEntryModel.h"
#include "wire/WireReader.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

using namespace felt;
using namespace felt::test;
using G = GameConstants;

namespace {

constexpr qint32 ME = 1001;
constexpr int MINE = 1; // the dev account's connection
enum Kind { TURBO, SATELLITE, FREEROLL, REENTRY, TRIPLE, FINAL };

// Runs the events until cond holds, at most ms. Unlike QTest::qWaitFor it never
// sleeps, so the tables' few-millisecond timers keep their pace.
bool until(const std::function<bool()>& cond, int ms = 30000)
{
    QElapsedTimer clock;
    clock.start();
    while (!cond() && clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return cond();
}

class DevTourneys : public DecodeTest {
protected:
    void SetUp() override
    {
        DecodeTest::SetUp();
        watch({ "T_REGISTER_QUERY", "T_UNREGISTER_QUERY", "T_REENTRY_QUERY", "T_REENTRY_PLAYER_BUSTED_OUT_DIALOG",
            "T_VIEW_TABLE", "T_TOURNEY_TABLE_INFO_DIALOG", "VIEW_SATELLITE_TICKET", "VIEW_PLAYERS_SATELLITE_TICKET",
            "T_EXCHANGE_SATELLITE_TICKET_RESPONSE", "LOBBY_DIALOG", "REENTRY_BUTTON_VISIBLE_QUERY",
            "T_LOBBY_VIEW_SITNGO_GRIDBUDDY", "T_RECONNECT_TABLE" });
    }

    // What reached a connection, in order; the dev account's also go through the
    // client's decoder, and the tables he is sent to he opens, as the client does.
    void sent(int c, const QByteArray& payload)
    {
        to[c].append(payload);
        if (c != MINE)
            return;
        EXPECT_NO_THROW(worker.processEventReal(payload)) << "message " << idOf(payload);
        const qint32 id = idOf(payload);
        if (id != Move::s_t_viewTable && id != Move::s_t_moveToTable)
            return;
        WireReader in = fields(payload);
        in.readInt();
        in.readInt();
        const qint32 tourney = in.readInt();
        const qint32 game = in.readInt();
        if (id == Move::s_t_moveToTable)
            in.readInt(); // the table left
        const qint32 tableID = in.readInt();
        QTimer::singleShot(0, &dev, [this, game, tourney, tableID] {
            PayloadBuilder b(Move::c_viewTable);
            WireReader none(b.fields());
            dev.tableRequest(MINE, Move::c_viewTable, game, tourney, tableID, none, ME);
        });
    }
    static qint32 idOf(const QByteArray& payload) { return WireReader(payload).readInt(); }
    // The fields after the id, inflated when the message travels compressed.
    static WireReader fields(const QByteArray& payload)
    {
        return WireReader(Move::isCompressed(idOf(payload)) ? Worker::uncompress(payload) : payload.mid(4));
    }
    QList<QByteArray> of(qint32 id, int c = MINE) const
    {
        QList<QByteArray> out;
        for (const QByteArray& p : to.value(c))
            if (idOf(p) == id)
                out.append(p);
        return out;
    }

    // A message whose fields are whole numbers, the player id first (as most are).
    bool ask(qint32 id, const QList<qint32>& ints, qint32 player = ME, int c = MINE)
    {
        return send(id, QList<qint32> { player } + ints, player, c);
    }
    bool send(qint32 id, const QList<qint32>& ints, qint32 player = ME, int c = MINE)
    {
        PayloadBuilder b(id);
        for (qint32 v : ints)
            b.i32(v);
        WireReader in(b.fields());
        return dev.handle(c, id, in, player);
    }
    // A table request: the table's ids and the player, then its own fields.
    bool atTable(qint32 id, const DevTournaments::Tourney& t, qint32 tableID, const std::function<void(PayloadBuilder&)>& more = {})
    {
        PayloadBuilder b(id);
        b.i32(t.id.gameTypeID).i32(t.id.tournamentID).i32(tableID).i32(ME);
        if (more)
            more(b);
        WireReader in(b.fields());
        for (int i = 0; i < 4; ++i)
            in.readInt();
        return dev.tableRequest(MINE, id, t.id.gameTypeID, t.id.tournamentID, tableID, in, ME);
    }
    // The newest tournament of a kind (a copy: the list grows).
    DevTournaments::Tourney latest(Kind kind) const
    {
        for (qsizetype i = dev.tourneys().size() - 1; i >= 0; --i)
            if (dev.tourneys()[i].kind == kind)
                return dev.tourneys()[i];
        return {};
    }
    qint32 tid(Kind kind) const { return latest(kind).id.tournamentID; }
    bool waitState(Kind kind, std::function<bool(qint32)> ok, int ms = 30000)
    {
        return until([&] { return ok(latest(kind).state); }, ms);
    }
    QList<DevTournaments::Entry> mine(Kind kind) const
    {
        QList<DevTournaments::Entry> out;
        for (const auto& e : latest(kind).entries)
            if (e.playerID == ME)
                out.append(e);
        return out;
    }
    // Plays the dev account's seats: all in at each turn, until `done`.
    bool playAllIn(Kind kind, const std::function<bool()>& done, int ms = 30000)
    {
        qsizetype seen = 0;
        return until([&] {
            const QList<QByteArray>& mineSent = to[MINE];
            for (; seen < mineSent.size(); ++seen) {
                if (idOf(mineSent[seen]) != Move::s_playerOptions)
                    continue;
                WireReader in = fields(mineSent[seen]);
                in.readInt();
                const qint32 tourney = in.readInt();
                const qint32 tableID = in.readInt();
                const DevTournaments::Tourney t = latest(kind);
                if (tourney != t.id.tournamentID)
                    continue;
                for (const auto& e : t.entries)
                    if (e.playerID == ME && e.tableID == tableID && e.stillIn)
                        atTable(Move::c_doMove, t, tableID,
                            [&](PayloadBuilder& b) { b.i32(e.seat).i32(G::move_RAISE).f64(1e9); });
            }
            return done();
        }, ms);
    }

    DevAccount account { QStringLiteral("dev"), QStringLiteral("dev"), QStringLiteral("Dev") };
    QHash<int, QList<QByteArray>> to;
    DevWallets wallets;
    // Quick, yet with timers long enough that a level holds its few hands.
    DevTournaments dev { account, DevPacing { 3, 3, 30, 1 }, [] { return QStringLiteral("127.0.0.1:1"); },
        [this](int c, const QByteArray& p) { sent(c, p); },
        DevTournaments::Accounts { [](qint32 player) { return player == ME ? QList<int> { MINE } : QList<int> {}; },
            {}, [this] { return &wallets; } } };
};

} // namespace

TEST_F(DevTourneys, TheSitAndGoWaitsForAPersonThenFillsOneSeatAtATimeAndOpensHisTable)
{
    // Nobody looks at it: nobody sits down, though the lists are subscribed to
    // (the client does that on connecting, whatever it shows).
    ASSERT_TRUE(ask(Move::c_updateViewSubscription_SitnGoes, { 1, -1 }, 0, 2));
    until([] { return false; }, 40 * dev.stepMs());
    EXPECT_TRUE(latest(TURBO).entries.isEmpty());
    // Someone opens its lobby.
    ASSERT_TRUE(ask(Move::c_t_lobby_viewLobby_createSubscription, { tid(TURBO) }, 0, 2));
    // The first scripted player comes after a while, then one at a time, the last seat left free.
    QList<int> counts;
    EXPECT_TRUE(until([&] {
        const int n = int(latest(TURBO).entries.size());
        if (counts.isEmpty() || counts.last() != n)
            counts.append(n);
        return n == 5;
    }, 20000));
    EXPECT_EQ(counts, (QList<int> { 0, 1, 2, 3, 4, 5 }));
    until([] { return false; }, 20 * dev.stepMs());
    EXPECT_EQ(latest(TURBO).entries.size(), 5);
    EXPECT_EQ(latest(TURBO).state, G::REGISTERING);

    // The dev account takes the last seat: the sit-and-go starts and opens his table.
    ASSERT_TRUE(ask(Move::c_t_register_query, { tid(TURBO) }));
    const auto query = last<T_RegisterQueryResponse>("T_REGISTER_QUERY");
    ASSERT_TRUE(query);
    ASSERT_EQ(query->entranceTypesAllowedList.size(), 1);
    EXPECT_EQ(query->entranceTypesAllowedList[0]->entranceTypeModel->entranceTypeID, EntranceTypeModel::Type_FREEROLL);
    EXPECT_TRUE(query->entranceTypesAllowedList[0]->isOptionAllowedForPlayer);
    ASSERT_TRUE(ask(Move::c_t_register, { tid(TURBO), 4, 1, 1 }));
    EXPECT_EQ(of(Move::s_t_registerMessage_success).size(), 1);
    EXPECT_TRUE(G::isRUNNINGTournamentState(latest(TURBO).state));
    const auto view = last<T_ViewTableResponse>("T_VIEW_TABLE");
    ASSERT_TRUE(view);
    EXPECT_EQ(view->gameTourneyID, tid(TURBO));
    EXPECT_EQ(view->tableID, mine(TURBO).value(0).tableID);
    EXPECT_EQ(view->playersPerTable, 6);
}

TEST_F(DevTourneys, TheMultiTableFreerollDealsAtItsTablesToItsPaidPlaces)
{
    ASSERT_TRUE(ask(Move::c_updateViewSubscription_Tournaments, { 1, -1 }, ME, 2));
    const qint32 id = tid(FREEROLL);
    // Announced first: registration is refused until it opens.
    EXPECT_EQ(latest(FREEROLL).state, G::ANNOUNCED);
    ASSERT_TRUE(ask(Move::c_t_lobby_viewLobby_createSubscription, { id }, ME, 2));
    ASSERT_TRUE(ask(Move::c_t_register, { id, 4, 1, 1 }));
    EXPECT_EQ(of(Move::s_t_registerMessage_fail).size(), 1);
    ASSERT_TRUE(waitState(FREEROLL, [](qint32 s) { return s == G::REGISTERING; }));
    ASSERT_TRUE(ask(Move::c_t_register, { id, 4, 1, 1 }));
    ASSERT_TRUE(waitState(FREEROLL, [](qint32 s) { return G::isRUNNINGTournamentState(s); }));
    const DevTournaments::Tourney started = latest(FREEROLL);
    ASSERT_EQ(started.entries.size(), 18);
    EXPECT_EQ(started.tables.size(), 3);
    double chips = 0;
    for (const auto& e : started.entries)
        chips += e.chips;
    EXPECT_EQ(chips, 18 * 1500);
    // Asked for again later, its row gives the time it started, not the time of asking.
    until([] { return false; }, 10 * dev.stepMs());
    ASSERT_TRUE(ask(Move::c_updateViewSubscription_Tournaments, { 1, -1 }, ME, 2));
    {
        WireReader list = fields(of(Move::s_pushT_List, 2).last());
        list.readInt();
        list.readInt();
        EXPECT_FALSE(list.readBool());
        const auto rows = list.readList(LobbyTourneyGridRowModel::MIN_BYTES,
            [](WireReader& r) { return LobbyTourneyGridRowModel::parse(QStringLiteral("127.0.0.1:1"), r); });
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r->tournamentID == id; });
        ASSERT_NE(row, rows.end());
        EXPECT_DOUBLE_EQ((*row)->startDateTime, started.startedMs);
    }

    // The tables play (the chips move) with nobody watching; watching one shows its players.
    ASSERT_TRUE(until([&] { return of(Move::s_pushT_lobby_chips, 2).size() > 3; }, 20000));
    const qint32 watched = started.tables.firstKey();
    const qsizetype syncs = of(Move::s_sync).size();
    ASSERT_TRUE(atTable(Move::c_viewTable, latest(FREEROLL), watched));
    EXPECT_EQ(of(Move::s_sync).size(), syncs + 1);

    ASSERT_TRUE(waitState(FREEROLL, [](qint32 s) { return s == G::COMPLETED; }, 60000));
    const DevTournaments::Tourney done = latest(FREEROLL);
    QSet<qint32> places;
    for (const auto& e : done.entries) {
        EXPECT_FALSE(e.stillIn);
        places.insert(e.placement);
    }
    EXPECT_EQ(places.size(), 18);
    EXPECT_TRUE(places.contains(1) && places.contains(18));
    QSet<qint32> paid;
    for (const auto& p : done.paid)
        paid.insert(p.placement);
    EXPECT_EQ(paid, (QSet<qint32> { 1, 2, 3 }));
    EXPECT_EQ(of(Move::s_pushT_lobby_tables_remove, 2).size(), 2); // three tables down to one
    EXPECT_GE(of(Move::s_pushT_lobby_blindsLevel, 2).size(), 1);
    EXPECT_EQ(of(Move::s_t_tournamentLobbyCloseIfThisTournamentState, 2).size(), 3); // to registering, running, completed
    EXPECT_TRUE(done.tables.isEmpty());
    EXPECT_FALSE(of(Move::s_tableClosed).isEmpty()); // the watched table, when it closed
    EXPECT_FALSE(of(Move::s_t_TEMP_placmentMessage).isEmpty());
    // A fresh freeroll of the same kind opens for registration.
    ASSERT_TRUE(until([&] { return latest(FREEROLL).id.tournamentID != id; }, 10000));
}

// Six people fill the turbo (none of them at his table, so each is folded for):
// the pool of 600 pays 390 and 210, each into the winner's account.
TEST_F(DevTourneys, APrizeIsChipsOnTheWinnersAccount)
{
    ASSERT_TRUE(waitState(TURBO, [](qint32 s) { return s == G::REGISTERING; }));
    const qint32 id = tid(TURBO);
    const QList<qint32> people { ME, 2001, 2002, 2003, 2004, 2005 };
    for (qint32 p : people)
        ASSERT_TRUE(ask(Move::c_t_register, { id, 4, 1, 1 }, p, 2));
    ASSERT_TRUE(until([&] { return latest(TURBO).id.tournamentID != id || latest(TURBO).state == G::COMPLETED; }, 60000));
    DevTournaments::Tourney done;
    for (const auto& t : dev.tourneys())
        if (t.id.tournamentID == id)
            done = t;
    ASSERT_EQ(done.state, G::COMPLETED);
    QHash<qint32, double> won;
    for (const auto& p : done.paid)
        won[p.playerID] += p.amount;
    ASSERT_EQ(done.paid.size(), 2);
    EXPECT_EQ((QList<double> { done.paid[0].amount, done.paid[1].amount }), (QList<double> { 210, 390 })) << "second, then first";
    for (qint32 p : people)
        EXPECT_DOUBLE_EQ(wallets.of(p).chips, 5000 + won.value(p)) << p;
}

TEST_F(DevTourneys, ABustedPlayerReentersWhileReentryIsOpen)
{
    // All in at each turn until the bust-out notice; an entry that instead wins
    // (or outlives the re-entry levels) leaves it to the next tournament of the kind.
    qint32 id = 0;
    bool notified = false;
    for (int attempt = 0; attempt < 6 && !notified; ++attempt) {
        ASSERT_TRUE(until([&] { return latest(REENTRY).id.tournamentID != id && latest(REENTRY).state == G::REGISTERING; }));
        id = tid(REENTRY);
        ASSERT_TRUE(ask(Move::c_t_register, { id, 4, 1, 1 }));
        ASSERT_TRUE(waitState(REENTRY, [](qint32 s) { return s == G::RUNNING_REENTRY_OPEN; }));
        // Not joined, or not busted: no re-entry.
        ASSERT_TRUE(ask(Move::c_t_reentry_query, { id }, 2002, 2));
        ASSERT_TRUE(ask(Move::c_t_reentry_query, { id }));
        const qsizetype notices = of(Move::s_t_reentryPlayerBustedOut).size();
        ASSERT_TRUE(playAllIn(REENTRY, [&] {
            return of(Move::s_t_reentryPlayerBustedOut).size() > notices || mine(REENTRY).value(0).placement > 0;
        }));
        notified = of(Move::s_t_reentryPlayerBustedOut).size() > notices;
    }
    ASSERT_TRUE(notified);
    const auto reason = [&](int c) {
        WireReader in = fields(of(Move::s_t_reentryMessage_fail, c).value(0));
        in.readInt();
        in.readInt();
        return in.readInt();
    };
    EXPECT_EQ(reason(2), 8); // not joined
    EXPECT_EQ(reason(MINE), 7); // not busted out
    const auto busted = last<T_ReentryPlayerBustedOutResponse>("T_REENTRY_PLAYER_BUSTED_OUT_DIALOG");
    ASSERT_TRUE(busted);
    EXPECT_EQ(busted->gameTourneyID, id);
    EXPECT_EQ(busted->numRentriesAllowed, 2);
    EXPECT_EQ(busted->hisUsedReentries, 0);
    ASSERT_TRUE(ask(Move::c_t_rentry_button_visible_query, { id }));
    WireReader visible = fields(of(Move::s_t_rentry_button_visible_query).last());
    EXPECT_EQ(visible.readInt(), id);
    EXPECT_TRUE(visible.readBool());
    ASSERT_TRUE(ask(Move::c_t_rentry_options_dialog_query, { id }));
    const auto options = last<T_ReentryQueryResponse>("T_REENTRY_QUERY");
    ASSERT_TRUE(options && options->entranceTypesAllowedList.size() == 1);
    EXPECT_TRUE(options->entranceTypesAllowedList[0]->isOptionAllowedForPlayer);

    const qsizetype views = of(Move::s_t_viewTable).size();
    ASSERT_TRUE(ask(Move::c_t_reentry, { id, 4, 1 }));
    ASSERT_EQ(of(Move::s_t_reentryMessage_success).size(), 1);
    ASSERT_EQ(mine(REENTRY).size(), 2);
    EXPECT_TRUE(mine(REENTRY)[1].stillIn);
    EXPECT_EQ(mine(REENTRY)[1].chips, 600);
    EXPECT_EQ(latest(REENTRY).reentriesUsed.value(ME), 1);
    // His new seat's table opens, and the button is gone.
    ASSERT_EQ(of(Move::s_t_viewTable).size(), views + 1);
    EXPECT_EQ(last<T_ViewTableResponse>("T_VIEW_TABLE")->tableID, mine(REENTRY)[1].tableID);
    visible = fields(of(Move::s_t_rentry_button_visible_query).last());
    visible.readInt();
    EXPECT_FALSE(visible.readBool());
    // Once the re-entry levels are over, a bust-out brings his place and no re-entry.
    ASSERT_TRUE(waitState(REENTRY, [](qint32 s) { return s != G::RUNNING_REENTRY_OPEN; }));
    ASSERT_TRUE(ask(Move::c_t_reentry, { id, 4, 1 }));
    EXPECT_EQ(of(Move::s_t_reentryMessage_success).size(), 1);
}

TEST_F(DevTourneys, APlayerHoldsUpToThreeEntriesEachAtItsOwnTable)
{
    ASSERT_TRUE(waitState(TRIPLE, [](qint32 s) { return s == G::REGISTERING; }));
    const qint32 id = tid(TRIPLE);
    ASSERT_TRUE(ask(Move::c_t_register, { id, 4, 1, 2 }));
    ASSERT_EQ(mine(TRIPLE).size(), 2);
    // Two more would be four: refused with the limit.
    ASSERT_TRUE(ask(Move::c_t_register, { id, 4, 1, 2 }));
    WireReader refused = fields(of(Move::s_t_registerMessage_fail).last());
    refused.readInt();
    refused.readInt();
    EXPECT_EQ(refused.readInt(), 3); // the entries reason
    EXPECT_EQ(refused.readInt(), 3); // held
    EXPECT_EQ(refused.readInt(), 3); // allowed
    ASSERT_TRUE(ask(Move::c_t_register, { id, 4, 1, 1 }));
    ASSERT_TRUE(ask(Move::c_t_unregister_query, { id }));
    const auto query = last<T_UnregisterQueryResponse>("T_UNREGISTER_QUERY");
    ASSERT_TRUE(query);
    EXPECT_EQ(query->numEntriesAllowed, 3);
    EXPECT_EQ(query->hisTotalEntries, 3);
    EXPECT_EQ(query->hisEntryList.size(), 3);
    ASSERT_TRUE(ask(Move::c_t_unregister, { id, 4, 1, 1 }));
    ASSERT_EQ(of(Move::s_t_unregisterMessage_success).size(), 1);
    EXPECT_EQ(mine(TRIPLE).size(), 2);

    ASSERT_TRUE(waitState(TRIPLE, [](qint32 s) { return G::isRUNNINGTournamentState(s); }));
    const QList<DevTournaments::Entry> entries = mine(TRIPLE);
    ASSERT_EQ(entries.size(), 2);
    EXPECT_NE(entries[0].tableID, entries[1].tableID);
    EXPECT_EQ(of(Move::s_t_viewTable).size(), 2);
    EXPECT_EQ(of(Move::s_t_multiEntry_startTourneyDialog).size(), 1);
    // Logged in again: the tournament, then each of his tables.
    dev.reconnect(MINE, ME);
    EXPECT_EQ(of(Move::s_t_reconnectTourney).size(), 1);
    const auto reopened = last<ReconnectTourneynSitnGoTableResponse>("T_RECONNECT_TABLE");
    ASSERT_TRUE(reopened);
    EXPECT_EQ(of(Move::s_t_openTableReconnect).size(), 2);
    EXPECT_EQ(reopened->tableID, mine(TRIPLE)[1].tableID);
    EXPECT_EQ(reopened->seatNumber, mine(TRIPLE)[1].seat);
    // The table information lists both, each with its table.
    ASSERT_TRUE(ask(Move::c_t_tourneyTableInfoDialog, { latest(TRIPLE).id.gameTypeID, id }));
    const auto info = last<T_TourneyTableInfoDialogResponse>("T_TOURNEY_TABLE_INFO_DIALOG");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->entries, latest(TRIPLE).entries.size());
    ASSERT_EQ(info->hisEntries.size(), 2);
    EXPECT_EQ(info->hisEntries[0]->tableID, entries[0].tableID);
}

TEST_F(DevTourneys, SatelliteTicketsAreTakenGivenBackAwardedAndExchanged)
{
    ASSERT_TRUE(waitState(FINAL, [](qint32 s) { return s == G::REGISTERING; }));
    const qint32 id = tid(FINAL);
    // His unused Sunday Seat opens the final's one way in.
    ASSERT_TRUE(ask(Move::c_t_register_query, { id }));
    auto query = last<T_RegisterQueryResponse>("T_REGISTER_QUERY");
    ASSERT_TRUE(query && query->entranceTypesAllowedList.size() == 1);
    EXPECT_EQ(query->entranceTypesAllowedList[0]->entranceTypeModel->entranceTypeID, EntranceTypeModel::Type_SATELLITE);
    EXPECT_TRUE(query->entranceTypesAllowedList[0]->isOptionAllowedForPlayer);
    ASSERT_TRUE(ask(Move::c_t_register, { id, 1, 1, 1 }));
    ASSERT_EQ(of(Move::s_t_registerMessage_success).size(), 1);
    const auto heldTicket = [&](qint32 ticket) {
        ask(Move::c_t_viewPlayersSatelliteTicket, { ticket, DevTickets::SUNDAY_SEAT, 1, -1 });
        return last<ViewSatelliteTicketForPlayerResponse>("VIEW_PLAYERS_SATELLITE_TICKET");
    };
    ASSERT_TRUE(heldTicket(501));
    EXPECT_TRUE(heldTicket(501)->satelliteTicketPlayerModel->isUsed);
    // Unregistered: the ticket comes back.
    ASSERT_TRUE(ask(Move::c_t_unregister, { id, 1, 1, 1 }));
    EXPECT_FALSE(heldTicket(501)->satelliteTicketPlayerModel->isUsed);

    // The kind lists the final that takes it and the two that award it.
    ASSERT_TRUE(ask(Move::c_t_viewSatelliteTicket, { DevTickets::SUNDAY_SEAT }));
    const auto kind = last<ViewSatelliteTicketResponse>("VIEW_SATELLITE_TICKET");
    ASSERT_TRUE(kind);
    EXPECT_EQ(kind->satelliteTicketModel->name, "Sunday Seat");
    ASSERT_EQ(kind->tourneysThatUseThisTicket.size(), 1);
    EXPECT_EQ(kind->tourneysThatUseThisTicket[0]->tournamentID, id);
    EXPECT_EQ(kind->tourneysThatAwardThisTicket.size(), 2);

    // Exchanged, the ticket is used and the final's way in is closed to him.
    const auto exchange = [&](qint32 ticket) {
        ask(Move::c_t_exchangeSatelliteTicket, { ticket, 1, -1 });
        return last<ExchangeSatelliteTicketResponse>("T_EXCHANGE_SATELLITE_TICKET_RESPONSE")->responseCode;
    };
    EXPECT_EQ(exchange(501), G::SATELLITE_TICKET_EXCHANGE_RESPONSE____SUCCESS_TICKET_EXCHANGED);
    EXPECT_EQ(wallets.of(ME).gold, 100 + 5); // what the kind is worth, once
    EXPECT_EQ(exchange(501), G::SATELLITE_TICKET_EXCHANGE_RESPONSE____PLAYER_TICKET_ALREADY_USED);
    EXPECT_EQ(exchange(502), G::SATELLITE_TICKET_EXCHANGE_RESPONSE____PLAYER_TICKET_ALREADY_USED);
    EXPECT_EQ(exchange(999), G::SATELLITE_TICKET_EXCHANGE_RESPONSE____PLAYER_TICKET_NOT_FOUND);
    EXPECT_TRUE(heldTicket(501)->satelliteTicketPlayerModel->isUsed);
    ASSERT_TRUE(ask(Move::c_t_register_query, { id }));
    query = last<T_RegisterQueryResponse>("T_REGISTER_QUERY");
    EXPECT_FALSE(query->entranceTypesAllowedList[0]->isOptionAllowedForPlayer);
    ASSERT_TRUE(ask(Move::c_t_register, { id, 1, 1, 1 }));
    EXPECT_EQ(of(Move::s_t_registerMessage_fail).size(), 1);
    EXPECT_TRUE(mine(FINAL).isEmpty());
}

TEST_F(DevTourneys, AnUnknownTournamentIsAnsweredWithTheAskedID)
{
    ASSERT_TRUE(ask(Move::c_t_lobby_viewLobby, { 4242, G::REGISTERING }));
    WireReader notFound = fields(of(Move::s_t_lobby_viewLobby_tourneyNotFound).value(0));
    EXPECT_EQ(notFound.readInt(), 4242);
    EXPECT_EQ(notFound.readInt(), G::REGISTERING);
    // The legend has a key for each kind of tournament listed.
    ASSERT_TRUE(ask(Move::c_t_lobby_tournamentIconKeys, {}));
    WireReader keys = fields(of(Move::s_t_lobby_tournamentIconKeys).value(0));
    EXPECT_EQ(keys.readInt(), 5);
}

TEST_F(DevTourneys, ARoomsSitAndGoShowsItsEntrantsOnALongPress)
{
    DevRoomsTourneys rooms(1, [this](int c, const QByteArray& p) { sent(c, p); }, [](qint32, qint32) { return true; });
    rooms.seedEntrants(2, 1001, 10011, { QStringLiteral("Marta"), QStringLiteral("Jonas"), QStringLiteral("Priya") });
    const auto longPress = [&](qint32 tournamentID) {
        ScriptedGameServer::Frame f;
        f.payload = PayloadBuilder(Move::c_t_lobby_viewSitnGoGridBuddy).i32(ME).i32(tournamentID).payload();
        return rooms.handle(MINE, f);
    };
    ASSERT_TRUE(longPress(10011));
    const auto r = last<T_Lobby_ViewSitnGoGridBuddyResponse>("T_LOBBY_VIEW_SITNGO_GRIDBUDDY");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->gameTourneyID, 10011);
    ASSERT_EQ(r->players.size(), 3);
    EXPECT_EQ(r->players[2]->nickname(), "Priya");
    // Not a room's: left to the public tournaments.
    EXPECT_FALSE(longPress(500));

    // The host deletes it from there: the room lists it no more.
    bool unlisted = false;
    rooms.seededShutDown = [&](qint32, qint32, qint32) { return unlisted = true; };
    const auto shutDown = [&] {
        ScriptedGameServer::Frame f;
        f.payload = PayloadBuilder(Move::c_privateRoom_shutdown_SNG).i32(ME).i32(2).i32(1001).i32(10011).payload();
        return rooms.handle(MINE, f);
    };
    ASSERT_TRUE(shutDown());
    EXPECT_TRUE(unlisted);
    ASSERT_FALSE(of(Move::s_pushT_Remove).isEmpty());
    WireReader removed = fields(of(Move::s_pushT_Remove).last());
    EXPECT_EQ(removed.readInt(), 2);
    EXPECT_EQ(removed.readInt(), 1001);
    removed.readInt();
    EXPECT_EQ(removed.readInt(), 10011);
    ASSERT_TRUE(shutDown());
    EXPECT_EQ(of(Move::s_pushT_Remove).size(), 1); // gone already: not found
    const QList<QByteArray> dialogs = of(Move::s_lobbyDialogMessageID);
    ASSERT_EQ(dialogs.size(), 2);
    EXPECT_EQ(fields(dialogs[0]).readInt(), LobbyDialogMessage::pr____successGameShuttingDown);
    EXPECT_EQ(fields(dialogs[1]).readInt(), LobbyDialogMessage::pr____gameShuttingDown_Fail_gameNotFound);
    EXPECT_FALSE(longPress(10011));
}

TEST_F(DevTourneys, AsTablesBreakUpAPlayersEntriesThatMeetAreMerged)
{
    ASSERT_TRUE(waitState(TRIPLE, [](qint32 s) { return s == G::REGISTERING; }));
    const qint32 id = tid(TRIPLE);
    ASSERT_TRUE(ask(Move::c_t_register, { id, 4, 1, 3 }));
    ASSERT_TRUE(waitState(TRIPLE, [](qint32 s) { return G::isRUNNINGTournamentState(s); }));
    ASSERT_EQ(latest(TRIPLE).tables.size(), 3);
    // Folded for, his three entries outlast the first table: it breaks up onto tables where he sits.
    ASSERT_TRUE(waitState(TRIPLE, [](qint32 s) { return s == G::COMPLETED; }, 60000));
    EXPECT_GE(of(Move::s_t_multiEntry_mergeSeatsPlayerSpecific).size(), 1);
    EXPECT_GE(of(Move::s_t_multiEntry_mergeSeatsTable).size(), 1); // at the table he watches
    QSet<qint32> places;
    for (const auto& e : latest(TRIPLE).entries)
        places.insert(e.placement);
    EXPECT_EQ(places.size(), latest(TRIPLE).entries.size());
    EXPECT_FALSE(places.contains(0));
}

namespace {

// The running lobby's tables as the client has them: the view's rows, then
// every table push after it, in order.
QMap<qint32, std::shared_ptr<TableGridModel>> tablesShown(const DecodeTest& d, const QList<DecodeTest::Seen>& seen)
{
    QMap<qint32, std::shared_ptr<TableGridModel>> rows;
    qsizetype from = -1;
    for (qsizetype i = seen.size() - 1; i >= 0 && from < 0; --i)
        if (seen[i].event == QLatin1String("T_LOBBY_VIEW_RUNNING"))
            from = i;
    if (from < 0)
        return rows;
    const auto as = [](const DecodeTest::Seen& s, auto* type) {
        using T = std::remove_pointer_t<decltype(type)>;
        const auto* r = std::any_cast<std::shared_ptr<T>>(&s.payload);
        return r ? *r : std::shared_ptr<T>();
    };
    for (const auto& t : as(seen[from], (T_Lobby_ViewRUNNINGResponse*)nullptr)->tables)
        rows.insert(t->tableID, std::make_shared<TableGridModel>(*t));
    for (qsizetype i = from + 1; i < seen.size(); ++i) {
        const QString& e = seen[i].event;
        if (e == QLatin1String("PUSHT_LOBBY_TABLES_ADD") || e == QLatin1String("PUSHT_LOBBY_TABLES_UPDATEMORETHANONE")) {
            const bool add = e == QLatin1String("PUSHT_LOBBY_TABLES_ADD");
            const auto tables = add ? as(seen[i], (PushT_Lobby_Tables_AddResponse*)nullptr)->tables
                                    : as(seen[i], (PushT_Lobby_Tables_UpdateMoreThanOneResponse*)nullptr)->tables;
            for (const auto& t : tables)
                if (add || rows.contains(t->tableID))
                    rows.insert(t->tableID, std::make_shared<TableGridModel>(*t));
        } else if (e == QLatin1String("PUSHT_LOBBY_TABLES_REMOVE")) {
            for (qint32 id : as(seen[i], (PushT_Lobby_Tables_RemoveResponse*)nullptr)->tablesIDs)
                rows.remove(id);
        } else if (e == QLatin1String("PUSHT_LOBBY_TABLES_UPDATE")) {
            const auto u = as(seen[i], (PushT_Lobby_Tables_UpdateResponse*)nullptr);
            if (const auto row = rows.value(u->updateTableID)) {
                row->numPlayers = u->numPlayers;
                row->largestStack = u->largestStack;
                row->smallestStack = u->smallestStack;
            }
        }
    }
    Q_UNUSED(d);
    return rows;
}

} // namespace

// The running lobby opened on the re-entry tournament: whatever its hands, its
// bust-outs, the moves between tables and the late entries that open a table do,
// each table's row says the players seated there and their largest and smallest
// stacks, as the table's detail does.
TEST_F(DevTourneys, TheRunningLobbysTablesSayWhoSitsAtEachWhateverTheTournamentDoes)
{
    watch({ "T_LOBBY_VIEW_RUNNING", "PUSHT_LOBBY_TABLES_ADD", "PUSHT_LOBBY_TABLES_REMOVE", "PUSHT_LOBBY_TABLES_UPDATE",
        "PUSHT_LOBBY_TABLES_UPDATEMORETHANONE", "PUSHT_LOBBY_TABLE_DETAIL" });
    ASSERT_TRUE(waitState(REENTRY, [](qint32 s) { return G::isRUNNINGTournamentState(s); }));
    const qint32 id = tid(REENTRY);
    ASSERT_TRUE(ask(Move::c_t_lobby_viewLobby, { id, G::RUNNING }));
    ASSERT_TRUE(ask(Move::c_t_lobby_viewLobby_createSubscription, { id }));
    // The truth: who sits where, by the entries still in.
    const auto truth = [&] {
        QMap<qint32, TableGridModel> rows;
        const DevTournaments::Tourney t = latest(REENTRY);
        for (qint32 tableID : t.tables.keys())
            rows[tableID].tableID = tableID;
        for (const auto& e : t.entries) {
            if (!e.stillIn || !rows.contains(e.tableID))
                continue;
            TableGridModel& r = rows[e.tableID];
            r.largestStack = r.numPlayers ? std::max(r.largestStack, e.chips) : e.chips;
            r.smallestStack = r.numPlayers ? std::min(r.smallestStack, e.chips) : e.chips;
            ++r.numPlayers;
        }
        return rows;
    };
    QString mismatch;
    int checks = 0;
    const qsizetype startingTables = latest(REENTRY).tables.size();
    ASSERT_TRUE(until([&] {
        const DevTournaments::Tourney t = latest(REENTRY);
        if (t.id.tournamentID != id || !G::isRUNNINGTournamentState(t.state))
            return true;
        const auto shown = tablesShown(*this, seen);
        const auto real = truth();
        ++checks;
        if (shown.keys() != real.keys())
            mismatch = QStringLiteral("tables %1 shown for %2").arg(shown.size()).arg(real.size());
        for (auto it = real.cbegin(); it != real.cend() && mismatch.isEmpty(); ++it) {
            const auto row = shown.value(it.key());
            if (row && (row->numPlayers != it->numPlayers || row->largestStack != it->largestStack
                           || row->smallestStack != it->smallestStack))
                mismatch = QStringLiteral("table %1 shown with %2 players (%3-%4) for %5 (%6-%7)")
                               .arg(it.key()).arg(row->numPlayers).arg(row->smallestStack).arg(row->largestStack)
                               .arg(it->numPlayers).arg(it->smallestStack).arg(it->largestStack);
        }
        const int busted = int(std::count_if(t.entries.cbegin(), t.entries.cend(), [](const auto& e) { return !e.stillIn; }));
        return !mismatch.isEmpty()
            || (busted >= 4 && t.lateEntered == 3 && eventNames().contains("PUSHT_LOBBY_TABLES_UPDATEMORETHANONE"));
    }, 60000));
    EXPECT_TRUE(mismatch.isEmpty()) << mismatch.toStdString() << " (check " << checks << ")";
    EXPECT_EQ(latest(REENTRY).lateEntered, 3);
    // The late entries found the tables full: one opened, and the lobby heard of it.
    EXPECT_GT(latest(REENTRY).tablesOpened, startingTables);
    EXPECT_TRUE(eventNames().contains("PUSHT_LOBBY_TABLES_ADD"));
    EXPECT_TRUE(eventNames().contains("PUSHT_LOBBY_TABLES_UPDATEMORETHANONE")) << "a move changes two tables at once";

    // A table's detail lists the players its row counts.
    const auto shown = tablesShown(*this, seen);
    ASSERT_FALSE(shown.isEmpty());
    const qint32 tableID = shown.firstKey();
    const qint32 counted = shown.first()->numPlayers;
    ASSERT_TRUE(ask(Move::c_t_lobby_viewTableGridDetail, { id, tableID }));
    const auto detail = last<PushT_Lobby_Tables_DetailResponse>("PUSHT_LOBBY_TABLE_DETAIL");
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->players.size(), counted);
}

// The sit-and-go's detail dialog hears its entrants live after its request:
// the field as it is seated, the chips after the hands, the bust-outs.
TEST_F(DevTourneys, TheSitAndGoDetailHearsTheFieldSeatedItsChipsAndItsBustOuts)
{
    watch({ "PUSHT_PLAYERS", "PUSHT_CHIPS", "PUSHT_BUSTOUT_SET_PLACEMENT" });
    ASSERT_TRUE(waitState(TURBO, [](qint32 s) { return s == G::REGISTERING; }));
    const qint32 id = tid(TURBO);
    ASSERT_TRUE(ask(Move::c_t_lobby_viewSitnGoGridBuddy, { id }));
    for (qint32 p : { 2001, 2002, 2003, 2004, 2005, 2006 })
        ASSERT_TRUE(ask(Move::c_t_register, { id, 4, 1, 1 }, p, 2));
    ASSERT_TRUE(waitState(TURBO, [](qint32 s) { return G::isRUNNINGTournamentState(s); }));
    const auto field = last<PushT_Lobby_PlayersResponse>("PUSHT_PLAYERS");
    ASSERT_TRUE(field);
    ASSERT_EQ(field->players.size(), 6);
    for (const auto& e : field->players)
        EXPECT_EQ(e->chips, 1500);
    ASSERT_TRUE(until([&] { return last<PushT_BustOutSetPlacementResponse>("PUSHT_BUSTOUT_SET_PLACEMENT") != nullptr; }));
    const auto chips = last<PushT_Lobby_ChipsResponse>("PUSHT_CHIPS");
    ASSERT_TRUE(chips);
    EXPECT_FALSE(chips->entryIDsArray.isEmpty());
    const auto out = last<PushT_BustOutSetPlacementResponse>("PUSHT_BUSTOUT_SET_PLACEMENT");
    ASSERT_EQ(out->placementsArray.size(), 1);
    EXPECT_EQ(out->placementsArray[0], 6) << "the first out is sixth";
}

// Registering: three entries at once reach the lists as one change and the
// registering lobby as the whole field; the prize pool follows the entries, and
// from ten entries the freeroll's second schedule (three paid) is in force. A
// settings screen hears the pool from its view on, before its subscription.
TEST_F(DevTourneys, EntriesMoveThePrizePoolAndTheScheduleAndSeveralAtOnceAreOneChange)
{
    constexpr int SETTINGS = 3; // another player's connection, its settings screen open
    watch({ "PUSHT_PLAYERS", "PUSHT_LOBBY_PRIZE_POOL", "PUSHT_LOBBY_PRIZE_SCHEDULE" });
    ASSERT_TRUE(ask(Move::c_updateViewSubscription_Tournaments, { 1, -1 }));
    ASSERT_TRUE(waitState(TRIPLE, [](qint32 s) { return s == G::REGISTERING; }));
    const qint32 triple = tid(TRIPLE);
    ASSERT_TRUE(ask(Move::c_t_lobby_viewLobby_createSubscription, { triple }));
    ASSERT_TRUE(ask(Move::c_t_lobby_viewInfo, { triple }, 0, SETTINGS));
    ASSERT_EQ(of(Move::s_t_lobby_viewInfo, SETTINGS).size(), 1);
    const qsizetype before = latest(TRIPLE).entries.size();
    ASSERT_TRUE(ask(Move::c_t_register, { triple, 4, 1, 3 }));
    // (The lists' push reaches no record here: this client has no lobby rows.)
    ASSERT_EQ(of(Move::s_pushT_EnrolledUnenrolled_moreThanOne).size(), 1);
    WireReader many = fields(of(Move::s_pushT_EnrolledUnenrolled_moreThanOne).first());
    EXPECT_EQ(many.readInt(), triple);
    for (int i = 0; i < 4; ++i)
        many.readInt(); // room type, room, game type, players
    EXPECT_EQ(many.readInt(), before + 3);
    EXPECT_EQ(many.readInt(), 3);
    const auto field = last<PushT_Lobby_PlayersResponse>("PUSHT_PLAYERS");
    ASSERT_TRUE(field);
    EXPECT_EQ(field->players.size(), before + 3);
    const auto pool = last<PushT_Lobby_PrizePoolResponse>("PUSHT_LOBBY_PRIZE_POOL");
    ASSERT_TRUE(pool);
    EXPECT_DOUBLE_EQ(pool->prizePool, 100.0 * double(before + 3));
    EXPECT_FALSE(of(Move::s_pushT_lobby_prizePool, SETTINGS).isEmpty());

    // The freeroll's schedule turns at its tenth entry.
    ASSERT_TRUE(waitState(FREEROLL, [](qint32 s) { return s == G::REGISTERING; }));
    ASSERT_TRUE(ask(Move::c_t_lobby_viewLobby_createSubscription, { tid(FREEROLL) }));
    ASSERT_TRUE(until([&] { return latest(FREEROLL).entries.size() >= 10; }));
    const auto schedule = last<PushT_Lobby_PrizeScheduleResponse>("PUSHT_LOBBY_PRIZE_SCHEDULE");
    ASSERT_TRUE(schedule);
    EXPECT_EQ(schedule->gameTourneyID, tid(FREEROLL));
    EXPECT_EQ(schedule->currentPrizeScheduleID, 2);
}

// Each refusal a person can ask for, made to happen as the console does: a
// tournament filled up refuses a registration, a re-entry asked for after the
// last level of re-entries is refused, a tournament started meanwhile refuses
// the registration and the unregistration asked for before, and a finished
// tournament gone from the lists is not found.
TEST_F(DevTourneys, TheRefusalsAPersonCanAskFor)
{
    using RF = EntranceRegisterFailureTypeModel;
    using UF = EntranceUnregisterFailureTypeModel;
    // The reason code of the newest refusal of that kind.
    const auto reason = [&](qint32 id) {
        const QList<QByteArray> all = of(id);
        if (all.isEmpty())
            return qint32(-99);
        WireReader in = fields(all.last());
        in.readInt(); // tournament id
        in.readInt(); // game type
        return in.readInt();
    };
    ASSERT_TRUE(waitState(FREEROLL, [](qint32 s) { return s == G::REGISTERING; }));
    EXPECT_GE(dev.fillUp(), 1);
    EXPECT_EQ(latest(FREEROLL).entries.size(), 18);
    ASSERT_TRUE(ask(Move::c_t_register, { tid(FREEROLL), 4, 1, 1 }));
    EXPECT_EQ(reason(Move::s_t_registerMessage_fail), RF::FailType_TOURNEY_FULL);

    // Busted out of the re-entry tournament, he waits past its last level of re-entries.
    ASSERT_TRUE(waitState(REENTRY, [](qint32 s) { return s == G::REGISTERING; }));
    const qint32 reentry = tid(REENTRY);
    ASSERT_TRUE(ask(Move::c_t_register, { reentry, 4, 1, 1 }));
    ASSERT_TRUE(playAllIn(REENTRY, [&] { return !of(Move::s_t_reentryPlayerBustedOut).isEmpty() || latest(REENTRY).id.tournamentID != reentry; }, 60000));
    if (of(Move::s_t_reentryPlayerBustedOut).isEmpty())
        GTEST_SKIP() << "his entry outlived the tournament this time";
    for (int i = 0; i < 10 && latest(REENTRY).level <= 6; ++i)
        dev.nextLevel();
    EXPECT_EQ(latest(REENTRY).state, G::RUNNING) << "re-entries closed";
    ASSERT_TRUE(ask(Move::c_t_rentry_options_dialog_query, { reentry }));
    {
        WireReader in = fields(of(Move::s_t_reentryMessage_fail).value(0));
        in.readInt();
        in.readInt();
        EXPECT_EQ(in.readInt(), ReentryFailureTypeModel::FailType_RUNNING_REENTRY_OPEN_STATE_OVER);
    }

    // The final opens for registration; it starts before his unregistration and
    // his registration, which were asked for while it registered: both refused.
    ASSERT_TRUE(waitState(FINAL, [](qint32 s) { return s == G::REGISTERING; }, 60000));
    ASSERT_TRUE(ask(Move::c_t_unregister_query, { tid(FINAL) }));
    EXPECT_GE(dev.startNow(), 1);
    ASSERT_TRUE(G::isRUNNINGTournamentState(latest(FINAL).state));
    ASSERT_TRUE(ask(Move::c_t_unregister, { tid(FINAL), 1, 1, 1 }));
    EXPECT_EQ(reason(Move::s_t_unregisterMessage_fail), UF::FailType_REGISTERING_STATE_OVER);
    ASSERT_TRUE(ask(Move::c_t_register, { tid(FINAL), 1, 1, 1 }));
    EXPECT_EQ(reason(Move::s_t_registerMessage_fail), RF::FailType_REGISTERING_STATE_OVER);

    // A finished sit-and-go is listed a while, then not found.
    ASSERT_TRUE(ask(Move::c_updateViewSubscription_SitnGoes, { 1, -1 }, 0, 2));
    const qint32 turbo = tid(TURBO);
    for (qint32 p : { 2001, 2002, 2003, 2004, 2005, 2006 })
        ASSERT_TRUE(ask(Move::c_t_register, { turbo, 4, 1, 1 }, p, 2));
    ASSERT_TRUE(until([&] {
        return std::any_of(dev.tourneys().cbegin(), dev.tourneys().cend(),
            [&](const auto& t) { return t.id.tournamentID == turbo && t.state == G::COMPLETED; });
    }, 60000));
    EXPECT_GE(dev.tidy(), 1);
    EXPECT_FALSE(of(Move::s_pushT_Remove, 2).isEmpty());
    ASSERT_TRUE(ask(Move::c_t_lobby_viewLobby, { turbo, G::COMPLETED }));
    ASSERT_EQ(of(Move::s_t_lobby_viewLobby_tourneyNotFound).size(), 1);
    EXPECT_EQ(fields(of(Move::s_t_lobby_viewLobby_tourneyNotFound).first()).readInt(), turbo);
}
