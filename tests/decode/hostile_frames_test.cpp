#include "DecodeFixture.h"

#include "constants/Move.h"
#include "controllers/Lobby.h"
#include "controllers/LobbyFactory.h"
#include "events/responses/PrivateRoomResponses.h"
#include "events/responses/PushT_Lobby_PlayersResponse.h"
#include "models/LobbyTourneyGridRowModel.h"
#include "models/SatelliteTicketPlayerWithParentTicketModel.h"
#include "models/TournamentIconKeyModel.h"
#include "network/decode/TournamentWire.h"

using namespace felt;
using namespace felt::test;

namespace {

// Lists of all-zero records, the cheapest frames that cost the most to decode.
struct Shape {
    const char* name;
    qint32 id;
    QByteArray head; // the fields before the count
    qsizetype recordBytes;
    std::function<qsizetype(const DecodeTest&)> accepted; // records that arrived, -1 for none
    bool keepsEveryRecord = true; // false: the list keeps one row per id
};

class HostileFrames : public DecodeTest {
protected:
    void SetUp() override
    {
        DecodeTest::SetUp();
        LobbyFactory::clearAll();
        lobby = LobbyFactory::createNewLobby(1, -1);
        LobbyTournamentFactory::setTournamentIconKeys({});
        watch({ "PUSHT_LOBBY_PLAYERS", "PRIVATE_ROOM_VIEW_SATELLITE_TICKETS" });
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
            { "tournament list", Move::s_pushT_List, I(1) + I(-1) + I(0), LobbyTourneyGridRowModel::MIN_BYTES, tourneys,
                false },
            { "tournament players", Move::s_pushT_lobby_players, I(7) + I(1) + I(-1) + I(50),
                decode::PLAYER_PLACEMENT_MIN, players },
            { "satellite tickets", Move::s_privateRoom_viewSatelliteTickets, I(8),
                SatelliteTicketPlayerWithParentTicketModel::MIN_BYTES, tickets },
            { "icon keys", Move::s_t_lobby_tournamentIconKeys, QByteArray(), TournamentIconKeyModel::MIN_BYTES, icons },
        };
    }

    static QByteArray frame(const Shape& s, qint32 count, qsizetype records)
    {
        PayloadBuilder b(s.id);
        b.raw(s.head).i32(count).raw(QByteArray(records * s.recordBytes, '\0'));
        return Move::isCompressed(s.id) ? b.compressedPayload() : b.payload();
    }

    std::shared_ptr<Lobby> lobby;
};

} // namespace

// A frame of a few kilobytes can announce as many records as its inflated body
// holds: each list is bounded by the bytes it has (and the inflate cap), so a
// count past them is refused and any list the bytes hold is read, however long.
TEST_F(HostileFrames, ListsAreBoundedByTheirBytesNotByACount)
{
    for (const Shape& s : shapes()) {
        SCOPED_TRACE(s.name);
        // One record more announced than the body holds.
        worker.processEvent(frame(s, 20001, 20000));
        EXPECT_EQ(s.accepted(*this), -1);

        // As many records as the inflate cap holds: small on the wire, read whole.
        const qsizetype filling = (Worker::MAX_INFLATED - s.head.size() - 4) / s.recordBytes;
        const QByteArray full = frame(s, qint32(filling), filling);
        if (Move::isCompressed(s.id)) {
            EXPECT_LT(full.size(), 64 * 1024);
        }
        worker.processEvent(full);
        EXPECT_EQ(s.accepted(*this), s.keepsEveryRecord ? filling : 1);

        // A count that would need more than the cap refuses the whole body.
        worker.processEvent(frame(s, qint32(filling + 1), filling + 1));
        EXPECT_EQ(s.accepted(*this), s.keepsEveryRecord ? filling : 1);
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

// Past the inflate cap a body is dropped however few bytes it came in.
TEST_F(HostileFrames, BodiesPastTheInflateCapAreDropped)
{
    PayloadBuilder b(Move::s_pushT_List);
    b.i32(1).i32(-1).i32(0).i32(0).raw(QByteArray(Worker::MAX_INFLATED, '\0'));
    const QByteArray bomb = b.compressedPayload();
    EXPECT_LT(bomb.size(), 16 * 1024);
    worker.processEvent(bomb);
    EXPECT_TRUE(lobby->mtt.getTourneys().isEmpty());
    EXPECT_THROW(Worker::uncompress(bomb), DecodeError);
}
