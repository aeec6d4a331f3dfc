// A host runs his room's members over loopback against the scripted server, with
// the real screen manager, pop-up manager and root handlers: the member list and
// its sub-host toggle, the chips list with the add and remove popups, the
// sub-hosts' two-step popup, and the ban list with its ban and unban; each
// request checked byte for byte, each screen and popup photographed.
#include "view/RoomRoadFixture.h"
#include "view/PrintQString.h"
#include "support/RoomWire.h"

#include "Loc.h"
#include "constants/LobbyDialogMessage.h"
#include "constants/GameConstants.h"
#include "privateRoom/PRAddChipsDialogHelperModel.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/Texts.h"
#include "view/league/points/PRDeleteChipsDialog.h"
#include "view/privateRoom/PrivateRoomOpeners.h"
#include "view/privateRoom/agents/PRAgentsPlayerAssignmentScreen.h"
#include "view/privateRoom/agents/PRAgentsStatsScreen.h"
#include "view/privateRoom/bootBan/BanBootPlayerDialog.h"
#include "view/privateRoom/bootBan/BanBootPlayersViewPlayers.h"
#include "view/privateRoom/chipsAdd/RoomChipsDialog.h"
#include "view/privateRoom/dialogs/PRHostPayGoldForPlayerDialog.h"
#include "view/privateRoom/dialogs/RoomMemberScreens.h"
#include "view/privateRoom/lobby/PRLobbyScreen.h"

#include <QImage>

using namespace felt;
using namespace felt::test;

