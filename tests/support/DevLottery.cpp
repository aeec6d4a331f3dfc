/*
 * Runs the slot lotto games: it lists them, moves money on and off them, deals the draws and keeps
 * the figures a host can look up. Requests enter through handle(), which reads the message,
 * changes the state and answers through m_send with bytes from the payload builders. Money a
 * player brings leaves the balance() and sits in m_amounts under player and game until cashOut()
 * returns it. A wager is checked, dealt by deal(), settled on that amount and then recorded by
 * report(). Lists of a room are kept current by pushes to the connections in m_watchers.
 */
#include "DevLottery.h"

#include "constants/CardConstants.h"
#include "constants/GameConstants.h"
#include "constants/Move.h"
#include "wire/WireReader.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace felt::test {

namespace {
// Match-card hits: how many of a line's cards are among the match cards.
double matchMultiplier(int hits, bool five)
{
    // Indexed by the number of hits, and clamped so that no count reads past the table. With five
    // cards, 2 hits give the stake back once and 3 hits pay 4 times the stake.
    if (five) {
        static const double m[] = { 0, 0, 1, 4, 40, 1000 };
        return m[std::clamp(hits, 0, 5)];
    }
    static const double m[] = { 0, 1, 5, 100 };
    return m[std::clamp(hits, 0, 3)];
}
QString matchKey(int hits) { return QStringLiteral("SlotLottoMatch%1").arg(hits); }

// The hand of a line by rank groups.
QString handBonusKey(const QList<int>& cards)
{
    // Counts cards by rank, c % 13, so suits, straights and flushes play no part. Cards 5, 18 and
    // 31 all have rank 5: one group of three.
    QHash<int, int> counts;
    for (int c : cards)
        ++counts[c % 13];
    QList<int> groups = counts.values();
    // With the largest group first, two entries tell the hand: 3 and 2 is a full house, 2 and 2 is
    // two pair. value(1) gives 0 when there is only one group.
    std::sort(groups.begin(), groups.end(), std::greater<>());
    if (groups.value(0) >= 4 || (groups.value(0) == 3 && groups.value(1) == 2))
        return QStringLiteral("SlotLottoBonusBig");
    if (groups.value(0) == 3 || (groups.value(0) == 2 && groups.value(1) == 2))
        return QStringLiteral("SlotLottoBonusTwoPair");
    if (groups.value(0) == 2)
        return QStringLiteral("SlotLottoBonusPair");
    return QStringLiteral("SlotLottoBonusNone");
}
// The public games' small bonus: pair 1x, two pair or trips 3x, better 10x.
const QList<QPair<QString, double>>& builtInBonus()
{
    static const QList<QPair<QString, double>> rows = { { QStringLiteral("SlotLottoBonusBig"), 10 },
        { QStringLiteral("SlotLottoBonusTwoPair"), 3 }, { QStringLiteral("SlotLottoBonusPair"), 1 } };
    return rows;
}
// A game's hand-bonus rows, highest first: its tier's, or the built-in ones.
QList<QPair<QString, double>> bonusRows(const DevLottery::Game& g)
{
    // A game without a tier pays the built-in rows. A tier is looked up together with the card
    // count, so TIER3 pays a pair 2.5 times with three cards and has no pair row with five.
    if (g.prizeTier.isEmpty())
        return builtInBonus();
    QList<QPair<QString, double>> rows;
    for (const DevLottery::PrizeRow& r : DevLottery::prizeTable())
        if (r.is5CardGame == g.is5CardGame && r.tier == g.prizeTier)
            rows.append({ r.handValue, r.payout });
    return rows;
}
// A key without a row pays 0. That covers SlotLottoBonusNone and the hands a tier leaves out.
double bonusMultiplier(const DevLottery::Game& g, const QString& key)
{
    for (const auto& [hand, payout] : bonusRows(g))
        if (hand == key)
            return payout;
    return 0;
}
// The bytes as the server sends them: the body compressed where the message is.
QByteArray out(const PayloadBuilder& p, qint32 id)
{
    // The id has to be the one the builder was made with, since it alone decides whether the body
    // is compressed.
    return Move::isCompressed(id) ? p.compressedPayload() : p.payload();
}
} // namespace

