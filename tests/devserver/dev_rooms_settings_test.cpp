// The dev rooms' settings popups, a league's seasons and renewal, and the one
// store of members behind every room screen, read back through the client's
// own decoder.
#include "DecodeReply.h"
#include "DevRoomsCapture.h"

#include "constants/GameConstants.h"
#include "constants/LobbyDialogMessage.h"
#include "events/responses/LeagueResponses.h"
#include "events/responses/PrivateRoomMemberResponses.h"
#include "events/responses/PrivateRoomReportingResponses.h"
#include "events/responses/PrivateRoomResponses.h"
#include "models/LobbyRingGameTableModel.h"
#include "privateRoom/PlayerFundsTransferModel.h"
#include "privateRoom/PlayerStatsModel.h"
#include "privateRoom/PrivateRoomHostPayForPlayerGold.h"
#include "privateRoom/PrivateRoomInviteModel.h"
#include "privateRoom/PrivateRoomModel.h"
#include "privateRoom/PrivateRoomTemplate.h"

using namespace felt;
using namespace felt::test;
using LED = LobbyEventDispatcher;

namespace {

constexpr qint32 ME = 1001, HOME = 1001, FRIENDS = 1002, LEAGUE = 1004, LAST_SEASON = 1007;
const double WEEK = 7 * 24 * 3600e3;

struct Rooms : DevRoomsCapture {
    template <class R>
    std::shared_ptr<R> ask(const PayloadBuilder& p, const QString& event)
    {
        request(p);
        return decodeReply<R>(sent.last(), event);
    }
    std::shared_ptr<PRIVATE_ROOM_VIEW_LOBBY_Response> lobby(qint32 type, qint32 roomID)
    {
        return ask<PRIVATE_ROOM_VIEW_LOBBY_Response>(PayloadBuilder(Move::c_privateRooms_view2).i32(ME).i32(type).i32(roomID),
            LED::PRIVATE_ROOM_VIEW_LOBBY);
    }
    qint32 lastDialog() const
    {
        WireReader r(sent.last());
        return r.readInt() == Move::s_lobbyDialogMessageID ? r.readInt() : -1;
    }
};

} // namespace

