#include "DecodeFixture.h"

#include "constants/Move.h"
#include "controllers/Lobby.h"
#include "controllers/LobbyFactory.h"
#include "events/responses/PrivateRoomReportingResponses.h"
#include "events/responses/PrivateRoomResponses.h"
#include "events/responses/PushT_Lobby_PlayersResponse.h"
#include "events/responses/RefusedReplyResponse.h"
#include "events/responses/T_Lobby_ViewRUNNINGResponse.h"
#include "models/BuddyPlayerPlacementModel.h"
#include "models/LobbyTourneyGridRowModel.h"
#include "models/SatelliteTicketPlayerWithParentTicketModel.h"
#include "models/TournamentIconKeyModel.h"
#include "network/decode/TournamentWire.h"
#include "privateRoom/PlayerStatsModel.h"
#include "support/RealNames.h"
#include "support/ReportWire.h"
#include "support/TourneyLobbyWire.h"

using namespace felt;
using namespace felt::test;

namespace {

// Lists of all-zero records, the cheapest frames that cost the most to decode.
struct Shape {
    const char* name;
    qint32 id;
    QByteArray head; // the fields before the count
    qsizetype recordBytes;
    qsizetype recordMemory; // what one record may make, as the decoder charges it
    std::function<qsizetype(const DecodeTest&)> accepted; // records that arrived, -1 for none
    bool keepsEveryRecord = true; // false: the list keeps one row per id
};

template <class T> constexpr qsizetype charged() { return WireReader::itemMemory<std::shared_ptr<T>>(); }

class HostileFrames : public DecodeTest {
protected:
    void SetUp() override
    {
        DecodeTest::SetUp();
        LobbyFactory::clearAll();
        lobby = LobbyFactory::createNewLobby(1, -1);
        LobbyTournamentFactory::setTournamentIconKeys({});
        watch({ "PUSHT_LOBBY_PLAYERS", "PRIVATE_ROOM_VIEW_SATELLITE_TICKETS", "REPLY_REFUSED",
            "PRIVATE_ROOM_REPORTING____PLAYER_STATS", "T_LOBBY_VIEW_RUNNING" });
    }
    void TearDown() override
    {
        LobbyFactory::clearAll();
        LobbyTournamentFactory::setTournamentIconKeys({});
        DecodeTest::TearDown();
    }

    QList<Shape> shapes() const
    {
        const auto tourneys = [this](const DecodeTest&) -> qsizetype {
            return lobby->mtt.getTourneys().isEmpty() ? -1 : lobby->mtt.getTourneys().size();
        };
        const auto players = [](const DecodeTest& t) -> qsizetype {
            const auto r = t.last<PushT_Lobby_PlayersResponse>("PUSHT_LOBBY_PLAYERS");
            return r ? r->players.size() : -1;
        };
        const auto tickets = [](const DecodeTest& t) -> qsizetype {
            const auto r = t.last<PRIVATE_ROOM_VIEW_SATELLITE_TICKETS_Response>("PRIVATE_ROOM_VIEW_SATELLITE_TICKETS");
            return r ? r->tickets.size() : -1;
        };
        const auto icons = [](const DecodeTest&) -> qsizetype {
            const auto& k = LobbyTournamentFactory::tournamentIconKeys();
            return k.isEmpty() ? -1 : k.size();
        };
        return {
            { "tournament list", Move::s_pushT_List, I(1) + I(-1) + I(0), LobbyTourneyGridRowModel::MIN_BYTES,
                charged<LobbyTourneyGridRowModel>(), tourneys, false },
            { "tournament players", Move::s_pushT_lobby_players, I(7) + I(1) + I(-1) + I(50),
                decode::PLAYER_PLACEMENT_MIN, charged<BuddyPlayerPlacementModel>(), players },
            { "satellite tickets", Move::s_privateRoom_viewSatelliteTickets, I(8),
                SatelliteTicketPlayerWithParentTicketModel::MIN_BYTES, charged<SatelliteTicketPlayerWithParentTicketModel>(),
                tickets },
            { "icon keys", Move::s_t_lobby_tournamentIconKeys, QByteArray(), TournamentIconKeyModel::MIN_BYTES,
                charged<TournamentIconKeyModel>(), icons },
        };
    }

    static QByteArray frame(const Shape& s, qint32 count, qsizetype records)
    {
        PayloadBuilder b(s.id);
        b.raw(s.head).i32(count).raw(QByteArray(records * s.recordBytes, '\0'));
        return Move::isCompressed(s.id) ? b.compressedPayload() : b.payload();
    }
    int refusals() const { return int(eventNames().count(QStringLiteral("REPLY_REFUSED"))); }