// Starts with the default games; hosts add theirs later. The seed fixes the shuffles, so the same
// requests in the same order deal the same cards.
DevLottery::DevLottery(Send send, quint32 seed, Wallets wallets)
    : m_send(std::move(send))
    , m_rng(seed)
    , m_wallets(std::move(wallets))
    , m_games(defaultGames())
{
}

QList<DevLottery::Game> DevLottery::defaultGames()
{
    // The empty tier at the end makes both games pay the built-in bonus.
    return { Game { 501, 1, -1, QStringLiteral("Lucky Five"), 0, 0, true, 1, 100, {} },
             Game { 502, 1, -1, QStringLiteral("Triple Gold"), 0, 1, false, 5, 5, {} } };
}

// Payouts are multiples of the stake. Keep the highest first within a tier, as bonusRows() passes
// the rows on in this order and the long-press detail shows them so.
const QList<DevLottery::PrizeRow>& DevLottery::prizeTable()
{
    static const QList<PrizeRow> rows = {
        { false, QStringLiteral("TIER3"), QStringLiteral("SlotLottoBonusBig"), 250 },
        { false, QStringLiteral("TIER3"), QStringLiteral("SlotLottoBonusTwoPair"), 40 },
        { false, QStringLiteral("TIER3"), QStringLiteral("SlotLottoBonusPair"), 2.5 },
        { false, QStringLiteral("TIER1"), QStringLiteral("SlotLottoBonusBig"), 100 },
        { true, QStringLiteral("TIER3"), QStringLiteral("SlotLottoBonusBig"), 25000 },
        { true, QStringLiteral("TIER3"), QStringLiteral("SlotLottoBonusTwoPair"), 500 },
        { true, QStringLiteral("TIER1"), QStringLiteral("SlotLottoBonusBig"), 5000 },
    };
    return rows;
}

// Null for an unknown id. The pointer leads into m_games, so it must not be used after a game has
// been added or removed.
const DevLottery::Game* DevLottery::game(qint32 tableID) const
{
    for (const Game& g : m_games)
        if (g.tableID == tableID)
            return &g;
    return nullptr;
}

QList<DevLottery::Game> DevLottery::gamesOf(qint32 roomTypeID, qint32 roomID) const
{
    QList<Game> games;
    for (const Game& g : m_games)
        if (g.roomTypeID == roomTypeID && g.roomID == roomID)
            games.append(g);
    return games;
}

// The one place that sets the field order of a game. Lists, the table view, the reconnect, the
// addition and the reporting all use it, so a change here changes all of those messages. An empty
// tier goes out as TIER1, although such a game pays the built-in rows.
void DevLottery::writeGame(PayloadBuilder& p, const Game& g)
{
    p.i32(g.tableID).i32(g.roomTypeID).i32(g.roomID).str(g.tableName).f64(0).boolean(false).i32(g.hostPlayerID)
        .i32(g.currencyID).boolean(g.is5CardGame).money(g.minBet).money(g.maxBet)
        .str(g.prizeTier.isEmpty() ? QStringLiteral("TIER1") : g.prizeTier);
}

QByteArray DevLottery::listPayload(qint32 roomTypeID, qint32 roomID, const QList<Game>& games)
{
    PayloadBuilder p(Move::s_pushGames_SlotLottoGames);
    p.i32(roomTypeID).i32(roomID).i32(qint32(games.size()));
    for (const Game& g : games)
        writeGame(p, g);
    return out(p, Move::s_pushGames_SlotLottoGames);
}

QByteArray DevLottery::viewTablePayload(double amount, const Game& g)
{
    PayloadBuilder p(Move::s_slot_lotto_viewTable);
    p.money(amount);
    writeGame(p, g);
    return out(p, Move::s_slot_lotto_viewTable);
}

