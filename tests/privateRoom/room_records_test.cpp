/*
 * Checks how private room records, invitations and room replies are decoded. Bytes are laid out
 * field by field with Wire or roomBytes, a WireReader is set on them, and the static parse of a
 * model consumes them; then the fields, the texts derived from them and the position of the reader
 * are asserted. The order of the chained Wire calls is the layout itself, so it has to match the
 * order in which parse reads. Expected labels, dates and dialog messages come from Loc, Utils and
 * LobbyDialogMessage instead of literals, so no wording or date format is fixed here.
 */
#include "privateRoom/RecordWire.h"

#include "Loc.h"
#include "constants/GameConstants.h"
#include "constants/LobbyDialogMessage.h"
#include "events/responses/GenericRoomResponse.h"
#include "events/responses/PrivateRoomResponses.h"
#include "privateRoom/PrivateRoomInviteModel.h"
#include "privateRoom/PrivateRoomModel.h"
#include "util/Utils.h"

#include <gtest/gtest.h>

using namespace felt;
using felt::test::roomBytes;
using felt::test::Wire;

namespace {

// One shape of the room record: type, taxFlag and payouts go into the bytes, while isLeague, label
// and hasTax are what the parsed room must show. The name is used for the failure trace alone.
struct RoomCase {
    const char* name;
    qint32 type;
    qint32 taxFlag;
    qint32 payouts;
    bool isLeague;
    QString label;
    bool hasTax;
};

} // namespace

TEST(PrivateRoomModel, ReadsEveryLayoutOfTheTaxAndPayoutTail)
{
    // The tax flag and the payout count change the length of the record. Flag 2 expects no tax
    // model, so the flag has to equal 1 and not merely differ from zero. Type -1 still has to
    // parse in full; it just ends up with no label.
    const RoomCase cases[] = {
        {"room without tax", GameConstants::ROOM_TYPE____PRIVATE_ROOM, 0, 0, false, Loc("ROOM_TYPE____PRIVATE_ROOM"), false},
        {"league with tax", GameConstants::ROOM_TYPE____LEAGUE, 1, 3, true, Loc("ROOM_TYPE____LEAGUE"), true},
        {"tax flag 2 is no tax", GameConstants::ROOM_TYPE____LEAGUE, 2, 1, true, Loc("ROOM_TYPE____LEAGUE"), false},
        {"type -1 has no label", -1, 0, 2, false, QString(), false},
    };
    for (const RoomCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray body = roomBytes(c.type, 77, QStringLiteral("Friday game"), c.taxFlag, c.payouts);
        WireReader r(body);
        const auto room = PrivateRoomModel::parse(r);
        // Correct values alone would not reveal bytes left over at the tail. In a list, such a
        // remainder would shift the next row.
        EXPECT_TRUE(r.atEnd());
        EXPECT_EQ(room->roomTypeID, c.type);
        EXPECT_EQ(room->roomID, 77);
        EXPECT_EQ(room->roomName, QStringLiteral("Friday game"));
        EXPECT_EQ(room->isLeague, c.isLeague);
        // Qt compares a null and an empty QString as equal, so the -1 case accepts either.
        EXPECT_EQ(room->roomOrLeague, c.label);
        // Gold travels in hundredths; dates do not.
        EXPECT_DOUBLE_EQ(room->gold_createRoom, 25);
        // On the wire this is 150, the hand price below is 5 and the tourney price is 20.
        EXPECT_DOUBLE_EQ(room->gold_joinRoom, 1.5);
        EXPECT_DOUBLE_EQ(room->gold_ringGameHand, 0.05);
        EXPECT_DOUBLE_EQ(room->gold_joinTourney, 0.2);
        // The value is far below 2^53, so the double holds it exactly.
        EXPECT_DOUBLE_EQ(room->dateExpires, 1700000000000.0);
        // Both sides use the same helper and could agree on an empty text, which the check after
        // this one rules out.
        EXPECT_EQ(room->dateExpiresString, Utils::getLocaleDateString(1700000000000.0));
        EXPECT_FALSE(room->dateExpiresString.isEmpty());
        EXPECT_TRUE(room->dateCreatedString.isEmpty());
        EXPECT_TRUE(room->dateEndedString.isEmpty());
        EXPECT_EQ(room->IP_PORT, QStringLiteral("10.0.0.1:9000"));
        EXPECT_EQ(room->seasonID, 4);
        EXPECT_TRUE(room->isRenewSeason);
        // A room without tax has a null pointer, not a model full of zeros, so code that uses the
        // tax must test the pointer first.
        EXPECT_EQ(room->hostTaxModel != nullptr, c.hasTax);
        if (room->hostTaxModel) {
            EXPECT_DOUBLE_EQ(room->hostTaxModel->gold_joinRoom, 1);
            EXPECT_DOUBLE_EQ(room->hostTaxModel->gold_ringGameHand, 0.01);
            EXPECT_DOUBLE_EQ(room->hostTaxModel->gold_joinTourney, 0.02);
        }
        EXPECT_DOUBLE_EQ(room->leaguePot, 1234.56);
        // This has to be an ASSERT: the loop below indexes up to c.payouts and would run past the
        // end of a shorter list.
        ASSERT_EQ(room->leaguePayoutList.size(), c.payouts);
        // With no payouts the body is skipped, so the division by c.payouts cannot meet a zero.
        // With three, each share is 33.33... and the places run 1, 2, 3 in list order.
        for (qint32 p = 0; p < c.payouts; ++p) {
            EXPECT_EQ(room->leaguePayoutList[p]->placement, p + 1);
            // Percentages are not scaled.
            EXPECT_DOUBLE_EQ(room->leaguePayoutList[p]->percentage, 100.0 / c.payouts);
        }
        EXPECT_TRUE(room->isHostPayGoldForPlayers);
    }
}

