// The dev server's reports: every report query of the dev rooms gets its answer,
// the answers read back through the client's own decoder, and the made-up
// history spans weeks and differs by member.
#include "DecodeReply.h"
#include "support/DevRoomsReports.h"

#include "constants/GameConstants.h"
#include "constants/Move.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/PrivateRoomReportingResponses.h"
#include "events/responses/PrivateRoomResponses.h"
#include "models/TourneyDetailResultsModel.h"
#include "wire/WireReader.h"
#include "network/ServerConnection.h"
#include "network/Worker.h"
#include "privateRoom/RakeDetailPlayerModel.h"

#include <gtest/gtest.h>

#include <QDateTime>

using namespace felt;
using namespace felt::test;

namespace {

// Sends report queries to DevRoomsReports and decodes the replies with decodeReply, which is given
// the response type and the matching dispatcher event. Capture's fields build on one another: the
// account goes into the members, and both go into the reports, so their declaration order matters.
// The members get a sender that drops everything, which leaves only the reports' replies in sent.
// The tests take player, tournament and room IDs from one decoded answer and use them in the next
// query, so the reports have to agree with each other.
struct Capture {
    QList<QByteArray> sent;
    DevAccount account { QStringLiteral("dev"), QStringLiteral("dev"), QStringLiteral("Dev"), 1001 };
    DevRoomsMembers members { 1, account, [](int, const QByteArray&) {} };
    DevRoomsReports reports { 1, account, members, [] { return QStringLiteral("127.0.0.1:1"); },
        [this](int, const QByteArray& p) { sent.append(p); } };

    // Nothing is added to the fields, so the caller puts the player ID 1001 first. False means
    // that the reports leave the message to another handler.
    bool ask(qint32 id, std::initializer_list<qint32> fields)
    {
        PayloadBuilder p(id);
        for (qint32 f : fields)
            p.i32(f);
        ScriptedGameServer::Frame f;
        f.payload = p.payload();
        return reports.handle(0, f);
    }
};

} // namespace

TEST(DevRoomsReports, AnswersEveryReportOfTheRoomsWithWeeksOfHistory)
{
    Capture c;
    const qint32 room = 1001;
    using LED = LobbyEventDispatcher;
    // Milliseconds as a double, to compare with the session times further down.
    const double now = double(QDateTime::currentMSecsSinceEpoch());

    ASSERT_TRUE(c.ask(Move::c_privateRoom_reporting, { 1001, 2, room }));
    auto summary = decodeReply<PRIVATE_ROOM_REPORTING_response>(c.sent.last(), LED::PRIVATE_ROOM_REPORTING);
    // The summary is used again at the end of the test, so a failed decode has to stop here.
    ASSERT_TRUE(summary && summary->model);
    EXPECT_EQ(summary->roomID, room);
    // At least five entries also make the later at(2) valid.
    EXPECT_GE(summary->model->tourneyStats.size(), 5);
    EXPECT_FALSE(summary->model->ringGameStats.isEmpty());
    EXPECT_FALSE(summary->model->bbjs.isEmpty());

    ASSERT_TRUE(c.ask(Move::c_privateRooms_reporting_viewRakeDetail, { 1001, 2, room }));
    auto rake = decodeReply<PRIVATE_ROOM_REPORTING____VIEW_RAKE_DETAIL_response>(c.sent.last(), LED::PRIVATE_ROOM_REPORTING____VIEW_RAKE_DETAIL);
    ASSERT_TRUE(rake);
    EXPECT_FALSE(rake->list.isEmpty());

    ASSERT_TRUE(c.ask(Move::c_privateroom_host_pay_for_player_gold_log_viewAll, { 1001, 2, room }));
    // This reply is not decoded. Three asks so far must have made exactly three replies, one for
    // each.
    EXPECT_EQ(c.sent.size(), 3);

    ASSERT_TRUE(c.ask(Move::c_privateRooms_reporting_playersStats, { 1001, 2, room }));
    auto members = decodeReply<PRIVATE_ROOM_REPORTING____PLAYER_STATS_response>(c.sent.last(), LED::PRIVATE_ROOM_REPORTING____PLAYER_STATS);
    ASSERT_TRUE(members);
    ASSERT_GE(members->list.size(), 5);
    // Each flag is set once any member has that sign and then stays set, so a single pass shows
    // whether all three occur.
    bool even = false, down = false, up = false;
    for (const auto& m : members->list) {
        even |= m->net == 0;
        down |= m->net < 0;
        up |= m->net > 0;
    }
    EXPECT_TRUE(even && down && up) << "every sign of a net result shows";

    // The size check above covers indexes 1 and 2. Two different members are needed to show that
    // the cashier history follows the player asked for.
    const qint32 ann = members->list.at(1)->playerID;
    const qint32 bob = members->list.at(2)->playerID;
    ASSERT_TRUE(c.ask(Move::c_privateRooms_reporting_viewRakePlayerDetail, { 1001, 2, room, ann }));
    auto detail = decodeReply<RakeDetailPlayerModel>(c.sent.last(), LED::PRIVATE_ROOM_REPORTING____VIEW_RAKE_PLAYER_DETAIL);
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->playerID, ann);
    ASSERT_GE(detail->ringGameSessions.size(), 5);
    // 14 days are 1,209,600,000 ms. The factor 3600e3 is a double, so the product doesn't overflow
    // an int. The first session must have started before that point.
    EXPECT_LT(detail->ringGameSessions.first()->dateTime_started, now - 14 * 24 * 3600e3) << "weeks back";
    EXPECT_FALSE(detail->tourneys.isEmpty());

    ASSERT_TRUE(c.ask(Move::c_privateRooms_reporting_playerCashierHistory2, { 1001, 2, room, ann }));
    // Decoded before the next ask, because that one puts its own reply last in sent.
    auto annCash = decodeReply<PRIVATE_ROOM_REPORTING____PLAYER_CASHIER_HISTORY_response>(c.sent.last(), LED::PRIVATE_ROOM_REPORTING____PLAYER_CASHIER_HISTORY);
    ASSERT_TRUE(c.ask(Move::c_privateRooms_reporting_playerCashierHistory2, { 1001, 2, room, bob }));
    auto bobCash = decodeReply<PRIVATE_ROOM_REPORTING____PLAYER_CASHIER_HISTORY_response>(c.sent.last(), LED::PRIVATE_ROOM_REPORTING____PLAYER_CASHIER_HISTORY);
    ASSERT_TRUE(annCash && bobCash);
    ASSERT_FALSE(annCash->list.isEmpty());
    for (const auto& t : annCash->list)
        EXPECT_EQ(t->playerID, ann);
    EXPECT_EQ(bobCash->list.first()->playerID, bob);

    // A finished tournament has its placements; a ranked one its points.
    const qint32 tourney = summary->model->tourneyStats.at(2)->id;
    ASSERT_TRUE(c.ask(Move::c_privateRooms_reporting_viewTourneyResults, { 1001, 2, room, tourney }));
    auto results = decodeReply<TourneyDetailResultsModel>(c.sent.last(), LED::PRIVATE_ROOM_REPORTING____VIEW_TOURNEY_RESULTS);
    ASSERT_TRUE(results);
    EXPECT_EQ(results->tournamentID, tourney);
    EXPECT_FALSE(results->resultsEntries.isEmpty());
    EXPECT_EQ(results->isRanked, summary->model->tourneyStats.at(2)->isRanked);

    // Not the reports': the rooms answer it.
    EXPECT_FALSE(c.ask(Move::c_privateRooms_getList_both, { 1001 }));
}