// Answers refusals as well as draws: a refusal has its code, hand 0 and no lines. The request
// handler uses 0 for a draw, 1 for an unknown game and 3 for wagers that are missing or out of
// bounds.
QByteArray DevLottery::wagerPayload(const Game& g, qint32 responseTypeID, qint32 handID, double tableAmount,
                                    double wonAmount, const QString& matchCards, const QList<Line>& lines)
{
    PayloadBuilder p(Move::s_slot_lotto_wager_request);
    p.i32(g.roomTypeID).i32(g.roomID).i32(37).i32(-1).i32(g.tableID).money(tableAmount).money(wonAmount);
    p.i32(responseTypeID).i32(handID).i32(0).i32(qint32(lines.size()));
    for (const Line& l : lines) {
        p.i32(l.responseTypeID).i32(l.lineNumber).i32(handID).money(l.wagerAmount).str(l.cards).str(l.matchKey)
            .str(l.bonusKey).money(l.wonMatch).money(l.wonBonus).str(l.handWonMatch).str(QString()).i32(l.lineNumber);
    }
    p.str(matchCards);
    return out(p, Move::s_slot_lotto_wager_request);
}

namespace {
// The same fields as a line of wagerPayload(), less the response type at the front. Keep the two
// in step.
void writeLine(PayloadBuilder& p, const DevLottery::Line& l, qint32 handID)
{
    p.i32(l.lineNumber).i32(handID).money(l.wagerAmount).str(l.cards).str(l.matchKey).str(l.bonusKey)
        .money(l.wonMatch).money(l.wonBonus).str(l.handWonMatch).str(QString()).i32(l.lineNumber);
}
} // namespace

QByteArray DevLottery::reportingPayload(qint32 roomTypeID, qint32 roomID, double goldTotal, const QList<Game>& games)
{
    PayloadBuilder p(Move::s_slot_lotto_reporting);
    p.i32(roomTypeID).i32(roomID).money(goldTotal).i32(qint32(games.size()));
    for (const Game& g : games)
        writeGame(p, g);
    return out(p, Move::s_slot_lotto_reporting);
}

// Three nested lists, players, their hands and the lines of each hand, each with its count written
// before it. The hands repeat the game, player and nickname.
QByteArray DevLottery::gameDetailPayload(qint32 roomTypeID, qint32 roomID, qint32 gameID, const QList<Player>& players)
{
    PayloadBuilder p(Move::s_slot_lotto_reporting_gameDetail);
    p.i32(roomTypeID).i32(roomID).i32(gameID).i32(qint32(players.size()));
    for (const Player& pl : players) {
        p.i32(pl.playerID).str(pl.nickname).money(pl.amount).i32(pl.draws).i32(pl.lines).money(pl.wagered);
        p.i32(qint32(pl.hands.size()));
        for (const Hand& h : pl.hands) {
            p.i32(h.handID).f64(h.startDate).i32(gameID).i32(pl.playerID).str(pl.nickname).str(h.matchCards);
            p.i32(qint32(h.lines.size()));
            for (const Line& l : h.lines)
                writeLine(p, l, h.handID);
        }
    }
    return out(p, Move::s_slot_lotto_reporting_gameDetail);
}

QByteArray DevLottery::populatePayload(const Game& g, double available)
{
    return PayloadBuilder(Move::s_slot_lotto_addCurrencyPopulateDialog)
        .i32(g.roomTypeID).i32(g.roomID).i32(37).i32(-1).i32(g.tableID).money(available).payload();
}

QByteArray DevLottery::addCurrencyPayload(const Game& g, double tableAmount)
{
    return PayloadBuilder(Move::s_slot_lotto_addCurrency)
        .i32(g.roomTypeID).i32(g.roomID).i32(37).i32(-1).i32(g.tableID).money(tableAmount).boolean(true).payload();
}

QByteArray DevLottery::cashoutPayload(const Game& g)
{
    return PayloadBuilder(Move::s_slot_lotto_cashout).i32(g.roomTypeID).i32(g.roomID).i32(g.tableID).payload();
}

