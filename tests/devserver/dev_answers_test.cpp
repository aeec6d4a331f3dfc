// Every message the client sends has an answer in the dev server: the client's
// senders are read from its sources (each send operation and the message it
// writes, then every call of an operation outside the encoder), the dev
// server's answers from its own sources. A request that gets no reply by its
// nature is listed here, with why; the dev server takes no other without one.
#include "support/DevGameServer.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

using felt::test::DevGameServer;

namespace {

// The requests that get no reply of their own.
const QSet<QString>& noReply()
{
    static const QSet<QString> ids = {
        // Reports and settings: the server takes them in and says nothing.
        QStringLiteral("c_gps_update"),
        QStringLiteral("c_ringGame_leaveAfterHand"),
        QStringLiteral("c_ringGame_sitinSitOutAfterHand"),
        QStringLiteral("c_waitForBB"),
        QStringLiteral("c_autoPostBlinds"),
        QStringLiteral("c_ringGame_autoTopOff"),
        QStringLiteral("c_ringGame_muckLosingHand"),
        QStringLiteral("c_ringGame_showWinningHand"),
        QStringLiteral("c_fastPoker_sitinSitOut"),
        QStringLiteral("c_fastPoker_leaveAfterGame"),
        QStringLiteral("c_fastPoker_autoTopOff"),
        QStringLiteral("c_fastPoker_muckLosingHand"),
        QStringLiteral("c_fastPoker_showWinningHand"),
        QStringLiteral("c_monetization_android_transaction_cancel"),
        // The server sets the premove boxes of its own accord.
        QStringLiteral("c_premove"),
        // Answered only when there is something to tell: a game left open to
        // reopen, a daily bonus due.
        QStringLiteral("c_reconnectGamesQuery"),
        QStringLiteral("c_dailyBonusQuery"),
    };
    return ids;
}

QString sourceText(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    // Without line comments (a comment may name an operation it does not call).
    static const QRegularExpression comment(QStringLiteral("(?<![:\"])//[^\\n]*"));
    return QString::fromUtf8(f.readAll()).remove(comment);
}

QStringList filesUnder(const QString& dir, const QStringList& patterns)
{
    QStringList out;
    QDirIterator it(dir, patterns, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next();
    return out;
}

// The client's send operations and the messages each writes, also through the
// operations it calls (a form's request that hands its fields to another).
QHash<QString, QSet<QString>> sendOperations()
{
    static const QRegularExpression definition(
        QStringLiteral("(?:static\\s+void\\s+(\\w+)\\s*\\(|void\\s+MessageDispatcher_\\w+::(\\w+)\\s*\\()"));
    static const QRegularExpression message(QStringLiteral("Move::(c_\\w+)"));
    static const QRegularExpression called(QStringLiteral("\\b(\\w+)\\s*\\("));
    QHash<QString, QSet<QString>> ops;
    QHash<QString, QSet<QString>> calls;
    for (const QString& path : filesUnder(QStringLiteral(FELT_SOURCE_DIR "/network/dispatch"), { "*.h", "*.cpp" })) {
        const QString text = sourceText(path);
        QList<QRegularExpressionMatch> defs;
        for (auto it = definition.globalMatch(text); it.hasNext();)
            defs << it.next();
        for (int i = 0; i < defs.size(); ++i) {
            const QString name = defs[i].captured(1).isEmpty() ? defs[i].captured(2) : defs[i].captured(1);
            const qsizetype end = i + 1 < defs.size() ? defs[i + 1].capturedStart() : text.size();
            const QString body = text.mid(defs[i].capturedStart(), end - defs[i].capturedStart());
            QSet<QString>& ids = ops[name];
            for (auto m = message.globalMatch(body); m.hasNext();)
                ids.insert(m.next().captured(1));
            for (auto m = called.globalMatch(body.mid(defs[i].capturedLength())); m.hasNext();)
                calls[name].insert(m.next().captured(1));
        }
    }
    for (bool grew = true; grew;) {
        grew = false;
        for (auto it = calls.constBegin(); it != calls.constEnd(); ++it) {
            QSet<QString>& ids = ops[it.key()];
            const qsizetype before = ids.size();
            for (const QString& callee : it.value())
                if (callee != it.key() && ops.contains(callee))
                    ids.unite(ops.value(callee));
            grew = grew || ids.size() != before;
        }
    }
    return ops;
}

// Every message some part of the client sends: the operations called outside the encoder.
QSet<QString> sentByTheClient()
{
    const QHash<QString, QSet<QString>> ops = sendOperations();
    static const QRegularExpression call(QStringLiteral("MessageDispatcher(?:_\\w+)?::(\\w+)\\s*\\("));
    QSet<QString> sent;
    for (const QString& path : filesUnder(QStringLiteral(FELT_SOURCE_DIR), { "*.h", "*.cpp", "*.qml" })) {
        if (path.contains(QLatin1String("/network/dispatch/")))
            continue;
        const QString text = sourceText(path);
        for (auto it = call.globalMatch(text); it.hasNext();) {
            const QString op = it.next().captured(1);
            EXPECT_TRUE(ops.contains(op)) << "no send operation " << op.toStdString() << " (" << path.toStdString() << ")";
            // The welcome frame is the one frame without a message id.
            EXPECT_TRUE(!ops.value(op).isEmpty() || op == QLatin1String("welcomePackets")) << op.toStdString();
            sent.unite(ops.value(op));
        }
    }
    return sent;
}

QString nameOf(qint32 id)
{
    static const QHash<qint32, QString> names = [] {
        QHash<qint32, QString> n;
#define FELT_CLIENT_MOVE(name, value) n.insert(value, QStringLiteral(#name));
#include "constants/Move.def"
#undef FELT_CLIENT_MOVE
        return n;
    }();
    return names.value(id, QString::number(id));
}

// The requests the dev server's sources take up, less those it takes without a reply.
QSet<QString> answeredByTheDevServer()
{
    static const QRegularExpression message(QStringLiteral("Move::(c_\\w+)"));
    QSet<QString> answered;
    for (const QString& path : filesUnder(QStringLiteral(FELT_SOURCE_DIR "/../tests/support"), { "Dev*.cpp", "Dev*.h" }))
        for (auto it = message.globalMatch(sourceText(path)); it.hasNext();)
            answered.insert(it.next().captured(1));
    for (qint32 id : DevGameServer::takenWithoutReply())
        answered.remove(nameOf(id));
    return answered;
}

QString joined(const QSet<QString>& ids)
{
    QStringList list(ids.cbegin(), ids.cend());
    list.sort();
    return list.join(QStringLiteral(", "));
}

} // namespace

TEST(DevServerAnswers, EveryMessageTheClientSendsHasAnAnswer)
{
    const QSet<QString> sent = sentByTheClient();
    ASSERT_GT(sent.size(), 150) << "the senders were read";
    EXPECT_TRUE(sent.contains(QStringLiteral("c_miniStats")));

    const QSet<QString> answered = answeredByTheDevServer();
    const QSet<QString> unanswered = sent - answered - noReply();
    EXPECT_TRUE(unanswered.isEmpty()) << "sent by the client, not answered: " << joined(unanswered).toStdString();
    // The list holds only what the client sends, and the dev server takes
    // nothing silently that is owed a reply.
    EXPECT_TRUE((noReply() - sent).isEmpty()) << "no longer sent: " << joined(noReply() - sent).toStdString();
    QSet<QString> silent;
    for (qint32 id : DevGameServer::takenWithoutReply())
        silent.insert(nameOf(id));
    EXPECT_TRUE((silent - noReply()).isEmpty()) << "taken without the reply owed: " << joined(silent - noReply()).toStdString();
}
