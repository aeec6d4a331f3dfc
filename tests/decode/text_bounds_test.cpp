// Every text the decoder keeps has a bound from what it is: a shown text past
// it is cut there with an ellipsis, an address or a code is kept whole or not
// at all, and what the message is charged is what it keeps.
#include "DecodeFixture.h"
#include "RingRowWire.h"

#include "constants/Move.h"
#include "controllers/Lobby.h"
#include "controllers/LobbyFactory.h"
#include "controllers/LobbyTournamentFactory.h"
#include "events/responses/HandHistoryResponse.h"
#include "events/responses/MonetizationAndroidTransactionFulfillResponse.h"
#include "events/responses/SignupIsFree_Nickname_Response.h"
#include "models/LobbyRingGameTableModel.h"
#include "models/TournamentIconKeyModel.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

using namespace felt;
using namespace felt::test;

namespace {

const QString ELLIPSIS = QStringLiteral("\u2026");
const QString HAN = QStringLiteral("\u6F22"); // three bytes of UTF-8
const QString EMOJI = QStringLiteral("\U0001F600"); // four bytes, a surrogate pair

class TextBounds : public DecodeTest {
protected:
    void SetUp() override
    {
        DecodeTest::SetUp();
        LobbyFactory::clearAll();
        LobbyFactory::createNewLobby(1, -1);
        LobbyTournamentFactory::setTournamentIconKeys({});
        watch({ "SIGNUP_IS_FREE__NICKNAME", "LOBBY_DIALOG", "HAND_HISTORY", "MONETIZATION_ANDROID_TRANSACTION_FULFILL" });
    }
    void TearDown() override
    {
        LobbyFactory::clearAll();
        LobbyTournamentFactory::setTournamentIconKeys({});
        DecodeTest::TearDown();
    }

public:
    std::optional<QString> lastDialog() const
    {
        for (qsizetype i = seen.size() - 1; i >= 0; --i)
            if (seen[i].event == "LOBBY_DIALOG")
                return std::any_cast<QString>(seen[i].payload);
        return std::nullopt;
    }
    std::shared_ptr<LobbyRingGameTableModel> row() const { return LobbyFactory::getLobby(1, -1)->ring.getTable(5); }
    std::shared_ptr<TournamentIconKeyModel> iconKey() const { return LobbyTournamentFactory::getTournamentIconKeyModel(3); }
};

// An icon key whose texts are the given ones.
PayloadBuilder& writeIconKey(PayloadBuilder& b, qint32 id, const QString& name, const QString& desc, const QString& address,
                        const QString& toolTip, const QString& url)
{
    return b.i32(id).str(name).str(desc).str(address).str(toolTip).str(url).boolean(true);
}
QByteArray iconKeys(const QString& name, const QString& desc, const QString& address, const QString& toolTip,
                    const QString& url)
{
    PayloadBuilder b(Move::s_t_lobby_tournamentIconKeys);
    b.i32(1);
    return writeIconKey(b, 3, name, desc, address, toolTip, url).compressedPayload();
}

// One field of one message: the text put in, and what the record holds of it
// (none: the message made no record, or the field is absent).
struct Field {
    const char* what;
    qsizetype bound; // in UTF-16 code units, as the text is shown
    bool cut; // false: kept whole or not at all
    std::function<QByteArray(const QString&)> payload;
    std::function<std::optional<QString>(const TextBounds&)> read;
};

} // namespace