// Extend, search listing and host-pays: each popup's query is answered for its
// room, and its command changes what the server keeps (and spends the gold).
TEST(DevRoomsSettings, TheHostsPopupsAreAnsweredAndTheirCommandsKept)
{
    Rooms c;
    const auto offer = c.ask<PRIVATE_ROOM_EXTEND_ROOM_QUERY_Response>(
        PayloadBuilder(Move::c_privateRooms_extendRoom_query).i32(ME).i32(2).i32(HOME), LED::PRIVATE_ROOM_EXTEND_ROOM_QUERY);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->roomID, HOME);
    EXPECT_DOUBLE_EQ(offer->extendTimeMS, WEEK);
    EXPECT_DOUBLE_EQ(offer->gold, 10);
    const double expires = c.lobby(2, HOME)->room->dateExpires;
    // With 25 gold left, two weeks are bought; the third is short of gold.
    c.wallets.of(ME).gold = 25;
    for (int week = 1; week <= 2; ++week) {
        c.request(PayloadBuilder(Move::c_privateRoom_extend).i32(ME).i32(2).i32(HOME));
        ASSERT_EQ(c.lastId(), Move::s_privateRoom_extended);
        WireReader r = c.last();
        EXPECT_EQ(r.readInt(), HOME);
        EXPECT_DOUBLE_EQ(r.readDouble(), expires + week * WEEK);
        EXPECT_DOUBLE_EQ(r.readDouble(), WEEK);
    }
    const auto short_ = c.ask<GoldInsufficient_ExtendPrivateRoom_Response>(
        PayloadBuilder(Move::c_privateRoom_extend).i32(ME).i32(2).i32(HOME), LED::INSUFFICIENT_EXTEND_PRIVATE_ROOM);
    ASSERT_TRUE(short_);
    EXPECT_DOUBLE_EQ(short_->gold, 10);
    EXPECT_DOUBLE_EQ(short_->hisAvailableGold, 5);
    const auto home = c.lobby(2, HOME);
    EXPECT_DOUBLE_EQ(home->room->dateExpires, expires + 2 * WEEK);
    EXPECT_DOUBLE_EQ(home->goldAvailable, 5);

    // Listed in the search until the host says no: his nickname then finds his league only.
    const auto listed = [&] {
        return c.ask<PRIVATE_ROOM_HOST_IS_SEARCH_VIEW_Response>(
            PayloadBuilder(Move::c_privateroom_isSearch_view).i32(ME).i32(2).i32(HOME), LED::PRIVATE_ROOM_HOST_IS_SEARCH_VIEW);
    };
    const auto found = [&] {
        return c.ask<PRIVATE_ROOM_IS_SEARCH_GET_LIST_Response>(PayloadBuilder(Move::c_privateroom_isSearch_getList).i32(ME).str("Dev"),
            LED::PRIVATE_ROOM_IS_SEARCH_GET_LIST)->list.size();
    };
    ASSERT_TRUE(listed() && listed()->isSearch);
    EXPECT_EQ(found(), 2);
    const int replies = int(c.sent.size());
    c.request(PayloadBuilder(Move::c_privateroom_isSearch_update).i32(ME).i32(2).i32(HOME).i32(0));
    EXPECT_EQ(c.sent.size(), replies) << "no reply";
    EXPECT_FALSE(listed()->isSearch);
    EXPECT_EQ(found(), 1);

    const auto pays = [&] {
        return c.ask<PrivateRoom_isHostPayGoldForPlayers_ViewResponseModel>(
            PayloadBuilder(Move::c_privateRoom_isHostPayGoldForPlayers_view).i32(ME).i32(2).i32(HOME),
            LED::PRIVATE_ROOM_IS_HOST_PAY_GOLD_FOR_PLAYERS_VIEW);
    };
    ASSERT_TRUE(pays());
    EXPECT_FALSE(pays()->isHostPayGoldForPlayers);
    c.request(PayloadBuilder(Move::c_privateRoom_isHostPayGoldForPlayers_update).i32(ME).i32(2).i32(HOME).i32(1));
    EXPECT_TRUE(pays()->isHostPayGoldForPlayers);
    EXPECT_TRUE(c.lobby(2, HOME)->room->isHostPayGoldForPlayers);

    // Anyone but its host (here a sub-host) changes none of its settings.
    c.request(PayloadBuilder(Move::c_privateroom_isSearch_update).i32(ME).i32(2).i32(FRIENDS).i32(0));
    EXPECT_TRUE(c.ask<PRIVATE_ROOM_HOST_IS_SEARCH_VIEW_Response>(
        PayloadBuilder(Move::c_privateroom_isSearch_view).i32(ME).i32(2).i32(FRIENDS), LED::PRIVATE_ROOM_HOST_IS_SEARCH_VIEW)
                    ->isSearch);
}

