/*
 * Lists the join requests for one room and sends the host's decision on each. The list reply fills
 * m_list, requests() turns it into rows, and the accept and deny buttons both go through answer(),
 * which asks for confirmation before sending. A success reply shows an alert and loads the list
 * again, so no row is removed locally; a refused approval only sets the response message.
 */
#include "view/privateRoom/invitesFromSearch/host/HostInvitesFromSearchView.h"

#include "Loc.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/GenericRoomResponse.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "network/ServerConnectionManager.h"
#include "privateRoom/CashierRules.h"
#include "view/helpers/UIHelper.h"
#include "view/helpers/network/NetworkHelper.h"

#include <QPointer>

namespace felt {

HostInvitesFromSearchView::HostInvitesFromSearchView(QObject* parent)
    : RoomIdentityScreen(parent)
{
}

HostInvitesFromSearchView::~HostInvitesFromSearchView() { dispose(); }

QString HostInvitesFromSearchView::getTag(int roomTypeID, int roomID)
{
    // Both ids go into the tag, so two rooms do not share one: type 1 and room 15 end it with
    // "roomTypeID: 1 roomID: 15".
    return QStringLiteral("HostInvitesFromSearchView roomTypeID: %1 roomID: %2").arg(roomTypeID).arg(roomID);
}

ScreenConfigPtr HostInvitesFromSearchView::screenConfig(int roomTypeID, int roomID)
{
    return roomConfig(QStringLiteral("HostInvitesFromSearchViewView"), getTag(roomTypeID, roomID), roomTypeID, roomID,
        QString(), QString(), -1);
}

void HostInvitesFromSearchView::bindReplies()
{
    using LED = LobbyEventDispatcher;
    // Replies are matched on the room id alone.
    using List = PRIVATE_ROOM__INVITE_FROM_SEARCH____HOST_VIEW_LIST_Response;
    bindRoomReply<List>(LED::PRIVATE_ROOM__INVITE_FROM_SEARCH____HOST_VIEW_LIST, [this](const List& r) {
        // Null entries are left out, so answer() can use a stored request without a check, and
        // listShown() gets the number of rows really kept.
        m_list.clear();
        for (const auto& i : r.list)
            if (i)
                m_list.append(i);
        listShown(m_list.size());
    });
    using Approve = PRIVATE_ROOM__INVITE_FROM_SEARCH____HOST_APPROVE_Response;
    listen<Approve>(LED::PRIVATE_ROOM__INVITE_FROM_SEARCH____APPROVE, [this](const Approve& r) {
        if (!isThisRoom(r.roomID))
            return;
        // A refusal does not reload, because load() would clear the message that has just been
        // set.
        if (r.isSuccess)
            succeeded(QStringLiteral("JoinRequestApproved"));
        else
            setResponseMessage(r.responseMessage);
    });
    // A denial carries no result of its own.
    listen<GenericRoomResponse>(LED::PRIVATE_ROOM__INVITE_FROM_SEARCH____DENY, [this](const GenericRoomResponse& r) {
        if (isThisRoom(r.roomID))
            succeeded(QStringLiteral("JoinRequestDenied"));
    });
}

void HostInvitesFromSearchView::load()
{
    setResponseMessage(QString());
    RoomIdentityScreen::load();
}

void HostInvitesFromSearchView::sendRequest(ServerConnection* c)
{
    MessageDispatcher::privateroom_searchInvite_host_viewList(c->nio, c->playerID, m_roomTypeID, m_roomID);
}

QVariantList HostInvitesFromSearchView::requests() const
{
    QVariantList out;
    // Keeps the order of m_list, as the buttons hand back only a row index.
    for (const auto& i : m_list)
        out.append(CashierRules::joinRequestRow(i.get()));
    return out;
}

void HostInvitesFromSearchView::HostInviteFromSearch_LYTA__Accept(int row) { answer(row, true); }
void HostInvitesFromSearchView::HostInviteFromSearch_LYTA__Deny(int row) { answer(row, false); }

void HostInvitesFromSearchView::answer(int row, bool approve)
{
    if (row < 0 || row >= m_list.size())
        return;
    // The question and the decision are bound to this request, whatever the list does meanwhile.
    const std::shared_ptr<PrivateRoomInviteFromSearchModel> request = m_list[row];
    const QString key = approve ? QStringLiteral("InviteFromSearch_Host_Confirm_AcceptX")
                                : QStringLiteral("InviteFromSearch_Host_Confirm_DenyX");
    // The player may leave the screen while the question is open. The QPointer turns null once the
    // screen is deleted, and isDisposed() covers one that is disposed but still exists; self must
    // be tested first.
    QPointer<HostInvitesFromSearchView> self(this);
    UIHelper::alert_YesNo(LocArg(key, { request->nickname }), Loc(QStringLiteral("Confirm")),
        [self, request, approve](bool yes) {
            if (!yes || !self || self->isDisposed())
                return;
            // Looked up after the yes rather than before the question, so the connection used is
            // the one current at that moment.
            ServerConnection* c = ServerConnectionManager::getAnyLoggedInConnection();
            if (!c)
                return;
            if (approve)
                MessageDispatcher::privateroom_searchInvite_host_approve(
                    c->nio, c->playerID, self->m_roomTypeID, self->m_roomID, request->id);
            else
                MessageDispatcher::privateroom_searchInvite_host_deny(
                    c->nio, c->playerID, self->m_roomTypeID, self->m_roomID, request->id);
        });
}

void HostInvitesFromSearchView::succeeded(const QString& messageKey)
{
    UIHelper::alert(Loc(messageKey), Loc(QStringLiteral("Success")));
    load();
}

void HostInvitesFromSearchView::setResponseMessage(const QString& m)
{
    // An unchanged text emits nothing, so clearing an already empty message on load is silent.
    if (m == m_responseMessage)
        return;
    m_responseMessage = m;
    emit responseMessageChanged();
}

} // namespace felt
