// The league screens over loopback against the scripted server, with the real
// screen manager, pop-up manager and root handlers: the league lobby's standings,
// prize schedule, pot editor and ranked sit-and-go medal; a member's detail, the
// points added to him and the add-points dialog; the final results and a room's
// jackpot report. Each request is checked byte for byte, screens that show one
// league, member, tournament or jackpot are opened in pairs, and each screen is
// photographed.
#include "view/RoomRoadFixture.h"
#include "view/PrintQString.h"
#include "support/LeagueWire.h"
#include "support/RoomWire.h"

#include "constants/GameConstants.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/Texts.h"
#include "view/helpers/panelScreens/PanelListScreen.h"
#include "view/helpers/network/NetworkHelper.h"
#include "view/league/leaderboard/League_GeneralLeaderboard.h"
#include "view/league/leaguePot/LeaguePotScreen.h"
#include "view/tournament/payoutCreator/PayoutCreator.h"
#include "view/league/points/PRAddLeaguePointsManuallyDialog.h"
#include "view/league/points/PRManuallyAddedPointsLeagueView.h"
#include "view/league/prizeSchedule/LeaguePrizeSchedule.h"
#include "view/league/results/LeagueResults.h"
#include "view/league/tourneyPoints/LeagueTourneyPoints.h"
#include "view/privateRoom/PrivateRoomOpeners.h"
#include "view/privateRoom/lobby/PRLobbyScreen.h"
#include "view/privateRoom/reporting/bbjResults/PRReporting_ViewBBJResults.h"

#include <QImage>

using namespace felt;
using namespace felt::test;

namespace {

// ME leads the request payloads checked below. Most tests work with LEAGUE; OTHER has its own
// screens in some tests and in others marks replies that a LEAGUE screen has to drop.
constexpr qint32 ME = 7;
constexpr qint32 LEAGUE = 17;
constexpr qint32 OTHER = 18;

// One set of rows serves both leaderboards: the general one shows the fourth value (1480 as
// "1,480"), the ring game one the fifth (1234.5 as "1,234.50"). The rows also bring a zero, a
// negative number and a name with markup in it.
QList<WireStanding> standing()
{
    return { { 21, QStringLiteral("Marta"), 1, 1480, 1234.5 }, { 22, QStringLiteral("Jonas"), 2, 0, 1000000 },
        { 23, QStringLiteral("Priya <b>P</b>"), 3, -12, 0 } };
}

class LeagueRoadTest : public RoomRoadTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, so nothing it does to the style can undo the flag set after
        // it.
        RoomRoadTest::SetUp();
        style.passOverLists = true;
    }
    // A label of a shown list row, as the screen worked it out.
    static QString cell(const PanelListScreen* screen, int row, int column)
    {
        if (!screen || row >= screen->rows().count())
            return QStringLiteral("<none>");
        return screen->rows().row(row).texts.value(column, QStringLiteral("<none>"));
    }
    // A tap on a row of the shown list.
    void tapRow(int row)
    {
        QQuickItem* list = visibleNamed(QStringLiteral("listCmp"));
        ASSERT_TRUE(list);
        QQuickItem* item = nullptr;
        // A list view makes its row items as it needs them, and itemAtIndex gives null until the
        // item exists, hence the polling. A failed ASSERT in here leaves this helper only; the
        // calling test goes on to its next line.
        ASSERT_TRUE(waitFor([&] {
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, row));
            return item != nullptr;
        }));
        click(item);
    }
    // The league lobby of LEAGUE for a role, as the root opens it.
    PRLobbyScreen* openLeagueLobby(qint32 role)
    {
        // Room 3 comes back in the pot requests, which carry the room before the league. The three
        // payouts are the rows the prize schedule test reads later, so changing them here changes
        // what it must expect.
        WireRoom r = room(3, LEAGUE, QStringLiteral("Office League"));
        r.leaguePot = 2500;
        r.payouts = { { 1, 50 }, { 2, 30 }, { 3, 20 } };
        // The null reaches the caller's ASSERT_TRUE, which ends the test there; an ASSERT cannot
        // be used in a function that returns a value.
        if (!openRoomLobby(r, role, 14, 0))
            return nullptr;
        settleFor(50);
        return current<PRLobbyScreen>();
    }
};

