/*
 * Feeds byte streams to a FrameAssembler in many different chunkings and checks that the payloads
 * coming out depend on the bytes alone, not on where the chunks were cut. Streams are built by
 * frame() or written out in hex where a header must be malformed or cut short. They go through
 * feed(), which appends a chunk, drains the assembler and records the results in a Delivery. Each
 * run starts with a fresh assembler, because leftover bytes stay buffered between calls.
 */
#include "network/FrameAssembler.h"

#include "support/Bytes.h"

#include <gtest/gtest.h>

#include <QList>

using felt::FrameAssembler;
using felt::test::hex;

namespace {

// Wraps a payload as marker 0x9C, four length bytes with the highest first, marker again, then the
// payload. The length counts the payload only: four bytes give 9C 00 00 00 04 9C plus the payload,
// ten bytes in all.
QByteArray frame(const QByteArray& payload)
{
    QByteArray f;
    f.append(char(0x9C));
    const qint32 n = qint32(payload.size());
    f.append(char(n >> 24)).append(char(n >> 16)).append(char(n >> 8)).append(char(n));
    f.append(char(0x9C));
    return f + payload;
}

// Feeds the chunks in order; records the payloads delivered after each chunk.
struct Delivery {
    QList<QByteArray> payloads;
    // Running totals, not counts per chunk: two chunks that complete one frame each give 1, 2.
    QList<int> deliveredAfterChunk;
    bool oversized = false;
};

// Calls next() until it wants more, since one chunk can complete several frames. An oversized
// result ends the run before the chunk's total is recorded, so deliveredAfterChunk is then shorter
// than the chunk list.
Delivery feed(FrameAssembler& a, const QList<QByteArray>& chunks)
{
    Delivery run;
    for (const QByteArray& c : chunks) {
        a.append(c);
        QByteArray p;
        for (;;) {
            const auto r = a.next(p);
            if (r == FrameAssembler::Result::NeedMore)
                break;
            if (r == FrameAssembler::Result::Oversized) {
                run.oversized = true;
                return run;
            }
            run.payloads.append(p);
        }
        run.deliveredAfterChunk.append(int(run.payloads.size()));
    }
    return run;
}

const QByteArray A = hex("00 00 00 00");
const QByteArray B = hex("00 00 00 03 00 00 00 07 41 42");

} // namespace

TEST(FrameAssembler, EverySplitOffsetOfTwoFrames)
{
    const QByteArray stream = frame(A) + frame(B);
    for (qsizetype cut = 0; cut <= stream.size(); ++cut) {
        FrameAssembler a;
        const Delivery run = feed(a, { stream.left(cut), stream.mid(cut) });
        ASSERT_EQ(run.payloads, (QList<QByteArray> { A, B })) << "cut at " << cut;
        // Nothing is delivered before its last byte has arrived.
        const int expectedFirst = cut >= frame(A).size() ? (cut == stream.size() ? 2 : 1) : 0;
        // The frames take 10 and 16 bytes, so cuts 0 to 9 expect 0, cuts 10 to 25 expect 1, and
        // cut 26 expects 2.
        EXPECT_EQ(run.deliveredAfterChunk[0], expectedFirst) << "cut at " << cut;
        EXPECT_EQ(a.buffered(), 0);
    }
}

TEST(FrameAssembler, EveryPairOfSplitOffsets)
{
    const QByteArray stream = frame(A) + frame(B);
    for (qsizetype i = 0; i <= stream.size(); ++i) {
        // Starting at i includes an empty middle chunk, which must change nothing.
        for (qsizetype j = i; j <= stream.size(); ++j) {
            FrameAssembler a;
            const Delivery run = feed(a, { stream.left(i), stream.mid(i, j - i), stream.mid(j) });
            ASSERT_EQ(run.payloads, (QList<QByteArray> { A, B })) << i << "," << j;
        }
    }
}

