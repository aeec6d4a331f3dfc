/*
 * Checks both directions of the binary protocol. Outgoing calls on MessageDispatcher are caught by
 * a tap and compared byte for byte: 9C, a big-endian length, 9C, the message id, then the fields.
 * Incoming payloads begin at the id and go straight to Worker::processEvent; the decoded reply is
 * picked up from the LobbyEventDispatcher bus, so a dropped payload shows as no event. Tests send
 * bad payloads and good ones through the same worker, to show that a refusal leaves it able to
 * decode the next.
 */
#include "constants/Move.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/AdminCancelTournamentResponse.h"
#include "events/responses/AdminConnectedPlayersListResponse.h"
#include "events/responses/AdminIsTourneyOnGameServerResponse.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "network/Worker.h"
#include "support/Bytes.h"
#include "support/ScriptedGameServer.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <QtEndian>

#include <cmath>
#include <cstring>
#include <limits>

using namespace felt;
using felt::test::hex;
using felt::test::PayloadBuilder;

namespace {

// Captures the frames the encoder builds.
class Captured {
public:
    // Takes over the dispatcher's tap for as long as the object lives. Hold one at a time, since
    // the destructor clears the tap whoever set it.
    Captured()
    {
        MessageDispatcher::setTap([this](Nio*, const QByteArray& f) { frames.append(f); });
    }
    // The tap's lambda holds this, so it has to be gone before frames is destroyed.
    ~Captured() { MessageDispatcher::setTap({}); }
    QByteArray last() const { return frames.isEmpty() ? QByteArray() : frames.last(); }
    QList<QByteArray> frames;
};

// Reads four big-endian bytes at any offset, aligned or not. It doesn't check bounds: at + 4 must
// not pass the end of b.
qint32 intAt(const QByteArray& b, qsizetype at)
{
    return qFromBigEndian<qint32>(b.constData() + at);
}

double doubleAt(const QByteArray& b, qsizetype at)
{
    // The bytes are put in order as an integer and then copied bit for bit; a cast to double would
    // convert the number instead.
    const quint64 bits = qFromBigEndian<quint64>(b.constData() + at);
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

} // namespace

TEST(Encoder, GoldenFrames)
{
    struct Case {
        const char* name;
        // Deferred, so that the frame is built only once the loop has set the tap.
        std::function<void()> send;
        QByteArray bytes;
    };
    // Field order differs by message: the sync and leave messages put the player id 7 last, the
    // admin ones put it first. Strings carry their length in bytes, not letters, so one accented
    // letter is sent as 2 and then C3 A9. A null string is written like an empty one, as length 0,
    // and -1 goes out as FFFFFFFF.
    const QList<Case> cases = {
        { "welcome", [] { MessageDispatcher::welcomePackets(nullptr); }, hex("9C 00000000 9C") },
        { "ping from player 1", [] { MessageDispatcher::ping(nullptr, 1); }, hex("9C 00000008 9C 00000008 00000001") },
        { "ping from player 5", [] { MessageDispatcher::ping(nullptr, 5); }, hex("9C 00000008 9C 00000008 00000005") },
        { "logout", [] { MessageDispatcher::logOut(nullptr, 7); }, hex("9C 00000008 9C 00000003 00000007") },
        { "connected stats", [] { MessageDispatcher::connectedStats(nullptr, 7); }, hex("9C 00000008 9C 00000085 00000007") },
        { "gps update", [] { MessageDispatcher::gps_update(nullptr, 7, true, 1.5, -2.0); },
            hex("9C 0000001C 9C 0000008A 00000007 00000001 3FF8000000000000 C000000000000000") },
        { "login facebook", [] { MessageDispatcher::loginFacebook(nullptr, 7, "a", "", QString()); },
            hex("9C 00000015 9C 00000002 00000007 00000001 61 00000000 00000000") },
        { "sync", [] { MessageDispatcher::sync(nullptr, 7, 3, -1, 42); },
            hex("9C 00000014 9C 0000000F 00000003 FFFFFFFF 0000002A 00000007") },
        { "ring leave", [] { MessageDispatcher::ringGame_leaveTable(nullptr, 7, 3, -1, 42); },
            hex("9C 00000014 9C 0000000C 00000003 FFFFFFFF 0000002A 00000007") },
        { "tournament leave", [] { MessageDispatcher::t_leaveTable(nullptr, 7, 4, 11, 2); },
            hex("9C 00000014 9C 0000003A 00000004 0000000B 00000002 00000007") },
        { "fast-fold leave has no table id", [] { MessageDispatcher::fastPoker_leaveGame(nullptr, 7, 5, 900); },
            hex("9C 00000010 9C 00000029 00000005 00000384 00000007") },
        { "admin broadcast hi", [] { MessageDispatcher::admin_broadcastMessage(nullptr, 7, "hi"); },
            hex("9C 0000000E 9C 00000018 00000007 00000002 6869") },
        { "admin message player", [] { MessageDispatcher::admin_messagePlayer(nullptr, 7, "hi", 9); },
            hex("9C 00000012 9C 00000048 00000007 00000002 6869 00000009") },
        { "admin shutdown, empty text", [] { MessageDispatcher::admin_shutdownServer(nullptr, 7, true, ""); },
            hex("9C 00000010 9C 00000017 00000007 00000001 00000000") },
        { "admin shutdown, null text", [] { MessageDispatcher::admin_shutdownServer(nullptr, 7, false, QString()); },
            hex("9C 00000010 9C 00000017 00000007 00000000 00000000") },
        { "admin boot and ban", [] { MessageDispatcher::admin_bootBanPlayer(nullptr, 7, 9, true); },
            hex("9C 00000010 9C 00000047 00000007 00000009 00000001") },
        { "admin lottery live", [] { MessageDispatcher::admin_slotGameLive(nullptr, 7, 1, 2, 3, false); },
            hex("9C 00000018 9C 000032D0 00000007 00000001 00000002 00000003 00000000") },
        { "debug bot wagers", [] { MessageDispatcher::DEBUG_bot_wagers(nullptr, 7, 1, 2, 3, 4, 5); },
            hex("9C 0000001C 9C 000032D6 00000007 00000001 00000002 00000003 00000004 00000005") },
        { "refresh lottery games", [] { MessageDispatcher::admin_refreshSlotGames(nullptr, 7); },
            hex("9C 00000008 9C 000032CE 00000007") },
        { "six values after the id", [] { MessageDispatcher::playerIDIntHelperSix(nullptr, 99, 1, 2, 3, 4, 5, 6, 7); },
            hex("9C 00000020 9C 00000063 00000001 00000002 00000003 00000004 00000005 00000006 00000007") },
        { "text of one accented letter", [] { MessageDispatcher::admin_broadcastMessage(nullptr, 7, QStringLiteral("\u00E9")); },
            hex("9C 0000000E 9C 00000018 00000007 00000002 C3A9") },
    };
    for (const Case& c : cases) {
        Captured cap;
        c.send();
        ASSERT_EQ(cap.frames.size(), 1) << c.name;
        EXPECT_EQ(test::toHex(cap.last()), test::toHex(c.bytes)) << c.name;
        // The length counts what follows the second 9C, id included: a ping has 4 + 4 = 8 in a
        // frame of 14 bytes, the other 6 being the header.
        EXPECT_EQ(intAt(cap.last(), 1), cap.last().size() - 6) << c.name;
    }
}

TEST(Encoder, MoneyAndBooleans)
{
    struct Case {
        double amount;
        double wire;
    };
    // Amounts go out as whole hundredths, with halves rounded away from zero: 0.125 is 12.5 and
    // becomes 13. In a double 1.15 * 100 is just under 115, so cutting instead of rounding would
    // send 114, and 1.005 * 100 is just under 100.5 and so gives 100.
    for (const Case c : { Case { 12.5, 1250 }, { 0.125, 13 }, { -0.125, -13 }, { 1.15, 115 }, { 1.005, 100 } }) {
        const QByteArray f = buildFrame(1, Money { c.amount });
        // Offset 10 is the first field, past the 6 header bytes and the 4-byte id.
        EXPECT_EQ(doubleAt(f, 10), c.wire) << c.amount;
    }
    EXPECT_EQ(buildFrame(1, true).mid(10), hex("00000001"));
    EXPECT_EQ(buildFrame(1, false).mid(10), hex("00000000"));
}

TEST(Encoder, LoginFrame)
{
    Captured cap;
    const QString hash = QString(40, u'a');
    MessageDispatcher::login(nullptr, 12, hash, 4);
    const QByteArray f = cap.last();
    // The 72 bytes are the message id 4, the player id 4, the hash length 4, the hash 40, the last
    // argument 4 and two doubles of 8 each.
    ASSERT_EQ(f.size(), 6 + 72);
    EXPECT_EQ(intAt(f, 1), 72);
    EXPECT_EQ(intAt(f, 6), Move::c_login);
    EXPECT_EQ(intAt(f, 10), 12);
    EXPECT_EQ(intAt(f, 14), 40);
    EXPECT_EQ(f.mid(18, 40), hash.toLatin1());
    EXPECT_EQ(intAt(f, 58), 4);
    // The two closing doubles have no fixed value, so only their form is tested: the smallest
    // positive double, or a whole number from 0 up. NaN fails both.
    for (qsizetype at : { 62, 70 }) {
        const double r = doubleAt(f, at);
        EXPECT_TRUE(r == std::numeric_limits<double>::denorm_min() || (r >= 0 && r == std::floor(r))) << r;
        // Infinity equals its own floor and gets through the check above; this one stops it.
        EXPECT_LT(r, std::numeric_limits<double>::max());
    }
}

namespace {

// A decoder on a connection that never connects; bus events are recorded.
class DecoderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        LobbyEventDispatcher::addListener(&listener);
    }
    // The bus was given the address of listener, so it has to be taken off before the fixture's
    // members are destroyed.
    void TearDown() override { LobbyEventDispatcher::removeListener(&listener); }

