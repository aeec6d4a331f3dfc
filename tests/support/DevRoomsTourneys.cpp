/*
 * Keeps the dev rooms' tournaments and templates in memory and answers their lobby, registration,
 * creation, template and shutdown messages. handle() offers a frame to answerLobby, then to
 * answerEntry, then to its own switch; false at the end leaves it to another handler. Created and
 * seeded games share m_created, and the lobby views are built from it anew for each request, so an
 * entry made by registering shows in the next view. Chips and gold belong to others and are
 * changed through pointers that the hooks hand out; the optional hooks are tested before they are
 * called.
 */
#include "DevRoomsTourneys.h"

#include "RoomWire.h"
#include "DevWallets.h"
#include "TourneyEntryWire.h"

#include "constants/GameConstants.h"
#include "constants/LobbyDialogMessage.h"
#include "constants/Move.h"
#include "models/EntranceRegisterFailureTypeModel.h"
#include "models/EntranceUnregisterFailureTypeModel.h"
#include "wire/WireReader.h"

#include <QDateTime>

#include <algorithm>

namespace felt::test {

namespace W = tourneywire;

namespace {
using G = GameConstants;

// The offset of the next unread byte: with a payload of 100 bytes and 88 remaining it is 12.
// create() uses it to cut raw slices out of a request while parsing it.
qsizetype at(const QByteArray& payload, const WireReader& in) { return payload.size() - in.remaining(); }

// Moves the reader past a counted list so that the fields behind it can be read. With two ints and
// no doubles a row takes 8 bytes, so a count of 3 skips 24 bytes after the count itself.
void skipList(WireReader& in, int intsPer, int doublesPer)
{
    const qint32 n = in.readCount(intsPer * 4 + doublesPer * 8, 0); // skipped: nothing is kept
    for (qint32 i = 0; i < n; ++i) {
        for (int k = 0; k < intsPer; ++k)
            in.readInt();
        for (int k = 0; k < doublesPer; ++k)
            in.readDouble();
    }
}
} // namespace

// Templates and created games draw from the same id counter. On server 2 the template below takes
// 2700 and the first game created gets 2701.
DevRoomsTourneys::DevRoomsTourneys(int serverId, Send send, IsHostOf isHostOf)
    : m_send(std::move(send))
    , m_isHostOf(std::move(isHostOf))
    , m_nextID(serverId * 1000 + 700)
{
    // One saved template of each kind, so the template lists show something.
    PayloadBuilder sng(0);
    // The fields must stand in the order of a sit-and-go save request after its room id, because
    // the bytes are later sent back raw, just like those of a template saved by create().
    sng.i32(G::SIT_N_GO_HOLDEM_NO_LIMIT).i32(6).i32(6).money(5).money(0.5).f64(1500).i32(20).i32(5).boolean(true);
    sng.str(QStringLiteral("Friday Turbo")).str(QStringLiteral("Six seats, fast blinds"));
    sng.i32(2).i32(1).f64(65).i32(2).f64(35);
    sng.i32(3);
    // Three levels with blinds 10/20, 20/40 and 30/60, no ante, 180 seconds each.
    for (int i = 0; i < 3; ++i)
        sng.i32(i + 1).f64(10.0 * (i + 1)).f64(20.0 * (i + 1)).f64(0).f64(180);
    sng.boolean(false).i32(0).i32(0).money(0).boolean(false).str(QStringLiteral("Friday Turbo")).boolean(false);
    // The builder starts every payload with a message id, here the placeholder 0; mid(4) cuts
    // those four bytes off and leaves the bare body.
    m_templates.append({ m_nextID++, 2, true, QStringLiteral("Friday Turbo"), sng.payload().mid(4) });
}

// Uses the same filter as writeRows(). sendList() writes this number ahead of the rows, so a
// condition changed in one must be changed in the other, or the reader will expect the wrong
// number of rows.
int DevRoomsTourneys::count(qint32 roomTypeID, qint32 roomID, bool isSNG) const
{
    int n = 0;
    for (const Game& t : m_created)
        n += t.listed && t.roomTypeID == roomTypeID && t.roomID == roomID && t.isSNG == isSNG;
    return n;
}

void DevRoomsTourneys::writeRows(PayloadBuilder& p, qint32 roomTypeID, qint32 roomID, bool isSNG) const
{
    for (const Game& t : m_created)
        if (t.listed && t.roomTypeID == roomTypeID && t.roomID == roomID && t.isSNG == isSNG)
            writeTourneyRow(p, roomTypeID, roomID, isSNG ? G::T_TYPE____SNG__STANDARD : G::T_TYPE____MTT__STANDARD, t.tournamentID, t.gameTypeID,
                G::REGISTERING, t.name, qint32(t.entrants.size()), t.maxPlayers, t.start);
}

// Adds a sit-and-go that count() and writeRows() pass over, while game() still finds it, so its
// lobby and registration work like those of a created one. Tournament 2050 with two nicknames gets
// entries 20500 and 20501 for players 2001 and 2002. More than ten nicknames would run into the
// entry ids of the next tournament number.
void DevRoomsTourneys::seedEntrants(qint32 roomTypeID, qint32 roomID, qint32 tournamentID, const QStringList& nicknames,
    const QString& name, qint32 maxPlayers)
{
    Game g;
    g.roomTypeID = roomTypeID;
    g.roomID = roomID;
    g.isSNG = true;
    g.listed = false;
    g.tournamentID = tournamentID;
    g.gameTypeID = G::SIT_N_GO_HOLDEM_NO_LIMIT;
    g.name = name;
    g.maxPlayers = maxPlayers;
    g.perTable = maxPlayers;
    g.payouts = { 65, 35 };
    for (int i = 0; i < nicknames.size(); ++i)
        g.entrants.append({ tournamentID * 10 + i, 2001 + i, nicknames[i], 0, 0, true });
    m_created.append(g);
}

void DevRoomsTourneys::sendList(int c, qint32 roomTypeID, qint32 roomID, bool isSNG) const
{
    PayloadBuilder p(Move::s_pushT_List);
    p.i32(roomTypeID).i32(roomID).boolean(isSNG).i32(count(roomTypeID, roomID, isSNG));
    writeRows(p, roomTypeID, roomID, isSNG);
    m_send(c, p.compressedPayload());
}

// The pointer goes into m_created and is valid only until a game is added or removed. Null means
// the tournament is not one of these rooms', which the callers turn into false.
DevRoomsTourneys::Game* DevRoomsTourneys::game(qint32 tournamentID)
{
    for (Game& g : m_created)
        if (g.tournamentID == tournamentID)
            return &g;
    return nullptr;
}

W::Identity DevRoomsTourneys::identity(const Game& g) const
{
    W::Identity i;
    i.tournamentTypeID = g.isSNG ? G::T_TYPE____SNG__STANDARD : G::T_TYPE____MTT__STANDARD;
    i.tournamentID = g.tournamentID;
    i.roomTypeID = g.roomTypeID;
    i.roomID = g.roomID;
    i.gameTypeID = g.gameTypeID;
    i.name = g.name;
    i.description = g.description;
    return i;
}

// A freeroll, or the buy-in and fee in the room's chips.
W::Entrance DevRoomsTourneys::entrance(const Game& g) const
{
    // rowID keeps its default, and a register request has to name the same type and row to be
    // accepted.
    W::Entrance e;
    e.typeID = g.buyIn + g.fee > 0 ? W::Entrance::BUYIN : W::Entrance::FREEROLL;
    e.buyIn = g.buyIn;
    e.fee = g.fee;
    e.roomTypeID = g.roomTypeID;
    e.roomID = g.roomID;
    return e;
}

QList<W::Schedule> DevRoomsTourneys::schedules(const Game& g) const
{
    W::Schedule s;
    // Without payouts the winner takes 100 percent, so the list is never empty and the lobby
    // counts one paid place.
    s.percentages = g.payouts.isEmpty() ? QList<double> { 100 } : g.payouts;
    return { s };
}

bool DevRoomsTourneys::answerLobby(int c, qint32 id, WireReader& in)
{
    switch (id) {
    case Move::c_t_lobby_viewLobby:
    case Move::c_t_lobby_viewInfo:
    case Move::c_t_lobby_viewLobby_createSubscription:
    case Move::c_t_lobby_viewLobby_closeSubscription:
    case Move::c_t_lobby_viewSitnGoGridBuddy:
    case Move::c_t_lobby_viewMTTGridBuddy:
        break;
    default:
        return false;
    }
    // The player id is not needed for a view. These reads move the reader even when the game turns
    // out to be unknown, which is why handle() starts over with a new reader afterwards.
    in.readInt();
    const Game* g = game(in.readInt());
    if (!g)
        return false; // the public lobby's
    const W::Identity who = identity(*g);
    switch (id) {
    case Move::c_t_lobby_viewLobby: {
        // They only ever take entries: a lobby of another state is handed over to the registering one.
        const qint32 asked = in.readInt();
        if (asked != G::REGISTERING) {
            m_send(c, W::closeIf(who, asked, G::REGISTERING));
            return true;
        }
        W::Registering r;
        r.id = who;
        // Both numbers are the same because a player can hold only one entry here.
        r.entrants = r.entries = qint32(g->entrants.size());
        r.placementsPaid = qint32(schedules(*g).first().percentages.size());
        r.maxPlayers = g->maxPlayers;
        r.maxPlayersPerTable = g->perTable;
        r.startingChips = g->startingChips;
        // A sit-and-go starts when it is full; other tournaments send 0 here and go by startsAt.
        r.startWhenPlayers = g->isSNG ? g->maxPlayers : 0;
        r.startsAt = g->start;
        r.players = g->entrants;
        // Only the buy-ins make up the pool, the fee is left out: four entrants at 5 plus 0.5 give
        // 20.
        r.pool = g->buyIn * double(g->entrants.size());
        r.schedules = schedules(*g);
        r.rules.entrances = { entrance(*g) };
        m_send(c, W::registeringView(r));
        return true;
    }
    case Move::c_t_lobby_viewInfo: {
        W::Info info;
        info.id = who;
        info.maxPlayers = g->maxPlayers;
        info.maxPlayersPerTable = g->perTable;
        info.startingChips = g->startingChips;
        info.startWhenPlayers = g->isSNG ? g->maxPlayers : 0;
        info.startsAt = g->start;
        info.levels = g->levels;
        info.pool = g->buyIn * double(g->entrants.size());
        info.schedules = schedules(*g);
        info.entrances = { entrance(*g) };
        m_send(c, W::infoView(info));
        return true;
    }
    case Move::c_t_lobby_viewSitnGoGridBuddy: {
        PayloadBuilder b(Move::s_t_lobby_viewSitnGoGridBuddy);
        b.i32(g->tournamentID).i32(g->roomTypeID).i32(g->roomID).i32(g->gameTypeID).i32(qint32(g->entrants.size()));
        for (const W::Entry& e : g->entrants)
            b.i32(e.entryID).i32(e.playerID).str(e.nickname).i32(0).i32(0).f64(0).boolean(true);
        m_send(c, b.compressedPayload());
        return true;
    }
    case Move::c_t_lobby_viewMTTGridBuddy: {
        PayloadBuilder b(Move::s_t_lobby_viewMTTGridBuddy);
        b.i32(who.tournamentTypeID).i32(g->tournamentID).i32(g->roomTypeID).i32(g->roomID).i32(g->gameTypeID);
        b.i32(G::REGISTERING).f64(g->start).f64(g->created).i32(qint32(g->entrants.size())).i32(qint32(g->entrants.size()));
        b.str(g->name).str(g->description);
        m_send(c, W::body(Move::s_t_lobby_viewMTTGridBuddy, b));
        return true;
    }
    default:
        return true; // a subscription: nothing is pushed to a lobby that only takes entries
    }
}

bool DevRoomsTourneys::answerEntry(int c, qint32 id, WireReader& in)
{
    switch (id) {
    case Move::c_t_register_query:
    case Move::c_t_unregister_query:
    case Move::c_t_register:
    case Move::c_t_unregister:
        break;
    default:
        return false;
    }
    const qint32 player = in.readInt();
    Game* g = game(in.readInt());
    if (!g)
        return false;
    const W::Identity who = identity(*g);
    const W::Entrance way = entrance(*g);
    const Member me = memberOf ? memberOf(g->roomID, player) : Member {};
    // This iterator may be dereferenced only when holds is true, and it is invalid after any
    // change to the entrants.
    const auto his = std::find_if(g->entrants.begin(), g->entrants.end(), [player](const W::Entry& e) { return e.playerID == player; });
    const bool holds = his != g->entrants.end();
    // The price is buy-in plus fee, so 5 and 0.5 need 5.5 chips. A freeroll counts as affordable
    // without looking at the chips, though registering still needs a chips pointer.
    const bool affords = way.typeID == W::Entrance::FREEROLL || (me.chips && fitsIn(g->buyIn + g->fee, *me.chips));
    const double gold = goldPerEntry ? goldPerEntry(g->roomID) : 0;
    // Null when there is no hook or it knows no account; the entry's gold is then neither checked
    // nor charged.
    double* hisGold = goldOf ? goldOf(player) : nullptr;
    switch (id) {
    case Move::c_t_register_query:
    case Move::c_t_unregister_query: {
        QList<W::HeldEntry> held;
        if (holds)
            held.append({ his->entryID, way.typeID, way.rowID });
        // Both queries get the same body and differ only in the message id. The held entry, if
        // there is one, tells the client what can be given back.
        m_send(c, W::registrationQuery(id == Move::c_t_register_query ? Move::s_t_register_query : Move::s_t_unregister_query,
                      who, { { way, affords } }, 1, held));
        return true;
    }
    case Move::c_t_register: {
        using F = EntranceRegisterFailureTypeModel;
        const qint32 typeID = in.readInt();
        const qint32 rowID = in.readInt();
        // The first check that fails decides the refusal: entrance and chips, then an entry
        // already held, then a full game, then gold. Nothing is charged before all of them have
        // passed, so a refusal leaves both balances as they were.
        if (typeID != way.typeID || rowID != way.rowID || !me.chips || !affords)
            m_send(c, W::entranceRefusal(Move::s_t_registerMessage_fail, who, F::FailType_ENTRANCE_TYPE_FAIL, way));
        else if (holds)
            m_send(c, W::refusal(Move::s_t_registerMessage_fail, who, F::FailType_NUM_ENTRIES, { 1, 1 }));
        else if (g->entrants.size() >= g->maxPlayers)
            m_send(c, W::refusal(Move::s_t_registerMessage_fail, who, F::FailType_TOURNEY_FULL));
        else if (gold > 0 && hisGold && !fitsIn(gold, *hisGold))
            m_send(c, PayloadBuilder(Move::s_goldInsufficientTourney).i32(who.tournamentTypeID).i32(who.tournamentID)
                          .i32(who.gameTypeID).i32(who.roomTypeID).i32(who.roomID).money(gold).money(*hisGold).payload());
        else {
            // The buy-in and fee leave his chips in the room, the room's gold his account.
            *me.chips -= g->buyIn + g->fee;
            if (hisGold)
                *hisGold -= gold;
            // The counter is shared by all tournaments: with the counter at 3, tournament 2701
            // hands out entry 270103. It isn't wound back when someone unregisters.
            g->entrants.append({ g->tournamentID * 100 + m_nextEntryID++, player, me.nickname, 0, 0, true });
            m_send(c, W::registrationSuccess(Move::s_t_registerMessage_success, who, 1, 1, 1, way));
            // Counted after the append, so the number sent already includes the new entrant.
            const qint32 n = qint32(g->entrants.size());
            m_send(c, W::enrolled(who, n, n, g->entrants.last(), true));
        }
        return true;
    }
    default: { // unregister
        if (!holds) {
            m_send(c, W::refusal(Move::s_t_unregisterMessage_fail, who, EntranceUnregisterFailureTypeModel::FailType_PLAYER_NOT_JOINED));
            return true;
        }
        // Copied first, because erase() invalidates the iterator and the enrolled message below
        // still has to name the entry.
        const W::Entry gone = *his;
        g->entrants.erase(his);
        // The mirror of registering: chips get back buy-in and fee, the account the room's gold
        // per entry as the hook gives it now. A change to what registering charges must be made
        // here too.
        if (me.chips)
            *me.chips += g->buyIn + g->fee;
        if (hisGold)
            *hisGold += gold;
        m_send(c, W::registrationSuccess(Move::s_t_unregisterMessage_success, who, 1, 0, 1, way));
        const qint32 n = qint32(g->entrants.size());
        m_send(c, W::enrolled(who, n, n, gone, false));
        return true;
    }
    }
}

bool DevRoomsTourneys::handle(int c, const ScriptedGameServer::Frame& f)
{
    if (f.welcome)
        return false;
    const qint32 id = f.messageId();
    WireReader in(f.payload);
    in.readInt();
    if (answerLobby(c, id, in))
        return true;
    in = WireReader(f.payload);
    // The attempt before may have read some fields and still returned false, so each one starts on
    // a new reader placed behind the message id.
    in.readInt();
    if (answerEntry(c, id, in))
        return true;
    in = WireReader(f.payload);
    in.readInt();
    switch (id) {
    case Move::c_privateRooms_create_sng_query:
    case Move::c_privateRooms_create_mtt_query: {
        in.readInt();
        const qint32 type = in.readInt();
        const qint32 roomID = in.readInt();
        PayloadBuilder p(id == Move::c_privateRooms_create_sng_query ? Move::s_privateRooms_create_sng_query
                                                                     : Move::s_privateRooms_create_mtt_query);
        // The server takes games until it shuts down: a scheduled shutdown is only told.
        p.i32(type).i32(roomID).boolean(true).boolean(false);
        // The record goes out raw in place of one boolean and three doubles, so it has to have
        // that same layout.
        const QByteArray shutdown = shutdownRecord ? shutdownRecord() : QByteArray();
        if (shutdown.isEmpty())
            p.boolean(false).f64(0).f64(0).f64(0);
        else
            p.raw(shutdown);
        m_send(c, p.payload());
        return true;
    }
    case Move::c_privateRooms_create_SNG_createX_2:
    case Move::c_privateRooms_create_template_SNG_2:
    case Move::c_privateRooms_create_MTT_createX_3:
    case Move::c_privateRooms_create_template_MTT_3:
        // create() takes the whole payload rather than the reader, since it cuts slices out by
        // offset.
        return create(c, id, f.payload);
    case Move::c_privateroom_template_getAll: {
        in.readInt();
        const qint32 type = in.readInt();
        const bool isSNG = in.readBool();
        // Templates are chosen by room type and kind, not by room, so one saved in a room is
        // offered in the others of its type.
        QList<const Template*> mine;
        for (const Template& t : m_templates)
            if (t.roomTypeID == type && t.isSNG == isSNG)
                mine.append(&t);
        PayloadBuilder p(Move::s_privateroom_template_getAll);
        p.i32(qint32(mine.size()));
        for (const Template* t : mine)
            p.i32(t->tournamentID).i32(t->roomTypeID).str(t->name);
        m_send(c, p.compressedPayload());
        return true;
    }
    case Move::c_privateRooms_template_get: {
        in.readInt();
        in.readInt();
        const qint32 tid = in.readInt();
        // An unknown id gets no reply, but the message still counts as handled.
        for (const Template& t : m_templates)
            if (t.tournamentID == tid) {
                PayloadBuilder p(t.isSNG ? Move::s_privateRooms_template_get_SNG : Move::s_privateRooms_template_get_MTT);
                p.i32(t.tournamentID).i32(t.roomTypeID).raw(t.reply);
                m_send(c, p.compressedPayload());
            }
        return true;
    }
    case Move::c_privateRoom_shutdown_SNG:
    case Move::c_privateRoom_shutdown_MTT:
        return shutDown(c, id == Move::c_privateRoom_shutdown_SNG, in);
    case Move::c_privateRooms_template_delete: {
        in.readInt();
        in.readInt();
        const qint32 tid = in.readInt();
        // Deleting an id that isn't there changes nothing and is confirmed all the same.
        m_templates.removeIf([tid](const Template& t) { return t.tournamentID == tid; });
        m_send(c, PayloadBuilder(Move::s_privateRooms_template_delete).payload());
        return true;
    }
    default: return false;
    }
}

// The host's delete from a long press: the game leaves the room's list.
bool DevRoomsTourneys::shutDown(int c, bool isSNG, WireReader& in)
{
    in.readInt();
    const qint32 type = in.readInt();
    const qint32 roomID = in.readInt();
    const qint32 tid = in.readInt();
    const auto dialog = [&](qint32 code) { m_send(c, PayloadBuilder(Move::s_lobbyDialogMessageID).i32(code).payload()); };
    if (!m_isHostOf(type, roomID)) {
        dialog(LobbyDialogMessage::pr____notHost);
        return true;
    }
    // Doubles as the found flag: zero means no match yet and keeps the loop running, so this
    // relies on real game types not being zero.
    qint32 gameTypeID = 0;
    for (qsizetype i = 0; i < m_created.size() && !gameTypeID; ++i) {
        const Game& t = m_created[i];
        if (t.tournamentID != tid || t.roomTypeID != type || t.roomID != roomID || t.isSNG != isSNG)
            continue;
        // A seeded sit-and-go goes when its room no longer lists it.
        if (!t.listed && !(seededShutDown && seededShutDown(type, roomID, tid)))
            continue;
        // Taken before removeAt(), after which t no longer refers to this game. The value also
        // ends the loop, so the shifted indexes are not used.
        gameTypeID = t.gameTypeID;
        m_created.removeAt(i);
    }
    if (!gameTypeID) {
        dialog(LobbyDialogMessage::pr____gameShuttingDown_Fail_gameNotFound);
        return true;
    }
    dialog(LobbyDialogMessage::pr____successGameShuttingDown);
    m_send(c, PayloadBuilder(Move::s_pushT_Remove).i32(type).i32(roomID).i32(gameTypeID).i32(tid).payload());
    return true;
}

// Reads the request front to back in its wire order; even fields that aren't used must be read to
// reach those behind them. One parser serves games and templates of both kinds. A template is
// stored as bytes in reply, ready for the template's get message, while a game is stored as a
// Game.
bool DevRoomsTourneys::create(int c, qint32 id, const QByteArray& payload)
{
    const bool isSNG = id == Move::c_privateRooms_create_SNG_createX_2 || id == Move::c_privateRooms_create_template_SNG_2;
    const bool isTemplate = id == Move::c_privateRooms_create_template_SNG_2 || id == Move::c_privateRooms_create_template_MTT_3;
    WireReader in(payload);
    in.readInt();
    in.readInt();
    Game t;
    t.isSNG = isSNG;
    t.roomTypeID = in.readInt();
    t.roomID = in.readInt();
    if (!m_isHostOf(t.roomTypeID, t.roomID)) {
        m_send(c, PayloadBuilder(Move::s_lobbyDialogMessageID).i32(LobbyDialogMessage::pr____notHost).payload());
        return true;
    }
    // Where the settings begin, behind the message id and three ints: offset 16. Stored templates
    // start here, as their id and room type are written separately when they are sent.
    const qsizetype bodyStart = at(payload, in);
    t.gameTypeID = in.readInt();
    if (isSNG) {
        t.maxPlayers = in.readInt();
        t.perTable = in.readInt();
    } else {
        in.readInt();
        const bool isMax = in.readBool();
        const qint32 max = in.readInt();
        // Without a limit the game still gets a ceiling of 1000, which registering enforces like
        // any other maximum.
        t.maxPlayers = isMax ? max : 1000;
        t.perTable = in.readInt();
    }
    // Negative amounts become 0. If buy-in and fee are both 0, entrance() makes the game a
    // freeroll.
    t.buyIn = std::max(0.0, in.readMoney());
    t.fee = std::max(0.0, in.readMoney());
    t.startingChips = in.readDouble();
    in.readInt();
    in.readInt();
    in.readBool();
    t.name = in.readString();
    t.description = in.readString();
    for (qint32 n = in.readCount(WireReader::INT + WireReader::DOUBLE, sizeof(double)), i = 0; i < n; ++i) {
        // The place number is dropped and the order of the rows kept: 1 with 65 and 2 with 35
        // become { 65, 35 }.
        in.readInt();
        t.payouts.append(in.readDouble());
    }
    for (qint32 n = in.readCount(WireReader::INT + 4 * WireReader::DOUBLE, sizeof(W::Level)), i = 0; i < n; ++i) {
        W::Level l;
        l.level = in.readInt();
        l.smallBlind = in.readDouble();
        l.bigBlind = in.readDouble();
        l.ante = in.readDouble();
        l.seconds = in.readDouble();
        t.levels.append(l);
    }
    t.created = double(QDateTime::currentMSecsSinceEpoch());
    QByteArray reply;
    QString templateName;
    if (isSNG) {
        // A sit-and-go template reads back as its save request after the room.
        reply = payload.mid(bodyStart);
        // Read only to get past them: the template's name or the number of copies comes next.
        in.readBool();
        in.readInt();
        skipList(in, 2, 0);
        in.readDouble();
        in.readBool();
    } else {
        // The reply to a template's get has another field order than this request. The fields up
        // to the league slice are therefore collected in tail, to be put behind that slice and the
        // name.
        const qsizetype headEnd = at(payload, in);
        PayloadBuilder tail(0);
        tail.boolean(in.readBool()); // guarantee
        tail.f64(in.readDouble());
        // The request carries the milliseconds until the start, not a date: 3600000 means one hour
        // from now. The value stays out of tail, so a template doesn't keep it.
        t.start = double(QDateTime::currentMSecsSinceEpoch()) + in.readDouble();
        tail.boolean(in.readBool()); // time bank
        tail.f64(in.readDouble());
        tail.boolean(in.readBool()); // breaks
        tail.i32(in.readInt());
        tail.i32(in.readInt());
        const qsizetype leagueStart = at(payload, in);
        in.readBool();
        in.readInt();
        skipList(in, 2, 0);
        in.readDouble();
        in.readBool();
        const qsizetype leagueEnd = at(payload, in);
        reply = payload.mid(bodyStart, headEnd - bodyStart) + payload.mid(leagueStart, leagueEnd - leagueStart);
        // The requests differ at this point: a template has its name here, a game an int. Either
        // must be read before the rest of the payload is cut off below.
        if (isTemplate)
            templateName = in.readString();
        else
            in.readInt();
        PayloadBuilder name(0);
        name.str(templateName);
        // The order is settings, league slice, name, tail, then whatever is still unread. mid(4)
        // again removes the builders' message ids.
        reply += name.payload().mid(4) + tail.payload().mid(4) + payload.mid(at(payload, in));
    }
    if (isTemplate) {
        // A sit-and-go carries its name at the very end, whereas the other kind's was read above.
        if (isSNG)
            templateName = in.readString();
        m_templates.append({ m_nextID++, t.roomTypeID, isSNG, templateName, reply });
        m_send(c, PayloadBuilder(isSNG ? Move::s_privateRooms_create_template_SNG_success
                                        : Move::s_privateRooms_create_template_MTT_success)
                      .i32(t.roomTypeID).i32(t.roomID).payload());
        return true;
    }
    // What the forms don't check: the rooms take no fee above the buy-in, and
    // no tournament that would start into the announced shutdown.
    if (t.fee > t.buyIn) {
        m_send(c, PayloadBuilder(isSNG ? Move::s_privateRooms_create_SNG_fail : Move::s_privateRooms_create_MTT_fail)
                      .i32(t.roomTypeID).i32(t.roomID)
                      .i32(isSNG ? LobbyDialogMessage::createTourney__constraint__buyinFee
                                 : LobbyDialogMessage::createTourney__constraint__buyinFeeMTT)
                      .payload());
        return true;
    }
    // A sit-and-go has no start time to compare, so it is left out.
    if (!isSNG && shutdownConflicts && shutdownConflicts(t.start)) {
        m_send(c, PayloadBuilder(Move::s_privateRooms_create_MTT_fail_startTimeConflictsWithScheduledShutdown)
                      .i32(t.roomTypeID).i32(t.roomID).payload());
        return true;
    }
    // Only a sit-and-go request carries a number of copies; 0 becomes 1 and 25 becomes 10. Each
    // copy is a game of its own with the next id.
    const qint32 copies = isSNG ? std::clamp(in.readInt(), 1, 10) : 1;
    for (qint32 i = 0; i < copies; ++i) {
        Game one = t;
        one.tournamentID = m_nextID++;
        m_created.append(one);
    }
    m_send(c, PayloadBuilder(isSNG ? Move::s_privateRooms_create_SNG_success : Move::s_privateRooms_create_MTT_success)
                  .i32(t.roomTypeID).i32(t.roomID).payload());
    // Success goes out before the list. With the hook set, sending the changed list is left to its
    // owner; otherwise only the asking connection gets it.
    if (listChanged)
        listChanged(c, t.roomTypeID, t.roomID, isSNG);
    else
        sendList(c, t.roomTypeID, t.roomID, isSNG);
    return true;
}

} // namespace felt::test
