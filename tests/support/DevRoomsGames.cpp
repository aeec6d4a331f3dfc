/*
 * Answers the host's game forms and runs the bad beat jackpots of the rooms. One jackpot list is
 * behind it all: seeding and the add form fill it, feed raises the amounts from the pots, and
 * showdown pays a jackpot out and replaces or ends it. Connections that subscribed to a room hear
 * the new amounts and replacements until they disconnect. Amounts are whole hundredths throughout
 * and become chips only when a share is credited.
 */
#include "DevRoomsGames.h"

#include "DevLottery.h"

#include "bbj/BadbeatJackpot.h"
#include "constants/CardConstants.h"
#include "constants/GameConstants.h"
#include "constants/Move.h"
#include "wire/WireReader.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace felt::test {

namespace {
// Rounds to whole hundredths, so later sums are integer sums and gather no floating point error.
qint64 hundredths(double wire) { return std::llround(wire); }
}

// Each server number gets its own starting ids: server 3 numbers tables from 3200 and jackpots
// from 301.
DevRoomsGames::DevRoomsGames(int serverId, Send send, AddRingTable addRingTable)
    : m_send(std::move(send))
    , m_addRingTable(std::move(addRingTable))
    , m_nextTableID(serverId * 1000 + 200)
    , m_nextJackpotID(serverId * 100 + 1)
{
}

// Adds one live jackpot and one switched off, so the host's list has both states. The live one
// starts at 123456750 hundredths, which is 1,234,567.50.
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
    // Percentages by position: the beaten hand, the winning hand, the rest of the table, the
    // reseed. Here 50 + 30 + 12.5 + 7.5 makes 100.
    live.shares[0] = 50;
    live.shares[1] = 30;
    live.shares[2] = 12.5;
    live.shares[3] = 7.5;
    live.minCardsToWin = QStringLiteral("8s8h8d8c2s");
    live.isRenew = true;
    live.gameTypeIDs = { GameConstants::HOLDEM_NO_LIMIT, GameConstants::FAST_HOLDEM_NO_LIMIT };
    live.amount = 123456750;
    m_jackpots.append(live);
    // Starts as a copy, so the room and creation time carry over, and whatever must differ has to
    // be set below, the id above all.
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
    // The count goes out ahead of the rows, so the matches are collected first. The pointers hold
    // because the list does not change before the send.
    QList<const Jackpot*> mine;
    for (const Jackpot& j : m_jackpots)
        if (j.roomID == roomID)
            mine.append(&j);
    p.i32(roomTypeID).i32(roomID).i32(qint32(mine.size()));
    for (const Jackpot* j : mine)
        writeJackpot(p, *j);
    m_send(c, p.compressedPayload());
}

// The one row layout shared by the list, the subscription, the win and the replacement messages. A
// change in the field order here changes all four.
void DevRoomsGames::writeJackpot(PayloadBuilder& p, const Jackpot& j)
{
    p.i32(j.id).str(j.name).str(j.description).boolean(j.isLive).f64(j.created).i32(j.roomTypeID).i32(j.roomID);
    p.f64(j.shares[0]).f64(j.shares[1]).f64(j.shares[2]).f64(j.shares[3]).str(j.minCardsToWin).boolean(j.isRenew);
    p.i32(qint32(j.gameTypeIDs.size()));
    for (qint32 g : j.gameTypeIDs)
        p.i32(g);
    p.f64(double(j.amount)).str(j.minCardsToWin).str(QString());
}

// Takes the first match in list order when several live jackpots cover the game. The pointer goes
// into m_jackpots and must not be used after something is appended there.
const DevRoomsGames::Jackpot* DevRoomsGames::liveFor(qint32 roomID, qint32 gameTypeID) const
{
    for (const Jackpot& j : m_jackpots)
        if (j.isLive && j.roomID == roomID && j.gameTypeIDs.contains(gameTypeID))
            return &j;
    return nullptr;
}

bool DevRoomsGames::rigBadBeat(qint32 roomID, DevTable& table) const
{
    // The first two scripted seats get the stacked cards, so with fewer than two, or no live
    // jackpot for the game, the table is left alone.
    const QList<int> seats = table.scriptedSeats();
    if (!liveFor(roomID, table.setup().gameTypeID) || seats.size() < 2)
        return false;
    // Four nines lose to a straight flush to the eight.
    using C = CardConstants;
    DevTable::Rig rig;
    rig.holes.insert(seats[0], { C::_9S, C::_9H });
    rig.holes.insert(seats[1], { C::_8H, C::_4H });
    rig.board = { C::_9D, C::_9C, C::_5H, C::_6H, C::_7H };
    table.rigNextHand(rig);
    return true;
}

