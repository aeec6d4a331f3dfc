/*
 * Feeds good, shortened and impossible bodies to the record and reply parsers and expects a
 * DecodeError wherever the bytes do not hold what they announce. families() pairs one complete
 * body per sample with a parser wrapped by reader<T>(), and the first test reads that body whole
 * and then at each shorter length. The second test announces counts and text lengths that the
 * bytes cannot back, and ends with a negative list count, which is accepted. Fields have no tags,
 * so each Wire chain must follow the order in which its parser reads.
 */
#include "privateRoom/RecordWire.h"

#include "events/responses/GenericRoomResponse.h"
#include "events/responses/LeagueResponses.h"
#include "events/responses/PrivateRoomMemberResponses.h"
#include "privateRoom/PRCashoutHistoryModel.h"
#include "privateRoom/PlayerFundsTransferModel.h"
#include "privateRoom/PlayerStatsModel.h"
#include "privateRoom/PrivateRoomInviteModel.h"
#include "privateRoom/PrivateRoomModel.h"
#include "privateRoom/PrivateRoomReportingModel.h"
#include "privateRoom/PrivateRoomTemplate.h"
#include "privateRoom/RakeDetailPlayerModel.h"
#include "privateRoom/TemplateModels.h"

#include <gtest/gtest.h>

#include <functional>

using namespace felt;
using felt::test::roomBytes;
using felt::test::Wire;

namespace {

// One sample: a name for the failure trace, a complete body and the function that parses it. The
// body must end exactly where the parser stops, because a spare byte at the end would leave the
// reader short of atEnd() and let the longest cut parse.
struct Family {
    const char* name;
    QByteArray body;
    std::function<void(WireReader&)> parse;
};

// Gives the static parse functions of unrelated types one common signature, so they fit in one
// list. The parsed record is dropped; the tests look at exceptions and at the reader's position.
template <class T>
std::function<void(WireReader&)> reader()
{
    return [](WireReader& r) { T::parse(r); };
}

// Many list counts here are 1 and not 0, so that the cuts also land inside nested rows. When a
// parser gains or loses a field, its chain here has to change with it.
QList<Family> families()
{
    // This and the next two are pieces of larger bodies: member opens the member stats, chipsHead
    // starts the row in two member replies, and share is the prize row nested in the rake detail.
    const Wire member = Wire().i(1).i(2).i(30).i(400).i(1).s(QStringLiteral("sam")).s(QStringLiteral("a")).d(1).d(2);
    const Wire chipsHead = Wire().i(3).i(30).i(400).d(1).d(2).s(QStringLiteral("sam")).i(1);
    const Wire share = Wire().i(1).i(9).i(400).i(3).i(1).i(0).d(12.5).d(1000);
    return {
        {"room with tax and payouts", roomBytes(3, 1, QStringLiteral("League"), 1, 2), reader<PrivateRoomModel>()},
        {"room row", Wire().raw(roomBytes(2, 1, QStringLiteral("R"))).i(0), reader<PrivateRoomWithIsHost>()},
        {"invite with room",
         Wire().i(1).i(2).i(3).i(4).d(1).d(2).d(3).d(4).s(QStringLiteral("a")).s(QStringLiteral("b")).raw(
             roomBytes(2, 1, QStringLiteral("R"))),
         reader<PrivateRoomInviteWRoomModel>()},
        {"previously invited",
         Wire().i(1).s(QStringLiteral("n")).s(QStringLiteral("a")).d(1).s(QStringLiteral("c")).i(2).s(QStringLiteral("r")),
         reader<PrivateRoomPreviouslyInvitedPlayerModel>()},
        {"approval", Wire().i(2).i(1).i(3).i(1).i(9), reader<PRIVATE_ROOM__INVITE_FROM_SEARCH____HOST_APPROVE_Response>()},
        {"join requests",
         Wire().i(2).i(1).i(1).i(1).i(2).i(3).i(4).d(1).d(2).d(3).d(4).s(QStringLiteral("n")),
         reader<PRIVATE_ROOM__INVITE_FROM_SEARCH____HOST_VIEW_LIST_Response>()},
        {"members with agents", Wire().i(2).i(30).i(1).raw(chipsHead).i(5).s(QStringLiteral("A")),
         reader<PrivateRoom_ViewPlayerAsHostWithAgent_Response>()},
        {"find player", Wire().i(2).i(30).i(1).raw(chipsHead).i(1), reader<PrivateRooms_FindPlayer_Response>()},
        {"cash-out request",
         Wire().i(1).i(2).i(3).d(4).d(5).d(6).d(7).s(QStringLiteral("n")).d(8).d(9).d(10), reader<PRCashoutHistoryModel>()},
        {"agent stats", Wire().i(2).i(30).d(1).i(1).i(2).i(30).i(4).s(QStringLiteral("n")).i(5).d(6).d(7),
         reader<PrivateRoom_Agent_PlayerStats_Response>()},
        {"agents", Wire().i(2).i(30).i(1).i(1).i(2).i(30).s(QStringLiteral("n")).i(0), reader<PrivateRoom_Agents_ViewAll_Response>()},
        {"room template", Wire().i(1).i(2).s(QStringLiteral("t")).d(1).d(2).d(3).d(4).d(5).i(1), reader<PrivateRoomTemplate>()},
        {"sit-and-go template",
         Wire().i(1).i(2).i(13).i(6).i(6).d(1).d(2).d(3).i(4).i(5).i(1).s(QStringLiteral("n")).s(QStringLiteral("d"))
             .i(1).i(1).d(100).i(1).i(1).d(1).d(2).d(0).d(60).i(1).i(5).i(1).i(1).i(10).d(3).i(0).s(QStringLiteral("t")).i(1),
         reader<TemplateModel_SNG>()},
        {"league payout", Wire().i(1).i(2).i(3).d(4).s(QStringLiteral("n")), reader<LeaguePayoutModel>()},
        {"league points", Wire().i(5).i(2).i(1).i(10).i(2).i(5), reader<LeaguePointsModel>()},
        {"payout text", Wire().i(3).i(1).s(QStringLiteral("50,50")), reader<PrivateRoom_leaguePayout_query_Response>()},
        {"room summary",
         Wire().i(30).i(1).i(2).d(1).d(2).d(3).i(1).i(1).d(4).s(QStringLiteral("b")).i(1).i(1).s(QStringLiteral("w"))
             .i(1).i(1).i(10).i(0).i(0),
         reader<PrivateRoomReportingModel>()},
        {"member stats", Wire().raw(member).d(1).d(2).i(-1).s(QStringLiteral("a")).d(3), reader<PlayerStatsModel>()},
        {"cashier line", Wire().i(1).i(2).i(3).d(4).d(5).i(1).i(-1).s(QStringLiteral("s")).i(-1).s(QStringLiteral("t")),
         reader<PlayerFundsTransferModel>()},
        {"rake detail",
         Wire().i(2).i(30).i(400).i(0).i(1).i(1).i(2).i(3).i(4).i(5).i(6).s(QStringLiteral("n")).i(1).raw(share).i(0),
         reader<RakeDetailPlayerModel>()},
    };
}

} // namespace