TEST(PrivateRoomModel, NeverReadHoldsTheQuietDefaults)
{
    // No parse runs here, so these values must come from the construction of the model itself.
    const PrivateRoomModel room;
    EXPECT_FALSE(room.isLeague);
    EXPECT_FALSE(room.isRenewSeason);
    EXPECT_EQ(room.dateEnded, 0);
    EXPECT_EQ(room.leaguePot, 0);
    EXPECT_FALSE(room.isHostPayGoldForPlayers);
    EXPECT_TRUE(room.leaguePayoutList.isEmpty());
    EXPECT_EQ(room.hostTaxModel, nullptr);
}

TEST(PrivateRoomRows, RoleLabelAndFinishedRowForwardsToItsRoom)
{
    // Role 9 matches no label: the row is still read and keeps 9 as its roleID, but its text stays
    // empty.
    const struct {
        qint32 role;
        QString label;
    } roles[] = {
        {GameConstants::ROOM_ROLE_HOST, Loc("ROOM_ROLE_HOST")},
        {GameConstants::ROOM_ROLE_PLAYER, Loc("ROOM_ROLE_PLAYER")},
        {GameConstants::ROOM_ROLE_SUB_HOST, Loc("ROOM_ROLE_SUB_HOST")},
        {9, QString()},
    };
    for (const auto& c : roles) {
        // The role comes after the complete room record, so it lands right only if the nested room
        // parse stops exactly at its own end.
        const QByteArray body = Wire().raw(roomBytes(3, 5, QStringLiteral("L"))).i(c.role);
        WireReader r(body);
        const auto row = PrivateRoomWithIsHost::parse(r);
        EXPECT_TRUE(r.atEnd());
        EXPECT_EQ(row->roleID, c.role);
        EXPECT_EQ(row->hostOrPlayer, c.label);
    }

    // The finished row also has an int behind the room. Its value is not asserted, but atEnd shows
    // that it was consumed.
    const QByteArray body = Wire().raw(roomBytes(3, 5, QStringLiteral("Old league"))).i(1);
    WireReader r(body);
    const auto finished = PrivateRoomFinishedListModel::parse(r);
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(finished->roomID(), 5);
    EXPECT_EQ(finished->roomName(), QStringLiteral("Old league"));
    EXPECT_TRUE(finished->isLeague());
    // No copies: a change to the room shows through the row.
    finished->room->dateEnded = 1600000000000.0;
    finished->room->roomName = QStringLiteral("Renamed");
    EXPECT_EQ(finished->dateEnded(), 1600000000000.0);
    EXPECT_EQ(finished->roomName(), QStringLiteral("Renamed"));
}

