/*
 * Checks the scripted game server that other tests talk to: how it cuts a byte stream into frames,
 * records them by connection, sends replies, and closes or stalls a connection on request. A frame
 * is a 9C marker, a big-endian 32-bit length, a second 9C and the payload, which starts with the
 * message id; length 0 is the welcome. Bytes that fit no header are skipped and counted. The tests
 * write as a client and then wait through the event loop, which has to run for the server to act.
 */
#include "support/Bytes.h"
#include "support/ScriptedGameServer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

using felt::test::frameOfPayload;
using felt::test::hex;
using felt::test::PayloadBuilder;
using felt::test::ScriptedGameServer;
using felt::test::toHex;

namespace {

class ScriptedGameServerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.listen()); }

    // A connected plain client socket; the server has accepted it.
    std::unique_ptr<QTcpSocket> connectClient()
    {
        // The count is taken before connecting and awaited one higher after it. The client's own
        // connected state is not enough, since the system completes the handshake before the
        // server has accepted. Afterwards the new connection's index is the count less one.
        auto s = std::make_unique<QTcpSocket>();
        const int before = server.connectionCount();
        s->connectToHost(server.host(), server.port());
        EXPECT_TRUE(s->waitForConnected(3000));
        EXPECT_TRUE(server.waitForConnections(before + 1));
        return s;
    }

    // Lets the bytes written so far reach the server before the next write.
    static void settle(QTcpSocket& s)
    {
        // Delivery and reading take separate turns of the event loop, hence the rounds. Without
        // them two writes could arrive as one, and the tests of split frames would pass without
        // testing a split.
        s.flush();
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QTest::qWait(1);
        }
    }

    ScriptedGameServer server;
};

// One byte stream and what the server must make of it. The same cases are run whole, cut in two at
// every offset and, for one of them, byte by byte.
struct InboundCase {
    const char* name;
    const char* bytes; // hex of what the client writes
    QList<QByteArray> payloads; // expected frames in order; "welcome" marks the welcome frame
    qint64 skipped;
};

// Stands in the table for a frame whose payload is empty; it equals none of the real payloads
// there.
const QByteArray WELCOME = "welcome";

// The skipped counts follow from the header's shape. In the garbage case the 9C in third place
// starts no header, as the byte five places on is 00 and not 9C, so 01 02 9C 03 are skipped: 4
// bytes. The negative length and the missing second marker each cost the 6 bytes of the false
// header. In the last case the length of 8 decides where the payload ends, whatever markers it
// contains.
QList<InboundCase> inboundCases()
{
    return {
        { "welcome", "9C 00 00 00 00 9C", { WELCOME }, 0 },
        { "ping", "9C 00 00 00 08 9C 00 00 00 08 00 00 00 01", { hex("00 00 00 08 00 00 00 01") }, 0 },
        { "welcome then two frames",
            "9C 00 00 00 00 9C  9C 00 00 00 04 9C 00 00 00 03  9C 00 00 00 06 9C 00 00 00 09 9C 9C",
            { WELCOME, hex("00 00 00 03"), hex("00 00 00 09 9C 9C") }, 0 },
        { "garbage before a header", "01 02 9C 03 9C 00 00 00 04 9C 00 00 00 07", { hex("00 00 00 07") }, 4 },
        { "negative length is skipped", "9C FF FF FF FF 9C 9C 00 00 00 04 9C 00 00 00 05",
            { hex("00 00 00 05") }, 6 },
        { "header without a second marker is skipped", "9C 00 00 00 04 00 9C 00 00 00 04 9C 00 00 00 05",
            { hex("00 00 00 05") }, 6 },
        { "payload full of markers", "9C 00 00 00 08 9C 9C 9C 9C 9C 9C 00 00 00",
            { hex("9C 9C 9C 9C 9C 00 00 00") }, 0 },
    };
}

void expectFrames(const QList<ScriptedGameServer::Frame>& got, const InboundCase& c, int connection)
{
    // Has to be an ASSERT: the loop indexes both lists with one counter.
    ASSERT_EQ(got.size(), c.payloads.size()) << c.name;
    for (qsizetype i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].connection, connection) << c.name;
        if (c.payloads[i] == WELCOME) {
            EXPECT_TRUE(got[i].welcome) << c.name;
            EXPECT_TRUE(got[i].payload.isEmpty()) << c.name;
            EXPECT_EQ(got[i].messageId(), -1) << c.name;
        } else {
            EXPECT_FALSE(got[i].welcome) << c.name;
            // Compared as hex text so that a failure prints readable bytes.
            EXPECT_EQ(toHex(got[i].payload), toHex(c.payloads[i])) << c.name << " frame " << i;
        }
    }
}