// A body of N bytes is cut to each length from 0 to N - 1, so each byte has to matter to its
// parser. A trailing field that may be absent would make one of the cuts parse and fail the test.
TEST(HostilePayloads, EveryFamilyReadsItsWholeBodyAndEveryCutIsADecodeError)
{
    for (const Family& f : families()) {
        SCOPED_TRACE(f.name);
        {
            WireReader r(f.body);
            EXPECT_NO_THROW(f.parse(r));
            EXPECT_TRUE(r.atEnd());
        }
        for (qsizetype n = 0; n < f.body.size(); ++n) {
            WireReader r(f.body.left(n));
            // Another type of exception fails as well, and EXPECT lets the loop go on, so one run
            // lists each cut that went wrong.
            EXPECT_THROW(f.parse(r), DecodeError) << "cut at " << n;
        }
    }
}

TEST(HostilePayloads, ImpossibleCountsAndLengthsAreDecodeErrors)
{
    // The fields ahead of the bad number are valid, so the count or length is the first thing that
    // can fail. The second row announces two agents and holds one; the last announces 100 bytes of
    // text and holds three.
    const struct {
        const char* name;
        QByteArray body;
        std::function<void(WireReader&)> parse;
    } cases[] = {
        // A count far larger than the bytes that follow is refused before anything is allocated.
        {"huge member count", Wire().i(2).i(30).i(0x7fffffff), reader<PrivateRooms_FindPlayer_Response>()},
        {"count one larger than the rows",
         Wire().i(2).i(30).i(2).i(1).i(2).i(30).s(QStringLiteral("n")).i(0), reader<PrivateRoom_Agents_ViewAll_Response>()},
        // The room's last eight bytes are the payout count and the host-pays flag.
        {"huge payout count in a room",
         roomBytes(2, 1, QStringLiteral("R")).bytes().chopped(8) + Wire().i(1000000).i(1).bytes(), reader<PrivateRoomModel>()},
        {"negative text length", Wire().i(3).i(1).i(-4), reader<PrivateRoom_leaguePayout_query_Response>()},
        {"text longer than the body", Wire().i(3).i(1).i(100).raw("abc"), reader<PrivateRoom_leaguePayout_query_Response>()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WireReader r(c.body);
        EXPECT_THROW(c.parse(r), DecodeError);
    }

    // A negative list count reads as an empty list and nothing more.
    WireReader r(Wire().i(2).i(30).i(-1));
    // The -1 is consumed like an ordinary count, which leaves the reader at the end of the body
    // with no rows read.
    const auto reply = PrivateRoom_Agents_ViewAll_Response::parse(r);
    EXPECT_TRUE(reply->list.isEmpty());
    EXPECT_TRUE(r.atEnd());
}
