// Frames of the room, league, room-game, template, jackpot, lottery and report requests.

#include "constants/Move.h"
#include "decode/RoomMessageNames.h"
#include "network/MessageDispatcher.h"
#include "support/Bytes.h"
#include "support/ScriptedGameServer.h"

#include <gtest/gtest.h>

#include <QtEndian>

#include <QSet>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <iterator>

using namespace felt;
using MD = MessageDispatcher;
using felt::test::PayloadBuilder;

namespace {

// Collects the frames the dispatcher writes while the object is alive. The tap is a static setting
// of MessageDispatcher, so one Captured at a time makes sense: a second one replaces the first
// one's tap, and its destructor then leaves no tap at all. Tests that call sent() must therefore
// not hold a Captured of their own around it.
class Captured {
public:
    // The lambda keeps the address of this object, so the object has to stay where it was built
    // for as long as the tap is set. Using it as a plain local variable meets that.
    Captured()
    {
        MD::setTap([this](Nio*, const QByteArray& f) { frames.append(f); });
    }
    // Clears the tap before the frames list is destroyed; otherwise the next send would append to
    // a dead object.
    ~Captured() { MD::setTap({}); }
    // Frames in the order they were written, header included.
    QList<QByteArray> frames;
};

// Runs one send and returns its single frame. No frame and more than one frame both give an empty
// array, so callers check for empty first, and a request that suddenly writes two frames fails the
// same way as one that writes none. To prove that nothing at all was sent, use Captured directly,
// as the empty payout test does.
QByteArray sent(const std::function<void()>& send)
{
    Captured cap;
    send();
    return cap.frames.size() == 1 ? cap.frames.first() : QByteArray();
}

// Reads the length field from the frame header. The header takes six bytes and the length is a
// big-endian 32-bit number in bytes 1 to 4, after one leading byte. The payload starts at byte 6
// with the message id, and the length counts that id but not the header.
qint32 lengthOf(const QByteArray& frame)
{
    // The size check keeps the four-byte read inside the array. A shorter frame gives -1, which no
    // real length equals.
    return frame.size() >= 6 ? qFromBigEndian<qint32>(frame.constData() + 1) : -1;
}

// The frame of an all-int message: the id, then the values.
QByteArray ints(qint32 id, std::initializer_list<qint32> values)
{
    // Each value takes four bytes, so ints(10001, { 7, 2 }) has a payload of 4 + 2 * 4 = 12 bytes
    // and a frame of 18.
    PayloadBuilder b(id);
    for (qint32 v : values)
        b.i32(v);
    return b.frame();
}

// One request with the exact frame it must produce. The expected frame is built together with the
// table, but the send is only stored, so building a table writes nothing to the tap.
struct Case {
    const char* name;
    // Captures nothing that dies with the table function, because it runs after that function has
    // returned.
    std::function<void()> send;
    QByteArray frame;
};

// Sends each case by itself and compares whole frames. Case names go into each message because all
// cases share the same source lines.
void expectFrames(const QList<Case>& cases)
{
    for (const Case& c : cases) {
        const QByteArray got = sent(c.send);
        // A fatal assertion leaves this helper, so the cases after a missing frame are not run.
        // The two checks below only record a failure and let the loop go on.
        ASSERT_FALSE(got.isEmpty()) << c.name;
        // Compared as hex text so that a mismatch prints something that can be read byte by byte.
        EXPECT_EQ(test::toHex(got), test::toHex(c.frame)) << c.name;
        // Checks the header length against the real byte count, independently of the expected
        // frame. If the builder and the dispatcher ever computed the same wrong length, the
        // comparison above would still pass and this line would not.
        EXPECT_EQ(lengthOf(got), got.size() - 6) << c.name;
    }
}

// Distinct values in every field, so a swapped pair shows.
const QString TWO_BYTE_NAME = QStringLiteral("\u00E9\u00E8\u00EA"); // 6 UTF-8 bytes

// Builds n payout rows with placements 1 to n and equal shares. For n = 4 each row holds 25; for n
// = 0 the list is empty and the division is never reached.
QList<PrizeTypePerPoolModel> payouts(int n)
{
    QList<PrizeTypePerPoolModel> list;
    for (int i = 1; i <= n; ++i) {
        PrizeTypePerPoolModel m;
        m.placement = i;
        // 100.0 keeps this a floating-point division. For n = 3 the share has no exact binary
        // value, but the sent and the expected lists come from this same expression, so their
        // bytes still agree.
        m.percentage = 100.0 / n;
        list.append(m);
    }
    return list;
}

// Builds n levels whose columns differ: level 2 has blinds 20 and 40, ante 2 and 300 seconds.
// Small and big blind differ in every row, so exchanging them changes the frame.
QList<BlindLevelHelperModel> blinds(int n)
{
    QList<BlindLevelHelperModel> list;
    for (int i = 1; i <= n; ++i) {
        BlindLevelHelperModel m;
        m.level = i;
        m.smallBlind = 10 * i;
        m.bigBlind = 20 * i;
        m.ante = i;
        m.seconds = 300;
        list.append(m);
    }
    return list;
}

// Builds n rows of placement and points, with fewer points for later placements.
QList<PointsPerPlacementModel> points(int n)
{
    QList<PointsPerPlacementModel> list;
    for (int i = 1; i <= n; ++i) {
        PointsPerPlacementModel m;
        m.placement = i;
        // Integer division: placements 1, 2 and 3 get 100, 50 and 33.
        m.points = 100 / i;
        list.append(m);
    }
    return list;
}

// Writes the expected bytes of a payout list: a row count, then 12 bytes per row. The percentage
// goes in as it is, not in hundredths. An empty list still writes its count, so it takes four
// bytes.
void putPayouts(PayloadBuilder& b, const QList<PrizeTypePerPoolModel>& l)
{
    b.i32(qint32(l.size()));
    for (const auto& m : l)
        b.i32(m.placement).f64(m.percentage);
}

// Writes the expected bytes of a blind list: a row count, then 36 bytes per row, one int and four
// doubles. Blinds and antes are expected unscaled here, unlike the money fields of the ring game
// request, so a small blind of 10 is written as 10.
void putBlinds(PayloadBuilder& b, const QList<BlindLevelHelperModel>& l)
{
    b.i32(qint32(l.size()));
    for (const auto& m : l)
        b.i32(m.level).f64(m.smallBlind).f64(m.bigBlind).f64(m.ante).f64(m.seconds);
}

// Writes the expected bytes of a points list: a row count, then two ints or 8 bytes per row. That
// is where the 575 + 24 of the length table comes from, with three rows.
void putPoints(PayloadBuilder& b, const QList<PointsPerPlacementModel>& l)
{
    b.i32(qint32(l.size()));
    for (const auto& m : l)
        b.i32(m.placement).i32(m.points);
}

// Sends a sit-and-go request with fixed numbers, so that callers vary only the parts that change
// the length. A null templateName sends the plain create request; otherwise the template request
// goes out with that name. The golden test spells out the same fixed numbers, so a change here has
// to be repeated there and in the expected lengths if a size changes.
void sitAndGo(
    const QString& name, const QString& desc, int nPay, int nBlinds, int nPoints, const QString* templateName)
{
    // Both calls carry the same arguments up to the last two. The template variant passes its name
    // where the plain one passes the int 4, and both end with true.
    if (templateName)
        MD::privateRooms_create_template_SNG(nullptr, 7, 3, 55, 12, 9, 6, 2.5, 0.25, 1500, 20, 5, true, name,
            desc, payouts(nPay), blinds(nBlinds), true, 3, points(nPoints), 40.05, false, *templateName,
            true);
    else
        MD::privateRooms_create_SNG(nullptr, 7, 3, 55, 12, 9, 6, 2.5, 0.25, 1500, 20, 5, true, name, desc,
            payouts(nPay), blinds(nBlinds), true, 3, points(nPoints), 40.05, false, 4, true);
}

// The tournament counterpart of sitAndGo, with the same rule for templateName. Its fixed numbers
// are also repeated field by field in the golden test, so the two must change together.
void multiTable(
    const QString& name, const QString& desc, int nPay, int nBlinds, int nPoints, const QString* templateName)
{
    // The variants differ in one argument: the template name stands where the plain request has
    // the int 1. Five more values follow it, so a name of the wrong length would shift all of
    // them.
    if (templateName)
        MD::privateRooms_create_template_MTT(nullptr, 7, 3, 55, 14, 2, true, 90, 9, 11, 1.1, 3000, 30, 8,
            false, name, desc, payouts(nPay), blinds(nBlinds), true, 250.5, 600000, true, 45000, true, 55,
            300, true, 2, points(nPoints), 12.34, true, *templateName, false, -1, -1, true, 0.5);
    else
        MD::privateRooms_create_MTT(nullptr, 7, 3, 55, 14, 2, true, 90, 9, 11, 1.1, 3000, 30, 8, false, name,
            desc, payouts(nPay), blinds(nBlinds), true, 250.5, 600000, true, 45000, true, 55, 300, true, 2,
            points(nPoints), 12.34, true, 1, false, -1, -1, true, 0.5);
}

} // namespace