TEST_F(ScriptedGameServerTest, CutsFramesWrittenInOneWrite)
{
    for (const InboundCase& c : inboundCases()) {
        server.clearFrames();
        auto client = connectClient();
        const int id = server.connectionCount() - 1;
        client->write(hex(c.bytes));
        ASSERT_TRUE(server.waitForFrames(int(c.payloads.size()))) << c.name;
        // The wait above ends as soon as the expected number is reached. This pause gives a
        // surplus frame time to show up, which the size check then reports.
        QTest::qWait(5); // nothing more may come
        expectFrames(server.frames(), c, id);
        EXPECT_EQ(server.skippedBytes(id), c.skipped) << c.name;
    }
}

TEST_F(ScriptedGameServerTest, CutsFramesSplitAtEveryOffset)
{
    for (const InboundCase& c : inboundCases()) {
        const QByteArray bytes = hex(c.bytes);
        auto client = connectClient();
        const int id = server.connectionCount() - 1;
        // Runs from 1 to size - 1, so neither part is ever empty. All cuts share one connection,
        // so a parser that kept something over from one round would spoil the next.
        for (qsizetype cut = 1; cut < bytes.size(); ++cut) {
            server.clearFrames();
            client->write(bytes.left(cut));
            settle(*client);
            client->write(bytes.mid(cut));
            ASSERT_TRUE(server.waitForFrames(int(c.payloads.size()))) << c.name << " cut at " << cut;
            expectFrames(server.frames(), c, id);
        }
        // The count adds up over the connection's life: the garbage case has 14 bytes, so 13 cuts
        // with 4 skipped bytes each make 52.
        EXPECT_EQ(server.skippedBytes(id), c.skipped * (bytes.size() - 1)) << c.name;
    }
}

TEST_F(ScriptedGameServerTest, CutsFramesArrivingByteByByte)
{
    // The welcome followed by two frames: the case with the most frame boundaries.
    const InboundCase c = inboundCases()[2];
    auto client = connectClient();
    for (char b : hex(c.bytes)) {
        client->write(&b, 1);
        settle(*client);
    }
    ASSERT_TRUE(server.waitForFrames(int(c.payloads.size())));
    expectFrames(server.frames(), c, 0);
}

TEST_F(ScriptedGameServerTest, FrameArrivesWholeAtAClientReadingOneByteAtATime)
{
    auto client = connectClient();
    const QByteArray first = PayloadBuilder(1).i32(42).str(QStringLiteral("s\u00e4lt")).f64(1.5).frame();
    // This frame is expected as the builder makes it but sent below through sendPayload(), which
    // adds the header itself, so the comparison covers that header too.
    const QByteArray second = PayloadBuilder(263).i32(7).str(QStringLiteral("x")).compressedFrame();
    server.sendRaw(0, first);
    server.sendPayload(0, PayloadBuilder(263).i32(7).str(QStringLiteral("x")).compressedPayload());

    QByteArray got;
    const QByteArray want = first + second;
    (void)QTest::qWaitFor(
        [&] {
            while (client->bytesAvailable() > 0)
                got += client->read(1);
            return got.size() >= want.size();
        },
        3000);
    // The result of the wait is ignored on purpose: after a timeout this comparison shows which
    // bytes did arrive.
    EXPECT_EQ(toHex(got), toHex(want));
}