TEST_F(LeagueRoadTest, PointsStandingDetailAndAddingPointsAsHost)
{
    ASSERT_TRUE(openLeagueLobby(GameConstants::ROOM_ROLE_SUB_HOST));
    tap(QStringLiteral("leagueRankingButton"));
    auto* board = current<League_GeneralLeaderboard>();
    ASSERT_TRUE(board);
    EXPECT_EQ(sm->currentTag(), "League_GeneralLeaderboard 17");
    EXPECT_TRUE(board->isHost());
    EXPECT_EQ(last(Move::c_leagues_getGeneralLeaderboard), expected(Move::c_leagues_getGeneralLeaderboard, { ME, LEAGUE }));
    EXPECT_EQ(board->currentStateVesk(), "loading");

    // Another league's standing is not this one's, also while loading.
    server.sendPayload(0, generalLeaderboardPayload(OTHER, standing()));
    // A dropped reply leaves nothing to wait for, so a fixed pause gives it time to arrive before
    // the state is looked at.
    settleFor(60);
    EXPECT_EQ(board->currentStateVesk(), "loading");
    // A reply with no rows still ends the loading; the screen then stands in its list state with
    // the no-records note.
    server.sendPayload(0, generalLeaderboardPayload(LEAGUE, {}));
    ASSERT_TRUE(waitFor([&] { return board->currentStateVesk() == "state1"; }));
    EXPECT_TRUE(board->isNoRecords());
    EXPECT_TRUE(visibleNamed("noRecords"));
    board->refreshIcon_onClick();
    server.sendPayload(0, generalLeaderboardPayload(LEAGUE, standing()));
    // The state alone would not do: the empty reply had already brought "state1", so the wait also
    // asks for the rows of the second one.
    ASSERT_TRUE(waitFor([&] { return board->currentStateVesk() == "state1" && !board->isNoRecords(); }));
    EXPECT_FALSE(visibleNamed("noRecords"));
    EXPECT_EQ(cell(board, 0, 0), "1");
    EXPECT_EQ(cell(board, 0, 2), "1,480");
    EXPECT_EQ(cell(board, 1, 2), "0");
    // The tags stay in the cell's text as they were sent, neither stripped nor escaped.
    EXPECT_EQ(cell(board, 2, 1), "Priya <b>P</b>");
    EXPECT_EQ(cell(board, 2, 2), "-12");
    shoot(QStringLiteral("league_points_standing"));

    // A member's detail, and the way back.
    tapRow(2);
    EXPECT_EQ(board->currentStateVesk(), "state2");
    // 23 is the id in the third row of standing(), so the tapped row and the chosen member agree.
    EXPECT_EQ(board->selectedModel().value("playerID").toInt(), 23);
    shoot(QStringLiteral("league_points_member_detail"));
    tap(QStringLiteral("backLink"));
    EXPECT_EQ(board->currentStateVesk(), "state1");
    tapRow(2);

    // Adding points: an empty field, or one that is not a number, sends nothing and keeps the dialog.
    tap(QStringLiteral("addPointsButton"));
    // The pop-up manager hands out the visual item; the C++ object behind it hangs on the item's
    // "logic" property, and a failed cast would give null.
    auto* dialogItem = PopupManager::instance()->topPopUp();
    ASSERT_TRUE(dialogItem);
    auto* dialog = qobject_cast<PRAddLeaguePointsManuallyDialog*>(dialogItem->property("logic").value<QObject*>());
    ASSERT_TRUE(dialog);
    // QPointer turns null when the item is destroyed, which lets the test ask later whether the
    // dialog is still there without touching a dead object.
    QPointer<QQuickItem> dialogGuard(dialogItem);
    EXPECT_EQ(dialog->addPlayerID(), 23);
    // The points field takes the keys typed as the dialog opens.
    QTest::keyClick(scene.window, '7');
    settleFor(5);
    EXPECT_EQ(visibleNamed("pointsInput")->property("text").toString(), "7");
    // Empties the field again, so that the first OK meets the empty case.
    QTest::keyClick(scene.window, Qt::Key_Backspace);
    settleFor(5);
    tap(QStringLiteral("okButton"));
    EXPECT_EQ(dialog->pointsError(), Loc("PointsFieldRequired"));
    const QString bounds = LocArg("Validate_NumberMinMax", { Loc("LeaguePointsPrompt"), "-1,000,000", "1,000,000" });
    // The comma is read neither as a decimal point nor as a thousands mark to be skipped: "12,9"
    // gets the same message as a number out of bounds.
    type(QStringLiteral("pointsInput"), QStringLiteral("12,9"));
    tap(QStringLiteral("okButton"));
    EXPECT_EQ(dialog->pointsError(), bounds);
    // 3000000000 is above 2147483647, the largest value of the 32-bit field the points travel in,
    // so it must be refused before it is narrowed.
    type(QStringLiteral("pointsInput"), QStringLiteral("3000000000"));
    tap(QStringLiteral("okButton"));
    EXPECT_EQ(dialog->pointsError(), bounds);
    EXPECT_EQ(count(Move::c_privateRoom_addLeaguePointsAndNote), 0);
    EXPECT_TRUE(dialogGuard);
    type(QStringLiteral("pointsInput"), QStringLiteral("-25"));
    shoot(QStringLiteral("league_add_points_dialog"));

    // OK sends the points with an empty note, then the standing's reload, on one connection.
    server.clearFrames();
    // Called directly with the texts instead of by a tap, so that both calls run back to back,
    // before the event loop can take the closing dialog away. The "-25" typed above serves the
    // picture.
    dialog->ok(QStringLiteral("-25"), QString());
    dialog->ok(QStringLiteral("-25"), QString()); // a second tap while it closes sends nothing
    ASSERT_TRUE(waitFor([&] { return count(Move::c_leagues_getGeneralLeaderboard) == 1; }));
    {
        PayloadBuilder p(Move::c_privateRoom_addLeaguePointsAndNote);
        // The fields in order: the sender, the league, the member, the points and the note. A
        // negative number takes points away and goes out as it stands; an empty note is still
        // written as a string.
        p.i32(ME).i32(LEAGUE).i32(23).i32(-25).str(QString());
        ASSERT_EQ(count(Move::c_privateRoom_addLeaguePointsAndNote), 1);
        // The frames were cleared just before, so first and last belong to this exchange alone.
        // The points must leave ahead of the reload, or the standing asked for could be one from
        // before the change.
        EXPECT_EQ(server.frames().first().payload, p.payload());
        EXPECT_EQ(server.frames().last().messageId(), Move::c_leagues_getGeneralLeaderboard);
    }
    EXPECT_EQ(board->currentStateVesk(), "loading");
    ASSERT_TRUE(waitFor([&] { return !dialogGuard; }));
    server.sendPayload(0, generalLeaderboardPayload(LEAGUE, standing()));
    ASSERT_TRUE(waitFor([&] { return board->currentStateVesk() == "state1"; }));
    // The reload drops the chosen member too; otherwise the detail could go on with the row of the
    // old standing.
    EXPECT_TRUE(board->selectedModel().isEmpty());

    // Refresh from the detail ends on the list.
    tapRow(0);
    board->refreshIcon_onClick();
    server.sendPayload(0, generalLeaderboardPayload(LEAGUE, standing()));
    ASSERT_TRUE(waitFor([&] { return board->currentStateVesk() == "state1"; }));
}

