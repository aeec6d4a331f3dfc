#pragma once

#include <QtGlobal>

#include <array>
#include <cstddef>
#include <string_view>

namespace felt {

// How a server message's body travels.
enum class ServerBody : quint8 {
    Plain,
    Compressed, // the body after the id is a zlib stream
    BetCode, // not a message: a value of the move field of s_betMove
};

// The message ids: c_ names go from client to server, s_ names from server to
// client, in two separate number spaces. The rows live in Move.def.
struct Move {
#define FELT_CLIENT_MOVE(name, id) static constexpr qint32 name = id;
#define FELT_SERVER_MOVE(name, id, body) static constexpr qint32 name = id;
#include "constants/Move.def"
#undef FELT_CLIENT_MOVE
#undef FELT_SERVER_MOVE

    struct ClientRow {
        qint32 id;
        std::string_view name;
    };
    struct ServerRow {
        qint32 id;
        std::string_view name;
        ServerBody body;
    };

    static constexpr std::size_t CLIENT_COUNT = 0
#define FELT_CLIENT_MOVE(name, id) +1
#include "constants/Move.def"
#undef FELT_CLIENT_MOVE
        ;
    static constexpr std::size_t SERVER_COUNT = 0
#define FELT_SERVER_MOVE(name, id, body) +1
#include "constants/Move.def"
#undef FELT_SERVER_MOVE
        ;

    static constexpr std::array<ClientRow, CLIENT_COUNT> clientRows{
#define FELT_CLIENT_MOVE(name, id) ClientRow{id, #name},
#include "constants/Move.def"
#undef FELT_CLIENT_MOVE
    };
    static constexpr std::array<ServerRow, SERVER_COUNT> serverRows{
#define FELT_SERVER_MOVE(name, id, body) ServerRow{id, #name, ServerBody::body},
#include "constants/Move.def"
#undef FELT_SERVER_MOVE
    };

    // Whether a server message's body after the id is a zlib stream.
    static bool isCompressed(qint32 serverId);
    // The name of an id, or an empty view for an id the table doesn't define.
    static std::string_view clientName(qint32 clientId);
    static std::string_view serverName(qint32 serverId);
    // Whether the server id names a message (bet-move codes and gaps don't).
    static bool isServerMessage(qint32 serverId);
};

namespace detail {

template <class Rows>
constexpr std::size_t countIn(const Rows& rows, qint32 lo, qint32 hi)
{
    std::size_t n = 0;
    for (const auto& r : rows)
        n += (r.id >= lo && r.id <= hi) ? 1 : 0;
    return n;
}

template <class Rows>
constexpr bool sortedAndUnique(const Rows& rows)
{
    for (std::size_t i = 1; i < rows.size(); ++i)
        if (rows[i - 1].id >= rows[i].id)
            return false;
    return true;
}

constexpr std::size_t countBody(ServerBody body)
{
    std::size_t n = 0;
    for (const auto& r : Move::serverRows)
        n += r.body == body ? 1 : 0;
    return n;
}

} // namespace detail

static_assert(Move::clientRows.size() == 256);
static_assert(Move::serverRows.size() == 396);
static_assert(detail::sortedAndUnique(Move::clientRows), "client ids must be ascending and unique");
static_assert(detail::sortedAndUnique(Move::serverRows), "server ids must be ascending and unique");
static_assert(detail::countIn(Move::clientRows, 0, 140) == 135);
static_assert(detail::countIn(Move::clientRows, 10001, 10121) == 103);
static_assert(detail::countIn(Move::clientRows, 13001, 13018) == 18);
static_assert(detail::countIn(Move::serverRows, 0, 299) == 286);
static_assert(detail::countIn(Move::serverRows, 10001, 10099) == 96);
static_assert(detail::countIn(Move::serverRows, 13001, 13014) == 14);
static_assert(detail::countBody(ServerBody::Compressed) == 103);
static_assert(detail::countBody(ServerBody::BetCode) == 13);

} // namespace felt