    // Keeps the latest reply sent under an event name and counts it. The callback holds a
    // reference to into, so payloads may be processed only while the caller's variable is alive.
    template <class T>
    void record(const char* event, std::shared_ptr<T>& into)
    {
        listener.bindTyped<std::shared_ptr<T>>(QString::fromLatin1(event), [&into, this](const std::shared_ptr<T>& r) {
            into = r;
            ++events;
        });
    }

    ServerConnection connection { "127.0.0.1:1", "test", 4, "1.0" };
    // Obtained from connection, which therefore has to be declared first.
    Worker& worker = connection.worker();
    EventListener listener;
    // Counts only events bound through record(); listeners that a test binds directly don't add to
    // it.
    int events = 0;
};

} // namespace

TEST_F(DecoderTest, PlainReply)
{
    std::shared_ptr<AdminIsTourneyOnGameServerResponse> r;
    record("ADMIN_IS_TOURNEY_ON_GAME_SERVER", r);
    // Four extra bytes after the last field change nothing.
    worker.processEvent(PayloadBuilder(Move::s_admin_isTourneyOnGameServer).i32(77).i32(1).i32(5).payload());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->tournamentID, 77);
    EXPECT_TRUE(r->isTournamentOnGameServer);
    // A boolean holding 2 reads as false.
    worker.processEvent(PayloadBuilder(Move::s_admin_isTourneyOnGameServer).i32(77).i32(2).payload());
    // r points to the second reply by now, as each event overwrites it.
    EXPECT_FALSE(r->isTournamentOnGameServer);
    EXPECT_EQ(events, 2);
}

