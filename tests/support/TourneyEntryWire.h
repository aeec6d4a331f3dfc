#pragma once

// Server messages around a player's entries, built field by field in wire order:
// registration and re-entry, the tournament table notices, the table information
// reply, the icon legend and the satellite tickets. The tests and the dev server
// speak them alike.
#include "TourneyLobbyWire.h"

namespace felt::test::tourneywire {

// One of the player's entries: its id and the way in that paid for it.
struct HeldEntry {
    qint32 entryID = 0;
    qint32 typeID = Entrance::FREEROLL;
    qint32 rowID = 1;
};

// The ways in, each with whether it is open to the player.
inline void offered(PayloadBuilder& b, const QList<QPair<Entrance, bool>>& options)
{
    b.i32(qint32(options.size()));
    for (const auto& o : options)
        entrance(b, o.first);
    for (const auto& o : options)
        b.boolean(o.second);
}

// The reply to a register (or unregister) query.
inline QByteArray registrationQuery(qint32 messageID, const Identity& i, const QList<QPair<Entrance, bool>>& options,
    qint32 entriesAllowed, const QList<HeldEntry>& his)
{
    PayloadBuilder b(messageID);
    b.i32(i.tournamentID).i32(i.gameTypeID);
    offered(b, options);
    b.str(i.name).i32(entriesAllowed).i32(qint32(his.size()));
    for (const HeldEntry& e : his)
        b.i32(e.entryID).i32(e.typeID).i32(e.rowID);
    return body(messageID, b);
}

// A registration (or unregistration) that went through: entries taken (or given
// back) now, the player's entries after it, and the way in used.
inline QByteArray registrationSuccess(qint32 messageID, const Identity& i, qint32 changed, qint32 hisEntries,
    qint32 entriesAllowed, const Entrance& used)
{
    PayloadBuilder b(messageID);
    b.i32(i.tournamentID).i32(i.gameTypeID).i32(changed).i32(changed).i32(hisEntries).boolean(entriesAllowed > 1);
    b.i32(entriesAllowed).money(0);
    entrance(b, used);
    return body(messageID, b);
}

// A refusal and its reason; `extra` are the reason's own fields (the entry counts).
inline QByteArray refusal(qint32 messageID, const Identity& i, qint32 reason, const QList<qint32>& extra = {})
{
    PayloadBuilder b(messageID);
    b.i32(i.tournamentID).i32(i.gameTypeID).i32(reason);
    for (qint32 v : extra)
        b.i32(v);
    return body(messageID, b);
}

// A refusal because the way in chosen is not open to the player.
inline QByteArray entranceRefusal(qint32 messageID, const Identity& i, qint32 reason, const Entrance& e)
{
    PayloadBuilder b(messageID);
    b.i32(i.tournamentID).i32(i.gameTypeID).i32(reason);
    entrance(b, e);
    return body(messageID, b);
}

inline QByteArray reentryQuery(const Identity& i, const QList<QPair<Entrance, bool>>& options)
{
    PayloadBuilder b(Move::s_t_reentry_query);
    b.i32(i.tournamentID).i32(i.gameTypeID);
    offered(b, options);
    b.str(i.name);
    return body(Move::s_t_reentry_query, b);
}

inline QByteArray reentrySuccess(const Identity& i, const Entrance& used)
{
    PayloadBuilder b(Move::s_t_reentryMessage_success);
    b.i32(i.tournamentID).i32(i.gameTypeID);
    entrance(b, used);
    return body(Move::s_t_reentryMessage_success, b);
}

// The game type leads in this one.
inline QByteArray bustedOut(const Identity& i, qint32 reentriesAllowed, qint32 used)
{
    PayloadBuilder b(Move::s_t_reentryPlayerBustedOut);
    b.i32(i.gameTypeID).i32(i.tournamentID).i32(reentriesAllowed).i32(used);
    return body(Move::s_t_reentryPlayerBustedOut, b);
}

// The player's place, shown to him when his entry is out.
inline QByteArray placement(const Identity& i, qint32 place, qint32 entryID, qint32 hisEntries)
{
    PayloadBuilder b(Move::s_t_TEMP_placmentMessage);
    b.i32(i.tournamentID).i32(i.gameTypeID).boolean(false).i32(place).i32(entryID).i32(hisEntries).i32(0);
    return body(Move::s_t_TEMP_placmentMessage, b);
}

// ----- The player's table -----

// Opens the player's table (when the tournament seats him).
inline QByteArray viewTable(const Identity& i, qint32 tableID, qint32 seats, const QString& tableName)
{
    PayloadBuilder b(Move::s_t_viewTable);
    b.i32(i.roomTypeID).i32(i.roomID).i32(i.tournamentID).i32(i.gameTypeID).i32(tableID).i32(seats);
    b.str(i.name).str(tableName);
    return body(Move::s_t_viewTable, b);
}

// Moves the player from the table that broke up to another (s_t_moveToTable), or
// tells him his two entries met there and are one seat now (s_t_multiEntry_mergeSeatsPlayerSpecific).
inline QByteArray tableChange(qint32 messageID, const Identity& i, qint32 fromTableID, qint32 toTableID, qint32 seats,
    const QString& tableName)
{
    PayloadBuilder b(messageID);
    b.i32(i.roomTypeID).i32(i.roomID).i32(i.tournamentID).i32(i.gameTypeID).i32(fromTableID).i32(toTableID).i32(seats);
    b.str(i.name).str(tableName);
    return body(messageID, b);
}

// The player's entries all play from the start, each at its own table.
inline QByteArray multiEntryStart(const Identity& i, qint32 entries)
{
    return body(Move::s_t_multiEntry_startTourneyDialog,
        PayloadBuilder(Move::s_t_multiEntry_startTourneyDialog).i32(i.gameTypeID).i32(i.tournamentID).i32(entries));
}

// A running tournament that the player is in, on his logging in again.
inline QByteArray reconnectTourney(const Identity& i, bool bustedOut)
{
    PayloadBuilder b(Move::s_t_reconnectTourney);
    b.i32(i.gameTypeID).i32(i.tournamentID).boolean(bustedOut);
    return body(Move::s_t_reconnectTourney, b);
}

inline QByteArray openTableReconnect(const Identity& i, qint32 tableID, qint32 seats, qint32 seat, const QString& tableName)
{
    PayloadBuilder b(Move::s_t_openTableReconnect);
    b.i32(i.roomTypeID).i32(i.roomID).i32(i.gameTypeID).i32(i.tournamentID).i32(tableID).i32(seats).i32(seat);
    b.str(i.name).str(tableName);
    return body(Move::s_t_openTableReconnect, b);
}

// A notice at a table, the tournament first; the break's carries the time left.
inline QByteArray tableNotice(qint32 messageID, const Identity& i, qint32 tableID)
{
    return body(messageID, PayloadBuilder(messageID).i32(i.tournamentID).i32(i.gameTypeID).i32(tableID));
}

inline QByteArray breakingAtTable(const Identity& i, qint32 tableID, double msLeft)
{
    return body(Move::s_t_breaking_show,
        PayloadBuilder(Move::s_t_breaking_show).i32(i.tournamentID).i32(i.gameTypeID).i32(tableID).f64(msLeft));
}

inline QByteArray tableClosed(const Identity& i, qint32 tableID)
{
    return PayloadBuilder(Move::s_tableClosed).i32(i.gameTypeID).i32(i.tournamentID).i32(tableID).boolean(true).payload();
}

// One of the player's entries in the table information reply.
struct InfoEntry {
    qint32 entryID = 0;
    qint32 tableID = 0;
    double chips = 0; // 0: out
    qint32 placement = 0; // among all entries
    qint32 entries = 0;
};

// The table information reply: the running view's figures, the break before the level here.
inline QByteArray tableInfo(const Running& r, const QList<InfoEntry>& his)
{
    PayloadBuilder b(Move::s_t_tourneyTableInfoDialog);
    b.i32(r.id.gameTypeID).i32(r.id.tournamentID).str(r.id.name).i32(1);
    b.i32(r.entrants).i32(r.remainingEntrants).i32(r.remainingTables).i32(r.entries).i32(r.remainingEntries);
    b.f64(r.largest).f64(r.smallest).f64(r.average);
    b.boolean(r.breaks).f64(r.nextBreakMs).i32(r.breakState).f64(r.breakLengthMs);
    b.i32(r.levelState).i32(r.level).f64(r.ante).f64(r.smallBlind).f64(r.bigBlind);
    b.boolean(r.isNextLevel).i32(r.level + 1).f64(r.nextAnte).f64(r.nextSmallBlind).f64(r.nextBigBlind).f64(r.nextLevelMs);
    b.i32(qint32(his.size()));
    for (const InfoEntry& e : his)
        b.i32(e.entryID).i32(e.tableID).f64(e.chips).i32(e.placement).i32(e.entries);
    return body(Move::s_t_tourneyTableInfoDialog, b);
}

// ----- The legend and the satellite tickets -----

struct IconKey {
    qint32 id = 0;
    QString name;
    QString description;
    QString iconURL;
    QString url; // the information page; empty for none
};

inline QByteArray iconKeys(const QList<IconKey>& keys)
{
    PayloadBuilder b(Move::s_t_lobby_tournamentIconKeys);
    b.i32(qint32(keys.size()));
    for (const IconKey& k : keys) {
        b.i32(k.id).str(k.name).str(k.description).str(k.iconURL).str(k.name).str(k.url).boolean(true);
    }
    return body(Move::s_t_lobby_tournamentIconKeys, b);
}

struct TicketKind {
    qint32 id = 0;
    QString name;
    QString description;
    double created = 0, expires = 0; // ms since 1970
    bool exchangeable = false;
    qint32 currencyTypeID = 1;
    double exchangeAmount = 0; // currency units
};

struct HeldTicket {
    qint32 id = 0;
    qint32 kind = 0;
    qint32 playerID = 0;
    bool used = false;
    double received = 0, usedAt = 0;
};

// A tournament that takes or awards a ticket kind.
struct TicketTourney {
    QString ipPort;
    Identity id;
    qint32 state = 0;
    qint32 entries = 0, minPlayers = 2, maxPlayers = 9;
    double startsAt = 0; // a multi-table tournament's
    qint32 sitnGoPlayers = 0; // a sit-and-go's
};

// A ticket kind as the account and the player's ticket screen read it.
inline void ticketKind(PayloadBuilder& b, const TicketKind& k)
{
    b.i32(k.id).i32(1).i32(-1).f64(k.expires).f64(k.created).str("").str("").str(k.name).str(k.description);
    b.boolean(k.exchangeable).i32(k.currencyTypeID).money(k.exchangeAmount);
}

inline void heldTicket(PayloadBuilder& b, const HeldTicket& t)
{
    b.i32(t.id).i32(t.kind).i32(t.playerID).boolean(t.used).f64(t.received).f64(t.usedAt).str("").i32(1).i32(-1);
}

inline void ticketTourneys(PayloadBuilder& b, qint32 kind, const QList<TicketTourney>& list)
{
    b.i32(qint32(list.size()));
    for (const TicketTourney& t : list) {
        b.i32(kind).str(t.ipPort).i32(t.id.tournamentID).i32(t.id.tournamentTypeID).i32(t.id.gameTypeID).i32(t.state);
        b.i32(t.entries).i32(t.minPlayers).i32(t.maxPlayers).i32(1).f64(t.startsAt).i32(t.sitnGoPlayers).str(t.id.name);
    }
}

// The ticket-kind screen's reply has a layout of its own.
inline QByteArray viewTicketKind(const TicketKind& k, const QList<TicketTourney>& using_, const QList<TicketTourney>& awarding)
{
    PayloadBuilder b(Move::s_t_viewSatelliteTicketResponse);
    b.i32(k.id).f64(k.expires).f64(k.created).i32(0).boolean(k.exchangeable).i32(k.currencyTypeID).money(k.exchangeAmount);
    b.str(k.name).str(k.description);
    ticketTourneys(b, k.id, using_);
    ticketTourneys(b, k.id, awarding);
    return body(Move::s_t_viewSatelliteTicketResponse, b);
}

inline QByteArray viewHeldTicket(const HeldTicket& t, const TicketKind& k, const QList<TicketTourney>& using_,
    const QList<TicketTourney>& awarding)
{
    PayloadBuilder b(Move::s_t_viewPlayersSatelliteTicketResponse);
    heldTicket(b, t);
    ticketKind(b, k);
    ticketTourneys(b, k.id, using_);
    ticketTourneys(b, k.id, awarding);
    return body(Move::s_t_viewPlayersSatelliteTicketResponse, b);
}

inline QByteArray exchanged(qint32 code, qint32 heldTicketID)
{
    return body(Move::s_t_exchangeSatelliteTicketResponse,
        PayloadBuilder(Move::s_t_exchangeSatelliteTicketResponse).i32(code).i32(heldTicketID));
}

} // namespace felt::test::tourneywire
