#pragma once

// A bare client of a dev game server over a plain loopback socket: it greets,
// logs in with the salted digest, sends frames and reads the replies' payloads.
#include "wire/FrameWriter.h"
#include "wire/WireReader.h"

#include <QCryptographicHash>
#include <QTcpSocket>
#include <QTest>
#include <QtEndian>

#include <memory>
#include <optional>

namespace felt::test {

struct DevSocketClient {
    std::unique_ptr<QTcpSocket> socket = std::make_unique<QTcpSocket>();
    QByteArray buffer;
    qint32 playerId = 0;
    QString salt1, salt2, version;

    static QString sha1(const QString& s)
    {
        return QString::fromLatin1(QCryptographicHash::hash(s.toUtf8(), QCryptographicHash::Sha1).toHex());
    }
    // The next whole frame's payload.
    std::optional<QByteArray> read(int ms = 5000)
    {
        const auto whole = [&] {
            return buffer.size() >= 6 && buffer.size() >= 6 + qFromBigEndian<qint32>(buffer.constData() + 1);
        };
        if (!QTest::qWaitFor([&] { buffer += socket->readAll(); return whole(); }, ms))
            return std::nullopt;
        const qint32 length = qFromBigEndian<qint32>(buffer.constData() + 1);
        QByteArray payload = buffer.mid(6, length);
        buffer.remove(0, 6 + length);
        return payload;
    }
    // The next reply with that id; the others before it are passed over.
    std::optional<QByteArray> readUntil(qint32 id, int ms = 5000)
    {
        while (const auto p = read(ms))
            if (WireReader(*p).readInt() == id)
                return p;
        return std::nullopt;
    }
    template <class... A>
    void send(qint32 id, const A&... fields)
    {
        socket->write(buildFrame(id, fields...));
    }
    // Connects and takes the greeting: the guest id, the salts and the version.
    bool greet(quint16 port)
    {
        socket->connectToHost(QStringLiteral("127.0.0.1"), port);
        if (!socket->waitForConnected(3000))
            return false;
        socket->write(welcomeFrame());
        const auto payload = read();
        if (!payload)
            return false;
        WireReader in(*payload);
        if (in.readInt() != 1)
            return false;
        playerId = in.readInt();
        salt1 = in.readString();
        salt2 = in.readString();
        version = in.readString();
        return in.atEnd();
    }
    // The login digest of this connection's salts.
    QString digest(const QString& user, const QString& password) const
    {
        return sha1(salt1 + user + salt2 + sha1(password));
    }
    // Logs in (the logged-in reply's id and nickname are checked by the caller).
    std::optional<QByteArray> logIn(const QString& user, const QString& password)
    {
        send(1, playerId, digest(user, password), qint32(-1), 1.0, 2.0);
        const auto reply = read();
        if (reply && WireReader(*reply).readInt() == 3)
            playerId = qFromBigEndian<qint32>(reply->constData() + 4);
        return reply;
    }
};

} // namespace felt::test