TEST_F(DecoderTest, ShortPayloadIsDroppedAndTheNextOneDecodes)
{
    std::shared_ptr<AdminCancelTournamentResponse> r;
    record("ADMIN_CANCEL_TOURNAMENT_RESPONSE", r);
    const QByteArray whole = PayloadBuilder(Move::s_admin_cancelTourney).i32(3).str("gone").boolean(true).payload();
    // Cuts below 4 bytes don't even hold the id, and the later ones end before or inside a field.
    for (qsizetype n = 0; n < whole.size(); ++n)
        worker.processEvent(whole.left(n));
    EXPECT_EQ(events, 0);
    worker.processEvent(PayloadBuilder(Move::s_admin_cancelTourney).i32(3).i32(-1).payload()); // negative count
    EXPECT_EQ(events, 0);
    // The same worker gets the whole payload, so nothing of the dropped ones may linger.
    worker.processEvent(whole);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->message, "gone");
    EXPECT_TRUE(r->isCancelledSuccess);
}

TEST_F(DecoderTest, IdsWithoutHandlerAreIgnored)
{
    std::shared_ptr<AdminIsTourneyOnGameServerResponse> r;
    record("ADMIN_IS_TOURNEY_ON_GAME_SERVER", r);
    // 99999 and -5 lie outside the ids a handler can be added for, so the lookup must not index
    // past its ends with them.
    for (qint32 id : { 8, 23, Move::s_admin_scheduledShutdown_view, Move::s_privateRoom_viewLobby, 99999, -5 })
        worker.processEvent(PayloadBuilder(id).i32(1).i32(1).payload());
    EXPECT_EQ(events, 0);
}