TEST_F(LeagueRoadTest, AMemberSeesTheStandingWithoutAddingAndCancelSendsNothing)
{
    ASSERT_TRUE(openLeagueLobby(GameConstants::ROOM_ROLE_PLAYER));
    EXPECT_FALSE(visibleNamed("leaguePotButton"));
    tap(QStringLiteral("leagueRankingButton"));
    auto* board = current<League_GeneralLeaderboard>();
    ASSERT_TRUE(board);
    EXPECT_FALSE(board->isHost());
    server.sendPayload(0, generalLeaderboardPayload(LEAGUE, standing()));
    ASSERT_TRUE(waitFor([&] { return board->currentStateVesk() == "state1"; }));
    tapRow(0);
    EXPECT_FALSE(visibleNamed("addPointsButton"));
    // The button is hidden from a member, so the handler is called directly: it has to refuse by
    // itself and not lean on the button being out of sight.
    board->addPointsButton_triggeredHandler();
    settleFor(30);
    EXPECT_EQ(PopupManager::instance()->topPopUp(), nullptr);
    shoot(QStringLiteral("league_points_member_detail_player"));

    // The dialog's Cancel sends nothing and reloads nothing.
    int reloads = 0;
    // Opened without the board, with a callback that counts. The callback stands for the reload
    // the board would do, so a count of 0 shows that nobody was told of a change.
    QPointer<QQuickItem> item(PRAddLeaguePointsManuallyDialog::pop(LEAGUE, "Marta", 21, [&] { ++reloads; }));
    ASSERT_TRUE(item);
    settleFor(30);
    tap(QStringLiteral("cancelButton"));
    ASSERT_TRUE(waitFor([&] { return !item; }));
    EXPECT_EQ(reloads, 0);
    EXPECT_EQ(count(Move::c_privateRoom_addLeaguePointsAndNote), 0);

    // No logged-in connection: the dialog stays, nothing is sent, nothing reloads.
    QPointer<QQuickItem> again(PRAddLeaguePointsManuallyDialog::pop(LEAGUE, "Marta", 21, [&] { ++reloads; }));
    auto* d = qobject_cast<PRAddLeaguePointsManuallyDialog*>(again->property("logic").value<QObject*>());
    int guarded = 0;
    // Stands in for the login dialog: a call made without a login ends up here and is counted, and
    // no second dialog covers the one being tested.
    NetworkHelper::setLoginDialogOpener([&] { ++guarded; });
    // This flag is static and outlives the test. No ASSERT stands between here and the line that
    // sets it back, so no early return can leave later tests logged out.
    LocalPlayer::isLoggedIn = false;
    d->ok(QStringLiteral("5"), QStringLiteral("x"));
    settleFor(80);
    LocalPlayer::isLoggedIn = true;
    // The opener holds a reference to a local variable of this test and has to go before the test
    // returns.
    NetworkHelper::setLoginDialogOpener({});
    EXPECT_EQ(guarded, 1);
    EXPECT_TRUE(again);
    EXPECT_EQ(reloads, 0);
    EXPECT_EQ(count(Move::c_privateRoom_addLeaguePointsAndNote), 0);
}