TEST_F(TextBounds, EachFieldKeepsItsBoundAndCutsPastItWithoutSplittingACharacter)
{
    const QString https = QStringLiteral("https://example.com/");
    const QList<Field> fields = {
        { "a nickname", 64, true, [](const QString& t) { return PayloadBuilder(Move::s_signupIsFree_nickname).boolean(true).str(t).payload(); },
            [](const TextBounds& f) -> std::optional<QString> {
                if (const auto r = f.last<SignupIsFree_Nickname_Response>("SIGNUP_IS_FREE__NICKNAME"))
                    return r->nickname;
                return std::nullopt;
            } },
        { "a lobby table's name", 256, true,
            [](const QString& t) {
                PayloadBuilder b(Move::s_pushRingGameTableAddition);
                return ringRow(b, 5, "10.0.0.2:9000", 1, 6, false, t).compressedPayload();
            },
            [](const TextBounds& f) -> std::optional<QString> {
                if (const auto r = f.row())
                    return r->tableName();
                return std::nullopt;
            } },
        { "an icon's tooltip", 512, true, [](const QString& t) { return iconKeys("Bounty", "", "", t, ""); },
            [](const TextBounds& f) -> std::optional<QString> {
                if (const auto k = f.iconKey())
                    return k->toolTip;
                return std::nullopt;
            } },
        { "a lobby dialog", 4096, true, [](const QString& t) { return PayloadBuilder(Move::s_lobbyDialog).str(t).payload(); },
            [](const TextBounds& f) { return f.lastDialog(); } },
        { "a hand's history", 16384, true,
            [](const QString& t) {
                return PayloadBuilder(Move::s_handHistory).i32(1).i32(-1).i32(4).boolean(true).f64(7).f64(0).f64(6).str(t).compressedPayload();
            },
            [](const TextBounds& f) -> std::optional<QString> {
                if (const auto r = f.last<HandHistoryResponse>("HAND_HISTORY"))
                    return r->handHistoryText;
                return std::nullopt;
            } },
        { "a lobby table's server", 261, false,
            [](const QString& t) {
                PayloadBuilder b(Move::s_pushRingGameTableAddition);
                return ringRow(b, 5, t).compressedPayload();
            },
            [](const TextBounds& f) -> std::optional<QString> {
                if (const auto r = f.row(); r && !r->IP_Port.isEmpty())
                    return r->IP_Port;
                return std::nullopt;
            } },
        { "an icon's picture", 2048, false, [](const QString& t) { return iconKeys("Bounty", "", t, "", ""); },
            [](const TextBounds& f) -> std::optional<QString> {
                if (const auto k = f.iconKey(); k && !k->iconURL.isEmpty())
                    return k->iconURL;
                return std::nullopt;
            } },
        { "an icon's page (optional)", 2048, false, [](const QString& t) { return iconKeys("Bounty", "", "", "", t); },
            [](const TextBounds& f) -> std::optional<QString> {
                if (const auto k = f.iconKey())
                    return k->url;
                return std::nullopt;
            } },
        { "a purchase's payload", 1024, false,
            [](const QString& t) {
                return PayloadBuilder(Move::s_monetization_android_transaction_fulfill).boolean(true).str(t).str("").f64(5).payload();
            },
            [](const TextBounds& f) -> std::optional<QString> {
                if (const auto r = f.last<MonetizationAndroidTransactionFulfillResponse>("MONETIZATION_ANDROID_TRANSACTION_FULFILL");
                    r && !r->developerPayload.isEmpty())
                    return r->developerPayload;
                return std::nullopt;
            } },
    };

    for (const Field& field : fields) {
        const qsizetype b = field.bound;
        struct Text {
            const char* what;
            QString in;
            QString kept; // what a shown field keeps past its bound
        };
        const QList<Text> within = {
            { "at the bound", QString(b, u'a'), {} },
            { "at the bound in three-byte characters", HAN.repeated(b), {} },
            { "at the bound in surrogate pairs", EMOJI.repeated(b / 2), {} },
        };
        // Past the bound the last place is the ellipsis; a pair that would be
        // split goes whole. The long ones are cut before they are decoded,
        // at each offset of a three-byte character.
        const QList<Text> past = {
            { "one past", QString(b + 1, u'a'), QString(b - 1, u'a') + ELLIPSIS },
            { "one past in three-byte characters", HAN.repeated(b + 1), HAN.repeated(b - 1) + ELLIPSIS },
            { "one past in surrogate pairs", EMOJI.repeated(b / 2 + 1), EMOJI.repeated(b / 2 - 1) + ELLIPSIS },
            { "a MiB", HAN.repeated(1 << 18), HAN.repeated(b - 1) + ELLIPSIS },
            { "a MiB, one letter on", u'a' + HAN.repeated(1 << 18), u'a' + HAN.repeated(b - 2) + ELLIPSIS },
            { "a MiB, two letters on", QStringLiteral("ab") + HAN.repeated(1 << 18), QStringLiteral("ab") + HAN.repeated(b - 3) + ELLIPSIS },
        };
        for (const bool isPast : { false, true })
            for (const Text& t : isPast ? past : within) {
                SCOPED_TRACE(std::string(field.what) + ", " + t.what);
                seen.clear();
                LobbyFactory::clearAll();
                LobbyFactory::createNewLobby(1, -1);
                LobbyTournamentFactory::setTournamentIconKeys({});
                worker.processEvent(field.payload(t.in));
                const std::optional<QString> got = field.read(*this);
                if (!isPast) {
                    EXPECT_EQ(got, t.in);
                } else if (field.cut) {
                    ASSERT_TRUE(got);
                    EXPECT_EQ(*got, t.kept);
                    EXPECT_LE(got->size(), b);
                    EXPECT_TRUE(got->isValidUtf16());
                } else {
                    // A different address or code would be worse than none.
                    EXPECT_EQ(got, std::nullopt);
                    // The message is still read: its other fields are there.
                    EXPECT_TRUE(row() || iconKey() || !seen.isEmpty());
                }
            }
    }
}