// The table keeps only the ids it was given: a later handler for an id takes
// its place, and ids around, between or beyond them find nothing.
TEST(HandlerTable, FindsEachIdItWasGivenAndNothingElse)
{
    // Static, so the lambdas can write it without a capture and still convert to plain function
    // pointers. Each writes a different number, which keeps their bodies different: identical ones
    // could be folded to one address, and comparing handlers would then prove nothing.
    [[maybe_unused]] static int ran = 0;
    const Worker::Handler a = [](Worker&, WireReader&) { ran = 1; };
    const Worker::Handler b = [](Worker&, WireReader&) { ran = 2; };
    const Worker::Handler c = [](Worker&, WireReader&) { ran = 3; };
    Worker::HandlerTable table;
    // Ids go in out of order, and 7 is given twice so that a takes the place of b.
    table.add(26000, a);
    table.add(7, b);
    table.add(0xFFFF, c);
    table.add(7, a);
    table.add(0x10000, b);
    table.add(-1, b);
    EXPECT_EQ(table.find(7), a);
    EXPECT_EQ(table.find(26000), a);
    EXPECT_EQ(table.find(0xFFFF), c);
    // 0x10000 and -1 were added above but not kept. Cut to 16 bits they would be 0 and 0xFFFF;
    // finding nothing at 0, and c still at 0xFFFF, shows that they are refused rather than
    // wrapped.
    for (qint32 id : { 0, 6, 8, 25999, 26001, 0x10000, -1 })
        EXPECT_EQ(table.find(id), nullptr) << id;
}

TEST_F(DecoderTest, CompressedBody)
{
    std::shared_ptr<AdminConnectedPlayersListResponse> r;
    record("ADMIN_CONNECTED_PLAYERS_LIST", r);
    PayloadBuilder b(Move::s_admin_connectedPlayersList);
    // The total 2 comes first, then 10 and 20, the latter read as limit2, then the row count 2,
    // which must match the rows that follow.
    b.i32(2).i32(10).i32(20).i32(2);
    b.i32(5).str("ann").str("Ann").i32(1).boolean(true).i32(1).i32(2).i32(3).i32(4).f64(1500.0);
    b.i32(6).str("").str("B\u00F6").i32(0).boolean(false).i32(0).i32(0).i32(0).i32(0).f64(0);
    // The id stays plain in bytes 0 to 3 and the zlib stream starts at byte 4: two header bytes,
    // the deflated data and a 4-byte checksum, to which the payload's last byte belongs.
    QByteArray payload = b.compressedPayload();
    // Any two header bytes, and a wrong checksum, make no difference.
    payload[4] = 0x00;
    payload[5] = 0x00;
    payload[payload.size() - 1] = char(payload[payload.size() - 1] ^ 0x5A);
    worker.processEvent(payload);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->totalNumPlayers, 2);
    EXPECT_EQ(r->limit2, 20);
    ASSERT_EQ(r->list.size(), 2);
    EXPECT_EQ(r->list[0]->username, "ann");
    EXPECT_EQ(r->list[0]->sessionLength, 1500.0);
    EXPECT_EQ(r->list[1]->nickname, QStringLiteral("B\u00F6"));
    EXPECT_TRUE(r->list[1]->username.isEmpty());

    // An empty list.
    worker.processEvent(PayloadBuilder(Move::s_admin_connectedPlayersList).i32(0).i32(0).i32(0).i32(0).compressedPayload());
    EXPECT_TRUE(r->list.isEmpty());
    EXPECT_EQ(events, 2);
}

