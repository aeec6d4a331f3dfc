// The dev rooms' members: chips added and removed, the sub-host toggle and bans
// change what the next lists say, and the replies read back as the client reads them.
#include "support/DevRoomsMembers.h"

#include "constants/Move.h"
#include "events/responses/PrivateRoomMemberResponses.h"
#include "wire/WireReader.h"
#include "network/Worker.h"

#include <gtest/gtest.h>

using namespace felt;
using felt::test::DevAccount;
using felt::test::DevRoomsMembers;
using felt::test::PayloadBuilder;

namespace {

// The account's id is 1001 as well. In the requests below the first number is the account and the
// third the room.
constexpr qint32 HOME = 1001, MARTA = 2001, JONAS = 2002;

// Unlike the cashier test's struct of the same name, this one records what the member store itself
// sends. The unnamed namespaces keep the two types apart when both files are linked into one
// program.
struct Capture {
    QList<QByteArray> sent;
    DevRoomsMembers members { 1, DevAccount { "dev", "dev", "Dev", 1001 }, [this](int, const QByteArray& p) { sent.append(p); } };

    // Hands back whether the store took the message instead of asserting it, so that a test can
    // also expect a refusal.
    bool request(PayloadBuilder p)
    {
        WireReader in(p.payload());
        const qint32 id = in.readInt();
        return members.answer(0, id, in);
    }
    qint32 lastId() const { return WireReader(sent.last()).readInt(); }
    // Each call gives a new reader at the start of the newest reply's body. Something must have
    // been sent before, since last() on an empty list is not allowed.
    WireReader last() const
    {
        const QByteArray p = sent.last();
        return WireReader(Move::isCompressed(lastId()) ? Worker::uncompress(p) : p.mid(4));
    }
    // Sends its own query, so the rows show the store as it is now. The two numbers ahead of the
    // list are skipped.
    QList<std::shared_ptr<PrivateRoomViewPlayerChipsModel>> chips()
    {
        request(PayloadBuilder(Move::c_privateRoom_viewPlayerChips2).i32(1001).i32(2).i32(HOME));
        WireReader r = last();
        r.readInt();
        r.readInt();
        return r.readList(PrivateRoomPlayerChipsRowHead::MIN_WIRE_BYTES,
            [](WireReader& w) { return PrivateRoomViewPlayerChipsModel::parse(w); });
    }
    // Sends nothing, unlike chips(): it reads the newest message, which has to be the ban list.
    // Call it after a ban or unban and before any other request.
    QList<std::shared_ptr<PrivateRoomBanPlayerModel>> bans()
    {
        WireReader r = last();
        r.readInt();
        r.readInt();
        return r.readList(PrivateRoomBanPlayerModel::MIN_WIRE_BYTES, [](WireReader& w) { return PrivateRoomBanPlayerModel::parse(w); });
    }
};

// Gives a null pointer when the player isn't listed. The returned pointer shares ownership, so the
// row outlives the temporary list it came from.
template <class L>
auto find(const L& list, qint32 playerID)
{
    for (const auto& m : list)
        if (m->playerID == playerID)
            return m;
    return typename L::value_type();
}

} // namespace

TEST(DevRoomsMembers, ChipsMoveAndARemovalAboveTheAmountIsRefused)
{
    Capture c;
    EXPECT_DOUBLE_EQ(find(c.chips(), MARTA)->amount, 15000);
    ASSERT_TRUE(c.request(PayloadBuilder(Move::c_privateRooms_addChipsToPlayer).i32(1001).i32(2).i32(HOME).i32(MARTA).money(12.34)));
    EXPECT_EQ(c.lastId(), Move::s_privateRooms_addChipsToPlayer_success);
    auto marta = find(c.chips(), MARTA);
    // 15000 and 12.34 make 15012.34. The total of chips ever added is kept apart from the balance
    // and grows by the same 12.34, from 20000.
    EXPECT_DOUBLE_EQ(marta->amount, 15012.34);
    EXPECT_DOUBLE_EQ(marta->totalAdded, 20012.34);
    ASSERT_TRUE(c.request(PayloadBuilder(Move::c_privateRooms_deleteChipsToPlayer).i32(1001).i32(2).i32(HOME).i32(JONAS).money(9000.01)));
    // Jonas holds 9000, so 9000.01 is one hundredth too much. The message still counts as
    // answered, but the reply only ends the loading state and his balance stays.
    EXPECT_EQ(c.lastId(), Move::s_privateRooms_genericHelper_returnFromLoadingState);
    EXPECT_DOUBLE_EQ(find(c.chips(), JONAS)->amount, 9000);
    // A message of another feature is left to it.
    EXPECT_FALSE(c.request(PayloadBuilder(Move::c_privateRooms_getList_both).i32(1001)));
}