// Requests whose payload holds nothing but 32-bit ints, with flags written as 1 or 0. The ids are
// plain numbers rather than Move constants, so this table pins the numbers themselves. The walk
// over the id table also runs these cases, so a new all-int request listed in ROOM_CLIENT_MESSAGES
// can be covered by one row here.
QList<Case> allIntCases()
{
    // The first value is 7 in each row. Most rows follow it with a type and a room number, but
    // some put something else between: closing a ring table has the game type 1 before 2 and 55.
    // The ban rows cover the flag pairs, and a boot without a ban (false, true) must still be
    // written as 1, 1.
    return {
        { "getList", [] { MD::privateRooms_getList(nullptr, 7, 2); }, ints(10001, { 7, 2 }) },
        { "getList_both", [] { MD::privateRooms_getList_both(nullptr, 7); }, ints(10099, { 7 }) },
        { "miniStats", [] { MD::privateRooms_miniStats(nullptr, 7, 55); }, ints(10004, { 7, 55 }) },
        { "createNewRoom_query", [] { MD::privateRooms_createNewRoom_query(nullptr, 7, 3); },
            ints(10003, { 7, 3 }) },
        { "extendRoom_query", [] { MD::privateRooms_extendRoom_query(nullptr, 7, 2, 55); },
            ints(10008, { 7, 2, 55 }) },
        { "extend", [] { MD::privateRoom_extend(nullptr, 7, 2, 55); }, ints(10007, { 7, 2, 55 }) },
        { "closeRoom", [] { MD::privateRooms_closeRoom(nullptr, 7, 3, 55); }, ints(10037, { 7, 3, 55 }) },
        { "view", [] { MD::privateRooms_view(nullptr, 7, 3, 55); }, ints(10095, { 7, 3, 55 }) },
        { "viewSatelliteTickets", [] { MD::privateRoom_viewSatelliteTickets(nullptr, 7, 55); },
            ints(10006, { 7, 55 }) },
        { "viewFinished_list", [] { MD::privateRooms_viewFinished_list(nullptr, 7, 2); },
            ints(10038, { 7, 2 }) },
        { "viewFinished_list_both", [] { MD::privateRooms_viewFinished_list_both(nullptr, 7); },
            ints(10101, { 7 }) },
        { "viewFinished", [] { MD::privateRoom_viewFinished(nullptr, 7, 2, 55); },
            ints(10039, { 7, 2, 55 }) },
        { "push tag", [] { MD::pushNotifications_tag_hasCreatedPRLeague(nullptr, 7); }, ints(10113, { 7 }) },

        { "previously invited, page 2",
            [] { MD::privateRooms_getPreviouslyInvitedPlayers(nullptr, 7, 2, 55, 25, 25); },
            ints(10011, { 7, 2, 55, 25, 25 }) },
        { "getInvites", [] { MD::privateRooms_getInvites(nullptr, 7, 2); }, ints(10014, { 7, 2 }) },
        { "getInvites_both", [] { MD::privateRooms_getInvites_both(nullptr, 7); }, ints(10100, { 7 }) },
        { "invite_delete", [] { MD::privateRooms_invite_delete(nullptr, 7, 901); }, ints(10015, { 7, 901 }) },
        { "invite_accept", [] { MD::privateRooms_invite_accept(nullptr, 7, 901); }, ints(10016, { 7, 901 }) },
        { "isSearch_view", [] { MD::privateroom_isSearch_view(nullptr, 7, 2, 55); },
            ints(10075, { 7, 2, 55 }) },
        { "isSearch_update", [] { MD::privateroom_isSearch_update(nullptr, 7, 2, 55, true); },
            ints(10076, { 7, 2, 55, 1 }) },
        { "queryDialog", [] { MD::privateroom_searchInvite_queryDialog(nullptr, 7, 2, 55); },
            ints(10078, { 7, 2, 55 }) },
        { "cancelInvite", [] { MD::privateroom_searchInvite_cancelInvite(nullptr, 7, 2, 55, 31); },
            ints(10079, { 7, 2, 55, 31 }) },
        { "askToJoin", [] { MD::privateroom_searchInvite_askToJoin(nullptr, 7, 2, 55); },
            ints(10080, { 7, 2, 55 }) },
        { "host_viewList", [] { MD::privateroom_searchInvite_host_viewList(nullptr, 7, 2, 55); },
            ints(10081, { 7, 2, 55 }) },
        { "host_approve", [] { MD::privateroom_searchInvite_host_approve(nullptr, 7, 2, 55, 31); },
            ints(10082, { 7, 2, 55, 31 }) },
        { "host_deny", [] { MD::privateroom_searchInvite_host_deny(nullptr, 7, 2, 55, 31); },
            ints(10083, { 7, 2, 55, 31 }) },
        { "host_getUnanswered", [] { MD::privateroom_searchInvite_host_getUnanswered(nullptr, 7, 3, 55); },
            ints(10084, { 7, 3, 55 }) },

        { "viewPlayers_asHost", [] { MD::privateRooms_viewPlayers_asHost(nullptr, 7, 2, 55); },
            ints(10009, { 7, 2, 55 }) },
        { "viewPlayers", [] { MD::privateRooms_viewPlayers(nullptr, 7, 2, 55); }, ints(10010, { 7, 2, 55 }) },
        { "viewPlayerChips", [] { MD::privateRoom_viewPlayerChips(nullptr, 7, 2, 55); },
            ints(10096, { 7, 2, 55 }) },
        { "cashout_query", [] { MD::privateRooms_cashout_query(nullptr, 7, 55); }, ints(10018, { 7, 55 }) },
        { "cashout_history", [] { MD::privateRooms_cashout_history(nullptr, 7, 55); },
            ints(10020, { 7, 55 }) },
        { "cashout_history_host", [] { MD::privateRooms_cashout_history_host(nullptr, 7, 55); },
            ints(10021, { 7, 55 }) },
        { "cashout deny", [] { MD::privateRooms_cashout_approve_deny(nullptr, 7, 55, 88, false); },
            ints(10022, { 7, 55, 88, 0 }) },
        { "cashout approve", [] { MD::privateRooms_cashout_approve_deny(nullptr, 7, 55, 88, true); },
            ints(10022, { 7, 55, 88, 1 }) },

        { "pay_for_player_query", [] { MD::privateRooms_host_pay_for_player_query(nullptr, 7, 2, 55); },
            ints(10023, { 7, 2, 55 }) },
        { "isHostPayGold view", [] { MD::privateRoom_isHostPayGoldForPlayers_view(nullptr, 7, 2, 55); },
            ints(10070, { 7, 2, 55 }) },
        { "isHostPayGold update",
            [] { MD::privateRoom_isHostPayGoldForPlayers_update(nullptr, 7, 2, 55, false); },
            ints(10069, { 7, 2, 55, 0 }) },
        { "gold log", [] { MD::privateroom_host_pay_for_player_gold_log_viewAll(nullptr, 7, 2, 55); },
            ints(10071, { 7, 2, 55 }) },
        { "ban viewAll", [] { MD::privateroom_ban_player_viewAll(nullptr, 7, 2, 55); },
            ints(10072, { 7, 2, 55 }) },
        { "ban isBanned", [] { MD::privateroom_ban_player_isBanned(nullptr, 7, 2, 55, 9); },
            ints(10073, { 7, 2, 55, 9 }) },
        { "boot and ban", [] { MD::privateroom_ban_player_banUnbanBoot(nullptr, 7, 2, 55, 9, true, true); },
            ints(10074, { 7, 2, 55, 9, 1, 1 }) },
        { "ban", [] { MD::privateroom_ban_player_banUnbanBoot(nullptr, 7, 2, 55, 9, true, false); },
            ints(10074, { 7, 2, 55, 9, 1, 0 }) },
        { "unban", [] { MD::privateroom_ban_player_banUnbanBoot(nullptr, 7, 2, 55, 9, false, false); },
            ints(10074, { 7, 2, 55, 9, 0, 0 }) },
        { "boot always bans",
            [] { MD::privateroom_ban_player_banUnbanBoot(nullptr, 7, 2, 55, 9, false, true); },
            ints(10074, { 7, 2, 55, 9, 1, 1 }) },
        { "agents viewAll", [] { MD::privateRooms_agents_viewAll(nullptr, 7, 2, 55); },
            ints(10103, { 7, 2, 55 }) },
        { "agents delete", [] { MD::privateRooms_agents_delete(nullptr, 7, 2, 55, 4); },
            ints(10104, { 7, 2, 55, 4 }) },
        { "agents assign", [] { MD::privateRooms_agents_assignAgentToPlayer(nullptr, 7, 2, 55, 4, 9); },
            ints(10106, { 7, 2, 55, 4, 9 }) },
        { "members with agents", [] { MD::privateRoom_viewPlayersAsHostWithAgent(nullptr, 7, 2, 55); },
            ints(10107, { 7, 2, 55 }) },
        { "agents reset", [] { MD::privateRooms_agents_reset(nullptr, 7, 2, 55, 4, 9); },
            ints(10108, { 7, 2, 55, 4, 9 }) },
        { "agents stats", [] { MD::privateRooms_agents_stats(nullptr, 7, 2, 55, 4); },
            ints(10109, { 7, 2, 55, 4 }) },
        { "sub-host grant", [] { MD::privateRooms_sub_host_grantRevoke(nullptr, 7, 2, 55, 9, true); },
            ints(10094, { 7, 2, 55, 9, 1 }) },

        { "general leaderboard", [] { MD::leagues_getGeneralLeaderboard(nullptr, 7, 55); },
            ints(10048, { 7, 55 }) },
        { "ring leaderboard", [] { MD::leagues_getRingGameLeaderboard(nullptr, 7, 55); },
            ints(10049, { 7, 55 }) },
        { "manual points", [] { MD::leagues_getLeagueManuallyAddedPoints(nullptr, 7, 55, 9); },
            ints(10050, { 7, 55, 9 }) },
        { "tourney points", [] { MD::leagues_getTourneyLeaguePoints(nullptr, 7, 55, 600); },
            ints(10051, { 7, 55, 600 }) },
        { "renew", [] { MD::leagues_renewPayFor(nullptr, 7, 55); }, ints(10052, { 7, 55 }) },
        { "seasons", [] { MD::leagues_getLeaguesForSeason(nullptr, 7, 55); }, ints(10053, { 7, 55 }) },
        { "results", [] { MD::leagues_getResults(nullptr, 7, 55); }, ints(10055, { 7, 55 }) },
        { "payout query", [] { MD::privateRoom_leaguePayout_query(nullptr, 7, 3, 55); },
            ints(10097, { 7, 3, 55 }) },

        { "ring query", [] { MD::privateRooms_create_ringgame_query(nullptr, 7, 2, 55); },
            ints(10027, { 7, 2, 55 }) },
        { "sng query", [] { MD::privateRooms_create_sng_query(nullptr, 7, 2, 55); },
            ints(10032, { 7, 2, 55 }) },
        { "mtt query", [] { MD::privateRooms_create_mtt_query(nullptr, 7, 2, 55); },
            ints(10033, { 7, 2, 55 }) },
        { "close ring table: game type before the room",
            [] { MD::privateRooms_closeRingGameTable(nullptr, 7, 1, 2, 55, 42); },
            ints(10029, { 7, 1, 2, 55, 42 }) },
        { "shutdown ring", [] { MD::privateRoom_shutdown_ringGame(nullptr, 7, 2, 55, 42); },
            ints(10061, { 7, 2, 55, 42 }) },
        { "shutdown mtt", [] { MD::privateRoom_shutdown_MTT(nullptr, 7, 2, 55, 600); },
            ints(10062, { 7, 2, 55, 600 }) },
        { "shutdown sng", [] { MD::privateRoom_shutdown_SNG(nullptr, 7, 2, 55, 601); },
            ints(10063, { 7, 2, 55, 601 }) },
        { "template delete", [] { MD::privateRooms_template_delete(nullptr, 7, 3, 600); },
            ints(10091, { 7, 3, 600 }) },
        { "templates of sit-and-goes", [] { MD::privateroom_template_getAll(nullptr, 7, 3, true); },
            ints(10092, { 7, 3, 1 }) },
        { "templates of tournaments", [] { MD::privateroom_template_getAll(nullptr, 7, 3, false); },
            ints(10092, { 7, 3, 0 }) },
        { "template get", [] { MD::privateRooms_template_get(nullptr, 7, 3, 600, false); },
            ints(10093, { 7, 3, 600, 0 }) },

        { "room-wide jackpot subscription", [] { MD::bbj_addSubscription(nullptr, 7, 2, 55, -1, -1, -1); },
            ints(101, { 7, 2, 55, -1, -1, -1 }) },
        { "table jackpot subscription", [] { MD::bbj_addSubscription(nullptr, 7, 2, 55, 1, -1, 42); },
            ints(101, { 7, 2, 55, 1, -1, 42 }) },
        { "bbj_removeSubscriptions", [] { MD::bbj_removeSubscriptions(nullptr, 7, 8, 9); },
            ints(102, { 7, 8, 9 }) },
        { "bbj_makeLiveUnlive", [] { MD::bbj_makeLiveUnlive(nullptr, 7, 8, true); }, ints(103, { 7, 8, 1 }) },
        { "host jackpots", [] { MD::privateRooms_host_getBBJs(nullptr, 7, 2, 55); },
            ints(10035, { 7, 2, 55 }) },
        { "jackpot live", [] { MD::privateRooms_updateBBJ(nullptr, 7, 2, 55, 12, true); },
            ints(10036, { 7, 2, 55, 12, 1 }) },

        { "lottery create query", [] { MD::slot_lotto_create_query(nullptr, 7, 2, 55); },
            ints(13004, { 7, 2, 55 }) },
        { "lottery delete", [] { MD::slot_lotto_host_delete(nullptr, 7, 2, 55, 3); },
            ints(13002, { 7, 2, 55, 3 }) },
        { "lottery long press", [] { MD::slot_lotto_longPress(nullptr, 7, 2, 55, 3); },
            ints(13011, { 7, 2, 55, 3 }) },
        { "lottery view: game type 37, tournament -1",
            [] { MD::slot_lotto_viewTable(nullptr, 7, 37, -1, 3); }, ints(13015, { 7, 37, -1, 3 }) },
        { "lottery add-currency dialog",
            [] { MD::slot_lotto_addCurrencyPopulateDialog(nullptr, 7, 2, 55, 3); },
            ints(13018, { 7, 2, 55, 3 }) },
        { "lottery cashout", [] { MD::slot_lotto_cashout(nullptr, 7, 2, 55, 3); },
            ints(13017, { 7, 2, 55, 3 }) },
        { "lottery report", [] { MD::slot_lotto_reporting(nullptr, 7, 2, 55); }, ints(13012, { 7, 2, 55 }) },
        { "lottery game report", [] { MD::slot_lotto_reporting_gameDetail(nullptr, 7, 2, 55, 3); },
            ints(13013, { 7, 2, 55, 3 }) },

        { "report", [] { MD::privateRoom_reporting(nullptr, 7, 2, 55); }, ints(10046, { 7, 2, 55 }) },
        { "rake detail", [] { MD::privateRooms_reporting_viewRakeDetail(nullptr, 7, 2, 55); },
            ints(10042, { 7, 2, 55 }) },
        { "players stats", [] { MD::privateRooms_reporting_playersStats(nullptr, 7, 2, 55); },
            ints(10110, { 7, 2, 55 }) },
        { "rake player detail", [] { MD::privateRooms_reporting_viewRakePlayerDetail(nullptr, 7, 2, 55, 9); },
            ints(10043, { 7, 2, 55, 9 }) },
        { "cashier history: sender first, member after the room",
            [] { MD::privateRooms_reporting_playerCashierHistory(nullptr, 7, 2, 55, 9); },
            ints(10112, { 7, 2, 55, 9 }) },
        { "tourney results", [] { MD::privateRooms_reporting_viewTourneyResults(nullptr, 7, 2, 55, 600); },
            ints(10040, { 7, 2, 55, 600 }) },
        { "jackpot result", [] { MD::privateRooms_reporting_viewBBJ(nullptr, 7, 2, 55, 12); },
            ints(10041, { 7, 2, 55, 12 }) },
    };
}