namespace {
// How many bytes zlib alone inflates from a compressed payload cut short (the
// id and the two header bytes skipped).
qsizetype inflatedAsFarAsItGoes(const QByteArray& payload)
{
    z_stream zs {};
    // Negative window bits select raw deflate, which expects neither a zlib header nor a checksum.
    inflateInit2(&zs, -MAX_WBITS);
    // Output stops at 64 KiB, so the count is exact only for bodies that inflate to no more than
    // that.
    QByteArray out(64 * 1024, '\0');
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(payload.constData() + 6));
    zs.avail_in = uInt(std::max<qsizetype>(0, payload.size() - 6));
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = uInt(out.size());
    // The result is ignored because a cut stream is expected to stop early. Z_SYNC_FLUSH makes
    // zlib hand over as much output as it can.
    inflate(&zs, Z_SYNC_FLUSH);
    // avail_out is the space still free, so the difference is what was written.
    const qsizetype n = out.size() - qsizetype(zs.avail_out);
    inflateEnd(&zs);
    return n;
}
} // namespace

TEST_F(DecoderTest, BrokenCompressedBodiesAreDropped)
{
    std::shared_ptr<AdminConnectedPlayersListResponse> r;
    record("ADMIN_CONNECTED_PLAYERS_LIST", r);
    PayloadBuilder b(Move::s_admin_connectedPlayersList);
    b.i32(1).i32(10).i32(20).i32(1).i32(5).str("annabel").str("Annabel").i32(1).boolean(true);
    b.i32(1).i32(2).i32(3).i32(4).f64(1500.0);
    const qsizetype fields = b.fields().size();
    const QByteArray good = b.compressedPayload();
    // A stream cut short is read as far as it inflates: dropped when that ends
    // inside the fields, read when every field is there (the rest is never needed).
    int whole = 0;
    for (qsizetype n = 0; n < good.size(); ++n) {
        SCOPED_TRACE(n);
        // events runs on through the loop, so each cut is judged by how much it adds.
        const int before = events;
        worker.processEvent(good.left(n));
        // n >= 6 has to be tested first, since the helper starts reading 6 bytes in. Asking zlib
        // how far each cut inflates avoids a fixed position that a different compressed form would
        // move.
        const bool hasFields = n >= 6 && inflatedAsFarAsItGoes(good.left(n)) >= fields;
        EXPECT_EQ(events - before, hasFields ? 1 : 0);
        whole += hasFields ? 1 : 0;
    }
    // The 4 checksum bytes can go without the loss of a field, so a few of the longest cuts are
    // still read. Those also give r its value for the check below.
    EXPECT_LT(whole, 8) << "most cuts end inside the fields";
    ASSERT_TRUE(r);
    // value(0) gives null for an empty list, so a missing row fails the check instead of being
    // read out of range.
    EXPECT_EQ(r->list.value(0) ? r->list[0]->sessionLength : 0, 1500.0);
    // A plain body where a stream belongs, a count the body can't hold.
    const int before = events;
    worker.processEvent(PayloadBuilder(Move::s_admin_connectedPlayersList).i32(0).i32(0).i32(0).i32(0).payload());
    worker.processEvent(PayloadBuilder(Move::s_admin_connectedPlayersList).i32(0).i32(0).i32(0).i32(1000000).compressedPayload());
    EXPECT_EQ(events, before);
}

TEST_F(DecoderTest, InflateCap)
{
    const QByteArray zeros(4096, '\0');
    // uncompress takes a payload with its id in front, so four id bytes precede the stream.
    const QByteArray payload = hex("000000E1") + test::zlibCompress(zeros);
    // The cap is inclusive: 4096 bytes pass a cap of 4096 and fail one of 4095.
    EXPECT_EQ(Worker::uncompress(payload, 4096).size(), 4096);
    EXPECT_THROW(Worker::uncompress(payload, 4095), DecodeError);

    // Bombs: a few tens of kilobytes that inflate past the cap. The decoder
    // inflates only as far as the fields go: a list whose count needs bytes past
    // the cap is refused at its count; fields that end first are read.
    std::shared_ptr<AdminConnectedPlayersListResponse> r;
    record("ADMIN_CONNECTED_PLAYERS_LIST", r);
    QByteArray big(Worker::MAX_INFLATED + 1, '\0');
    // The smallest row is 7 ints, 2 empty strings with a 4-byte length each and a double: 28 + 8 +
    // 8 = 44 bytes. One row more than the cap divided by 44 can't fit under the cap.
    const qint32 pastTheCap = qint32(Worker::MAX_INFLATED / (7 * 4 + 2 * 4 + 8)) + 1;
    const QByteArray listed = PayloadBuilder(Move::s_admin_connectedPlayersList).i32(0).i32(0).i32(0).i32(pastTheCap).raw(big).compressedPayload();
    const QByteArray headFirst = PayloadBuilder(Move::s_admin_connectedPlayersList).i32(3).i32(0).i32(0).i32(0).raw(big).compressedPayload();
    big.clear();
    EXPECT_LT(listed.size(), 200 * 1024);
    worker.processEvent(listed);
    EXPECT_EQ(events, 0);
    // The row count is 0 here, so the fields end after four ints, 16 bytes in, and the oversized
    // tail is not needed.
    worker.processEvent(headFirst);
    ASSERT_EQ(events, 1);
    EXPECT_EQ(r->totalNumPlayers, 3);
    // The payload that was just read as a reply is refused here, because uncompress has to inflate
    // all of it.
    EXPECT_THROW(Worker::uncompress(headFirst), DecodeError);
}

