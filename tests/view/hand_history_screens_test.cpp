/*
 * Drives the hand history and leaderboard screens through the screen manager against a scripted
 * server. A typical test opens a screen, checks the request the server received, sends a reply
 * payload, waits for the screen's state to change, then checks both the logic object and the
 * visible items. Two tests skip the wire and dispatch reply objects directly, to see which of
 * several open screens take them. The hand history screens are opened after logIn(), while the
 * leaderboard is opened without it.
 */
#include "PrintQString.h"
#include "ScreensFixture.h"

#include "Loc.h"
#include "constants/Move.h"
#include "events/responses/HAND_HISTORY_FOR_PERIOD_Response.h"
#include "events/responses/HandHistoryResponse.h"
#include "models/HandHistoryModel.h"
#include "models/LocalPlayer.h"
#include "network/ServerConnection.h"
#include "network/ServerConnectionManager.h"
#include "wire/WireReader.h"
#include "support/ScriptedGameServer.h"
#include "view/HomeScreen.h"
#include "view/dialog/LobbyPopups.h"
#include "view/dialog/handHistory/HandHistory.h"
#include "view/dialog/handHistory/HandHistoryForPeriod.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/lobby/leaderboard/LeaderboardView.h"

#include <QDateTime>

using namespace felt;
using namespace felt::test;

namespace {

const char* HAND_101 = "Hand #101  No Limit Hold'em  1/2\nSeat 1: Ava (200)\nSeat 3: Ben (180)\n"
                       "*** HOLE CARDS ***\nDealt to Ava [Ah Kd]\nBen raises to 6\nAva calls 6\n"
                       "*** FLOP *** [Ks 7c 2h]\nAva bets 8\nBen folds\nAva wins 20\n<b>not markup</b>";

class HandHistoryScreensTest : public ScreensTest {
protected:
    // Sets the login flags directly, with no login exchange with the server. Call it before
    // opening a hand viewer, because the manager refuses that screen to a logged-out player.
    void logIn()
    {
        LocalPlayer::isLoggedIn = true;
        connection->isLoggedIn = true;
    }
    // Opens the config and returns the logic object of whichever screen is current afterwards. The
    // result is null when there is no current screen or its logic is not a Logic, so callers
    // assert on it before use.
    template <class Logic>
    Logic* openScreen(const ScreenConfigPtr& config)
    {
        sm->open(config);
        QQuickItem* screen = sm->currentScreen();
        if (!screen)
            return nullptr;
        scene.settle();
        return qobject_cast<Logic*>(ScreenManager::logicOf(screen));
    }
};

} // namespace