// The hosted league lists its running season first and its last one, which
// opens as an ended room; renewing spends the league's price once. The
// account's gold pays for a new league and then the renewal; short of gold, a
// renewal is refused in words that say it was the renewal.
TEST(DevRoomsSettings, ALeaguesSeasonsAndItsRenewal)
{
    Rooms c;
    const auto seasons = c.ask<LEAGUES_GET_LEAGUES_FOR_SEASON_response>(
        PayloadBuilder(Move::c_leagues_getLeaguesForSeason).i32(ME).i32(LEAGUE), LED::LEAGUES_GET_LEAGUES_FOR_SEASON);
    ASSERT_TRUE(seasons);
    EXPECT_EQ(seasons->roomID, LEAGUE);
    ASSERT_EQ(seasons->list.size(), 2);
    EXPECT_EQ(seasons->list[0]->roomID, LEAGUE);
    EXPECT_EQ(seasons->list[0]->dateEnded, 0) << "running";
    EXPECT_EQ(seasons->list[1]->roomID, LAST_SEASON);
    EXPECT_GT(seasons->list[1]->dateEnded, 0);
    c.request(PayloadBuilder(Move::c_privateRooms_view2).i32(ME).i32(3).i32(LAST_SEASON));
    EXPECT_EQ(c.lastId(), Move::s_privateRoom_viewFinished);

    // A league of a week (10 gold), then the renewal (20): 100 gold cover both.
    c.request(PayloadBuilder(Move::c_privateRooms_createNewRoom).i32(ME).i32(3).str("Dev's Second League").f64(0).i32(1).i32(0)
                  .boolean(false));
    WireReader created = c.last();
    ASSERT_EQ(c.lastId(), Move::s_privateRooms_createNewRoom_response);
    ASSERT_TRUE(created.readBool());
    const qint32 second = created.readInt();
    EXPECT_DOUBLE_EQ(c.wallets.of(ME).gold, 90);
    EXPECT_FALSE(c.lobby(3, LEAGUE)->room->isRenewSeason);
    c.request(PayloadBuilder(Move::c_leagues_renewPayFor).i32(ME).i32(LEAGUE));
    EXPECT_EQ(c.lastDialog(), LobbyDialogMessage::renewLeague____leagueRenewed);
    EXPECT_EQ(c.sent[c.sent.size() - 2], PayloadBuilder(Move::s_leagues_renewPayFor_success).i32(LEAGUE).payload());
    EXPECT_DOUBLE_EQ(c.wallets.of(ME).gold, 70);
    EXPECT_TRUE(c.lobby(3, LEAGUE)->room->isRenewSeason);
    c.request(PayloadBuilder(Move::c_leagues_renewPayFor).i32(ME).i32(LEAGUE));
    EXPECT_EQ(c.lastDialog(), LobbyDialogMessage::renewLeague____wasAlreadyGoingToRenew);
    c.request(PayloadBuilder(Move::c_leagues_renewPayFor).i32(ME).i32(HOME));
    EXPECT_EQ(c.lastDialog(), LobbyDialogMessage::renewLeague____onlyLeaguesCanBeRenewed);
    EXPECT_DOUBLE_EQ(c.wallets.of(ME).gold, 70);
    // The new league's renewal costs its week's 10 gold, and 5 are left.
    c.wallets.of(ME).gold = 5;
    c.request(PayloadBuilder(Move::c_leagues_renewPayFor).i32(ME).i32(second));
    ASSERT_EQ(c.lastId(), Move::s_lobbyDialog);
    EXPECT_EQ(c.last().readString(), "Renewing Dev's Second League for another season costs 10 gold; the account holds 5 gold.");
    EXPECT_DOUBLE_EQ(c.wallets.of(ME).gold, 5);
    EXPECT_FALSE(c.lobby(3, second)->room->isRenewSeason);

    c.request(PayloadBuilder(Move::c_pushNotifications_tag_hasCreatedPRLeague).i32(ME));
    EXPECT_EQ(c.sent.last(), PayloadBuilder(Move::s_pushNotifications_tag_hasCreatedPRLeague).boolean(true).payload());
}

