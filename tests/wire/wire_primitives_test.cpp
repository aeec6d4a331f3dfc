#include "wire/FrameWriter.h"
#include "wire/WireReader.h"
#include "support/Bytes.h"

#include <gtest/gtest.h>

using namespace felt;
using felt::test::hex;

TEST(WireReader, ReadsPrimitivesBigEndian)
{
    const QByteArray data = hex("00 00 00 03 41 42 43  00 00 00 00  FF FF FF FE  00 00 00 02  00 00 00 01"
                                "40 93 48 00 00 00 00 00");
    WireReader r(data);
    EXPECT_EQ(r.readString(), QStringLiteral("ABC"));
    EXPECT_EQ(r.position(), 7);
    EXPECT_EQ(r.readString(), QString());
    EXPECT_EQ(r.readInt(), -2);
    EXPECT_FALSE(r.readBool()); // 2 is false
    EXPECT_TRUE(r.readBool());
    EXPECT_DOUBLE_EQ(r.readMoney(), 12.34);
    EXPECT_TRUE(r.atEnd());
}

TEST(WireReader, RejectsReadsPastTheEnd)
{
    struct Case {
        const char* bytes;
        const char* what;
    } cases[] = {
        { "00 00 00", "short int" },
        { "00 00 00 05 41 42", "text longer than the payload" },
        { "80 00 00 00", "negative text length" },
    };
    for (const Case& c : cases) {
        WireReader r(hex(c.bytes));
        EXPECT_THROW(r.readString(), DecodeError) << c.what;
    }
}

// ASCII texts take a path of their own; every text reads as its UTF-8 says,
// a byte past ASCII anywhere in it included.
TEST(WireReader, TextsReadAsTheirUtf8)
{
    struct Case {
        const char* bytes;
        QString text;
    } cases[] = {
        { "41 42 43", QStringLiteral("ABC") },
        { "41 00 42", QStringView(u"A\0B", 3).toString() },
        { "7F 20 7E", QStringLiteral("\u007F ~") },
        { "4E C3 A9", QStringLiteral("N\u00E9") }, // é as two bytes, not as Latin-1 "Ã©"
        { "E6 BC A2 41", QStringLiteral("\u6F22A") },
        { "41 FF 42", QStringLiteral("A\uFFFDB") },
        { "41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 4E 4F 50 C3 A9", QStringLiteral("ABCDEFGHIJKLMNOP\u00E9") },
    };
    for (const Case& c : cases) {
        const QByteArray text = hex(c.bytes);
        QByteArray data;
        WireWriter(data).writeInt(qint32(text.size()));
        data += text;
        WireReader r(data);
        EXPECT_EQ(r.readString(TextKind::Line), c.text) << c.bytes;
    }
}

// A lobby row's name is kept inside the row when it is short ASCII; any other
// text is held as before, and either reads back as its UTF-8 says.
TEST(WireReader, CompactTextsKeepShortAsciiInPlace)
{
    const QByteArray at31(31, 'A');
    const QByteArray at32(32, 'A');
    struct Case {
        QByteArray bytes;
        QString text;
        bool inPlace;
    } cases[] = {
        { QByteArray(), QString(), false },
        { "Harbour 1/2", QStringLiteral("Harbour 1/2"), true },
        { QByteArray("A\0B", 3), QStringView(u"A\0B", 3).toString(), true },
        { at31, QString::fromLatin1(at31), true },
        { at32, QString::fromLatin1(at32), false },
        { hex("4E C3 A9"), QStringLiteral("N\u00E9"), false },
    };
    for (const Case& c : cases) {
        QByteArray data;
        WireWriter(data).writeInt(qint32(c.bytes.size()));
        data += c.bytes;
        WireReader r(data);
        const CompactText t = r.readCompactString(TextKind::Title);
        EXPECT_TRUE(r.atEnd()) << c.bytes.toHex().constData();
        EXPECT_EQ(t.toString(), c.text) << c.bytes.toHex().constData();
        EXPECT_EQ(t.isInline(), c.inPlace) << c.bytes.toHex().constData();
        EXPECT_EQ(t.isEmpty(), c.text.isEmpty());
        // Made from the text as a test or a builder makes it: the same text, kept alike.
        const CompactText made(c.text);
        EXPECT_EQ(made.toString(), c.text);
        EXPECT_EQ(made.isInline(), c.inPlace);
    }
    WireReader past(hex("00 00 00 05 41 42"));
    EXPECT_THROW(past.readCompactString(TextKind::Title), DecodeError);
}

TEST(WireReader, ListCountIsCheckedBeforeAllocating)
{
    WireReader huge(hex("7F FF FF FF 00 00 00 01"));
    EXPECT_THROW(huge.readList(4, [](WireReader& r) { return r.readInt(); }), DecodeError);

    WireReader negative(hex("FF FF FF FF"));
    EXPECT_TRUE(negative.readList(4, [](WireReader& r) { return r.readInt(); }).isEmpty());

    WireReader two(hex("00 00 00 02 00 00 00 07 00 00 00 0B"));
    EXPECT_EQ(two.readList(4, [](WireReader& r) { return r.readInt(); }), (QList<qint32> { 7, 11 }));
}

namespace {
struct Wager {
    qint32 lineNumber = 0;
    double wagerAmount = 0;
    void write(WireWriter& w) const
    {
        w.writeInt(lineNumber);
        w.writeDouble(wagerAmount);
    }
    qsizetype length() const { return 12; }
};
} // namespace

TEST(FrameWriter, BuildsOneFrameWithSummedLength)
{
    EXPECT_EQ(welcomeFrame(), hex("9C 00 00 00 00 9C"));
    EXPECT_EQ(buildFrame(8, qint32(77)), hex("9C 00 00 00 08 9C 00 00 00 08 00 00 00 4D"));
    // Text counts UTF-8 bytes; money is in hundredths, rounded half away from zero.
    EXPECT_EQ(buildFrame(2, QStringLiteral("é"), Money { 0.125 }, true),
        hex("9C 00 00 00 16 9C 00 00 00 02 00 00 00 02 C3 A9 40 2A 00 00 00 00 00 00 00 00 00 01"));
    const QList<Wager> wagers { { 1, 250 }, { 3, 100 } };
    const QByteArray f = buildFrame(13001, wagers);
    EXPECT_EQ(f.size(), 6 + 4 + 4 + 24);
    EXPECT_EQ(f.mid(1, 4), hex("00 00 00 20"));
}
