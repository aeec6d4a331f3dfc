/*
 * Defines the roles through which views read ring and fast-fold rows. One table per row type pairs
 * each role name with its reader, and both the names and the values given to LobbyRowList come
 * from that table, so they can't fall out of step. The explicit instantiations at the end provide
 * these members to the code that includes the header.
 */
#include "controllers/LobbyRingGameTableFactory.h"

#include "controllers/LobbyRoles.h"

namespace felt::detail {

namespace {

template <class Row>
const std::vector<LobbyRole<Row>>& ringRoles()
{
    // Built on the first call and kept for the life of the process, once per row type.
    static const std::vector<LobbyRole<Row>> roles = [] {
        // Position sets the role number: tableName, at 0, is Qt::UserRole + 1 and also answers
        // Qt::DisplayRole. An entry put in the middle renumbers those after it.
        std::vector<LobbyRole<Row>> v{
            FELT_LOBBY_TEXT_ROLE(Row, tableName),
            FELT_LOBBY_ROLE(Row, roomTypeID),
            FELT_LOBBY_ROLE(Row, roomID),
            FELT_LOBBY_ROLE(Row, gameTypeID),
            FELT_LOBBY_ROLE(Row, tableID),
            FELT_LOBBY_ROLE(Row, currencyID),
            FELT_LOBBY_ROLE(Row, maxTablePlayers),
            FELT_LOBBY_ROLE(Row, blind1),
            FELT_LOBBY_ROLE(Row, blind2),
            FELT_LOBBY_ROLE(Row, rakePercentage),
            FELT_LOBBY_ROLE(Row, rakeCap),
            FELT_LOBBY_ROLE(Row, minBuyin),
            FELT_LOBBY_ROLE(Row, maxBuyin),
            FELT_LOBBY_ROLE(Row, playerTimeoutSeconds),
            FELT_LOBBY_ROLE(Row, playerTimeoutSeconds2),
            FELT_LOBBY_ROLE(Row, isAllInDisconnectionProtection),
            FELT_LOBBY_ROLE(Row, IP_Port),
            FELT_LOBBY_ROLE(Row, handsPerHour),
            FELT_LOBBY_ROLE(Row, plrsFlop),
            FELT_LOBBY_ROLE(Row, averagePot),
            FELT_LOBBY_ROLE(Row, numSeatedPlayers),
            FELT_LOBBY_ROLE(Row, goldPerHand),
            FELT_LOBBY_ROLE(Row, hostTaxAmount),
            FELT_LOBBY_ROLE(Row, goldForBBJ),
            FELT_LOBBY_ROLE(Row, isRanked),
            FELT_LOBBY_TEXT_ROLE(Row, stakesText),
            FELT_LOBBY_TEXT_ROLE(Row, maxBuyInText),
            FELT_LOBBY_TEXT_ROLE(Row, plrsTableText),
            FELT_LOBBY_TEXT_ROLE(Row, playersPerFlopText),
            FELT_LOBBY_TEXT_ROLE(Row, buyInText),
            FELT_LOBBY_TEXT_ROLE(Row, avgPotText),
            FELT_LOBBY_TEXT_ROLE(Row, gameTypeString),
            FELT_LOBBY_TEXT_ROLE(Row, currnecyString),
            FELT_LOBBY_TEXT_ROLE(Row, goldPerHandString),
            FELT_LOBBY_TEXT_ROLE(Row, gameStructureString),
            FELT_LOBBY_TEXT_ROLE(Row, gameStructureSmallerString),
            LobbyRole<Row>{QByteArrayLiteral("numberOfCardsDealtIn"),
                [](const Row& r) { return QVariant(r.numberOfCardsDealtIn()); }},
        };
        // Appended last, so the shared roles keep the same numbers in both row types. For other
        // row types the branch is discarded, so they need no gameID field.
        if constexpr (std::is_same_v<Row, LobbyFastPokerRingGameModel>)
            v.push_back(FELT_LOBBY_ROLE(Row, gameID));
        return v;
    }();
    return roles;
}

} // namespace

template <class Row>
QList<QByteArray> RingRowTraits<Row>::roleNames()
{
    return lobbyRoleNames(ringRoles<Row>());
}

template <class Row>
QVariant RingRowTraits<Row>::field(const Row& r, int i)
{
    // An index outside the table gives an invalid QVariant.
    return lobbyRoleField(ringRoles<Row>(), r, i);
}

// The member templates are defined only in this source file, so another row type needs its own
// line here to link.
template struct RingRowTraits<LobbyRingGameTableModel>;
template struct RingRowTraits<LobbyFastPokerRingGameModel>;

} // namespace felt::detail