// Requests that carry text or money. Text is a byte count followed by UTF-8 bytes, so an empty or
// null string is just the int 0 and the field is never left out. Money is a double holding whole
// hundredths.
QList<Case> textCases()
{
    // The money rows fix the rounding. 2.5 becomes 250; 1.005 times 100 falls just under 100.5 in
    // binary and becomes 100; 0.004 gives 0.4 and becomes 0, yet the cashout request is still
    // sent. An amount written without rounding would fail the last two.
    return {
        { "invite code query, two-byte letters",
            [] { MD::privateRooms_inviteCodeQuery(nullptr, 7, 2, 55, TWO_BYTE_NAME); },
            PayloadBuilder(10012).i32(7).i32(2).i32(55).str(TWO_BYTE_NAME).frame() },
        { "invite", [] { MD::privateRooms_invite(nullptr, 7, 2, 55, "AB12"); },
            PayloadBuilder(10013).i32(7).i32(2).i32(55).str("AB12").frame() },
        { "search by host nickname", [] { MD::privateroom_isSearch_getList(nullptr, 7, TWO_BYTE_NAME); },
            PayloadBuilder(10077).i32(7).str(TWO_BYTE_NAME).frame() },
        { "find all players still writes the nickname",
            [] { MD::privateRooms_findPlayer(nullptr, 7, 2, 55, true, QString()); },
            PayloadBuilder(10102).i32(7).i32(2).i32(55).i32(1).i32(0).frame() },
        { "find by nickname", [] { MD::privateRooms_findPlayer(nullptr, 7, 2, 55, false, "bo"); },
            PayloadBuilder(10102).i32(7).i32(2).i32(55).i32(0).str("bo").frame() },
        { "add chips 10", [] { MD::privateRooms_addChipsToPlayer(nullptr, 7, 2, 55, 9, 10); },
            PayloadBuilder(10017).i32(7).i32(2).i32(55).i32(9).f64(1000).frame() },
        { "delete chips 2.5", [] { MD::privateRooms_deleteChipsToPlayer(nullptr, 7, 2, 55, 9, 2.5); },
            PayloadBuilder(10056).i32(7).i32(2).i32(55).i32(9).f64(250).frame() },
        { "sub-host chips rounded to hundredths",
            [] { MD::privateRooms_addChipsToPlayerAsSubHost(nullptr, 7, 2, 55, 9, 1.005); },
            PayloadBuilder(10111).i32(7).i32(2).i32(55).i32(9).f64(100).frame() },
        { "cashout below half a hundredth is 0", [] { MD::privateRooms_cashout(nullptr, 7, 55, 0.004); },
            PayloadBuilder(10019).i32(7).i32(55).f64(0).frame() },
        { "pay-for add", [] { MD::privateRooms_host_pay_for_player_add(nullptr, 7, 2, 55, "ann"); },
            PayloadBuilder(10024).i32(7).i32(2).i32(55).str("ann").frame() },
        { "pay-for add gold",
            [] { MD::privateRooms_host_pay_for_player_addGold(nullptr, 7, 2, 55, 4, 9, 12.5); },
            PayloadBuilder(10025).i32(7).i32(2).i32(55).i32(4).i32(9).f64(1250).frame() },
        { "add agent, multi-byte name", [] { MD::privateRooms_agents_add(nullptr, 7, 2, 55, TWO_BYTE_NAME); },
            PayloadBuilder(10105).i32(7).i32(2).i32(55).str(TWO_BYTE_NAME).frame() },
        { "league points with an empty note",
            [] { MD::privateRoom_addLeaguePointsAndNote(nullptr, 7, 55, 9, 120, ""); },
            PayloadBuilder(10047).i32(7).i32(55).i32(9).i32(120).i32(0).frame() },
        { "lottery add currency", [] { MD::slot_lotto_addCurrency(nullptr, 7, 2, 55, 3, 0.01); },
            PayloadBuilder(13016).i32(7).i32(2).i32(55).i32(3).f64(1).frame() },
    };
}