// Members, the chips screens, the member statistics and each member's cashier
// history tell the same story, also after a cash-out is settled and after a
// member's own cash-out request.
TEST(DevRoomsSettings, EveryRoomScreenReadsTheSameMembersAndChips)
{
    Rooms c;
    const auto check = [&](qint32 roomID) {
        SCOPED_TRACE(roomID);
        c.request(PayloadBuilder(Move::c_privateRoom_viewPlayersAsHostWithAgent).i32(ME).i32(2).i32(roomID));
        WireReader in = c.last();
        const auto members = PrivateRoom_ViewPlayerAsHostWithAgent_Response::parse(in)->list;
        const auto stats = c.ask<PRIVATE_ROOM_REPORTING____PLAYER_STATS_response>(
            PayloadBuilder(Move::c_privateRooms_reporting_playersStats).i32(ME).i32(2).i32(roomID),
            LED::PRIVATE_ROOM_REPORTING____PLAYER_STATS);
        ASSERT_TRUE(stats);
        ASSERT_EQ(stats->list.size(), members.size());
        for (int i = 0; i < members.size(); ++i) {
            const auto& m = members[i];
            const auto& s = stats->list[i];
            SCOPED_TRACE(m->nickname.toStdString());
            EXPECT_EQ(s->playerID, m->playerID);
            EXPECT_DOUBLE_EQ(s->chipsAvailable, m->amount);
            EXPECT_DOUBLE_EQ(s->chipAdded, m->totalAdded);
            const auto history = c.ask<PRIVATE_ROOM_REPORTING____PLAYER_CASHIER_HISTORY_response>(
                PayloadBuilder(Move::c_privateRooms_reporting_playerCashierHistory2).i32(ME).i32(2).i32(roomID).i32(m->playerID),
                LED::PRIVATE_ROOM_REPORTING____PLAYER_CASHIER_HISTORY);
            ASSERT_TRUE(history);
            double added = 0, cashedOut = 0;
            for (const auto& t : history->list) {
                EXPECT_EQ(t->playerID, m->playerID);
                // The record shows what left the member as negative.
                if (t->type == GameConstants::HostToPlayerTransferType_ADD)
                    added += t->amount;
                else if (t->type == GameConstants::HostToPlayerTransferType_CASHOUT_APPROVED)
                    cashedOut -= t->amount;
            }
            EXPECT_DOUBLE_EQ(added, m->totalAdded);
            EXPECT_DOUBLE_EQ(cashedOut, s->chipsWithdrawn);
        }
    };
    ASSERT_NO_FATAL_FAILURE(check(HOME));
    // Marta as the lists show her.
    c.request(PayloadBuilder(Move::c_privateRoom_viewPlayerChips2).i32(ME).i32(2).i32(HOME));
    {
        WireReader in = c.last();
        in.readInt();
        in.readInt();
        const auto chips = in.readList(PrivateRoomPlayerChipsRowHead::MIN_WIRE_BYTES,
            [](WireReader& w) { return PrivateRoomViewPlayerChipsModel::parse(w); });
        ASSERT_GE(chips.size(), 2);
        EXPECT_EQ(chips[1]->nickname, "Marta");
        EXPECT_DOUBLE_EQ(chips[1]->amount, 15000);
        EXPECT_DOUBLE_EQ(chips[1]->totalAdded, 20000);
    }

    // Jonas's pending 1,500 approved: one more cash-out in his history and his figures.
    c.request(PayloadBuilder(Move::c_privateRooms_cashout_approve_deny).i32(ME).i32(HOME).i32(601).i32(1));
    ASSERT_NO_FATAL_FAILURE(check(HOME));
    // The account's own request in the room it plays in holds the chips back from its balance.
    c.request(PayloadBuilder(Move::c_privateRooms_cashout).i32(ME).i32(FRIENDS).money(200));
    EXPECT_DOUBLE_EQ(c.lobby(2, FRIENDS)->chipsAvailable, 1000);
    ASSERT_NO_FATAL_FAILURE(check(FRIENDS));
    ASSERT_NO_FATAL_FAILURE(check(LEAGUE));
}

