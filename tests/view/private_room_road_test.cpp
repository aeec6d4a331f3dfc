// The road through private rooms over loopback against the scripted server, with
// the real screen manager, pop-up manager and root handlers: the rooms list,
// creating a room, entering it, its lobby with a ring table that opens, inviting
// by code, accepting a received invitation and closing the room; each request
// checked byte for byte, each screen photographed.
#include "view/RoomRoadFixture.h"
#include "view/PrintQString.h"
#include "support/DevLottery.h"
#include "support/RoomWire.h"

#include "constants/GameConstants.h"
#include "controllers/Lobby.h"
#include "events/responses/PrivateRoomReportingResponses.h"
#include "events/responses/PrivateRoomResponses.h"
#include "view/HomeScreen.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/Texts.h"
#include "view/lobby/slotLotto/dialogs/SlotLotto_LongPressDialog.h"
#include "view/privateRoom/PrivateRoomOpeners.h"
#include "view/privateRoom/connecting/ConnectingPrivateRoom.h"
#include "view/privateRoom/dialogs/PRViewInvites.h"
#include "view/privateRoom/dialogs/RoomSettingsDialogs.h"
#include "view/privateRoom/dialogs/create/CreateRoomForm.h"
#include "view/privateRoom/dialogs/invite/PRInvite.h"
#include "view/privateRoom/finished/PRsLeaguesFinishedScreen.h"
#include "view/privateRoom/lobby/PRLobbyScreen.h"
#include "view/privateRoom/prView/PRsLeaguesScreen.h"
#include "view/table/RingGameTableView.h"
#include "view/tournament/payoutCreator/PayoutCreator.h"

#include <QImage>
#include <QSignalSpy>

using namespace felt;
using namespace felt::test;

namespace {

// The player number expected at the front of the client's request payloads. It has to agree with
// the number the client under test really sends, or the payload comparisons fail.
constexpr qint32 ME = 7;

class PrivateRoomRoadTest : public RoomRoadTest {
protected:
    void SetUp() override
    {
        RoomRoadTest::SetUp();
        // The writer is set on the class, not on a screen, so it applies to any invitations screen
        // opened later in the test.
        PRViewInvites::setClipboardWriter([this](const QString& t) { clipboard = t; });
    }
    void TearDown() override
    {
        // Removed before the base class tears down: the writer captures this fixture and would
        // otherwise outlive it.
        PRViewInvites::setClipboardWriter({});
        RoomRoadTest::TearDown();
    }

