// What a dev table answers beside the play: chat, hand histories, and its
// detail for a lobby's long press.
#include "DevTable.h"

#include "constants/CardConstants.h"
#include "constants/Move.h"

#include <QDateTime>

#include <cmath>

namespace felt::test {

namespace {
// The cap that recordHand() trims to, so the figures from stats() cover at most these hands.
constexpr int HISTORY_HANDS = 20;

// Skips negative cards, the -1 of a card that was never dealt, so a hand without cards gives an
// empty string.
QString cardsText(const QList<int>& cards)
{
    QStringList out;
    for (int c : cards)
        if (c >= 0)
            out << CardConstants::getString(c);
    return out.join(QLatin1Char(' '));
}
} // namespace

void DevTable::chat(int connection, const QString& nickname, const QString& text)
{
    // A seated player's line reads as a player's, anyone else's as an observer's.
    const qint32 id = seatOf(connection) >= 0 ? Move::s_playerChatMessage : Move::s_observerChatMessage;
    stream(id, [nickname, text](PayloadBuilder& p, int) { p.str(nickname).str(text); });
}

// Reads the hand's state straight from the seats, so it has to run after m_lastPot is set and
// while inHand, folded, the cards and the board still describe the hand that ended.
void DevTable::recordHand()
{
    HandRecord hand;
    hand.number = m_handNumber;
    hand.started = m_handStarted;
    hand.finished = double(QDateTime::currentMSecsSinceEpoch());
    hand.pot = m_lastPot;
    hand.sawFlop = m_flopPlayers;
    QStringList text { QStringLiteral("Hand #%1 at %2").arg(m_handNumber).arg(m_setup.name) };
    for (int seat = 0; seat < m_seats.size(); ++seat) {
        const Seat& s = m_seats[seat];
        if (!s.inHand)
            continue;
        ++hand.dealt;
        // The two-string arg() fills %2 and %3 in one pass, so a nickname that itself contains
        // "%3" is left as it is. Seats are written from 1, though they are indexed from 0.
        text << QStringLiteral("Seat %1: %2%3").arg(seat + 1).arg(s.nickname,
            s.folded ? QStringLiteral(" (folded)") : QStringLiteral(" shows ") + cardsText({ s.cards[0], s.cards[1] }));
        // Kept for folded hands too, although the text shows no cards for those.
        if (!s.isScripted())
            hand.cards.insert(s.nickname, s.cards);
    }
    if (!m_board.isEmpty())
        text << QStringLiteral("Board: ") + cardsText(m_board);
    text << m_handLog;
    // Emptied here so that the next hand's lines don't follow this hand's.
    m_handLog.clear();
    hand.text = text.join(QLatin1Char('\n'));
    m_history.append(hand);
    while (m_history.size() > HISTORY_HANDS)
        m_history.removeFirst();
}

DevTable::Stats DevTable::stats() const
{
    return statsOf(m_history);
}

// Expects the hands oldest first, as m_history keeps them; no hands leaves every figure at zero.
DevTable::Stats DevTable::statsOf(const QList<HandRecord>& hands)
{
    Stats out;
    if (hands.isEmpty())
        return out;
    qint64 pots = 0;
    int dealt = 0, sawFlop = 0;
    for (const HandRecord& h : hands) {
        pots += h.pot;
        dealt += h.dealt;
        sawFlop += h.sawFlop;
    }
    out.averagePot = pots / qint64(hands.size());
    // Sums over all hands before dividing: 12 dealt in and 5 at the flop give 41.67, rounded to
    // 42.
    out.playersPerFlop = dealt ? int(std::lround(100.0 * sawFlop / dealt)) : 0;
    // The rate counts gaps between starts, not hands: three hands started over 120000 ms have two
    // gaps, so 3600000 * 2 / 120000 = 60 an hour. A single hand has no gap and gives 0.
    const double span = hands.last().started - hands.first().started;
    out.handsPerHour = hands.size() > 1 && span > 0 ? int(std::lround(3600e3 * double(hands.size() - 1) / span)) : 0;
    return out;
}

// The average pot goes out in hundredths here, while longPressPayload() divides its amounts by
// 100.
QList<QByteArray> DevTable::figuresPayloads(qint32 roomTypeID, qint32 roomID) const
{
    const Stats s = stats();
    const auto of = [&](qint32 id) { return std::move(PayloadBuilder(id).i32(roomTypeID).i32(roomID).i32(m_setup.tableID)); };
    return { of(Move::s_pushRingGameTableAvgPot).f64(double(s.averagePot)).payload(),
        of(Move::s_pushRingGameTablePlayersPerFlop).i32(s.playersPerFlop).payload(),
        of(Move::s_pushRingGameTableHandsHour).i32(s.handsPerHour).payload() };
}

void DevTable::sendHandHistory(int connection, double handNumber)
{
    // The hand asked for, or the last one; the neighbours let the screen page.
    int at = int(m_history.size()) - 1;
    // A number that isn't in the history leaves the last hand chosen.
    for (int i = 0; i < m_history.size(); ++i)
        if (m_history[i].number == handNumber)
            at = i;
    PayloadBuilder p = tableMessage(Move::s_handHistory);
    if (at < 0) {
        // With no hand played yet, the reply echoes the number asked for.
        p.boolean(false).f64(handNumber).f64(0).f64(0).str(QString());
    } else {
        // Neighbours come from the list, not from number ± 1, because a pool's table can skip
        // numbers; 0 means there is none. With hands 11, 14 and 15 kept, asking for 14 gives next
        // 15 and previous 11.
        const double next = at + 1 < m_history.size() ? m_history[at + 1].number : 0;
        const double previous = at > 0 ? m_history[at - 1].number : 0;
        p.boolean(true).f64(m_history[at].number).f64(next).f64(previous).str(m_history[at].text);
    }
    m_send(connection, Move::isCompressed(Move::s_handHistory) ? p.compressedPayload() : p.payload());
}

QByteArray DevTable::longPressPayload() const
{
    PayloadBuilder p(Move::s_ringGame_longPress);
    p.i32(m_setup.gameTypeID).i32(m_setup.tableID).money(double(m_setup.bigBlind) * 9 / 100).i32(40).f64(70);
    p.f64(m_pacing.heroSeconds).f64(m_setup.turnSeconds2 > 0 ? m_setup.turnSeconds2 : m_pacing.heroSeconds);
    p.f64(m_setup.rakePercent).money(double(m_setup.rakeCap) / 100).money(0).i32(0);
    // The count goes before the seats, so it has to agree with the taken test in the loop below.
    p.i32(seatedCount());
    for (int seat = 0; seat < m_seats.size(); ++seat)
        if (m_seats[seat].taken)
            p.i32(seat).str(m_seats[seat].nickname).str(QString()).money(double(m_seats[seat].stack) / 100);
    p.boolean(false);
    return p.compressedPayload();
}

} // namespace felt::test
