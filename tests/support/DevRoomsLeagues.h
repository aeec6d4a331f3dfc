#pragma once

#include "LeagueWire.h"
#include "ScriptedGameServer.h"

#include "wire/WireReader.h"

#include <QHash>
#include <QList>
#include <functional>

namespace felt::test {

// The dev leagues' standings, points added by hand (a few weeks of them), pot
// payouts, ranked tournaments with their league points, final results and the
// rooms' jackpot reports. The dev account hosts one league, whose ranked
// sit-and-goes are listed here; adding points and saving the payout change what
// the next query shows.
class DevRoomsLeagues {
public:
    using Send = std::function<void(int connection, const QByteArray& payload)>;

    DevRoomsLeagues(int serverId, qint32 accountPlayerID, QString accountNickname, Send send);

    static qint32 hostedLeagueID(int serverId) { return serverId * 1000 + 4; }

    // True when the message was the leagues' to answer.
    bool handle(int connection, const ScriptedGameServer::Frame& frame);

private:
    struct League {
        QList<WireStanding> members;
        QList<WireAddedPoints> added;
        QString payoutString = QStringLiteral("50, 30, 20");
    };
    League& league(qint32 roomID);
    bool answer(int c, qint32 id, WireReader& in);
    void sendRankedSitnGos(int c, qint32 roomID);
    void rerank(League& l);

    int m_serverId;
    qint32 m_playerID;
    QString m_nickname;
    Send m_send;
    QHash<qint32, League> m_leagues;
};

} // namespace felt::test