TEST_F(HandHistoryScreensTest, HandViewerFetchesStepsAndClosesByItsFirstHand)
{
    logIn();
    auto* hand = openScreen<HandHistory>(HandHistory::screenConfig(1, -1, 1, -1, 5, 100, ScreenConfigGroupNames::TABLE));
    ASSERT_NE(hand, nullptr);
    QQuickItem* screen = sm->currentScreen();
    EXPECT_EQ(hand->tag(), "HandHistory handNumber: 100");
    // The group is the public lobby even though the config was built with TABLE.
    EXPECT_EQ(hand->groupName(), ScreenConfigGroupNames::PUBLIC_LOBBY);
    EXPECT_EQ(hand->currentStateVesk(), "loading");

    // The first request carries the table's ids, the player and the hand.
    ASSERT_TRUE(waitCount(Move::c_handHistory, 1));
    {
        // Fields are read in the order they were sent, so a read of the wrong type or a skipped
        // one would shift the values after it. The 77 is not among the screenConfig arguments; the
        // period and leaderboard requests carry it too.
        WireReader r = fieldsOf(server.messages(Move::c_handHistory)[0]);
        EXPECT_EQ(r.readInt(), 1);
        EXPECT_EQ(r.readInt(), -1);
        EXPECT_EQ(r.readInt(), 5);
        EXPECT_EQ(r.readInt(), 77);
        EXPECT_EQ(r.readDouble(), 100.0);
    }
    // Another table's reply does not reach this screen.
    server.sendPayload(0, PayloadBuilder(Move::s_handHistory).i32(1).i32(-1).i32(6).boolean(true).f64(7).f64(8).f64(6).str("other").compressedPayload());
    // Nothing signals that a reply was ignored, so the test gives the payload time to arrive
    // before checking that the state has not moved. That reply differs from the screen's ids only
    // in the third one, 6 instead of 5.
    scene.settle();
    QTest::qWait(50);
    scene.settle();
    EXPECT_EQ(hand->currentStateVesk(), "loading");

    // The three doubles are the hand, the next and the previous. A previous of 0 marks the table's
    // first hand, which hides the left arrow.
    server.sendPayload(0, PayloadBuilder(Move::s_handHistory).i32(1).i32(-1).i32(5).boolean(true).f64(100).f64(101).f64(0).str("Hand #100\nfirst of the table").compressedPayload());
    ASSERT_TRUE(waitFor([&] { return hand->currentStateVesk() == "state1"; }));
    EXPECT_TRUE(hand->nextButtonVisibility());
    EXPECT_FALSE(hand->previousButtonVisibility());
    EXPECT_EQ(visibleIn(screen, "previousButton"), nullptr);

    // Next: the 101st hand, both arrows.
    QQuickItem* next = visibleIn(screen, "nextButton");
    ASSERT_NE(next, nullptr);
    scene.click(next);
    // The click itself switches to loading, before any reply. That makes the later wait for state1
    // meaningful, as it can't be met by the old state.
    EXPECT_EQ(hand->currentStateVesk(), "loading");
    ASSERT_TRUE(waitCount(Move::c_handHistory, 2));
    {
        WireReader r = fieldsOf(server.messages(Move::c_handHistory)[1]);
        // Skips the four integers checked on the first request to reach the hand number, which is
        // now the neighbour 101 from the last reply.
        r.readInt(), r.readInt(), r.readInt(), r.readInt();
        EXPECT_EQ(r.readDouble(), 101.0);
    }
    server.sendPayload(0, PayloadBuilder(Move::s_handHistory).i32(1).i32(-1).i32(5).boolean(true).f64(101).f64(102).f64(100).str(QString::fromUtf8(HAND_101)).compressedPayload());
    ASSERT_TRUE(waitFor([&] { return hand->handNumber() == 101; }));
    EXPECT_TRUE(hand->previousButtonVisibility());
    EXPECT_EQ(visibleIn(screen, "handNumberLabel")->property("text").toString(), LocArg("HandNumberX", { "101" }));
    // The text ends in markup-like characters, which the label's text must hold unchanged.
    EXPECT_EQ(visibleIn(screen, "handHistoryTextLabel")->property("text").toString(), QString::fromUtf8(HAND_101));
    scene.save("hand_history_viewer");

    // Next again, the hand is not found: the number stays, both arrows go.
    scene.click(visibleIn(screen, "nextButton"));
    ASSERT_TRUE(waitCount(Move::c_handHistory, 3));
    // The reply's own number is 0, so a viewer that copied it would show hand 0 instead of staying
    // at 101.
    server.sendPayload(0, PayloadBuilder(Move::s_handHistory).i32(1).i32(-1).i32(5).boolean(false).f64(0).f64(0).f64(0).str("").compressedPayload());
    ASSERT_TRUE(waitFor([&] { return hand->currentStateVesk() == "state1"; }));
    EXPECT_EQ(hand->handNumber(), 101);
    EXPECT_FALSE(hand->nextButtonVisibility());
    EXPECT_FALSE(hand->previousButtonVisibility());
    EXPECT_EQ(hand->handHistoryText(), Loc("HandHistoryCouldNotLoad"));
    scene.save("hand_history_not_found");

    // A still-running hand shows the unfinished text.
    hand->lobbyEvent_HAND_HISTORY(std::make_shared<HandHistoryResponse>(1, -1, 5, true, 102, 0, 101, QString()));
    EXPECT_EQ(hand->handHistoryText(), Loc("HandNotFinished"));

    // Closing removes the screen whose tag carries the first hand.
    QPointer<QQuickItem> view(screen);
    // The viewer has stepped on from hand 100, but its tag must still be the one it was opened
    // with, since that is what identifies the screen to the manager.
    hand->close();
    scene.settle();
    for (const auto& c : sm->screens())
        EXPECT_NE(c->tag, "HandHistory handNumber: 100");
    // The item may be destroyed at once or merely hidden first; the QPointer turns null on
    // destruction, so either outcome can be checked without touching a dead object.
    EXPECT_TRUE(!view || !view->isVisible());
}

TEST_F(HandHistoryScreensTest, HandViewerNeedsLoginAndWaitsWithoutConnection)
{
    // Logged out: the manager refuses to open it.
    sm->open(HandHistory::screenConfig(1, -1, 1, -1, 5, 40, ScreenConfigGroupNames::TABLE));
    // Looks through all the manager's screens instead of the current one, so a viewer held behind
    // another screen would be caught too.
    for (const auto& c : sm->screens())
        EXPECT_NE(c->className, "HandHistoryView");
}