// Covers the order and the ids of the plain requests.
TEST(RoomRequests, AllIntFrames)
{
    expectFrames(allIntCases());
}

// Covers byte counts of multi-byte text and the scaling of amounts.
TEST(RoomRequests, TextAndMoneyFrames)
{
    expectFrames(textCases());
}

// The length examples of the long requests, and the length rule against the bytes.
struct LengthCase {
    const char* name;
    std::function<void()> send;
    qint32 length;
};

// Lengths worked out from the layouts: 4 bytes for an int, 8 for a double, 4 plus the UTF-8 bytes
// for a text, and a 4-byte count before each list. The sit-and-go of 575 bytes contains 4 + 2 * 12
// = 28 for payouts and 4 + 12 * 36 = 436 for blinds. The sums such as 36 + 6 show the fixed part
// first, then what the text or the rows add.
QList<LengthCase> longCases()
{
    // Static because the lambdas below take its address and run after this function has returned.
    // A plain local would be gone by then, and they could not name it without a capture.
    static const QString tmpl5 = "tmpl5";
    return {
        { "ring game, 7-byte name",
            [] {
                // 4 for the id, 12 for three ints, 11 for the name, 8 for two ints, 56 for seven
                // doubles, 12 for three ints, 8 for a double, 4 for an int, 8 for a double and 8
                // for the last two flags make 131.
                MD::privateRooms_create_ringgame(nullptr, 7, 2, 55, "seven77", 1, 9, 0.05, 0.1, 0, 5, 1, 2, 0,
                    20, 5, true, 0.01, false, 600000, true, false);
            },
            131 },
        { "tournament 6/0 bytes, 3 payouts, 10 levels", [] { multiTable("six666", "", 3, 10, 0, nullptr); },
            586 },
        { "sit-and-go 3/4 bytes, 2 payouts, 12 levels", [] { sitAndGo("abc", "desc", 2, 12, 0, nullptr); },
            575 },
        { "sit-and-go with league points", [] { sitAndGo("abc", "desc", 2, 12, 3, nullptr); }, 575 + 24 },
        { "sit-and-go template 3/0/5, 1 payout, 5 levels", [] { sitAndGo("abc", "", 1, 5, 0, &tmpl5); },
            312 },
        { "tournament template 3/0/5, 1 payout, 5 levels", [] { multiTable("abc", "", 1, 5, 0, &tmpl5); },
            384 },
        { "name of three two-byte letters adds 6", [] { multiTable(TWO_BYTE_NAME, "", 3, 10, 0, nullptr); },
            586 },
        { "jackpot 6/12/10 bytes, two game types",
            [] {
                // The game types at the end are a counted list: 4 bytes for the count and 4 for
                // each type, so two types add 12 of the 112 bytes.
                MD::privateRooms_addBBJ(nullptr, 7, 2, 55, "jack66", "twelve bytes", 2.5, true, "AhKhQhJhTh",
                    40, 30, 20, 10, { 1, 2 });
            },
            112 },
        { "lottery game, 8-byte name, TIER2",
            [] { MD::slot_lotto_create(nullptr, 7, 2, 55, "eight888", true, 0.01, 5, "TIER2"); }, 57 },
        { "five wager lines",
            [] {
                QList<SlotLotto_WagerModel> lines;
                // Each line takes 12 bytes, an int and a double. With the id, four ints and the
                // count in front, the length is 24 + 5 * 12 = 84.
                for (int i = 1; i <= 5; ++i)
                    lines.append({ i, 0.25 });
                MD::slot_lotto_wager_request(nullptr, 7, 2, 55, 3, lines);
            },
            84 },
        { "new room, no payouts",
            [] { MD::privateRooms_createNewRoom(nullptr, 7, 2, TWO_BYTE_NAME, 0, 4, {}, false); }, 36 + 6 },
        { "new league, 3 payouts",
            [] { MD::privateRooms_createNewRoom(nullptr, 7, 3, "lg", 5, 4, payouts(3), true); },
            36 + 2 + 36 },
        { "league payout update, 4 rows",
            [] { MD::privateRoom_leaguePayout_update(nullptr, 7, 3, 55, payouts(4)); }, 20 + 48 },
        { "league points, 5-byte note",
            [] { MD::privateRoom_addLeaguePointsAndNote(nullptr, 7, 55, 9, 120, "bonus"); }, 29 },
    };
}

