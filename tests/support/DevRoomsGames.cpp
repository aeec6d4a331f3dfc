#include "DevRoomsGames.h"

#include "DevLottery.h"

#include "constants/GameConstants.h"
#include "constants/Move.h"
#include "wire/WireReader.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace felt::test {

namespace {
qint64 hundredths(double wire) { return std::llround(wire); }
}

DevRoomsGames::DevRoomsGames(int serverId, Send send, AddRingTable addRingTable)
    : m_send(std::move(send))
    , m_addRingTable(std::move(addRingTable))
    , m_nextTableID(serverId * 1000 + 200)
    , m_nextJackpotID(serverId * 100 + 1)
{
}

void DevRoomsGames::seedJackpots(qint32 roomTypeID, qint32 roomID)
{
    const double day = 24 * 3600e3;
    const double now = double(QDateTime::currentMSecsSinceEpoch());
    Jackpot live;
    live.id = m_nextJackpotID++;
    live.name = QStringLiteral("Quads Cracked");
    live.description = QStringLiteral("Lose with four of a kind or better and take the pot's lion share.");
    live.isLive = true;
    live.created = now - 3 * day;
    live.roomTypeID = roomTypeID;
    live.roomID = roomID;
    live.shares[0] = 50;
    live.shares[1] = 30;
    live.shares[2] = 12.5;
    live.shares[3] = 7.5;
    live.minCardsToWin = QStringLiteral("8s8h8d8c2s");
    live.isRenew = true;
    live.gameTypeIDs = { GameConstants::HOLDEM_NO_LIMIT, GameConstants::FAST_HOLDEM_NO_LIMIT };
    live.amount = 123456750;
    m_jackpots.append(live);
    Jackpot off = live;
    off.id = m_nextJackpotID++;
    off.name = QStringLiteral("Aces Full Beaten");
    off.description = QStringLiteral("Aces full of kings or better beaten at showdown.");
    off.isLive = false;
    off.shares[0] = 70;
    off.shares[1] = 20;
    off.shares[2] = 10;
    off.shares[3] = 0;
    off.minCardsToWin = QStringLiteral("AcAdAhKsKd");
    off.isRenew = false;
    off.gameTypeIDs = { GameConstants::OMAHA_POT_LIMIT };
    off.amount = 50000;
    m_jackpots.append(off);
}

void DevRoomsGames::sendJackpots(int c, qint32 roomTypeID, qint32 roomID)
{
    PayloadBuilder p(Move::s_privateRooms_host_getBBJs2);
    QList<const Jackpot*> mine;
    for (const Jackpot& j : m_jackpots)
        if (j.roomID == roomID)
            mine.append(&j);
    p.i32(roomTypeID).i32(roomID).i32(qint32(mine.size()));
    for (const Jackpot* j : mine)
        writeJackpot(p, *j);
    m_send(c, p.compressedPayload());
}

void DevRoomsGames::writeJackpot(PayloadBuilder& p, const Jackpot& j)
{
    p.i32(j.id).str(j.name).str(j.description).boolean(j.isLive).f64(j.created).i32(j.roomTypeID).i32(j.roomID);
    p.f64(j.shares[0]).f64(j.shares[1]).f64(j.shares[2]).f64(j.shares[3]).str(j.minCardsToWin).boolean(j.isRenew);
    p.i32(qint32(j.gameTypeIDs.size()));
    for (qint32 g : j.gameTypeIDs)
        p.i32(g);
    p.f64(double(j.amount)).str(j.minCardsToWin).str(QString());
}

void DevRoomsGames::subscribe(int c, WireReader& in)
{
    const qint32 roomTypeID = in.readInt();
    const qint32 roomID = in.readInt();
    const qint32 gameTypeID = in.readInt();
    m_subscribers[c].insert(roomID);
    for (const Jackpot& j : std::as_const(m_jackpots)) {
        if (!j.isLive || j.roomTypeID != roomTypeID || j.roomID != roomID
            || (gameTypeID != -1 && !j.gameTypeIDs.contains(gameTypeID)))
            continue;
        PayloadBuilder p(Move::s_bbjView_addUpdate2);
        writeJackpot(p, j);
        m_send(c, p.compressedPayload());
    }
}

void DevRoomsGames::feed(qint32 roomID, qint32 gameTypeID, qint64 potHundredths)
{
    for (Jackpot& j : m_jackpots) {
        if (!j.isLive || j.roomID != roomID || !j.gameTypeIDs.contains(gameTypeID) || potHundredths <= 0)
            continue;
        j.amount += std::max<qint64>(1, std::llround(double(potHundredths) * JACKPOT_SHARE));
        const QByteArray update = PayloadBuilder(Move::s_bbjView_amountUpdate).i32(j.id).f64(double(j.amount)).payload();
        for (auto it = m_subscribers.cbegin(); it != m_subscribers.cend(); ++it)
            if (it.value().contains(roomID))
                m_send(it.key(), update);
    }
}

