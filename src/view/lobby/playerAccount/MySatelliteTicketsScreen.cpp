/*
 * Shows the player's satellite tickets, taken from the general account reply rather than from a
 * request of their own. sendRequest() asks for the account, the bound reply fills m_list, and QML
 * reads the rows through the roles of data(). A tapped row is turned back into its ticket and
 * dispatched to open the detail view.
 */
#include "view/lobby/playerAccount/MySatelliteTicketsScreen.h"

#include "Loc.h"

#include "events/LobbyEventDispatcher.h"
#include "events/responses/GetMyAccountResponse.h"
#include "models/SatelliteTicketPlayerWithParentTicketModel.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"

namespace felt {

QVariant MySatelliteTicketsList::data(const QModelIndex& index, int role) const
{
    const auto t = at(index.row());
    // An invalid index or a row without a ticket gives an empty QVariant.
    if (!index.isValid() || !t)
        return {};
    switch (role) {
    case TicketIDRole:
        return QString::number(t->satelliteTicketID);
    case NameRole:
        return t->name().value_or(QString());
    case ExchangeableRole:
        // Said in the shown language, never as a program's "true" and "false".
        return Loc(t->isExchangeable() ? QStringLiteral("Yes") : QStringLiteral("No"));
    case CreatedRole:
        return t->dateCreatedString;
    case ExpiresRole:
        return t->dateExpiresString().value_or(QString());
    case UsedRole:
        return t->isUsed;
    default:
        return {};
    }
}

// QML delegates bind to these names, so a new role needs an entry here as well as a case in
// data().
QHash<int, QByteArray> MySatelliteTicketsList::roleNames() const
{
    return { { TicketIDRole, "ticketID" }, { NameRole, "name" }, { ExchangeableRole, "exchangeable" },
        { CreatedRole, "created" }, { ExpiresRole, "expires" }, { UsedRole, "isUsed" } };
}

MySatelliteTicketsScreen::MySatelliteTicketsScreen(QObject* parent)
    : ListScreen(parent)
{
    setCurrentStateVesk(QStringLiteral("loading"));
}

MySatelliteTicketsScreen::~MySatelliteTicketsScreen() { dispose(); }

ScreenConfigPtr MySatelliteTicketsScreen::screenConfig()
{
    return std::make_shared<ScreenConfig>(QStringLiteral("MySatelliteTicketsScreenView"), getTag(), getGroupName(),
        true, [](QQuickItem*) {});
}

void MySatelliteTicketsScreen::bindReplies()
{
    bindReply<GetMyAccountResponse>(LobbyEventDispatcher::GET_MY_ACCOUNT, [this](const GetMyAccountResponse& r) {
        // The list is refilled first, since listShown() is given the new count.
        m_list.reset(r.satelliteTickets);
        listShown(m_list.count());
    });
}

void MySatelliteTicketsScreen::sendRequest(ServerConnection* c) { MessageDispatcher::getMyAccount(c->nio, c->playerID); }

void MySatelliteTicketsScreen::triggered(int row)
{
    // A row that no longer has a ticket, for instance after a refill, is ignored.
    if (const auto t = m_list.at(row))
        LobbyEventDispatcher::dispatch_VIEW_SATELLITE_TICKET_FOR_PLAYER_VIEW(t);
}

} // namespace felt
