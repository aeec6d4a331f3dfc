#pragma once

#include "DevTable.h"
#include "ScriptedGameServer.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <functional>

namespace felt {
class WireReader;
}

namespace felt::test {

// What the dev rooms answer the host's game forms: the ring game form's query
// and create (the new table joins the room's lobby), the lottery form's payout
// tables and create, and a jackpot list per room that the jackpot form adds to
// and the list switches live.
class DevRoomsGames {
public:
    using Send = std::function<void(int connection, const QByteArray& payload)>;
    // Seats a new ring table in the room and sends the room's list anew: 0, or
    // the dialog code of the refusal when the room takes no table. A maximum
    // buy-in of 0 is none.
    using AddRingTable = std::function<qint32(int connection, qint32 roomID, const DevTableSetup& setup)>;

    DevRoomsGames(int serverId, Send send, AddRingTable addRingTable);

    // Seeds the made-up jackpots of a room the dev account hosts.
    void seedJackpots(qint32 roomTypeID, qint32 roomID);
    // True when the message (its id already read) was the forms' to answer.
    bool handle(int connection, qint32 id, WireReader& in);
    // A jackpot subscription (the fields after the player id): the room's live
    // jackpots that cover the table's game (all of them for a lobby's banner)
    // go to the connection, and their amounts from then on.
    void subscribe(int connection, WireReader& in);
    // A hand ended at a table of the room: a share of its pot feeds the live
    // jackpots that cover its game, and their subscribers hear the new amounts.
    void feed(qint32 roomID, qint32 gameTypeID, qint64 potHundredths);
    // A showdown at a table of the room: a hand that qualifies for a live jackpot
    // covering the game and loses hits it. The table's watchers hear the hit, its
    // people are paid their shares, and the jackpot is renewed (or ends).
    void showdown(qint32 roomID, DevTable& table, const DevTable::Showdown& shown);
    // Stacks the table's next hand for a bad beat that hits the room's live jackpot; false without one.
    bool rigBadBeat(qint32 roomID, DevTable& table) const;
    // A share paid to a person at the table: whole chips, into his chips in the room.
    std::function<void(qint32 roomID, int connection, double amount)> credit;
    // The table's hands that are stacked for a bad beat, by number.
    static constexpr int BAD_BEAT_EVERY_HANDS = 40;
    void disconnected(int connection) { m_subscribers.remove(connection); }
    // The share of a pot that feeds a jackpot.
    static constexpr double JACKPOT_SHARE = 0.01;

private:
    struct Jackpot {
        qint32 id = 0;
        QString name, description;
        bool isLive = false;
        double created = 0;
        qint32 roomTypeID = 2, roomID = -1;
        double shares[4] = { 70, 20, 10, 0 };
        QString minCardsToWin;
        bool isRenew = false;
        QList<qint32> gameTypeIDs;
        qint64 amount = 0; // hundredths
    };
    void sendJackpots(int c, qint32 roomTypeID, qint32 roomID);
    const Jackpot* liveFor(qint32 roomID, qint32 gameTypeID) const;
    static void writeJackpot(PayloadBuilder& p, const Jackpot& j);

    Send m_send;
    AddRingTable m_addRingTable;
    QList<Jackpot> m_jackpots;
    QHash<int, QSet<qint32>> m_subscribers; // the rooms each connection's banners and labels watch
    qint32 m_nextTableID;
    qint32 m_nextJackpotID;
};

} // namespace felt::test