bool DevRoomsGames::handle(int c, qint32 id, WireReader& in)
{
    switch (id) {
    case Move::c_privateRooms_create_ringgame_query: {
        in.readInt();
        const qint32 type = in.readInt();
        const qint32 roomID = in.readInt();
        m_send(c, PayloadBuilder(Move::s_privateRooms_create_ringgame_query).i32(type).i32(roomID).boolean(true).payload());
        return true;
    }
    case Move::c_privateRooms_create_ringgame_4: {
        in.readInt();
        const qint32 type = in.readInt();
        const qint32 roomID = in.readInt();
        DevTableSetup t;
        t.name = in.readString();
        t.gameTypeID = in.readInt();
        t.seats = in.readInt();
        t.smallBlind = hundredths(in.readDouble());
        t.bigBlind = hundredths(in.readDouble());
        in.readDouble(); // ante: the scripted table deals none
        t.rakePercent = std::clamp(in.readDouble(), 0.0, 100.0);
        t.rakeCap = std::max<qint64>(0, hundredths(in.readDouble()));
        t.minBuyIn = hundredths(in.readDouble());
        t.maxBuyIn = std::max<qint64>(0, hundredths(in.readDouble())); // 0: no maximum, the room's to settle
        t.turnSeconds = std::clamp(in.readInt(), 0, 3600);
        t.turnSeconds2 = std::clamp(in.readInt(), 0, 3600);
        t.tableID = m_nextTableID++;
        t.seed = quint32(t.tableID);
        t.bots = { { 2, QStringLiteral("Marta"), t.bigBlind * 100 } };
        if (const qint32 refusal = m_addRingTable(c, roomID, t))
            m_send(c, PayloadBuilder(Move::s_privateRooms_create_ringgame_fail).i32(type).i32(roomID).i32(refusal).payload());
        else
            m_send(c, PayloadBuilder(Move::s_privateRooms_create_ringgame_success).i32(type).i32(roomID).payload());
        return true;
    }
    case Move::c_slot_lotto_create_query: {
        in.readInt();
        const qint32 type = in.readInt();
        const qint32 roomID = in.readInt();
        PayloadBuilder p(Move::s_slot_lotto_create_query);
        p.i32(type).i32(roomID).f64(DevLottery::GOLD_PER_LINE * 100);
        // The tiers the dev lottery's draws pay by.
        const auto& rows = DevLottery::prizeTable();
        p.i32(qint32(rows.size()));
        int rowID = 1;
        for (const DevLottery::PrizeRow& r : rows)
            p.i32(rowID++).boolean(r.is5CardGame).str(r.tier).str(r.handValue).f64(r.payout);
        m_send(c, p.compressedPayload());
        return true;
    }
    case Move::c_privateRooms_host_getBBJs: {
        in.readInt();
        const qint32 type = in.readInt();
        sendJackpots(c, type, in.readInt());
        return true;
    }
    case Move::c_privateRooms_updateBBJ: {
        in.readInt();
        const qint32 type = in.readInt();
        const qint32 roomID = in.readInt();
        const qint32 bbjID = in.readInt();
        const bool isLive = in.readBool();
        for (Jackpot& j : m_jackpots)
            if (j.id == bbjID && j.roomID == roomID)
                j.isLive = isLive;
        m_send(c, PayloadBuilder(Move::s_privateRooms_updateBBJ_success).i32(type).i32(roomID).boolean(isLive).payload());
        return true;
    }
    case Move::c_privateRooms_addBBJ2: {
        in.readInt();
        Jackpot j;
        j.id = m_nextJackpotID++;
        j.roomTypeID = in.readInt();
        j.roomID = in.readInt();
        j.name = in.readString();
        j.description = in.readString();
        j.amount = hundredths(in.readDouble());
        j.isRenew = in.readBool();
        j.minCardsToWin = in.readString();
        for (double& s : j.shares)
            s = in.readDouble();
        j.gameTypeIDs = in.readList(WireReader::INT, [](WireReader& r) { return r.readInt(); });
        j.created = double(QDateTime::currentMSecsSinceEpoch());
        m_jackpots.append(j);
        m_send(c, PayloadBuilder(Move::s_privateRooms_addBBJ_success2).i32(j.roomTypeID).i32(j.roomID).payload());
        return true;
    }
    default:
        return false;
    }
}

} // namespace felt::test