TEST_F(LeagueRoadTest, RingGameStandingShowsChipsAndIgnoresTaps)
{
    ASSERT_TRUE(openLeagueLobby(GameConstants::ROOM_ROLE_PLAYER));
    tap(QStringLiteral("ringGameRankingsButton"));
    ASSERT_TRUE(current<League_RingGameLeaderboard>());
    EXPECT_EQ(sm->currentTag(), "League_RingGameLeaderboard 17");
    EXPECT_EQ(last(Move::c_leagues_getRingGameLeaderboard), expected(Move::c_leagues_getRingGameLeaderboard, { ME, LEAGUE }));
    // The same rows as for the points standing, but now the amounts count: 1234.5 is shown with
    // two decimals, while the whole amounts 1000000 and 0 get none.
    server.sendPayload(0, ringGameLeaderboardPayload(LEAGUE, standing()));
    ASSERT_TRUE(waitFor([&] { return current<League_RingGameLeaderboard>()->currentStateVesk() == "state1"; }));
    EXPECT_EQ(cell(current<League_RingGameLeaderboard>(), 0, 2), "1,234.50");
    EXPECT_EQ(cell(current<League_RingGameLeaderboard>(), 1, 2), "1,000,000");
    EXPECT_EQ(cell(current<League_RingGameLeaderboard>(), 2, 2), "0");
    // On the general board the same tap opens a member's detail; here the list has to stay as it
    // is.
    tapRow(1);
    EXPECT_EQ(current<League_RingGameLeaderboard>()->currentStateVesk(), "state1");
    shoot(QStringLiteral("league_ring_game_standing"));
}

TEST_F(LeagueRoadTest, TwoMembersAddedPointsShowOnlyTheirOwn)
{
    sm->open(PRManuallyAddedPointsLeagueView::screenConfig(LEAGUE, "Office League", "Marta", 21, true));
    settleFor(40);
    auto* marta = current<PRManuallyAddedPointsLeagueView>();
    ASSERT_TRUE(marta);
    // Opened on top of Marta's screen, for the same league but another member, so the member's id
    // must be part of the tag for a second screen to appear. The last argument is the host flag:
    // true for Marta's, false for this one.
    sm->open(PRManuallyAddedPointsLeagueView::screenConfig(LEAGUE, "Office League", "Jonas", 22, false));
    settleFor(40);
    auto* jonas = current<PRManuallyAddedPointsLeagueView>();
    ASSERT_TRUE(jonas && jonas != marta);
    EXPECT_EQ(jonas->tag(), "PRManuallyAddedPointsLeagueView 17 22");
    ASSERT_EQ(count(Move::c_leagues_getLeagueManuallyAddedPoints), 2);
    EXPECT_EQ(server.messages(Move::c_leagues_getLeagueManuallyAddedPoints)[0].payload,
        expected(Move::c_leagues_getLeagueManuallyAddedPoints, { ME, LEAGUE, 21 }));

    const double may1 = 1746057600000.0; // 2025-05-01 00:00 UTC
    // The replies follow the order of the requests, Marta's and then Jonas's. The empty one is
    // built from the league alone and has no row to name a member, so it has to end Jonas's
    // loading and leave Marta's two rows alone. The third names Jonas's id 22 but another league,
    // and must add nothing to his list.
    server.sendPayload(0, manuallyAddedPointsPayload(LEAGUE, { { 21, "Marta", 50, may1, "Bounty week" }, { 21, "Marta", -3, may1 + 86400e3, "" } }));
    server.sendPayload(0, manuallyAddedPointsPayload(LEAGUE, {}));
    server.sendPayload(0, manuallyAddedPointsPayload(OTHER, { { 22, "Jonas", 99, may1, "other league" } }));
    ASSERT_TRUE(waitFor([&] { return marta->currentStateVesk() == "state1" && jonas->currentStateVesk() == "state1"; }));
    // The wait above can end before the third reply is in, so this pause lets it arrive before the
    // rows are counted.
    settleFor(60);
    EXPECT_EQ(marta->rows().count(), 2);
    EXPECT_EQ(cell(marta, 0, 1), "50");
    EXPECT_EQ(cell(marta, 1, 1), "-3");
    EXPECT_EQ(cell(marta, 0, 2), "Bounty week");
    EXPECT_TRUE(jonas->isNoRecords());
    EXPECT_FALSE(visibleNamed("addPointsButton")); // Jonas's screen was opened by a member
    shoot(QStringLiteral("league_added_points_empty"));
    // With the upper screen closed Marta's is on show again, and named lookups such as the one for
    // the button find her screen's items.
    sm->close(jonas->tag(), jonas->groupName(), true);
    settleFor(40);
    ASSERT_EQ(current<PRManuallyAddedPointsLeagueView>(), marta);
    EXPECT_TRUE(visibleNamed("addPointsButton"));
    shoot(QStringLiteral("league_added_points"));
}

