#pragma once

#include "constants/Move.h"
#include "network/dispatch/MessageDispatcherBase.h"

#include <QList>

namespace felt {

// A list of int32 values on the wire: the count, then each value.
struct WireIntList {
    QList<qint32> values;

    void write(WireWriter& w) const
    {
        w.writeInt(qint32(values.size()));
        for (qint32 v : values)
            w.writeInt(v);
    }
    qsizetype length() const { return WireWriter::INT * (1 + values.size()); }
};

// Bad-beat jackpots: banner subscriptions, and the host's list, live switch and additions.
struct MessageDispatcher_Jackpot : MessageDispatcherBase {
    // -1 in the three table ids subscribes to the whole room.
    static void bbj_addSubscription(Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID,
        qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID)
    {
        playerIDIntHelperFive(nio, Move::c_bbj_addSubscription, playerID, roomTypeID, roomID, gameTypeID,
            gameTourneyID, tableID);
    }
    static void bbj_removeSubscriptions(Nio* nio, qint32 playerID, qint32 a, qint32 b)
    {
        playerIDIntHelperTwo(nio, Move::c_bbj_removeSubscriptions, playerID, a, b);
    }
    static void bbj_makeLiveUnlive(Nio* nio, qint32 playerID, qint32 a, bool isLive)
    {
        playerIDIntHelperTwo(nio, Move::c_bbj_makeLiveUnlive, playerID, a, booleanToInt(isLive));
    }
    static void privateRooms_host_getBBJs(Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID)
    {
        playerIDIntHelperTwo(nio, Move::c_privateRooms_host_getBBJs, playerID, roomTypeID, roomID);
    }
    static void privateRooms_updateBBJ(
        Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID, qint32 bbjID, bool isLive)
    {
        playerIDIntHelperFour(
            nio, Move::c_privateRooms_updateBBJ, playerID, roomTypeID, roomID, bbjID, booleanToInt(isLive));
    }
    // The seed amount is in units and scaled here; the four percentages travel as given.
    static void privateRooms_addBBJ(Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID,
        const QString& bbjName, const QString& description, double seedAmount, bool isRenew,
        const QString& minCardsToWin, double loserPercentage, double winnerPercentage,
        double tableSharePercentage, double reseedPercentage, const QList<qint32>& gameTypeIDs)
    {
        send(nio, Move::c_privateRooms_addBBJ2, playerID, roomTypeID, roomID, bbjName, description,
            Money { seedAmount }, isRenew, minCardsToWin, loserPercentage, winnerPercentage,
            tableSharePercentage, reseedPercentage, WireIntList { gameTypeIDs });
    }
};

} // namespace felt
