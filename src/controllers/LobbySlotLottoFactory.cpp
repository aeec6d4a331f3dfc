/*
 * Supplies the lottery list's role names and reads a row's value for a given role, both from one
 * table, so names and values can't drift apart.
 */
#include "controllers/LobbySlotLottoFactory.h"

#include "controllers/LobbyRoles.h"

namespace felt::detail {

namespace {

using Row = SlotLotto_GameModel;

const std::vector<LobbyRole<Row>>& lottoRoles()
{
    // Built on the first call and kept for the life of the program; callers get a reference, so
    // reading a field doesn't rebuild the table.
    static const std::vector<LobbyRole<Row>> roles{
        FELT_LOBBY_ROLE(Row, tableName),
        FELT_LOBBY_ROLE(Row, tableID),
        FELT_LOBBY_ROLE(Row, roomTypeID),
        FELT_LOBBY_ROLE(Row, roomID),
        FELT_LOBBY_ROLE(Row, dateCreated),
        FELT_LOBBY_ROLE(Row, isVersusHost),
        FELT_LOBBY_ROLE(Row, hostPlayerID),
        FELT_LOBBY_ROLE(Row, currencyID),
        FELT_LOBBY_ROLE(Row, is5CardGame),
        FELT_LOBBY_ROLE(Row, minBet),
        FELT_LOBBY_ROLE(Row, maxBet),
        FELT_LOBBY_ROLE(Row, slotLottoPrizeTier),
        FELT_LOBBY_TEXT_ROLE(Row, stakesText),
        FELT_LOBBY_TEXT_ROLE(Row, currnecyString),
        FELT_LOBBY_TEXT_ROLE(Row, cardsNumString),
    };
    return roles;
}

} // namespace

QList<QByteArray> SlotLottoTraits::roleNames()
{
    return lobbyRoleNames(lottoRoles());
}

QVariant SlotLottoTraits::field(const Row& r, int i)
{
    return lobbyRoleField(lottoRoles(), r, i);
}

} // namespace felt::detail