TEST_F(DecoderTest, SessionNoticesOnTheApplicationBus)
{
    QStringList dialogs;
    listener.bindTyped<QString>("LOBBY_DIALOG", [&](const QString& t) { dialogs.append(t); });
    // The prefix is added by this callback, so the list shows which event each text came by.
    listener.bindTyped<QString>("ADMIN_DIALOG", [&](const QString& t) { dialogs.append("admin: " + t); });
    double time = 0;
    listener.bindTyped<double>("SET_TIME", [&](double t) { time = t; });
    bool scheduled = false;
    listener.bindTyped<bool>("SCHEDULED_SHUTDOWN_STATUS", [&](bool b) { scheduled = b; });

    worker.processEvent(PayloadBuilder(Move::s_time).f64(1.7e12).payload());
    EXPECT_EQ(time, 1.7e12);
    // A time that can't be a date is dropped; the last good one stays.
    for (const double bad : { std::nan(""), HUGE_VAL, -HUGE_VAL, 9.3e18, -9.3e18, 1e300 }) {
        // 9.3e18 is just past the largest 64-bit integer, about 9.22e18, so it would not survive a
        // conversion to one, even though it is finite.
        worker.processEvent(PayloadBuilder(Move::s_time).f64(bad).payload());
        EXPECT_EQ(time, 1.7e12) << bad;
    }
    // A time below zero still makes a date, so the sign alone is no reason to drop it.
    worker.processEvent(PayloadBuilder(Move::s_time).f64(-1.0e12).payload());
    EXPECT_EQ(time, -1.0e12);
    worker.processEvent(PayloadBuilder(Move::s_scheduledShutdown_status).boolean(true).payload());
    EXPECT_TRUE(scheduled);
    // The markup has to arrive unchanged, neither stripped nor escaped.
    worker.processEvent(PayloadBuilder(Move::s_lobbyDialog).str("<b>plain</b>").payload());
    worker.processEvent(PayloadBuilder(Move::s_adminDialog).str("hello").payload());
    worker.processEvent(PayloadBuilder(Move::s_lobbyDialogMessageID).i32(109).payload());
    // Neither 109 nor 999 has a text, so the fallback names the id; the extra 3 doesn't appear in
    // it.
    worker.processEvent(PayloadBuilder(Move::s_lobbyDialogMessageID_int).i32(999).i32(3).payload());
    ASSERT_EQ(dialogs.size(), 4);
    EXPECT_EQ(dialogs[0], "<b>plain</b>");
    EXPECT_EQ(dialogs[1], "admin: hello");
    EXPECT_EQ(dialogs[2], "No message found: 109");
    EXPECT_EQ(dialogs[3], "No message found: 999");

    // A server that is shutting down or running only changes the list: the connection stays.
    connection.isConnected = true;
    // The 4 in both messages equals the 4 the connection was made with. State 1 leaves isConnected
    // as it was set by hand above, and state 0 clears it.
    worker.processEvent(PayloadBuilder(Move::s_pushGameServerState).i32(4).i32(1).payload());
    EXPECT_TRUE(connection.isConnected);
    worker.processEvent(PayloadBuilder(Move::s_pushGameServerState).i32(4).i32(0).payload());
    EXPECT_FALSE(connection.isConnected);
}
