/*
 * Answers questions about message ids by binary search in the tables of Move.h; an unknown id
 * gives false or an empty view.
 */
#include "constants/Move.h"

#include <algorithm>

namespace felt {

namespace {

template <class Rows>
const typename Rows::value_type* find(const Rows& rows, qint32 id)
{
    // For an id in a gap, lower_bound stops at the next higher row, hence the equality test. The
    // search relies on the ascending order asserted in Move.h.
    auto it = std::lower_bound(rows.begin(), rows.end(), id, [](const auto& r, qint32 v) { return r.id < v; });
    return (it != rows.end() && it->id == id) ? &*it : nullptr;
}

} // namespace

bool Move::isCompressed(qint32 serverId)
{
    const auto* r = find(serverRows, serverId);
    return r && r->body == ServerBody::Compressed;
}

std::string_view Move::clientName(qint32 clientId)
{
    const auto* r = find(clientRows, clientId);
    return r ? r->name : std::string_view {};
}

std::string_view Move::serverName(qint32 serverId)
{
    const auto* r = find(serverRows, serverId);
    return r ? r->name : std::string_view {};
}

bool Move::isServerMessage(qint32 serverId)
{
    const auto* r = find(serverRows, serverId);
    return r && r->body != ServerBody::BetCode;
}

} // namespace felt