TEST_F(ScriptedGameServerTest, PayloadBuilderLaysOutFieldsBigEndian)
{
    const QByteArray p = PayloadBuilder(0x0102)
                             .i32(-2)
                             .f64(1.0)
                             .boolean(true)
                             .boolean(false)
                             .str(QStringLiteral("\u00e9"))
                             .str(QString())
                             .money(12.5)
                             .raw(hex("AB"))
                             .payload();
    // Booleans take four bytes like an int. A string is its UTF-8 length in bytes and then the
    // bytes, so one accented letter gives 2 and C3 A9, and a null string gives length 0. Money is
    // a double in hundredths: 12.5 becomes 1250.0, which is 40 93 88 and zeros.
    EXPECT_EQ(toHex(p),
        toHex(hex("00 00 01 02  FF FF FF FE  3F F0 00 00 00 00 00 00  00 00 00 01  00 00 00 00"
                  "  00 00 00 02 C3 A9  00 00 00 00  40 93 88 00 00 00 00 00  AB")));
    // The length covers the payload alone, here the 4 bytes of the id, and not the six bytes of
    // the header.
    EXPECT_EQ(toHex(frameOfPayload(hex("00 00 00 08"))), toHex(hex("9C 00 00 00 04 9C 00 00 00 08")));
}

TEST_F(ScriptedGameServerTest, CompressedPayloadIsTheIdAndAZlibStreamOfTheFields)
{
    PayloadBuilder b(287);
    for (int i = 0; i < 50; ++i)
        b.i32(i).str(QStringLiteral("row"));
    const QByteArray p = b.compressedPayload();
    // The id stays outside the compressed part, so a reader knows the message before inflating
    // anything: 287 is 0x011F.
    EXPECT_EQ(toHex(p.left(4)), toHex(hex("00 00 01 1F")));
    const QByteArray stream = p.mid(4);
    // Two header bytes and a four-byte checksum are the least a zlib stream has; the check also
    // guards the indexing below.
    ASSERT_GE(stream.size(), 6);
    EXPECT_EQ(quint8(stream[0]) & 0x0F, 8); // DEFLATE
    // The two header bytes read as one big-endian number must be a multiple of 31: 78 9C is 30876,
    // or 31 * 996.
    EXPECT_EQ(((quint8(stream[0]) << 8) | quint8(stream[1])) % 31, 0); // header check bits

    // The 16 spare bytes let a stream that inflates to slightly too much finish, so the comparison
    // shows the difference instead of an error from uncompress().
    QByteArray out(b.fields().size() + 16, Qt::Uninitialized);
    uLongf size = uLongf(out.size());
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(out.data()), &size,
                  reinterpret_cast<const Bytef*>(stream.constData()), uLong(stream.size())),
        Z_OK);
    out.resize(qsizetype(size));
    EXPECT_EQ(out, b.fields());
    EXPECT_EQ(toHex(b.compressedFrame().mid(6)), toHex(p));
}

TEST_F(ScriptedGameServerTest, NumbersConnectionsAndKeepsTheirFramesApart)
{
    // The spies are in place before the first client connects, or its signal would be missed.
    QSignalSpy connected(&server, &ScriptedGameServer::clientConnected);
    QSignalSpy disconnected(&server, &ScriptedGameServer::clientDisconnected);
    auto a = connectClient();
    auto b = connectClient();
    EXPECT_EQ(server.connectionCount(), 2);
    ASSERT_EQ(connected.size(), 2);
    EXPECT_EQ(connected[0][0].toInt(), 0);
    EXPECT_EQ(connected[1][0].toInt(), 1);
    EXPECT_EQ(server.addressKey(), QStringLiteral("127.0.0.1:%1").arg(server.port()));

    b->write(PayloadBuilder(8).i32(2).frame());
    // Waiting here fixes the order between two independent sockets: b's frame is recorded before a
    // writes, so it is frame 0 although b is connection 1.
    ASSERT_TRUE(server.waitForMessage(8));
    a->write(felt::test::hex("9C 00 00 00 00 9C") + PayloadBuilder(9).i32(1).frame());
    ASSERT_TRUE(server.waitForFrames(3));
    EXPECT_EQ(server.framesOf(0).size(), 2);
    EXPECT_EQ(server.framesOf(1).size(), 1);
    EXPECT_EQ(server.frames()[0].connection, 1);
    EXPECT_LE(server.frames()[0].atMs, server.frames()[2].atMs);
    EXPECT_EQ(server.messages(9).size(), 1);

    a->disconnectFromHost();
    ASSERT_TRUE(server.waitForDisconnected(0));
    EXPECT_FALSE(server.isOpen(0));
    EXPECT_TRUE(server.isOpen(1));
    ASSERT_EQ(disconnected.size(), 1);
    EXPECT_EQ(disconnected[0][0].toInt(), 0);
}

