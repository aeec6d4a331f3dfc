// The dev server's leagues: every league query is answered in the layout the
// client reads, adding points by hand moves the member and joins his history,
// and a saved pot payout is what the next query loads.
#include "support/DevRoomsLeagues.h"

#include "constants/Move.h"
#include "models/LobbyTourneyGridRowModel.h"
#include "network/Worker.h"
#include "privateRoom/LeagueModels.h"

#include <gtest/gtest.h>

using namespace felt;
using namespace felt::test;

namespace {

// Each test builds its own Capture, encodes queries with q, hands them to DevRoomsLeagues through
// ask and decodes the newest reply with last or list. The dev server's sender callback appends to
// Capture's sent list, so a reply has to be read before the next query is answered. The writing
// tests query again after a change and compare that answer with what they stored or read earlier.
constexpr qint32 ME = 1001;

struct Capture {
    QList<QByteArray> sent;
    DevRoomsLeagues leagues { 1, ME, QStringLiteral("dev"), [this](int, const QByteArray& p) { sent.append(p); } };

    // The result is handle's own: true when the leagues took the message, false when it is left to
    // another handler.
    bool ask(const PayloadBuilder& p)
    {
        ScriptedGameServer::Frame f;
        f.payload = p.payload();
        return leagues.handle(0, f);
    }
    // Needs at least one reply in sent, so callers first make a query that is answered.
    qint32 lastId() const { return WireReader(sent.last()).readInt(); }
    WireReader last() const
    {
        // Either branch yields a reader placed just past the message ID: uncompress gets the whole
        // payload, while a plain one loses its 4 ID bytes.
        const QByteArray p = sent.last();
        return WireReader(Move::isCompressed(lastId()) ? Worker::uncompress(p) : p.mid(4));
    }
    template <class T>
    QList<std::shared_ptr<T>> list(qint32 roomID)
    {
        WireReader in = last();
        EXPECT_EQ(in.readInt(), roomID);
        return in.readList(T::MIN_WIRE_BYTES, [](WireReader& r) { return T::parse(r); });
    }
};

// ME goes in front of the given ints, so callers list only what follows the player. The builder is
// returned open, and further fields can be appended, such as a note or doubles.
PayloadBuilder q(qint32 id, std::initializer_list<qint32> ints)
{
    PayloadBuilder p(id);
    p.i32(ME);
    for (qint32 v : ints)
        p.i32(v);
    return p;
}

} // namespace

TEST(DevLeagues, EveryLeagueQueryIsAnsweredInTheClientsLayout)
{
    Capture c;
    const qint32 league = DevRoomsLeagues::hostedLeagueID(1);
    const struct {
        PayloadBuilder ask;
        qint32 reply;
    } rows[] = {
        { q(Move::c_leagues_getGeneralLeaderboard, { league }), Move::s_leagues_getGeneralLeaderboard },
        { q(Move::c_leagues_getRingGameLeaderboard, { league }), Move::s_leagues_getRingGameLeaderboard },
        { q(Move::c_leagues_getLeagueManuallyAddedPoints, { league, 2000 }), Move::s_leagues_getLeagueManuallyAddedPoints },
        { q(Move::c_leagues_getTourneyLeaguePoints, { league, league * 10 + 1 }), Move::s_leagues_getTourneyLeaguePoints },
        { q(Move::c_leagues_getResults, { league }), Move::s_leagues_getResults },
        { q(Move::c_privateRoom_leaguePayout_query, { 3, league }), Move::s_privateRoom_leaguePayout_query },
        { q(Move::c_privateRooms_reporting_viewBBJ, { 2, 1001, 5 }), Move::s_privateRooms_reporting_viewBBJ2 },
        { q(Move::c_updateViewSubscription_SitnGoes, { 3, league }), Move::s_pushT_List },
    };
    for (const auto& r : rows) {
        // Stops the test when a query isn't taken, since the checks below would then read an older
        // reply or an empty list.
        ASSERT_TRUE(c.ask(r.ask)) << r.reply;
        EXPECT_EQ(c.lastId(), r.reply);
        // Two 32-bit ints fill 8 bytes, so a reply with nothing beyond those fails.
        EXPECT_GT(c.last().remaining(), 8) << r.reply;
    }
    // Another room's subscription stays with the rooms.
    EXPECT_FALSE(c.ask(q(Move::c_updateViewSubscription_SitnGoes, { 3, league + 1 })));
    EXPECT_FALSE(c.ask(q(Move::c_privateRooms_getList_both, {})));

    // The ranked sit-and-goes read as ranked league rows.
    c.ask(q(Move::c_updateViewSubscription_SitnGoes, { 3, league }));
    WireReader in = c.last();
    // Two ints, a bool and one more int stand before the first row. Skipping any of them would
    // shift every field that parse reads.
    in.readInt();
    in.readInt();
    in.readBool();
    ASSERT_EQ(in.readInt(), 2);
    const auto sng = LobbyTourneyGridRowModel::parse(QString(), in);
    EXPECT_TRUE(sng->isRanked);
    EXPECT_EQ(sng->roomID, league);
}

