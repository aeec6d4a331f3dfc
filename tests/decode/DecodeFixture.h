#pragma once

#include "events/EventListener.h"
#include "events/LobbyEventDispatcher.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "network/Worker.h"
#include "support/Bytes.h"
#include "support/ScriptedGameServer.h"

#include <gtest/gtest.h>

#include <QLoggingCategory>
#include <QtEndian>

#include <bit>
#include <functional>
#include <utility>

namespace felt::test {

// Wire primitives written by the test itself, independent of the encoder.
inline QByteArray I(qint32 v)
{
    QByteArray b(4, '\0');
    qToBigEndian(v, b.data());
    return b;
}
inline QByteArray D(double v)
{
    QByteArray b(8, '\0');
    qToBigEndian(std::bit_cast<quint64>(v), b.data());
    return b;
}
inline QByteArray S(const QString& s)
{
    const QByteArray u = s.toUtf8();
    return I(qint32(u.size())) + u;
}
// A client frame: HEADER, length, HEADER, id, fields.
inline QByteArray clientFrame(qint32 id, const QByteArray& fields)
{
    return QByteArray(1, char(0x9C)) + I(qint32(4 + fields.size())) + QByteArray(1, char(0x9C)) + I(id) + fields;
}

// Captures the frames the encoder builds.
class CapturedFrames {
public:
    CapturedFrames()
    {
        MessageDispatcher::setTap([this](Nio*, const QByteArray& f) { frames.append(f); });
    }
    ~CapturedFrames() { MessageDispatcher::setTap({}); }
    QList<QByteArray> frames;
};

// One encoder case: the send, the id and fields it must write, and the length the protocol gives.
struct SendCase {
    const char* name;
    std::function<void()> send;
    qint32 id;
    QByteArray fields;
    qint32 length;
};

inline void checkSendCases(const QList<SendCase>& cases)
{
    for (const SendCase& c : cases) {
        CapturedFrames cap;
        c.send();
        ASSERT_EQ(cap.frames.size(), 1) << c.name;
        EXPECT_EQ(toHex(cap.frames[0]), toHex(clientFrame(c.id, c.fields))) << c.name;
        EXPECT_EQ(qFromBigEndian<qint32>(cap.frames[0].constData() + 1), c.length) << c.name;
    }
}

// A decoder on a connection that never connects; every broadcast and every
// per-table event it raises is recorded in order.
class DecodeTest : public ::testing::Test {
public:
    struct Seen {
        QString event;
        EventPayload payload;
    };

protected:
    void SetUp() override
    {
        LobbyEventDispatcher::addListener(&listener);
        anyTable = LobbyEventDispatcher::addGameSpecificListener(&listener, -1, -1, -1);
    }
    void TearDown() override
    {
        LobbyEventDispatcher::removeGameSpecificListener(anyTable);
        LobbyEventDispatcher::removeListener(&listener);
    }

    void watch(const QStringList& events)
    {
        for (const QString& e : events)
            if (!listener.hasHandler(e))
                listener.bind(e, [this, e](const EventPayload& p) { seen.append({ e, p }); });
    }
public:
    template <class T>
    std::shared_ptr<T> last(const QString& event) const
    {
        for (qsizetype i = seen.size() - 1; i >= 0; --i)
            if (seen[i].event == event)
                if (const auto* r = std::any_cast<std::shared_ptr<T>>(&seen[i].payload))
                    return *r;
        return {};
    }
    QStringList eventNames() const
    {
        QStringList names;
        for (const Seen& s : seen)
            names.append(s.event);
        return names;
    }

protected:

    ServerConnection connection { QStringLiteral("127.0.0.1:1"), QStringLiteral("test"), 4, QStringLiteral("1.0") };
    Worker& worker = connection.worker();
    EventListener listener;
    std::shared_ptr<GameSpecificListener> anyTable;
    QList<Seen> seen;
};

// A decoder test that also keeps the worker's debug lines, where a dropped
// message is told.
class LoggedDecodeTest : public DecodeTest {
protected:
    void SetUp() override
    {
        DecodeTest::SetUp();
        QLoggingCategory::setFilterRules(QStringLiteral("felt.network.worker.debug=true"));
        log().clear();
        previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) { log() << m; });
    }
    void TearDown() override
    {
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
        DecodeTest::TearDown();
    }
    static QStringList& log()
    {
        static QStringList lines;
        return lines;
    }
    QtMessageHandler previous = nullptr;
};

} // namespace felt::test
