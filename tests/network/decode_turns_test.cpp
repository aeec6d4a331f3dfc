// Frames that come back to back, over loopback TCP: their decoding is cut into
// turns of the event loop (timers run in between), shared fairly between the
// connections, read from a bounded socket, and kept in order up to a close.
#include "network/DecodeTurns.h"
#include "network/Nio.h"
#include "support/ScriptedGameServer.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <QtEndian>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

using namespace felt;
using felt::test::ScriptedGameServer;

namespace {

constexpr qint64 PAYLOAD_COST_US = 500;

// Payloads numbered from 0: the id field holds the number; `size` pads them.
QByteArray numberedFrames(int first, int count, qsizetype size = 8)
{
    QByteArray out;
    for (int i = first; i < first + count; ++i) {
        QByteArray payload(size, 'x');
        qToBigEndian<qint32>(i, payload.data());
        out += test::frameOfPayload(payload);
    }
    return out;
}

// A listener whose every payload costs PAYLOAD_COST_US of the thread's time,
// as a costly message does, and that checks that payloads come in order.
struct CostlyListener : Nio::Listener {
    int connected = 0, failed = 0, payloads = 0, outOfOrder = 0;
    int failedAfter = -1; // payloads handed over when the failure came
    std::function<void()> onPayload;
    void nioConnected() override { ++connected; }
    void nioFailed() override
    {
        ++failed;
        failedAfter = payloads;
    }
    void nioPayload(const QByteArray& payload) override
    {
        outOfOrder += qFromBigEndian<qint32>(payload.constData()) == payloads ? 0 : 1;
        ++payloads;
        QElapsedTimer spin;
        spin.start();
        while (spin.nsecsElapsed() < PAYLOAD_COST_US * 1000) { }
        if (onPayload)
            onPayload();
    }
};

struct Link {
    ScriptedGameServer server;
    CostlyListener listener;
    std::unique_ptr<Nio> nio;
    bool open()
    {
        if (!server.listen())
            return false;
        nio = std::make_unique<Nio>(server.addressKey(), &listener);
        nio->connect();
        return server.waitForConnections(1) && QTest::qWaitFor([this] { return listener.connected == 1; });
    }
};

// A zero-interval timer: it runs once in every turn of the event loop, and
// notes the most payloads handed over between two of its runs.
struct TurnWatch {
    explicit TurnWatch(const int& payloads)
        : payloads(payloads)
    {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            ++turns;
            most = std::max(most, this->payloads - last);
            last = this->payloads;
        });
        timer.start(0);
    }
    const int& payloads;
    QTimer timer;
    int turns = 0;
    int last = 0;
    int most = 0;
};

TEST(DecodeTurns, AFloodIsDecodedATurnAtATimeAndInOrder)
{
    Link link;
    ASSERT_TRUE(link.open());
    TurnWatch watch(link.listener.payloads);
    constexpr int FRAMES = 2000; // a second of work, sent at once
    link.server.sendRaw(0, numberedFrames(0, FRAMES));
    ASSERT_TRUE(QTest::qWaitFor([&] { return link.listener.payloads == FRAMES; }, 20000));
    EXPECT_EQ(link.listener.outOfOrder, 0);
    // Within one turn's time, and the payload under way when it ran out.
    const int perTurn = int(DecodeTurns::TURN_BUDGET_MS * 1000 / PAYLOAD_COST_US) + 1;
    EXPECT_LE(watch.most, perTurn);
    EXPECT_GE(watch.turns, FRAMES / perTurn);
    EXPECT_TRUE(QTest::qWaitFor([] { return DecodeTurns::waiting() == 0; }));
    EXPECT_EQ(link.nio->undecodedBytes(), 0);

    // Quiet again, a lone frame is decoded as soon as it comes.
    const int turnsBefore = watch.turns;
    link.server.sendRaw(0, numberedFrames(FRAMES, 1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return link.listener.payloads == FRAMES + 1; }));
    EXPECT_LE(watch.turns - turnsBefore, 2);
}