TEST(DevLeagues, AddedPointsMoveTheMemberAndJoinHisHistory)
{
    Capture c;
    const qint32 league = DevRoomsLeagues::hostedLeagueID(1);
    c.ask(q(Move::c_leagues_getGeneralLeaderboard, { league }));
    const auto before = c.list<LeagueLeaderboard_GeneralModel>(league);
    // With three or more members the last one is not already the first, so the move to the top is
    // a real change.
    ASSERT_GE(before.size(), 3);
    const auto last = before.last();
    c.ask(q(Move::c_leagues_getLeagueManuallyAddedPoints, { league, last->playerID }));
    // The member may already have entries, so their number is taken before the points are added.
    const qsizetype history = c.list<LeagueManuallyAddedPointsModel>(league).size();

    PayloadBuilder add = q(Move::c_privateRoom_addLeaguePointsAndNote, { league, last->playerID, 5000 });
    add.str(QStringLiteral("Comeback"));
    ASSERT_TRUE(c.ask(add));
    // The answer is only a dialog message, so the new standing has to be queried separately.
    EXPECT_EQ(c.lastId(), Move::s_lobbyDialogMessageID);
    c.ask(q(Move::c_leagues_getGeneralLeaderboard, { league }));
    const auto after = c.list<LeagueLeaderboard_GeneralModel>(league);
    EXPECT_EQ(after.first()->playerID, last->playerID);
    // The 5000 must be enough to lift the last member over everyone else, or he would not be first
    // here.
    EXPECT_EQ(after.first()->points, last->points + 5000);
    EXPECT_EQ(after.first()->rank, 1);
    c.ask(q(Move::c_leagues_getLeagueManuallyAddedPoints, { league, last->playerID }));
    const auto rows = c.list<LeagueManuallyAddedPointsModel>(league);
    ASSERT_EQ(rows.size(), history + 1);
    // The new entry is expected at the front of the history, not at its end.
    EXPECT_EQ(rows.first()->note, "Comeback");
    for (const auto& r : rows)
        EXPECT_EQ(r->playerID, last->playerID);
}

TEST(DevLeagues, ASavedPayoutIsWhatTheNextQueryLoads)
{
    Capture c;
    const qint32 league = DevRoomsLeagues::hostedLeagueID(1);
    PayloadBuilder save = q(Move::c_privateRoom_leaguePayout_update, { 3, league, 2 });
    // Two place and percentage pairs follow the count of 2: place 1 gets 62.5 and place 3 gets
    // 37.5, with place 2 left out on purpose.
    save.i32(1).f64(62.5).i32(3).f64(37.5);
    ASSERT_TRUE(c.ask(save));
    EXPECT_EQ(c.lastId(), Move::s_privateRoom_leaguePayout_update);
    c.ask(q(Move::c_privateRoom_leaguePayout_query, { 3, league }));
    WireReader in = c.last();
    EXPECT_EQ(in.readInt(), 3);
    EXPECT_EQ(in.readInt(), league);
    // The string goes by position, so the unsaved place 2 shows as an empty slot between the
    // commas.
    EXPECT_EQ(in.readString(), "62.5, , 37.5");
}
