// The room cashier over loopback against the scripted server, with the real screen
// manager, pop-up manager and root handlers: from the room lobby's tools a member
// asks for a cash-out and follows it, the host settles requests (one approved, one
// refused), answers join requests, keeps host-paid gold accounts and finds a member
// by nickname; every request checked byte for byte, every screen photographed.
#include "view/RoomRoadFixture.h"
#include "view/PrintQString.h"
#include "support/RoomCashierWire.h"
#include "support/RoomWire.h"

#include "constants/GameConstants.h"
#include "constants/LobbyDialogMessage.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/Texts.h"
#include "view/league/points/PRDeleteChipsDialog.h"
#include "view/privateRoom/PrivateRoomOpeners.h"
#include "view/privateRoom/bootBan/BanBootPlayerDialog.h"
#include "view/privateRoom/chipsAdd/RoomChipsDialog.h"
#include "view/privateRoom/reporting/playerStats/PRReporting_PlayersStats.h"
#include "view/privateRoom/cashout/PRCashoutDialog.h"
#include "view/privateRoom/cashout/PRCashoutHistory.h"
#include "view/privateRoom/cashoutHistoryHost/PRCashoutHistoryHost.h"
#include "view/privateRoom/dialogs/PRHostPayGoldForPlayerDialog.h"
#include "view/privateRoom/dialogs/PRPayForPlayers.h"
#include "view/privateRoom/findPlayer/FindPlayer.h"
#include "view/privateRoom/invitesFromSearch/host/HostInvitesFromSearchView.h"
#include "view/privateRoom/lobby/PRLobbyScreen.h"

#include <QColor>
#include <QImage>

using namespace felt;
using namespace felt::test;

