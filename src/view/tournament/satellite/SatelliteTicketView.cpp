/*
 * Shows one kind of satellite ticket, identified by a room type, a room and a ticket id. A request
 * to open it becomes a screen config whose callback hands those ids to setup on the screen's logic
 * object. load then asks the server for the ticket, and the answer comes back as a lobby event
 * that fills in the model, the lists and the displayed fields. setup has to run before load, since
 * both the request and the check on the answer use the stored ticket id.
 */
#include "view/tournament/satellite/SatelliteTicketView.h"

#include "events/LobbyEventDispatcher.h"
#include "events/responses/ViewSatelliteTicketResponse.h"
#include "models/SatelliteTicketModel.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "view/helpers/network/NetworkHelper.h"
#include "view/helpers/screenManager/ScreenManager.h"

namespace felt {

SatelliteTicketView::SatelliteTicketView(QObject* parent)
    : SatelliteTicketScreenBase(parent)
{
}

SatelliteTicketView::~SatelliteTicketView() { dispose(); }

QString SatelliteTicketView::getTag(qint32 roomTypeID, qint32 roomID, qint32 satelliteTicketID)
{
    return QStringLiteral("SatelliteTicketView roomTypeID: ") + QString::number(roomTypeID)
        + QStringLiteral(" roomID: ") + QString::number(roomID) + QStringLiteral(" satelliteTicketID: ")
        + QString::number(satelliteTicketID);
}

QString SatelliteTicketView::getGroupName(qint32 roomTypeID) { return ScreenConfigGroupNames::getRoomTypeID(roomTypeID); }

ScreenConfigPtr SatelliteTicketView::screenConfig(qint32 roomTypeID, qint32 roomID, qint32 satelliteTicketID)
{
    return std::make_shared<ScreenConfig>(QStringLiteral("SatelliteTicketScreenView"),
        getTag(roomTypeID, roomID, satelliteTicketID), getGroupName(roomTypeID), false,
        [roomTypeID, roomID, satelliteTicketID](QQuickItem* screen) {
            // The ids were captured by value, so this can run after the request is gone. The cast
            // gives null for a logic object of another class, which is then left alone.
            if (auto* logic = qobject_cast<SatelliteTicketView*>(ScreenManager::logicOf(screen)))
                logic->setup(roomTypeID, roomID, satelliteTicketID);
        });
}

void SatelliteTicketView::open(const SatelliteTicketViewRequest& request)
{
    if (ScreenManager* sm = ScreenManager::instance())
        sm->open(screenConfig(request.roomTypeID, request.roomID, request.satelliteTicketID));
}

QString SatelliteTicketView::title() const
{
    return LocArg(QStringLiteral("SatelliteTicketX"), { QString::number(satelliteTicketID()) });
}

void SatelliteTicketView::setup(qint32 roomTypeID, qint32 roomID, qint32 satelliteTicketID)
{
    setIds(roomTypeID, roomID, satelliteTicketID);
}

void SatelliteTicketView::initialize()
{
    listenOnBuses();
    bindTyped<std::shared_ptr<ViewSatelliteTicketResponse>>(LobbyEventDispatcher::VIEW_SATELLITE_TICKET,
        [this](const std::shared_ptr<ViewSatelliteTicketResponse>& r) {
            if (r)
                lobbyEvent_VIEW_SATELLITE_TICKET(*r);
        });
}

void SatelliteTicketView::load()
{
    if (isDisposed())
        return;
    showState(QStringLiteral("loading"));
    ServerConnection* c = NetworkHelper::connection();
    if (!c)
        return;
    MessageDispatcher::viewSatelliteTicket(c->nio, c->playerID, satelliteTicketID());
}

void SatelliteTicketView::lobbyEvent_VIEW_SATELLITE_TICKET(const ViewSatelliteTicketResponse& r)
{
    if (isDisposed())
        return;
    showState(QStringLiteral("summaryGroup"));
    // With ticket 7 stored here, an answer whose model has id 8 leaves the lists, model and fields
    // as they were.
    if (!r.satelliteTicketModel || r.satelliteTicketModel->id != satelliteTicketID())
        return;
    setLists(r.tourneysThatUseThisTicket, r.tourneysThatAwardThisTicket);
    // Shares ownership, so the model, and the reference taken from it below, outlive the response.
    m_kind = r.satelliteTicketModel;
    const SatelliteTicketModel& k = *m_kind;
    dateCreatedString = k.dateCreatedString;
    ticketName = k.name;
    ticketDescription = k.description;
    expiresString = k.dateExpiresString;
    isExchangeable = k.isExchangeable;
    exchangeString = exchangeText(k);
    // Emitted once the fields above are all assigned, so a handler reading them doesn't see a mix
    // of two tickets.
    emit fieldsChanged();
}

} // namespace felt