    std::shared_ptr<Lobby> lobby;
};

} // namespace

// A frame of a few kilobytes can announce any count: each list is bounded by
// the bytes it has and by what its records would make in memory, so a count
// past either is refused before anything is made, and any list within both is
// read whole, however long.
TEST_F(HostileFrames, ListsAreBoundedByTheirBytesAndTheirMemoryNotByACount)
{
    for (const Shape& s : shapes()) {
        SCOPED_TRACE(s.name);
        // One record more announced than the body holds.
        worker.processEvent(frame(s, 20001, 20000));
        EXPECT_EQ(s.accepted(*this), -1);
        EXPECT_EQ(refusals(), 1);

        // A long list well within the budget: small on the wire, read whole. The
        // records take their charge and the body twice its bytes (its buffer grows).
        const qsizetype within = WireReader::MEMORY_BUDGET * 3 / 5 / (s.recordMemory + 2 * s.recordBytes);
        ASSERT_GT(within, 20000);
        const QByteArray full = frame(s, qint32(within), within);
        if (Move::isCompressed(s.id)) {
            EXPECT_LT(full.size(), 64 * 1024);
        }
        worker.processEvent(full);
        EXPECT_EQ(s.accepted(*this), s.keepsEveryRecord ? within : 1);
        EXPECT_EQ(refusals(), 1);

        // Every record there, but more of them than the budget allows: refused at the count.
        const qsizetype over = WireReader::MEMORY_BUDGET / s.recordMemory + 1;
        worker.processEvent(frame(s, qint32(over), over));
        EXPECT_EQ(s.accepted(*this), s.keepsEveryRecord ? within : 1);
        EXPECT_EQ(refusals(), 2);
        seen.clear();
    }
}

TEST_F(HostileFrames, EachNestedListIsCheckedAgainstTheBytesLeft)
{
    // Tournament rows each carrying an icon-key list, the last one announcing
    // `lastAnnounced` keys.
    const qint32 rows = 10;
    const auto rowsWith = [&](qint32 keysPerRow, qint32 lastAnnounced) {
        PayloadBuilder b(Move::s_pushT_List);
        b.i32(1).i32(-1).i32(0).i32(rows);
        for (qint32 r = 0; r < rows; ++r) {
            b.i32(2).i32(100 + r).i32(1).i32(-1).i32(0).i32(0).i32(0).i32(0).i32(0).i32(0).i32(0).i32(0).f64(0);
            b.i32(r == rows - 1 ? lastAnnounced : keysPerRow).raw(QByteArray(keysPerRow * 4, '\0'));
            b.i32(0).f64(0).i32(0);
        }
        return b.compressedPayload();
    };
    // The last row announces more keys than the message has left.
    worker.processEvent(rowsWith(1500, 1500 + 8));
    EXPECT_TRUE(lobby->mtt.getTourneys().isEmpty());
    // 15,000 keys in all: every row is listed.
    worker.processEvent(rowsWith(1500, 1500));
    EXPECT_EQ(lobby->mtt.getTourneys().size(), rows);
}

// A compressed body is inflated only as far as its fields go: a body past the
// inflate cap whose fields end first is read as the message it is.
TEST_F(HostileFrames, ABodyPastTheInflateCapIsReadAsFarAsItsFieldsGo)
{
    PayloadBuilder b(Move::s_pushT_lobby_players);
    b.i32(7).i32(1).i32(-1).i32(50).i32(3);
    for (qint32 i = 0; i < 3; ++i)
        b.i32(100 + i).i32(200 + i).str(QStringLiteral("Marisolkoba")).i32(0).i32(i + 1).f64(1500).boolean(true);
    const QByteArray read = b.raw(QByteArray(Worker::MAX_INFLATED, '\0')).compressedPayload();
    EXPECT_LT(read.size(), 32 * 1024);
    worker.processEvent(read);
    const auto r = last<PushT_Lobby_PlayersResponse>("PUSHT_LOBBY_PLAYERS");
    ASSERT_TRUE(r);
    ASSERT_EQ(r->players.size(), 3);
    EXPECT_EQ(r->players[2]->nickname(), QStringLiteral("Marisolkoba"));
    EXPECT_EQ(refusals(), 0);
    EXPECT_THROW(Worker::uncompress(read), DecodeError) << "inflated whole, the body is over the cap";
}