TEST_F(LeagueRoadTest, TwoLeaguesPotEditorsCheckAndSendTheirOwnPayout)
{
    ASSERT_TRUE(openLeagueLobby(GameConstants::ROOM_ROLE_HOST));
    tap(QStringLiteral("tab_Host"));
    tap(QStringLiteral("leaguePotButton"));
    auto* pot = current<LeaguePotScreen>();
    ASSERT_TRUE(pot);
    EXPECT_EQ(sm->currentTag(), "LeaguePotScreen 17");
    // The lobby supplies both ids: room 3 and then the league.
    EXPECT_EQ(last(Move::c_privateRoom_leaguePayout_query), expected(Move::c_privateRoom_leaguePayout_query, { ME, 3, LEAGUE }));
    sm->open(LeaguePotScreen::screenConfig(OTHER));
    settleFor(40);
    auto* other = current<LeaguePotScreen>();
    ASSERT_TRUE(other && other != pot);
    // Answered in the reverse of the opening order. Screens that took the next reply to come would
    // end up with each other's payouts; matching by league keeps "70, 30" with OTHER.
    server.sendPayload(0, leaguePayoutQueryPayload(OTHER, "70, 30"));
    server.sendPayload(0, leaguePayoutQueryPayload(LEAGUE, "50, 30, 20"));
    ASSERT_TRUE(waitFor([&] { return pot->currentStateVesk() == "loaded" && other->currentStateVesk() == "loaded"; }));
    EXPECT_EQ(pot->payoutText(), "50, 30, 20");
    EXPECT_EQ(other->payoutText(), "70, 30");
    EXPECT_EQ(visibleNamed("payoutListInput")->property("text").toString(), "70, 30");
    sm->close(other->tag(), other->groupName(), true);
    settleFor(40);
    ASSERT_EQ(current<LeaguePotScreen>(), pot);

    // A sum that misses 100 shows on the field and sends nothing.
    type(QStringLiteral("payoutListInput"), QStringLiteral("33.33, 33.33, 33.33"));
    tap(QStringLiteral("updateLeaguePayoutButton"));
    EXPECT_EQ(pot->errorString(), LocArg("PrizeScheduleShouldAddUpTo100", { "99.99" }));
    EXPECT_EQ(count(Move::c_privateRoom_leaguePayout_update), 0);
    shoot(QStringLiteral("league_pot_refused"));

    // The payout creator fills the field; nothing goes out until update.
    tap(QStringLiteral("payoutCreatorTool"));
    const auto creators = PopupManager::instance()->popUpsOfType(QStringLiteral("PayoutCreatorView"));
    ASSERT_EQ(creators.size(), 1);
    QQuickItem* creatorView = creators.first();
    auto* creator = qobject_cast<PayoutCreator*>(creatorView->property("logic").value<QObject*>());
    ASSERT_TRUE(creator);
    // Searched within the creator's own item, so that nothing of the same name on the screen
    // beneath can be picked.
    QQuickItem* places = findIn(creatorView, QStringLiteral("placementsInput"));
    ASSERT_TRUE(places);
    scene.click(places);
    // Whatever number of places the field starts with is selected and deleted first; typing 3
    // alone would add a digit to it.
    QMetaObject::invokeMethod(places, "selectAll");
    QTest::keyClick(scene.window, Qt::Key_Backspace);
    QTest::keyClick(scene.window, '3');
    settleFor(20);
    scene.click(findIn(creatorView, QStringLiteral("nextButton")));
    settleFor(20);
    // With three places, the slider at 50 and nothing fixed, the creator works out 47, 32 and 21.
    // They add up to 100, so the text would pass the editor's own check on the sum.
    creator->setSliderValue(50);
    creator->setFixed(0);
    settleFor(30);
    scene.click(findIn(creatorView, QStringLiteral("submitButton")));
    settleFor(30);
    EXPECT_TRUE(PopupManager::instance()->popUpsOfType(QStringLiteral("PayoutCreatorView")).isEmpty());
    EXPECT_EQ(visibleNamed("payoutListInput")->property("text").toString(), "47, 32, 21");
    EXPECT_EQ(count(Move::c_privateRoom_leaguePayout_update), 0);

    // Two commas in a row leave the second place out.
    type(QStringLiteral("payoutListInput"), QStringLiteral("50,,50"));
    tap(QStringLiteral("updateLeaguePayoutButton"));
    {
        PayloadBuilder p(Move::c_privateRoom_leaguePayout_update);
        // After the three ids comes the number of pairs, 2, then each pair as place and
        // percentage: 1 with 50 and 3 with 50. The gap still uses up its place number, so the
        // second 50 belongs to the third place; numbering the filled entries alone would send it
        // as place 2.
        p.i32(ME).i32(3).i32(LEAGUE).i32(2).i32(1).f64(50).i32(3).f64(50);
        EXPECT_EQ(last(Move::c_privateRoom_leaguePayout_update), p.payload());
    }
    EXPECT_TRUE(pot->errorString().isEmpty());
    EXPECT_EQ(pot->currentStateVesk(), "loading");
    // Called while the first update still waits for its answer. "100" is a valid payout by its
    // sum, so it is the loading state that must hold it back.
    pot->updateLeaguePayoutButton_triggeredHandler(QStringLiteral("100"));
    EXPECT_EQ(count(Move::c_privateRoom_leaguePayout_update), 1);
    // The other league's confirmation is not this editor's.
    server.sendPayload(0, leaguePayoutUpdatePayload(OTHER));
    // Time for the foreign confirmation to arrive; it may neither end the loading nor bring up a
    // pop-up.
    settleFor(60);
    EXPECT_EQ(pot->currentStateVesk(), "loading");
    EXPECT_EQ(PopupManager::instance()->topPopUp(), nullptr);
    server.sendPayload(0, leaguePayoutUpdatePayload(LEAGUE));
    ASSERT_TRUE(waitFor([&] { return pot->currentStateVesk() == "loaded"; }));
    ASSERT_TRUE(PopupManager::instance()->topPopUp());
    // The text stays as it was typed, gap and all, and is not written anew from the pairs that
    // were sent.
    EXPECT_EQ(pot->payoutText(), "50,,50");
    shoot(QStringLiteral("league_pot_updated"));
    // Clears the confirmation away, so that the next picture shows the bare editor and the typing
    // below reaches its field.
    PopupManager::instance()->removeAllPopUps();
    settleFor(30);
    shoot(QStringLiteral("league_pot"));

    // Ordinary decimal notation takes an exponent.
    type(QStringLiteral("payoutListInput"), QStringLiteral("5e1, 5e1"));
    tap(QStringLiteral("updateLeaguePayoutButton"));
    EXPECT_TRUE(pot->errorString().isEmpty());
    ASSERT_TRUE(waitFor([&] { return count(Move::c_privateRoom_leaguePayout_update) == 2; }));
    {
        PayloadBuilder p(Move::c_privateRoom_leaguePayout_update);
        // 5e1 is 50, so the two entries make 100. With no gap this time, the places are 1 and 2.
        p.i32(ME).i32(3).i32(LEAGUE).i32(2).i32(1).f64(50).i32(2).f64(50);
        EXPECT_EQ(last(Move::c_privateRoom_leaguePayout_update), p.payload());
    }
}

