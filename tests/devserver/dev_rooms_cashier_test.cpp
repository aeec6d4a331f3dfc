// The dev rooms' cashier: what scripts/run shows is real data that the client's own
// decoder reads, a cash-out is settled once, an approved join request makes a
// member, and a refused gold account ends the screen's loading look.
#include "support/DevRoomsCashier.h"
#include "support/DevRoomsEndedCashier.h"

#include "constants/GameConstants.h"
#include "constants/Move.h"
#include "events/responses/GenericRoomResponse.h"
#include "events/responses/PrivateRoomMemberResponses.h"
#include "wire/WireReader.h"
#include "network/Worker.h"
#include "privateRoom/PRCashoutHistoryModel.h"

#include <gtest/gtest.h>

using namespace felt;
using namespace felt::test;

namespace {

// Two rooms of the same account: host requests go to 1001, which the cashier is built with, and
// the member's own cash-out goes to 1002.
constexpr qint32 HOSTED = 1001, JOINED = 1002;

// The store of members gets a sender that drops everything, so sent holds the cashier's replies
// alone and the tests can count and index them. Fields are initialised in the order they are
// declared: account and members have to stand before cashier, which is built from both. The
// cashier's sender holds this, so a Capture has to stay where it was made.
struct Capture {
    QList<QByteArray> sent;
    DevAccount account { "dev", "pw", "Dev", 7 };
    DevRoomsMembers members { 1, account, [](int, const QByteArray&) {} };
    DevRoomsCashier cashier { HOSTED, members, account, [this](int, const QByteArray& p) { sent.append(p); } };

    // A message the cashier doesn't take fails here. ASSERT_TRUE leaves only this helper, though,
    // so the calling test runs on after the failure.
    void request(const PayloadBuilder& p)
    {
        ScriptedGameServer::Frame f;
        f.payload = p.payload();
        ASSERT_TRUE(cashier.handle(0, f));
    }
    qint32 idOf(int i) const { return WireReader(sent.at(i)).readInt(); }
    // A reply's body, inflated where the message is compressed.
    QByteArray body(int i) const
    {
        const QByteArray p = sent.at(i);
        // The id stays readable in front of a compressed message, which is why idOf can look at
        // the raw bytes. Either way the result starts after the id: uncompress gets the whole
        // message, while a plain one loses the four bytes of its id.
        return Move::isCompressed(idOf(i)) ? Worker::uncompress(p) : p.mid(4);
    }
    // Asks for the hosted room's history afresh, so each call shows the state after the requests
    // before it. The atEnd check catches a row whose written fields differ in length from what the
    // client's parser reads. The checks are EXPECT because ASSERT can't be used in a function that
    // returns a value.
    QList<std::shared_ptr<PRCashoutHistoryModel>> hostList()
    {
        request(PayloadBuilder(Move::c_privateRooms_cashout_history_host).i32(7).i32(HOSTED));
        EXPECT_EQ(idOf(int(sent.size()) - 1), Move::s_privateRooms_cashout_history_host);
        WireReader r(body(int(sent.size()) - 1));
        EXPECT_EQ(r.readInt(), HOSTED);
        QList<std::shared_ptr<PRCashoutHistoryModel>> out;
        const qint32 n = r.readInt();
        for (int i = 0; i < n; ++i)
            out.append(PRCashoutHistoryModel::parse(r));
        EXPECT_TRUE(r.atEnd());
        return out;
    }
};

int pending(const QList<std::shared_ptr<PRCashoutHistoryModel>>& list)
{
    return int(std::count_if(list.begin(), list.end(), [](const auto& m) { return m->isPending; }));
}

} // namespace

TEST(DevRoomsCashier, CashoutsAreAskedForAndSettledOnce)
{
    Capture c;
    auto list = c.hostList();
    ASSERT_EQ(pending(list), 2);
    // The check for two pending rows above makes sure that an id is found, so -1 never goes into
    // the requests below.
    const qint32 first = [&] {
        for (const auto& m : list)
            if (m->isPending)
                return m->id;
        return -1;
    }();
    // The last number is the decision: 1 approves, 0 denies. The second request denies what the
    // first has just approved; it must still be handled, but change nothing.
    c.request(PayloadBuilder(Move::c_privateRooms_cashout_approve_deny).i32(7).i32(HOSTED).i32(first).i32(1));
    c.request(PayloadBuilder(Move::c_privateRooms_cashout_approve_deny).i32(7).i32(HOSTED).i32(first).i32(0));
    list = c.hostList();
    // Two were pending and one was settled, which leaves one; the late denial neither reopens the
    // row nor touches the other.
    EXPECT_EQ(pending(list), 1);
    for (const auto& m : list) {
        if (m->id == first) {
            EXPECT_TRUE(m->isApproved);
        }
    }

    // The member's side: 1200 may go, not more; what went becomes a pending request.
    c.request(PayloadBuilder(Move::c_privateRooms_cashout).i32(7).i32(JOINED).f64(120001));
    {
        // The request's amount is in hundredths, so 120001 is 1200.01, one hundredth over the
        // limit. The two amounts have to be read to get to the flag behind them.
        WireReader r(c.body(int(c.sent.size()) - 1));
        EXPECT_EQ(r.readInt(), JOINED);
        r.readMoney();
        r.readMoney();
        EXPECT_FALSE(r.readBool());
    }
    c.request(PayloadBuilder(Move::c_privateRooms_cashout).i32(7).i32(JOINED).f64(120000));
    {
        WireReader r(c.body(int(c.sent.size()) - 1));
        r.readInt();
        // The refused request took nothing: the whole 1200 could still go, and the first amount,
        // what is left, is now 0.
        EXPECT_DOUBLE_EQ(r.readMoney(), 0);
        r.readMoney();
        EXPECT_TRUE(r.readBool());
    }
}