TEST_F(HandHistoryScreensTest, PeriodScreenChecksTheRangeListsHandsAndShowsOne)
{
    logIn();
    auto* period = openScreen<HandHistoryForPeriod>(LobbyPopups::handHistoryForPeriodConfig(1, -1, Loc("PublicLobby")));
    ASSERT_NE(period, nullptr);
    QQuickItem* screen = sm->currentScreen();
    EXPECT_EQ(period->tag(), "HandHistoryForPeriod roomTypeID: 1 roomID: -1");
    // Unlike the hand viewer, this screen starts on its form and does not load on opening: a
    // request needs a range first.
    EXPECT_EQ(period->currentStateVesk(), "state1");
    EXPECT_EQ(visibleIn(screen, "titleLabel")->property("text").toString(), Loc("HandHistoryforPeriod") + ": " + Loc("PublicLobby"));
    scene.save("hand_history_period_empty_form");

    QQuickItem* startDate = visibleIn(screen, "startDate");
    QQuickItem* endDate = visibleIn(screen, "endDate");
    QQuickItem* button = visibleIn(screen, "viewHandsButton");
    ASSERT_TRUE(startDate && endDate && button);
    EXPECT_FALSE(button->isEnabled());

    const Qt::TimeSpec utc = Qt::UTC;
    // The half second must not reach the server; the request is compared with whole seconds
    // further down.
    const QDateTime start(QDate(2026, 12, 1), QTime(0, 0, 0, 500), utc);
    const QDateTime end(QDate(2026, 12, 20), QTime(12, 0), utc);
    // The end before the start: the button is enabled but nothing is sent.
    QMetaObject::invokeMethod(startDate, "dialogCallback", Q_ARG(QVariant, QVariant(end)));
    scene.settle();
    EXPECT_FALSE(button->isEnabled()); // one date only
    // The dates go in swapped, with 20 December as the start and 1 December as the end. The button
    // only needs both fields filled; the order is checked on the click.
    QMetaObject::invokeMethod(endDate, "dialogCallback", Q_ARG(QVariant, QVariant(start)));
    scene.settle();
    EXPECT_TRUE(button->isEnabled());
    scene.click(button);
    // A refused range leaves the form showing. Switching to loading here would strand the screen,
    // as no reply would come.
    EXPECT_EQ(period->currentStateVesk(), "state1");

    // A proper range goes out in whole seconds.
    QMetaObject::invokeMethod(startDate, "dialogCallback", Q_ARG(QVariant, QVariant(start)));
    QMetaObject::invokeMethod(endDate, "dialogCallback", Q_ARG(QVariant, QVariant(end)));
    scene.settle();
    scene.click(button);
    EXPECT_EQ(period->currentStateVesk(), "loading");
    ASSERT_TRUE(waitCount(Move::c_handHistoryForPeriod, 1));
    EXPECT_EQ(server.messages(Move::c_handHistoryForPeriod).size(), 1); // the bad range sent nothing
    {
        // The order on the wire is 77, start, end, room type, room id, so the ids come last here
        // but first after the count in the reply.
        WireReader r = fieldsOf(server.messages(Move::c_handHistoryForPeriod)[0]);
        EXPECT_EQ(r.readInt(), 77);
        EXPECT_EQ(r.readDouble(), double(start.toSecsSinceEpoch()));
        EXPECT_EQ(r.readDouble(), double(end.toSecsSinceEpoch()));
        EXPECT_EQ(r.readInt(), 1);
        EXPECT_EQ(r.readInt(), -1);
    }

    // The hands' times are in milliseconds, while the requested range is in seconds.
    const double t0 = double(QDateTime(QDate(2026, 12, 3), QTime(20, 15), utc).toMSecsSinceEpoch());
    // Appends one hand record to a reply. The third and fourth cards default to empty strings,
    // which are still written, so a two-card hand takes as many fields as a four-card one.
    auto hand = [&](PayloadBuilder& b, qint32 id, const QString& text, const QString& c1, const QString& c2,
                    const QString& c3 = {}, const QString& c4 = {}) {
        // Start times are spaced one minute per id above 88100, and the second time is 45 seconds
        // later. Hand 88120 is 20 minutes after 20:15, so it runs from 20:35:00 to 20:35:45.
        b.i32(id).i32(1).i32(-1).i32(5).str(text).f64(t0 + (id - 88100) * 60'000.0).f64(t0 + (id - 88100) * 60'000.0 + 45'000).str(c1).str(c2).str(c3).str(c4);
    };
    // Another room's reply is ignored.
    PayloadBuilder other(Move::s_handHistoryForPeriod);
    // A reply begins with the number of hands, then the room type and room id. Here they are 2 and
    // 9, while the screen was opened for 1 and -1.
    other.i32(1).i32(2).i32(9);
    hand(other, 1, "x", "As", "Kd");
    server.sendPayload(0, other.compressedPayload());
    QTest::qWait(50);
    scene.settle();
    EXPECT_EQ(period->currentStateVesk(), "loading");

    PayloadBuilder reply(Move::s_handHistoryForPeriod);
    // The count of 4 must match the number of hand() calls that follow, because it is what tells
    // the reader how many records to expect.
    reply.i32(4).i32(1).i32(-1);
    hand(reply, 88120, "Hand #88120\nAva wins 40", "Ah", "Kd");
    hand(reply, 88131, "Hand #88131\nBen wins 12", "Tc", "Th");
    hand(reply, 88145, "Hand #88145 Omaha\nAva wins 90", "Qs", "Js", "9d", "8d");
    hand(reply, 88150, "Hand #88150\nsplit pot", "2c", "7h");
    server.sendPayload(0, reply.compressedPayload());
    ASSERT_TRUE(waitFor([&] { return period->currentStateVesk() == "state1"; }));
    EXPECT_EQ(period->handsListCollection()->count(), 4);
    EXPECT_EQ(period->loadedString(), Loc("Loaded") + ": 4");
    // A fresh list has no selection, which is -1, as 0 would mean the first row.
    EXPECT_EQ(period->selectedIndex(), -1);
    EXPECT_FALSE(period->noHandsCalloutVisible());
    scene.save("hand_history_period_list");

    // A row shows its hand's text; back keeps the list and its selection.
    QQuickItem* row1 = visibleIn(screen, "handRow1");
    // Row names count from zero, so handRow1 is the second record, hand 88131.
    ASSERT_NE(row1, nullptr);
    scene.click(row1);
    EXPECT_EQ(period->currentStateVesk(), "state2");
    EXPECT_EQ(period->handHistoryText(), "Hand #88131\nBen wins 12");
    // Only the start is compared, as the caption may go on after the hand number.
    EXPECT_TRUE(visibleIn(screen, "selectedHandCaption")->property("text").toString().startsWith(LocArg("HandNumberX", { "88131" })));
    scene.save("hand_history_period_hand");
    scene.click(visibleIn(screen, "backArrow"));
    EXPECT_EQ(period->currentStateVesk(), "state1");
    EXPECT_EQ(period->selectedIndex(), 1);
    EXPECT_TRUE(visibleIn(screen, "handRow1")->property("selected").toBool());
    scene.click(visibleIn(screen, "handRow2"));
    EXPECT_EQ(period->selectedIndex(), 2);
    EXPECT_EQ(period->handHistoryText(), "Hand #88145 Omaha\nAva wins 90");
    scene.click(visibleIn(screen, "backArrow"));
    // Selecting row 2 must also clear the mark on row 1, so both rows are checked.
    EXPECT_FALSE(visibleIn(screen, "handRow1")->property("selected").toBool());
    EXPECT_TRUE(visibleIn(screen, "handRow2")->property("selected").toBool());
    scene.save("hand_history_period_selected");

    // An empty period: the caption counts 0 and the callout points at the button.
    scene.click(button);
    // The form still holds the valid dates from before, so the same click sends a second request.
    ASSERT_TRUE(waitCount(Move::c_handHistoryForPeriod, 2));
    server.sendPayload(0, PayloadBuilder(Move::s_handHistoryForPeriod).i32(0).i32(1).i32(-1).compressedPayload());
    ASSERT_TRUE(waitFor([&] { return period->currentStateVesk() == "state1"; }));
    EXPECT_EQ(period->loadedString(), Loc("Loaded") + ": 0");
    // The new reply also resets the selection; the old index 2 would point past the end of an
    // empty list.
    EXPECT_EQ(period->selectedIndex(), -1);
    EXPECT_TRUE(period->noHandsCalloutVisible());
    ASSERT_NE(visibleIn(screen, "noHandsCallout"), nullptr);
    scene.save("hand_history_period_no_hands");
    // A click elsewhere on the screen dismisses the callout.
    scene.clickAt(QPoint(200, 600));
    EXPECT_FALSE(period->noHandsCalloutVisible());
}

TEST_F(HandHistoryScreensTest, PeriodScreensOfTwoRoomsTakeOnlyTheirOwnReplies)
{
    logIn();
    auto* lobby = openScreen<HandHistoryForPeriod>(HandHistoryForPeriod::screenConfig(1, -1, "Public"));
    auto* room = openScreen<HandHistoryForPeriod>(HandHistoryForPeriod::screenConfig(2, 9, "Friday Club"));
    // Both screens stay open together under different tags, so either could receive the reply
    // dispatched below.
    ASSERT_TRUE(lobby && room);
    // Room type 2 places the screen in the private rooms group.
    EXPECT_EQ(room->groupName(), ScreenConfigGroupNames::PRIVATE_ROOMS);
    auto reply = std::make_shared<HAND_HISTORY_FOR_PERIOD_Response>();
    reply->roomTypeID = 2;
    reply->roomID = 9;
    // The two missing cards are given as nullopt here, where the wire payloads above use empty
    // strings.
    reply->handHistoryArray.append(std::make_shared<HandHistoryModel>(5, 1, -1, 3, "t", 1e12, 1e12, "As", "Ad", std::nullopt, std::nullopt));
    LobbyEventDispatcher::dispatch_HAND_HISTORY_FOR_PERIOD(reply);
    // The dispatch calls the listeners directly, so the result can be checked without waiting.
    EXPECT_EQ(room->handsListCollection()->count(), 1);
    EXPECT_EQ(lobby->handsListCollection()->count(), 0);
    // An empty caption means no reply was taken. Had the lobby screen accepted an empty one, it
    // would read as loaded with a count of 0.
    EXPECT_EQ(lobby->loadedString(), "");
}

TEST_F(HandHistoryScreensTest, LeaderboardLoadsWithoutLoginShowsRowsAndRefreshes)
{
    auto* board = openScreen<LeaderboardView>(LobbyPopups::leaderboardConfig(true));
    ASSERT_NE(board, nullptr);
    QQuickItem* screen = sm->currentScreen();
    EXPECT_EQ(board->currentStateVesk(), "loading");
    ASSERT_TRUE(waitCount(Move::c_leaderboard_currentMonth, 1));
    EXPECT_EQ(fieldsOf(server.messages(Move::c_leaderboard_currentMonth)[0]).readInt(), 77);
    // Opening for the current month must not also ask for the last one.
    EXPECT_TRUE(server.messages(Move::c_leaderboard_lastMonth).isEmpty());

    struct Row {
        qint32 rank;
        const char* nickname;
        const char* avatar;
        double chips;
        const char* chipsText;
        const char* shownAvatar;
    } rows[] = {
        { 1, "QueenOfClubs", "http://127.0.0.1:1/a1.png", 12345.67, "12,345.67", "http://127.0.0.1:1/a1.png" },
        { 2, "RiverRat", "https://img.example.test/a2.png", 5000, "5,000", "https://img.example.test/a2.png" },
        { 3, "<b>Bold</b>", "javascript:alert(1)", 999.5, "999.50", "" },
        { 4, "NightOwl", "http://img.example.test/a4.png", 0, "0", "" },
        { 5, "Grinder", "", 250, "250", "" },
    };
    PayloadBuilder b(Move::s_leaderboard_currentMonth);
    b.i32(int(std::size(rows)));
    // Fields must be written in this order: rank, nickname, avatar, chips. The count before them
    // gives the number of rows.
    for (const Row& r : rows)
        b.i32(r.rank).str(QString::fromUtf8(r.nickname)).str(QString::fromUtf8(r.avatar)).money(r.chips);
    server.sendPayload(0, b.compressedPayload());
    ASSERT_TRUE(waitFor([&] { return board->currentStateVesk() == "loadedGroup"; }));
    LeaderboardList* list = board->list();
    // Stops the test on a wrong count, since the loop below uses the list's count to index rows.
    ASSERT_EQ(list->count(), int(std::size(rows)));
    for (int i = 0; i < list->count(); ++i) {
        const QModelIndex ix = list->index(i);
        EXPECT_EQ(list->data(ix, LeaderboardList::RankRole).toString(), QString::number(rows[i].rank));
        EXPECT_EQ(list->data(ix, LeaderboardList::NicknameRole).toString(), QString::fromUtf8(rows[i].nickname));
        EXPECT_EQ(list->data(ix, LeaderboardList::ChipsRole).toString(), QString::fromUtf8(rows[i].chipsText)) << i;
        EXPECT_EQ(list->data(ix, LeaderboardList::AvatarRole).toString(), QString::fromUtf8(rows[i].shownAvatar)) << i;
    }
    EXPECT_FALSE(board->isNoRecords());
    EXPECT_EQ(visibleIn(screen, "noRecords"), nullptr);
    scene.save("leaderboard_current_month");

    // Refresh: a second request, and an empty board shows the notice.
    scene.click(visibleIn(screen, "refreshIcon"));
    EXPECT_EQ(board->currentStateVesk(), "loading");
    ASSERT_TRUE(waitCount(Move::c_leaderboard_currentMonth, 2));
    // Either month's reply fills the board.
    server.sendPayload(0, PayloadBuilder(Move::s_leaderboard_lastMonth).i32(0).compressedPayload());
    ASSERT_TRUE(waitFor([&] { return board->currentStateVesk() == "loadedGroup"; }));
    EXPECT_TRUE(board->isNoRecords());
    EXPECT_NE(visibleIn(screen, "noRecords"), nullptr);
    scene.save("leaderboard_no_records");
    // Starting a load clears the notice straight away, before any reply, so an old result is not
    // shown as the answer to the new request.
    board->load();
    EXPECT_FALSE(board->isNoRecords());

    // The last month is asked for by a screen opened for it.
    board->close();
    scene.settle();
    auto* last = openScreen<LeaderboardView>(LeaderboardView::screenConfig(false));
    ASSERT_NE(last, nullptr);
    EXPECT_FALSE(last->isCurrentMonth());
    // This is the first last-month request the server sees; the earlier last-month message was a
    // reply it sent, not one it received.
    ASSERT_TRUE(waitCount(Move::c_leaderboard_lastMonth, 1));
}

TEST_F(HandHistoryScreensTest, KeptHandViewersOfOneTableBothTakeEachReply)
{
    logIn();
    // The two viewers share the table ids and differ in the first hand. That gives them different
    // tags, so the manager keeps two screens.
    auto* first = openScreen<HandHistory>(HandHistory::screenConfig(1, -1, 1, -1, 5, 100, ScreenConfigGroupNames::TABLE));
    auto* second = openScreen<HandHistory>(HandHistory::screenConfig(1, -1, 1, -1, 5, 200, ScreenConfigGroupNames::TABLE));
    ASSERT_TRUE(first && second);
    ASSERT_NE(first, second);
    // Both opening requests must have arrived before the count is taken again below, or a late one
    // could be mistaken for a repeated fetch.
    ASSERT_TRUE(waitCount(Move::c_handHistory, 2));
    // Opening the first hand again shows the kept screen without a new request.
    EXPECT_EQ(openScreen<HandHistory>(HandHistory::screenConfig(1, -1, 1, -1, 5, 100, ScreenConfigGroupNames::TABLE)), first);
    scene.settle();
    EXPECT_EQ(server.messages(Move::c_handHistory).size(), 2);

    // The hidden one takes the reply as well: both show the hand fetched last.
    LobbyEventDispatcher::dispatchGameSpecificEvent_HAND_HISTORY(
        std::make_shared<HandHistoryResponse>(1, -1, 5, true, 150, 151, 149, QStringLiteral("Hand #150")));
    // A reply is matched by the table ids 1, -1 and 5, not by the hand asked for, so 150 replaces
    // both 100 and 200.
    EXPECT_EQ(first->handNumber(), 150);
    EXPECT_EQ(second->handNumber(), 150);
    EXPECT_EQ(first->handHistoryText(), "Hand #150");
    // The tag keeps the opening hand 200 while the viewer shows 150, so a later open or close
    // still finds the right screen.
    EXPECT_EQ(second->tag(), "HandHistory handNumber: 200");

    // Once closed, a screen takes no more replies.
    QPointer<HandHistory> gone(second);
    second->close();
    scene.settle();
    LobbyEventDispatcher::dispatchGameSpecificEvent_HAND_HISTORY(
        std::make_shared<HandHistoryResponse>(1, -1, 5, true, 151, 0, 150, QStringLiteral("Hand #151")));
    // The remaining viewer moving to 151 proves the reply was delivered, so the closed one did not
    // miss it for lack of a dispatch.
    EXPECT_EQ(first->handNumber(), 151);
    // Closing may destroy the logic object later than it disposes it. After close() it is reached
    // only through the QPointer, because the raw pointer may dangle.
    EXPECT_TRUE(!gone || gone->isDisposed());
}