namespace {

QString cardsText(const QList<int>& cards)
{
    QString out;
    for (int c : cards)
        out += CardConstants::getString(c);
    return out;
}

// The hand's name, with its article, as the won dialog shows it.
QString handName(quint32 rank)
{
    // The order follows the category numbers, and the clamp keeps the index within the nine names.
    static const char* const names[] = { "High Card", "a Pair", "Two Pair", "Three of a Kind", "a Straight", "a Flush",
        "a Full House", "Four of a Kind", "a Straight Flush" };
    return QString::fromLatin1(names[std::clamp(DevTable::category(rank), 0, 8)]);
}

// Only a leading "a " goes: "a Flush" becomes "Flush", while "Two Pair" stays as it is.
QString withoutArticle(const QString& name) { return name.startsWith(QLatin1String("a ")) ? name.mid(2) : name; }

} // namespace

// Finds the winner and the best beaten hand, compares the latter with the jackpot's minimum, then
// announces the hit, pays the shares and replaces the jackpot. Each early return comes before
// anything is sent or changed.
void DevRoomsGames::showdown(qint32 roomID, DevTable& table, const DevTable::Showdown& shown)
{
    const Jackpot* live = liveFor(roomID, table.setup().gameTypeID);
    if (!live || shown.hands.size() < 2)
        return;
    QList<int> min;
    // Two characters make a card, so "8s8h8d8c2s" gives five. Text from the add form can be
    // anything, hence the check below: a count other than five or an unknown card means no hit.
    for (int i = 0; i + 1 < live->minCardsToWin.size(); i += 2)
        min.append(CardConstants::getIndex(live->minCardsToWin.mid(i, 2)));
    if (min.size() != 5 || min.contains(-1))
        return;
    // One winner, and the best hand beaten is at least the jackpot's.
    const DevTable::ShownHand* winner = nullptr;
    const DevTable::ShownHand* loser = nullptr;
    // The comparison is strict, so of equal best hands the first is kept, and the next loop
    // recognises the tie by the equal rank.
    for (const DevTable::ShownHand& h : shown.hands)
        if (!winner || h.rank > winner->rank)
            winner = &h;
    for (const DevTable::ShownHand& h : shown.hands) {
        if (&h == winner)
            continue;
        if (h.rank == winner->rank)
            return; // a split pot beats nobody
        if (!loser || h.rank > loser->rank)
            loser = &h;
    }
    // A beaten hand exactly equal to the minimum qualifies too.
    if (!loser || loser->rank < DevTable::handRank(min))
        return;

    // A copy, because the append further down may move the list and leave live dangling. It also
    // keeps the old amount and the live flag for the announcement and the renewal.
    Jackpot won = *live;
    const auto share = [&](double percent) { return std::llround(double(won.amount) * percent / 100); };
    const QList<int> winning = DevTable::bestFive(shown.board + QList<int> { winner->cards[0], winner->cards[1] });
    const QList<int> losing = DevTable::bestFive(shown.board + QList<int> { loser->cards[0], loser->cards[1] });
    struct Row {
        QString nickname;
        qint32 type;
        qint64 amount;
        const DevTable::ShownHand* hand;
        int connection;
    };
    // The beaten hand gets the first share and the winner the second: of 123456750 hundredths at
    // 50 and 30 percent, 61728375 go to the loser and 37037025 to the winner.
    QList<Row> rows { { winner->nickname, BadbeatJackpot::TYPE_WINNER, share(won.shares[1]), winner, winner->connection },
        { loser->nickname, BadbeatJackpot::TYPE_LOSER, share(won.shares[0]), loser, loser->connection } };
    QList<const DevTable::ShownHand*> others;
    for (const DevTable::ShownHand& s : shown.seated)
        if (s.seat != winner->seat && s.seat != loser->seat)
            others.append(&s);
    // The table's share is split evenly in integer hundredths, dropping any remainder: 15432094
    // among three is 5144031 each. With nobody else seated the loop does not run, so there is no
    // division by zero.
    for (const DevTable::ShownHand* s : std::as_const(others))
        rows.append({ s->nickname, BadbeatJackpot::TYPE_TABLE_SHARE, share(won.shares[2]) / qint64(others.size()), nullptr,
            s->connection });
    const qint64 reseed = share(won.shares[3]);
    // The reseed is listed like a share but belongs to nobody: connection -1 keeps it out of the
    // crediting below.
    rows.append({ QString(), BadbeatJackpot::TYPE_RESEED, reseed, nullptr, -1 });

    PayloadBuilder p(Move::s_bbjWon2);
    const DevTableSetup& t = table.setup();
    p.i32(t.gameTypeID).i32(t.gameTourneyID).i32(t.tableID).i32(won.roomTypeID).i32(roomID);
    p.i32(won.id).i32(DevTable::category(winner->rank)).i32(DevTable::category(loser->rank));
    p.str(cardsText({ winner->cards[0], winner->cards[1] })).str(cardsText({ loser->cards[0], loser->cards[1] }));
    p.str(cardsText(winning)).str(cardsText(losing)).str(handName(winner->rank)).str(handName(loser->rank));
    p.i32(qint32(rows.size()));
    // Rows without a hand write empty texts and a zero, so every row has the same number of fields
    // for the reader.
    for (const Row& r : rows) {
        p.str(r.nickname).i32(r.type).f64(double(r.amount));
        if (r.hand) {
            const QList<int> best = DevTable::bestFive(shown.board + QList<int> { r.hand->cards[0], r.hand->cards[1] });
            p.str(cardsText({ r.hand->cards[0], r.hand->cards[1] })).str(cardsText(best));
            p.str(handName(r.hand->rank)).str(withoutArticle(handName(r.hand->rank))).i32(DevTable::category(r.hand->rank));
        } else {
            p.str(QString()).str(QString()).str(QString()).str(QString()).i32(0);
        }
    }
    writeJackpot(p, won);
    table.toWatchers(p.compressedPayload());
    // Crediting comes after the announcement and is skipped when no credit callback is set.
    // Hundredths become chips here: 61728375 pays 617283.75.
    for (const Row& r : rows)
        if (r.connection >= 0 && credit)
            credit(roomID, r.connection, double(r.amount) / 100);

    // The jackpot is won: renewed with its reseed, or over.
    Jackpot* mine = nullptr;
    // The entry is looked up again by id, and it is there, since won was copied from it and
    // nothing removes entries.
    for (Jackpot& j : m_jackpots)
        if (j.id == won.id)
            mine = &j;
    mine->isLive = false;
    PayloadBuilder swap(Move::s_bbjView_RemoveReplace2);
    // The ended jackpot must be written before the renewal is appended, because the append can
    // invalidate mine. A 1 and the new jackpot follow it in the message, or a 0 when there is
    // none.
    writeJackpot(swap, *mine);
    if (won.isRenew) {
        // The copy was taken while the jackpot was live, so the renewed one is live at once, under
        // a new id and with the reseed as its amount.
        Jackpot next = won;
        next.id = m_nextJackpotID++;
        next.amount = reseed;
        next.created = double(QDateTime::currentMSecsSinceEpoch());
        m_jackpots.append(next);
        swap.i32(1);
        writeJackpot(swap, next);
    } else {
        swap.i32(0);
    }
    const QByteArray replaced = swap.compressedPayload();
    for (auto it = m_subscribers.cbegin(); it != m_subscribers.cend(); ++it)
        if (it.value().contains(roomID))
            m_send(it.key(), replaced);
}

