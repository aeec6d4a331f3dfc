#pragma once

#include "DevRoomsLeagues.h"
#include "DevRoomsMembers.h"
#include "DevRoomsReports.h"
#include "DevRoomsAgents.h"
#include "DevRoomsSearch.h"
#include "DevRoomsTourneys.h"
#include "DevRoomsCashier.h"
#include "DevRoomsEndedCashier.h"
#include "DevRoomsGames.h"
#include "DevTable.h"
#include "RoomWire.h"
#include "ScriptedGameServer.h"

#include "wire/WireReader.h"

#include <QHash>
#include <QList>
#include <functional>
#include <memory>

namespace felt::test {

// The dev server's private rooms and a league: the dev account hosts one room with
// a ring table and a sit-and-go and plays in another; a league invites him; invite
// codes, creating, entering and closing rooms work.
class DevRooms {
public:
    using Send = std::function<void(int connection, const QByteArray& payload)>;
    using AddTable = std::function<DevTable*(const DevTableSetup& setup)>;

    // ipPort: the server's address key, known once it listens.
    DevRooms(int serverId, const DevAccount& account, std::function<QString()> ipPort, Send send, AddTable addTable);

    // True when the message was the rooms' to answer.
    bool handle(int connection, const ScriptedGameServer::Frame& frame);
    // The rooms' own tables, found by their ids like the lobby's.
    DevTable* table(qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID) const;

private:
    struct Room {
        WireRoom wire;
        qint32 roleID = 1;
        int members = 1;
        double chips = 0;
        QList<DevTable*> tables;
        bool hasSitnGo = false;
        bool closed = false;
    };
    Room* room(qint32 roomID);
    void sendList(int c);
    void sendLobby(int c, const Room& r);
    void sendRingList(int c, const Room& r);
    void sendSitnGos(int c, const Room& r);
    bool answer(int c, qint32 id, WireReader& in);
    // Agents with their players in the hosted room, and rooms of other hosts to find.
    void seedAgentsAndSearch(int serverId, const DevAccount& account);

    DevAccount m_account;
    std::function<QString()> m_ipPort;
    WireRoom wire(const Room& r) const;
    Send m_send;
    AddTable m_addTable;
    QList<Room> m_rooms;
    QList<QPair<qint32, Room>> m_invites; // invitation id and the room it is for
    qint32 m_nextRoomID;
    DevRoomsLeagues m_leagues;
    DevRoomsMembers m_members;
    DevRoomsReports m_reports;
    DevRoomsAgents m_agents;
    DevRoomsSearch m_search;
    DevRoomsGames m_games;
    std::unique_ptr<DevRoomsTourneys> m_tourneys;
    std::unique_ptr<DevRoomsCashier> m_cashier;
    std::unique_ptr<DevRoomsEndedCashier> m_endedCashier;
};

} // namespace felt::test