TEST_F(LeagueRoadTest, PrizeScheduleFromTheLobbyOutlivesIt)
{
    PRLobbyScreen* lobby = openLeagueLobby(GameConstants::ROOM_ROLE_PLAYER);
    ASSERT_TRUE(lobby);
    tap(QStringLiteral("leaguePrizeScheduleButton"));
    auto* schedule = current<LeaguePrizeSchedule>();
    ASSERT_TRUE(schedule);
    EXPECT_EQ(sm->currentTag(), "LeaguePrizeSchedule 17");
    // The test sends no reply for this screen, so it has to be loaded from the payouts the lobby
    // already holds, and there is no refresh icon to ask for more.
    EXPECT_EQ(schedule->currentStateVesk(), "loaded");
    EXPECT_FALSE(visibleNamed("refreshIcon"));
    // The lobby goes; the schedule keeps its rows.
    sm->close(lobby->tag(), lobby->groupName(), false);
    settleFor(60);
    ASSERT_EQ(schedule->rows().count(), 3);
    EXPECT_EQ(cell(schedule, 0, 0), "1st");
    EXPECT_EQ(cell(schedule, 0, 1), "50%");
    EXPECT_EQ(cell(schedule, 2, 0), "3rd");
    EXPECT_EQ(cell(schedule, 2, 1), "20%");
    shoot(QStringLiteral("league_prize_schedule"));
}

