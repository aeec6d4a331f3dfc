/*
 * Answers the league messages with made-up standings, point histories, results and payouts. A
 * league is built the first time a message asks for its room and is kept, so added points and a
 * changed payout show in later answers. The members are stored in order of points with their ranks
 * set, and whatever changes points has to call rerank, since the results take the place from the
 * position in the list.
 */
#include "DevRoomsLeagues.h"

#include "RoomWire.h"

#include "constants/GameConstants.h"

#include <QDateTime>

#include <algorithm>

namespace felt::test {

namespace {
using G = GameConstants;
const double DAY = 24 * 3600e3;
double now() { return double(QDateTime::currentMSecsSinceEpoch()); }

const char* const NAMES[] = { "Marta", "Jonas", "Priya", "Kenji", "Aylin", "Tomasz", "Nadia", "Rafael", "Ines",
    "Oskar", "Lucia", "Dmitri" };
const char* const NOTES[] = { "Bounty week bonus", "Hosted the Friday game", "Late registration fix",
    "Penalty: slow play", "Season opener bonus", "" };
} // namespace

DevRoomsLeagues::DevRoomsLeagues(int serverId, qint32 accountPlayerID, QString accountNickname, Send send)
    : m_serverId(serverId)
    , m_playerID(accountPlayerID)
    , m_nickname(std::move(accountNickname))
    , m_send(std::move(send))
{
}

// Finds the league or builds it. The reference points into the hash and may go stale once another
// league is inserted, so callers use it within one message and do not keep it.
DevRoomsLeagues::League& DevRoomsLeagues::league(qint32 roomID)
{
    auto it = m_leagues.find(roomID);
    if (it != m_leagues.end())
        return *it;
    // A few weeks of made-up play, the same for a league every time.
    League l;
    const int n = int(std::size(NAMES));
    for (int i = 0; i < n; ++i) {
        WireStanding s;
        s.playerID = 2000 + i;
        s.nickname = QString::fromLatin1(NAMES[i]);
        // Falls by 113 a member, shifted a little by the room: room 10 adds 15, so the first has
        // 1495. The last loses another 1500 and ends at -1248, which puts a negative total on the
        // board.
        s.points = 1480 - i * 113 + (roomID % 7) * 5 - (i == n - 1 ? 1500 : 0);
        // The sixth member has no chips, while the others stay above zero, down to 15047.75 for
        // the last.
        s.chips = i == 5 ? 0 : 254300.5 - i * 21750.25;
        l.members.append(s);
    }
    WireStanding me;
    me.playerID = m_playerID;
    me.nickname = m_nickname;
    // Puts the account ninth in a fresh league whatever the room: the eighth member has at least
    // 689 points and the ninth at most 606.
    me.points = 640;
    me.chips = 1234.5;
    l.members.append(me);
    const double today = now();
    for (int week = 0; week < 4; ++week)
        for (int i = 0; i < 4; ++i) {
            // Each week starts three members further on, so neighbouring weeks share one. The last
            // step, 3 * 3 + 3 = 12, lands on the account, the thirteenth member.
            const WireStanding& m = l.members[(week * 3 + i) % l.members.size()];
            WireAddedPoints a;
            a.playerID = m.playerID;
            a.nickname = m.nickname;
            // Three awards of 50, 75 and 100 and one deduction a week. The rows are history only;
            // the totals above were set without them.
            a.points = (i == 3) ? -25 : 50 + 25 * i;
            a.dateAdded = today - (week * 7 + i + 1) * DAY;
            a.note = QString::fromLatin1(NOTES[(week + i) % std::size(NOTES)]);
            l.added.append(a);
        }
    // Every member has some history, the dev account too.
    for (const WireStanding& m : std::as_const(l.members)) {
        WireAddedPoints a;
        a.playerID = m.playerID;
        a.nickname = m.nickname;
        a.points = 10;
        // Older than any row above, which reach back 25 days at most, so joining comes last in a
        // list sorted newest first.
        a.dateAdded = today - 30 * DAY;
        a.note = QStringLiteral("Joined the season");
        l.added.append(a);
    }
    // Has to come before the insert, which stores a copy of l.
    rerank(l);
    return *m_leagues.insert(roomID, l);
}

// Equal points keep their previous order and still get different ranks, as the rank is simply the
// position.
void DevRoomsLeagues::rerank(League& l)
{
    std::stable_sort(l.members.begin(), l.members.end(),
        [](const WireStanding& a, const WireStanding& b) { return a.points > b.points; });
    for (int i = 0; i < l.members.size(); ++i)
        l.members[i].rank = i + 1;
}

bool DevRoomsLeagues::handle(int c, const ScriptedGameServer::Frame& f)
{
    if (f.welcome)
        return false;
    // A message too short for its fields is reported as not handled. The cases that change a
    // league read all their fields first, so a failed read leaves it as it was.
    try {
        WireReader in(f.payload);
        const qint32 id = in.readInt();
        return answer(c, id, in);
    } catch (const DecodeError&) {
        return false;
    }
}

void DevRoomsLeagues::sendRankedSitnGos(int c, qint32 roomID)
{
    PayloadBuilder p(Move::s_pushT_List);
    // The last value is the number of rows that follow and has to match the calls below.
    p.i32(G::ROOM_TYPE____LEAGUE).i32(roomID).boolean(true).i32(2);
    // Room 12 gives tournaments 121 and 122. Odd and even matter: the points answer below treats
    // an even id as the deep one.
    writeTourneyRow(p, G::ROOM_TYPE____LEAGUE, roomID, 1, roomID * 10 + 1, G::SIT_N_GO_HOLDEM_NO_LIMIT, G::REGISTERING,
        QStringLiteral("League Points Turbo"), 3, 9, 0, true);
    writeTourneyRow(p, G::ROOM_TYPE____LEAGUE, roomID, 1, roomID * 10 + 2, G::SIT_N_GO_HOLDEM_NO_LIMIT, G::REGISTERING,
        QStringLiteral("League Deepstack"), 4, 9, 0, true);
    m_send(c, p.compressedPayload());
}

bool DevRoomsLeagues::answer(int c, qint32 id, WireReader& in)
{
    switch (id) {
    case Move::c_updateViewSubscription_SitnGoes: {
        in.readInt();
        const qint32 type = in.readInt();
        const qint32 roomID = in.readInt();
        // Declining after some reads does no harm to the next handler, because the reader is local
        // to handle.
        if (type != G::ROOM_TYPE____LEAGUE || roomID != hostedLeagueID(m_serverId))
            return false;
        sendRankedSitnGos(c, roomID);
        return true;
    }
    case Move::c_leagues_getGeneralLeaderboard: {
        in.readInt();
        const qint32 roomID = in.readInt();
        m_send(c, generalLeaderboardPayload(roomID, league(roomID).members));
        return true;
    }
    case Move::c_leagues_getRingGameLeaderboard: {
        in.readInt();
        const qint32 roomID = in.readInt();
        // A copy is sorted and ranked by chips, so the stored list keeps its order and ranks by
        // points.
        QList<WireStanding> byChips = league(roomID).members;
        std::stable_sort(byChips.begin(), byChips.end(), [](const auto& a, const auto& b) { return a.chips > b.chips; });
        for (int i = 0; i < byChips.size(); ++i)
            byChips[i].rank = i + 1;
        m_send(c, ringGameLeaderboardPayload(roomID, byChips));
        return true;
    }
    case Move::c_leagues_getLeagueManuallyAddedPoints: {
        in.readInt();
        const qint32 roomID = in.readInt();
        const qint32 memberID = in.readInt();
        QList<WireAddedPoints> rows;
        for (const WireAddedPoints& a : std::as_const(league(roomID).added))
            if (a.playerID == memberID)
                rows.append(a);
        std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.dateAdded > b.dateAdded; });
        m_send(c, manuallyAddedPointsPayload(roomID, rows));
        return true;
    }
    case Move::c_privateRoom_addLeaguePointsAndNote: {
        in.readInt();
        const qint32 roomID = in.readInt();
        const qint32 memberID = in.readInt();
        const qint32 points = in.readInt();
        const QString note = in.readString();
        League& l = league(roomID);
        // Points may be negative, which deducts them. The total and the history row change
        // together, and an id that is no member's changes neither.
        for (WireStanding& m : l.members)
            if (m.playerID == memberID) {
                m.points += points;
                l.added.append({ memberID, m.nickname, points, now(), note });
            }
        rerank(l);
        m_send(c, PayloadBuilder(Move::s_lobbyDialogMessageID).i32(23).payload());
        return true;
    }
    case Move::c_leagues_getTourneyLeaguePoints: {
        in.readInt();
        const qint32 roomID = in.readInt();
        const qint32 tournamentID = in.readInt();
        const bool deep = tournamentID % 2 == 0;
        QList<QPair<qint32, qint32>> rows;
        const int places = deep ? 6 : 3;
        // Integer division sets the points: 300, 150, 100, 75, 60, 50 for the deep one, and 100,
        // 50, 33 otherwise.
        for (int i = 1; i <= places; ++i)
            rows.append({ i, (deep ? 300 : 100) / i });
        m_send(c, tourneyLeaguePointsPayload(roomID, tournamentID, deep ? 25 : 10, rows));
        return true;
    }
    case Move::c_leagues_getResults: {
        in.readInt();
        const qint32 roomID = in.readInt();
        const League& l = league(roomID);
        QList<WireLeagueResult> rows;
        const double shares[] = { 0.5, 0.3, 0.2 };
        // The first three split 18450.5 into 9225.25, 5535.15 and 3690.10. The test on i also
        // keeps the index inside the three shares.
        for (int i = 0; i < l.members.size(); ++i)
            rows.append({ i + 1, l.members[i].playerID, l.members[i].points, i < 3 ? 18450.5 * shares[i] : 0,
                l.members[i].nickname });
        m_send(c, leagueResultsPayload(roomID, rows));
        return true;
    }
    case Move::c_privateRoom_leaguePayout_query: {
        in.readInt();
        in.readInt();
        const qint32 roomID = in.readInt();
        m_send(c, leaguePayoutQueryPayload(roomID, league(roomID).payoutString));
        return true;
    }
    case Move::c_privateRoom_leaguePayout_update: {
        in.readInt();
        in.readInt();
        const qint32 roomID = in.readInt();
        const qint32 n = in.readInt();
        QStringList parts;
        qint32 place = 1;
        // Turns placements into a list by position, with an empty entry for each skipped place: 50
        // for place 1 and 20 for place 3 give "50, , 20". Both loops stop at 1000, so a huge count
        // or placement from the message cannot make the list grow without end.
        for (qint32 i = 0; i < n && i < 1000; ++i) {
            const qint32 placement = in.readInt();
            const double percentage = in.readDouble();
            for (; place < placement && place < 1000; ++place)
                parts << QString();
            parts << QString::number(percentage);
            ++place;
        }
        // Stored only after every row has been read, and returned by the next payout query.
        league(roomID).payoutString = parts.join(QStringLiteral(", "));
        m_send(c, leaguePayoutUpdatePayload(roomID));
        return true;
    }
    case Move::c_privateRooms_reporting_viewBBJ: {
        in.readInt();
        WireJackpotResult j;
        j.roomTypeID = in.readInt();
        j.roomID = in.readInt();
        j.bbjID = in.readInt();
        j.bbjName = QStringLiteral("Bad Beat Jackpot");
        j.currentAmount = 12500;
        // Odd ids are won and even ones are not, so a caller picks the state by the id. The cards
        // and shares are filled in either way.
        j.isWon = j.bbjID % 2 == 1;
        j.winningCards = QStringLiteral("Ah Kh");
        j.losingCards = QStringLiteral("Qs Qd");
        j.winningHandString = QStringLiteral("Royal flush");
        j.losingHandString = QStringLiteral("Four queens");
        j.shares = { { 2003, 1, 20625, QStringLiteral("Qs Qd"), QStringLiteral("Four queens"), QStringLiteral("Priya") },
            { 2001, 0, 12375, QStringLiteral("Ah Kh"), QStringLiteral("Royal flush"), QStringLiteral("Jonas") },
            { 2004, 2, 1030.75, QString(), QString(), QStringLiteral("Aylin") },
            { m_playerID, 2, 1030.75, QString(), QString(), m_nickname } };
        m_send(c, jackpotResultPayload(j));
        return true;
    }
    default:
        return false;
    }
}

} // namespace felt::test
