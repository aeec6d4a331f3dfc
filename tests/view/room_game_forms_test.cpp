// The host's ring-game, lottery and jackpot screens over loopback against the
// scripted server, opened from the room lobby's Host tab with the real screen
// manager, pop-up manager and root handlers: each query and create checked byte
// for byte, replies of other rooms ignored, and each form photographed filled
// in and with an error shown.
#include "view/RoomRoadFixture.h"
#include "view/PrintQString.h"
#include "support/Bytes.h"
#include "support/RoomWire.h"

#include "PHPConstants.h"
#include "constants/GameConstants.h"
#include "view/dialog/LobbyDialog.h"
#include "view/helpers/PopupManager.h"
#include "view/privateRoom/PrivateRoomOpeners.h"
#include "view/privateRoom/dialogs/PRHostBBJs.h"
#include "view/privateRoom/dialogs/create/PRAddBBJ.h"
#include "view/privateRoom/dialogs/create/PRAddRingGame.h"
#include "view/privateRoom/dialogs/create/slotLotto/PRAddSlotLottoGame.h"
#include "view/privateRoom/lobby/PRLobbyScreen.h"
#include "view/privateRoom/reporting/slotLotto/SlotLottoReporting_Main.h"

#include <QImage>

using namespace felt;
using namespace felt::test;

namespace {

// Drives each form the way a player would, with the test itself playing the server: a tap or an
// open sends a query, the test answers with a hand-built payload, and the form leaves "loading"
// for its filled-in state. Adding sends a create and puts the form back in "loading" until a
// refusal returns it or a success closes it. Expected arrivals are awaited with waitFor; where
// nothing should happen, settleFor lets events run before the unchanged state is checked. Money
// typed as decimals goes out in hundredths, so 1.25 is 125 on the wire. ME is the first value
// after the message id in the requests compared here.
constexpr qint32 ME = 7;
// The screen tags compared below spell this number out, as in "PRAddRingGame 2 57", so a new value
// has to be carried into those strings too.
constexpr qint32 ROOM = 57;

// Adds to the shared room fixture what these tests repeat: a fixed room name, the way to the Host
// tab, and reading and dismissing the alert on top.
class RoomGameFormsTest : public RoomRoadTest {
protected:
    void SetUp() override
    {
        // The base runs first so that the style values set below stand, whatever it sets itself.
        RoomRoadTest::SetUp();
        // A form scrolls to its last failed field; that ends before a tap or a shot.
        style.formScrollSeconds = 0.6;
        style.typeSettleMs = 10;
    }
    // Looks only in the screen in front.
    QQuickItem* shownRoot() const override { return sm->currentScreen(); }