// The room is remembered even if no jackpot matches now, so later changes still reach the
// connection. A repeated subscription adds no second entry, as the rooms are a set. Game type -1
// stands for all games.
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
        // One percent of the pot, but at least one hundredth: a pot of 12345 adds 123, and a pot
        // of 30, which would round to 0, adds 1.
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
        // The leading integer is not needed, but it has to be read to reach the fields behind it.
        // The other cases do the same.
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
        // The setup is filled strictly in wire order, so a field that is not used must still be
        // read in its place.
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
        // The number is used up even when the room refuses the table, so a later table never gets
        // it again.
        t.tableID = m_nextTableID++;
        t.seed = quint32(t.tableID);
        // The third value is a hundred big blinds: a blind of 200 hundredths gives 20000.
        t.bots = { { 2, QStringLiteral("Marta"), t.bigBlind * 100 } };
        // Zero means the table was added, and any other value is the dialog code sent back with
        // the failure.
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
        // The type is read in its own statement, leaving a single read in the call: C++ does not
        // fix the order in which arguments are evaluated.
        sendJackpots(c, type, in.readInt());
        return true;
    }
    case Move::c_privateRooms_updateBBJ: {
        in.readInt();
        const qint32 type = in.readInt();
        const qint32 roomID = in.readInt();
        const qint32 bbjID = in.readInt();
        const bool isLive = in.readBool();
        // Room and id must both match, so a jackpot cannot be switched through another room. The
        // reply repeats the requested state.
        for (Jackpot& j : m_jackpots)
            if (j.id == bbjID && j.roomID == roomID)
                j.isLive = isLive;
        m_send(c, PayloadBuilder(Move::s_privateRooms_updateBBJ_success).i32(type).i32(roomID).boolean(isLive).payload());
        return true;
    }
    case Move::c_privateRooms_addBBJ2: {
        in.readInt();
        Jackpot j;
        // The live flag keeps its default of false, so a new jackpot is neither fed nor hit until
        // the list switches it on.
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
