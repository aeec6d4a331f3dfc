#pragma once

#include "DevRoomsMembers.h"
#include "DevTable.h"
#include "ReportWire.h"
#include "ScriptedGameServer.h"

#include "wire/WireReader.h"

#include <functional>

namespace felt::test {

// The dev rooms' reports: a summary, rake, gold payments, sessions and
// tournament results made up over the last three weeks, the member statistics
// and cashier histories of the members' store, and the ended rooms to open
// from the finished list: a room the dev account hosted, a league he played in
// and the last season of the league he hosts. The same room always gets the
// same history.
class DevRoomsReports {
public:
    using Send = std::function<void(int connection, const QByteArray& payload)>;

    DevRoomsReports(int serverId, const DevAccount& account, const DevRoomsMembers& members,
        std::function<QString()> ipPort, Send send);

    // True when the message was the reports' to answer.
    bool handle(int connection, const ScriptedGameServer::Frame& frame);

    // The made-up history of one room (also what the tests compare with).
    static WireSummary summary(qint32 roomID, double now);
    static WireTourneyResults tourneyResults(qint32 roomID, qint32 tournamentID, double now);
    WireRoom endedRoom() const;
    // The season of the hosted league before the running one.
    WireRoom lastSeason() const;
    // An ended room with the dev account's role and the chips he left in it.
    struct Ended {
        WireRoom room;
        qint32 roleID;
        double chips;
    };
    QList<Ended> endedRooms() const;

private:
    bool answer(int c, qint32 id, WireReader& in);
    // A league that ended that many days before the ended room, its pot paid 50, 30, 20.
    WireRoom endedLeague(qint32 n, const char* name, int endedDaysEarlier, double pot) const;

    int m_serverId;
    DevAccount m_account;
    const DevRoomsMembers& m_members;
    std::function<QString()> m_ipPort;
    Send m_send;
};

} // namespace felt::test