// Checks lengths only; the order and the values of the fields are the business of the golden
// frames below.
TEST(RoomRequests, LengthsOfTheLongRequests)
{
    for (const LengthCase& c : longCases()) {
        const QByteArray f = sent(c.send);
        ASSERT_FALSE(f.isEmpty()) << c.name;
        EXPECT_EQ(lengthOf(f), c.length) << c.name;
        // The number in the header could be right while the bytes are not, so the real size is
        // checked as well.
        EXPECT_EQ(f.size(), c.length + 6) << c.name;
    }
}

// An empty payout list must stop the update before anything is written. This differs from creating
// a room, where an empty list is sent as a count of 0. It uses Captured because sent() would give
// the same empty result for two frames.
TEST(RoomRequests, EmptyLeaguePayoutListSendsNothing)
{
    Captured cap;
    MD::privateRoom_leaguePayout_update(nullptr, 7, 3, 55, {});
    EXPECT_TRUE(cap.frames.isEmpty());
}

// Whole frames, field by field in the order of the layouts, with money in hundredths.
TEST(RoomRequests, GoldenLongFrames)
{
    {
        // The three leading amounts 0.05, 0.1 and 0.02 become 5, 10 and 2, but the 5 after them
        // stays 5. Then 1.5 and 2 become 150 and 200. Scaling every double alike would break this
        // frame.
        PayloadBuilder b(Move::c_privateRooms_create_ringgame_4);
        b.i32(7).i32(2).i32(55).str("table").i32(1).i32(9).f64(5).f64(10).f64(2).f64(5).f64(150).f64(200).f64(
            0);
        // Here 0.01 becomes 1 while 600000 is written unchanged. The flags around them are ints,
        // so each takes four bytes.
        b.i32(20).i32(5).i32(1).f64(1).i32(0).f64(600000).i32(1).i32(0);
        EXPECT_EQ(test::toHex(sent([] {
            MD::privateRooms_create_ringgame(nullptr, 7, 2, 55, "table", 1, 9, 0.05, 0.1, 0.02, 5, 1.5, 2, 0,
                20, 5, true, 0.01, false, 600000, true, false);
        })),
            test::toHex(b.frame()))
            << "ring game";
    }
    // Runs the same layout twice, first with the plain id and then with the template id. Only the
    // id and the one field near the end may differ.
    for (bool isTemplate : { false, true }) {
        const QString name = "tmpl5";
        PayloadBuilder b(isTemplate ? Move::c_privateRooms_create_template_SNG_2
                                    : Move::c_privateRooms_create_SNG_createX_2);
        // These are the fixed numbers of sitAndGo. 2.5 and 0.25 are scaled to 250 and 25, but 1500
        // is not scaled.
        b.i32(7)
            .i32(3)
            .i32(55)
            .i32(12)
            .i32(9)
            .i32(6)
            .f64(250)
            .f64(25)
            .f64(1500)
            .i32(20)
            .i32(5)
            .i32(1)
            .str("n")
            .str("d");
        // The three lists have different row counts, 2, 3 and 2, and different row sizes, and a
        // flag and an int stand between blinds and points.
        putPayouts(b, payouts(2));
        putBlinds(b, blinds(3));
        b.i32(1).i32(3);
        putPoints(b, points(2));
        // 40.05 is scaled to 4005.
        b.f64(4005).i32(0);
        if (isTemplate)
            b.str(name);
        else
            b.i32(4);
        b.i32(1);
        // Capturing by reference is fine here because sent() runs the lambda before it returns,
        // while name is still alive.
        EXPECT_EQ(test::toHex(sent([&] { sitAndGo("n", "d", 2, 3, 2, isTemplate ? &name : nullptr); })),
            test::toHex(b.frame()))
            << (isTemplate ? "sit-and-go template" : "sit-and-go");
    }
    // Same scheme as the sit-and-go loop, with the fixed numbers of multiTable.
    for (bool isTemplate : { false, true }) {
        const QString name = "tmpl5";
        PayloadBuilder b(isTemplate ? Move::c_privateRooms_create_template_MTT_3
                                    : Move::c_privateRooms_create_MTT_createX_3);
        // 11 and 1.1 become 1100 and 110, while 3000 stays as it is. The bool after 2 is written
        // as 1, and the last one here as 0.
        b.i32(7)
            .i32(3)
            .i32(55)
            .i32(14)
            .i32(2)
            .i32(1)
            .i32(90)
            .i32(9)
            .f64(1100)
            .f64(110)
            .f64(3000)
            .i32(30)
            .i32(8)
            .i32(0);
        // The empty description still takes its place as a byte count of 0.
        b.str("n").str("");
        putPayouts(b, payouts(3));
        putBlinds(b, blinds(2));
        // Of the three doubles only 250.5 is scaled, to 25050; 600000 and 45000 go out unchanged.
        // The ints between them are flags except 55, 300 and 2.
        b.i32(1).f64(25050).f64(600000).i32(1).f64(45000).i32(1).i32(55).i32(300).i32(1).i32(2);
        putPoints(b, points(1));
        b.f64(1234).i32(1);
        if (isTemplate)
            b.str(name);
        else
            b.i32(1);
        // The two -1 values are sent as signed ints, not left out. The closing 0.5 is scaled to
        // 50.
        b.i32(0).i32(-1).i32(-1).i32(1).f64(50);
        EXPECT_EQ(test::toHex(sent([&] { multiTable("n", "", 3, 2, 1, isTemplate ? &name : nullptr); })),
            test::toHex(b.frame()))
            << (isTemplate ? "tournament template" : "tournament");
    }
    {
        // Only 2.5 is scaled, to 250. The four numbers after the card text, 40 to 10, are written
        // as given, in descending order so that a swap shows.
        PayloadBuilder b(Move::c_privateRooms_addBBJ2);
        b.i32(7)
            .i32(2)
            .i32(55)
            .str("J")
            .str("D")
            .f64(250)
            .i32(1)
            .str("AhKhQhJhTh")
            .f64(40)
            .f64(30)
            .f64(20)
            .f64(10);
        // The count of game types, then the types themselves, in the order of the argument.
        b.i32(2).i32(1).i32(5);
        EXPECT_EQ(test::toHex(sent([] {
            MD::privateRooms_addBBJ(
                nullptr, 7, 2, 55, "J", "D", 2.5, true, "AhKhQhJhTh", 40, 30, 20, 10, { 1, 5 });
        })),
            test::toHex(b.frame()))
            << "jackpot";
    }
    {
        // Both amounts are scaled: 0.01 becomes 1 and 1000000 becomes 100000000. The tier travels
        // as text.
        PayloadBuilder b(Move::c_slot_lotto_create);
        b.i32(7).i32(2).i32(55).str("lotto").i32(0).f64(1).f64(100000000).str("TIER3");
        EXPECT_EQ(test::toHex(sent([] {
            MD::slot_lotto_create(nullptr, 7, 2, 55, "lotto", false, 0.01, 1000000, "TIER3");
        })),
            test::toHex(b.frame()))
            << "lottery game";
    }
    {
        // The double after the name is expected as 2.5, not 250, so this field must not go through
        // the scaling to hundredths. The payout list comes before the closing flag.
        PayloadBuilder b(Move::c_privateRooms_createNewRoom);
        b.i32(7).i32(3).str("L").f64(2.5).i32(4);
        putPayouts(b, payouts(2));
        b.i32(1);
        EXPECT_EQ(test::toHex(sent(
                      [] { MD::privateRooms_createNewRoom(nullptr, 7, 3, "L", 2.5, 4, payouts(2), true); })),
            test::toHex(b.frame()))
            << "new league";
    }
    {
        // The shortest layout with a payout list: three ints and the rows, with no field after
        // them.
        PayloadBuilder b(Move::c_privateRoom_leaguePayout_update);
        b.i32(7).i32(3).i32(55);
        putPayouts(b, payouts(2));
        EXPECT_EQ(
            test::toHex(sent([] { MD::privateRoom_leaguePayout_update(nullptr, 7, 3, 55, payouts(2)); })),
            test::toHex(b.frame()))
            << "league payout";
    }
}