// The first three replies are read by fixed index, 0 to 2, which relies on one reply for each
// request. Another request put in between would shift them.
TEST(DevRoomsCashier, JoinRequestsFoundMembersAndGoldAccounts)
{
    Capture c;
    c.request(PayloadBuilder(Move::c_privateroom_searchInvite_host_viewList).i32(7).i32(2).i32(HOSTED));
    WireReader in(c.body(0));
    const auto list = PRIVATE_ROOM__INVITE_FROM_SEARCH____HOST_VIEW_LIST_Response::parse(in);
    ASSERT_EQ(list->list.size(), 2);
    // The join request's own id is what approval takes; the player's id is a separate field, used
    // further down to compare the found member.
    const qint32 lenaID = list->list[0]->id;
    c.request(PayloadBuilder(Move::c_privateroom_searchInvite_host_approve).i32(7).i32(2).i32(HOSTED).i32(lenaID));
    {
        WireReader r(c.body(1));
        const auto a = PRIVATE_ROOM__INVITE_FROM_SEARCH____HOST_APPROVE_Response::parse(r);
        EXPECT_TRUE(a->isSuccess);
    }
    // The approved player is a member the finder finds.
    c.request(PayloadBuilder(Move::c_privateRooms_findPlayer).i32(7).i32(2).i32(HOSTED).i32(0).str(list->list[0]->nickname));
    {
        WireReader r(c.body(2));
        const auto f = PrivateRooms_FindPlayer_Response::parse(r);
        ASSERT_EQ(f->list.size(), 1);
        EXPECT_EQ(f->list[0]->playerID, list->list[0]->playerID);
    }
    // An account for someone who is no member is refused: a dialog, then the notice.
    const int before = int(c.sent.size());
    c.request(PayloadBuilder(Move::c_privateRooms_host_pay_for_player_add).i32(7).i32(2).i32(HOSTED).str("Nobody"));
    // Counting from before shows that exactly two messages went out, and the ids below fix their
    // order.
    ASSERT_EQ(c.sent.size(), before + 2);
    EXPECT_EQ(c.idOf(before), Move::s_lobbyDialogMessageID);
    EXPECT_EQ(c.idOf(before + 1), Move::s_privateRooms_genericHelper_returnFromLoadingState);
    // The blanks round the name must not keep it from matching a member.
    c.request(PayloadBuilder(Move::c_privateRooms_host_pay_for_player_add).i32(7).i32(2).i32(HOSTED).str(" priya "));
    EXPECT_EQ(c.idOf(int(c.sent.size()) - 1), Move::s_privateRooms_host_pay_for_player_add);
    WireReader r(c.body(int(c.sent.size()) - 1));
    EXPECT_EQ(r.readInt(), HOSTED);
    // The count includes the account just added, so the room had one before.
    EXPECT_EQ(r.readInt(), 2);

    // A league he hosts has accounts of its own; a room he only plays in is not his to pay in.
    constexpr qint32 LEAGUE = 1003;
    c.members.addMadeUpRoom(GameConstants::ROOM_TYPE____LEAGUE, LEAGUE, GameConstants::ROOM_ROLE_HOST, 3000);
    // The query and the add are answered in the same form, room and then number of accounts, so
    // one helper reads both. It looks at the last reply and has to be called right after its
    // request.
    const auto accounts = [&](qint32 message) {
        EXPECT_EQ(c.idOf(int(c.sent.size()) - 1), message);
        WireReader a(c.body(int(c.sent.size()) - 1));
        EXPECT_EQ(a.readInt(), LEAGUE);
        return a.readInt();
    };
    c.request(PayloadBuilder(Move::c_privateRooms_host_pay_for_player_query).i32(7).i32(3).i32(LEAGUE));
    EXPECT_EQ(accounts(Move::s_privateRooms_host_pay_for_player_query), 0);
    const QString member = c.members.membersOf(LEAGUE)->at(1).nickname;
    c.request(PayloadBuilder(Move::c_privateRooms_host_pay_for_player_add).i32(7).i32(3).i32(LEAGUE).str(member));
    EXPECT_EQ(accounts(Move::s_privateRooms_host_pay_for_player_add), 1);
    c.members.addMadeUpRoom(GameConstants::ROOM_TYPE____LEAGUE, LEAGUE + 1, GameConstants::ROOM_ROLE_PLAYER, 0);
    // Built by hand because request() insists that the cashier takes the message, and here it must
    // turn it down.
    ScriptedGameServer::Frame f;
    f.payload = PayloadBuilder(Move::c_privateRooms_host_pay_for_player_query).i32(7).i32(3).i32(LEAGUE + 1).payload();
    EXPECT_FALSE(c.cashier.handle(0, f));
}

