/*
 * Searches for a host's rooms by nickname and lets the player ask to join one of them. The button
 * handler checks the field and sends the search; the bound reply fills m_rooms, which
 * listCollection() turns into rows and a tap reads back by row index. The tap creates a popup and
 * calls setup(), addPopUp() and creationComplete() in that order, because the query sent from
 * load() uses the ids stored by setup(). Server replies reach the popup as events, and answer()
 * drops those about another room.
 */
#include "view/privateRoom/invitesFromSearch/SearchForPRsLeaguesView.h"

#include "Loc.h"
#include "constants/GameConstants.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/GenericRoomResponse.h"
#include "events/responses/PrivateRoomResponses.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "privateRoom/PrivateRoomInviteModel.h"
#include "privateRoom/PrivateRoomModel.h"
#include "util/Utils.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/network/NetworkHelper.h"
#include "view/helpers/validation/ValidateHelper.h"

#include <QVariantMap>

namespace felt {

SearchForPRsLeaguesView::SearchForPRsLeaguesView(QObject* parent)
    : RoomScreen(parent)
{
}

SearchForPRsLeaguesView::~SearchForPRsLeaguesView() { dispose(); }

ScreenConfigPtr SearchForPRsLeaguesView::screenConfig()
{
    return std::make_shared<ScreenConfig>(QStringLiteral("SearchForPRsLeaguesViewView"), getTag(), getGroupName(), true,
        [](QQuickItem*) {});
}

void SearchForPRsLeaguesView::initialize()
{
    listenOnBuses();
    bindTyped<std::shared_ptr<PRIVATE_ROOM_IS_SEARCH_GET_LIST_Response>>(LobbyEventDispatcher::PRIVATE_ROOM_IS_SEARCH_GET_LIST,
        [this](const std::shared_ptr<PRIVATE_ROOM_IS_SEARCH_GET_LIST_Response>& r) {
            if (!r)
                return;
            // Every reply is taken: the results are the last the server sent.
            m_searchHostNickname = r->searchHostNickname;
            m_rooms.clear();
            // Null entries are dropped here, so listCollection() and the tap handler can use each
            // stored pointer without a check. m_isNoRecords is taken from the filtered list: a
            // reply of two null entries counts as no records.
            for (const auto& room : r->list)
                if (room)
                    m_rooms.append(room);
            m_isNoRecords = m_rooms.isEmpty();
            m_hasSearched = true;
            emit listChanged();
            setCurrentStateVesk(QStringLiteral("loaded"));
        });
}

void SearchForPRsLeaguesView::dispose()
{
    if (isDisposed())
        return;
    unbind(LobbyEventDispatcher::PRIVATE_ROOM_IS_SEARCH_GET_LIST);
    RoomScreen::dispose();
}

void SearchForPRsLeaguesView::findHomeGameButton_triggeredHandler(QObject* nicknameInput)
{
    ServerConnection* c = NetworkHelper::loggedInConnection();
    if (!c || !nicknameInput)
        return;
    // The connection is tested first, so a player without one gets no field message from this
    // check, and no request leaves with an invalid field.
    if (!ValidateHelper::validateTextInput(nicknameInput, true, Loc(QStringLiteral("FieldsRequired"))))
        return;
    // Clears the empty result of the previous search while the new one is under way. Rows from an
    // earlier successful search stay in m_rooms until the reply replaces them.
    if (m_isNoRecords) {
        m_isNoRecords = false;
        emit listChanged();
    }
    setCurrentStateVesk(QStringLiteral("loading"));
    MessageDispatcher::privateroom_isSearch_getList(c->nio, c->playerID, ValidateHelper::textOf(nicknameInput));
}

QVariantList SearchForPRsLeaguesView::listCollection() const
{
    QVariantList out;
    // Rows keep the order of m_rooms, since the tap handler gets back only the row index. Room 15
    // becomes the text "15"; its type is not in the map and is read from the model on a tap.
    for (const auto& r : m_rooms)
        out.append(QVariantMap{ { QStringLiteral("roomID"), QString::number(r->roomID) },
            { QStringLiteral("roomName"), r->roomName } });
    return out;
}

void SearchForPRsLeaguesView::listCmp_triggeredHandler(int row)
{
    if (row < 0 || row >= m_rooms.size())
        return;
    // The copied pointer keeps the room alive even if a new reply clears m_rooms while the popup
    // is being made.
    const std::shared_ptr<PrivateRoomModel> room = m_rooms[row];
    PopupManager* pm = PopupManager::instance();
    QQuickItem* item = pm->createItem(QStringLiteral("InviteFromSearchViewDialogView"));
    if (!item)
        return;
    auto* logic = qobject_cast<InviteFromSearchViewDialog*>(item->property("logic").value<QObject*>());
    if (logic)
        logic->setup(room->roomTypeID, room->roomID, room->roomName);
    pm->addPopUp(item, true, true);
    if (logic)
        logic->creationComplete();
}

// ---- the ask-to-join popup ----

InviteFromSearchViewDialog::InviteFromSearchViewDialog(QObject* parent)
    : PopupLogic(parent)
{
    using LED = LobbyEventDispatcher;
    // Paired with removeListener() in the destructor. The handlers below capture this and read
    // m_roomID and m_isLeague when a reply arrives, so the values stored later by setup() are the
    // ones that count.
    LED::addListener(this);
    bindTyped<std::shared_ptr<GenericRoomResponse>>(LED::PR_SEARCH_INVITE_QUERY_DIALOG_ERROR_ALREADY_JOINED,
        [this](const std::shared_ptr<GenericRoomResponse>& r) {
            if (r)
                answer(r->roomID,
                    Loc(m_isLeague ? QStringLiteral("pr____alreadyMember_League")
                                   : QStringLiteral("pr____alreadyMember_PrivateRoom")),
                    QStringLiteral("error__alreadyJoined"));
        });
    bindTyped<std::shared_ptr<PR_SEARCH_INVITE_QUERY_DIALOG_ERROR_INSUFFICIENT_GOLD_Response>>(
        LED::PR_SEARCH_INVITE_QUERY_DIALOG_ERROR_INSUFFICIENT_GOLD,
        [this](const std::shared_ptr<PR_SEARCH_INVITE_QUERY_DIALOG_ERROR_INSUFFICIENT_GOLD_Response>& r) {
            // Compared here as well as in answer(), because the two gold amounts are stored before
            // answer() is called; another room's reply would otherwise overwrite them. The changed
            // signal sent by answer() announces them too.
            if (!r || r->roomID != m_roomID)
                return;
            m_goldToJoinRoom = r->goldToJoinRoom;
            m_availableGold = r->availableGold;
            answer(r->roomID,
                LocArg(QStringLiteral("GoldInsufficient_JoinPrivateRoomLeague"),
                    { Utils::formatChipsFIXED(m_availableGold, true), Utils::formatChipsFIXED(m_goldToJoinRoom, true) }),
                QStringLiteral("error__insufficientGold"));
        });
    bindTyped<std::shared_ptr<PR_SEARCH_INVITE_QUERY_DIALOG_ERROR_UNANSWERED_INVITE_Response>>(
        LED::PR_SEARCH_INVITE_QUERY_DIALOG_ERROR_UNANSWERED_INVITE,
        [this](const std::shared_ptr<PR_SEARCH_INVITE_QUERY_DIALOG_ERROR_UNANSWERED_INVITE_Response>& r) {
            if (!r || r->roomID != m_roomID || !r->unansweredInviteModel)
                return;
            // Kept because its id is what the cancel button sends. A reply without a model has
            // already been dropped above and changes neither the message nor the state.
            m_unansweredInviteModel = r->unansweredInviteModel;
            answer(r->roomID, Loc(QStringLiteral("CancelUnansweredInviteMessage")),
                QStringLiteral("error__unansweredInvite"));
        });
    bindTyped<std::shared_ptr<GenericRoomResponse>>(LED::PR_SEARCH_INVITE_QUERY_DIALOG_SUCCESS,
        [this](const std::shared_ptr<GenericRoomResponse>& r) {
            if (r)
                answer(r->roomID, Loc(QStringLiteral("SendHostRequestToJoinMessage")), QStringLiteral("querySuccess"));
        });
    bindTyped<std::shared_ptr<GenericRoomResponse>>(LED::PR_SEARCH_INVITE_ASK_TO_JOIN_SUCCESS,
        [this](const std::shared_ptr<GenericRoomResponse>& r) {
            if (r)
                answer(r->roomID, Loc(QStringLiteral("SuccessRequestMade")), QStringLiteral("askToJoinSuccess"));
        });
}

InviteFromSearchViewDialog::~InviteFromSearchViewDialog() { LobbyEventDispatcher::removeListener(this); }

const QStringList& InviteFromSearchViewDialog::currentStatesVesk()
{
    static const QStringList states = { QStringLiteral("loading"), QStringLiteral("error__alreadyJoined"),
        QStringLiteral("error__insufficientGold"), QStringLiteral("error__unansweredInvite"),
        QStringLiteral("querySuccess"), QStringLiteral("askToJoinSuccess") };
    return states;
}

void InviteFromSearchViewDialog::setup(int roomTypeID, int roomID, const QString& roomName)
{
    m_roomTypeID = roomTypeID;
    m_roomID = roomID;
    m_roomName = roomName;
    // Worked out once from the type and read later to pick the wording of the already-a-member
    // message. Nothing is sent yet; that waits for load().
    m_isLeague = roomTypeID == GameConstants::ROOM_TYPE____LEAGUE;
    emit changed();
}

QString InviteFromSearchViewDialog::roomOrLeague() const { return GameConstants::getRoomTypeIDString(m_roomTypeID); }

void InviteFromSearchViewDialog::answer(int roomID, const QString& message, const QString& state)
{
    // Only answers about this popup's room; the room type is not compared.
    if (roomID != m_roomID)
        return;
    // The text is in place and announced before the state changes, so the new look does not first
    // appear with the previous message.
    m_responseMessage = message;
    emit changed();
    setCurrentStateVesk(state);
}

void InviteFromSearchViewDialog::load()
{
    setCurrentStateVesk(QStringLiteral("loading"));
    if (ServerConnection* c = NetworkHelper::loggedInConnection())
        MessageDispatcher::privateroom_searchInvite_queryDialog(c->nio, c->playerID, m_roomTypeID, m_roomID);
}

void InviteFromSearchViewDialog::askToJoinButton_triggeredHandler()
{
    if (ServerConnection* c = NetworkHelper::loggedInConnection())
        MessageDispatcher::privateroom_searchInvite_askToJoin(c->nio, c->playerID, m_roomTypeID, m_roomID);
    setCurrentStateVesk(QStringLiteral("loading"));
}

void InviteFromSearchViewDialog::cancelInviteButton_triggeredHandler()
{
    // A model is held only after the unanswered-invite reply. The popup closes either way and does
    // not wait for the server to confirm the withdrawal.
    if (m_unansweredInviteModel)
        if (ServerConnection* c = NetworkHelper::loggedInConnection())
            MessageDispatcher::privateroom_searchInvite_cancelInvite(
                c->nio, c->playerID, m_roomTypeID, m_roomID, m_unansweredInviteModel->id);
    close();
}

} // namespace felt
