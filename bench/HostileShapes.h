#pragma once

// The hostile frames the benchmarks send: frames whose bodies are long lists of
// the least records (all zeros, or each with a one-letter text, the densest
// records in memory a byte on the wire can make), as many as the message may
// make (the inflate cap and the memory budget), or one record more.
#include "constants/Move.h"
#include "controllers/LobbyFactory.h"
#include "controllers/LobbyTournamentFactory.h"
#include "events/EventListener.h"
#include "events/LobbyEventDispatcher.h"
#include "models/BuddyPlayerPlacementModel.h"
#include "models/LobbyRingGameTableModel.h"
#include "models/LobbyTourneyGridRowModel.h"
#include "models/SatelliteTicketPlayerWithParentTicketModel.h"
#include "models/TableGridModel.h"
#include "models/TournamentIconKeyModel.h"
#include "network/FrameAssembler.h"
#include "network/ServerConnection.h"
#include "network/Worker.h"
#include "network/decode/TournamentWire.h"
#include "privateRoom/PlayerStatsModel.h"
#include "privateRoom/PrivateRoomViewPlayerModel.h"
#include "wire/WireReader.h"

#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <iterator>
#include <map>

namespace felt::bench::hostile {

struct Shape {
    const char* name;
    qint32 id;
    qsizetype headerInts; // ints before the count
    qsizetype recordBytes; // the least a record takes: all zeros
    qsizetype itemMemory; // what the decoder charges for one record, its texts aside
    qsizetype textAt = -1; // where a record's first text count is (-1: records without a one-letter text)
    qsizetype seatsAt = -1; // where a record's seat count goes (rows without seats are skipped)
};

template <class T> constexpr qsizetype shared() { return WireReader::itemMemory<std::shared_ptr<T>>(); }

inline const Shape SHAPES[] = {
    { "tournament list", Move::s_pushT_List, 3, LobbyTourneyGridRowModel::MIN_BYTES, shared<LobbyTourneyGridRowModel>() },
    { "tournament players", Move::s_pushT_lobby_players, 4, decode::PLAYER_PLACEMENT_MIN, shared<BuddyPlayerPlacementModel>() },
    { "satellite tickets", Move::s_privateRoom_viewSatelliteTickets, 1, SatelliteTicketPlayerWithParentTicketModel::MIN_BYTES,
        shared<SatelliteTicketPlayerWithParentTicketModel>() },
    { "icon keys", Move::s_t_lobby_tournamentIconKeys, 0, TournamentIconKeyModel::MIN_BYTES, shared<TournamentIconKeyModel>() },
    // The long lists real content sends: a ring list, a running tournament's tables,
    // a member report and a members' chips list.
    { "ring list", Move::s_pushRingGameTableList, 2, LobbyRingGameTableModel::MIN_BYTES, shared<LobbyRingGameTableModel>() + 256,
        -1, 6 * 4 },
    { "tournament tables", Move::s_pushT_lobby_tables_update_moreThanOne, 4, decode::TABLE_GRID_MIN, shared<TableGridModel>() },
    { "member report", Move::s_privateRooms_reporting_playersStats, 2, PlayerStatsModel::MIN_WIRE_BYTES, shared<PlayerStatsModel>() },
    { "chips list", Move::s_privateRoom_viewPlayerChips, 2, PrivateRoomViewPlayerChipsModel::MIN_WIRE_BYTES,
        shared<PrivateRoomViewPlayerChipsModel>() },
    // Each record with a one-letter nickname: a text block for every few bytes.
    { "tournament players, 1-letter names", Move::s_pushT_lobby_players, 4, decode::PLAYER_PLACEMENT_MIN,
        shared<BuddyPlayerPlacementModel>(), 2 * 4 },
    { "member report, 1-letter names", Move::s_privateRooms_reporting_playersStats, 2, PlayerStatsModel::MIN_WIRE_BYTES,
        shared<PlayerStatsModel>(), 5 * 4 },
};
constexpr int SHAPE_COUNT = int(std::size(SHAPES));

inline qsizetype wireBytes(const Shape& s) { return s.recordBytes + (s.textAt >= 0 ? 1 : 0); }
inline qsizetype memory(const Shape& s) { return s.itemMemory + (s.textAt >= 0 ? WireReader::textMemory(1) : 0); }

// The longest body: a frame's payload less its id, or the inflate cap.
constexpr qsizetype MAX_BODY = std::min<qsizetype>(Worker::MAX_INFLATED, FrameAssembler::MAX_PAYLOAD - 4);

inline QByteArray frame(const Shape& s, qint32 records, qint32 count);
inline bool isRefused(const QByteArray& payload);

// As many records as the body and the budget hold: at most what either allows
// alone, less what the inflated body takes of the budget, found by decoding.
inline qint32 fitting(const Shape& s)
{
    static std::map<const Shape*, qint32> found;
    if (const auto it = found.find(&s); it != found.end())
        return it->second;
    const qsizetype byBytes = (MAX_BODY - (s.headerInts + 1) * 4) / wireBytes(s);
    const qsizetype byMemory = WireReader::MEMORY_BUDGET / memory(s);
    qint32 lo = 0;
    qint32 hi = qint32(std::min(byBytes, byMemory));
    if (isRefused(frame(s, hi, hi))) {
        while (hi - lo > 1) {
            const qint32 mid = lo + (hi - lo) / 2;
            (isRefused(frame(s, mid, mid)) ? hi : lo) = mid;
        }
    } else {
        lo = hi;
    }
    return found[&s] = lo;
}

// The payload: the id, then (for compressed ids) the two-byte zlib header and raw DEFLATE.
inline QByteArray frame(const Shape& s, qint32 records, qint32 count)
{
    const qsizetype head = (s.headerInts + 1) * 4;
    QByteArray body(head + qsizetype(records) * wireBytes(s), '\0');
    qToBigEndian<qint32>(1, body.data()); // room type 1 of the public lobby
    qToBigEndian<qint32>(-1, body.data() + 4);
    qToBigEndian<qint32>(count, body.data() + s.headerInts * 4);
    for (qsizetype i = 0; i < records; ++i) {
        char* r = body.data() + head + i * wireBytes(s);
        if (s.seatsAt >= 0)
            qToBigEndian<qint32>(9, r + s.seatsAt);
        if (s.textAt >= 0) {
            // The text's count and its letter; the rest of the record moves up a byte.
            qToBigEndian<qint32>(1, r + s.textAt);
            r[s.textAt + 4] = 'a';
        }
    }
    QByteArray out(4, '\0');
    qToBigEndian<qint32>(s.id, out.data());
    if (!Move::isCompressed(s.id))
        return out + body;
    uLongf n = compressBound(uLong(body.size()));
    QByteArray z(qsizetype(n), Qt::Uninitialized);
    compress2(reinterpret_cast<Bytef*>(z.data()), &n, reinterpret_cast<const Bytef*>(body.constData()), uLong(body.size()), 9);
    z.resize(qsizetype(n));
    return out + z; // zlib's own header is the two bytes the decoder skips
}

// The bounded frame, or the refused one: a record more announced (and sent, when the body has room).
inline QByteArray payloadOf(const Shape& s, bool refused)
{
    const qint32 fits = fitting(s);
    if (!refused)
        return frame(s, fits, fits);
    const bool room = (s.headerInts + 1) * 4 + qsizetype(fits + 1) * wireBytes(s) <= MAX_BODY;
    return frame(s, room ? fits + 1 : fits, fits + 1);
}

inline ServerConnection& connection()
{
    static ServerConnection c(QStringLiteral("127.0.0.1:1"), QStringLiteral("bench"), 4, QStringLiteral("1"));
    return c;
}

// Counts the decoder's refusals while it lives.
struct Refusals {
    Refusals()
    {
        listener.bind(LobbyEventDispatcher::REPLY_REFUSED, [this](const EventPayload&) { ++count; });
        LobbyEventDispatcher::addListener(&listener);
    }
    ~Refusals() { LobbyEventDispatcher::removeListener(&listener); }
    EventListener listener;
    int count = 0;
};

// No lists but an empty public lobby (which the lobby lists fill), and no icon keys.
inline void clearState()
{
    LobbyFactory::clearAll();
    LobbyFactory::createNewLobby(1, -1);
    LobbyTournamentFactory::setTournamentIconKeys({});
}

inline bool isRefused(const QByteArray& payload)
{
    clearState();
    Refusals refusals;
    connection().worker().processEvent(payload);
    clearState();
    return refusals.count > 0;
}

} // namespace felt::bench::hostile