// A ring game made with a minimum of 50 big blinds and no maximum is listed as
// made, and its table lets the host bring all his chips in the room.
TEST(DevRoomsSettings, ARingGameWithoutAMaximumIsListedAsMade)
{
    Rooms c;
    PayloadBuilder create(Move::c_privateRooms_create_ringgame_4);
    create.i32(ME).i32(2).i32(HOME).str("No Cap 1/2").i32(GameConstants::HOLDEM_NO_LIMIT).i32(6);
    create.f64(100).f64(200).f64(0).f64(5).f64(0).f64(50 * 200).f64(0).i32(30).i32(7).boolean(false).f64(0).boolean(false)
        .f64(0).boolean(false).boolean(false);
    c.request(create);
    EXPECT_EQ(c.lastId(), Move::s_privateRooms_create_ringgame_success);
    {
        ASSERT_EQ(WireReader(c.sent[c.sent.size() - 2]).readInt(), Move::s_pushRingGameTableAddition);
        WireReader added(Worker::uncompress(c.sent[c.sent.size() - 2]));
        const auto row = LobbyRingGameTableModel::parse(added);
        EXPECT_EQ(row->tableName(), "No Cap 1/2");
        EXPECT_DOUBLE_EQ(row->maxBuyin, 0) << "no maximum";
    }
    c.request(PayloadBuilder(Move::c_updateViewSubscription_RingGames).i32(ME).i32(2).i32(HOME));
    WireReader list = c.last();
    list.readInt();
    list.readInt();
    const auto rows = list.readList(LobbyRingGameTableModel::MIN_BYTES, [](WireReader& r) { return LobbyRingGameTableModel::parse(r); });
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1]->tableName(), "No Cap 1/2");
    EXPECT_DOUBLE_EQ(rows[1]->minBuyin, 100);
    EXPECT_DOUBLE_EQ(rows[1]->maxBuyin, 0) << "no maximum";
    EXPECT_DOUBLE_EQ(rows[0]->maxBuyin, 200) << "the seeded table keeps its own";
    ASSERT_EQ(c.tables.size(), 2u);
    EXPECT_EQ(c.tables[1]->setup().minBuyIn, 10000);
    EXPECT_EQ(c.tables[1]->setup().maxBuyIn, 500000) << "the host's 5,000 room chips";
}

// Rooms are bought and joined with the account's gold: the creation form is
// offered what the wallet holds, a room the wallet can't pay for is refused, and
// an invitation accepted costs the room's price. Of the two invitations one is
// accepted and one deleted.
TEST(DevRoomsSettings, RoomsAreBoughtAndJoinedWithTheAccountsGold)
{
    Rooms c;
    const auto offer = c.ask<PrivateRoom_CreateNewRoom_Query_Response>(
        PayloadBuilder(Move::c_privateRooms_createNewRoom_query).i32(ME).i32(2), LED::PRIVATE_ROOM_CREATE_NEW_ROOM_QUERY);
    ASSERT_TRUE(offer);
    EXPECT_DOUBLE_EQ(offer->goldAvailable, 100);
    ASSERT_EQ(offer->templates.size(), 2);
    EXPECT_DOUBLE_EQ(offer->templates[0]->gold_createRoom, 10);
    EXPECT_DOUBLE_EQ(offer->templates[1]->gold_createRoom, 30);

    const auto create = [&](qint32 templateID) {
        c.request(PayloadBuilder(Move::c_privateRooms_createNewRoom).i32(ME).i32(2).str("Dev's Night").f64(0).i32(templateID).i32(0)
                      .boolean(false));
    };
    c.wallets.of(ME).gold = 12;
    create(2);
    const auto short_ = decodeReply<GoldInsufficient_CreatePrivateRoom_Response>(c.sent.last(), LED::INSUFFICIENT_CREATE_PRIVATE_ROOM);
    ASSERT_TRUE(short_);
    EXPECT_DOUBLE_EQ(short_->gold, 30);
    EXPECT_DOUBLE_EQ(short_->hisAvailableGold, 12);
    create(1);
    const auto made = decodeReply<PrivateRoom_CreateNewRoom_Response>(c.sent.last(), LED::PRIVATE_ROOM_CREATE_NEW_ROOM_RESPONSE);
    ASSERT_TRUE(made && made->success);
    EXPECT_DOUBLE_EQ(c.wallets.of(ME).gold, 2);
    EXPECT_DOUBLE_EQ(c.lobby(2, made->roomID)->goldAvailable, 2);

    const auto invites = [&] {
        return c.ask<PrivateRooms_getInvites_Response>(PayloadBuilder(Move::c_privateRooms_getInvites_both).i32(ME),
            LED::PRIVATE_ROOM_GET_INVITES_BOTH)->invites;
    };
    ASSERT_EQ(invites().size(), 2);
    const qint32 office = invites()[0]->inviteModel->id, night = invites()[1]->inviteModel->id;
    EXPECT_EQ(invites()[0]->privateRoomModel->roomName, "Office League");
    EXPECT_EQ(invites()[1]->privateRoomModel->roomName, "Priya's Poker Night");
    // The league's 10 gold are more than 2: it stays an invitation.
    c.request(PayloadBuilder(Move::c_privateRooms_invite_accept).i32(ME).i32(office));
    const auto cantJoin = decodeReply<GoldInsufficient_JoinPrivateRoom_Response>(c.sent.last(), LED::INSUFFICIENT_JOIN_PRIVATE_ROOM);
    ASSERT_TRUE(cantJoin);
    EXPECT_DOUBLE_EQ(cantJoin->gold, 10);
    EXPECT_EQ(invites().size(), 2);
    c.wallets.of(ME).gold = 20;
    c.request(PayloadBuilder(Move::c_privateRooms_invite_accept).i32(ME).i32(office));
    EXPECT_EQ(c.lastId(), Move::s_privateRooms_invite_accept);
    EXPECT_DOUBLE_EQ(c.wallets.of(ME).gold, 10);
    EXPECT_EQ(c.lobby(3, 1003)->roleID, GameConstants::ROOM_ROLE_PLAYER);
    c.request(PayloadBuilder(Move::c_privateRooms_invite_delete).i32(ME).i32(night));
    EXPECT_EQ(c.lastId(), Move::s_privateRooms_invite_delete);
    EXPECT_DOUBLE_EQ(c.wallets.of(ME).gold, 10) << "deleting costs nothing";
    EXPECT_TRUE(invites().isEmpty());
}