TEST(PrivateRoomRows, ListRepliesForRoomsAndLeaguesTogetherKeepTypeMinusOne)
{
    // The decoder fills the carrier; its rows are rooms of both kinds.
    const QByteArray rows = Wire()
                                .i(3)
                                .raw(roomBytes(2, 1, QStringLiteral("R")))
                                .i(0)
                                .raw(roomBytes(3, 2, QStringLiteral("L"), 1, 2))
                                .i(1)
                                .raw(roomBytes(2, 3, QStringLiteral("R2")))
                                .i(2);
    WireReader r(rows);
    PrivateRooms_GetList_Response reply;
    // Set by hand, because the bytes hold just the count and the rows. A mixed list has no single
    // type, so the kind of a row must be taken from its room.
    reply.roomTypeID = -1;
    // readList takes the leading count and then calls the parser for the rows. The lambda works on
    // the reader it is handed, not on the outer r, which it does not capture.
    reply.rooms = r.readList(PrivateRoomWithIsHost::MIN_WIRE_BYTES,
                             [](WireReader& r) { return PrivateRoomWithIsHost::parse(r); });
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(reply.roomTypeID, -1);
    ASSERT_EQ(reply.rooms.size(), 3);
    EXPECT_FALSE(reply.rooms[0]->room->isLeague);
    EXPECT_TRUE(reply.rooms[1]->room->isLeague);
    EXPECT_EQ(reply.rooms[1]->room->leaguePayoutList.size(), 2);
    // The middle row is longer than its neighbours, with a tax block and two payouts, so the id 3
    // arrives here only if that row was read to its exact end.
    EXPECT_EQ(reply.rooms[2]->room->roomID, 3);

    // A count of 0 is the whole payload: the result is an empty list, and the count itself must
    // still be consumed.
    WireReader empty(Wire().i(0));
    EXPECT_TRUE(empty.readList(PrivateRoomFinishedListModel::MIN_WIRE_BYTES, [](WireReader& r) {
                         return PrivateRoomFinishedListModel::parse(r);
                     }).isEmpty());
    EXPECT_TRUE(empty.atEnd());
}

TEST(PrivateRoomInvites, InvitationDatesStayEmptyForZeroButThePreviouslyInvitedDateDoesNot)
{
    // After the ints come four dates, with sent first and accepted last; the two zeros between
    // them are opened and deleted. The sender's nickname precedes the receiver's.
    const QByteArray invite = Wire()
                                  .i(11)
                                  .i(5)
                                  .i(100)
                                  .i(200)
                                  .d(1700000000000.0)
                                  .d(0)
                                  .d(0)
                                  .d(1700000100000.0)
                                  .s(QStringLiteral("host"))
                                  .s(QStringLiteral("guest"));
    const QByteArray body = Wire().raw(invite).raw(roomBytes(2, 5, QStringLiteral("Room")));
    WireReader r(body);
    const auto pair = PrivateRoomInviteWRoomModel::parse(r);
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(pair->inviteModel->id, 11);
    EXPECT_EQ(pair->inviteModel->senderNickname, QStringLiteral("host"));
    EXPECT_EQ(pair->inviteModel->receiverNickname, QStringLiteral("guest"));
    EXPECT_FALSE(pair->inviteModel->dateSentString.isEmpty());
    // A zero date means that the event has not happened, so it must not turn into a text for the
    // start of the epoch.
    EXPECT_TRUE(pair->inviteModel->dateOpenedString.isEmpty());
    EXPECT_TRUE(pair->inviteModel->dateDeletedString.isEmpty());
    EXPECT_EQ(pair->inviteModel->dateAcceptedString, Utils::getLocaleDateString(1700000100000.0));
    EXPECT_EQ(pair->privateRoomModel->roomName, QStringLiteral("Room"));

    const QByteArray prev = Wire()
                                .i(9)
                                .s(QStringLiteral("ann"))
                                .s(QString())
                                .d(0)
                                .s(QStringLiteral("CODE9"))
                                .i(5)
                                .s(QStringLiteral("Room"));
    WireReader p(prev);
    const auto player = PrivateRoomPreviouslyInvitedPlayerModel::parse(p);
    EXPECT_TRUE(p.atEnd());
    EXPECT_EQ(player->inviteCode, QStringLiteral("CODE9"));
    EXPECT_EQ(player->roomName, QStringLiteral("Room"));
    // Here zero is formatted like another date. Sharing the zero rule of the invitation model
    // would empty this text and break the check.
    EXPECT_FALSE(player->dateSentString.isEmpty());
    EXPECT_EQ(player->dateSentString, Utils::getSmallerDateString(0));

    const QByteArray info = Wire()
                                .i(9)
                                .s(QStringLiteral("ann"))
                                .s(QStringLiteral("a@b.c"))
                                .s(QStringLiteral("Ann"))
                                .s(QStringLiteral("Lee"))
                                .s(QStringLiteral("av1"));
    WireReader q(info);
    const auto owner = PlayerInfoModel::parse(q);
    EXPECT_TRUE(q.atEnd());
    EXPECT_EQ(owner->nickname, QStringLiteral("ann"));
    // The avatar is the last field, so the strings between it and the nickname must be read even
    // though their values are not compared.
    EXPECT_EQ(owner->avatar, QStringLiteral("av1"));
}