// The draw scales each line into the bytes only: the lines can be sent again unchanged.
TEST(RoomRequests, WagerLinesAreScaledInTheBytesOnly)
{
    QList<SlotLotto_WagerModel> lines;
    // Amounts 0.25 to 1.25 in steps of 0.25; all of them are exact in binary, so the comparison of
    // doubles below needs no tolerance.
    for (int i = 1; i <= 5; ++i)
        lines.append({ i, 0.25 * i });
    PayloadBuilder b(Move::c_slot_lotto_wager_request);
    b.i32(7).i32(2).i32(55).i32(3).i32(5);
    // 0.25 * i in hundredths is 25 * i, so the lines hold 25, 50, 75, 100 and 125.
    for (int i = 1; i <= 5; ++i)
        b.i32(i).f64(25 * i);
    const QByteArray first = sent([&] { MD::slot_lotto_wager_request(nullptr, 7, 2, 55, 3, lines); });
    EXPECT_EQ(test::toHex(first), test::toHex(b.frame()));
    EXPECT_EQ(lines[1].wagerAmount, 0.5);
    // A second send of the same list must give the same bytes. If the first had altered the
    // amounts, this one would carry 2500 where 25 belongs.
    EXPECT_EQ(sent([&] { MD::slot_lotto_wager_request(nullptr, 7, 2, 55, 3, lines); }), first);
}