// Each payload costs 20 ms and asks for a frame 5 ms later, as a screen's
// update does: the frame comes before the next payload.
TEST(DecodeTurns, AFrameAskedForByACostlyPayloadComesBeforeTheNextPayload)
{
    Link link;
    ASSERT_TRUE(link.open());
    constexpr int FRAMES = 30;
    int drawn = 0;
    int late = 0; // payloads that began while the frame asked for before was not drawn
    bool frameDue = false;
    link.listener.onPayload = [&] {
        late += frameDue ? 1 : 0;
        QElapsedTimer spin;
        spin.start();
        while (spin.elapsed() < 20) { }
        frameDue = true;
        QTimer::singleShot(5, [&] {
            frameDue = false;
            ++drawn;
        });
    };
    link.server.sendRaw(0, numberedFrames(0, FRAMES));
    ASSERT_TRUE(QTest::qWaitFor([&] { return drawn == FRAMES; }, 20000));
    EXPECT_EQ(late, 0);
    EXPECT_EQ(link.listener.outOfOrder, 0);
}

// The interface says whether a frame is on its way: the pause after a costly
// payload is taken only then.
TEST(DecodeTurns, APauseAfterACostlyPayloadOnlyWhileAFrameIsOnItsWay)
{
    for (const bool pending : { true, false }) {
        SCOPED_TRACE(pending ? "a frame on its way" : "no frame on its way");
        DecodeTurns::setFramePending([pending] { return pending; });
        const std::shared_ptr<void> unset(nullptr, [](void*) { DecodeTurns::setFramePending({}); });
        Link link;
        ASSERT_TRUE(link.open());
        constexpr int FRAMES = 21;
        // From each costly payload's end to the next one's start.
        std::vector<qint64> gapsUs;
        QElapsedTimer sinceEnd;
        QEventLoop loop;
        link.listener.onPayload = [&] {
            if (sinceEnd.isValid())
                gapsUs.push_back(sinceEnd.nsecsElapsed() / 1000);
            QElapsedTimer spin;
            spin.start();
            while (spin.elapsed() < 20) { }
            sinceEnd.start();
            if (link.listener.payloads == FRAMES)
                loop.quit();
        };
        link.server.sendRaw(0, numberedFrames(0, FRAMES));
        // The loop as the application runs it: a test's wait sleeps between its passes.
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        loop.exec();
        ASSERT_EQ(link.listener.payloads, FRAMES);
        EXPECT_EQ(link.listener.outOfOrder, 0);
        std::sort(gapsUs.begin(), gapsUs.end());
        const qint64 rest = DecodeTurns::REST_MAX_MS * 1000;
        if (pending)
            EXPECT_GE(gapsUs.front(), rest * 9 / 10);
        else // the next payload goes on at once, mostly
            EXPECT_LT(gapsUs[gapsUs.size() / 2], rest / 2);
    }
}

// Input holds decoding back until the frame after it is drawn, or for
// INPUT_HOLD_MAX_MS when none comes; input that keeps coming doesn't stop it.
TEST(DecodeTurns, InputHoldsDecodingUntilTheFrameAfterIt)
{
    Link link;
    ASSERT_TRUE(link.open());
    constexpr int FRAMES = 20000; // ten seconds of work, more than the test takes
    link.server.sendRaw(0, numberedFrames(0, FRAMES));
    const int& payloads = link.listener.payloads;
    ASSERT_TRUE(QTest::qWaitFor([&] { return payloads > 100; }, 5000));

    // A frame drawn 10 ms after the input ends the hold.
    DecodeTurns::inputTaken();
    const int atInput = payloads;
    int beforeFrame = -1;
    QTimer::singleShot(10, [&] {
        beforeFrame = payloads;
        DecodeTurns::frameDrawn();
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return beforeFrame >= 0 && payloads > beforeFrame; }, 5000));
    EXPECT_EQ(beforeFrame, atInput);

    // Without a frame the hold ends by itself.
    DecodeTurns::inputTaken();
    const int held = payloads;
    QElapsedTimer since;
    since.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return payloads > held; }, 5000));
    EXPECT_GE(since.elapsed(), DecodeTurns::INPUT_HOLD_MAX_MS * 9 / 10); // a coarse timer's leeway

    // Input every 5 ms for 400 ms, drawing nothing: decoding still goes on.
    QTimer input;
    QObject::connect(&input, &QTimer::timeout, [] { DecodeTurns::inputTaken(); });
    input.start(5);
    const int fingerDown = payloads;
    QTest::qWait(400);
    input.stop();
    EXPECT_GT(payloads, fingerDown);
    EXPECT_LT(payloads, FRAMES);
    EXPECT_EQ(link.listener.outOfOrder, 0);
}