TEST_F(ScriptedGameServerTest, AutoReplyAnswersEachFrame)
{
    // Answers from inside the callback, by connection and frame. The two replies differ, so their
    // order on the wire shows that the frames were handled in the order written.
    server.setAutoReply([&](int c, const ScriptedGameServer::Frame& f) {
        if (f.welcome)
            server.sendPayload(c, PayloadBuilder(1).i32(5).payload());
        else if (f.messageId() == 8)
            server.sendPayload(c, PayloadBuilder(0).payload());
    });
    auto client = connectClient();
    client->write(hex("9C 00 00 00 00 9C") + PayloadBuilder(8).i32(5).frame());
    const QByteArray want = PayloadBuilder(1).i32(5).frame() + PayloadBuilder(0).frame();
    QByteArray got;
    (void)QTest::qWaitFor(
        [&] {
            got += client->readAll();
            return got.size() >= want.size();
        },
        3000);
    EXPECT_EQ(toHex(got), toHex(want));
}

TEST_F(ScriptedGameServerTest, DropResetsTheConnection)
{
    auto client = connectClient();
    QSignalSpy errors(client.get(), &QTcpSocket::errorOccurred);
    server.drop(0);
    EXPECT_FALSE(server.isOpen(0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return client->state() == QAbstractSocket::UnconnectedState; }, 3000));
    ASSERT_FALSE(errors.isEmpty());
    const auto error = errors[0][0].value<QAbstractSocket::SocketError>();
    // A reset can reach the client as either of these errors, so both count.
    EXPECT_TRUE(error == QAbstractSocket::RemoteHostClosedError || error == QAbstractSocket::NetworkError)
        << int(error);
    server.sendPayload(0, PayloadBuilder(0).payload()); // to a closed connection: ignored
}

TEST_F(ScriptedGameServerTest, HalfCloseEndsOnlyTheServersSideAfterQueuedBytes)
{
    // A plain socket, since Qt's sockets close both ways at end of stream.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_in addr {};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(server.port());
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // This blocking connect returns although the server has not accepted yet, because the system
    // finishes the handshake for a listening socket. After it the socket is made non-blocking,
    // since a recv() that waited would hold up the event loop the server needs.
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    ASSERT_TRUE(server.waitForConnections(1));

    const QByteArray frame = PayloadBuilder(2).f64(7).frame();
    server.sendRaw(0, frame);
    server.halfClose(0);
    QByteArray got;
    bool ended = false;
    (void)QTest::qWaitFor(
        [&] {
            char buf[64];
            for (;;) {
                const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
                if (n > 0)
                    got.append(buf, n);
                // Zero is the end of the stream. A negative result means that nothing is there
                // yet, so the lambda returns false and the wait runs the event loop again.
                ended = n == 0;
                if (n <= 0)
                    return ended;
            }
        },
        3000);
    EXPECT_TRUE(ended);
    EXPECT_EQ(toHex(got), toHex(frame));

    const QByteArray ping = PayloadBuilder(8).i32(1).frame();
    // The client's direction is still open after the server's has ended, so this ping must arrive.
    // The connection counts as disconnected when the client closes as well.
    ASSERT_EQ(::send(fd, ping.constData(), size_t(ping.size()), 0), ping.size());
    EXPECT_TRUE(server.waitForMessage(8));
    EXPECT_TRUE(server.isOpen(0));
    ::close(fd);
    EXPECT_TRUE(server.waitForDisconnected(0));
}

TEST_F(ScriptedGameServerTest, StalledConnectionQueuesBothWays)
{
    auto client = connectClient();
    server.setStalled(0, true);
    server.sendPayload(0, PayloadBuilder(0).payload());
    client->write(PayloadBuilder(8).i32(1).frame());
    client->flush();
    // Long enough for both messages to get through if the stall did not hold them; after it is
    // lifted both must still arrive.
    QTest::qWait(50);
    EXPECT_EQ(client->bytesAvailable(), 0);
    EXPECT_TRUE(server.frames().isEmpty());

    server.setStalled(0, false);
    ASSERT_TRUE(server.waitForMessage(8));
    // A frame with an id and no fields is 6 + 4 = 10 bytes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return client->bytesAvailable() >= 10; }, 3000));
    EXPECT_EQ(toHex(client->readAll()), toHex(PayloadBuilder(0).frame()));
}

} // namespace