// Every request of these families has a send operation, walked over the id table.
TEST(RoomRequests, EveryRequestHasASendOperation)
{
    // A set, since many ids are written more than once, for example by the ban rows and the
    // sit-and-go cases.
    QSet<qint32> written;
    {
        // One capture spans all the sends, so the cases are called directly. Going through sent()
        // would replace this tap and then clear it. The block ends the capture before the checks
        // begin.
        Captured cap;
        for (const Case& c : allIntCases() + textCases())
            c.send();
        for (const LengthCase& c : longCases())
            c.send();
        // These calls use empty lists and zero amounts, so the creating requests also run with
        // nothing to loop over.
        sitAndGo("a", "", 0, 0, 0, nullptr);
        multiTable("a", "", 0, 0, 0, nullptr);
        MD::privateRooms_create_ringgame(
            nullptr, 7, 2, 55, "t", 1, 9, 1, 2, 0, 0, 0, 20, 0, 20, 5, false, 0, false, 0, false, false);
        // The id is the first field of the payload, right behind the six header bytes.
        for (const QByteArray& f : cap.frames)
            written.insert(qFromBigEndian<qint32>(f.constData() + 6));
    }
    int found = 0;
    // Walks the whole table of client messages; rows in neither list are passed over.
    for (const auto& row : Move::clientRows) {
        const bool unsent
            = std::find(std::begin(test::ROOM_CLIENT_UNSENT), std::end(test::ROOM_CLIENT_UNSENT), row.name)
            != std::end(test::ROOM_CLIENT_UNSENT);
        const bool ours = std::find(std::begin(test::ROOM_CLIENT_MESSAGES),
                              std::end(test::ROOM_CLIENT_MESSAGES), row.name)
            != std::end(test::ROOM_CLIENT_MESSAGES);
        // A name in the unsent list must not turn up among the written ids. Once a case sends such
        // a request, its name has to leave that list. A name in both lists cannot pass, because
        // one check wants the id absent and the other wants it present.
        if (unsent) {
            EXPECT_FALSE(written.contains(row.id)) << row.name;
        }
        if (!ours)
            continue;
        // Counts the listed names that have a row in the id table.
        ++found;
        EXPECT_TRUE(written.contains(row.id)) << row.name << " (" << row.id << ") was never written";
    }
    // Catches what the loop cannot see: a name in ROOM_CLIENT_MESSAGES that matches no row, say
    // after a rename, is never checked above and only shows as a count that is too low.
    EXPECT_EQ(found, int(std::size(test::ROOM_CLIENT_MESSAGES)));
}