TEST(DecodeTurns, ConnectionsFloodingTogetherTakeTurns)
{
    Link a, b, c;
    ASSERT_TRUE(a.open() && b.open() && c.open());
    constexpr int FRAMES = 1000;
    // Each connection's progress when the first one is done.
    int others[2] = { -1, -1 };
    const auto noteOthers = [&](const CostlyListener& x, const CostlyListener& y) {
        if (others[0] < 0) {
            others[0] = x.payloads;
            others[1] = y.payloads;
        }
    };
    a.listener.onPayload = [&] { if (a.listener.payloads == FRAMES) noteOthers(b.listener, c.listener); };
    b.listener.onPayload = [&] { if (b.listener.payloads == FRAMES) noteOthers(a.listener, c.listener); };
    c.listener.onPayload = [&] { if (c.listener.payloads == FRAMES) noteOthers(a.listener, b.listener); };
    a.server.sendRaw(0, numberedFrames(0, FRAMES));
    b.server.sendRaw(0, numberedFrames(0, FRAMES));
    c.server.sendRaw(0, numberedFrames(0, FRAMES));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return a.listener.payloads == FRAMES && b.listener.payloads == FRAMES && c.listener.payloads == FRAMES;
    }, 20000));
    // Neither waited for the first to finish: a tenth of the way at most behind it.
    EXPECT_GE(others[0], FRAMES * 9 / 10);
    EXPECT_GE(others[1], FRAMES * 9 / 10);
    EXPECT_EQ(a.listener.outOfOrder + b.listener.outOfOrder + c.listener.outOfOrder, 0);
}

TEST(DecodeTurns, ASocketKeptFullIsReadNoFasterThanItIsDecoded)
{
    Link link;
    ASSERT_TRUE(link.open());
    // 32 MiB of 64 KiB frames at once: far more than the socket takes.
    constexpr int FRAMES = 512;
    constexpr qsizetype SIZE = 64 * 1024;
    qint64 mostHeld = 0;
    link.listener.onPayload = [&] { mostHeld = std::max(mostHeld, link.nio->undecodedBytes()); };
    link.server.sendRaw(0, numberedFrames(0, FRAMES, SIZE));
    ASSERT_TRUE(QTest::qWaitFor([&] { return link.listener.payloads == FRAMES; }, 20000));
    EXPECT_EQ(link.listener.outOfOrder, 0);
    // The socket's buffer, and what was read of it before a frame was complete.
    EXPECT_LE(mostHeld, 2 * Nio::READ_BUFFER_BYTES + SIZE);
    EXPECT_GT(mostHeld, 0);

    // A frame larger than the buffer still comes whole.
    const qsizetype large = 4 * Nio::READ_BUFFER_BYTES + 3;
    link.server.sendRaw(0, numberedFrames(FRAMES, 1, large));
    ASSERT_TRUE(QTest::qWaitFor([&] { return link.listener.payloads == FRAMES + 1; }, 5000));
    EXPECT_EQ(link.listener.outOfOrder, 0);
}

TEST(DecodeTurns, EveryFrameSentBeforeTheServerClosesIsHandledBeforeTheFailure)
{
    Link link;
    ASSERT_TRUE(link.open());
    constexpr int FRAMES = 2000;
    link.server.sendRaw(0, numberedFrames(0, FRAMES));
    link.server.halfClose(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return link.listener.failed > 0; }, 20000));
    QTest::qWait(50);
    EXPECT_EQ(link.listener.failed, 1);
    EXPECT_EQ(link.listener.failedAfter, FRAMES);
    EXPECT_EQ(link.listener.outOfOrder, 0);
    EXPECT_EQ(link.nio->state(), Nio::State::Failed);

    // A client close while payloads still wait hands over none of them.
    Link closing;
    ASSERT_TRUE(closing.open());
    closing.listener.onPayload = [&] {
        if (closing.listener.payloads == 10)
            closing.nio->close();
    };
    closing.server.sendRaw(0, numberedFrames(0, FRAMES));
    ASSERT_TRUE(closing.server.waitForDisconnected(0));
    QTest::qWait(50);
    EXPECT_EQ(closing.listener.payloads, 10);
    EXPECT_EQ(closing.listener.failed, 0);
    EXPECT_EQ(DecodeTurns::waiting(), 0);
}

} // namespace
