// The host's settings of a dev room and a league's seasons: extending the
// room with gold, its listing in the room search, whether the host pays the
// players' gold, the earlier seasons, renewing the league, and shutting a
// ring table down.
#include "DevRooms.h"

#include "constants/GameConstants.h"
#include "constants/LobbyDialogMessage.h"
#include "constants/Move.h"

#include <QLocale>

#include <algorithm>

namespace felt::test {

namespace {
using G = GameConstants;
const double WEEK = 7 * 24 * 3600e3;
constexpr double EXTEND_GOLD = 10; // the price of a week more
} // namespace

bool DevRooms::answerSettings(int c, qint32 id, WireReader& in)
{
    switch (id) {
    case Move::c_privateRooms_extendRoom_query:
    case Move::c_privateRoom_extend:
    case Move::c_privateroom_isSearch_view:
    case Move::c_privateroom_isSearch_update:
    case Move::c_privateRoom_isHostPayGoldForPlayers_view:
    case Move::c_privateRoom_isHostPayGoldForPlayers_update:
    case Move::c_privateRoom_shutdown_ringGame:
        break;
    case Move::c_pushNotifications_tag_hasCreatedPRLeague: {
        const bool hosts = std::any_of(m_rooms.cbegin(), m_rooms.cend(),
            [](const Room& r) { return !r.closed && r.roleID == G::ROOM_ROLE_HOST; });
        m_send(c, PayloadBuilder(Move::s_pushNotifications_tag_hasCreatedPRLeague).boolean(hosts).payload());
        return true;
    }
    case Move::c_leagues_getLeaguesForSeason: {
        in.readInt();
        const qint32 roomID = in.readInt();
        const Room* r = room(roomID);
        // The running season first, then the ended ones.
        QList<WireRoom> seasons;
        if (r && r->wire.roomTypeID == G::ROOM_TYPE____LEAGUE) {
            seasons = QList<WireRoom> { wire(*r) } + r->pastSeasons;
            for (WireRoom& s : seasons)
                s.ipPort = m_ipPort();
        }
        PayloadBuilder p(Move::s_leagues_getLeaguesForSeason);
        p.i32(roomID).i32(qint32(seasons.size()));
        for (const WireRoom& s : std::as_const(seasons))
            writeRoom(p, s);
        m_send(c, p.compressedPayload());
        return true;
    }
    case Move::c_leagues_renewPayFor: {
        const qint32 player = in.readInt();
        Room* r = room(in.readInt());
        if (!r || r->wire.roomTypeID != G::ROOM_TYPE____LEAGUE) {
            m_send(c, PayloadBuilder(Move::s_lobbyDialogMessageID).i32(LobbyDialogMessage::renewLeague____onlyLeaguesCanBeRenewed).payload());
            return true;
        }
        if (r->wire.isRenewSeason) {
            m_send(c, PayloadBuilder(Move::s_lobbyDialogMessageID).i32(LobbyDialogMessage::renewLeague____wasAlreadyGoingToRenew).payload());
            return true;
        }
        double& gold = m_wallets().of(player).gold;
        if (!fitsIn(r->wire.goldCreate, gold)) {
            // No dialog code says a renewal is short of gold: the server's own words do.
            m_send(c, PayloadBuilder(Move::s_lobbyDialog)
                          .str(QStringLiteral("Renewing %1 for another season costs %2 gold; the account holds %3 gold.")
                                  .arg(r->wire.roomName, QLocale(QLocale::English).toString(r->wire.goldCreate),
                                      QLocale(QLocale::English).toString(gold)))
                          .payload());
            return true;
        }
        gold -= r->wire.goldCreate;
        r->wire.isRenewSeason = true;
        m_send(c, PayloadBuilder(Move::s_leagues_renewPayFor_success).i32(r->wire.roomID).payload());
        m_send(c, PayloadBuilder(Move::s_lobbyDialogMessageID).i32(LobbyDialogMessage::renewLeague____leagueRenewed).payload());
        return true;
    }
    default:
        return false;
    }
    // The rest: player id, room type, room id, then what the request says.
    const qint32 player = in.readInt();
    const qint32 type = in.readInt();
    Room* r = room(in.readInt());
    if (!r)
        return true; // not a room here: nothing to tell
    const bool host = r->roleID == G::ROOM_ROLE_HOST;
    const qint32 roomID = r->wire.roomID;
    switch (id) {
    case Move::c_privateRooms_extendRoom_query:
        m_send(c, PayloadBuilder(Move::s_privateRooms_extendRoom_query).i32(roomID).f64(WEEK).money(EXTEND_GOLD).payload());
        break;
    case Move::c_privateRoom_extend: {
        double& gold = m_wallets().of(player).gold;
        if (!host)
            break;
        if (!fitsIn(EXTEND_GOLD, gold)) {
            m_send(c, PayloadBuilder(Move::s_goldInsufficientToExtendPrivateRoom).money(EXTEND_GOLD).money(gold).payload());
            break;
        }
        gold -= EXTEND_GOLD;
        r->wire.dateExpires += WEEK;
        m_send(c, PayloadBuilder(Move::s_privateRoom_extended).i32(roomID).f64(r->wire.dateExpires).f64(WEEK).payload());
        break;
    }
    case Move::c_privateroom_isSearch_view:
        m_send(c, PayloadBuilder(Move::s_privateroom_isSearch_view).i32(type).i32(roomID).boolean(r->isSearch).payload());
        break;
    case Move::c_privateroom_isSearch_update: {
        // No reply: the search lists the room or not from now on.
        const bool listed = in.readInt() == 1;
        if (host)
            r->isSearch = listed;
        break;
    }
    case Move::c_privateRoom_isHostPayGoldForPlayers_view:
        m_send(c, PayloadBuilder(Move::s_privateRoom_isHostPayGoldForPlayers_view).i32(type).i32(roomID)
            .boolean(r->wire.isHostPayGoldForPlayers).payload());
        break;
    case Move::c_privateRoom_isHostPayGoldForPlayers_update: {
        // The client reads no reply; the room's next view carries the flag.
        const bool pays = in.readInt() == 1;
        if (host)
            r->wire.isHostPayGoldForPlayers = pays;
        break;
    }
    case Move::c_privateRoom_shutdown_ringGame: {
        // No reply of its own: a dialog, and the table leaves the room's list.
        const qint32 tableID = in.readInt();
        DevTable* t = nullptr;
        for (DevTable* x : std::as_const(r->tables))
            if (x->setup().tableID == tableID)
                t = x;
        if (!host || !t) {
            m_send(c, PayloadBuilder(Move::s_lobbyDialogMessageID).i32(LobbyDialogMessage::pr____gameShuttingDown_Fail_gameNotFound).payload());
            break;
        }
        r->tables.removeOne(t);
        r->noMaxBuyIn.remove(tableID);
        t->close();
        m_send(c, PayloadBuilder(Move::s_pushRingGameTableRemove).i32(type).i32(roomID).i32(tableID).payload());
        m_send(c, PayloadBuilder(Move::s_lobbyDialogMessageID).i32(LobbyDialogMessage::pr____successGameShuttingDown).payload());
        break;
    }
    default:
        break;
    }
    return true;
}

} // namespace felt::test