TEST_F(LeagueRoadTest, TwoLeaguesResultsEachTakeTheirOwn)
{
    sm->open(LeagueResults::screenConfig(LEAGUE));
    settleFor(40);
    auto* mine = current<LeagueResults>();
    sm->open(LeagueResults::screenConfig(OTHER));
    settleFor(40);
    auto* other = current<LeagueResults>();
    ASSERT_TRUE(mine && other && mine != other);
    // The tag's text says roomID, but the number in it is the league's id.
    EXPECT_EQ(mine->tag(), "LeagueResults: roomID: 17");
    EXPECT_EQ(server.messages(Move::c_leagues_getResults)[0].payload, expected(Move::c_leagues_getResults, { ME, LEAGUE }));
    // The league opened last is answered first and with no rows, so a mix-up would show as an
    // empty list on the wrong screen.
    server.sendPayload(0, leagueResultsPayload(OTHER, {}));
    // Each entry is the place, the player's id, the points, the amount and the name. Place 11 is
    // there for its ending: it must read "11th", although 1 reads "1st".
    server.sendPayload(0, leagueResultsPayload(LEAGUE,
        { { 1, 21, 1480, 1234.5, "Marta" }, { 2, 22, 900, 300, "Jonas" }, { 11, 23, -12, 0, "Priya" } }));
    ASSERT_TRUE(waitFor([&] { return mine->currentStateVesk() == "state1" && other->currentStateVesk() == "state1"; }));
    EXPECT_TRUE(other->isNoRecords());
    EXPECT_EQ(mine->rows().count(), 3);
    sm->close(other->tag(), other->groupName(), true);
    settleFor(40);
    EXPECT_EQ(cell(mine, 0, 0), "1st");
    EXPECT_EQ(cell(mine, 0, 3), "1,234.50");
    EXPECT_EQ(cell(mine, 1, 3), "300");
    EXPECT_EQ(cell(mine, 2, 0), "11th");
    EXPECT_EQ(cell(mine, 2, 2), "-12");
    EXPECT_EQ(cell(mine, 2, 3), "0");
    shoot(QStringLiteral("league_results"));
}

TEST_F(LeagueRoadTest, RankedSitAndGoMedalOpensOneScreenPerTournament)
{
    auto* lobby = openLeagueLobby(GameConstants::ROOM_ROLE_PLAYER);
    ASSERT_TRUE(lobby);
    {
        PayloadBuilder p(Move::s_pushT_List);
        // The 2 at the end of the header is the number of rows that follow, so it has to change
        // together with the calls below.
        p.i32(3).i32(LEAGUE).boolean(true).i32(2);
        writeTourneyRow(p, 3, LEAGUE, 1, 171, GameConstants::SIT_N_GO_HOLDEM_NO_LIMIT, GameConstants::REGISTERING,
            "Points Turbo", 3, 9, 0, true);
        writeTourneyRow(p, 3, LEAGUE, 1, 172, GameConstants::SIT_N_GO_HOLDEM_NO_LIMIT, GameConstants::REGISTERING,
            "Deepstack", 4, 9, 0, true);
        server.sendPayload(0, p.compressedPayload());
    }
    ASSERT_TRUE(waitFor([&] { return lobby->sngsNum() == 2; }));
    tap(QStringLiteral("tab_SNGs"));
    shoot(QStringLiteral("league_lobby_ranked_sngs"));
    QQuickItem* medal = visibleNamed("medalIcon");
    ASSERT_TRUE(medal);
    scene.click(medal);
    settleFor(40);
    auto* first = current<LeagueTourneyPoints>();
    ASSERT_TRUE(first);
    // The medal found may belong to either row, depending on how the lobby orders them, so the id
    // is read from the screen that opened and the other one is worked out from it.
    const qint32 firstID = first->tournamentID();
    EXPECT_EQ(sm->currentTag(), "LeagueTourneyPoints 17 " + QString::number(firstID));
    EXPECT_EQ(last(Move::c_leagues_getTourneyLeaguePoints), expected(Move::c_leagues_getTourneyLeaguePoints, { ME, LEAGUE, firstID }));
    const qint32 secondID = firstID == 171 ? 172 : 171;
    // Tries the rows until another tournament's screen is on top. If the first tournament is in
    // row 0, that medal leads to the screen already open, which stays current, and row 1 brings
    // the other. If it is in row 1, row 0 opens the other at once and the loop ends.
    for (int row = 0; row < 2 && current<LeagueTourneyPoints>() == first; ++row) {
        lobby->medalIcon_clickHandler(row, false);
        settleFor(40);
    }
    auto* second = current<LeagueTourneyPoints>();
    ASSERT_TRUE(second && second != first);
    EXPECT_EQ(second->tournamentID(), secondID);
    EXPECT_EQ(sm->currentTag(), "LeagueTourneyPoints 17 " + QString::number(secondID));

    // The same tournament id under another league, or the other tournament, is not this screen's.
    server.sendPayload(0, tourneyLeaguePointsPayload(OTHER, firstID, 99, { { 1, 999 } }));
    server.sendPayload(0, tourneyLeaguePointsPayload(LEAGUE, secondID, 10, {}));
    server.sendPayload(0, tourneyLeaguePointsPayload(LEAGUE, firstID, 5, { { 1, 100 }, { 2, 50 }, { 3, 25 } }));
    ASSERT_TRUE(waitFor([&] { return first->currentStateVesk() == "state1" && second->currentStateVesk() == "state1"; }));
    EXPECT_EQ(first->knockoutPoints(), 5);
    EXPECT_EQ(second->knockoutPoints(), 10);
    EXPECT_TRUE(second->isNoRecords());
    shoot(QStringLiteral("league_tourney_points_none"));
    sm->close(second->tag(), second->groupName(), true);
    settleFor(40);
    ASSERT_EQ(current<LeagueTourneyPoints>(), first);
    EXPECT_EQ(cell(first, 0, 0), "1");
    EXPECT_EQ(cell(first, 0, 1), "100");
    EXPECT_EQ(cell(first, 2, 0), "3");
    EXPECT_EQ(cell(first, 2, 1), "25");
    shoot(QStringLiteral("league_tourney_points"));
}