TEST_F(TextBounds, AMessageIsChargedWhatItsTextsKeepNotWhatTheyWouldWhole)
{
    // Two keys of 3 MiB texts each: kept whole they would take 24 MiB beside the
    // 12 MiB body, past the message's 32 MiB.
    const QString fat(3 << 20, u'x');
    PayloadBuilder b(Move::s_t_lobby_tournamentIconKeys);
    b.i32(2);
    writeIconKey(b, 3, fat, fat, "", "", "");
    writeIconKey(b, 4, fat, fat, "", "", "");
    worker.processEvent(b.compressedPayload());
    ASSERT_EQ(LobbyTournamentFactory::tournamentIconKeys().size(), 2);
    for (const auto& k : LobbyTournamentFactory::tournamentIconKeys()) {
        EXPECT_EQ(k->iconName, QString(255, u'x') + ELLIPSIS);
        EXPECT_EQ(k->iconDesc, QString(4095, u'x') + ELLIPSIS);
    }
}

TEST_F(TextBounds, AFloodOfLongTextsLogsOneLineAndTheNextLineCountsTheRest)
{
    static QStringList lines;
    lines.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext& c, const QString& m) {
        if (QLatin1String(c.category) == QLatin1String("felt.wire.texts"))
            lines << m;
    });
    const qint64 before = WireReader::textsCut();
    const QByteArray longDialog = PayloadBuilder(Move::s_lobbyDialog).str(QString(5000, u'x')).payload();
    for (int i = 0; i < 1000; ++i)
        worker.processEvent(longDialog);
    EXPECT_EQ(WireReader::textsCut() - before, 1000);
    EXPECT_LE(lines.size(), 1);
    // A second on, the next cut is told with the ones left out.
    QThread::msleep(1100);
    lines.clear();
    worker.processEvent(longDialog);
    qInstallMessageHandler(previous);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].contains("message of 5000 bytes is cut to its 4096 characters")) << lines[0].toStdString();
    // The flood's cuts but the one told (and those of earlier tests within the second).
    const auto more = QRegularExpression(QStringLiteral("and (\\d+) more texts")).match(lines[0]);
    ASSERT_TRUE(more.hasMatch()) << lines[0].toStdString();
    EXPECT_GE(more.captured(1).toInt(), 999);
}

// The reader of whole texts is for the test servers: every text the client
// reads says what it is, so none escapes its bound.
TEST(TextBoundsSources, EveryTextTheClientReadsNamesItsKind)
{
    const QString src = QStringLiteral(FELT_SOURCE_DIR);
    const QRegularExpression whole(QStringLiteral(R"(\breadString\(\s*\))"));
    QStringList unbounded;
    int files = 0;
    QDirIterator it(src, { "*.h", "*.cpp" }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.endsWith(QLatin1String("/wire/WireReader.h")))
            continue;
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        ++files;
        if (QString::fromUtf8(f.readAll()).contains(whole))
            unbounded << path.mid(src.size() + 1);
    }
    EXPECT_GT(files, 500);
    EXPECT_TRUE(unbounded.isEmpty()) << unbounded.join(u'\n').toStdString();
}