QByteArray DevLottery::longPressPayload(const Game& g, bool isHost, const QList<QPair<QString, double>>& handBonus,
                                        const QList<QPair<QString, double>>& match)
{
    PayloadBuilder p(Move::s_slot_lotto_longPress);
    p.i32(g.roomTypeID).i32(g.roomID).boolean(isHost).i32(g.tableID);
    // Both lists have the same row layout, and the ids start again at 1 in each. The built-in
    // bonus thus gives 1 for the big hand, 2 for two pair and 3 for the pair.
    for (const auto* list : { &handBonus, &match }) {
        p.i32(qint32(list->size()));
        int id = 1;
        for (const auto& [key, payout] : *list)
            p.i32(id++).boolean(g.is5CardGame).str(g.prizeTier.isEmpty() ? QStringLiteral("TIER1") : g.prizeTier).str(key).f64(payout);
    }
    return out(p, Move::s_slot_lotto_longPress);
}

QString DevLottery::cardsOf(const QList<int>& cards) const
{
    QString s;
    for (int c : cards)
        s += CardConstants::getString(c);
    return s;
}

// Draws the match cards, then five lines against them. It changes no stored money: the caller
// takes the stakes off and adds d.won. Available shrinks with each staked line and doesn't grow
// with winnings, so a line can't be paid for by an earlier one. With 10 available and wagers of 6,
// 6 and 4, the first leaves 4, the second is refused and the third still fits.
DevLottery::Draw DevLottery::deal(const Game& g, const QList<double>& wagers, double available)
{
    const int n = g.is5CardGame ? 5 : 3;
    QList<int> deck;
    for (int i = 0; i < 52; ++i)
        deck.append(i);
    std::shuffle(deck.begin(), deck.end(), m_rng);
    Draw d;
    // mid() copies the cards, so the shuffles for the lines leave the match cards as they are.
    const QList<int> match = deck.mid(0, n);
    d.matchCards = cardsOf(match);
    for (int line = 1; line <= 5; ++line) {
        const double wager = wagers.value(line - 1);
        Line l;
        l.lineNumber = line;
        l.wagerAmount = wager;
        // The small tolerance lets a wager of all that is left pass when earlier subtractions have
        // left a rounding error.
        if (wager > available + 1e-9) {
            l.responseTypeID = 2; // not enough on the game
            // A refused line is still listed, without cards, so the answer has five lines in any
            // case.
            d.lines.append(l);
            continue;
        }
        // Each line is dealt from a fresh shuffle so lines may share the match cards.
        std::shuffle(deck.begin(), deck.end(), m_rng);
        const QList<int> cards = deck.mid(0, n);
        l.cards = cardsOf(cards);
        int hits = 0;
        for (int c : cards)
            if (match.contains(c)) {
                ++hits;
                l.handWonMatch += CardConstants::getString(c);
            }
        // A line without a wager is dealt too, and valued at the minimum bet to show what it would
        // have won. Code 3 marks it, and its winnings stay out of d.won.
        const double stake = wager > 0 ? wager : g.minBet;
        l.matchKey = matchKey(hits);
        l.wonMatch = stake * matchMultiplier(hits, g.is5CardGame);
        l.bonusKey = handBonusKey(cards);
        // Match and bonus are paid side by side. At a stake of 10 with five cards and the built-in
        // rows, 3 hits on a two-pair line win 40 + 30 = 70.
        l.wonBonus = stake * bonusMultiplier(g, l.bonusKey);
        l.responseTypeID = wager > 0 ? 0 : 3;
        if (wager > 0) {
            available -= wager;
            d.won += l.wonMatch + l.wonBonus;
        }
        d.lines.append(l);
    }
    return d;
}

// Adds a settled draw to the figures of the game. The amount is what the player has on the game
// after the draw, so this runs once the stakes and winnings are booked.
void DevLottery::report(const Game& g, qint32 playerID, double amount, qint32 handID, const Draw& d)
{
    QList<Player>& players = m_players[g.tableID];
    auto it = std::find_if(players.begin(), players.end(), [&](const Player& p) { return p.playerID == playerID; });
    if (it == players.end()) {
        Player p;
        p.playerID = playerID;
        p.nickname = m_nicknames.value(playerID, QStringLiteral("Player %1").arg(playerID));
        players.append(p);
        // Appending may move the list's storage, so the iterator is taken anew.
        it = players.end() - 1;
    }
    Hand h;
    h.handID = handID;
    h.startDate = double(QDateTime::currentMSecsSinceEpoch());
    h.matchCards = d.matchCards;
    for (const Line& l : d.lines) {
        // Only lines that were staked and covered count. Refused and unstaked ones earn the room
        // no gold and don't appear in the hand.
        if (l.responseTypeID != 0)
            continue;
        h.lines.append(l);
        ++it->lines;
        it->wagered += l.wagerAmount;
        m_roomGold[{ g.roomTypeID, g.roomID }] += GOLD_PER_LINE;
    }
    ++it->draws;
    it->amount = amount;
    // Newest hand first, which is also the order gameDetailPayload() sends.
    it->hands.prepend(h);
}

