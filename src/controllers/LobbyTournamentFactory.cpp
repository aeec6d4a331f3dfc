/*
 * Gives the tournament and sit-and-go lists their role names and field values from one shared role
 * table, and keeps the icon legend. Looking up a row's icons resolves each id against that legend,
 * which is a single list for the whole process.
 */
#include "controllers/LobbyTournamentFactory.h"

#include "controllers/LobbyRoles.h"

namespace felt {

namespace detail {

namespace {

using Row = LobbyTourneyGridRowModel;

const std::vector<LobbyRole<Row>>& tourneyRoles()
{
    static const std::vector<LobbyRole<Row>> roles{
        FELT_LOBBY_ROLE(Row, tournamentName),
        FELT_LOBBY_ROLE(Row, tournamentTypeID),
        FELT_LOBBY_ROLE(Row, tournamentID),
        FELT_LOBBY_ROLE(Row, roomTypeID),
        FELT_LOBBY_ROLE(Row, roomID),
        FELT_LOBBY_ROLE(Row, gameTypeID),
        FELT_LOBBY_ROLE(Row, tournamentState),
        FELT_LOBBY_ROLE(Row, enrolled),
        FELT_LOBBY_ROLE(Row, entries),
        FELT_LOBBY_ROLE(Row, maxEntrants),
        FELT_LOBBY_ROLE(Row, playersPerTable),
        FELT_LOBBY_ROLE(Row, startDateTime),
        FELT_LOBBY_ROLE(Row, IP_Port),
        LobbyRole<Row>{QByteArrayLiteral("iconKeys"),
            [](const Row& r) {
                // The ids are boxed one at a time, so the role's value is a generic QVariantList
                // and not a QList<qint32>.
                QVariantList ids;
                for (qint32 id : r.iconKeys)
                    ids.append(id);
                return QVariant(ids);
            }},
        FELT_LOBBY_ROLE(Row, labelColor),
        FELT_LOBBY_ROLE(Row, gold),
        FELT_LOBBY_ROLE(Row, isRanked),
        FELT_LOBBY_TEXT_ROLE(Row, enrolledText),
        FELT_LOBBY_TEXT_ROLE(Row, gameTypeString),
        FELT_LOBBY_TEXT_ROLE(Row, tournamentStateString),
        FELT_LOBBY_TEXT_ROLE(Row, entranceTypesString),
        FELT_LOBBY_TEXT_ROLE(Row, gameStructureString),
        FELT_LOBBY_TEXT_ROLE(Row, gameStructureSmallerString),
        FELT_LOBBY_TEXT_ROLE(Row, mttEnrolledEntriesString),
    };
    return roles;
}

} // namespace

QList<QByteArray> TourneyRowTraits::roleNames()
{
    return lobbyRoleNames(tourneyRoles());
}

QVariant TourneyRowTraits::field(const Row& r, int i)
{
    return lobbyRoleField(tourneyRoles(), r, i);
}

} // namespace detail

// Returns a mutable reference to a function-local static, created on first use; the public getter
// and setter both go through it.
LobbyTournamentFactory::IconKeys& LobbyTournamentFactory::iconKeys()
{
    static IconKeys keys;
    return keys;
}

std::shared_ptr<TournamentIconKeyModel> LobbyTournamentFactory::getTournamentIconKeyModel(qint32 id)
{
    // A linear search in which the first match wins and null entries are skipped; the returned
    // pointer shares ownership, so it outlives a replaced legend.
    for (const auto& key : iconKeys())
        if (key && key->id == id)
            return key;
    return nullptr;
}

LobbyTournamentFactory::IconKeys LobbyTournamentFactory::getTournamentIconKeyModels(const QList<qint32>& ids)
{
    IconKeys found;
    for (qint32 id : ids) {
        const auto key = getTournamentIconKeyModel(id);
        // Compares pointers, not ids: with only 7 known, ids 7, 3, 7 give one entry.
        if (key && !found.contains(key))
            found.append(key);
    }
    return found;
}

} // namespace felt