TEST_F(LeagueRoadTest, TwoJackpotReportsOfOneRoomKeepToTheirJackpot)
{
    sm->open(PRReporting_ViewBBJResults::screenConfig(2, 41, "Friday Home Game", 5));
    settleFor(40);
    auto* hitReport = current<PRReporting_ViewBBJResults>();
    // The same room and name again; only the last argument, the jackpot's id, differs, and it must
    // be enough for a second screen.
    sm->open(PRReporting_ViewBBJResults::screenConfig(2, 41, "Friday Home Game", 6));
    settleFor(40);
    auto* quiet = current<PRReporting_ViewBBJResults>();
    ASSERT_TRUE(hitReport && quiet && hitReport != quiet);
    EXPECT_EQ(quiet->groupName(), "PRIVATE_ROOMS");
    EXPECT_EQ(server.messages(Move::c_privateRooms_reporting_viewBBJ)[0].payload,
        expected(Move::c_privateRooms_reporting_viewBBJ, { ME, 2, 41, 5 }));

    WireJackpotResult won;
    won.bbjID = 5;
    won.roomID = 41;
    won.bbjName = "Bad Beat";
    won.currentAmount = 500;
    won.isWon = true;
    won.winningCards = "Ah Kh";
    won.losingCards = "Qs Qd";
    won.winningHandString = "Royal flush";
    won.losingHandString = "Four queens (record)";
    // Each share holds the player's id, a type, the amount, the cards, the hand and the nickname.
    // Ann's, of type 1, has the losing hand and gives the report its losing nickname; type 3 is
    // the reseed share, with neither cards nor a hand.
    won.shares = { { 31, 1, 2500.5, "Qs Qd", "Four queens", "Ann" }, { 32, 0, 1500, "Ah Kh", "Royal flush", "Bob" },
        { 33, 3, 100, "", "", "Reseed" } };
    // Jackpot 5 again, but in room 99: the id of the jackpot agrees and the room does not, so
    // neither report may take it.
    WireJackpotResult elsewhere = won;
    elsewhere.roomID = 99;
    WireJackpotResult notHit;
    notHit.bbjID = 6;
    notHit.roomID = 41;
    notHit.currentAmount = 1200;
    // Sent ahead of the reply the test waits for, so by the time the quiet report is filled this
    // one has had its turn, and the other report still loading shows that it was passed over.
    server.sendPayload(0, jackpotResultPayload(elsewhere));
    server.sendPayload(0, jackpotResultPayload(notHit));
    ASSERT_TRUE(waitFor([&] { return quiet->currentStateVesk() == "state1"; }));
    settleFor(60);
    EXPECT_EQ(hitReport->currentStateVesk(), "loading");
    EXPECT_FALSE(quiet->isWon());
    EXPECT_EQ(quiet->rows().count(), 0);
    shoot(QStringLiteral("jackpot_report_not_hit"));
    server.sendPayload(0, jackpotResultPayload(won));
    ASSERT_TRUE(waitFor([&] { return hitReport->currentStateVesk() == "state1"; }));
    // The win of jackpot 5 must not reach the report on jackpot 6, though both belong to room 41.
    EXPECT_FALSE(quiet->isWon());
    sm->close(quiet->tag(), quiet->groupName(), true);
    settleFor(40);
    EXPECT_TRUE(hitReport->isWon());
    EXPECT_EQ(hitReport->losingNickname(), "Ann");
    // The jackpot's own text reads "Four queens (record)"; the report shows the hand without that
    // addition, the same as in Ann's share.
    EXPECT_EQ(hitReport->losingHandString(), "Four queens");
    EXPECT_EQ(hitReport->winningHandString(), "Royal flush");
    EXPECT_EQ(cell(hitReport, 0, 2), "2,500.50");
    // The cell joins the hand and the cards in brackets. Where a share has neither, as in the
    // reseed row, it must be quite empty, with no stray pair of brackets.
    EXPECT_EQ(cell(hitReport, 0, 3), "Four queens (Qs Qd)");
    EXPECT_EQ(cell(hitReport, 2, 1), Loc("BBJ_TYPE_RESEED"));
    EXPECT_EQ(cell(hitReport, 2, 3), "");
    shoot(QStringLiteral("jackpot_report"));
}

} // namespace