// The ended rooms' cashier: the chips left there may be asked for, not more; a
// member's history is his own, the hosted room's lists its members' too; other
// rooms are not its to answer.
TEST(DevRoomsEndedCashier, ChipsLeftAreAskedForAndListed)
{
    constexpr qint32 HOSTED_ENDED = 1009, PLAYED_ENDED = 1008;
    QList<QByteArray> sent;
    DevRoomsEndedCashier cashier(7, QStringLiteral("Dev"), [&](int, const QByteArray& p) { sent.append(p); });
    cashier.addRoom(HOSTED_ENDED, 1234.5, true);
    cashier.addRoom(PLAYED_ENDED, 320, false);
    // The id is taken off first: answer expects it as an argument and the reader standing just
    // behind it.
    const auto ask = [&](const PayloadBuilder& p) {
        WireReader in(p.payload());
        const qint32 id = in.readInt();
        return cashier.answer(0, id, in);
    };
    const auto body = [&] {
        const QByteArray p = sent.last();
        const qint32 id = WireReader(p).readInt();
        return Move::isCompressed(id) ? Worker::uncompress(p) : p.mid(4);
    };
    const auto history = [&](qint32 message, qint32 roomID) {
        EXPECT_TRUE(ask(PayloadBuilder(message).i32(7).i32(roomID)));
        WireReader r(body());
        EXPECT_EQ(r.readInt(), roomID);
        QList<std::shared_ptr<PRCashoutHistoryModel>> out;
        for (qint32 i = 0, n = r.readInt(); i < n; ++i)
            out.append(PRCashoutHistoryModel::parse(r));
        EXPECT_TRUE(r.atEnd());
        return out;
    };

    // Room 1002 was never added here, so the message is declined and nothing may be sent for it.
    EXPECT_FALSE(ask(PayloadBuilder(Move::c_privateRooms_cashout_query).i32(7).i32(1002)));
    EXPECT_TRUE(sent.isEmpty());
    ASSERT_TRUE(ask(PayloadBuilder(Move::c_privateRooms_cashout_query).i32(7).i32(PLAYED_ENDED)));
    {
        WireReader r(body());
        EXPECT_EQ(r.readInt(), PLAYED_ENDED);
        EXPECT_DOUBLE_EQ(r.readMoney(), 320);
    }
    // The order matters, as each step works on what the last one left: 320.01 of 320 is refused,
    // 320.00 goes and leaves 0, and then even 0.01 is too much.
    for (const auto& [hundredths, ok] : { std::pair { 32001.0, false }, std::pair { 32000.0, true }, std::pair { 1.0, false } }) {
        ASSERT_TRUE(ask(PayloadBuilder(Move::c_privateRooms_cashout).i32(7).i32(PLAYED_ENDED).f64(hundredths)));
        WireReader r(body());
        r.readInt();
        r.readMoney();
        r.readMoney();
        EXPECT_EQ(r.readBool(), ok) << hundredths;
    }
    const auto mine = history(Move::c_privateRooms_cashout_history, PLAYED_ENDED);
    // One row was there from the start and the accepted 320 added another; the two refused
    // requests left none.
    ASSERT_EQ(mine.size(), 2);
    EXPECT_TRUE(mine[0]->isPending) << "the newest first";
    EXPECT_DOUBLE_EQ(mine[0]->amount, 320);
    // No request was made in this room, so only the row it started with is his.
    EXPECT_EQ(history(Move::c_privateRooms_cashout_history, HOSTED_ENDED).size(), 1);
    // The same room through the host's message: his own row and two of its members.
    EXPECT_EQ(history(Move::c_privateRooms_cashout_history_host, HOSTED_ENDED).size(), 3);
}