    QString clipboard;
};

// One continuous session: each stage starts from the screens, popups and room number that the
// previous one left, so the steps can't be reordered or run alone. Replies are sent by hand, which
// lets the test look at the loading state before it answers.
TEST_F(PrivateRoomRoadTest, ListCreateEnterPlayInviteAcceptAndClose)
{
    // Home, and its Private Rooms button.
    sm->open(HomeScreen::screenConfig());
    settleFor(50);
    tap(QStringLiteral("privateRoomsButton"));
    ASSERT_TRUE(current<PRsLeaguesScreen>());
    // The expected request is rebuilt from its message id and numbers and compared as a whole, so
    // an extra, missing or reordered field fails too.
    EXPECT_EQ(last(Move::c_privateRooms_getList_both), expected(Move::c_privateRooms_getList_both, { ME }));
    shoot(QStringLiteral("private_rooms_list_loading"));

    // The list: a room the player hosts and a league he plays in.
    {
        PayloadBuilder p(Move::s_privateRooms_getList_both);
        // The list starts with its number of rooms, and each room is followed by the player's role
        // in it. The player's own invite code comes after the last room.
        p.i32(2);
        writeRoom(p, room(2, 41, QStringLiteral("Friday <b>Home</b> Game"))).i32(GameConstants::ROOM_ROLE_HOST);
        writeRoom(p, room(3, 17, QStringLiteral("Office League"))).i32(GameConstants::ROOM_ROLE_PLAYER);
        p.str(QStringLiteral("K7Q2ZP")).i32(1);
        // This message travels compressed, while the short create response further down goes
        // plain. The form belongs to the message, so a copied block has to keep the right call.
        server.sendPayload(0, p.compressedPayload());
    }
    auto* list = current<PRsLeaguesScreen>();
    // The reply crosses a real loopback connection, so the screen's state is polled instead of
    // being read straight after sending.
    ASSERT_TRUE(waitFor([&] { return list->currentStateVesk() == "loaded"; }));
    EXPECT_EQ(list->roomsNum(), 2);
    EXPECT_EQ(list->inviteCode(), "K7Q2ZP");
    ASSERT_EQ(list->rows().size(), 2);
    EXPECT_EQ(list->rows()[0].toMap().value("hostOrPlayer").toString(), Loc("ROOM_ROLE_HOST"));
    EXPECT_EQ(list->rows()[1].toMap().value("type").toString(), Loc("ROOM_TYPE____LEAGUE"));
    shoot(QStringLiteral("private_rooms_list"));

    // Create: the chooser, then the room form with its templates.
    tap(QStringLiteral("createRoomIcon"));
    ASSERT_TRUE(waitFor([] { return PopupManager::instance()->topPopUp() != nullptr; }));
    shoot(QStringLiteral("private_rooms_create_chooser"));
    tap(QStringLiteral("createPRButton"));
    auto* form = current<CreatePR>();
    ASSERT_TRUE(form);
    // Choosing a kind of room has to take the chooser away as well as open the form.
    EXPECT_EQ(PopupManager::instance()->topPopUp(), nullptr);
    // The trailing 2 is the room type; the league form in a later test asks with 3 instead.
    EXPECT_EQ(last(Move::c_privateRooms_createNewRoom_query), expected(Move::c_privateRooms_createNewRoom_query, { ME, 2 }));
    {
        PayloadBuilder p(Move::s_privateRooms_createNewRoom_query);
        // Room type, the gold the player has, and the number of templates that follow. The gold is
        // shown later as 1,234.50.
        p.i32(2).money(1234.5).i32(2);
        // A template carries its own id, 5 here, which comes back in the create request. Its
        // duration is in milliseconds: 7 * 24 * 3600e3 is one week.
        p.i32(5).i32(2).str(QStringLiteral("One week")).money(500).money(10).money(0.5).money(2).f64(7 * 24 * 3600e3).boolean(true);
        p.i32(6).i32(2).str(QStringLiteral("One month")).money(1500).money(20).money(1).money(4).f64(30 * 24 * 3600e3).boolean(false);
        server.sendPayload(0, p.compressedPayload());
    }
    ASSERT_TRUE(waitFor([&] { return form->currentStateVesk() == "loaded"; }));
    EXPECT_EQ(form->goldAvailableString(), "1,234.50");
    // The join price of the first template, so that one is selected without a tap; the second
    // would show 20.
    EXPECT_EQ(form->goldJoinRoom(), "10");
    // Create with no name fails on the name field and sends nothing.
    tap(QStringLiteral("createRoomButton"));
    EXPECT_EQ(form->nameError(), Loc("RoomNameRequired"));
    type(QStringLiteral("roomNameInput"), QStringLiteral("Thursday Club"));
    type(QStringLiteral("hostTaxInput"), QStringLiteral("12.34"));
    // 12.34 is taken as 12: join gold 10 shows 11.20 with its share.
    EXPECT_EQ(form->goldJoinRoom(), QStringLiteral("11.20 (1.20 ") + Loc("tax") + ") ");
    shoot(QStringLiteral("private_rooms_create_form"));
    tap(QStringLiteral("createRoomButton"));
    {
        PayloadBuilder p(Move::c_privateRooms_createNewRoom);
        // Type, name, the cut tax of 12, and template id 5. The first of the two closing zeros is
        // the number of payout rows, which a plain room doesn't have; the league test sends 3
        // there.
        p.i32(ME).i32(2).str(QStringLiteral("Thursday Club")).f64(12).i32(5).i32(0).i32(0);
        EXPECT_EQ(last(Move::c_privateRooms_createNewRoom), p.payload());
    }
    EXPECT_EQ(form->currentStateVesk(), "loading");
    // A second tap while the request is out sends nothing more.
    form->create();
    settleFor(30);
    EXPECT_EQ(count(Move::c_privateRooms_createNewRoom), 1);

    // Success: the waiting screen stands in front and the view request goes out.
    server.sendPayload(0, PayloadBuilder(Move::s_privateRooms_createNewRoom_response).boolean(true).i32(57).payload());
    ASSERT_TRUE(waitFor([&] { return current<ConnectingPrivateRoom>() != nullptr; }));
    EXPECT_EQ(sm->currentTag(), "ConnectingPrivateRoom roomTypeID: 2 roomID: 57");
    EXPECT_EQ(current<ConnectingPrivateRoom>()->title(), LocArg("ConnectingToX", { Loc("ROOM_TYPE____PRIVATE_ROOM") }));
    EXPECT_EQ(last(Move::c_privateRooms_view2), expected(Move::c_privateRooms_view2, { ME, 2, 57 }));
    shoot(QStringLiteral("private_rooms_connecting"));

    // The lobby reply opens the room's lobby; the waiting screen leaves.
    server.clearFrames();
    server.sendPayload(0, viewLobbyPayload(room(2, 57, QStringLiteral("Thursday Club")), GameConstants::ROOM_ROLE_HOST, 1, 2500));
    ASSERT_TRUE(waitFor([&] { return current<PRLobbyScreen>() != nullptr; }));
    auto* lobby = current<PRLobbyScreen>();
    EXPECT_EQ(sm->currentTag(), "PRLobbyScreen: 2|57");
    // The manager's whole list is searched, since a screen could be out of sight and still be
    // kept.
    for (const auto& c : sm->screens())
        EXPECT_NE(c->tag, "ConnectingPrivateRoom roomTypeID: 2 roomID: 57");
    // The last argument of the lobby reply, 2500, comes out as the player's chips.
    EXPECT_EQ(lobby->chipsAvailableString(), "2,500");
    EXPECT_TRUE(lobby->isHostOrSubHost());
    // The subscriptions of the room, in order, on the room's own server.
    const QList<qint32> intro{ Move::c_updateViewSubscription_RingGames, Move::c_updateViewSubscription_FastPokerRingGames,
        Move::c_updateViewSubscription_SitnGoes, Move::c_updateViewSubscription_Tournaments,
        Move::c_privateroom_searchInvite_host_getUnanswered, Move::c_updateViewSubscription_SlotLottoGames };
    QList<QByteArray> sent;
    // The condition runs many times, so the collected list is emptied on each pass; without that
    // the same frames would be counted again.
    ASSERT_TRUE(waitFor([&] {
        sent.clear();
        for (const auto& f : server.frames())
            if (intro.contains(f.messageId()))
                sent << f.payload;
        // Waiting for at least six and then asserting exactly six lets a surplus request be
        // reported as a failure rather than as a timeout.
        return sent.size() >= intro.size();
    }));
    ASSERT_EQ(sent.size(), intro.size());
    // The collected requests keep their order of arrival, so comparing index by index checks the
    // order as well as the contents.
    for (int i = 0; i < intro.size(); ++i)
        EXPECT_EQ(sent[i], expected(intro[i], { ME, 2, 57 })) << i;

    // The room's ring table arrives and shows on the Tables tab.
    {
        PayloadBuilder p(Move::s_pushRingGameTableList);
        // The list is addressed by room type and room number before its row count. It has to name
        // 2 and 57 to belong to the lobby in front.
        p.i32(2).i32(57).i32(1);
        // The row carries the scripted server's own address, so opening the table connects back to
        // this same server.
        writeRingRow(p, 2, 57, GameConstants::HOLDEM_NO_LIMIT, 4201, QStringLiteral("Club Table 1/2"), 6, 100, 200, 4000, 20000, 2,
            server.addressKey());
        p.boolean(false);
        server.sendPayload(0, p.compressedPayload());
    }
    ASSERT_TRUE(waitFor([&] { return lobby->tablesNum() == 1; }));
    // A count of join requests for this room shows the badge; one for another room changes nothing.
    server.sendPayload(0, PayloadBuilder(Move::s_privateroom_searchInvite_host_getUnanswered).i32(2).i32(99).i32(8).payload());
    server.sendPayload(0, PayloadBuilder(Move::s_privateroom_searchInvite_host_getUnanswered).i32(2).i32(57).i32(3).payload());
    ASSERT_TRUE(waitFor([&] { return lobby->joinRequests() == 3; }));
    // The badge needs both a count and the right role. The invitation test sends a count to a
    // plain player and expects no badge.
    EXPECT_TRUE(lobby->isJoinRequestBadgeVisible());
    shoot(QStringLiteral("private_rooms_lobby_main"));
    tap(QStringLiteral("tab_Tables"));
    EXPECT_EQ(lobby->currentStateVesk(), "ringGamesGroup");
    shoot(QStringLiteral("private_rooms_lobby_tables"));
    tap(QStringLiteral("tab_Host"));
    EXPECT_EQ(lobby->currentStateVesk(), "hostOptionsGroup");
    shoot(QStringLiteral("private_rooms_lobby_host"));

    // A tap on the ring row opens the table as an observer.
    tap(QStringLiteral("tab_Tables"));
    // Index 0 is the single row pushed above.
    lobby->ringGameTapped(0);
    settleFor(60);
    ASSERT_TRUE(waitFor([&] { return current<RingGameTableView>() != nullptr; }));
    shoot(QStringLiteral("private_rooms_table"));

    // Back in the lobby (the root opens it by its tag): invite a player by code.
    server.sendPayload(0, viewLobbyPayload(room(2, 57, QStringLiteral("Thursday Club")), GameConstants::ROOM_ROLE_HOST, 1, 2500));
    // Comparing with the earlier pointer shows that the kept lobby came forward; a newly built one
    // with the same tag would fail.
    ASSERT_TRUE(waitFor([&] { return current<PRLobbyScreen>() == lobby; }));
    tap(QStringLiteral("tab_Host"));
    tap(QStringLiteral("invitePlayerButton"));
    auto* invite = current<PRInvite>();
    ASSERT_TRUE(invite);
    EXPECT_EQ(sm->currentTag(), "PRInviteDialog: roomID: 57");
    // The invite screen asks for the room's earlier invitees as soon as it opens, before anything
    // is typed.
    EXPECT_EQ(last(Move::c_privateRooms_getPreviouslyInvitedPlayers),
        expected(Move::c_privateRooms_getPreviouslyInvitedPlayers, { ME, 2, 57, 0, 25 }));
    {
        // Another room's invitees are not shown here.
        PayloadBuilder other(Move::s_privateRooms_getPreviouslyInvitedPlayers);
        other.i32(99).i32(1).i32(0).i32(25).i32(1).i32(3).str("Stranger").str("").f64(1.7e12).str("ZZZ").i32(99).str("Other");
        server.sendPayload(0, other.compressedPayload());
        PayloadBuilder p(Move::s_privateRooms_getPreviouslyInvitedPlayers);
        p.i32(57).i32(1).i32(0).i32(25).i32(1).i32(11).str("Maya").str("").f64(1.7e12).str("MAYA11").i32(57).str("Thursday Club");
        server.sendPayload(0, p.compressedPayload());
    }
    // Both conditions are needed: loaded alone says nothing about whose invitees are shown, so the
    // single row is required too and then checked to be Maya's.
    ASSERT_TRUE(waitFor([&] { return invite->currentStateVesk() == "loaded" && invite->invites().size() == 1; }));
    EXPECT_EQ(invite->invites()[0].toMap().value("nickname").toString(), "Maya");
    tap(QStringLiteral("inviteButton"));
    EXPECT_EQ(invite->codeError(), Loc("PleaseFillOutAllFields"));
    // An empty code is stopped on the form, so no query may have left.
    EXPECT_EQ(count(Move::c_privateRooms_inviteCodeQuery), 0);
    type(QStringLiteral("inviteCodeInput"), QStringLiteral(" ab12cd "));
    shoot(QStringLiteral("private_rooms_invite"));
    tap(QStringLiteral("inviteButton"));
    {
        PayloadBuilder p(Move::c_privateRooms_inviteCodeQuery);
        // The typed code is sent with its surrounding spaces. Tidying it up is left to the server,
        // whose reply below has the form AB12CD.
        p.i32(ME).i32(2).i32(57).str(QStringLiteral(" ab12cd "));
        EXPECT_EQ(last(Move::c_privateRooms_inviteCodeQuery), p.payload());
    }
    {
        PayloadBuilder p(Move::s_privateRooms_inviteCodeQuery);
        p.i32(57).str(QStringLiteral("AB12CD"));
        writePlayerInfo(p, 12, QStringLiteral("Jonas"));
        server.sendPayload(0, p.compressedPayload());
    }
    ASSERT_TRUE(waitFor([] { return PopupManager::instance()->topPopUp() != nullptr; }));
    shoot(QStringLiteral("private_rooms_invite_confirm"));
    // The invitation itself goes out after this confirmation; the query before it only looked the
    // player up.
    answerTopPopup(Texts::loc("Yes"));
    {
        // The code the server returned goes out, not the typed one.
        PayloadBuilder p(Move::c_privateRooms_invite);
        p.i32(ME).i32(2).i32(57).str(QStringLiteral("AB12CD"));
        EXPECT_EQ(last(Move::c_privateRooms_invite), p.payload());
    }
    {
        PayloadBuilder p(Move::s_privateRooms_inviteSentReply);
        p.i32(57);
        writePlayerInfo(p, 12, QStringLiteral("Jonas"));
        server.sendPayload(0, p.compressedPayload());
    }
    // The emptied code field is the sign that the sent reply was handled, ready for the next code.
    ASSERT_TRUE(waitFor([&] { return invite->inviteCodeText().isEmpty(); }));
    shoot(QStringLiteral("private_rooms_invite_sent"));
    // Leftover popups are removed first, so they can't cover the screens or buttons used next.
    PopupManager::instance()->removeAllPopUps();
    invite->close();
    settleFor(30);
    EXPECT_EQ(current<PRLobbyScreen>(), lobby);

    // Close the room: No sends nothing, Yes sends the command on the room's server.
    tap(QStringLiteral("tab_Host"));
    tap(QStringLiteral("closeRoomButton"));
    answerTopPopup(Texts::loc("No"));
    settleFor(30);
    // Counted before the second attempt, because that one sends the same message and would hide a
    // request sent by "No".
    EXPECT_EQ(count(Move::c_privateRooms_closeRoom), 0);
    tap(QStringLiteral("closeRoomButton"));
    answerTopPopup(Texts::loc("Yes"));
    EXPECT_EQ(last(Move::c_privateRooms_closeRoom), expected(Move::c_privateRooms_closeRoom, { ME, 2, 57 }));
    // The notice carries only the room number, without a room type.
    server.sendPayload(0, PayloadBuilder(Move::s_privateRooms_roomClosed).i32(57).payload());
    ASSERT_TRUE(waitFor([] { return PopupManager::instance()->topPopUp() != nullptr; }));
    shoot(QStringLiteral("private_rooms_room_closed"));
    PopupManager::instance()->removeAllPopUps();

    // Closing the lobby tells every connected server to forget the room's lists.
    server.clearFrames();
    lobby->close();
    settleFor(30);
    EXPECT_EQ(last(Move::c_removeViewSubscriptions), expected(Move::c_removeViewSubscriptions, { ME, 2, 57 }));
    EXPECT_TRUE(current<PRsLeaguesScreen>()); // the newest screen of its groups comes back
    // The list dropped the closed room at the notice.
    EXPECT_EQ(list->rows().size(), 2); // 57 was never listed here
}

// The league form: its name field is marked while it is empty, and the payout
// creator's rows become the payout text that the create request carries.
TEST_F(PrivateRoomRoadTest, LeagueFormMarksItsNameAndTakesThePayoutCreatorsRows)
{
    // Opened directly from its screen configuration, skipping the chooser that the first test
    // already went through.
    sm->open(CreateLeague::screenConfig());
    auto* form = current<CreateLeague>();
    ASSERT_TRUE(form);
    EXPECT_EQ(last(Move::c_privateRooms_createNewRoom_query), expected(Move::c_privateRooms_createNewRoom_query, { ME, 3 }));
    {
        PayloadBuilder p(Move::s_privateRooms_createNewRoom_query);
        // Room type 3, the player's gold, and a single template, whose id 9 returns in the create
        // request.
        p.i32(3).money(800).i32(1);
        p.i32(9).i32(3).str(QStringLiteral("Season")).money(300).money(5).money(0.25).money(1).f64(90 * 24 * 3600e3).boolean(true);
        server.sendPayload(0, p.compressedPayload());
    }
    ASSERT_TRUE(waitFor([&] { return form->currentStateVesk() == "loaded"; }));

    // The marker follows the typing: shown while the name is empty, gone with a name.
    QQuickItem* name = visibleNamed(QStringLiteral("roomNameInput"));
    ASSERT_TRUE(name);
    const QString required = LocArg("FieldIsRequired", { Loc("LeagueName") });
    type(QStringLiteral("roomNameInput"), QStringLiteral("O"));
    EXPECT_EQ(name->property("errorString").toString(), QString());
    // The marker is provoked by typing one letter and erasing it, so the check covers a field that
    // has been edited back to empty.
    type(QStringLiteral("roomNameInput"), QString());
    EXPECT_EQ(name->property("errorString").toString(), required);
    shoot(QStringLiteral("league_create_form_name_required"));
    type(QStringLiteral("roomNameInput"), QStringLiteral("Office League"));
    EXPECT_EQ(name->property("errorString").toString(), QString());

    // Three places, steep, whole percents: the rows replace the payout text.
    type(QStringLiteral("payoutListInput"), QStringLiteral("100"));
    tap(QStringLiteral("payoutCreatorButton"));
    QQuickItem* creatorView = PopupManager::instance()->topPopUp();
    ASSERT_TRUE(creatorView);
    // The popup is a view; the object doing the work sits in its "logic" property and is null if
    // the cast meets another type.
    auto* creator = qobject_cast<PayoutCreator*>(creatorView->property("logic").value<QObject*>());
    ASSERT_TRUE(creator);
    creator->setPlacementsText(QStringLiteral("3"));
    tap(QStringLiteral("nextButton"), creatorView);
    // The creator works in two pages, and the percentages can be set only once the number of
    // places has been accepted.
    ASSERT_EQ(creator->currentStateVesk(), "percentagesGroup");
    creator->setSliderValue(50);
    // No decimals, so the three shares are whole numbers: 47 + 32 + 21 = 100.
    creator->setFixed(0);
    tap(QStringLiteral("submitButton"), creatorView);
    EXPECT_EQ(PopupManager::instance()->topPopUp(), nullptr);
    EXPECT_EQ(visibleNamed(QStringLiteral("payoutListInput"))->property("text").toString(), "47, 32, 21");
    shoot(QStringLiteral("league_create_form_payout"));

    tap(QStringLiteral("createRoomButton"));
    PayloadBuilder create(Move::c_privateRooms_createNewRoom);
    // No tax was typed, so 0 goes out. Then comes the template id from the reply.
    create.i32(ME).i32(3).str(QStringLiteral("Office League")).f64(0).i32(9);
    // Three payout rows, written as pairs of place and percentage: 1 and 47, 2 and 32, 3 and 21.
    // The last 0 is a separate field, the same one that closes the plain room's request.
    create.i32(3).i32(1).f64(47).i32(2).f64(32).i32(3).f64(21).i32(0);
    EXPECT_EQ(last(Move::c_privateRooms_createNewRoom), create.payload());
}

// Follows an invitation from the list to the lobby, this time as an ordinary player, so that the
// host's extras can be shown to be absent.
TEST_F(PrivateRoomRoadTest, AcceptingAReceivedInvitationEntersTheRoom)
{
    sm->open(PRsLeaguesScreen::screenConfig());
    settleFor(50);
    tap(QStringLiteral("invitesIcon"));
    auto* invites = current<PRViewInvites>();
    ASSERT_TRUE(invites);
    EXPECT_EQ(last(Move::c_privateRooms_getInvites_both), expected(Move::c_privateRooms_getInvites_both, { ME }));
    {
        PayloadBuilder p(Move::s_privateRooms_getInvites_both);
        p.i32(2);
        // An invitation and its room are written as a pair. The invitation has its own number,
        // 301, apart from the room's 58.
        writeInvite(p, 301, 58, 12, ME, QStringLiteral("Jonas"), QStringLiteral("alice"), 1.7e12);
        WireRoom r = room(2, 58, QStringLiteral("Jonas's Table"));
        r.goldJoin = 1500;
        // An amount of gold, not a percentage: the question below asks for 1500 + 12.5 = 1,512.50,
        // where 12.5% would have made it 1,687.50.
        r.hostTaxJoin = 12.5;
        writeRoom(p, r);
        writeInvite(p, 302, 17, 13, ME, QStringLiteral("Maya"), QStringLiteral("alice"), 1.7e12);
        WireRoom l = room(3, 17, QStringLiteral("Office League"));
        writeRoom(p, l);
        p.str(QStringLiteral("K7Q2ZP"));
        server.sendPayload(0, p.compressedPayload());
    }
    ASSERT_TRUE(waitFor([&] { return invites->currentStateVesk() == "loaded" && invites->count() == 2; }));
    shoot(QStringLiteral("private_rooms_invitations"));

    // The own code page copies the code.
    tap(QStringLiteral("inviteCodeLink"));
    tap(QStringLiteral("copyButton"));
    // The code came with the invitations reply, so no further request is needed before it can be
    // copied.
    EXPECT_EQ(clipboard, "K7Q2ZP");
    shoot(QStringLiteral("private_rooms_own_code"));
    invites->backToList();
    settleFor(20);

    // The league's invitation asks in league words; the room's adds the host tax's join gold.
    invites->rowTapped(1);
    EXPECT_EQ(invites->joinQuestion(), LocArg("JoinLeagueforXGold", { "10" }));
    invites->rowTapped(0);
    settleFor(20);
    EXPECT_EQ(invites->currentStateVesk(), "inviteDetail");
    EXPECT_EQ(invites->joinQuestion(), LocArg("JoinPrivateRoomforXGold", { "1,512.50" }));
    shoot(QStringLiteral("private_rooms_invitation_detail"));
    tap(QStringLiteral("joinRoomButton"));
    answerTopPopup(Texts::loc("Yes"));
    // Accepting names the invitation, 301, and not the room, 58.
    EXPECT_EQ(last(Move::c_privateRooms_invite_accept), expected(Move::c_privateRooms_invite_accept, { ME, 301 }));

    // The accept reply enters the room: the waiting screen replaces the invitations.
    {
        PayloadBuilder p(Move::s_privateRooms_invite_accept);
        // The reply repeats the invitation and adds its room, which is what the client needs to
        // enter without asking again.
        writeInvite(p, 301, 58, 12, ME, QStringLiteral("Jonas"), QStringLiteral("alice"), 1.7e12);
        writeRoom(p, room(2, 58, QStringLiteral("Jonas's Table")));
        server.sendPayload(0, p.compressedPayload());
    }
    ASSERT_TRUE(waitFor([&] { return current<ConnectingPrivateRoom>() != nullptr; }));
    EXPECT_EQ(sm->currentTag(), "ConnectingPrivateRoom roomTypeID: 2 roomID: 58");
    // The invitations screen has to be gone from the manager, not merely hidden behind the waiting
    // screen.
    for (const auto& c : sm->screens())
        EXPECT_NE(c->tag, "PRViewInvites");
    EXPECT_EQ(last(Move::c_privateRooms_view2), expected(Move::c_privateRooms_view2, { ME, 2, 58 }));

    // As a player: no Host tab, no poll, no badge even when a count comes.
    server.sendPayload(0, viewLobbyPayload(room(2, 58, QStringLiteral("Jonas's Table")), GameConstants::ROOM_ROLE_PLAYER, 5, 0));
    ASSERT_TRUE(waitFor([&] { return current<PRLobbyScreen>() != nullptr; }));
    auto* lobby = current<PRLobbyScreen>();
    EXPECT_FALSE(lobby->isPolling());
    EXPECT_EQ(find(QStringLiteral("tab_Host")), nullptr);
    server.sendPayload(0, PayloadBuilder(Move::s_privateroom_searchInvite_host_getUnanswered).i32(2).i32(58).i32(3).payload());
    // The count is stored for a player too, so waiting for it proves that the message arrived
    // before the badge is checked.
    ASSERT_TRUE(waitFor([&] { return lobby->joinRequests() == 3; }));
    EXPECT_FALSE(lobby->isJoinRequestBadgeVisible());
    shoot(QStringLiteral("private_rooms_lobby_player"));
}

// The root's handlers: which screen each event opens (or none).
TEST_F(PrivateRoomRoadTest, RootOpensTheScreenOfEachEvent)
{
    sm->open(HomeScreen::screenConfig());
    settleFor(30);
    // Builds the smallest room model the handlers need. The address points at the scripted server,
    // so the view requests arrive where they are counted.
    auto roomModel = [this](qint32 type, qint32 id) {
        auto m = std::make_shared<PrivateRoomModel>();
        m->roomTypeID = type;
        m->roomID = id;
        m->roomName = QStringLiteral("R");
        m->IP_PORT = server.addressKey();
        return m;
    };
    auto lobbyReply = [&](qint32 type, qint32 id) {
        auto r = std::make_shared<PRIVATE_ROOM_VIEW_LOBBY_Response>();
        r->room = roomModel(type, id);
        return r;
    };
    auto finishedReply = [&](qint32 type, qint32 id) {
        auto r = std::make_shared<PRIVATE_ROOM_VIEW_FINISHED_Response>();
        r->privateRoomFinishedListModel = std::make_shared<PrivateRoomFinishedListModel>();
        r->privateRoomFinishedListModel->room = roomModel(type, id);
        return r;
    };
    // One step of the table: an event to raise and the tag expected in front afterwards.
    struct Row {
        const char* what;
        std::function<void()> raise;
        QString tag; // empty: the screen in front stays
    };
    // The order matters: the rows that bring forward the newest room and league screens rely on
    // the lobbies opened by the reply rows before them.
    const QList<Row> rows = {
        { "enter a room", [&] { LobbyEventDispatcher::dispatch_VIEW_PRIVATE_ROOM_VIEW(roomModel(2, 57)); },
            "ConnectingPrivateRoom roomTypeID: 2 roomID: 57" },
        { "enter a league", [&] { LobbyEventDispatcher::dispatch_VIEW_PRIVATE_ROOM_VIEW(roomModel(3, 17)); },
            "ConnectingPrivateRoom roomTypeID: 3 roomID: 17" },
        { "enter the public lobby", [&] { LobbyEventDispatcher::dispatch_VIEW_PRIVATE_ROOM_VIEW(roomModel(1, 5)); }, "" },
        { "room reply", [&] { LobbyEventDispatcher::dispatch_PRIVATE_ROOM_VIEW_LOBBY(lobbyReply(2, 57)); },
            "PRLobbyScreen: 2|57" },
        { "league reply", [&] { LobbyEventDispatcher::dispatch_PRIVATE_ROOM_VIEW_LOBBY(lobbyReply(3, 17)); },
            "LeagueLobbyScreen: 3|17" },
        { "reply of another type", [&] { LobbyEventDispatcher::dispatch_PRIVATE_ROOM_VIEW_LOBBY(lobbyReply(9, 3)); }, "" },
        // The newest screen of the rooms groups comes forward.
        { "private rooms", [] { LobbyEventDispatcher::dispatch_VIEW_PRIVATE_ROOMS_VIEW(); }, "PRLobbyScreen: 2|57" },
        { "leagues", [] { LobbyEventDispatcher::dispatch_VIEW_LEAGUES_VIEW(); }, "LeagueLobbyScreen: 3|17" },
        { "ended room reply", [&] { LobbyEventDispatcher::dispatch_PRIVATE_ROOM_VIEW_FINISHED(finishedReply(2, 31)); },
            "PRFinishedView roomTypeID: 2 roomID: 31" },
        { "ended reply of another type", [&] { LobbyEventDispatcher::dispatch_PRIVATE_ROOM_VIEW_FINISHED(finishedReply(9, 4)); }, "" },
    };
    for (const Row& r : rows) {
        // Taken anew for each row, because a row with an empty tag must leave whatever the
        // previous row put in front.
        const QString before = sm->currentTag();
        r.raise();
        settleFor(40);
        EXPECT_EQ(sm->currentTag(), r.tag.isEmpty() ? before : r.tag) << r.what;
    }
    // The list opens from the groups when no room screen of them is kept.
    sm->clearEverything();
    sm->open(HomeScreen::screenConfig());
    LobbyEventDispatcher::dispatch_VIEW_LEAGUES_VIEW();
    settleFor(40);
    EXPECT_EQ(sm->currentTag(), "PRsLeaguesScreen");
    // Sending the view request waits for the waiting screen: both went out once per start.
    EXPECT_EQ(count(Move::c_privateRooms_view2), 2);
}

// The settings popups: each asks for its room's value, ignores another room's reply,
// and sends its one command (a flag as the box shows it, changed or not).
TEST_F(PrivateRoomRoadTest, SettingPopupsAskSendOnceAndClose)
{
    PopupManager* pm = PopupManager::instance();
    // Reaches the object behind a popup's view, whose type the callers then cast to.
    const auto logicOf = [](QQuickItem* popup) { return popup->property("logic").value<QObject*>(); };

    QQuickItem* search = popRoomSetting(QStringLiteral("PRHostIsSearchDialogView"), 2, 57, QStringLiteral("Club"), server.addressKey());
    ASSERT_TRUE(search);
    settleFor(30);
    EXPECT_EQ(last(Move::c_privateroom_isSearch_view), expected(Move::c_privateroom_isSearch_view, { ME, 2, 57 }));
    auto* flag = qobject_cast<RoomFlagDialog*>(logicOf(search));
    server.sendPayload(0, PayloadBuilder(Move::s_privateroom_isSearch_view).i32(2).i32(99).boolean(true).payload());
    // There is no event to wait for when a reply is to be ignored, so the popup gets time to react
    // before its state is read.
    settleFor(60);
    EXPECT_EQ(flag->currentStateVesk(), "loading");
    server.sendPayload(0, PayloadBuilder(Move::s_privateroom_isSearch_view).i32(2).i32(57).boolean(true).payload());
    ASSERT_TRUE(waitFor([&] { return flag->currentStateVesk() == "loaded"; }));
    shoot(QStringLiteral("private_rooms_search_flag"));
    tap(QStringLiteral("okButton"));
    // The flag came as true and wasn't touched; it is still sent, as a final 1.
    EXPECT_EQ(last(Move::c_privateroom_isSearch_update), expected(Move::c_privateroom_isSearch_update, { ME, 2, 57, 1 }));
    EXPECT_FALSE(pm->isPopUp(search));

    QQuickItem* pays = popRoomSetting(QStringLiteral("PayGoldForPlayersDialogView"), 2, 57, QStringLiteral("Club"), server.addressKey());
    settleFor(30);
    server.sendPayload(0, PayloadBuilder(Move::s_privateRoom_isHostPayGoldForPlayers_view).i32(2).i32(57).boolean(false).payload());
    ASSERT_TRUE(waitFor([&] { return qobject_cast<PopupLogic*>(logicOf(pays))->currentStateVesk() == "loaded"; }));
    // The reply said false, so one tap on the box turns it on and 1 is expected in the update.
    tap(QStringLiteral("isHostPayGoldForPlayersInput"));
    tap(QStringLiteral("okButton"));
    EXPECT_EQ(last(Move::c_privateRoom_isHostPayGoldForPlayers_update),
        expected(Move::c_privateRoom_isHostPayGoldForPlayers_update, { ME, 2, 57, 1 }));

    QQuickItem* extend = popRoomSetting(QStringLiteral("ExtendPrivateRoomDialogView"), 2, 57, QStringLiteral("Club"), server.addressKey());
    settleFor(30);
    EXPECT_EQ(last(Move::c_privateRooms_extendRoom_query), expected(Move::c_privateRooms_extendRoom_query, { ME, 2, 57 }));
    // This reply is addressed by room number alone. The 1500 is the price shown in the popup, and
    // the time is in milliseconds, two days here.
    server.sendPayload(0, PayloadBuilder(Move::s_privateRooms_extendRoom_query).i32(57).f64(2 * 24 * 3600e3).money(1500).payload());
    auto* ext = qobject_cast<ExtendPrivateRoomDialog*>(logicOf(extend));
    ASSERT_TRUE(waitFor([&] { return ext->currentStateVesk() == "loaded"; }));
    EXPECT_EQ(ext->goldString(), "1,500");
    shoot(QStringLiteral("private_rooms_extend"));
    tap(QStringLiteral("extendButton"));
    EXPECT_EQ(last(Move::c_privateRoom_extend), expected(Move::c_privateRoom_extend, { ME, 2, 57 }));
    EXPECT_FALSE(pm->isPopUp(extend)); // it does not wait for the answer

    // No server address is given for this one, and the request is still expected to arrive.
    QQuickItem* seasons = popRoomSetting(QStringLiteral("LeaguePreviousSeasonsDialogView"), 3, 17, QStringLiteral("Office League"), QString());
    settleFor(30);
    EXPECT_EQ(last(Move::c_leagues_getLeaguesForSeason), expected(Move::c_leagues_getLeaguesForSeason, { ME, 17 }));
    {
        PayloadBuilder p(Move::s_leagues_getLeaguesForSeason);
        p.i32(17).i32(2);
        writeRoom(p, room(3, 17, QStringLiteral("Office League")));
        WireRoom old = room(3, 9, QStringLiteral("Office League"));
        // An end date marks a season as over. The first room is left without one and shows as
        // running.
        old.dateEnded = 1.7e12;
        writeRoom(p, old);
        server.sendPayload(0, p.compressedPayload());
    }
    auto* s = qobject_cast<LeaguePreviousSeasonsDialog*>(logicOf(seasons));
    ASSERT_TRUE(waitFor([&] { return s->previousSeasons().size() == 2; }));
    EXPECT_EQ(s->previousSeasons()[0].toMap().value("ended").toString(), Loc("Running"));
    EXPECT_NE(s->previousSeasons()[1].toMap().value("ended").toString(), Loc("Running"));
    shoot(QStringLiteral("private_rooms_seasons"));
    // The tapped season is a league room of its own, number 9, so the view request names 9 and not
    // the league's 17.
    s->rowTapped(1);
    settleFor(30);
    EXPECT_FALSE(pm->isPopUp(seasons));
    EXPECT_EQ(sm->currentTag(), "ConnectingPrivateRoom roomTypeID: 3 roomID: 9");
    EXPECT_EQ(last(Move::c_privateRooms_view2), expected(Move::c_privateRooms_view2, { ME, 3, 9 }));
}

// The lobby's own timing and role changes: the join-request poll every 5 s for a
// host only, the intro again 1 s after a wake-up, and a refresh that rebuilds the
// tab bar from the new role.
TEST_F(PrivateRoomRoadTest, LobbyPollWakeUpAndRefresh)
{
    const qint32 poll = Move::c_privateroom_searchInvite_host_getUnanswered;
    // Sent without a request before it: the lobby opens from the reply itself, through the root's
    // handler.
    server.sendPayload(0, viewLobbyPayload(room(2, 57, QStringLiteral("Club")), GameConstants::ROOM_ROLE_PLAYER, 3, 100));
    ASSERT_TRUE(waitFor([&] { return current<PRLobbyScreen>() != nullptr; }));
    auto* lobby = current<PRLobbyScreen>();
    ASSERT_TRUE(waitFor([&] { return count(poll) == 1; })); // the intro's count query, for every role
    EXPECT_FALSE(lobby->isPolling());
    // The second argument moves the clock on by seconds. 11 is enough for two polls of 5 s, so an
    // unchanged count shows that a player's lobby doesn't poll.
    settleFor(30, 11);
    EXPECT_EQ(count(poll), 1);
    // Five tabs for a player. The sixth, after the promotion, is the Host tab.
    EXPECT_EQ(lobby->tabs().size(), 5);

    // Promoted to sub-host: a refresh's reply brings the Host tab (a plain reply would not).
    server.clearFrames();
    lobby->refresh();
    EXPECT_EQ(lobby->currentStateVesk(), "loading");
    // The tab bar is hidden while the refresh waits, since its tabs depend on the role in the
    // coming reply.
    EXPECT_FALSE(lobby->isTabBarShown());
    EXPECT_EQ(last(Move::c_privateRooms_view2), expected(Move::c_privateRooms_view2, { ME, 2, 57 }));
    server.sendPayload(0, viewLobbyPayload(room(2, 57, QStringLiteral("Club")), GameConstants::ROOM_ROLE_SUB_HOST, 3, 100));
    ASSERT_TRUE(waitFor([&] { return lobby->tabs().size() == 6; }));
    EXPECT_EQ(lobby->currentStateVesk(), "lobbyGroup");
    EXPECT_TRUE(lobby->rights().showHostTab);
    // A sub-host gets the Host tab without every right on it: extending the room's time stays off.
    EXPECT_FALSE(lobby->rights().showExtendRoomTime);

    // A wake-up sends the intro again a second later, not at once.
    server.clearFrames();
    LobbyEventDispatcher::dispatch_WAKE_UP_FROM_BACKGROUND();
    settleFor(30, 0.5);
    EXPECT_EQ(count(Move::c_updateViewSubscription_RingGames), 0);
    // 0.5 + 0.7 = 1.2 s in total, which passes the one-second delay.
    settleFor(30, 0.7);
    // The lottery subscription is the last of the intro. Once it has arrived the earlier ones have
    // too, so the ring game count can be read directly.
    EXPECT_TRUE(waitFor([&] { return count(Move::c_updateViewSubscription_SlotLottoGames) == 1; }));
    EXPECT_EQ(count(Move::c_updateViewSubscription_RingGames), 1);

    // A host's lobby polls every 5 s on the logged-in connection until it closes.
    sm->clearEverything();
    server.clearFrames();
    server.sendPayload(0, viewLobbyPayload(room(2, 58, QStringLiteral("Mine")), GameConstants::ROOM_ROLE_HOST, 1, 0));
    ASSERT_TRUE(waitFor([&] { return current<PRLobbyScreen>() != nullptr && current<PRLobbyScreen>()->roomID() == 58; }));
    auto* mine = current<PRLobbyScreen>();
    EXPECT_TRUE(mine->isPolling());
    // Only the network runs here, not the frame clock.
    const auto arrives = [&](int n) { return QTest::qWaitFor([&] { return count(poll) >= n; }, 3000) && count(poll) == n; };
    ASSERT_TRUE(QTest::qWaitFor([&] { return count(poll) >= 1; }, 3000)); // the intro's
    // The intro's count query uses the same message as the poll. It is waited for and then
    // cleared, so that the counts below start at zero.
    server.clearFrames();
    FrameClock::instance()->advance(4.9);
    // The clock moves at once but the network needs real time, so a poll sent too early gets a
    // chance to arrive before zero is claimed.
    QTest::qWait(100);
    EXPECT_EQ(count(poll), 0);
    // 4.9 + 0.2 = 5.1 s crosses the first 5 s mark; the next step reaches 10.1 s and crosses the
    // second.
    FrameClock::instance()->advance(0.2);
    EXPECT_TRUE(arrives(1));
    FrameClock::instance()->advance(5);
    EXPECT_TRUE(arrives(2));
    EXPECT_EQ(server.messages(poll).last().payload, expected(poll, { ME, 2, 58 }));
    mine->close();
    // 11 s would hold two more polls. The count staying at 2 shows that closing stopped them.
    FrameClock::instance()->advance(11);
    QTest::qWait(150);
    EXPECT_EQ(count(poll), 2);
}

// The finished list: ended rooms in the server's order; a tap enters one.
TEST_F(PrivateRoomRoadTest, FinishedListEntersAnEndedRoom)
{
    sm->open(PRsLeaguesScreen::screenConfig());
    settleFor(50);
    tap(QStringLiteral("finishedRoomsIcon"));
    auto* finished = current<PRsLeaguesFinishedScreen>();
    ASSERT_TRUE(finished);
    EXPECT_EQ(last(Move::c_privateRooms_viewFinished_list_both), expected(Move::c_privateRooms_viewFinished_list_both, { ME }));
    // An empty list has to end the loading as well, and show the "no records" state.
    server.sendPayload(0, PayloadBuilder(Move::s_privateRooms_viewFinished_list_both).i32(0).compressedPayload());
    ASSERT_TRUE(waitFor([&] { return finished->currentStateVesk() == "loaded"; }));
    EXPECT_TRUE(finished->isNoRecords());
    // Asks again on the same screen, so the rows must also clear the "no records" state left by
    // the empty reply.
    finished->load();
    {
        PayloadBuilder p(Move::s_privateRooms_viewFinished_list_both);
        p.i32(2);
        WireRoom a = room(2, 31, QStringLiteral("Summer Game"));
        // An end date in milliseconds. This room ended later than the league below and is sent
        // first; the rows keep that order.
        a.dateEnded = 1.69e12;
        writeRoom(p, a).i32(GameConstants::ROOM_ROLE_HOST);
        WireRoom b = room(3, 12, QStringLiteral("Spring League"));
        b.dateEnded = 1.68e12;
        writeRoom(p, b).i32(GameConstants::ROOM_ROLE_SUB_HOST);
        server.sendPayload(0, p.compressedPayload());
    }
    ASSERT_TRUE(waitFor([&] { return finished->rows().size() == 2; }));
    EXPECT_FALSE(finished->isNoRecords());
    EXPECT_EQ(finished->rows()[1].toMap().value("hostOrPlayer").toString(), Loc("ROOM_ROLE_SUB_HOST"));
    shoot(QStringLiteral("private_rooms_finished"));
    tap(QStringLiteral("finishedRow0"));
    // Entering an ended room uses the same view request and the same waiting screen as a running
    // one.
    EXPECT_EQ(last(Move::c_privateRooms_view2), expected(Move::c_privateRooms_view2, { ME, 2, 31 }));
    ASSERT_TRUE(current<ConnectingPrivateRoom>());
}

// The lottery rows of a room's and a league's lobby: a long press asks for the
// game's payouts (neither opening the game nor choosing the row), and the
// game's host may shut it down and delete it from there.
TEST_F(PrivateRoomRoadTest, LotteryRowsOfRoomAndLeagueLobbiesShowThePayoutsOnALongPress)
{
    // isHost says whether the player hosts the game, which decides about the delete icon.
    struct Case {
        const char* what;
        qint32 type, id, role;
        bool isHost;
    };
    const Case cases[] = {
        { "the host of a room", 2, 57, GameConstants::ROOM_ROLE_HOST, true },
        { "a member of a league", 3, 17, GameConstants::ROOM_ROLE_PLAYER, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case's lobby and requests are dropped, so the second lobby and its requests
        // can't be mistaken for the first's.
        sm->clearEverything();
        server.clearFrames();
        PRLobbyScreen* lobby = openRoomLobby(room(c.type, c.id, QStringLiteral("Club")), c.role, 3, 100);
        ASSERT_TRUE(lobby);
        const DevLottery::Game game { 610, c.type, c.id, QStringLiteral("Club Lotto"), 7, 1, true, 1, 50, {} };
        server.sendPayload(0, DevLottery::listPayload(c.type, c.id, { game }));
        ASSERT_TRUE(waitFor([&] { return lobby->slotLottoGamesNum() == 1; }));
        tap(QStringLiteral("tab_Lottery"));
        QQuickItem* row = nullptr;
        // The row items appear some time after the data, so the group, its list and the row are
        // looked up afresh on each try. The condition also leaves the found row in the outer
        // variable.
        ASSERT_TRUE(waitFor([&] {
            QQuickItem* group = visibleNamed(QStringLiteral("slotLottoGamesGroup"));
            const auto rows = shownRows(group ? group->property("list").value<QQuickItem*>() : nullptr);
            row = rows.isEmpty() ? nullptr : rows.first();
            return row && row->property("tableID").toInt() == 610;
        }));

        scene.longPress(row);
        QQuickItem* dialog = nullptr;
        ASSERT_TRUE(waitFor([&] { return (dialog = PopupManager::instance()->topPopUp()) != nullptr; }));
        EXPECT_EQ(dialog->objectName(), QStringLiteral("SlotLotto_LongPressDialog"));
        EXPECT_EQ(last(Move::c_slot_lotto_longPress), expected(Move::c_slot_lotto_longPress, { ME, c.type, c.id, 610 }));
        // No table opened and no row selected: the long press must not count as a tap as well.
        EXPECT_EQ(sm->tableCount(), 0);
        EXPECT_FALSE(row->property("isSelected").toBool());
        server.sendPayload(0, DevLottery::longPressPayload(game, c.isHost, { { "SlotLottoBonusPair", 1500 } },
                                  { { "SlotLottoMatch5", 1000 } }));
        auto* payouts = logicOf<SlotLotto_LongPressDialog>(dialog);
        ASSERT_TRUE(payouts);
        ASSERT_TRUE(waitFor([&] { return payouts->currentStateVesk() == QLatin1String("loaded"); }));
        // The reply carries two payout tables with one entry each. The list shown holds just the
        // first, so 1,500x appears and the 1000 doesn't.
        ASSERT_EQ(payouts->payoutList().size(), 1);
        EXPECT_EQ(payouts->payoutList()[0].toMap().value("payoutString").toString(), QStringLiteral("1,500x"));
        QQuickItem* deleteIcon = dialog->property("deleteIcon").value<QQuickItem*>();
        ASSERT_TRUE(deleteIcon);
        EXPECT_EQ(deleteIcon->isVisible(), c.isHost);
        shoot(c.type == 3 ? QStringLiteral("league_lobby_lottery_payouts") : QStringLiteral("private_rooms_lobby_lottery_payouts"));
        if (c.isHost) {
            // Deleting asks for confirmation first. After "Yes" the command goes out and the
            // payout dialog closes without waiting for an answer.
            click(deleteIcon);
            answerTopPopup(Texts::loc("Yes"));
            EXPECT_EQ(last(Move::c_slot_lotto_host_delete), expected(Move::c_slot_lotto_host_delete, { ME, c.type, c.id, 610 }));
            EXPECT_FALSE(PopupManager::instance()->isPopUp(dialog));
        }
        // For a member the payout dialog is still open at this point and would stay in front
        // during later steps.
        PopupManager::instance()->removeAllPopUps();
    }
}

// A league's lobby takes the notices that name only a room id: its chips and
// member count follow, and an extension restarts its countdown with the
// league's own words.
TEST_F(PrivateRoomRoadTest, LeagueLobbyTakesItsChipsMembersAndExtensionNotices)
{
    PRLobbyScreen* league = openRoomLobby(room(3, 17, QStringLiteral("Office League")), GameConstants::ROOM_ROLE_PLAYER, 5, 100);
    ASSERT_TRUE(league);
    EXPECT_EQ(league->tag(), "LeagueLobbyScreen: 3|17");
    // Attached once the lobby is open, so signals from its opening aren't counted.
    QSignalSpy toolsChanged(league, &PRLobbyScreen::toolsChanged);
    // Another league's notices change nothing here.
    server.sendPayload(0, PayloadBuilder(Move::s_privateRooms_miniStats).i32(18).money(9).money(9).payload());
    server.sendPayload(0, PayloadBuilder(Move::s_privateRooms_miniStats).i32(17).money(1234.5).money(40).payload());
    // The notice carries the new member count, 6, not a change to be added to the old one.
    server.sendPayload(0, PayloadBuilder(Move::s_privateRooms_playerJoinedRoom).i32(17).i32(6).str("Jonas").payload());
    ASSERT_TRUE(waitFor([&] { return league->numPlayers() == 6 && league->chipsAvailable() == 1234.5; }));
    EXPECT_EQ(league->chipsTable(), 40);
    // As shown on the Main tab.
    const auto shown = [this](const char* field) {
        QQuickItem* f = visibleNamed(QString::fromLatin1(field));
        return textOf(f ? f->property("valueLabel").value<QQuickItem*>() : nullptr);
    };
    EXPECT_EQ(shown("chipsField"), "1,234.50");
    EXPECT_EQ(shown("playersField"), "6");
    // The notices change the summary, not the tools.
    EXPECT_EQ(toolsChanged.count(), 0);

    // 30 days in milliseconds on top of the base time, giving an absolute moment.
    const double newEnd = 1.7e12 + 30 * 24 * 3600e3;
    // The notice holds both the new end and the length of the extension. The end goes to the
    // countdown and the length, two days, to the message.
    server.sendPayload(0, PayloadBuilder(Move::s_privateRoom_extended).i32(17).f64(newEnd).f64(2 * 24 * 3600e3).payload());
    ASSERT_TRUE(waitFor([] { return !alerts().isEmpty(); }));
    // Comparing the whole list also demands that there is exactly one alert.
    EXPECT_EQ(alerts(), QStringList { Loc("Extended") + ": " + LocArg("LeagueHasBeenExtended", { "2 " + Loc("days") }) });
    EXPECT_EQ(league->dateExpires(), newEnd);
    shoot(QStringLiteral("league_lobby_extended"));
    PopupManager::instance()->removeAllPopUps();
}

} // namespace