TEST(FrameAssembler, ByteByByte)
{
    const QByteArray stream = frame(A) + frame(B) + frame(A);
    QList<QByteArray> chunks;
    for (char c : stream)
        chunks.append(QByteArray(1, c));
    FrameAssembler a;
    EXPECT_EQ(feed(a, chunks).payloads, (QList<QByteArray> { A, B, A }));
}

TEST(FrameAssembler, Chunkings)
{
    struct Case {
        const char* name;
        QList<QByteArray> chunks;
        QList<QByteArray> payloads;
        // Bytes still buffered once next() wants more. A complete header no longer counts: eight
        // bytes of fb leave 2, while five bytes without the second marker all stay.
        qsizetype keptAfter;
    };
    const QByteArray fa = frame(A);
    const QByteArray fb = frame(B);
    const QList<Case> cases = {
        { "ends at a boundary", { fa }, { A }, 0 },
        { "two frames and three bytes of a third", { fa + fb + fa.left(3) }, { A, B }, 3 },
        { "the third completed by the next chunk", { fa + fb + fa.left(3), fa.mid(3) }, { A, B, A }, 0 },
        { "after the first marker", { fa.left(1) }, {}, 1 },
        { "inside the length", { fa.left(3) }, {}, 3 },
        { "before the second marker", { fa.left(5) }, {}, 5 },
        { "header and part of the payload", { fb.left(8) }, {}, 2 },
        { "garbage before the first marker", { hex("01 02 03") + fa }, { A }, 0 },
        { "garbage only", { hex("01 02 03") }, {}, 0 },
        { "a marker with length 0 is skipped", { hex("9C 00 00 00 00") + fb }, { B }, 0 },
        { "a marker with a negative length is skipped", { hex("9C FF FF FF FF") + fb }, { B }, 0 },
        { "a positive length without the second marker", { hex("9C 00 00 00 04 00") + fa }, { A }, 0 },
        { "a lone marker waits", { hex("9C") }, {}, 1 },
        { "extra bytes after a payload wait as the next frame", { fa + hex("9C 00") }, { A }, 2 },
    };
    for (const Case& c : cases) {
        FrameAssembler a;
        const Delivery run = feed(a, c.chunks);
        EXPECT_EQ(run.payloads, c.payloads) << c.name;
        EXPECT_EQ(a.buffered(), c.keptAfter) << c.name;
        EXPECT_FALSE(run.oversized) << c.name;
    }
}

TEST(FrameAssembler, PayloadIsExactlyTheAnnouncedBytes)
{
    FrameAssembler a;
    const Delivery run = feed(a, { frame(B) + hex("9C 00 00 00 09") });
    ASSERT_EQ(run.payloads.size(), 1);
    // B's own ten bytes; the start of the following header must not leak into them.
    EXPECT_EQ(run.payloads[0].size(), 10);
    EXPECT_EQ(run.payloads[0].left(4), hex("00 00 00 03"));
}

TEST(FrameAssembler, OversizedHeaderIsReportedAtOnce)
{
    FrameAssembler a;
    // Length 16 MiB + 1, and no payload byte yet.
    EXPECT_TRUE(feed(a, { hex("9C 01 00 00 01 9C") }).oversized);
    FrameAssembler b;
    // Exactly 16 MiB waits for its bytes.
    EXPECT_FALSE(feed(b, { hex("9C 01 00 00 00 9C 00") }).oversized);
}

TEST(FrameAssembler, LargeFrameInManyChunks)
{
    QByteArray payload(300000, 'x');
    const QByteArray f = frame(payload);
    QList<QByteArray> chunks;
    for (qsizetype i = 0; i < f.size(); i += 1000)
        chunks.append(f.mid(i, 1000));
    FrameAssembler a;
    const Delivery run = feed(a, chunks);
    ASSERT_EQ(run.payloads.size(), 1);
    EXPECT_EQ(run.payloads[0], payload);
    // The frame is 300006 bytes, so 301 chunks, the last holding 6 bytes. The total must stay 0
    // for the first 300: nothing comes out early.
    EXPECT_EQ(run.deliveredAfterChunk.count(0), chunks.size() - 1);
}