// take() removes the amount as it reads it, so a second cash-out finds 0 and pays nothing.
void DevLottery::cashOut(qint32 playerID, const Game& g)
{
    const double amount = m_amounts.take({ playerID, g.tableID });
    if (double* b = amount > 0 ? balance(playerID, g) : nullptr)
        *b += amount;
}

// Points at the live balance the game is played from, so callers change it in place. Player 0,
// meaning no account, has none, nor does a room's game while roomChips isn't set. Callers have to
// test for null.
double* DevLottery::balance(qint32 playerID, const Game& g) const
{
    if (playerID == 0)
        return nullptr;
    // A room's game is played with the player's chips in that room.
    if (g.roomTypeID != GameConstants::ROOM_TYPE____PUBLIC_LOBBY)
        return roomChips ? roomChips(g.roomID, playerID) : nullptr;
    return &m_wallets().of(playerID).of(g.currencyID);
}

QByteArray DevLottery::reconnectPayload(const Game& g)
{
    PayloadBuilder p(Move::s_slot_lotto_reconnectTable);
    writeGame(p, g);
    return out(p, Move::s_slot_lotto_reconnectTable);
}

// Sends one message for each game the player still has money on; an amount of 0 counts as having
// left.
void DevLottery::reconnect(int c, qint32 playerID)
{
    for (const Game& g : std::as_const(m_games))
        if (playerID != 0 && m_amounts.value({ playerID, g.tableID }) > 0)
            m_send(c, reconnectPayload(g));
}

void DevLottery::cashOutAll(qint32 playerID)
{
    for (const Game& g : std::as_const(m_games))
        cashOut(playerID, g);
}

// Only the game's own host can remove it, and a game with host 0 can't be removed by anyone. The
// gold in m_roomGold is kept by room, so the room's total stays after the game has gone.
void DevLottery::hostDelete(int c, qint32 playerID, qint32 tableID)
{
    const Game* g = game(tableID);
    if (!g || g->hostPlayerID == 0 || g->hostPlayerID != playerID)
        return;
    // A copy, because g points into m_games and the entry is removed below, while its room is
    // still needed for the message.
    const Game gone = *g;
    // Whoever still had money on it gets it back.
    const auto keys = m_amounts.keys();
    for (const auto& key : keys)
        if (key.second == tableID)
            cashOut(key.first, gone);
    m_games.removeIf([tableID](const Game& x) { return x.tableID == tableID; });
    const QByteArray removal =
        PayloadBuilder(Move::s_pushSlotLotto_Remove).i32(gone.roomTypeID).i32(gone.roomID).i32(tableID).payload();
    // The host needs the removal even when not watching this room's list, but not twice. So it is
    // sent directly only if the loop didn't reach connection c.
    bool told = false;
    for (auto it = m_watchers.cbegin(); it != m_watchers.cend(); ++it)
        if (it.value() == qMakePair(gone.roomTypeID, gone.roomID)) {
            m_send(it.key(), removal);
            told = told || it.key() == c;
        }
    if (!told)
        m_send(c, removal);
}