TEST(GenericRoomResponse, FamilyReadsHeadThenItsOwnFields)
{
    {
        // The head is the room type followed by the room id; the replies below put their own
        // fields after these two.
        WireReader r(Wire().i(3).i(42));
        const auto bare = GenericRoomResponse::parse(r);
        EXPECT_TRUE(r.atEnd());
        EXPECT_EQ(bare->roomTypeID, 3);
        EXPECT_EQ(bare->roomID, 42);
    }
    // An approval that succeeded still carries the text of its dialog code.
    const struct {
        qint32 success;
        qint32 code;
    } approvals[] = {{1, LobbyDialogMessage::pr____notHost}, {0, 12}, {2, 500}};
    for (const auto& c : approvals) {
        WireReader r(Wire().i(2).i(42).i(8).i(c.success).i(c.code));
        const auto a = PRIVATE_ROOM__INVITE_FROM_SEARCH____HOST_APPROVE_Response::parse(r);
        EXPECT_TRUE(r.atEnd());
        EXPECT_EQ(a->roomID, 42);
        EXPECT_EQ(a->inviteID, 8);
        // Success is exactly 1. The third case sends 2, which is nonzero and still counts as a
        // failure.
        EXPECT_EQ(a->isSuccess, c.success == 1);
        EXPECT_EQ(a->errorLobbyDialogMessageID, c.code);
        EXPECT_EQ(a->responseMessage, LobbyDialogMessage::getMessage(c.code));
        // The text is filled in on success too, so callers must go by isSuccess and not by whether
        // a message is present.
        EXPECT_FALSE(a->responseMessage.isEmpty());
    }

    // The id also shapes the player id and the nickname: id 2 gives 302 and "p2", so rows that
    // were swapped or read twice would show.
    const auto request = [](qint32 id) {
        return Wire().i(id).i(2).i(42).i(300 + id).d(1700000000000.0).d(0).d(0).d(0).s(QStringLiteral("p%1").arg(id));
    };
    WireReader list(Wire().i(2).i(42).i(2).raw(request(1)).raw(request(2)));
    const auto requests = PRIVATE_ROOM__INVITE_FROM_SEARCH____HOST_VIEW_LIST_Response::parse(list);
    EXPECT_TRUE(list.atEnd());
    ASSERT_EQ(requests->list.size(), 2);
    EXPECT_EQ(requests->list[1]->id, 2);
    EXPECT_EQ(requests->list[1]->playerID, 302);
    EXPECT_EQ(requests->list[1]->nickname, QStringLiteral("p2"));

    // A negative count is read as an empty list, and nothing beyond the count is consumed.
    WireReader none(Wire().i(2).i(42).i(-3));
    EXPECT_TRUE(PRIVATE_ROOM__INVITE_FROM_SEARCH____HOST_VIEW_LIST_Response::parse(none)->list.isEmpty());
    EXPECT_TRUE(none.atEnd());

    WireReader count(Wire().i(3).i(42).i(5));
    const auto unanswered = PRIVATE_ROOM__INVITE_FROM_SEARCH____NUM_UNANSWERED_Response::parse(count);
    EXPECT_TRUE(count.atEnd());
    EXPECT_EQ(unanswered->numUnanswered, 5);
}