TEST(DevRoomsMembers, BanUnbanAndSubHostToggle)
{
    Capture c;
    // The number after the player is 1 to ban and 0 to lift the ban. Both are answered with the
    // whole list, which bans() then reads.
    ASSERT_TRUE(c.request(PayloadBuilder(Move::c_privateroom_ban_player_banUnbanBoot).i32(1001).i32(2).i32(HOME).i32(JONAS).i32(1).i32(0)));
    EXPECT_EQ(c.lastId(), Move::s_privateroom_ban_player_viewAll);
    EXPECT_TRUE(find(c.bans(), JONAS)->isBanned);
    EXPECT_EQ(find(c.bans(), 1001), nullptr) << "the host is not on his own ban list";
    ASSERT_TRUE(c.request(PayloadBuilder(Move::c_privateroom_ban_player_isBanned).i32(1001).i32(2).i32(HOME).i32(JONAS)));
    WireReader r = c.last();
    EXPECT_EQ(r.readInt(), 2);
    EXPECT_EQ(r.readInt(), HOME);
    EXPECT_EQ(r.readInt(), JONAS);
    EXPECT_TRUE(r.readBool());
    ASSERT_TRUE(c.request(PayloadBuilder(Move::c_privateroom_ban_player_banUnbanBoot).i32(1001).i32(2).i32(HOME).i32(JONAS).i32(0).i32(0)));
    EXPECT_FALSE(find(c.bans(), JONAS)->isBanned);

    ASSERT_TRUE(c.request(PayloadBuilder(Move::c_privateRooms_sub_host_grantRevoke).i32(1001).i32(2).i32(HOME).i32(JONAS).i32(1)));
    EXPECT_EQ(c.lastId(), Move::s_privateRooms_sub_host_grantRevoke);
    EXPECT_EQ(find(c.chips(), JONAS)->roleID, 2);
}

// An assignment the agents' part accepted puts the member under that agent in the
// host's list; one to an agent it does not know changes nothing. The finder's view
// of the members follows the chips moved here.
TEST(DevRoomsMembers, AssignmentsAndTheFindersViewFollowTheMembers)
{
    Capture c;
    // Stands in for the agents' part: it knows agent 1302 in this room and gives an empty name for
    // any other, which is how the store tells that 999 is unknown.
    c.members.agentName = [](qint32 roomID, qint32 agentID) {
        return roomID == HOME && agentID == 1302 ? QStringLiteral("Late Night Regulars") : QString();
    };
    // The assignment goes in through follow, not answer, as the store only watches a message that
    // another part handles. The agent's id comes before the player's.
    const auto assign = [&](qint32 agentID) {
        felt::test::ScriptedGameServer::Frame f;
        f.payload = PayloadBuilder(Move::c_privateRooms_agents_assignAgentToPlayer).i32(1001).i32(2).i32(HOME).i32(agentID)
                        .i32(JONAS).payload();
        c.members.follow(f);
    };
    // Asks for the host's list each time, so every check sees the effect of the assignment before
    // it.
    const auto jonas = [&] {
        c.request(PayloadBuilder(Move::c_privateRoom_viewPlayersAsHostWithAgent).i32(1001).i32(2).i32(HOME));
        WireReader r = c.last();
        const auto list = PrivateRoom_ViewPlayerAsHostWithAgent_Response::parse(r);
        return find(list->list, JONAS);
    };
    EXPECT_EQ(jonas()->agentID, 1301) << "Jonas starts under an agent of the agents' list";
    assign(999);
    EXPECT_EQ(jonas()->agentID, 1301);
    assign(1302);
    EXPECT_EQ(jonas()->agentID, 1302);
    EXPECT_EQ(jonas()->agentName, "Late Night Regulars");

    ASSERT_TRUE(c.request(PayloadBuilder(Move::c_privateRooms_addChipsToPlayer).i32(1001).i32(2).i32(HOME).i32(JONAS).money(1)));
    // The pointer is checked before it is read. Jonas's 9000 and the 1 just added make 9001,
    // without a list being asked for.
    ASSERT_TRUE(c.members.member(HOME, JONAS));
    EXPECT_DOUBLE_EQ(c.members.member(HOME, JONAS)->amount, 9001);
}