    // The rooms of these tests are all called Thursday Club.
    using RoomRoadTest::room;
    // Declaring this overload would hide the base's three-argument one, and the call inside would
    // not compile; the using-declaration above keeps both visible.
    WireRoom room(qint32 type, qint32 id) const { return room(type, id, QStringLiteral("Thursday Club")); }
    // The hosted room's lobby, on its Host tab.
    PRLobbyScreen* openHostTab()
    {
        // Room type 2 with the host role. A null return lets the caller stop at its ASSERT_TRUE
        // instead of tapping in a lobby that did not open.
        if (!openRoomLobby(room(2, ROOM), GameConstants::ROOM_ROLE_HOST, 3, 2500))
            return nullptr;
        tap(QStringLiteral("tab_Host"));
        return current<PRLobbyScreen>();
    }
    // Finds a form by tag even when another screen covers it, which current() cannot do; a closed
    // form is recognised by this turning false.
    bool holds(const QString& tag) const { return screensWithTag(tag) > 0; }
    // The marker stands in for an item that is not visible, so that a hidden error label cannot be
    // mistaken for one with empty text.
    QString shown(const QString& name) const { return textOf(visibleNamed(name), QStringLiteral("<hidden>")); }
    // The message of the alert on top, and a tap on its OK.
    QString takeAlert()
    {
        QQuickItem* top = nullptr;
        // The condition stores the pop-up it finds in top, so the wait and the lookup are one
        // step. When the wait runs out, a marker comes back that matches no localized text, and
        // the caller's comparison fails with a readable value.
        if (!waitFor([&] { return (top = PopupManager::instance()->topPopUp()) != nullptr; }))
            return QStringLiteral("<no alert>");
        // An alert holds its message; the server-text popup's logic does.
        QString text = top->property("message").toString();
        // A missing property reads as an empty string, which is what sends the lookup on to the
        // logic object.
        if (QObject* logic = top->property("logic").value<QObject*>(); text.isEmpty() && logic)
            text = logic->property("message").toString();
        // The text has been copied by now, so nothing reads the pop-up after its removal. With
        // several alerts open, the latest comes off first and the next call takes the one beneath.
        PopupManager::instance()->removePopUp(top, true);
        settleFor(20);
        return text;
    }
};

// Walks one form through its whole life: query, two local errors, a create, a refusal that keeps
// the entries, a second identical create and the success that returns to the lobby.
TEST_F(RoomGameFormsTest, RingGameFromTheHostTabThroughARefusalToItsSuccess)
{
    PRLobbyScreen* lobby = openHostTab();
    ASSERT_TRUE(lobby);
    tap(QStringLiteral("host_addRingGame"));
    auto* form = current<PRAddRingGame>();
    ASSERT_TRUE(form);
    EXPECT_EQ(sm->currentTag(), "PRAddRingGame 2 57");
    EXPECT_EQ(form->groupName(), "PRIVATE_ROOMS");
    // The query names the player, the room type and the room, and must already be out once the
    // form is in front.
    EXPECT_EQ(last(Move::c_privateRooms_create_ringgame_query), expected(Move::c_privateRooms_create_ringgame_query, { ME, 2, ROOM }));
    EXPECT_EQ(form->currentStateVesk(), "loading");
    // Another room's answer leaves the form waiting.
    server.sendPayload(0, PayloadBuilder(Move::s_privateRooms_create_ringgame_query).i32(2).i32(99).boolean(true).payload());
    // Time for the foreign reply to be handled. Checked at once, the state would still be
    // "loading" even if the form had wrongly taken the reply.
    settleFor(40);
    EXPECT_EQ(form->currentStateVesk(), "loading");
    server.sendPayload(0, PayloadBuilder(Move::s_privateRooms_create_ringgame_query).i32(2).i32(ROOM).boolean(true).payload());
    ASSERT_TRUE(waitFor([&] { return form->currentStateVesk() == "scrollerCon"; }));
    // Follows the boolean at the end of the query's reply, which was true here.
    EXPECT_TRUE(form->isCanRake());
    EXPECT_FALSE(visibleNamed(QStringLiteral("isRankedCheckBox"))) << "ranked is a league's";

    // Adding with no name marks the name field and sends nothing.
    tap(QStringLiteral("addRingGameButton"));
    EXPECT_EQ(shown(QStringLiteral("tableNameInputError")), Loc("TableNameRequired"));
    type(QStringLiteral("tableNameInput"), QStringLiteral("Thursday 1/2.50"));
    type(QStringLiteral("smallBlindInput"), QStringLiteral("3"));
    type(QStringLiteral("bigBlindInput"), QStringLiteral("2.50"));
    tap(QStringLiteral("addRingGameButton"));
    // The name now passes, so the check reaches the blinds: 3 is more than 2.50, and the message
    // appears under the small blind. The streamed text names the failing field if another check
    // stopped the form first.
    EXPECT_EQ(shown(QStringLiteral("smallBlindInputError")), Loc("SBSmallerThanBB")) << form->fieldInError().toStdString() << " " << form->errors().value(form->fieldInError()).toString().toStdString();
    // Both taps so far ended in a local error, so no create may have left.
    EXPECT_EQ(count(Move::c_privateRooms_create_ringgame_4), 0);
    shoot(QStringLiteral("room_ring_game_form_error"));

    type(QStringLiteral("smallBlindInput"), QStringLiteral("1.25"));
    // Minutes here, milliseconds on the wire: 1.5 goes out as 90000.
    type(QStringLiteral("hitAndRunMinutesInput"), QStringLiteral("1.5"));
    type(QStringLiteral("currencyForBBJInput"), QStringLiteral("0.05"));
    form->setProperty("playerTimeoutSecondsIndex", 6); // 40 s
    // With a big blind of 250 hundredths this choice becomes a maximum buy-in of 100 x 250 =
    // 25000.
    form->setProperty("maxBuyinIndex", 8); // 100 big blinds
    tap(QStringLiteral("isGPSInputBox"));
    EXPECT_TRUE(form->property("isGPS").toBool());
    shoot(QStringLiteral("room_ring_game_form_filled"));
    tap(QStringLiteral("addRingGameButton"));
    PayloadBuilder create(Move::c_privateRooms_create_ringgame_4);
    create.i32(ME).i32(2).i32(ROOM).str(QStringLiteral("Thursday 1/2.50")).i32(GameConstants::HOLDEM_NO_LIMIT).i32(10);
    // Blinds 1.25 and 2.50 are 125 and 250, and the jackpot amount 0.05 is the 5 that ends this
    // line. The other 5 is the rake percentage, which is not scaled and which the test did not
    // type; the 0 after it is the rake cap. The 40 is the timeout in seconds.
    create.f64(125).f64(250).f64(0).f64(5).f64(0).f64(12500).f64(25000).i32(40).i32(10).boolean(true).f64(5);
    create.boolean(false).f64(90000).boolean(false).boolean(true);
    // Compared as hex so that a mismatch shows the differing bytes.
    EXPECT_EQ(test::toHex(last(Move::c_privateRooms_create_ringgame_4)), test::toHex(create.payload()));
    EXPECT_EQ(form->currentStateVesk(), "loading");

    // A refusal for another room changes nothing; this room's shows its text and keeps every entry.
    server.sendPayload(0, PayloadBuilder(Move::s_privateRooms_create_ringgame_fail).i32(2).i32(99).i32(52).payload());
    settleFor(40);
    EXPECT_EQ(form->currentStateVesk(), "loading");
    // The first two values address the reply to a room; the last is the id of the message to show.
    // That it is 57 here, like the room, is a coincidence.
    server.sendPayload(0, PayloadBuilder(Move::s_privateRooms_create_ringgame_fail).i32(2).i32(ROOM).i32(57).payload());
    ASSERT_TRUE(waitFor([&] { return form->currentStateVesk() == "scrollerCon"; }));
    // The alert is dismissed before the entries are read back from the form behind it.
    EXPECT_EQ(takeAlert(), Loc("createRingGame__constraint_maxTables_PrivateRoom"));
    EXPECT_EQ(shown(QStringLiteral("tableNameInput")), "Thursday 1/2.50");
    EXPECT_EQ(shown(QStringLiteral("smallBlindInput")), "1.25");

    tap(QStringLiteral("addRingGameButton"));
    // The second create is identical to the first, so comparing the last payload without waiting
    // for the count could pass on the old frame.
    ASSERT_TRUE(waitFor([&] { return count(Move::c_privateRooms_create_ringgame_4) == 2; }));
    EXPECT_EQ(server.messages(Move::c_privateRooms_create_ringgame_4).last().payload, create.payload());
    server.sendPayload(0, PayloadBuilder(Move::s_privateRooms_create_ringgame_success).i32(2).i32(ROOM).payload());
    ASSERT_TRUE(waitFor([&] { return !holds("PRAddRingGame 2 57"); }));
    EXPECT_EQ(takeAlert(), Loc("RingGameWasAdded"));
    // The same lobby object as at the start: closing the form uncovers the lobby instead of
    // building a new one.
    EXPECT_EQ(current<PRLobbyScreen>(), lobby);
}

// Keeps two forms of the same class open at once, with the league's covered by the room's, to show
// that replies are matched by room type and room id and not by which form is in front.
TEST_F(RoomGameFormsTest, TwoRingFormsTakeOnlyTheirOwnRoomsReplies)
{
    sm->open(PRAddRingGame::screenConfig(server.addressKey(), 3, 58, QStringLiteral("League")));
    // Waiting for this query before opening the second form fixes the order, so that message 0
    // below is the league's.
    ASSERT_TRUE(waitFor([&] { return count(Move::c_privateRooms_create_ringgame_query) == 1; }));
    auto* league = current<PRAddRingGame>();
    sm->open(PRAddRingGame::screenConfig(server.addressKey(), 2, ROOM, QStringLiteral("Room")));
    ASSERT_TRUE(waitFor([&] { return count(Move::c_privateRooms_create_ringgame_query) == 2; }));
    auto* room = current<PRAddRingGame>();
    // Another type and room must give a second form; if the first were reused, both pointers would
    // be equal and the checks below would compare a form with itself.
    ASSERT_TRUE(league && room && league != room);
    EXPECT_EQ(server.messages(Move::c_privateRooms_create_ringgame_query)[0].payload,
        expected(Move::c_privateRooms_create_ringgame_query, { ME, 3, 58 }));

    // The league may rake, the room may not.
    server.sendPayload(0, PayloadBuilder(Move::s_privateRooms_create_ringgame_query).i32(3).i32(58).boolean(true).payload());
    server.sendPayload(0, PayloadBuilder(Move::s_privateRooms_create_ringgame_query).i32(2).i32(ROOM).boolean(false).payload());
    ASSERT_TRUE(waitFor([&] { return league->currentStateVesk() == "scrollerCon" && room->currentStateVesk() == "scrollerCon"; }));
    EXPECT_TRUE(league->isCanRake());
    EXPECT_FALSE(room->isCanRake());
    // Fields are set on the form objects because the league's form is covered and cannot be
    // reached by typing. Both get the same values, ranked included, so differences in the two
    // creates come from the room type and the rake permission alone.
    for (PRAddRingGame* f : { league, room }) {
        f->setText(QStringLiteral("tableNameInput"), QStringLiteral("T"));
        f->setText(QStringLiteral("smallBlindInput"), QStringLiteral("1"));
        f->setText(QStringLiteral("bigBlindInput"), QStringLiteral("2"));
        f->setText(QStringLiteral("anteInput"), QStringLiteral("0"));
        f->setText(QStringLiteral("rakeCapInput"), QStringLiteral("4"));
        f->setText(QStringLiteral("currencyForBBJInput"), QStringLiteral("0"));
        f->setText(QStringLiteral("hitAndRunMinutesInput"), QStringLiteral("0"));
        f->setProperty("isRanked", true);
        // The league adds first, which makes its create frame 0 in the loop below.
        f->add();
    }
    ASSERT_TRUE(waitFor([&] { return count(Move::c_privateRooms_create_ringgame_4) == 2; })) << league->fieldInError().toStdString() << "|" << room->fieldInError().toStdString();
    // Rake and ranked: the league sends 5 %, cap 400 and ranked; the room none of them.
    const auto frames = server.messages(Move::c_privateRooms_create_ringgame_4);
    // Fields are read in wire order, and those not under test must still be read to reach the next
    // one.
    for (int i = 0; i < 2; ++i) {
        WireReader in(frames[i].payload);
        // The message id, which comes before the player.
        in.readInt();
        EXPECT_EQ(in.readInt(), ME);
        const qint32 type = in.readInt();
        EXPECT_EQ(type, i == 0 ? 3 : 2);
        // Skips the room id, the table name, the game type and one more integer, then the three
        // amounts that start with the blinds.
        in.readInt();
        in.readString();
        in.readInt();
        in.readInt();
        in.readDouble();
        in.readDouble();
        in.readDouble();
        EXPECT_EQ(in.readDouble(), type == 3 ? 5 : 0) << "rake";
        // The cap typed as 4 goes out as 400 where rake is allowed, and as 0 in the room although
        // the same 4 was entered there.
        EXPECT_EQ(in.readDouble(), type == 3 ? 400 : 0) << "rake cap";
        // The two values that are 12500 and 25000 in the first test, the buy-ins.
        for (int k = 0; k < 2; ++k)
            in.readDouble();
        in.readInt();
        in.readInt();
        in.readBool();
        in.readDouble();
        // Both forms had isRanked set to true, so the room's false shows that the form drops it
        // outside a league.
        EXPECT_EQ(in.readBool(), type == 3) << "ranked";
    }

    // The league's success closes only the league's form.
    server.sendPayload(0, PayloadBuilder(Move::s_privateRooms_create_ringgame_success).i32(3).i32(58).payload());
    ASSERT_TRUE(waitFor([&] { return !holds(PRAddRingGame::getTag(3, 58)); }));
    EXPECT_TRUE(holds(PRAddRingGame::getTag(2, ROOM)));
    // The room's own create is still unanswered, so its form has to go on waiting.
    EXPECT_EQ(room->currentStateVesk(), "loading");
    PopupManager::instance()->removeAllPopUps();
}

// Follows one jackpot from the list to its detail and through the switch to not live, then adds
// another with the form; each change must make the list ask the server again.
TEST_F(RoomGameFormsTest, JackpotListDetailLiveSwitchAndTheFormThatAddsOne)
{
    PRLobbyScreen* lobby = openHostTab();
    ASSERT_TRUE(lobby);
    tap(QStringLiteral("bbjButton"));
    auto* list = current<PRHostBBJs>();
    ASSERT_TRUE(list);
    EXPECT_EQ(sm->currentTag(), "PRHostBBJs: roomTypeID: 2 roomID:57");
    EXPECT_EQ(list->title(), LocArg("BBJsX", { "Thursday Club" }));
    EXPECT_EQ(last(Move::c_privateRooms_host_getBBJs), expected(Move::c_privateRooms_host_getBBJs, { ME, 2, ROOM }));
    // A reply with a single jackpot. Room and live flag are parameters, so the same data can
    // arrive for a foreign room, as live, and as switched off. The name carries markup, which the
    // list has to hand on unchanged.
    const auto jackpots = [](qint32 room, bool isLive) {
        PayloadBuilder p(Move::s_privateRooms_host_getBBJs2);
        p.i32(2).i32(room).i32(1);
        p.i32(17).str(QStringLiteral("Quads <i>Cracked</i>")).str(QStringLiteral("Four of a kind beaten")).boolean(isLive);
        p.f64(1.7e12).i32(2).i32(room).f64(50).f64(30).f64(12.5).f64(7.5).str(QStringLiteral("8s8h8d8c2s")).boolean(true);
        p.i32(2).i32(GameConstants::HOLDEM_NO_LIMIT).i32(GameConstants::FAST_HOLDEM_NO_LIMIT);
        p.f64(123456750).str(QString()).str(QString());
        return p.compressedPayload();
    };
    server.sendPayload(0, jackpots(99, false));
    settleFor(40);
    EXPECT_EQ(list->currentStateVesk(), "loading");
    server.sendPayload(0, jackpots(ROOM, true));
    ASSERT_TRUE(waitFor([&] { return list->currentStateVesk() == "loaded"; }));
    EXPECT_EQ(shown(QStringLiteral("bbjID")), "17");
    EXPECT_EQ(shown(QStringLiteral("bbjName")), "Quads <i>Cracked</i>");
    EXPECT_EQ(shown(QStringLiteral("isLive")), Loc("BBJLive"));
    shoot(QStringLiteral("room_jackpot_list"));

    tap(QStringLiteral("bbjRow0"));
    EXPECT_EQ(list->currentStateVesk(), "bbjDetail");
    // The amount travels as 123456750 hundredths and is shown grouped, without a trailing zero.
    EXPECT_EQ(list->selectedAmount(), "1,234,567.5");
    // The four shares add up to 100. Whole percentages appear without decimals, others with two.
    EXPECT_EQ((QStringList { list->selectedLoser(), list->selectedWinner(), list->selectedTableShare(), list->selectedReseed() }),
        (QStringList { "50", "30", "12.50", "7.50" }));
    // The reply lists two different game types, but both are shown under the same name.
    EXPECT_EQ(list->selectedGameTypes(), "No Limit Holdem, No Limit Holdem");
    EXPECT_EQ(list->selectedMinCards(), "8s8h8d8c2s");
    EXPECT_EQ(visibleNamed(QStringLiteral("detailIsRenew"))->property("value").toString(), Loc("Yes"));
    // A live jackpot offers just the switch that turns it off.
    EXPECT_FALSE(visibleNamed(QStringLiteral("makeLiveButton")));
    shoot(QStringLiteral("room_jackpot_detail"));
    tap(QStringLiteral("unLiveButton"));
    // The jackpot's id comes after the room, then 0 for not live.
    EXPECT_EQ(last(Move::c_privateRooms_updateBBJ), expected(Move::c_privateRooms_updateBBJ, { ME, 2, ROOM, 17, 0 }));
    EXPECT_EQ(list->currentStateVesk(), "bbjDetail") << "unchanged until the reply";
    server.sendPayload(0, PayloadBuilder(Move::s_privateRooms_updateBBJ_success).i32(2).i32(ROOM).boolean(false).payload());
    // The success does not change the row locally; it triggers a second list query, and the list
    // stays in "loading" until that is answered.
    ASSERT_TRUE(waitFor([&] { return count(Move::c_privateRooms_host_getBBJs) == 2; }));
    EXPECT_EQ(takeAlert(), Loc("BBJ_MadeNotLive"));
    EXPECT_EQ(list->currentStateVesk(), "loading");
    server.sendPayload(0, jackpots(ROOM, false));
    ASSERT_TRUE(waitFor([&] { return list->currentStateVesk() == "loaded"; }));

    // The form: a check that fails shows its error; the good form sends the create once.
    tap(QStringLiteral("addBBJButton"));
    auto* form = current<PRAddBBJ>();
    ASSERT_TRUE(form);
    EXPECT_EQ(sm->currentTag(), "PRAddBBJ roomTypeID: 2 roomID: 57");
    ASSERT_TRUE(waitFor([&] { return form->currentStateVesk() == "loaded"; }));
    // An assertion that stops the test, because row 1 is indexed and rows up to 19 are addressed
    // below.
    ASSERT_EQ(form->gameTypeRows().size(), 20);
    tap(QStringLiteral("addButton"));
    EXPECT_EQ(shown(QStringLiteral("nameInputError")), Loc("NameRequired"));
    shoot(QStringLiteral("room_jackpot_form_name_error"));
    type(QStringLiteral("nameInput"), QStringLiteral("Aces Full Beaten"));
    visibleNamed(QStringLiteral("descriptionInput"))->setProperty("text", QStringLiteral("Aces full or better"));
    type(QStringLiteral("seededAmountInput"), QStringLiteral("12.34"));
    type(QStringLiteral("minCardsToWinInput"), QStringLiteral("AcAdAhKsKs"));
    type(QStringLiteral("loserPercentageInput"), QStringLiteral("60"));
    type(QStringLiteral("winnerPercentageInput"), QStringLiteral("20"));
    type(QStringLiteral("tableSharePercentageInput"), QStringLiteral("10"));
    type(QStringLiteral("reseedPercentageInput"), QStringLiteral("10"));
    tap(QStringLiteral("addButton"));
    // AcAdAhKsKs holds the king of spades twice. This error comes as an alert and not under a
    // field; it is left open for the picture and dismissed afterwards.
    EXPECT_EQ(PopupManager::instance()->topPopUp()->property("message").toString(), Loc("CardsUsedOnce"));
    shoot(QStringLiteral("room_jackpot_form_error"));
    takeAlert();
    type(QStringLiteral("minCardsToWinInput"), QStringLiteral("AcAdAhKsKd"));
    // Only the first two game types stay checked.
    for (int row = 2; row < 20; ++row)
        form->setRowSelected(row, false);
    // The first tap clears the row and shows that the box reaches the form's data; the second sets
    // it again, since the create below expects both types.
    tap(QStringLiteral("gameTypeRow1"));
    EXPECT_FALSE(form->gameTypeRows()[1].toMap().value("isSelected").toBool()) << "the box writes back";
    tap(QStringLiteral("gameTypeRow1"));
    // Scrolls the form back to its top for the picture.
    visibleNamed(QStringLiteral("loaded"))->setProperty("contentY", 0);
    shoot(QStringLiteral("room_jackpot_form_filled"));
    tap(QStringLiteral("addButton"));
    PayloadBuilder add(Move::c_privateRooms_addBBJ2);
    add.i32(ME).i32(2).i32(ROOM).str(QStringLiteral("Aces Full Beaten")).str(QStringLiteral("Aces full or better")).f64(1234);
    // The shares 60, 20, 10 and 10 make 100 and are sent unscaled, unlike the seed, where 12.34
    // became 1234. At the end stands the number of checked game types, 2, followed by their ids 0
    // and 1.
    add.i32(1).str(QStringLiteral("AcAdAhKsKd")).f64(60).f64(20).f64(10).f64(10).i32(2).i32(0).i32(1);
    EXPECT_EQ(test::toHex(last(Move::c_privateRooms_addBBJ2)), test::toHex(add.payload()));
    EXPECT_EQ(form->currentStateVesk(), "loading");
    // Called directly, so the form's own guard is tested and not whether the button can be
    // reached.
    form->add();
    settleFor(20);
    EXPECT_EQ(count(Move::c_privateRooms_addBBJ2), 1) << "one create while one is out";

    // A server refusal gives the form back; the success closes it and the list reloads.
    server.sendPayload(0, PayloadBuilder(Move::s_lobbyDialogMessageID).i32(17).payload());
    // This dialog names no room, yet the form takes its id as the answer to the open create and
    // becomes editable again.
    ASSERT_TRUE(waitFor([&] { return form->currentStateVesk() == "loaded"; }));
    tap(QStringLiteral("addButton"));
    ASSERT_TRUE(waitFor([&] { return count(Move::c_privateRooms_addBBJ2) == 2; }));
    server.sendPayload(0, PayloadBuilder(Move::s_privateRooms_addBBJ_success2).i32(2).i32(ROOM).payload());
    ASSERT_TRUE(waitFor([&] { return current<PRHostBBJs>() == list; }));
    EXPECT_EQ(takeAlert(), Loc("BBJ_Added"));
    EXPECT_FALSE(holds("PRAddBBJ roomTypeID: 2 roomID: 57"));
    // One query on opening, one after the live switch and one after the jackpot was added.
    EXPECT_EQ(count(Move::c_privateRooms_host_getBBJs), 3);
    EXPECT_EQ(list->currentStateVesk(), "loading");
}

// A server dialog that is not a jackpot refusal (a moved table, another room's
// cash-out answer) leaves the create out: the form keeps waiting, Add sends no
// second create, and the success that follows closes it with its alert.
TEST_F(RoomGameFormsTest, JackpotFormWaitsThroughDialogsThatAreNotItsRefusal)
{
    // The root shows every server dialog, as the app's root does.
    root.bindTyped<QString>(LobbyEventDispatcher::LOBBY_DIALOG, [](const QString& text) { LobbyDialog::pop(text); });
    sm->open(PRAddBBJ::screenConfig(2, ROOM, QStringLiteral("Thursday Club"), server.addressKey()));
    auto* form = current<PRAddBBJ>();
    ASSERT_TRUE(form);
    ASSERT_TRUE(waitFor([&] { return form->currentStateVesk() == "loaded"; }));
    // Values that pass every check: five different cards, and shares of 70 + 20 + 10 + 0 = 100, so
    // a share of 0 is accepted.
    const std::pair<const char*, const char*> fields[] = { { "nameInput", "Quads Beaten" },
        { "descriptionInput", "Four of a kind or better" }, { "seededAmountInput", "50" },
        { "minCardsToWinInput", "AcAdAhAsKd" }, { "loserPercentageInput", "70" }, { "winnerPercentageInput", "20" },
        { "tableSharePercentageInput", "10" }, { "reseedPercentageInput", "0" } };
    for (const auto& [field, text] : fields)
        form->setText(QString::fromLatin1(field), QString::fromLatin1(text));
    form->add();
    // If a check stops the form instead, the streamed text names the field.
    ASSERT_TRUE(waitFor([&] { return count(Move::c_privateRooms_addBBJ2) == 1; })) << form->fieldInError().toStdString();
    EXPECT_EQ(form->currentStateVesk(), "loading");

    // None of these is the create's answer.
    server.sendPayload(0, PayloadBuilder(Move::s_lobbyDialog).str(QStringLiteral("Server restarts at noon")).payload());
    server.sendPayload(0, PayloadBuilder(Move::s_lobbyDialogMessageID).i32(33).payload());
    // Both dialogs must be open before they are taken, because the order of the next two lines
    // depends on it.
    ASSERT_TRUE(waitFor([&] { return PopupManager::instance()->count() == 2; }));
    // The later dialog lies on top, so the texts come back in the reverse of the order sent.
    EXPECT_EQ(takeAlert(), Loc("invite___playerWithThatCodeNotFound"));
    EXPECT_EQ(takeAlert(), "Server restarts at noon");
    EXPECT_EQ(form->currentStateVesk(), "loading");
    form->add();
    settleFor(20);
    EXPECT_EQ(count(Move::c_privateRooms_addBBJ2), 1) << "the first create is still out";

    // Its own refusal (a game type already collecting, with the type's name) gives it back.
    server.sendPayload(0,
        PayloadBuilder(Move::s_lobbyDialogMessageID_int).i32(19).i32(GameConstants::HOLDEM_NO_LIMIT).payload());
    // Message 19 carries a game type as an extra integer and comes as its own message kind; the
    // form has to recognise a refusal in that shape too.
    ASSERT_TRUE(waitFor([&] { return form->currentStateVesk() == "loaded"; }));
    takeAlert();
    form->add();
    ASSERT_TRUE(waitFor([&] { return count(Move::c_privateRooms_addBBJ2) == 2; }));
    // Another unrelated dialog, this time directly before the success, which must still find the
    // form waiting.
    server.sendPayload(0, PayloadBuilder(Move::s_lobbyDialogMessageID).i32(36).payload());
    server.sendPayload(0, PayloadBuilder(Move::s_privateRooms_addBBJ_success2).i32(2).i32(ROOM).payload());
    ASSERT_TRUE(waitFor([&] { return !holds(PRAddBBJ::getTag(2, ROOM)); }));
    // The success alert opened last and so lies above dialog 36, which removeAllPopUps clears at
    // the end.
    EXPECT_EQ(takeAlert(), Loc("BBJ_Added"));
    EXPECT_EQ(count(Move::c_privateRooms_addBBJ2), 2);
    PopupManager::instance()->removeAllPopUps();
}

// Checks that the payout table follows the chosen number of cards and tier, then takes the create
// through a bet error, a failed reply and a success.
TEST_F(RoomGameFormsTest, LotteryFormShowsThePayoutsOfItsChoiceAndCreates)
{
    PRLobbyScreen* lobby = openHostTab();
    ASSERT_TRUE(lobby);
    tap(QStringLiteral("host_addSlotLotto"));
    auto* form = current<PRAddSlotLottoGame>();
    ASSERT_TRUE(form);
    EXPECT_EQ(sm->currentTag(), "PRAddSlotLottoGame 2 57");
    EXPECT_EQ(last(Move::c_slot_lotto_create_query), expected(Move::c_slot_lotto_create_query, { ME, 2, ROOM }));
    // After the room come the gold per line in hundredths and the number of entries, 5. Each entry
    // has an id, a flag that goes with the card-number choice, a tier, a hand and a multiplier. No
    // entry uses the middle tier, which gives the empty table below.
    const auto query = [](qint32 type, qint32 room) {
        PayloadBuilder p(Move::s_slot_lotto_create_query);
        p.i32(type).i32(room).f64(50).i32(5);
        p.i32(1).boolean(false).str("TIER3").str("SlotLottoBonusPair").f64(2.5);
        p.i32(2).boolean(true).str("TIER3").str("SlotLottoBonusBig").f64(25000);
        p.i32(3).boolean(false).str("TIER3").str("SlotLottoBonusBig").f64(250);
        p.i32(4).boolean(true).str("TIER1").str("SlotLottoBonusBig").f64(5000);
        p.i32(5).boolean(false).str("TIER1").str("SlotLottoBonusBig").f64(100);
        return p.compressedPayload();
    };
    // The same room id under another room type never reaches the form.
    server.sendPayload(0, query(3, ROOM));
    settleFor(40);
    EXPECT_EQ(form->currentStateVesk(), "loading");
    server.sendPayload(0, query(2, ROOM));
    ASSERT_TRUE(waitFor([&] { return form->currentStateVesk() == "loaded"; }));
    // 50 hundredths on the wire are shown as 0.5.
    EXPECT_EQ(form->goldPerLineString(), LocArg("GoldPerLineX", { "0.5" }));
    // Reads the form anew at each call, so it can be compared after every change of choice.
    const auto table = [&] {
        QStringList rows;
        for (const QVariant& v : form->payoutListSelected())
            rows << v.toMap().value("handValueLocalized").toString() + " " + v.toMap().value("payoutString").toString();
        return rows;
    };
    // The form starts with the first card choice and the third tier, which selects entries 1 and
    // 3. The pair was sent first but is listed second, as the higher payout leads. Multipliers are
    // not divided by 100: 250 is shown as 250x.
    EXPECT_EQ(table(), (QStringList { Loc("SlotLottoBonusBig") + " 250x", Loc("SlotLottoBonusPair") + " 2.5x" }));
    // The second card choice selects the entries flagged true; in the third tier that is entry 2
    // alone.
    form->setCardsNumIndex(1);
    EXPECT_EQ(table(), (QStringList { Loc("SlotLottoBonusBig") + " 25,000x" }));
    form->setTierIndex(0);
    EXPECT_EQ(table(), (QStringList { Loc("SlotLottoBonusBig") + " 5,000x" }));
    form->setTierIndex(1);
    EXPECT_TRUE(table().isEmpty());
    // Back to the starting choices, because the create below expects the flag false and TIER3.
    form->setCardsNumIndex(0);
    form->setTierIndex(2);

    type(QStringLiteral("tableNameInput"), QStringLiteral("Lucky Lines"));
    type(QStringLiteral("minBetInput"), QStringLiteral("0"));
    type(QStringLiteral("maxBetInput"), QStringLiteral("100"));
    tap(QStringLiteral("addGameButton"));
    // A minimum bet of 0 is refused even though it is below the maximum of 100; the message
    // appears at the minimum field.
    EXPECT_EQ(shown(QStringLiteral("minBetInputError")), Loc("SlotLottoMinMaxBetConstraints"));
    EXPECT_EQ(count(Move::c_slot_lotto_create), 0);
    shoot(QStringLiteral("room_lottery_form_error"));
    type(QStringLiteral("minBetInput"), QStringLiteral("2.5"));
    shoot(QStringLiteral("room_lottery_form_filled"));
    tap(QStringLiteral("addGameButton"));
    PayloadBuilder create(Move::c_slot_lotto_create);
    // Bets of 2.5 and 100 go out as 250 and 10000.
    create.i32(ME).i32(2).i32(ROOM).str(QStringLiteral("Lucky Lines")).boolean(false).f64(250).f64(10000).str("TIER3");
    EXPECT_EQ(test::toHex(last(Move::c_slot_lotto_create)), test::toHex(create.payload()));

    // A reply without success gives the form back silently; success closes it.
    server.sendPayload(0, PayloadBuilder(Move::s_slot_lotto_create).i32(2).i32(ROOM).i32(0).boolean(false).payload());
    ASSERT_TRUE(waitFor([&] { return form->currentStateVesk() == "loaded"; }));
    // This failure brings no alert, so the form's return to "loaded" is the only sign of it.
    EXPECT_EQ(PopupManager::instance()->topPopUp(), nullptr);
    tap(QStringLiteral("addGameButton"));
    ASSERT_TRUE(waitFor([&] { return count(Move::c_slot_lotto_create) == 2; }));
    server.sendPayload(0, PayloadBuilder(Move::s_slot_lotto_create).i32(2).i32(ROOM).i32(801).boolean(true).payload());
    ASSERT_TRUE(waitFor([&] { return !holds("PRAddSlotLottoGame 2 57"); }));
    EXPECT_EQ(takeAlert(), Loc("SlotLottoGameWasAdded"));
    EXPECT_EQ(current<PRLobbyScreen>(), lobby);
}

TEST_F(RoomGameFormsTest, ListTabsAddButtonsOpenTheHostTabsFormsAndTheLotteryReportOpens)
{
    PRLobbyScreen* lobby = openHostTab();
    ASSERT_TRUE(lobby);
    // Each list tab's add button opens the form that the Host tab's add tool of its kind opens.
    const struct {
        const char *tab, *button, *key, *tag;
        qint32 query;
    } adds[] = {
        { "tab_Tables", "ringGamesAddButton", "AddRingGame", "PRAddRingGame 2 57", Move::c_privateRooms_create_ringgame_query },
        { "tab_SNGs", "sngsAddButton", "AddSNG", "PRAddSNG 2 57", Move::c_privateRooms_create_sng_query },
        { "tab_MTTs", "mttsAddButton", "AddMTT", "PRAddMTT 2 57", Move::c_privateRooms_create_mtt_query },
        { "tab_Lottery", "slotLottoGamesAddButton", "AddSlotLotto", "PRAddSlotLottoGame 2 57", Move::c_slot_lotto_create_query },
    };
    for (const auto& a : adds) {
        // Names the button in any failure, as the same checks run for each row.
        SCOPED_TRACE(a.button);
        tap(QString::fromLatin1(a.tab));
        EXPECT_EQ(shown(QString::fromLatin1(a.button)), Loc(QString::fromLatin1(a.key)));
        if (a.query == Move::c_privateRooms_create_ringgame_query)
            shoot(QStringLiteral("room_lobby_tables_add_button"));
        tap(QString::fromLatin1(a.button));
        ASSERT_EQ(sm->currentTag(), a.tag);
        EXPECT_EQ(last(a.query), expected(a.query, { ME, 2, ROOM }));
        // The forms are of different classes, so each is closed through their common base. None
        // has had its query answered, so this also closes a form that is still loading.
        qobject_cast<RoomScreen*>(ScreenManager::logicOf(sm->currentScreen()))->close();
        // The next round taps a tab of the lobby, so the lobby has to be in front again first.
        ASSERT_TRUE(waitFor([&] { return current<PRLobbyScreen>() == lobby; }));
    }

    // The lottery report of the Host tab, for this room.
    tap(QStringLiteral("tab_Host"));
    QQuickItem* reports = visibleNamed(QStringLiteral("host_reportsSlotLottoButton"));
    ASSERT_TRUE(reports);
    EXPECT_EQ(reports->property("text").toString(), Loc("LotteryReports"));
    scrollIntoView(reports);
    shoot(QStringLiteral("room_lobby_host_tools"));
    tap(QStringLiteral("host_reportsSlotLottoButton"));
    auto* report = current<SlotLottoReporting_Main>();
    ASSERT_TRUE(report);
    // This screen writes its tag with a bar between room type and room id, unlike the forms.
    EXPECT_EQ(sm->currentTag(), "SlotLottoReporting_Main: 2|57");
    EXPECT_EQ(report->roomName(), "Thursday Club");
    EXPECT_EQ(last(Move::c_slot_lotto_reporting), expected(Move::c_slot_lotto_reporting, { ME, 2, ROOM }));
}

TEST_F(RoomGameFormsTest, AMemberHasNoAddButtonsAndALeagueHostHasTheLotteryReport)
{
    // The lobby payload alone brings up the lobby, here with the role of a plain player.
    server.sendPayload(0, viewLobbyPayload(room(2, ROOM), GameConstants::ROOM_ROLE_PLAYER, 3, 2500));
    ASSERT_TRUE(waitFor([&] { return current<PRLobbyScreen>() != nullptr; }));
    for (const char* tab : { "tab_Tables", "tab_SNGs", "tab_MTTs", "tab_Lottery" }) {
        tap(QString::fromLatin1(tab));
        // All four buttons are looked for on each of the four tabs, so one that turned up on the
        // wrong tab would be noticed too.
        for (const char* button : { "ringGamesAddButton", "sngsAddButton", "mttsAddButton", "slotLottoGamesAddButton" })
            EXPECT_FALSE(visibleNamed(QString::fromLatin1(button))) << tab << " " << button;
    }
    // A member who calls the tool by its name opens nothing.
    current<PRLobbyScreen>()->runTool(QStringLiteral("ringGamesAddButton"));
    settleFor(20);
    EXPECT_EQ(count(Move::c_privateRooms_create_ringgame_query), 0);

    // Type 3 opens the league's own lobby screen. The role is sub-host, which must be enough for
    // the Host tab and its report.
    server.sendPayload(0, viewLobbyPayload(room(3, 17), GameConstants::ROOM_ROLE_SUB_HOST, 3, 2500));
    ASSERT_TRUE(waitFor([&] { return sm->currentTag() == "LeagueLobbyScreen: 3|17"; }));
    tap(QStringLiteral("tab_Host"));
    tap(QStringLiteral("host_reportsSlotLottoButton"));
    ASSERT_EQ(sm->currentTag(), "SlotLottoReporting_Main: 3|17");
    EXPECT_EQ(current<SlotLottoReporting_Main>()->roomName(), "Thursday Club");
    // The report is requested for the league, type 3 and id 17, and not for the room that was
    // opened before it.
    EXPECT_EQ(last(Move::c_slot_lotto_reporting), expected(Move::c_slot_lotto_reporting, { ME, 3, 17 }));
}

} // namespace
