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
#include "DevWallets.h"
#include "RoomWire.h"
#include "ScriptedGameServer.h"

#include "wire/WireReader.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QList>
#include <functional>
#include <memory>

namespace felt::test {

// The dev server's private rooms and leagues: the dev account hosts one room with
// a ring table and a sit-and-go and plays in another, hosts a league and is
// invited to one; invite codes, creating, entering, extending and closing rooms,
// their search listing and host-pays setting, and a league's seasons and
// renewal work.
class DevRooms {
public:
    using Send = std::function<void(int connection, const QByteArray& payload)>;
    using AddTable = std::function<DevTable*(const DevTableSetup& setup)>;
    using Wallets = std::function<DevWallets&()>;

    // ipPort: the server's address key, known once it listens.
    DevRooms(int serverId, const DevAccount& account, std::function<QString()> ipPort, Send send, AddTable addTable,
        Wallets wallets);

    // True when the message was the rooms' to answer.
    bool handle(int connection, const ScriptedGameServer::Frame& frame);
    // The rooms' own tables, found by their ids like the lobby's.
    DevTable* table(qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID) const;
    // The ring tables of one room.
    QList<DevTable*> tablesOf(qint32 roomID) const;
    // Every room's ring tables.
    QList<DevTable*> allTables() const;
    // The player logged in on a connection (0: none): a room table's chips are his in the room.
    std::function<qint32(int connection)> playerOf;
    // A member's chips in a room (null when he is no member), which its tables and games are paid from.
    double* chipsOf(qint32 roomID, qint32 playerID);
    // An invitation of another host's arrives for the account, on its connections.
    void inviteNow(const QList<int>& connections);
    // A scripted player joins the room or league the account hosts (the room's
    // first when roomID is 0): its lobbies hear the new count, a league's its
    // grown pot. The nickname joined, empty when nobody could.
    QString joinNow(qint32 roomID = 0, const QString& nickname = {});
    // What a new member adds to a league's pot.
    static constexpr double LEAGUE_POT_PER_MEMBER = 100;
    // How long an invited scripted player takes to join.
    static constexpr int JOIN_DELAY_MS = 1500;
    // The next hand at the first table of each room with a live jackpot is a bad
    // beat that hits it: how many rooms.
    int badBeatNextHand();
    // The most ring tables a room or league holds.
    static constexpr int MAX_RING_TABLES = 4;
    // A jackpot banner's or table label's subscription, the fields after the player id.
    void subscribeJackpots(int connection, WireReader& in) { m_games.subscribe(connection, in); }
    void disconnected(int connection)
    {
        m_games.disconnected(connection);
        m_viewers.remove(connection);
    }
    // The server's scheduled-shutdown record (its view's payload), and whether a
    // game starting then would run into that shutdown.
    std::function<QByteArray()> shutdownView;
    std::function<bool(double startMs)> shutdownConflicts;

private:
    struct Room {
        WireRoom wire;
        qint32 roleID = 1;
        QList<DevTable*> tables;
        QSet<qint32> noMaxBuyIn; // tables made without a maximum buy-in
        bool hasSitnGo = false;
        bool closed = false;
        bool isSearch = true; // the room search lists it
        QList<WireRoom> pastSeasons; // a league's ended seasons, newest first
    };
    Room* room(qint32 roomID);
    void sendList(int c);
    void sendLobby(int c, const Room& r);
    void sendRingList(int c, const Room& r);
    void writeRingRowOf(PayloadBuilder& p, const Room& r, const DevTable& t) const;
    void sendSitnGos(int c, const Room& r);
    // The connection's chips on the room's tables, in whole chips.
    double onTables(int c, const Room& r) const;
    // Every connection whose lobby shows the room: its lists are subscribed.
    QList<int> viewersOf(qint32 roomID) const;
    // Each viewer of the room hears his chips in it and on its tables.
    void pushChipsOf(qint32 roomID);
    // The host's close of a ring table, once its hand is over.
    void closeRingTable(qint32 roomID, DevTable* table);
    bool answer(int c, qint32 id, WireReader& in);
    // The host's settings popups, a league's seasons and renewal, shutting a
    // table down (DevRoomsSettings.cpp).
    bool answerSettings(int c, qint32 id, WireReader& in);
    // 0, or the refusal's dialog code.
    qint32 addRingTable(int c, qint32 roomID, DevTableSetup t);
    // A table of the room, paid from its players' chips there.
    DevTable* openTable(qint32 roomID, const DevTableSetup& t);
    // Agents with their players in the hosted room, and rooms of other hosts to find.
    void seedAgentsAndSearch(int serverId, const DevAccount& account);

    DevAccount m_account;
    std::function<QString()> m_ipPort;
    WireRoom wire(const Room& r) const;
    Send m_send;
    AddTable m_addTable;
    Wallets m_wallets;
    QList<Room> m_rooms;
    QList<QPair<qint32, Room>> m_invites; // invitation id and the room it is for
    QHash<int, QSet<qint32>> m_viewers; // the rooms each connection's lobbies subscribed
    int m_invitationsSent = 0;
    int m_joiners = 0;
    QObject m_later; // what is due later ends with the rooms
    QSet<DevTable*> m_closing; // ring tables to close after their hand
    qint32 m_nextRoomID;
    qint32 m_nextInviteID;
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