// In Friday Friends the account is a sub-host: he finds its members and passes
// on chips of his own, not more than he has; adding as the host does is not his.
TEST(DevRoomsSettings, ASubHostPassesOnChipsOfHisOwn)
{
    Rooms c;
    constexpr qint32 JONAS = 2203;
    EXPECT_EQ(c.lobby(2, FRIENDS)->roleID, GameConstants::ROOM_ROLE_SUB_HOST);
    const auto found = [&] {
        c.request(PayloadBuilder(Move::c_privateRooms_findPlayer).i32(ME).i32(2).i32(FRIENDS).i32(1).str(""));
        WireReader in = c.last();
        return PrivateRooms_FindPlayer_Response::parse(in)->list;
    };
    const auto amountOf = [&](qint32 player) {
        for (const auto& m : found())
            if (m->playerID == player)
                return m->amount;
        return -1.0;
    };
    ASSERT_EQ(found().size(), 4);
    EXPECT_DOUBLE_EQ(amountOf(JONAS), 0);
    const auto pass = [&](qint32 id, double amount) {
        c.request(PayloadBuilder(id).i32(ME).i32(2).i32(FRIENDS).i32(JONAS).money(amount));
    };
    pass(Move::c_privateRooms_addChipsToPlayerAsSubHost, 200);
    EXPECT_EQ(c.sent.last(), PayloadBuilder(Move::s_privateRooms_addChipsToPlayerAsSubHost).i32(FRIENDS).boolean(true).payload());
    EXPECT_DOUBLE_EQ(amountOf(JONAS), 200);
    EXPECT_DOUBLE_EQ(c.lobby(2, FRIENDS)->chipsAvailable, 1000);
    pass(Move::c_privateRooms_addChipsToPlayerAsSubHost, 1000.01);
    EXPECT_EQ(c.sent.last(), PayloadBuilder(Move::s_privateRooms_addChipsToPlayerAsSubHost).i32(FRIENDS).boolean(false).payload());
    pass(Move::c_privateRooms_addChipsToPlayer, 50);
    EXPECT_EQ(c.lastId(), Move::s_privateRooms_genericHelper_returnFromLoadingState);
    EXPECT_DOUBLE_EQ(amountOf(JONAS), 200);
    EXPECT_DOUBLE_EQ(c.lobby(2, FRIENDS)->chipsAvailable, 1000);
}
