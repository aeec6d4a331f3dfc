/*
 * Shows one ticket held by the player and lets the player exchange it. Opening builds a screen
 * config whose callback passes four ids to the screen, and loading sends a request whose answer
 * comes back as a lobby event. That answer fills the fields inherited from the base class. An
 * exchange goes the same way, after a confirmation, and with certain response codes it ends in a
 * fresh load, so the ticket's state is never changed locally.
 */
#include "view/tournament/satellite/SatelliteTicketForPlayerView.h"

#include "events/LobbyEventDispatcher.h"
#include "events/responses/ExchangeSatelliteTicketResponse.h"
#include "events/responses/ViewSatelliteTicketForPlayerResponse.h"
#include "models/SatelliteTicketModel.h"
#include "models/SatelliteTicketPlayerWithParentTicketModel.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "view/helpers/UIHelper.h"
#include "view/helpers/network/NetworkHelper.h"
#include "view/helpers/screenManager/ScreenManager.h"

#include <QPointer>

namespace felt {

SatelliteTicketForPlayerView::SatelliteTicketForPlayerView(QObject* parent)
    : SatelliteTicketScreenBase(parent)
{
}

// Disposal runs here while this class's own members still exist; by the time a base destructor
// runs they are gone.
SatelliteTicketForPlayerView::~SatelliteTicketForPlayerView() { dispose(); }

// All four ids are part of the tag, so two tickets of the same kind get different tags. The member
// tag() rebuilds this string from the stored ids and close() uses it to name the screen, so
// changing the format here changes both sides together.
QString SatelliteTicketForPlayerView::getTag(qint32 roomTypeID, qint32 roomID, qint32 playerTicketID,
    qint32 satelliteTicketID)
{
    return QStringLiteral("SatelliteTicketForPlayerView roomTypeID: ") + QString::number(roomTypeID)
        + QStringLiteral(" roomID: ") + QString::number(roomID) + QStringLiteral(" playerTicketID: ")
        + QString::number(playerTicketID) + QStringLiteral(" satelliteTicketID: ") + QString::number(satelliteTicketID);
}

ScreenConfigPtr SatelliteTicketForPlayerView::screenConfig(qint32 roomTypeID, qint32 roomID, qint32 playerTicketID,
    qint32 satelliteTicketID)
{
    // The callback holds the ids by value because it can run after this function has returned. It
    // does nothing when the screen's logic is of another type.
    return std::make_shared<ScreenConfig>(QStringLiteral("SatelliteTicketForPlayerScreenView"),
        getTag(roomTypeID, roomID, playerTicketID, satelliteTicketID), getGroupName(), false,
        [roomTypeID, roomID, playerTicketID, satelliteTicketID](QQuickItem* screen) {
            if (auto* logic = qobject_cast<SatelliteTicketForPlayerView*>(ScreenManager::logicOf(screen)))
                logic->setup(roomTypeID, roomID, playerTicketID, satelliteTicketID);
        });
}

void SatelliteTicketForPlayerView::open(const SatelliteTicketPlayerWithParentTicketModel& t)
{
    // Here id is the player's own ticket, while satelliteTicketID is the kind it belongs to;
    // swapping them would make the answer fail the id check.
    if (ScreenManager* sm = ScreenManager::instance())
        sm->open(screenConfig(t.roomTypeID, t.roomID, t.id, t.satelliteTicketID));
}

QString SatelliteTicketForPlayerView::title() const
{
    return LocArg(QStringLiteral("YourSatelliteTicketX"), { QString::number(m_playerTicketID) });
}

void SatelliteTicketForPlayerView::setup(qint32 roomTypeID, qint32 roomID, qint32 playerTicketID,
    qint32 satelliteTicketID)
{
    // Set before setIds, which emits setupChanged and titleChanged: whoever reads playerTicketID
    // or the title on those signals must find the new number.
    m_playerTicketID = playerTicketID;
    setIds(roomTypeID, roomID, satelliteTicketID);
}

void SatelliteTicketForPlayerView::initialize()
{
    listenOnBuses();
    bindTyped<std::shared_ptr<ViewSatelliteTicketForPlayerResponse>>(LobbyEventDispatcher::VIEW_PLAYERS_SATELLITE_TICKET,
        [this](const std::shared_ptr<ViewSatelliteTicketForPlayerResponse>& r) {
            if (r)
                lobbyEvent_VIEW_PLAYERS_SATELLITE_TICKET(*r);
        });
    bindTyped<std::shared_ptr<ExchangeSatelliteTicketResponse>>(LobbyEventDispatcher::T_EXCHANGE_SATELLITE_TICKET_RESPONSE,
        [this](const std::shared_ptr<ExchangeSatelliteTicketResponse>& r) {
            if (r)
                lobbyEvent_T_EXCHANGE_SATELLITE_TICKET_RESPONSE(*r);
        });
}

// Used for the first view and again after an exchange. The request carries the ticket, its kind
// and the room, and nothing is filled in until the matching event arrives.
void SatelliteTicketForPlayerView::load()
{
    if (isDisposed())
        return;
    showState(QStringLiteral("loading"));
    ServerConnection* c = NetworkHelper::connection();
    if (!c)
        return;
    MessageDispatcher::viewPlayersSatelliteTicket(c->nio, c->playerID, m_playerTicketID, satelliteTicketID(),
        roomTypeID(), roomID());
}

void SatelliteTicketForPlayerView::lobbyEvent_VIEW_PLAYERS_SATELLITE_TICKET(const ViewSatelliteTicketForPlayerResponse& r)
{
    if (isDisposed())
        return;
    showState(QStringLiteral("summaryGroup"));
    // Both records must be present and both ids must match before a field is touched, so an answer
    // about another ticket can't overwrite this one.
    if (!r.satelliteTicketModel || !r.satelliteTicketPlayerModel || r.satelliteTicketModel->id != satelliteTicketID()
        || r.satelliteTicketPlayerModel->id != m_playerTicketID)
        return;
    setLists(r.tourneysThatUseThisTicket, r.tourneysThatAwardThisTicket);
    m_kind = r.satelliteTicketModel;
    m_ticket = r.satelliteTicketPlayerModel;
    ticketName = m_kind->name;
    ticketDescription = m_kind->description;
    expiresString = m_kind->dateExpiresString;
    // When the player got this ticket, not when the kind was made.
    dateCreatedString = m_ticket->dateCreatedString;
    // A used ticket is not exchangeable, whatever its kind allows: if the kind can be exchanged
    // for 12.5 but this ticket is used, the text says it has been used and no amount is shown.
    if (m_ticket->isUsed) {
        isExchangeable = false;
        exchangeString = Loc(QStringLiteral("TicketNotExchangeBeenUsed"));
    } else {
        isExchangeable = m_kind->isExchangeable;
        exchangeString = exchangeText(*m_kind);
    }
    dateUsedString = m_ticket->isUsed ? m_ticket->dateUsedString : Loc(QStringLiteral("NotUsedYet"));
    // One signal after the last field, so bindings read a complete set; the lists were already
    // announced by setLists.
    emit fieldsChanged();
}

void SatelliteTicketForPlayerView::exchangeButton()
{
    // The answer to the question may come after the screen is gone, so the callback holds a
    // guarded pointer and also checks for disposal before sending.
    QPointer<SatelliteTicketForPlayerView> self(this);
    UIHelper::alert_YesNoCustomButtons(Loc(QStringLiteral("ConfirmTicketExchange")), Loc(QStringLiteral("Confirm")),
        [self](bool yes) {
            if (yes && self && !self->isDisposed())
                self->exchangeConfirmed();
        },
        Loc(QStringLiteral("Yes")), Loc(QStringLiteral("No")));
}

// Entering the loading state takes the tab bar down, so the player returns to the first tab when
// the response arrives.
void SatelliteTicketForPlayerView::exchangeConfirmed()
{
    showState(QStringLiteral("loading"));
    ServerConnection* c = NetworkHelper::connection();
    if (!c)
        return;
    MessageDispatcher::exchangeSatelliteTicket(c->nio, c->playerID, m_playerTicketID, roomTypeID(), roomID());
}

void SatelliteTicketForPlayerView::lobbyEvent_T_EXCHANGE_SATELLITE_TICKET_RESPONSE(const ExchangeSatelliteTicketResponse& r)
{
    if (isDisposed())
        return;
    showState(QStringLiteral("summaryGroup"));
    // Only the response for this ticket shows its message and may reload.
    if (r.playersSatelliteTicketID != m_playerTicketID)
        return;
    UIHelper::alert(r.message, Loc(QStringLiteral("ExchangeTicketResponse")));
    // The server's next view of the ticket is the only source of its new state.
    if (r.responseCode >= 1 && r.responseCode <= 6)
        load();
}

} // namespace felt