// Returns true for every message that belongs to these games, even when it is dropped without an
// answer, and false for other ids. Fields are read in the order they were written, so the reads
// whose result is unused have to stay.
bool DevLottery::handle(int c, qint32 playerID, qint32 id, WireReader& in)
{
    switch (id) {
    case Move::c_updateViewSubscription_SlotLottoGames: {
        in.readInt();
        const qint32 roomTypeID = in.readInt();
        const qint32 roomID = in.readInt();
        // Remembered so that games created or deleted later are pushed to this connection.
        m_watchers.insert(c, { roomTypeID, roomID });
        m_send(c, listPayload(roomTypeID, roomID, gamesOf(roomTypeID, roomID)));
        return true;
    }
    case Move::c_slot_lotto_create: {
        // A host's new game joins the lists of its room.
        in.readInt();
        Game g;
        g.roomTypeID = in.readInt();
        g.roomID = in.readInt();
        g.tableName = in.readString();
        g.is5CardGame = in.readBool();
        // The bets arrive here in hundredths: 250 is a bet of 2.50.
        g.minBet = in.readDouble() / 100;
        g.maxBet = in.readDouble() / 100;
        g.prizeTier = in.readString();
        g.tableID = m_nextGameID++;
        g.hostPlayerID = playerID;
        m_games.append(g);
        // The reply with the new id goes out before the addition to the lists.
        m_send(c, PayloadBuilder(Move::s_slot_lotto_create).i32(g.roomTypeID).i32(g.roomID).i32(g.tableID).boolean(true).payload());
        // The room's lists (the host's among them) hear of the new game.
        PayloadBuilder added(Move::s_pushSlotLotto_Addition);
        added.i32(g.roomTypeID).i32(g.roomID);
        writeGame(added, g);
        const QByteArray payload = out(added, Move::s_pushSlotLotto_Addition);
        // Cleared once the loop has reached the host's connection, so the host gets the addition
        // exactly once, watching or not.
        bool toHost = true;
        for (auto it = m_watchers.cbegin(); it != m_watchers.cend(); ++it)
            if (it.value() == qMakePair(g.roomTypeID, g.roomID)) {
                m_send(it.key(), payload);
                toHost = toHost && it.key() != c;
            }
        if (toHost)
            m_send(c, payload);
        return true;
    }
    case Move::c_slot_lotto_viewTable: {
        in.readInt();
        in.readInt();
        in.readInt();
        // value() gives 0 for a player with nothing on the game and makes no entry.
        if (const Game* g = game(in.readInt()))
            m_send(c, viewTablePayload(m_amounts.value({ playerID, g->tableID }), *g));
        return true;
    }
    case Move::c_slot_lotto_addCurrencyPopulateDialog: {
        in.readInt();
        in.readInt();
        in.readInt();
        // Without a balance to draw from, the dialog is offered 0.
        if (const Game* g = game(in.readInt()))
            m_send(c, populatePayload(*g, balance(playerID, *g) ? *balance(playerID, *g) : 0));
        return true;
    }
    case Move::c_slot_lotto_addCurrency: {
        in.readInt();
        in.readInt();
        in.readInt();
        const Game* g = game(in.readInt());
        const double amount = in.readMoney();
        if (!g || playerID == 0)
            return true;
        double& onGame = m_amounts[{ playerID, g->tableID }];
        double* from = balance(playerID, *g);
        // Both sides move together or not at all. The answer follows either way and carries the
        // amount now on the game, so after a refusal the client sees it unchanged.
        if (from && amount > 0 && fitsIn(amount, *from)) {
            *from -= amount;
            onGame += amount;
        }
        m_send(c, addCurrencyPayload(*g, onGame));
        return true;
    }
    case Move::c_slot_lotto_wager_request: {
        in.readInt();
        // Holds the ids as asked, so that the refusal for an unknown game can name them.
        Game asked;
        asked.roomTypeID = in.readInt();
        asked.roomID = in.readInt();
        asked.tableID = in.readInt();
        const Game* g = game(asked.tableID);
        const qint32 count = in.readInt();
        QList<double> wagers(5, 0);
        // At most 16 entries are read, whatever the count says. Line numbers outside 1 to 5 are
        // dropped, a repeated line keeps its last amount, and lines not named stay at 0.
        for (qint32 i = 0; i < count && i < 16; ++i) {
            const qint32 line = in.readInt();
            const double amount = in.readMoney();
            if (line >= 1 && line <= 5)
                wagers[line - 1] = amount;
        }
        if (!g) {
            m_send(c, wagerPayload(asked, 1, 0, 0, 0, QString(), {})); // no game found
            return true;
        }
        if (playerID == 0)
            return true;
        // The reference stays good to the end of the case, as neither deal() nor report() touches
        // m_amounts.
        double& onGame = m_amounts[{ playerID, g->tableID }];
        bool valid = false;
        for (double w : wagers) {
            // One wager out of bounds refuses the whole request before anything is dealt or taken.
            // Zero passes, as it means the line isn't played.
            if (w != 0 && (w < g->minBet || w > g->maxBet)) {
                m_send(c, wagerPayload(*g, 3, 0, onGame, 0, QString(), {}));
                return true;
            }
            valid = valid || w > 0;
        }
        // All five lines are at zero, so there is nothing to draw for.
        if (!valid) {
            m_send(c, wagerPayload(*g, 3, 0, onGame, 0, QString(), {}));
            return true;
        }
        const Draw d = deal(*g, wagers, onGame);
        // Takes off the stakes of the covered lines, then adds the winnings. With 50 on the game,
        // two lines at 10 and 30 won, 50 - 20 + 30 leaves 60.
        for (const Line& l : d.lines)
            if (l.responseTypeID == 0)
                onGame -= l.wagerAmount;
        onGame += d.won;
        // Recorded before m_nextHand goes up in the next statement, so the report and the reply
        // carry the same hand number.
        report(*g, playerID, onGame, m_nextHand, d);
        m_send(c, wagerPayload(*g, 0, m_nextHand++, onGame, d.won, d.matchCards, d.lines));
        return true;
    }
    case Move::c_slot_lotto_reporting: {
        in.readInt();
        const qint32 roomTypeID = in.readInt();
        const qint32 roomID = in.readInt();
        // The gold is that of the whole room, over all its games, and 0 before the first staked
        // line.
        m_send(c, reportingPayload(roomTypeID, roomID, m_roomGold.value({ roomTypeID, roomID }), gamesOf(roomTypeID, roomID)));
        return true;
    }
    case Move::c_slot_lotto_reporting_gameDetail: {
        in.readInt();
        const qint32 roomTypeID = in.readInt();
        const qint32 roomID = in.readInt();
        const qint32 gameID = in.readInt();
        const Game* g = game(gameID);
        // Only a game of the room asked about has players to show.
        const bool ofRoom = g && g->roomTypeID == roomTypeID && g->roomID == roomID;
        m_send(c, gameDetailPayload(roomTypeID, roomID, gameID, ofRoom ? m_players.value(gameID) : QList<Player>()));
        return true;
    }
    case Move::c_slot_lotto_cashout: {
        in.readInt();
        in.readInt();
        in.readInt();
        if (const Game* g = game(in.readInt())) {
            const Game left = *g;
            cashOut(playerID, left);
            m_send(c, cashoutPayload(left));
        }
        return true;
    }
    case Move::c_slot_lotto_host_delete: {
        // No reply of its own: the room's lists lose the game.
        in.readInt();
        in.readInt();
        in.readInt();
        hostDelete(c, playerID, in.readInt());
        return true;
    }
    case Move::c_slot_lotto_longPress: {
        in.readInt();
        in.readInt();
        in.readInt();
        if (const Game* g = game(in.readInt())) {
            const int n = g->is5CardGame ? 5 : 3;
            QList<QPair<QString, double>> match;
            // Runs from the best match down and leaves out what pays nothing: five cards list
            // 1000, 40, 4 and 1 for 5 to 2 hits, three cards 100, 5 and 1 for 3 to 1.
            for (int hits = n; hits >= 0; --hits)
                if (matchMultiplier(hits, g->is5CardGame) > 0)
                    match.append({ matchKey(hits), matchMultiplier(hits, g->is5CardGame) });
            // The first test keeps player 0 from counting as the host of a game that has none.
            const bool isHost = g->hostPlayerID != 0 && g->hostPlayerID == playerID;
            m_send(c, longPressPayload(*g, isHost, bonusRows(*g), match));
        }
        return true;
    }
    default:
        return false;
    }
}

} // namespace felt::test