namespace {

// The acting player's own id. The ask helper puts it in front of the request bodies the tests
// expect, and the member's own cash-out rows carry it too.
constexpr qint32 ME = 7;
constexpr qint32 HOSTED = 57; // the room the player hosts
constexpr qint32 JOINED = 41; // a room he plays in
// Base time for dated rows. Rows use it as it is or shifted, as in T0 - 1e6 for an earlier
// cash-out, and a zero in a time slot means that the event has not happened.
const double T0 = 1.7e12;

// Adds to the room fixture the ways in that these tests share. They start at the lobby and reach
// the tools by tapping, so a tool the role should not have is also missed on the way. Requests are
// numbered by message id from the start of a test, which makes the order of steps part of what is
// checked.
class RoomCashierRoadTest : public RoomRoadTest {
protected:
    // The room's lobby, opened by the server's lobby reply as the root does.
    PRLobbyScreen* openLobby(qint32 roomID, const QString& name, qint32 role)
    {
        // The role decides what the lobby offers: with the player role the Host tab is missing,
        // while host and sub-host get it with different sets of buttons.
        return openRoomLobby(room(GameConstants::ROOM_TYPE____PRIVATE_ROOM, roomID, name), role, 4, 800);
    }
    // A message whose body the server deflates.
    void sendZ(const PayloadBuilder& p) { server.sendPayload(0, p.compressedPayload()); }
    // The finder of the room, on Maya's page (player 12 of the room's two members).
    FindPlayer* openMayasPage(qint32 role)
    {
        // Null is returned at whichever step fails, because a fatal gtest assertion cannot be used
        // in a function that returns a value. The caller asserts on the pointer and stops there.
        if (!openLobby(HOSTED, QStringLiteral("Thursday Club"), role))
            return nullptr;
        tap(QStringLiteral("tab_Host"));
        tap(QStringLiteral("findPlayerButton"));
        auto* finder = current<FindPlayer>();
        if (!finder)
            return nullptr;
        // This search for all members stays the finder's last one. A later reload repeats it with
        // the flag true and an empty text, and since it was the first findPlayer request of the
        // test, that reload is number 2.
        tap(QStringLiteral("allButton"));
        server.sendPayload(0, twoMembers(320.5));
        if (!waitFor([&] { return finder->currentStateVesk() == "loaded" && finder->count() == 2; }))
            return nullptr;
        // Rows follow the order of the reply, so row 0 is Maya, who is written first in
        // twoMembers.
        tap(QStringLiteral("memberRow0"));
        return finder->currentStateVesk() == "selectedPlayer" ? finder : nullptr;
    }
    // Body of a search reply: room type 2, the room, the number of members, then the members
    // themselves. The count has to match the writeFoundMember calls below it. Maya's amount is a
    // parameter so that a reload can bring a different figure, 320.5 first and 300 later, and
    // prove that the page took the new reply.
    static QByteArray twoMembers(double mayaAmount)
    {
        PayloadBuilder p(Move::s_privateRooms_findPlayer);
        p.i32(2).i32(HOSTED).i32(2);
        writeFoundMember(p, 2, HOSTED, 12, 1500, mayaAmount, QStringLiteral("Maya"), GameConstants::ROOM_ROLE_PLAYER, false);
        writeFoundMember(p, 2, HOSTED, 19, 200, 0, QStringLiteral("Mads"), GameConstants::ROOM_ROLE_PLAYER, true);
        return p.compressedPayload();
    }
    // The qualified name is needed because this member hides the free function it calls. An item
    // that is not visible gives the fallback text, so a comparison fails with a readable value.
    QString textOf(const QString& name) const { return felt::test::textOf(visibleNamed(name), QStringLiteral("<not shown>")); }
};

// Starts an expected request with its message id and the player's id. The caller appends the
// remaining fields in wire order and takes payload() for the byte comparison, so a wrong order or
// width fails as surely as a wrong value.
PayloadBuilder ask(qint32 id) { return PayloadBuilder(id).i32(ME); }

// Goes through the cash-out popup twice, once with chips and once without, and then through the
// history screen. The popup is driven by what the server sends: the query reply picks the form or
// the no-chips message, and the cash-out reply picks success or refusal.
TEST_F(RoomCashierRoadTest, MemberAsksForACashoutAndFollowsIt)
{
    ASSERT_TRUE(openLobby(JOINED, QStringLiteral("Friday Friends"), GameConstants::ROOM_ROLE_PLAYER));
    // A player's Host tab and its tools are not there.
    EXPECT_EQ(visibleNamed(QStringLiteral("tab_Host")), nullptr);
    shoot(QStringLiteral("room_lobby_member_main"));
    tap(QStringLiteral("requestCashoutButton"));
    QQuickItem* popup = PopupManager::instance()->topPopUp();
    ASSERT_TRUE(popup);
    // The popup on the stack is a visual item, and the C++ object behind it hangs on its "logic"
    // property. The cast gives null for a popup of another class, so the assertion below also
    // checks that the right one opened.
    auto* dialog = qobject_cast<PRCashoutDialog*>(popup->property("logic").value<QObject*>());
    ASSERT_TRUE(dialog);
    // The query goes out on opening, with no further tap, and names the room after the player.
    EXPECT_EQ(sent(Move::c_privateRooms_cashout_query), ask(Move::c_privateRooms_cashout_query).i32(JOINED).payload());
    // The loading look keeps its close X.
    EXPECT_EQ(dialog->currentStateVesk(), "loading");
    EXPECT_TRUE(visibleIn(popup, QStringLiteral("cashoutCloseIcon")));

    // Another room's answer changes nothing; this room's shows the form.
    send(PayloadBuilder(Move::s_privateRooms_cashout_query).i32(99).money(0).money(0));
    // Nothing should change here, so there is no condition to wait for. Events run for a while
    // instead, giving a wrongly accepted reply the time to show itself before the state is
    // checked.
    settleFor(40);
    EXPECT_EQ(dialog->currentStateVesk(), "loading");
    // The first amount is what the member may cash out; the form's limit of 25 below comes from
    // it.
    send(PayloadBuilder(Move::s_privateRooms_cashout_query).i32(JOINED).money(25).money(5.5));
    ASSERT_TRUE(waitFor([&] { return dialog->currentStateVesk() == "loaded"; }));
    EXPECT_DOUBLE_EQ(dialog->availableChips(), 25);

    // Nothing typed, then too much: the field says why and nothing goes out.
    tap(QStringLiteral("cashoutButton"));
    EXPECT_EQ(dialog->amountError(), Loc("AmountFieldRequired"));
    // One hundredth above the limit, the smallest excess the amount field has to catch.
    type(QStringLiteral("amountInput"), QStringLiteral("25.01"));
    tap(QStringLiteral("cashoutButton"));
    EXPECT_EQ(dialog->amountError(), LocArg("PRCashout_OverMax", { QStringLiteral("25") }));
    EXPECT_EQ(count(Move::c_privateRooms_cashout), 0);
    shoot(QStringLiteral("room_cashout_over_max"));

    // All of it may go: 25 is sent in hundredths, once however often it is tapped.
    type(QStringLiteral("amountInput"), QStringLiteral("25"));
    // Exactly the limit, so the comparison has to let equality through: 25 against 25 passes where
    // 25.01 did not.
    tap(QStringLiteral("cashoutButton"));
    EXPECT_EQ(sent(Move::c_privateRooms_cashout), ask(Move::c_privateRooms_cashout).i32(JOINED).f64(2500).payload());
    EXPECT_EQ(dialog->currentStateVesk(), "loading");
    // The handler is called directly so that the guard in the dialog itself is tested, whatever
    // the button looks like while loading. It returns false, and the count after the wait stays at
    // 1.
    EXPECT_FALSE(dialog->cashoutButton_triggeredHandler(QStringLiteral("25")));
    settleFor(30);
    EXPECT_EQ(count(Move::c_privateRooms_cashout), 1);
    // After the room come two amounts, the flag that says whether the request was taken, and the
    // amount asked for. Here true with 25 gives the success text; further down false with 12.5
    // gives the refusal that names 12.5.
    send(PayloadBuilder(Move::s_privateRooms_cashout).i32(JOINED).money(0).money(5.5).boolean(true).money(25));
    ASSERT_TRUE(waitFor([&] { return dialog->currentStateVesk() == "response"; }));
    EXPECT_EQ(dialog->responseMessage(), Loc("PRCashout_Success"));
    EXPECT_EQ(textOf(QStringLiteral("response")), Loc("PRCashout_Success"));
    shoot(QStringLiteral("room_cashout_sent"));
    tap(QStringLiteral("cashoutCloseIcon"));
    // The stack has to be empty before the next tap. The code below takes topPopUp() right after
    // opening, and a popup still closing could be mistaken for the new one.
    ASSERT_TRUE(waitFor([] { return PopupManager::instance()->topPopUp() == nullptr; }));

    // With no chips left the popup says so instead of the form; a refusal names the amount.
    tap(QStringLiteral("requestCashoutButton"));
    popup = PopupManager::instance()->topPopUp();
    // Both pointers are fetched again because the earlier ones belong to the popup that was just
    // closed.
    dialog = qobject_cast<PRCashoutDialog*>(popup->property("logic").value<QObject*>());
    send(PayloadBuilder(Move::s_privateRooms_cashout_query).i32(JOINED).money(0).money(5.5));
    // A limit of zero skips the form: the dialog goes from loading straight to its response state.
    ASSERT_TRUE(waitFor([&] { return dialog->currentStateVesk() == "response"; }));
    EXPECT_EQ(dialog->responseMessage(), Loc("PRCashout_NoChips"));
    send(PayloadBuilder(Move::s_privateRooms_cashout).i32(JOINED).money(0).money(0).boolean(false).money(12.5));
    // The wait is on the message and not on the state, which was already "response" from the
    // no-chips notice and would be satisfied before the refusal arrived.
    ASSERT_TRUE(waitFor([&] { return dialog->responseMessage() == LocArg("PRCashout_Fail", { QStringLiteral("12.5") }); }));
    tap(QStringLiteral("cashoutCloseIcon"));

    // The member's own history of the room.
    tap(QStringLiteral("cashoutHistoryButton"));
    auto* history = current<PRCashoutHistory>();
    ASSERT_TRUE(history);
    // The tag holds the room type and the room id, so the history of another room would have a
    // different one.
    EXPECT_EQ(sm->currentTag(), "PRCashoutHistory roomTypeID: 2 roomID: 41");
    EXPECT_EQ(sent(Move::c_privateRooms_cashout_history), ask(Move::c_privateRooms_cashout_history).i32(JOINED).payload());
    // No requests yet: the notice; the refresh icon asks again and the requests hide it.
    sendZ(PayloadBuilder(Move::s_privateRooms_cashout_history).i32(JOINED).i32(0));
    // A reply with a count of zero is a finished load and not a failure: the screen leaves loading
    // and shows its notice.
    ASSERT_TRUE(waitFor([&] { return history->isNoRecords() && visibleNamed(QStringLiteral("noRecords")); }));
    tap(QStringLiteral("refreshIcon"));
    EXPECT_EQ(history->currentStateVesk(), "loading");
    EXPECT_FALSE(history->isNoRecords());
    // The refresh sends the same bytes as the opening did; the 2 picks the second request with
    // this id.
    EXPECT_EQ(sent(Move::c_privateRooms_cashout_history, 2), ask(Move::c_privateRooms_cashout_history).i32(JOINED).payload());
    {
        PayloadBuilder p(Move::s_privateRooms_cashout_history);
        p.i32(JOINED).i32(2);
        // The request's own time is set and the three time slots after it are zero, which makes it
        // pending. The next row has T0 in the first of those slots and so reads as approved.
        writeCashout(p, { 31, ME, JOINED, 25, T0, 0, 0, 0, QStringLiteral("me"), 0, 0 });
        writeCashout(p, { 30, ME, JOINED, 12.5, T0 - 1e6, T0, 0, 0, QStringLiteral("me"), 0, 0 });
        sendZ(p);
    }
    // "state1" is the list view; on the host's screen the page of a single request is "state2".
    ASSERT_TRUE(waitFor([&] { return history->currentStateVesk() == "state1"; }));
    ASSERT_EQ(history->count(), 2);
    QQuickItem* row0 = visibleNamed(QStringLiteral("cashoutRow0"));
    ASSERT_TRUE(row0);
    EXPECT_EQ(visibleIn(row0, QStringLiteral("state"))->property("text").toString(), Loc("PENDING"));
    EXPECT_EQ(visibleIn(row0, QStringLiteral("amount"))->property("text").toString(), "25");
    QQuickItem* row1 = visibleNamed(QStringLiteral("cashoutRow1"));
    ASSERT_TRUE(row1);
    EXPECT_EQ(visibleIn(row1, QStringLiteral("state"))->property("text").toString(), Loc("APPROVED"));
    // Whole amounts are shown without decimals and others with two, so 25 stays "25" and 12.5
    // becomes "12.50". The refusal text in the popup above writes the same value as "12.5", so the
    // two formats are not interchangeable.
    EXPECT_EQ(visibleIn(row1, QStringLiteral("amount"))->property("text").toString(), "12.50");
    EXPECT_FALSE(history->isNoRecords());
    EXPECT_EQ(visibleNamed(QStringLiteral("noRecords")), nullptr);
    shoot(QStringLiteral("room_cashout_history"));
}

// A decision travels in a fixed round: the tap sends it and puts the screen in loading, the
// server's confirmation makes the screen ask for the list again, and the new list brings back the
// list view. The row's label is checked after that last step, since the status comes from the
// reloaded rows.
TEST_F(RoomCashierRoadTest, HostApprovesOneCashoutAndRefusesAnother)
{
    ASSERT_TRUE(openLobby(HOSTED, QStringLiteral("Thursday Club"), GameConstants::ROOM_ROLE_HOST));
    tap(QStringLiteral("tab_Host"));
    tap(QStringLiteral("cashOutRequestsButton"));
    auto* host = current<PRCashoutHistoryHost>();
    ASSERT_TRUE(host);
    EXPECT_EQ(sm->currentTag(), "PRCashoutHistoryHost roomTypeID: 2 roomID: 57");
    EXPECT_EQ(sent(Move::c_privateRooms_cashout_history_host),
        ask(Move::c_privateRooms_cashout_history_host).i32(HOSTED).payload());
    // Builds the list as the server would hold it after each decision. The three slots after the
    // request time are approved, denied and changed by the host, and a non-zero value sets the
    // label. Priya's row has the third one set, and its last two numbers are the amounts before
    // and after, 1000 and 1500.
    const auto list = [&](bool firstApproved, bool secondDenied) {
        PayloadBuilder p(Move::s_privateRooms_cashout_history_host);
        p.i32(HOSTED).i32(3);
        writeCashout(p, { 71, 12, HOSTED, 150, T0, firstApproved ? T0 + 5 : 0, 0, 0, QStringLiteral("Maya"), 0, 0 });
        writeCashout(p, { 72, 13, HOSTED, 40.25, T0, 0, secondDenied ? T0 + 6 : 0, 0, QStringLiteral("Jonas"), 0, 0 });
        writeCashout(p, { 60, 14, HOSTED, 1000, T0 - 9e6, 0, 0, T0 - 8e6, QStringLiteral("Priya"), 1000, 1500 });
        return p;
    };
    // Another room's list is not shown here.
    {
        PayloadBuilder other(Move::s_privateRooms_cashout_history_host);
        other.i32(99).i32(1);
        writeCashout(other, { 1, 2, 99, 5, T0, 0, 0, 0, QStringLiteral("Stranger"), 0, 0 });
        sendZ(other);
    }
    // The foreign list gets time to arrive, so that "loading" below means it was ignored and not
    // merely late.
    settleFor(40);
    EXPECT_EQ(host->currentStateVesk(), "loading");
    sendZ(list(false, false));
    ASSERT_TRUE(waitFor([&] { return host->currentStateVesk() == "state1" && host->count() == 3; }));
    // Both amounts are grouped by thousands in the label: 1000 and 1500 appear as "1,000" and
    // "1,500".
    EXPECT_EQ(visibleIn(visibleNamed(QStringLiteral("cashoutRow2")), QStringLiteral("stateLabel"))->property("text").toString(),
        LocArg("HostEditfrom", { QStringLiteral("1,000"), QStringLiteral("1,500") }));
    shoot(QStringLiteral("room_cashout_requests"));

    // Maya's request: its page, then approved.
    tap(QStringLiteral("cashoutRow0"));
    EXPECT_EQ(host->currentStateVesk(), "state2");
    // The page works on a copy or view of the tapped row's fields by name; the nickname shows that
    // row 0 was the one selected.
    EXPECT_EQ(host->selectedModel().value("nickname").toString(), "Maya");
    shoot(QStringLiteral("room_cashout_request_page"));
    tap(QStringLiteral("approveButton"));
    // The body names the room, the request and the decision, where 1 approves and 0, in Jonas's
    // case below, denies. It is the request id 71 that is sent, not Maya's player id 12.
    EXPECT_EQ(sent(Move::c_privateRooms_cashout_approve_deny),
        ask(Move::c_privateRooms_cashout_approve_deny).i32(HOSTED).i32(71).i32(1).payload());
    EXPECT_EQ(host->currentStateVesk(), "loading");
    // The confirmation repeats the room and the request but says nothing of the new status, which
    // is why the list has to be asked for again.
    send(PayloadBuilder(Move::s_privateRooms_cashout_approve_deny).i32(HOSTED).i32(71));
    // The list loads again and comes back in the list view.
    EXPECT_EQ(sent(Move::c_privateRooms_cashout_history_host, 2),
        ask(Move::c_privateRooms_cashout_history_host).i32(HOSTED).payload());
    sendZ(list(true, false));
    // The state must be the list, not the page the host had open when he decided.
    ASSERT_TRUE(waitFor([&] { return host->currentStateVesk() == "state1"; }));
    EXPECT_EQ(visibleIn(visibleNamed(QStringLiteral("cashoutRow0")), QStringLiteral("stateLabel"))->property("text").toString(),
        Loc("APPROVED"));

    // Jonas's request is refused.
    tap(QStringLiteral("cashoutRow1"));
    tap(QStringLiteral("denyButton"));
    EXPECT_EQ(sent(Move::c_privateRooms_cashout_approve_deny, 2),
        ask(Move::c_privateRooms_cashout_approve_deny).i32(HOSTED).i32(72).i32(0).payload());
    send(PayloadBuilder(Move::s_privateRooms_cashout_approve_deny).i32(HOSTED).i32(72));
    // The third list request: one on opening, one after the approval and this one after the
    // refusal. An empty result would mean it was not sent.
    EXPECT_FALSE(sent(Move::c_privateRooms_cashout_history_host, 3).isEmpty());
    sendZ(list(true, true));
    ASSERT_TRUE(waitFor([&] { return host->currentStateVesk() == "state1"; }));
    EXPECT_EQ(visibleIn(visibleNamed(QStringLiteral("cashoutRow1")), QStringLiteral("stateLabel"))->property("text").toString(),
        Loc("DENIED"));
    shoot(QStringLiteral("room_cashout_requests_settled"));

    // A settled request is not decided again: its buttons are off and send nothing.
    tap(QStringLiteral("cashoutRow0"));
    EXPECT_FALSE(visibleNamed(QStringLiteral("approveButton"))->isEnabled());
    EXPECT_FALSE(visibleNamed(QStringLiteral("denyButton"))->isEnabled());
    // A tap on a disabled button would not get this far. Calling the handlers shows that they
    // check the request's status themselves, since a second decision on settled chips must not
    // reach the server.
    host->approveButton_triggeredHandler();
    host->denyButton_triggeredHandler();
    settleFor(40);
    // Still one approval and one refusal, 71 and 72.
    EXPECT_EQ(count(Move::c_privateRooms_cashout_approve_deny), 2);
    EXPECT_EQ(host->currentStateVesk(), "state2");
}

// Approving and denying both ask the host first, then send, then wait for the server. A refusal
// leaves the rows and shows a reason, while a success shows an alert and loads the list again. The
// alerts must be closed in turn, because answerTopPopup acts on whatever popup is on top.
TEST_F(RoomCashierRoadTest, HostAnswersJoinRequests)
{
    PRLobbyScreen* lobby = openLobby(HOSTED, QStringLiteral("Thursday Club"), GameConstants::ROOM_ROLE_HOST);
    ASSERT_TRUE(lobby);
    // The lobby's badge opens the same screen as the Host tab's button.
    send(PayloadBuilder(Move::s_privateroom_searchInvite_host_getUnanswered).i32(2).i32(HOSTED).i32(2));
    // The message gives the room type, the room and the number of unanswered requests; a count of
    // 2 brings up the badge.
    ASSERT_TRUE(waitFor([&] { return lobby->isJoinRequestBadgeVisible(); }));
    shoot(QStringLiteral("room_lobby_join_request_badge"));
    tap(QStringLiteral("invitesFromSearchNotificationWidget"));
    auto* view = current<HostInvitesFromSearchView>();
    ASSERT_TRUE(view);
    EXPECT_EQ(sm->currentTag(), "HostInvitesFromSearchView roomTypeID: 2 roomID: 57");
    EXPECT_EQ(sent(Move::c_privateroom_searchInvite_host_viewList),
        ask(Move::c_privateroom_searchInvite_host_viewList).i32(2).i32(HOSTED).payload());
    // Builds a reply whose count comes from the rows given, so an empty list writes 0. Player ids
    // are derived from request ids to keep the two apart in the checks: request 502 belongs to
    // player 1502. No capture is needed, as the names used inside are constants of this file.
    const auto list = [](std::initializer_list<std::pair<qint32, QString>> requests) {
        PayloadBuilder p(Move::s_privateroom_searchInvite_host_viewList);
        p.i32(2).i32(HOSTED).i32(qint32(requests.size()));
        for (const auto& r : requests)
            writeJoinRequest(p, r.first, 2, HOSTED, 1000 + r.first, r.second, T0);
        return p;
    };
    // Matched on the room id alone: a league reply with this id is this room's.
    {
        // The header says room type 3 although the rows say 2, and the screen still has to accept
        // it for room 57.
        PayloadBuilder p(Move::s_privateroom_searchInvite_host_viewList);
        p.i32(3).i32(HOSTED).i32(2);
        // The nickname contains markup on purpose. The label has to show the tags as typed
        // characters, since a nickname is text chosen by a player and must not format the host's
        // screen.
        writeJoinRequest(p, 501, 2, HOSTED, 1501, QStringLiteral("<i>Lena</i>"), T0);
        writeJoinRequest(p, 502, 2, HOSTED, 1502, QStringLiteral("Omar"), T0);
        sendZ(p);
    }
    ASSERT_TRUE(waitFor([&] { return view->currentStateVesk() == "loaded" && view->count() == 2; }));
    QQuickItem* row0 = visibleNamed(QStringLiteral("requestRow0"));
    ASSERT_TRUE(row0);
    // Each number with its label.
    EXPECT_EQ(visibleIn(row0, QStringLiteral("inviteIDLabel"))->property("text").toString(), Texts::loc("RequestID") + " 501");
    EXPECT_EQ(visibleIn(row0, QStringLiteral("playerIDLabel"))->property("text").toString(), Texts::loc("PlayerID") + " 1501");
    EXPECT_EQ(visibleIn(row0, QStringLiteral("nicknameLabel"))->property("text").toString(), "<i>Lena</i>");
    shoot(QStringLiteral("room_join_requests"));

    // Approve Lena: asked first; the server refuses (already joined) and says why.
    scene.click(visibleIn(row0, QStringLiteral("approveButton")));
    // Lets the question open before it is answered. The click went to a button looked up inside
    // its row, because the buttons have the same names in both rows.
    settleFor(30);
    answerTopPopup(Texts::loc("Yes"));
    EXPECT_EQ(sent(Move::c_privateroom_searchInvite_host_approve),
        ask(Move::c_privateroom_searchInvite_host_approve).i32(2).i32(HOSTED).i32(501).payload());
    // The flag false is followed by a reason code, which the screen turns into the text compared
    // below.
    send(PayloadBuilder(Move::s_privateroom_searchInvite_host_approve).i32(2).i32(HOSTED).i32(501).boolean(false)
             .i32(LobbyDialogMessage::searchInvite_playerAlreadyJoined));
    ASSERT_TRUE(waitFor([&] { return !view->responseMessage().isEmpty(); }));
    EXPECT_EQ(view->responseMessage(), LobbyDialogMessage::getMessage(LobbyDialogMessage::searchInvite_playerAlreadyJoined));
    // A refused approval does not reload or remove anything; Lena's row stays and can be approved
    // again.
    EXPECT_EQ(view->count(), 2);
    shoot(QStringLiteral("room_join_request_refused"));

    // Approve again: success shows its alert and the whole list loads again, reason gone.
    scene.click(visibleIn(visibleNamed(QStringLiteral("requestRow0")), QStringLiteral("approveButton")));
    settleFor(30);
    answerTopPopup(Texts::loc("Yes"));
    EXPECT_EQ(sent(Move::c_privateroom_searchInvite_host_approve, 2),
        ask(Move::c_privateroom_searchInvite_host_approve).i32(2).i32(HOSTED).i32(501).payload());
    send(PayloadBuilder(Move::s_privateroom_searchInvite_host_approve).i32(2).i32(HOSTED).i32(501).boolean(true).i32(0));
    // The reload goes out while the success alert is still open, without waiting for the host to
    // press OK.
    EXPECT_EQ(sent(Move::c_privateroom_searchInvite_host_viewList, 2),
        ask(Move::c_privateroom_searchInvite_host_viewList).i32(2).i32(HOSTED).payload());
    // The old reason is already gone here, before the new list has come in.
    EXPECT_TRUE(view->responseMessage().isEmpty());
    answerTopPopup(Texts::loc("OK"));
    sendZ(list({ { 502, QStringLiteral("Omar") } }));
    ASSERT_TRUE(waitFor([&] { return view->currentStateVesk() == "loaded" && view->count() == 1; }));

    // Deny Omar, the last one: declining the question sends nothing; Yes denies.
    scene.click(visibleIn(visibleNamed(QStringLiteral("requestRow0")), QStringLiteral("denyButton")));
    settleFor(30);
    // With No the popup closes and the count below stays at zero, so the request depends on the
    // answer and not on the tap.
    answerTopPopup(Texts::loc("No"));
    EXPECT_EQ(count(Move::c_privateroom_searchInvite_host_deny), 0);
    // The row is looked up again by name at each use, as a pointer kept from before a reload may
    // belong to a row that no longer exists.
    scene.click(visibleIn(visibleNamed(QStringLiteral("requestRow0")), QStringLiteral("denyButton")));
    settleFor(30);
    answerTopPopup(Texts::loc("Yes"));
    EXPECT_EQ(sent(Move::c_privateroom_searchInvite_host_deny),
        ask(Move::c_privateroom_searchInvite_host_deny).i32(2).i32(HOSTED).i32(502).payload());
    // A denial for another room is not this screen's.
    send(PayloadBuilder(Move::s_privateroom_inviteFromSearch_deny).i32(2).i32(99));
    // Waits so that an unwanted third list request would be counted below.
    settleFor(40);
    EXPECT_EQ(count(Move::c_privateroom_searchInvite_host_viewList), 2);
    // The denial names the room type and the room but no request, so the screen cannot tell which
    // row to drop and loads the whole list instead.
    send(PayloadBuilder(Move::s_privateroom_inviteFromSearch_deny).i32(2).i32(HOSTED));
    EXPECT_FALSE(sent(Move::c_privateroom_searchInvite_host_viewList, 3).isEmpty());
    answerTopPopup(Texts::loc("OK"));
    sendZ(list({}));
    ASSERT_TRUE(waitFor([&] { return view->currentStateVesk() == "loaded" && view->isNoRecords(); }));
    EXPECT_TRUE(visibleNamed(QStringLiteral("noRecords")));
    shoot(QStringLiteral("room_join_requests_empty"));
}

// The account list arrives under three message ids: on opening, after adding a player and after a
// top-up. The test follows one player, Priya, from the nickname field to a row and then to a paid
// account.
TEST_F(RoomCashierRoadTest, HostKeepsHostPaidGoldAccounts)
{
    ASSERT_TRUE(openLobby(HOSTED, QStringLiteral("Thursday Club"), GameConstants::ROOM_ROLE_HOST));
    tap(QStringLiteral("tab_Host"));
    tap(QStringLiteral("payForPlayersButton"));
    auto* accounts = current<PRPayForPlayers>();
    ASSERT_TRUE(accounts);
    // This tag is spelled differently from the cash-out ones, with a colon after the name and no
    // space before the id. It is compared character by character.
    EXPECT_EQ(sm->currentTag(), "PRPayForPlayers: roomTypeID: 2 roomID:57");
    EXPECT_EQ(sent(Move::c_privateRooms_host_pay_for_player_query),
        ask(Move::c_privateRooms_host_pay_for_player_query).i32(2).i32(HOSTED).payload());
    // The message id is a parameter because the three replies have the same body. Account ids
    // count up from 900 in row order, so Maya's is 900 and Priya, in second place, gets 901, the
    // id the top-up has to send.
    const auto reply = [](qint32 id, std::initializer_list<std::tuple<qint32, QString, double, double>> rows) {
        PayloadBuilder p(id);
        p.i32(HOSTED).i32(qint32(rows.size()));
        int n = 0;
        for (const auto& [player, nick, total, amount] : rows)
            writeGoldAccount(p, 900 + n++, 2, HOSTED, ME, player, total, amount, nick);
        return p;
    };
    sendZ(reply(Move::s_privateRooms_host_pay_for_player_query, { { 12, QStringLiteral("Maya"), 1500, 320.5 } }));
    ASSERT_TRUE(waitFor([&] { return accounts->currentStateVesk() == "loaded" && accounts->count() == 1; }));
    QQuickItem* row = visibleNamed(QStringLiteral("accountRow0"));
    ASSERT_TRUE(row);
    EXPECT_EQ(visibleIn(row, QStringLiteral("nickname"))->property("text").toString(), "Maya");
    EXPECT_EQ(visibleIn(row, QStringLiteral("totalAdded"))->property("text").toString(), "1,500");
    EXPECT_EQ(visibleIn(row, QStringLiteral("amount"))->property("text").toString(), "320.50");
    // Each caption stands over its column: the nickname's from the left, the amounts' to the right.
    for (const auto& [caption, column, right] : { std::tuple { "nicknameCaption", "nickname", false },
             std::tuple { "totalAddedCaption", "totalAdded", true }, std::tuple { "amountCaption", "amount", true } }) {
        const QQuickItem* c = visibleNamed(QString::fromLatin1(caption));
        ASSERT_TRUE(c) << caption;
        const QQuickItem* under = visibleIn(row, QString::fromLatin1(column));
        const bool atRight = right; // clang 14 lambdas cannot capture a structured binding
        // Gives the edge a column is aligned on: the left one for the nickname, the right one for
        // the two amounts.
        const auto edge = [atRight](const QRectF& r) { return atRight ? r.right() : r.left(); };
        // The result is not used, since this only gives the layout time to settle. The check that
        // follows measures again and, on failure, prints how far the two edges are apart.
        waitFor([&] { return std::abs(edge(sceneRect(c)) - edge(sceneRect(under))) <= 0.5; });
        EXPECT_NEAR(edge(sceneRect(c)), edge(sceneRect(under)), 0.5) << caption;
    }

    // Nothing typed sends nothing; a nickname goes out as typed.
    tap(QStringLiteral("addPlayerButton"));
    EXPECT_EQ(count(Move::c_privateRooms_host_pay_for_player_add), 0);
    EXPECT_EQ(accounts->currentStateVesk(), "loaded");
    // The blanks around the name are deliberate: the request below must contain them, so the
    // screen may not trim the input.
    type(QStringLiteral("nicknameInput"), QStringLiteral(" Priya "));
    tap(QStringLiteral("addPlayerButton"));
    EXPECT_EQ(sent(Move::c_privateRooms_host_pay_for_player_add),
        ask(Move::c_privateRooms_host_pay_for_player_add).i32(2).i32(HOSTED).str(QStringLiteral(" Priya ")).payload());
    EXPECT_EQ(accounts->currentStateVesk(), "loading");
    // A refusal ends the loading look through the room's notice (not another room type's).
    send(PayloadBuilder(Move::s_privateRooms_genericHelper_returnFromLoadingState).i32(3).i32(HOSTED));
    // The notice for room type 3 carries the right room id, so a screen that compared the id alone
    // would wrongly leave loading here.
    settleFor(40);
    EXPECT_EQ(accounts->currentStateVesk(), "loading");
    send(PayloadBuilder(Move::s_privateRooms_genericHelper_returnFromLoadingState).i32(2).i32(HOSTED));
    ASSERT_TRUE(waitFor([&] { return accounts->currentStateVesk() == "loaded"; }));
    // The notice brings no list, so the row loaded earlier must still be there.
    EXPECT_EQ(accounts->count(), 1);

    // Nothing is typed before this tap. As an empty field sends nothing, the second request also
    // shows that the nickname survived the refusal.
    tap(QStringLiteral("addPlayerButton"));
    EXPECT_FALSE(sent(Move::c_privateRooms_host_pay_for_player_add, 2).isEmpty());
    // The reply holds the complete list and not just the new row, so Maya has to be in it again.
    sendZ(reply(Move::s_privateRooms_host_pay_for_player_add,
        { { 12, QStringLiteral("Maya"), 1500, 320.5 }, { 15, QStringLiteral("Priya"), 0, 0 } }));
    ASSERT_TRUE(waitFor([&] { return accounts->currentStateVesk() == "loaded" && accounts->count() == 2; }));
    // Priya's row opens the top-up popup for her account; it sends once and closes at once.
    QQuickItem* priya = visibleNamed(QStringLiteral("accountRow1"));
    ASSERT_TRUE(priya);
    // A tap that a settling list swallows under load is tapped again.
    for (int attempt = 0; attempt < 3 && !PopupManager::instance()->topPopUp(); ++attempt) {
        // The loop condition ends the retries as soon as a popup is up, so a slow first tap does
        // not lead to a second popup.
        scene.click(visibleIn(priya, QStringLiteral("addGoldButton")));
        scene.waitFor([&] { return PopupManager::instance()->topPopUp() != nullptr; }, 2000);
    }
    ASSERT_TRUE(PopupManager::instance()->topPopUp());
    auto* gold = qobject_cast<PRHostPayGoldForPlayerDialog*>(
        PopupManager::instance()->topPopUp()->property("logic").value<QObject*>());
    ASSERT_TRUE(gold);
    EXPECT_TRUE(PopupManager::instance()->isModal(PopupManager::instance()->topPopUp()));
    // 901 is 900 plus the row index 1, which shows that the popup was opened with Priya's data and
    // not with the first row's.
    EXPECT_EQ(gold->accountID(), 901);
    EXPECT_EQ(gold->addPlayerID(), 15);
    EXPECT_EQ(gold->nickname(), "Priya");
    EXPECT_EQ(gold->roomID(), HOSTED);
    // The text is set on the field found inside the top popup, so that a field of the same name on
    // the screen beneath cannot be picked by mistake.
    visibleIn(PopupManager::instance()->topPopUp(), QStringLiteral("amountInput"))->setProperty("text", QStringLiteral("250"));
    settleFor(20);
    shoot(QStringLiteral("room_host_paid_gold_top_up"));
    answerTopPopup(Texts::loc("OK"));
    // 250 is sent in hundredths as a double, 25000, together with both the account id and the
    // player id.
    EXPECT_EQ(sent(Move::c_privateRooms_host_pay_for_player_addGold),
        ask(Move::c_privateRooms_host_pay_for_player_addGold).i32(2).i32(HOSTED).i32(901).i32(15).f64(25000).payload());
    // No reply to the top-up has been sent yet, so the popup closes on OK alone.
    EXPECT_TRUE(waitFor([&] { return PopupManager::instance()->topPopUp() == nullptr; }));
    // The top-up's list replaces the rows while the screen is loaded; another room's does not.
    {
        PayloadBuilder other(Move::s_privateRooms_host_pay_for_player_addGold);
        other.i32(99).i32(0);
        sendZ(other);
    }
    sendZ(reply(Move::s_privateRooms_host_pay_for_player_addGold,
        { { 12, QStringLiteral("Maya"), 1500, 320.5 }, { 15, QStringLiteral("Priya"), 250, 250 } }));
    // State and row count are the same before and after this list, "loaded" and 2, so the wait is
    // on the amount that changes from 0 to 250. The row is looked up on each pass because new data
    // may replace the item.
    ASSERT_TRUE(waitFor([&] {
        QQuickItem* r = visibleNamed(QStringLiteral("accountRow1"));
        return r && visibleIn(r, QStringLiteral("amount"))->property("text").toString() == "250";
    }));
    EXPECT_EQ(accounts->count(), 2);
    shoot(QStringLiteral("room_host_paid_gold"));
    // Chips moved in this room load the accounts again.
    send(PayloadBuilder(Move::s_privateRooms_addChipsToPlayer_success).i32(99));
    settleFor(30);
    // The one query is the one sent on opening; a chip move in room 99 adds none.
    EXPECT_EQ(count(Move::c_privateRooms_host_pay_for_player_query), 1);
    send(PayloadBuilder(Move::s_privateRooms_addChipsToPlayer_success).i32(HOSTED));
    EXPECT_FALSE(sent(Move::c_privateRooms_host_pay_for_player_query, 2).isEmpty());
}

// The finder remembers its last search and, when a role change is confirmed, repeats it and
// returns to the same member's page. The test changes the reply between the two searches to see
// that the page shows the new role.
TEST_F(RoomCashierRoadTest, HostFindsAMemberByNicknameAndChangesHisRole)
{
    ASSERT_TRUE(openLobby(HOSTED, QStringLiteral("Thursday Club"), GameConstants::ROOM_ROLE_HOST));
    tap(QStringLiteral("tab_Host"));
    tap(QStringLiteral("findPlayerButton"));
    auto* finder = current<FindPlayer>();
    ASSERT_TRUE(finder);
    EXPECT_EQ(sm->currentTag(), "FindPlayer: roomTypeID: 2 roomID:57");
    // Gives a search sent on opening the time to appear in the count.
    settleFor(40);
    // Opening sends nothing; an empty search neither.
    EXPECT_EQ(count(Move::c_privateRooms_findPlayer), 0);
    tap(QStringLiteral("findButton"));
    EXPECT_EQ(count(Move::c_privateRooms_findPlayer), 0);

    type(QStringLiteral("nicknameInput"), QStringLiteral("ma"));
    tap(QStringLiteral("findButton"));
    // After the room type and the room comes a flag, false for a search by nickname and true for
    // all members, and then the text.
    EXPECT_EQ(sent(Move::c_privateRooms_findPlayer),
        ask(Move::c_privateRooms_findPlayer).i32(2).i32(HOSTED).boolean(false).str(QStringLiteral("ma")).payload());
    EXPECT_EQ(finder->currentStateVesk(), "loading");
    // Maya's role is a parameter here so that the second reply can carry the role she was granted.
    // Mads is marked as banned and gives the list its second look.
    const auto found = [](qint32 mayaRole, double mayaAmount) {
        PayloadBuilder p(Move::s_privateRooms_findPlayer);
        p.i32(2).i32(HOSTED).i32(2);
        writeFoundMember(p, 2, HOSTED, 12, 1500, mayaAmount, QStringLiteral("Maya"), mayaRole, false);
        writeFoundMember(p, 2, HOSTED, 19, 200, 0, QStringLiteral("Mads"), GameConstants::ROOM_ROLE_PLAYER, true);
        return p.compressedPayload();
    };
    server.sendPayload(0, found(GameConstants::ROOM_ROLE_PLAYER, 320.5));
    ASSERT_TRUE(waitFor([&] { return finder->currentStateVesk() == "loaded" && finder->count() == 2; }));
    QQuickItem* banned = visibleNamed(QStringLiteral("memberRow1"));
    ASSERT_TRUE(banned);
    EXPECT_EQ(visibleIn(banned, QStringLiteral("bannedLabel"))->property("text").toString(), Loc("true"));
    // The colour is the mark of a banned member. QColor built from a plain RGB number ignores the
    // alpha part and is opaque, so it can be compared with the label's colour directly.
    EXPECT_EQ(visibleIn(banned, QStringLiteral("nicknameLabel"))->property("color").value<QColor>(), QColor(0xD50000));
    shoot(QStringLiteral("room_find_player"));

    // Maya's page: a player may be made sub-host, after the question.
    tap(QStringLiteral("memberRow0"));
    EXPECT_EQ(finder->currentStateVesk(), "selectedPlayer");
    // The selected member holds the role as translated text, not as its number.
    EXPECT_EQ(finder->selected().value("role").toString(), Loc("ROOM_ROLE_PLAYER"));
    ASSERT_TRUE(visibleNamed(QStringLiteral("updateRoleButton")));
    EXPECT_TRUE(visibleNamed(QStringLiteral("updateRoleButton"))->isEnabled());
    tap(QStringLiteral("updateRoleButton"));
    answerTopPopup(Texts::loc("Yes"));
    // The target is Maya's player id 12, and the final 1 asks for the grant.
    EXPECT_EQ(sent(Move::c_privateRooms_sub_host_grantRevoke),
        ask(Move::c_privateRooms_sub_host_grantRevoke).i32(2).i32(HOSTED).i32(12).i32(1).payload());
    // The grant reloads the last search, which brings the page back with the new role.
    send(PayloadBuilder(Move::s_privateRooms_sub_host_grantRevoke).i32(2).i32(HOSTED).i32(12).boolean(true));
    // The same bytes as the first search, with the text "ma", even though the member's page and
    // not the list is open.
    EXPECT_EQ(sent(Move::c_privateRooms_findPlayer, 2),
        ask(Move::c_privateRooms_findPlayer).i32(2).i32(HOSTED).boolean(false).str(QStringLiteral("ma")).payload());
    server.sendPayload(0, found(GameConstants::ROOM_ROLE_SUB_HOST, 320.5));
    // The reload ends on the member's page, whereas a search started from the list ends in
    // "loaded".
    ASSERT_TRUE(waitFor([&] { return finder->currentStateVesk() == "selectedPlayer"; }));
    EXPECT_EQ(finder->selected().value("role").toString(), Loc("ROOM_ROLE_SUB_HOST"));
    shoot(QStringLiteral("room_find_player_member"));

    // All members, from the list: the text goes too; nobody found shows the notice.
    tap(QStringLiteral("detailBackLink"));
    // Clears the "ma" left in the field, so that the empty string expected below really comes from
    // the input.
    type(QStringLiteral("nicknameInput"), QString());
    tap(QStringLiteral("allButton"));
    EXPECT_EQ(sent(Move::c_privateRooms_findPlayer, 3),
        ask(Move::c_privateRooms_findPlayer).i32(2).i32(HOSTED).boolean(true).str(QString()).payload());
    server.sendPayload(0, PayloadBuilder(Move::s_privateRooms_findPlayer).i32(2).i32(HOSTED).i32(0).compressedPayload());
    // An empty result still ends in "loaded"; the notice is a separate flag on top of that state.
    ASSERT_TRUE(waitFor([&] { return finder->currentStateVesk() == "loaded" && finder->isNoRecords(); }));
    // A room's notice with another room type leaves the view; with its own it returns to the list.
    tap(QStringLiteral("allButton"));
    EXPECT_EQ(finder->currentStateVesk(), "loading");
    send(PayloadBuilder(Move::s_privateRooms_genericHelper_returnFromLoadingState).i32(3).i32(HOSTED));
    // Both notices carry room 57 and differ in the type, so staying in "loading" here shows that
    // the type is compared as well.
    settleFor(40);
    EXPECT_EQ(finder->currentStateVesk(), "loading");
    send(PayloadBuilder(Move::s_privateRooms_genericHelper_returnFromLoadingState).i32(2).i32(HOSTED));
    ASSERT_TRUE(waitFor([&] { return finder->currentStateVesk() == "loaded"; }));
}

// The lobby and the finder each hide what belongs to the host alone. Hidden buttons are checked as
// absent, and the role handler is then called directly to see that it checks the viewer's role by
// itself.
TEST_F(RoomCashierRoadTest, SubHostFindsMembersWithoutTheHostsControls)
{
    ASSERT_TRUE(openLobby(HOSTED, QStringLiteral("Thursday Club"), GameConstants::ROOM_ROLE_SUB_HOST));
    tap(QStringLiteral("tab_Host"));
    // The sub-host answers requests and settles cash-outs but keeps no host-paid accounts.
    EXPECT_TRUE(visibleNamed(QStringLiteral("invitesFromSearchButton")));
    EXPECT_TRUE(visibleNamed(QStringLiteral("cashOutRequestsButton")));
    EXPECT_EQ(visibleNamed(QStringLiteral("payForPlayersButton")), nullptr);
    tap(QStringLiteral("findPlayerButton"));
    auto* finder = current<FindPlayer>();
    ASSERT_TRUE(finder);
    tap(QStringLiteral("allButton"));
    PayloadBuilder p(Move::s_privateRooms_findPlayer);
    p.i32(2).i32(HOSTED).i32(1);
    writeFoundMember(p, 2, HOSTED, 12, 1500, 20, QStringLiteral("Maya"), GameConstants::ROOM_ROLE_PLAYER, false);
    server.sendPayload(0, p.compressedPayload());
    ASSERT_TRUE(waitFor([&] { return finder->count() == 1 && finder->currentStateVesk() == "loaded"; }));
    tap(QStringLiteral("memberRow0"));
    EXPECT_EQ(visibleNamed(QStringLiteral("updateRoleButton")), nullptr);
    // Without the check in the handler this would open the question about the role change, which
    // the missing popup and the zero count below rule out.
    finder->updateRoleButton_triggeredHandler();
    settleFor(30);
    EXPECT_EQ(PopupManager::instance()->topPopUp(), nullptr);
    EXPECT_EQ(count(Move::c_privateRooms_sub_host_grantRevoke), 0);
}

// Maya's page in the finder carries her tools: the host's add-chips popup, the
// removal popup (modal) whose confirmation reloads the page, the ban popup (not
// modal) about her, and the members' statistics report opened on her.
TEST_F(RoomCashierRoadTest, TheFindersMemberPageOpensTheMembersTools)
{
    // The first search was already made inside the helper, so the reload further down is the
    // second request.
    FindPlayer* finder = openMayasPage(GameConstants::ROOM_ROLE_HOST);
    ASSERT_TRUE(finder);
    for (const char* name : { "addChipsButton", "deleteChipsButton", "banButton", "statsDetailButton", "updateRoleButton" })
        EXPECT_TRUE(visibleNamed(QString::fromLatin1(name))) << name;
    shoot(QStringLiteral("room_find_player_member_tools"));
    PopupManager* pm = PopupManager::instance();

    tap(QStringLiteral("addChipsButton"));
    // The host gets the dialog class that adds chips directly; the sub-host's test below expects
    // another class from the same button.
    auto* add = logicOf<PRAddChipsAsHostDialog>(pm->topPopUp());
    ASSERT_TRUE(add);
    EXPECT_EQ(add->nickname(), "Maya");
    EXPECT_EQ(add->addPlayerID(), 12);
    EXPECT_EQ(add->roomID(), HOSTED);
    EXPECT_TRUE(pm->isModal(pm->topPopUp()));
    // Closed without an answer, so no chips are sent and the next topPopUp() is the popup of the
    // next tool.
    pm->removeAllPopUps();

    tap(QStringLiteral("deleteChipsButton"));
    auto* del = logicOf<PRDeleteChipsDialog>(pm->topPopUp());
    ASSERT_TRUE(del);
    EXPECT_TRUE(pm->isModal(pm->topPopUp()));
    EXPECT_EQ(del->nickname(), "Maya");
    EXPECT_EQ(del->addPlayerID(), 12);
    QQuickItem* amount = visibleIn(pm->topPopUp(), QStringLiteral("amountInput"));
    ASSERT_TRUE(amount);
    amount->setProperty("text", QStringLiteral("20.5"));
    settleFor(20);
    answerTopPopup(Texts::loc("OK"));
    // 20.5 becomes 2050 hundredths, addressed to player 12.
    EXPECT_EQ(sent(Move::c_privateRooms_deleteChipsToPlayer),
        ask(Move::c_privateRooms_deleteChipsToPlayer).i32(2).i32(HOSTED).i32(12).f64(2050).payload());
    // The room's confirmation closes the popup and the page asks again, coming back with her new figures.
    send(PayloadBuilder(Move::s_privateRooms_addChipsToPlayer_success).i32(HOSTED));
    // The page repeats the search that led to it, here the one for all members with an empty text.
    EXPECT_EQ(sent(Move::c_privateRooms_findPlayer, 2),
        ask(Move::c_privateRooms_findPlayer).i32(2).i32(HOSTED).boolean(true).str(QString()).payload());
    // 300 in place of 320.5 is what tells this reply from the first one. The figure is made up for
    // the test and not calculated from the 20.5 removed.
    server.sendPayload(0, twoMembers(300));
    ASSERT_TRUE(waitFor([&] { return finder->currentStateVesk() == "selectedPlayer"; }));
    EXPECT_EQ(finder->selected().value("amount").toString(), "300");
    settleFor(30, 0.2);
    EXPECT_EQ(pm->topPopUp(), nullptr);

    tap(QStringLiteral("banButton"));
    auto* ban = logicOf<BanBootPlayerDialog>(pm->topPopUp());
    ASSERT_TRUE(ban);
    EXPECT_FALSE(pm->isModal(pm->topPopUp()));
    EXPECT_EQ(ban->viewPlayerID(), 12);
    // The popup asks about her present ban status as soon as it opens, before the host has chosen
    // anything.
    EXPECT_EQ(sent(Move::c_privateroom_ban_player_isBanned),
        ask(Move::c_privateroom_ban_player_isBanned).i32(2).i32(HOSTED).i32(12).payload());
    pm->removeAllPopUps();

    tap(QStringLiteral("statsDetailButton"));
    auto* stats = current<PRReporting_PlayersStats>();
    ASSERT_TRUE(stats);
    EXPECT_EQ(sm->currentTag(), PRReporting_PlayersStats::getTag(2, HOSTED));
    // The player is handed to the report on the client side. The request below names the type and
    // the room but not player 12, so the report is fetched for the whole room.
    EXPECT_EQ(stats->playerID(), 12);
    EXPECT_EQ(stats->roomName(), "Thursday Club");
    EXPECT_EQ(sent(Move::c_privateRooms_reporting_playersStats),
        ask(Move::c_privateRooms_reporting_playersStats).i32(2).i32(HOSTED).payload());
}

// A sub-host's page adds chips through the confirming popup, with the viewer's
// role; removing chips is not offered and its handler does nothing.
TEST_F(RoomCashierRoadTest, ASubHostsFinderPageAddsChipsButRemovesNone)
{
    // Same path as the host's page, with the role as the one difference, so what is missing below
    // is due to the role.
    FindPlayer* finder = openMayasPage(GameConstants::ROOM_ROLE_SUB_HOST);
    ASSERT_TRUE(finder);
    EXPECT_EQ(visibleNamed(QStringLiteral("deleteChipsButton")), nullptr);
    EXPECT_TRUE(visibleNamed(QStringLiteral("banButton")));
    EXPECT_TRUE(visibleNamed(QStringLiteral("statsDetailButton")));
    shoot(QStringLiteral("room_find_player_member_sub_host"));
    // The button is not shown, so the handler is called directly; it must open no popup for a
    // sub-host.
    finder->deleteChipsButton_triggeredHandler();
    settleFor(30);
    EXPECT_EQ(PopupManager::instance()->topPopUp(), nullptr);
    tap(QStringLiteral("addChipsButton"));
    auto* add = logicOf<PRAddChipsAsSubHostDialog>(PopupManager::instance()->topPopUp());
    ASSERT_TRUE(add);
    EXPECT_EQ(add->addPlayerID(), 12);
    // The sub-host's confirmed add reloads the page; a refused one does not.
    send(PayloadBuilder(Move::s_privateRooms_addChipsToPlayerAsSubHost).i32(HOSTED).boolean(false));
    settleFor(40);
    // The 1 is the search made by openMayasPage, so the refused add has caused no request.
    EXPECT_EQ(count(Move::c_privateRooms_findPlayer), 1);
    // This confirmation has its own message with a success flag, unlike the host's, which carries
    // the room alone. The page has to read the flag before it reloads.
    send(PayloadBuilder(Move::s_privateRooms_addChipsToPlayerAsSubHost).i32(HOSTED).boolean(true));
    EXPECT_FALSE(sent(Move::c_privateRooms_findPlayer, 2).isEmpty());
}

} // namespace