namespace {

// The player this client is logged in as. It is the first field of each request compared in these
// tests, and in the host's lists a row with this id is the viewer's own.
constexpr qint32 ME = 7;
// Room 57 of room type 2. The expected screen tags spell out both numbers as text, so a change
// here must be made in those strings too. 99 is used below as the id of some other room.
constexpr qint32 ROOM = 57;
// Members other than the viewer. Clara appears only in the ban test, as the second row and as the
// member an answer wrongly names.
constexpr qint32 ANNA = 301, BORIS = 302, CLARA = 303;

// Adds to the room fixture what the member lists and amount popups share: finding a control within
// a row, filling and pressing a popup, and building the server's chips and ban lists. Requests are
// counted across a whole test, so a step inserted in the middle of one can shift the counts
// expected further down.
class RoomMembersRoadTest : public RoomRoadTest {
protected:
    // A control of one row of the list in front.
    QQuickItem* inRow(const QString& row, const QString& name) const { return visibleIn(visibleNamed(row), name); }
    // Sets the field's text property directly instead of sending key presses, then lets the view
    // settle so that a following press reads the new amount. A failed assertion in here ends only
    // this helper, and the calling test goes on.
    void type(QObject* logic, const QString& text)
    {
        QQuickItem* input = visibleIn(viewOf(logic), QStringLiteral("amountInput"));
        ASSERT_TRUE(input);
        input->setProperty("text", text);
        settleFor(20);
    }
    void press(QObject* logic, const QString& text)
    {
        // Filled in by the wait's condition and clicked afterwards. The button is looked up anew
        // on each try because a popup that has just changed state may not show it yet; on a
        // timeout the message names the missing text.
        QQuickItem* button = nullptr;
        ASSERT_TRUE(waitFor([&] { return (button = buttonIn(viewOf(logic), text)) != nullptr; })) << text.toStdString();
        click(button);
    }
    // The room's lobby as its host (or another role) sees it.
    PRLobbyScreen* openLobby(qint32 roleID) { return openRoomLobby(room(2, ROOM, QStringLiteral("Thursday Club")), roleID, 3, 2500); }
    // Answers the chips query. The tuple order is not the wire order: a row is given as id,
    // nickname, role, added, amount but written as id, added, amount, nickname, role.
    void sendChips(qint32 roomID, QList<std::tuple<qint32, QString, qint32, double, double>> rows)
    {
        PayloadBuilder p(Move::s_privateRoom_viewPlayerChips);
        // The header is room type, room and row count, and each row then repeats type and room
        // before its own fields. A roomID other than ROOM makes a whole list that belongs to
        // another room.
        p.i32(2).i32(roomID).i32(qint32(rows.size()));
        for (const auto& [id, nick, role, added, amount] : rows)
            p.i32(2).i32(roomID).i32(id).money(added).money(amount).str(nick).i32(role);
        server.sendPayload(0, p.compressedPayload());
    }
    // Answers the ban query, with the same header as the chips list and a banned flag at the end
    // of each row. With no rows it sends a count of 0, which is how the test below gets the empty
    // notice.
    void sendBanList(qint32 roomID, QList<std::tuple<qint32, QString, bool>> rows)
    {
        PayloadBuilder p(Move::s_privateroom_ban_player_viewAll);
        p.i32(2).i32(roomID).i32(qint32(rows.size()));
        for (const auto& [id, nick, banned] : rows)
            p.i32(2).i32(roomID).i32(id).str(nick).boolean(banned);
        server.sendPayload(0, p.compressedPayload());
    }
};

// Walks one host session through the member list, the chips list and the add and remove popups.
// Each part relies on the one before: the lists must be answered again after a reload before their
// rows can be clicked.
TEST_F(RoomMembersRoadTest, HostMembersChipsAndSubHostToggle)
{
    ASSERT_TRUE(openLobby(GameConstants::ROOM_ROLE_HOST));
    tap(QStringLiteral("tab_Host"));
    shoot(QStringLiteral("room_members_lobby_host_tab"));

    // The member list of the host: asked once, another room's list is not taken.
    tap(QStringLiteral("playersButton"));
    // Kept for the whole member list part, so the later checks show that a reload refills this
    // same screen and does not open another.
    auto* members = current<PRViewPlayersAsHost>();
    ASSERT_TRUE(members);
    EXPECT_EQ(sm->currentTag(), "PRViewPlayersAsHost: roomTypeID: 2 roomID:57");
    EXPECT_EQ(last(Move::c_privateRoom_viewPlayersAsHostWithAgent),
        expected(Move::c_privateRoom_viewPlayersAsHostWithAgent, { ME, 2, ROOM }));
    // Answers the member query with three rows in a fixed order: row 0 is the host himself, row 1
    // Anna, row 2 Boris. Only the room and Boris's role vary, 2 for sub-host and 1 for player,
    // because his role decides whether the toggle revokes or grants.
    auto memberList = [&](qint32 roomID, qint32 borisRole) {
        PayloadBuilder p(Move::s_privateRoom_viewPlayersAsHostWithAgent);
        p.i32(2).i32(roomID).i32(3);
        p.i32(2).i32(roomID).i32(ME).money(0).money(1800).str(QStringLiteral("alice")).i32(0).i32(-1).str(QString());
        // Anna has agent 12, Max. Her nickname holds markup so that the check below can see the
        // label keep the tags as plain characters of its text.
        p.i32(2).i32(roomID).i32(ANNA).money(500).money(320.5).str(QStringLiteral("<b>Anna</b>")).i32(1).i32(12).str(QStringLiteral("Max"));
        // Agent id -1 with an empty name stands for no agent, which is why Boris's row has no
        // reset button.
        p.i32(2).i32(roomID).i32(BORIS).money(200).money(0).str(QStringLiteral("Boris")).i32(borisRole).i32(-1).str(QString());
        server.sendPayload(0, p.compressedPayload());
    };
    memberList(99, 1);
    // An ignored message gives no signal to wait for, so the test lets time pass and then checks
    // that nothing moved. The same pattern is used below wherever a message must have no effect.
    settleFor(50);
    EXPECT_EQ(members->currentStateVesk(), "loading");
    memberList(ROOM, 2);
    // Waits for the state and the row count together, so the row checks that follow don't run
    // against a list that is still being filled.
    ASSERT_TRUE(waitFor([&] { return members->currentStateVesk() == "loaded" && members->count() == 3; }));
    // The host's own row can't be toggled; Anna's agent can be reset, Boris has none.
    EXPECT_FALSE(inRow("memberRow0", "updateRoleButton")->isEnabled());
    EXPECT_TRUE(inRow("memberRow1", "resetAgentButton")->isEnabled());
    // The lookup gives null when the row shows no such control. That differs from the host's own
    // toggle above, which is present but disabled.
    EXPECT_EQ(inRow("memberRow2", "resetAgentButton"), nullptr);
    EXPECT_EQ(inRow("memberRow1", "nickname")->property("text").toString(), "<b>Anna</b>");
    shoot(QStringLiteral("room_members_as_host"));

    // No sends nothing; Yes revokes Boris's sub-host role, and the answer reloads the list.
    click(inRow("memberRow2", "updateRoleButton"));
    answerTopPopup(Texts::loc("No"));
    // Counts instead of reading the last request, since after a No there must be none to read.
    EXPECT_EQ(count(Move::c_privateRooms_sub_host_grantRevoke), 0);
    click(inRow("memberRow2", "updateRoleButton"));
    shoot(QStringLiteral("room_members_revoke_question"));
    answerTopPopup(Texts::loc("Yes"));
    // The last field is the wanted role state, not a flip command: Boris has role 2 in the list,
    // so the request carries 0. Once the list says role 1, the same button sends 1.
    EXPECT_EQ(last(Move::c_privateRooms_sub_host_grantRevoke),
        expected(Move::c_privateRooms_sub_host_grantRevoke, { ME, 2, ROOM, BORIS, 0 }));
    send(PayloadBuilder(Move::s_privateRooms_sub_host_grantRevoke).i32(2).i32(ROOM).i32(BORIS).boolean(false));
    // The first query came from opening the screen, so a count of 2 means the answer caused
    // exactly one reload.
    ASSERT_TRUE(waitFor([&] { return count(Move::c_privateRoom_viewPlayersAsHostWithAgent) == 2; }));
    EXPECT_EQ(members->currentStateVesk(), "loading");
    // The reloaded list must give Boris role 1. With 2 again, the next click would ask to revoke
    // and the request would end in 0, not 1.
    memberList(ROOM, 1);
    ASSERT_TRUE(waitFor([&] { return members->currentStateVesk() == "loaded"; }));
    // Granting, now that he plays.
    click(inRow("memberRow2", "updateRoleButton"));
    answerTopPopup(Texts::loc("Yes"));
    // The 2 is there because this is the second grant or revoke request of the test; the first was
    // the revoke above.
    EXPECT_EQ(last(Move::c_privateRooms_sub_host_grantRevoke, 2),
        expected(Move::c_privateRooms_sub_host_grantRevoke, { ME, 2, ROOM, BORIS, 1 }));
    // The agent reset names the agent and the member.
    click(inRow("memberRow1", "resetAgentButton"));
    answerTopPopup(Texts::loc("Yes"));
    EXPECT_EQ(last(Move::c_privateRooms_agents_reset), expected(Move::c_privateRooms_agents_reset, { ME, 2, ROOM, 12, ANNA }));

    // The chips list, opened from the lobby's Host tab.
    members->close();
    // The chips button belongs to the lobby, so the tap has to wait until closing the member list
    // has brought the lobby back. It is still on its Host tab, which is why the tab isn't tapped
    // again.
    ASSERT_TRUE(waitFor([&] { return current<PRLobbyScreen>() != nullptr; }));
    tap(QStringLiteral("chipsButton"));
    auto* chips = current<PRViewPlayerChips>();
    ASSERT_TRUE(chips);
    EXPECT_EQ(sm->currentTag(), "PRViewPlayerChips: roomTypeID: 2 roomID:57");
    EXPECT_EQ(last(Move::c_privateRoom_viewPlayerChips2), expected(Move::c_privateRoom_viewPlayerChips2, { ME, 2, ROOM }));
    // Kept in a constant because the same rows answer twice: once on opening and once after the
    // add is confirmed. Anna is row 1 and Boris row 2 in both.
    const QList<std::tuple<qint32, QString, qint32, double, double>> chipRows = {
        { ME, QStringLiteral("alice"), 0, 0, 1800 }, { ANNA, QStringLiteral("Anna"), 1, 500, 320.5 },
        { BORIS, QStringLiteral("Boris"), 2, 200, 0 } };
    sendChips(ROOM, chipRows);
    ASSERT_TRUE(waitFor([&] { return chips->currentStateVesk() == "loaded" && chips->count() == 3; }));
    EXPECT_FALSE(inRow("chipsRow0", "updateRoleButton")->isEnabled());
    // The list shows amounts with two decimals, so 320.5 on the wire reads 320.50.
    EXPECT_EQ(inRow("chipsRow1", "amount")->property("text").toString(), "320.50");
    shoot(QStringLiteral("room_chips_as_host"));

    // The host's popup: an empty or 0 amount is refused on the field, nothing sent.
    click(inRow("chipsRow1", "addChipsButton"));
    auto* add = newestPopup<PRAddChipsAsHostDialog>();
    ASSERT_TRUE(add);
    EXPECT_EQ(add->nickname(), "Anna");
    // Pressed before anything is typed, which gives the "required" error. The loop below gets the
    // other error because its field is filled but holds no amount above 0.
    press(add, Texts::loc("OK"));
    EXPECT_EQ(add->errorString(), Loc("AmountFieldRequired"));
    // Two ways to write zero and two texts that are not numbers. Text that can't be read as a
    // number is refused with the same message as 0, not with the one for an empty field.
    for (const char* bad : { "0", "0.00", ".", "1 2" }) {
        type(add, QString::fromLatin1(bad));
        press(add, Texts::loc("OK"));
        EXPECT_EQ(add->errorString(), Loc("AmountGreaterThan0")) << bad;
    }
    shoot(QStringLiteral("room_chips_add_refused"));
    // After five presses of OK, one with an empty field and four with a bad amount, still no
    // request has gone out.
    EXPECT_EQ(count(Move::c_privateRooms_addChipsToPlayer), 0);
    // 12.34 goes as 1234 hundredths; the loading look keeps its Cancel.
    type(add, QStringLiteral("12.34"));
    press(add, Texts::loc("OK"));
    EXPECT_EQ(last(Move::c_privateRooms_addChipsToPlayer),
        expected(Move::c_privateRooms_addChipsToPlayer, { ME, 2, ROOM, ANNA }, 1234));
    EXPECT_EQ(add->currentStateVesk(), "loading");
    // Taken from the view's own property, since the check is about this particular item: a player
    // waiting for the server must still have a way out of the popup.
    auto* loadingCancel = viewOf(add)->property("loadingCancel").value<QQuickItem*>();
    ASSERT_TRUE(loadingCancel);
    EXPECT_TRUE(loadingCancel->isVisible());
    shoot(QStringLiteral("room_chips_add_loading"));
    // Another room's confirmation is ignored, and so is an unrelated server
    // dialog: the add still waits and OK can't send a second one.
    send(PayloadBuilder(Move::s_privateRooms_addChipsToPlayer_success).i32(99));
    settleFor(50);
    // Room 99's confirmation must not close the popup, so the newest one has to be the very same
    // object.
    EXPECT_EQ(newestPopup<PRAddChipsAsHostDialog>(), add);
    send(PayloadBuilder(Move::s_lobbyDialogMessageID).i32(LobbyDialogMessage::ticket____notFound));
    settleFor(50);
    EXPECT_EQ(add->currentStateVesk(), "loading");
    // Calls the popup's logic directly instead of its button, so the check covers the guard
    // against a second request while one is waiting, whatever the view shows.
    add->ok(QStringLiteral("12.34"), QString());
    EXPECT_EQ(count(Move::c_privateRooms_addChipsToPlayer), 1);
    // The server's refusal of the add brings the form back.
    send(PayloadBuilder(Move::s_lobbyDialogMessageID).i32(LobbyDialogMessage::pr___playerNotMember));
    // Unlike the unrelated ticket message, this one is about the member the chips were meant for,
    // so it ends the loading state.
    ASSERT_TRUE(waitFor([&] { return add->currentStateVesk() == "form"; }));
    // Nothing is typed again. The form must have kept 12.34, because an empty field would be
    // refused and the second request would not come.
    press(add, Texts::loc("OK"));
    EXPECT_TRUE(waitFor([&] { return count(Move::c_privateRooms_addChipsToPlayer) == 2; }));
    // Confirmed: the popup closes 1/16 s later and the open chips list asks again.
    const int chipQueries = count(Move::c_privateRoom_viewPlayerChips2);
    send(PayloadBuilder(Move::s_privateRooms_addChipsToPlayer_success).i32(ROOM));
    // Compared with the count taken just before the confirmation, so the check holds however many
    // chips queries the steps above have made.
    ASSERT_TRUE(waitFor([&] { return count(Move::c_privateRoom_viewPlayerChips2) == chipQueries + 1; }));
    settleFor(30, 0.2);
    EXPECT_EQ(PopupManager::instance()->topPopUp(), nullptr);
    // The reload leaves the list without an answer until this is sent, and Boris's row has to be
    // there again for the click that follows.
    sendChips(ROOM, chipRows);
    ASSERT_TRUE(waitFor([&] { return chips->currentStateVesk() == "loaded"; }));

    // Removing chips: the host's, sent in hundredths, closed by the room's confirmation.
    click(inRow("chipsRow2", "deleteChipsButton"));
    auto* del = newestPopup<PRDeleteChipsDialog>();
    ASSERT_TRUE(del);
    // Typed as 5 and expected as 500 hundredths, so whole amounts are scaled just like 12.34 was.
    type(del, QStringLiteral("5"));
    shoot(QStringLiteral("room_chips_delete"));
    press(del, Texts::loc("OK"));
    EXPECT_EQ(last(Move::c_privateRooms_deleteChipsToPlayer),
        expected(Move::c_privateRooms_deleteChipsToPlayer, { ME, 2, ROOM, BORIS }, 500));
    // The room's return-from-loading notice is a refusal too.
    send(PayloadBuilder(Move::s_privateRooms_genericHelper_returnFromLoadingState).i32(2).i32(ROOM));
    // Back on the form, the popup can be cancelled. Closing it this way leaves no popup on top at
    // the end of the test.
    ASSERT_TRUE(waitFor([&] { return del->currentStateVesk() == "form"; }));
    click(viewOf(del)->property("cancelButton").value<QQuickItem*>());
    settleFor(30, 0.2);
    EXPECT_EQ(PopupManager::instance()->topPopUp(), nullptr);
}

// Covers the choice between the two add popups and then a sub-host's whole add: amount,
// confirmation, refusal, second try and success.
TEST_F(RoomMembersRoadTest, TheViewersRolePicksTheAddChipsPopup)
{
    ASSERT_TRUE(openLobby(GameConstants::ROOM_ROLE_SUB_HOST));
    struct Row {
        qint32 viewerRole;
        bool hostPopup;
    };
    // Role 0 is the host, 1 a player and 2 a sub-host. Only 0 gets the host's popup; both other
    // roles get the two-step one.
    for (const Row& r : { Row{ 0, true }, Row{ 1, false }, Row{ 2, false } }) {
        // Raises the event directly, so each role can be tried without its own lobby. The role
        // passed here decides, not the lobby's: the first pass gets the host's popup although the
        // lobby was opened as a sub-host.
        LobbyEventDispatcher::dispatch_PRIVATE_ROOM_ADD_CHIPS_DIALOG_POP(2, ROOM, QStringLiteral("Anna"), ANNA, r.viewerRole);
        settleFor(30);
        // Together with the next check this proves that exactly one of the two popups opens. For
        // role 0 the host's must exist and the sub-host's must be missing; for 1 and 2 it is the
        // other way round.
        EXPECT_EQ(newestPopup<PRAddChipsAsHostDialog>() != nullptr, r.hostPopup) << r.viewerRole;
        EXPECT_EQ(newestPopup<PRAddChipsAsSubHostDialog>() != nullptr, !r.hostPopup) << r.viewerRole;
        // Clears the popup before the next role, since one left open would still be found and
        // spoil the check that it is missing.
        PopupManager::instance()->removeAllPopUps();
    }

    // A sub-host's chips list: adds through the two-step popup, removes nothing, toggles nothing.
    tap(QStringLiteral("tab_Host"));
    tap(QStringLiteral("chipsButton"));
    auto* chips = current<PRViewPlayerChips>();
    ASSERT_TRUE(chips);
    sendChips(ROOM, { { ANNA, QStringLiteral("Anna"), 1, 500, 320.5 } });
    ASSERT_TRUE(waitFor([&] { return chips->currentStateVesk() == "loaded"; }));
    EXPECT_EQ(inRow("chipsRow0", "deleteChipsButton"), nullptr);
    EXPECT_EQ(inRow("chipsRow0", "updateRoleButton"), nullptr);
    // A sub-host has no buttons for these two actions, so their handlers are called directly. The
    // logic must refuse on its own, and no popup on top shows that neither a remove form nor a
    // role question was opened.
    chips->deleteChipsButton_triggeredHandler(0);
    chips->updateRoleButton_triggeredHandler(0);
    settleFor(30);
    EXPECT_EQ(PopupManager::instance()->topPopUp(), nullptr);
    shoot(QStringLiteral("room_chips_as_sub_host"));

    click(inRow("chipsRow0", "addChipsButton"));
    auto* add = newestPopup<PRAddChipsAsSubHostDialog>();
    ASSERT_TRUE(add);
    EXPECT_EQ(add->currentStateVesk(), "addView");
    // An empty amount is caught in the first step, so the confirm view is not reached without an
    // amount.
    press(add, Texts::loc("Confirm"));
    EXPECT_EQ(add->errorString(), Loc("AmountFieldRequired"));
    EXPECT_EQ(add->currentStateVesk(), "addView");
    type(add, QStringLiteral("5"));
    shoot(QStringLiteral("room_chips_sub_host_amount"));
    press(add, Texts::loc("Confirm"));
    EXPECT_EQ(add->currentStateVesk(), "confirmView");
    // Confirm only moves from addView to confirmView. The request goes out with OK in the second
    // step, and it is a different command from the host's.
    EXPECT_EQ(count(Move::c_privateRooms_addChipsToPlayerAsSubHost), 0);
    shoot(QStringLiteral("room_chips_sub_host_confirm"));
    press(add, Texts::loc("OK"));
    EXPECT_EQ(last(Move::c_privateRooms_addChipsToPlayerAsSubHost),
        expected(Move::c_privateRooms_addChipsToPlayerAsSubHost, { ME, 2, ROOM, ANNA }, 500));
    // Refused: the amount view again with the amount kept; then confirmed, it closes and the list reloads.
    send(PayloadBuilder(Move::s_privateRooms_addChipsToPlayerAsSubHost).i32(ROOM).boolean(false));
    // For a sub-host one message carries both outcomes: false brings the amount view back, true
    // closes the popup. The host's add has a separate success message instead.
    ASSERT_TRUE(waitFor([&] { return add->currentStateVesk() == "addView"; }));
    EXPECT_EQ(visibleIn(viewOf(add), QStringLiteral("amountInput"))->property("text").toString(), "5");
    // Both steps are needed again after a refusal, because the popup went back to addView and not
    // to the confirm view.
    press(add, Texts::loc("Confirm"));
    press(add, Texts::loc("OK"));
    // Read before the success is sent, so that the reload it causes shows up as exactly one more
    // query.
    const int chipQueries = count(Move::c_privateRoom_viewPlayerChips2);
    send(PayloadBuilder(Move::s_privateRooms_addChipsToPlayerAsSubHost).i32(ROOM).boolean(true));
    ASSERT_TRUE(waitFor([&] { return count(Move::c_privateRoom_viewPlayerChips2) == chipQueries + 1; }));
    settleFor(30, 0.2);
    EXPECT_EQ(PopupManager::instance()->topPopUp(), nullptr);
}

// Follows Anna's row through ban, unban, an attempt while logged out, and boot and ban. Each click
// on the ban button opens a new popup that waits for its own answer about her, so that answer has
// to be sent every time before a choice can be made.
TEST_F(RoomMembersRoadTest, HostBansAndUnbansAMember)
{
    ASSERT_TRUE(openLobby(GameConstants::ROOM_ROLE_HOST));
    tap(QStringLiteral("tab_Host"));
    tap(QStringLiteral("host_banBootPlayersButton"));
    auto* bans = current<BanBootPlayersViewPlayers>();
    ASSERT_TRUE(bans);
    EXPECT_EQ(sm->currentTag(), "BanBootPlayersViewPlayers roomTypeID: 2 roomID: 57");
    EXPECT_EQ(last(Move::c_privateroom_ban_player_viewAll), expected(Move::c_privateroom_ban_player_viewAll, { ME, 2, ROOM }));
    // An empty list shows the notice; another room's list changes nothing.
    sendBanList(ROOM, {});
    // "state1" is the loaded state for an empty and a filled list alike; only isNoRecords tells
    // them apart.
    ASSERT_TRUE(waitFor([&] { return bans->currentStateVesk() == "state1"; }));
    EXPECT_TRUE(bans->isNoRecords());
    EXPECT_TRUE(visibleNamed(QStringLiteral("noRecords")));
    // Puts the screen back into loading first. Had it stayed in state1, an ignored list from room
    // 99 could not be told from one that was taken by looking at the state.
    bans->load();
    sendBanList(99, { { ANNA, QStringLiteral("Anna"), false } });
    settleFor(50);
    EXPECT_EQ(bans->currentStateVesk(), "loading");
    sendBanList(ROOM, { { ANNA, QStringLiteral("Anna"), false }, { CLARA, QStringLiteral("Clara"), true } });
    ASSERT_TRUE(waitFor([&] { return bans->currentStateVesk() == "state1" && bans->count() == 2; }));
    EXPECT_FALSE(bans->isNoRecords());
    EXPECT_EQ(inRow("banRow1", "bannedLabel")->property("text").toString(), Loc("true"));
    // A banned member is marked twice, by the label's text and by the nickname's colour. QColor
    // built from a plain RGB number is opaque, so the comparison covers alpha as well.
    EXPECT_EQ(inRow("banRow1", "nicknameLabel")->property("color").value<QColor>(), QColor(0xD50000));
    EXPECT_EQ(inRow("banRow0", "bannedLabel")->property("text").toString(), QString());
    shoot(QStringLiteral("room_ban_list"));

    // Anna's popup asks about her; an answer about another member is not hers.
    click(inRow("banRow0", "banButton"));
    auto* dialog = newestPopup<BanBootPlayerDialog>();
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(PopupManager::instance()->isModal(PopupManager::instance()->topPopUp()));
    // The popup asks the server even though the list has just said that Anna is not banned; its
    // buttons follow this answer and not the row.
    EXPECT_EQ(last(Move::c_privateroom_ban_player_isBanned), expected(Move::c_privateroom_ban_player_isBanned, { ME, 2, ROOM, ANNA }));
    // Says true on purpose: if Clara's answer were taken for Anna's, the popup would leave loading
    // and offer Unban.
    send(PayloadBuilder(Move::s_privateroom_ban_player_isBanned).i32(2).i32(ROOM).i32(CLARA).boolean(true));
    settleFor(50);
    EXPECT_EQ(dialog->currentStateVesk(), "loading");
    send(PayloadBuilder(Move::s_privateroom_ban_player_isBanned).i32(2).i32(ROOM).i32(ANNA).boolean(false));
    ASSERT_TRUE(waitFor([&] { return dialog->currentStateVesk() == "loadedNotBanned"; }));
    shoot(QStringLiteral("room_ban_popup_not_banned"));
    // Ban: one command with ban 1 and boot 0, the popup closes and the list waits.
    answerTopPopup(Loc("Ban"));
    EXPECT_EQ(last(Move::c_privateroom_ban_player_banUnbanBoot),
        expected(Move::c_privateroom_ban_player_banUnbanBoot, { ME, 2, ROOM, ANNA, 1, 0 }));
    settleFor(30);
    EXPECT_EQ(PopupManager::instance()->topPopUp(), nullptr);
    // The command itself gets no answer here. The list goes into loading as soon as the ban is
    // sent, and the next ban list ends it.
    EXPECT_EQ(bans->currentStateVesk(), "loading");
    sendBanList(ROOM, { { ANNA, QStringLiteral("Anna"), true }, { CLARA, QStringLiteral("Clara"), true } });
    ASSERT_TRUE(waitFor([&] { return bans->currentStateVesk() == "state1"; }));
    EXPECT_EQ(inRow("banRow0", "bannedLabel")->property("text").toString(), Loc("true"));

    // Unban sends 0 and 0; the row returns to the normal colour with the next list.
    click(inRow("banRow0", "banButton"));
    // The earlier popup closed with the ban, so the pointer must be fetched again before it is
    // used.
    dialog = newestPopup<BanBootPlayerDialog>();
    ASSERT_TRUE(dialog);
    send(PayloadBuilder(Move::s_privateroom_ban_player_isBanned).i32(2).i32(ROOM).i32(ANNA).boolean(true));
    ASSERT_TRUE(waitFor([&] { return dialog->currentStateVesk() == "loadedBanned"; }));
    shoot(QStringLiteral("room_ban_popup_banned"));
    answerTopPopup(Loc("Unban"));
    // The second command of the test, after the ban.
    EXPECT_EQ(last(Move::c_privateroom_ban_player_banUnbanBoot, 2),
        expected(Move::c_privateroom_ban_player_banUnbanBoot, { ME, 2, ROOM, ANNA, 0, 0 }));
    sendBanList(ROOM, { { ANNA, QStringLiteral("Anna"), false }, { CLARA, QStringLiteral("Clara"), true } });
    ASSERT_TRUE(waitFor([&] { return bans->currentStateVesk() == "state1"; }));
    EXPECT_EQ(inRow("banRow0", "bannedLabel")->property("text").toString(), QString());
    EXPECT_EQ(inRow("banRow0", "nicknameLabel")->property("color").value<QColor>(), QColor(0xEEEEEE));

    // Boot and ban sends 1 and 1. Without a logged-in connection nothing goes and the popup stays.
    click(inRow("banRow0", "banButton"));
    dialog = newestPopup<BanBootPlayerDialog>();
    send(PayloadBuilder(Move::s_privateroom_ban_player_isBanned).i32(2).i32(ROOM).i32(ANNA).boolean(false));
    ASSERT_TRUE(waitFor([&] { return dialog->currentStateVesk() == "loadedNotBanned"; }));
    connection->isLoggedIn = false;
    // Called directly while logged out. The count stays at 2, the ban and the unban, and the list
    // stays in state1: going into loading without a request would leave it waiting for an answer
    // that nobody was asked for.
    dialog->bootAndBanButton_triggeredHandler();
    settleFor(30);
    EXPECT_EQ(count(Move::c_privateroom_ban_player_banUnbanBoot), 2);
    EXPECT_EQ(bans->currentStateVesk(), "state1");
    // The popup stays open after the failed attempt, so the test removes it before opening the
    // next one.
    PopupManager::instance()->removeAllPopUps();
    // Must be restored before the click, because the new popup needs its own query and the last
    // command has to go out.
    connection->isLoggedIn = true;
    click(inRow("banRow0", "banButton"));
    dialog = newestPopup<BanBootPlayerDialog>();
    send(PayloadBuilder(Move::s_privateroom_ban_player_isBanned).i32(2).i32(ROOM).i32(ANNA).boolean(false));
    ASSERT_TRUE(waitFor([&] { return dialog->currentStateVesk() == "loadedNotBanned"; }));
    answerTopPopup(Loc("BootAndBan"));
    EXPECT_EQ(last(Move::c_privateroom_ban_player_banUnbanBoot, 3),
        expected(Move::c_privateroom_ban_player_banUnbanBoot, { ME, 2, ROOM, ANNA, 1, 1 }));
}

// A player gets another screen, another query and a reduced row: a membership id, a nickname and a
// role as text.
TEST_F(RoomMembersRoadTest, PlayerSeesTheMembersView)
{
    auto* lobby = openLobby(GameConstants::ROOM_ROLE_PLAYER);
    ASSERT_TRUE(lobby);
    tap(QStringLiteral("viewPlayersButton"));
    auto* members = current<PRViewPlayers>();
    ASSERT_TRUE(members);
    EXPECT_EQ(sm->currentTag(), "PRViewPlayers: roomTypeID: 2 roomID:57");
    EXPECT_EQ(last(Move::c_privateRooms_viewPlayers), expected(Move::c_privateRooms_viewPlayers, { ME, 2, ROOM }));
    PayloadBuilder p(Move::s_privateRooms_viewPlayers);
    // This header has no room type: it is the room and then the 2 that matches the two rows below.
    // The type stands only inside the rows.
    p.i32(ROOM).i32(2);
    // A row starts with the membership id, here 9001, and gives the player's id only as its fourth
    // field. The two are far apart in value so that a mix-up shows in the label.
    p.i32(9001).i32(2).i32(ROOM).i32(ME).i32(0).str(QStringLiteral("alice")).str(QStringLiteral("file:///etc/passwd")).money(0).money(0);
    p.i32(9002).i32(2).i32(ROOM).i32(ANNA).i32(1).str(QStringLiteral("Anna")).str(QString()).money(10).money(0);
    server.sendPayload(0, p.compressedPayload());
    ASSERT_TRUE(waitFor([&] { return members->currentStateVesk() == "loaded" && members->count() == 2; }));
    // The member id shown is the membership's, not the player's.
    EXPECT_EQ(inRow("memberRow1", "roomPlayerID")->property("text").toString(), "9002");
    EXPECT_EQ(inRow("memberRow1", "role")->property("text").toString(), Loc("ROOM_ROLE_PLAYER"));
    shoot(QStringLiteral("room_members_as_player"));
    // Reopened while held: the same screen and rows, no new query.
    ASSERT_TRUE(openLobby(GameConstants::ROOM_ROLE_PLAYER));
    tap(QStringLiteral("viewPlayersButton"));
    // The same pointer as before, so the second tap brought back the held screen. The unchanged
    // row count and the single query confirm that it was not loaded again.
    EXPECT_EQ(current<PRViewPlayers>(), members);
    EXPECT_EQ(members->count(), 2);
    EXPECT_EQ(count(Move::c_privateRooms_viewPlayers), 1);
}

// A host-paid account's row opens the gold popup for its account and member; the
// popup sends once and closes at once, also when it could not send.
TEST_F(RoomMembersRoadTest, HostPaysGoldForAMembersAccount)
{
    ASSERT_TRUE(openLobby(GameConstants::ROOM_ROLE_HOST));
    // The account id 77 and the player id 301 differ on purpose: the request carries both, account
    // first, and swapped fields would show.
    const QVariantMap record{ { "id", 77 }, { "roomTypeID", 2 }, { "roomID", ROOM }, { "playerID", ANNA },
        { "nickname", "Anna" }, { "totalAdded", 40.0 }, { "amount", 12.5 } };
    // Builds the row on its own through the pop-up manager, with no screen around it. The model
    // data, index and width that a list would give its row are passed in as properties.
    QQuickItem* row = PopupManager::instance()->pop(QStringLiteral("Item_PRPayForPlayers_LYTA"),
        { { "modelData", record }, { "index", 0 }, { "width", 600 } }, false, true);
    ASSERT_TRUE(row);
    settleFor(30);
    EXPECT_EQ(visibleIn(row, QStringLiteral("amount"))->property("text").toString(), "12.50");
    click(visibleIn(row, QStringLiteral("addGoldButton")));
    auto* gold = newestPopup<PRHostPayGoldForPlayerDialog>();
    ASSERT_TRUE(gold);
    EXPECT_EQ(gold->accountID(), 77);
    press(gold, Texts::loc("OK"));
    EXPECT_EQ(gold->errorString(), Loc("AmountFieldRequired"));
    type(gold, QStringLiteral("12.5"));
    shoot(QStringLiteral("room_host_pays_gold"));
    press(gold, Texts::loc("OK"));
    // 12.5 is sent as 1250 hundredths, following the room, the account and the member.
    EXPECT_EQ(last(Move::c_privateRooms_host_pay_for_player_addGold),
        expected(Move::c_privateRooms_host_pay_for_player_addGold, { ME, 2, ROOM, 77, ANNA }, 1250));
    settleFor(30, 0.2);
    // No answer from the server was sent, so the popup closes on sending and not on a
    // confirmation, unlike the chips popups.
    EXPECT_EQ(newestPopup<PRHostPayGoldForPlayerDialog>(), nullptr);

    // Not logged in: nothing goes, and the popup still closes.
    connection->isLoggedIn = false;
    // The row is still on screen from the first half and serves again; only the gold popup was
    // closed.
    click(visibleIn(row, QStringLiteral("addGoldButton")));
    gold = newestPopup<PRHostPayGoldForPlayerDialog>();
    ASSERT_TRUE(gold);
    type(gold, QStringLiteral("3"));
    press(gold, Texts::loc("OK"));
    settleFor(30, 0.2);
    EXPECT_EQ(newestPopup<PRHostPayGoldForPlayerDialog>(), nullptr);
    // Still 1, the request from the logged-in half. The closed popup alone would not show that
    // nothing was sent.
    EXPECT_EQ(count(Move::c_privateRooms_host_pay_for_player_addGold), 1);
}

// A host-paid account's row shows its amounts whole beside the Add gold
// button, at a phone's width and a wide one, with a 12-letter nickname.
TEST_F(RoomMembersRoadTest, TheAddGoldButtonLeavesTheAmountsWhole)
{
    ASSERT_TRUE(openLobby(GameConstants::ROOM_ROLE_HOST));
    // The amounts are picked for their length: 1250.75 also gets a thousands separator and is
    // shown as 1,250.75.
    const QVariantMap record{ { "id", 78 }, { "roomTypeID", 2 }, { "roomID", ROOM }, { "playerID", ANNA },
        { "nickname", "Priyadarshan" }, { "totalAdded", 1250.75 }, { "amount", 62.5 } };
    for (int width : { 336, 600 }) {
        // Adds the width to each failure message, since the same checks run for both.
        SCOPED_TRACE(width);
        QQuickItem* row = PopupManager::instance()->pop(QStringLiteral("Item_PRPayForPlayers_LYTA"),
            { { "modelData", record }, { "index", 0 }, { "width", width } }, false, true);
        ASSERT_TRUE(row);
        settleFor(30);
        const QQuickItem* button = visibleIn(row, QStringLiteral("addGoldButton"));
        ASSERT_TRUE(button);
        // Button and labels may sit in different parents, so both rectangles are mapped to the
        // scene before they are compared.
        const QRectF buttonRect = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
        for (const auto& [name, text] : { std::pair { "nickname", "Priyadarshan" }, std::pair { "totalAdded", "1,250.75" },
                 std::pair { "amount", "62.50" } }) {
            const QQuickItem* label = visibleIn(row, QString::fromLatin1(name));
            ASSERT_TRUE(label) << name;
            EXPECT_EQ(label->property("text").toString(), QString::fromLatin1(text)) << name;
            // A shortened label still holds its full text in the text property, so the check above
            // can't see an ellipsis; this one does.
            EXPECT_FALSE(label->property("truncated").toBool()) << name;
            // Where the text is drawn, right-aligned amounts at their box's end.
            const double cw = label->property("contentWidth").toDouble();
            // The effective alignment is read because it is the one really used for drawing, after
            // any mirroring of the layout.
            const bool right = label->property("effectiveHorizontalAlignment").toInt() & Qt::AlignRight;
            // The rectangle of the painted text, not of the label's box. In a box 100 wide, a
            // right-aligned text 40 wide starts at 100 - 40 = 60, while a left-aligned one starts
            // at 0. The box itself may reach under the button as long as the text doesn't.
            const QRectF drawn = label->mapRectToScene(QRectF(right ? label->width() - cw : 0, 0, cw, label->height()));
            // The half pixel leaves room for fractional text widths. A larger excess means the
            // text runs out of its box.
            EXPECT_LE(cw, label->width() + 0.5) << name;
            EXPECT_FALSE(drawn.intersects(buttonRect)) << name << " drawn under the button";
        }
        // Takes this row away before the next width is built, so that two rows don't lie on top of
        // each other.
        PopupManager::instance()->removePopUp(row);
        settleFor(5);
    }
}

// Adds a member list of only Anna and Boris. With no row for the viewer, Anna is row 0 and Boris
// row 1 here, one less than in the host's test above.
class RoomMemberAgentsRoadTest : public RoomMembersRoadTest {
protected:
    // Opens the member list as the given role and answers it. It returns a value, so it can't use
    // the ASSERT macros; each failed step gives null instead, and the caller has to assert on the
    // result.
    PRViewPlayersAsHost* openMembers(qint32 viewer)
    {
        if (!openLobby(viewer))
            return nullptr;
        tap(QStringLiteral("tab_Host"));
        tap(QStringLiteral("playersButton"));
        auto* members = current<PRViewPlayersAsHost>();
        if (!members)
            return nullptr;
        PayloadBuilder p(Move::s_privateRoom_viewPlayersAsHostWithAgent);
        p.i32(2).i32(ROOM).i32(2);
        // Anna's agent is 12, Max, and Boris has -1 and no name. The tests that use this rely on
        // both cases being present.
        p.i32(2).i32(ROOM).i32(ANNA).money(500).money(320.5).str(QStringLiteral("Anna")).i32(1).i32(12).str(QStringLiteral("Max"));
        p.i32(2).i32(ROOM).i32(BORIS).money(200).money(0).str(QStringLiteral("Boris")).i32(1).i32(-1).str(QString());
        server.sendPayload(0, p.compressedPayload());
        if (!waitFor([&] { return members->currentStateVesk() == "loaded" && members->count() == 2; }))
            return nullptr;
        return members;
    }
    // The agent button of Anna's row opens Max's statistics; closing them shows the list again.
    void readMaxsStatistics(PRViewPlayersAsHost* members)
    {
        click(inRow("memberRow0", "agentButton"));
        auto* stats = current<PRAgentsStatsScreen>();
        ASSERT_TRUE(stats);
        EXPECT_EQ(sm->currentTag(), PRAgentsStatsScreen::getTag(2, ROOM));
        // The agent's id and name come over from the clicked row: no statistics have been sent
        // when these are checked.
        EXPECT_EQ(stats->agentID(), 12);
        EXPECT_EQ(stats->agentName(), "Max");
        EXPECT_EQ(last(Move::c_privateRooms_agents_stats), expected(Move::c_privateRooms_agents_stats, { ME, 2, ROOM, 12 }));
        stats->close();
        // Compares with the screen passed in, so closing the statistics must lead back to the held
        // list and not to a new one.
        ASSERT_TRUE(waitFor([&] { return current<PRViewPlayersAsHost>() == members; }));
    }
};


// The host's member rows open the agent screens: Anna's agent by his name (his
// statistics), a member's assignment screen, whose successful assignment closes it
// and reloads the list; a member without an agent shows "No agent" and offers no
// statistics.
TEST_F(RoomMemberAgentsRoadTest, HostMemberRowsOpenTheAgentScreens)
{
    auto* members = openMembers(GameConstants::ROOM_ROLE_HOST);
    ASSERT_TRUE(members);
    EXPECT_EQ(inRow("memberRow0", "agentButton")->property("text").toString(), "Max");
    EXPECT_EQ(inRow("memberRow1", "agentButton"), nullptr);
    EXPECT_EQ(inRow("memberRow1", "agentLabel")->property("text").toString(), Loc("Agent") + ": " + Loc("NoAgent"));
    EXPECT_TRUE(inRow("memberRow1", "assignAgentButton")->isEnabled());
    shoot(QStringLiteral("room_members_agent_buttons"));
    // Boris's row has no agent button to click, so the handler is called directly; for a member
    // without an agent it must leave the list in front.
    members->agentButton_triggeredHandler(1);
    settleFor(30);
    EXPECT_EQ(current<PRViewPlayersAsHost>(), members);
    readMaxsStatistics(members);

    // Boris's assignment screen: the room's agents, one picked, the success closes it.
    const int queries = count(Move::c_privateRoom_viewPlayersAsHostWithAgent);
    click(inRow("memberRow1", "assignAgentButton"));
    auto* assign = current<PRAgentsPlayerAssignmentScreen>();
    ASSERT_TRUE(assign);
    EXPECT_EQ(sm->currentTag(), PRAgentsPlayerAssignmentScreen::getTag(2, ROOM));
    // The assignment screen has to remember whose row it was opened from, because the agent list
    // it loads says nothing about the member.
    EXPECT_EQ(assign->assignPlayerID(), BORIS);
    EXPECT_EQ(last(Move::c_privateRooms_agents_viewAll), expected(Move::c_privateRooms_agents_viewAll, { ME, 2, ROOM }));
    PayloadBuilder agents(Move::s_privateRooms_agents_viewAll);
    // One agent after the usual header of type, room and count: id 12, type, room, name and a
    // flag. With a single agent, the tap on addAgent below can only mean Max.
    agents.i32(2).i32(ROOM).i32(1).i32(12).i32(2).i32(ROOM).str(QStringLiteral("Max")).boolean(false);
    server.sendPayload(0, agents.compressedPayload());
    ASSERT_TRUE(waitFor([&] { return assign->currentStateVesk() == "loaded" && assign->agents().size() == 1; }));
    tap(QStringLiteral("addAgent"));
    EXPECT_EQ(last(Move::c_privateRooms_agents_assignAgentToPlayer),
        expected(Move::c_privateRooms_agents_assignAgentToPlayer, { ME, 2, ROOM, 12, BORIS }));
    // The answer repeats the agent and the member from the request, and its final true is what
    // reports success and lets the screen close.
    send(PayloadBuilder(Move::s_privateRooms_agents_assignAgentToPlayer).i32(2).i32(ROOM).i32(12).i32(BORIS).boolean(true));
    ASSERT_TRUE(waitFor([&] { return current<PRViewPlayersAsHost>() == members; }));
    // The list is asked again since Boris's row would otherwise still say that he has no agent.
    EXPECT_TRUE(waitFor([&] { return count(Move::c_privateRoom_viewPlayersAsHostWithAgent) > queries; }));
}

// A sub-host reads an agent's statistics from the rows but assigns nobody.
TEST_F(RoomMemberAgentsRoadTest, ASubHostReadsAgentStatisticsButAssignsNobody)
{
    auto* members = openMembers(GameConstants::ROOM_ROLE_SUB_HOST);
    ASSERT_TRUE(members);
    EXPECT_EQ(inRow("memberRow1", "assignAgentButton"), nullptr);
    // Without a button to click, the handler is called directly to show that the refusal is in the
    // logic too.
    members->assignAgentButton_triggeredHandler(1);
    settleFor(30);
    EXPECT_EQ(current<PRViewPlayersAsHost>(), members);
    // Opening the assignment screen sends this query, as the host's test shows, so a count of 0
    // confirms that it was not opened even briefly.
    EXPECT_EQ(count(Move::c_privateRooms_agents_viewAll), 0);
    shoot(QStringLiteral("room_members_agent_buttons_sub_host"));
    readMaxsStatistics(members);
}

} // namespace