TEST(DevRoomsReports, TheEndedRoomIsListedAndOpensAsFinished)
{
    Capture c;
    ASSERT_TRUE(c.ask(Move::c_privateRooms_viewFinished_list_both, { 1001 }));
    auto list = decodeReply<PrivateRooms_ViewFinished_Response>(c.sent.last(), LobbyEventDispatcher::PRIVATE_ROOM_VIEW_FINISHED_LIST_BOTH);
    ASSERT_TRUE(list);
    // The count is fixed at three because the test goes on to pick rooms by position: the first is
    // the one he hosted, the second a league he played in.
    ASSERT_EQ(list->rooms.size(), 3);
    const qint32 ended = list->rooms.first()->roomID();
    // A running room's view is the rooms' to answer; the ended one's is a finished view.
    EXPECT_FALSE(c.ask(Move::c_privateRooms_view2, { 1001, 2, 1001 }));
    // The same message as just above, with only the room ID changed, is now taken: the choice
    // depends on the room, not on the message.
    ASSERT_TRUE(c.ask(Move::c_privateRooms_view2, { 1001, 2, ended }));
    auto view = decodeReply<PRIVATE_ROOM_VIEW_FINISHED_Response>(c.sent.last(), LobbyEventDispatcher::PRIVATE_ROOM_VIEW_FINISHED);
    // A finished view carries two parts, the list entry and the report, and the checks below need
    // the first.
    ASSERT_TRUE(view && view->privateRoomFinishedListModel && view->privateRoomReportingModel);
    EXPECT_EQ(view->roomID(), ended);
    EXPECT_EQ(view->privateRoomFinishedListModel->roleID, GameConstants::ROOM_ROLE_HOST);
    EXPECT_GT(view->privateRoomFinishedListModel->dateEnded(), view->privateRoomFinishedListModel->room->dateCreated);

    // The ended league he played in, with its pot's prize schedule.
    const qint32 league = list->rooms.at(1)->roomID();
    // This message names the room type 3 and is decoded as the same finished view as the one
    // before.
    ASSERT_TRUE(c.ask(Move::c_privateRoom_viewFinished, { 1001, 3, league }));
    view = decodeReply<PRIVATE_ROOM_VIEW_FINISHED_Response>(c.sent.last(), LobbyEventDispatcher::PRIVATE_ROOM_VIEW_FINISHED);
    ASSERT_TRUE(view && view->privateRoomFinishedListModel && view->privateRoomFinishedListModel->room);
    EXPECT_EQ(view->roomTypeID(), GameConstants::ROOM_TYPE____LEAGUE);
    EXPECT_EQ(view->privateRoomFinishedListModel->roleID, GameConstants::ROOM_ROLE_PLAYER);
    // The pot's schedule must come with the room itself, as three payout entries.
    EXPECT_EQ(view->privateRoomFinishedListModel->room->leaguePayoutList.size(), 3);

    // The older list names one room type and holds only its rooms: the two ended leagues.
    ASSERT_TRUE(c.ask(Move::c_privateRooms_viewFinished_list, { 1001, 3 }));
    list = decodeReply<PrivateRooms_ViewFinished_Response>(c.sent.last(), LobbyEventDispatcher::PRIVATE_ROOM_VIEW_FINISHED_LIST);
    ASSERT_TRUE(list);
    // The type asked for is echoed in the reply, so the client can tell which list it got.
    EXPECT_EQ(list->roomTypeID, 3);
    // Two of the three rooms in the combined list are leagues, so the hosted room has to be
    // filtered out.
    ASSERT_EQ(list->rooms.size(), 2);
    for (const auto& r : list->rooms)
        EXPECT_EQ(r->room->roomTypeID, GameConstants::ROOM_TYPE____LEAGUE);
}