// Legal content of the sizes real services send decodes whole: a 50,000-member
// report with 12-letter nicknames and avatars, a 20,000-table ring list from one
// server, and a running tournament of 5,000 tables and 45,000 entries.
TEST_F(HostileFrames, ContentOfRealSizeDecodesWhole)
{
    QList<WireMember> members;
    members.reserve(50000);
    for (int i = 0; i < 50000; ++i)
        members.append({ 100000 + i, realNickname(i), 1, 1000.0 + i, 250, 5000, 1200, 35, i % 40 ? -1 : 7,
            i % 40 ? QString() : QStringLiteral("Agent Smith"), realAvatar(i) });
    worker.processEvent(playersStatsPayload(2, 57, members));
    const auto report = last<PRIVATE_ROOM_REPORTING____PLAYER_STATS_response>("PRIVATE_ROOM_REPORTING____PLAYER_STATS");
    ASSERT_TRUE(report);
    ASSERT_EQ(report->list.size(), 50000);
    EXPECT_EQ(report->list.last()->nickname, realNickname(49999));
    EXPECT_EQ(report->list.last()->avatar, realAvatar(49999));

    PayloadBuilder ring(Move::s_pushRingGameTableList);
    ring.i32(1).i32(-1).i32(20000);
    for (qint32 t = 0; t < 20000; ++t) {
        const double blind = double(25 << (t % 8));
        ring.i32(1).i32(-1).i32(1).i32(t + 1).i32(1).str(QStringLiteral("Ring table %1").arg(t + 1)).i32(6 + t % 4);
        ring.f64(blind).f64(blind * 2).f64(2.5).f64(300).f64(blind * 40).f64(blind * 200).i32(15).i32(30).boolean(true);
        ring.str(connection.IP_Port).i32(60).i32(t % 50).f64(1234).i32(t % 6).f64(0).f64(0).f64(75).boolean(false);
    }
    worker.processEvent(ring.compressedPayload());
    EXPECT_EQ(lobby->ring.getTables().size(), 20000);

    namespace W = tourneywire;
    W::Running run;
    run.id.tournamentID = 4242;
    run.id.gameTypeID = 19;
    run.id.name = QStringLiteral("Sunday Million");
    run.entrants = run.entries = run.remainingEntrants = run.remainingEntries = 45000;
    run.remainingTables = 5000;
    for (qint32 t = 0; t < 5000; ++t)
        run.tables.append({ t + 1, 90000.0 - t, 1000.0 + t, 9 });
    for (qint32 e = 0; e < 45000; ++e)
        run.players.append({ e + 1, 10000 + e, realNickname(e), 0, 90000.0 - e, true });
    run.schedules = { { 1, 2, 0, { 50, 30, 20 } } };
    worker.processEvent(W::runningView(run));
    const auto running = last<T_Lobby_ViewRUNNINGResponse>("T_LOBBY_VIEW_RUNNING");
    ASSERT_TRUE(running);
    EXPECT_EQ(running->tables.size(), 5000);
    ASSERT_EQ(running->players.size(), 45000);
    EXPECT_EQ(running->players.last()->nickname(), realNickname(44999));
    EXPECT_EQ(refusals(), 0);
}

// A dropped message is told on the bus with the reply it would have been, so
// whoever waits for that reply stops waiting.
TEST_F(HostileFrames, ARefusedReplyIsToldWithTheEventItAnswers)
{
    PayloadBuilder cut(Move::s_privateRooms_reporting_playersStats);
    cut.i32(2).i32(57).i32(3).i32(1);
    worker.processEvent(cut.compressedPayload());
    const auto r = last<RefusedReplyResponse>("REPLY_REFUSED");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->messageID, Move::s_privateRooms_reporting_playersStats);
    EXPECT_EQ(r->answers, QStringLiteral("PRIVATE_ROOM_REPORTING____PLAYER_STATS"));
    EXPECT_EQ(r->IP_PORT, connection.IP_Port);

    // A push that answers no request is told without one; an id with no case is not told.
    seen.clear();
    worker.processEvent(PayloadBuilder(Move::s_pushRingGameTableRemove).i32(1).payload());
    ASSERT_TRUE(last<RefusedReplyResponse>("REPLY_REFUSED"));
    EXPECT_TRUE(last<RefusedReplyResponse>("REPLY_REFUSED")->answers.isEmpty());
    seen.clear();
    worker.processEvent(PayloadBuilder(0xFFF0).i32(1).payload());
    worker.processEvent(QByteArray(2, '\0'));
    EXPECT_EQ(refusals(), 0);
}
